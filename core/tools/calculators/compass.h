#pragma once

// "TVMDC": one direction in its three references, true (T), magnetic (M) and
// compass (C), and the two corrections between them, variation (V, true to
// magnetic) and deviation (D, magnetic to compass), kept consistent while the
// user types: M = T + V and C = M + D, backwards T = M - V and M = C - D, with
// V and D west positive and east negative. A shown T, M or C is brought into
// 0 to 359 by one step each way and written "00#" (0 as "00", 5 as "005").
//
// The chart-data section brings a chart's variation up to a year of interest:
// the charted variation plus the years since the chart times the annual
// change, in whole degrees with its name, west or east.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core::tools::calculators {

inline constexpr std::string_view kWest = "W";
inline constexpr std::string_view kEast = "E";
inline constexpr std::string_view kIncreasing = "Increasing";
inline constexpr std::string_view kDecreasing = "Decreasing";

/// The five boxes of the conversion, by role.
enum class CompassBox { True, Variation, Magnetic, Deviation, Compass };

/// The maximum number of characters of a box: 3 for T, M and C, 2 for V, 1 for D.
int MaxCharacters(CompassBox box);

/// The five values held by the window, single precision, whole degrees in
/// practice. All 0 when the window is created and after "&Clear".
struct CompassValues {
    float T = 0, V = 0, M = 0, D = 0, C = 0;
};

/// What a conversion reads of the window besides the held values.
struct CompassControls {
    std::string txtVariation{}, txtDeviation{};
    bool variationEast = false;  ///< cboV shows "E"
    bool deviationEast = false;  ///< cboD shows "E"
    bool trueToCompass = true;   ///< optDown; else optUp, compass to true
};

/// One box written by a procedure, in the order the procedure writes.
struct BoxWrite {
    CompassBox box;
    std::string text;
    friend bool operator==(const BoxWrite&, const BoxWrite&) = default;
};
using BoxWrites = std::vector<BoxWrite>;

/// A correction's value from its box: Val of the text, negative when east.
float SignedCorrection(std::string_view text, bool east);

/// T, M or C as shown, after the procedure's one step into 0 to 359:
/// written "00#", 0 as "00", 5 as "005", 359 as "359".
std::string DirectionText(float value);

// The procedures: each recomputes from the values as held and returns the
// box texts to write, in order (writing a box runs no other conversion).
/// M = T + V, then C = M + D; writes M, C.
BoxWrites TrueChanged(CompassValues& values, const CompassControls& controls);
/// C = M + D and T = M - V; writes T, C.
BoxWrites MagneticChanged(CompassValues& values, const CompassControls& controls);
/// M = C - D, T = M - V; writes T, M.
BoxWrites CompassChanged(CompassValues& values, const CompassControls& controls);
/// With V as its caller set it: true to compass M = T + V, C = M + D;
/// compass to true T = M - V. Writes T, M, |D| ("##", empty for 0), C.
BoxWrites VariationChanged(CompassValues& values, const CompassControls& controls);
/// With D as its caller set it: true to compass C = M + D; compass to true
/// M = C - D, T = M - V. Writes T, |V| ("###", empty for 0), M, C.
BoxWrites DeviationChanged(CompassValues& values, const CompassControls& controls);

/// The procedure of a box's role.
BoxWrites Changed(CompassBox box, CompassValues& values, const CompassControls& controls);

/// The key step of a character typed into a box (before the key changes the
/// box's text):
///  1. a digit typed into a box that already holds its maximum number of
///     characters is dropped;
///  2. a digit that passes gives the value of the text followed by the digit
///     (12 and 5 give 125, wherever the caret stands); any other key gives
///     the value of the unchanged text;
///  3. Backspace (8) queues an Enter keystroke to the box;
///  4. any key but a passing digit and Backspace (Enter, "-", ".", a dropped
///     digit) is dropped with a beep;
/// then the caller sets the value (negative for an east correction) and runs
/// the box's procedure.
struct KeyStep {
    float value = 0;          ///< unsigned value for the box's quantity
    bool takesKey = false;    ///< the box receives the character (a passing digit, Backspace)
    bool beep = false;
    bool queueEnter = false;
};
KeyStep CompassKey(std::string_view text, int maxCharacters, char32_t key);

/// What one key event in a box does, for the window to apply in this order:
/// write the boxes, beep, queue an Enter keystroke to the focused box, and
/// let the key reach the box (else it is dropped).
struct KeyOutcome {
    BoxWrites writes;
    bool beep = false;
    bool queueEnter = false;
    bool takesKey = true;
};

/// The key-down step of a box, for every key: a correction's box first sets
/// its value from its text (negative when east); Delete queues an Enter
/// keystroke; then the box's procedure runs with the values as held.
KeyOutcome CompassKeyDown(CompassBox box, bool deleteKey, CompassValues& values, const CompassControls& controls);

/// The character step of a box (text as it stands before the key): the key
/// step of CompassKey, the value set (a correction's negative when east),
/// then the box's procedure.
KeyOutcome CompassKeyPress(CompassBox box, std::string_view text, char32_t key, CompassValues& values,
                           const CompassControls& controls);

/// The chart-data section's boxes.
struct ChartDataEntries {
    std::string txtCVDeg{}, txtCVMin{};
    std::string cboCV{kWest};
    std::string txtCY{};
    std::string txtChange{};
    std::string cboIncDec{kIncreasing};
    std::string txtYI{};
};

/// VariationCalc's result.
struct CorrectedVariation {
    float degrees = 0;     ///< rounded half up (Int(x + 0.5)); signed, before the name flips
    std::string txtCorrVar; ///< |x| after one blank: " 6"
    std::string txtEW;      ///< "W" or "E": cboCV's name, the other one when x is negative
    bool yellow = false;    ///< |x| above 99: both result boxes yellow, else grey
};

/// VariationCalc: (CV + y a) / 60 in single precision, CV the chart variation
/// in arcmin, a the annual change (16-bit, negative when decreasing; a value
/// beyond 16 bits is held at 32767) and y the years from the chart's year to
/// the year of interest (16-bit, negative backwards), then rounded to whole
/// degrees. Every empty box counts 0.
CorrectedVariation VariationCalc(const ChartDataEntries& entries);

} // namespace core::tools::calculators
