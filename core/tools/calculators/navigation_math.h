#pragma once

// "Navigation Math": three small tools for printed tables and angles.
//
// Interpolation in a table with row arguments R and column arguments C: R1
// and R3 bracket the desired row argument R2, C1 and C3 the desired column
// argument C2, and K1 to K4 are the tabulated values at the crossings:
//
//              C1    C2    C3
//        R1    K1    U1    K3
//        R2    U3    U5    U4
//        R3    K2    U2    K4
//
// Single interpolation runs along row R1 (U1, from C1, C2, C3, K1, K3) or
// down column C1 (U3, from R1, R2, R3, K1, K2); double interpolation fills
// all five U. Each result V = A + (x2 - x1)(B - A)/(x3 - x1) is formed in
// single precision (the term, then the sum) and rounded half up to five
// decimals, and U5 comes from the rounded U3 and U4, so that the order of
// interpolation does not change the result.
//
// The sexagesimal-to-decimal converter turns an angle in degrees and minutes
// (DM.m) or degrees, minutes and seconds (DMS), and a time "hhmmss" (hours
// 00 to 99), into decimal degrees and hours, each rounded to five decimals.
//
// Angle addition and subtraction: two angles in degrees and minutes, the
// result brought into 0 to 360 degrees, shown in degrees and minutes to 0.1'
// without carrying 60.0' into the degrees.

#include "core/frame/canvas.h"

#include <array>
#include <string>
#include <string_view>

namespace core::tools::calculators {

// Messages of "&Interpolate" (message boxes with an OK button).
inline constexpr std::string_view kNotEnoughData = "Not enough data.";
inline constexpr std::string_view kIncorrectC = "Check for incorrect C value(s).";
inline constexpr std::string_view kIncorrectR = "Check for incorrect R value(s).";
inline constexpr std::string_view kIncorrectK = "Check for incorrect K value(s).";
/// A term, sum or result beyond single precision (about 3.4E+38), reachable
/// only with very long digit strings.
inline constexpr std::string_view kResultTooLarge = "A result is too large to be shown.";

/// The texts of the ten input boxes. A box counts as empty only when its text
/// is the empty string; its value is Val of the text.
struct InterpolationEntries {
    std::string txtC1{}, txtC2{}, txtC3{};
    std::string txtR1{}, txtR2{}, txtR3{};
    std::string txtK1{}, txtK2{}, txtK3{}, txtK4{};
};

enum class InterpolationKind { None, Single, Double };

/// What "&Interpolate" gives: either one message, or the texts of the output
/// boxes it writes (U1 to U5 at indices 0 to 4; an empty text leaves the box
/// empty).
struct InterpolationOutcome {
    std::string message{};
    InterpolationKind kind = InterpolationKind::None;  ///< decided after the argument checks
    std::array<float, 5> U{};                          ///< the rounded results written
    std::array<std::string, 5> texts{};                ///< txtU1 to txtU5
};

/// "&Interpolate": in this order, "Not enough data." for an empty K1 or for
/// K2 and K3 both empty; the C checks (C3 = C1 with C1 given, or C2 not
/// strictly between C1 and C3), the R checks the same; then the kind: single
/// when K4 is empty and K2 or K3 is; double when K4 is given or both K2 and
/// K3 are. Double: the direction check of the K values (the two rows or the
/// two columns must not change in opposite senses), then every C and R box
/// must be filled (an empty K2, K3 or K4 counts as 0), then U1 to U5. Single:
/// along the row (K3 given) every C box must be filled, down the column (K2
/// given) every R box. After a message no output box is written.
InterpolationOutcome Interpolate(const InterpolationEntries& entries);

/// The converter's boxes.
struct ConverterEntries {
    bool optHsDMS = false;  ///< else DM.m, whose seconds box is hidden and empty
    std::string txtHsDeg{}, txtHsMin{}, txtHsSec{};
    std::string txtTime{};  ///< "hhmmss"
};

/// The converter's values, kept for the life of the window.
struct ConverterValues {
    double ConvertedAngle = 0;    ///< decimal degrees, to five decimals
    double ConvertedHours = 0;    ///< decimal hours, to five decimals
    double ConvertedMinutes = 0;  ///< minutes and seconds of the time as decimal minutes, to five decimals
};

/// "Con&vert": clears the surface, converts both entries (empty boxes count
/// 0) and prints, from 3500 twips from the left, the angle line at 4950 twips
/// (" 12.5  degrees") and the time line at 5430 twips (" 1.5 h or 1 h 30 m"),
/// numbers as the surface prints them, in the canvas's current font.
void Convert(const ConverterEntries& entries, ConverterValues& values, core::frame::Canvas& canvas);

/// After a switch of the angle format: clears the surface and, when the last
/// converted hours are not 0, prints them followed by " hours" at 5330 twips
/// from the top.
void PrintConvertedHours(const ConverterValues& values, core::frame::Canvas& canvas);

/// The angle addition's boxes.
struct AngleAdditionEntries {
    std::string txtDeg1{}, txtMin1{}, txtDeg2{}, txtMin2{};
    bool optSubtract = false;  ///< else optAdd
};

/// AddSubtractAngles: clears the surface and returns the text of txtResult,
/// e.g. " 11°15.5'" (degrees in the short number form, minutes "00.0" in the
/// locale's form); 10° 0.0' - 0° 0.04' gives " 9°60.0'".
std::string AddSubtractAngles(const AngleAdditionEntries& entries, core::frame::Canvas& canvas);

} // namespace core::tools::calculators
