#pragma once

#include "core/frame/number_format.h"

#include <string>
#include <string_view>

namespace core::frame {

/// How a position reader treats a "," in a minutes text.
enum class CommaSetting {
    EndsNumber,   ///< the "," ends the number, as in any other box ("30,5" reads 30)
    ReadAsPoint,  ///< every "," is read as "." first ("30,5" reads 30.5): minutes
                  ///< written by the favourites hand-over carry the locale separator
};

/// The value of a minutes text as a position reader reads it: FieldValue,
/// after every "," is read as "." where the comma setting says so.
double MinutesValue(std::string_view minutesText, CommaSetting comma);

/// Decimal degrees from typed degrees and minutes:
/// FieldValue(degrees) + FieldValue(minutes) / 60, negated when name is exactly
/// "S" (latitude, declination) or "E" (longitude); the test is case-sensitive
/// and compares the whole text. Latitudes are north positive, longitudes west
/// positive. Nothing is range-checked here: the field rules do that.
double DegMinToDegrees(std::string_view degreesText, std::string_view minutesText, std::string_view name,
                       CommaSetting comma);

/// The same with a seconds box: + FieldValue(seconds) / 3600 before the sign.
/// The comma setting applies to the minutes text only.
double DegMinSecToDegrees(std::string_view degreesText, std::string_view minutesText,
                          std::string_view secondsText, std::string_view name, CommaSetting comma);

/// Whole degrees and minutes of an angle, for display.
struct DegMin {
    int deg = 0;          ///< Int(|x|), or one more after the 60.0' carry
    double arcmin = 0.0;  ///< (|x| - deg) * 60, unrounded (0 after the carry), in [0, 60)
    bool negative = false; ///< x < 0: the tool picks the name letter (S, E, ...) from it
};

/// Splits |x| degrees into whole degrees and minutes of arc. When the minutes
/// would show as 60.0 (RoundHalfUp(minutes, 1) == 60) they become 0 and the
/// degrees go up by one: 12.99917 deg gives 13 deg 0.0', never 12 deg 60.0'.
/// The minutes are otherwise left unrounded; tools that store them rounded
/// apply RoundHalfUp(arcmin, 1) themselves. An angle that wraps (hour angle,
/// azimuth) may come out as 360 deg; the tool shows that as 0.
/// A non-finite x gives 0 deg 0.0'; |x| is clamped to 1e9 degrees.
DegMin DegreesToDegMin(double x);

/// A longitude brought into -180 ... +180 (west positive): when |lo| > 180 it
/// becomes (360 - |lo|) with the opposite sign, so 181 gives -179 (179 E) and
/// -190 gives 170 (170 W). |lo| is first reduced modulo 360, so that a value
/// beyond 540 folds too. Exactly +-180 stay as they are; a fold to zero gives
/// +0. A non-finite lo is returned unchanged (the caller rejects it).
double FoldLongitude(double lo);

/// The degree sign as shown on screen (U+00B0 in UTF-8).
inline constexpr std::string_view kDegreeSign = "\u00B0";

/// The display text of an angle: the degrees formatted "0", the degree sign,
/// the minutes formatted "00.0", "'" and the name letter, with no blanks:
/// 41 deg 5.3' with name "N" gives "41°05.3'N". Should the minutes still print
/// as 60.0 (a value a hair below the carry that DegreesToDegMin saw), the text
/// carries too, so "60.0" never appears. decimalSeparator is the user's
/// locale separator unless given.
std::string DegMinText(const DegMin& angle, std::string_view name,
                       std::string_view decimalSeparator = LocaleDecimalSeparator());

} // namespace core::frame
