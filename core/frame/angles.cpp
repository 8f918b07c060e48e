/*
 * Converts typed degree, minute and second texts into signed decimal degrees, splits decimal
 * degrees into whole degrees and minutes, folds longitudes and builds an angle's display text. The
 * readers take their sign from the name letter. DegreesToDegMin and DegMinText each carry minutes
 * that would show as 60.0 into the degrees.
 */
#include "core/frame/angles.h"

#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"

#include <algorithm>
#include <cmath>

namespace core::frame {

double MinutesValue(std::string_view minutesText, CommaSetting comma)
{
    if (comma == CommaSetting::EndsNumber)
        return FieldValue(minutesText);
    std::string text(minutesText);
    // The view is read-only, so the commas are replaced in a copy: "30,5" becomes "30.5" before
    // FieldValue reads it.
    std::replace(text.begin(), text.end(), ',', '.');
    return FieldValue(text);
}

namespace {

double ApplyName(double value, std::string_view name)
{
    return (name == "S" || name == "E") ? -value : value;
}

} // namespace

double DegMinToDegrees(std::string_view degreesText, std::string_view minutesText, std::string_view name,
                       CommaSetting comma)
{
    return ApplyName(FieldValue(degreesText) + MinutesValue(minutesText, comma) / 60, name);
}

double DegMinSecToDegrees(std::string_view degreesText, std::string_view minutesText,
                          std::string_view secondsText, std::string_view name, CommaSetting comma)
{
    return ApplyName(FieldValue(degreesText) + MinutesValue(minutesText, comma) / 60 + FieldValue(secondsText) / 3600,
                     name);
}

DegMin DegreesToDegMin(double x)
{
    DegMin result;
    if (!std::isfinite(x))
        return result;
    result.negative = x < 0;
    // The clamp keeps the whole degrees within int range for the cast below.
    const double magnitude = std::min(std::fabs(x), 1e9);
    const double whole = Int(magnitude);
    result.deg = static_cast<int>(whole);
    result.arcmin = (magnitude - whole) * 60;
    if (RoundHalfUp(result.arcmin, 1) == 60) {
        result.arcmin = 0;
        ++result.deg;
    }
    return result;
}

double FoldLongitude(double lo)
{
    if (!std::isfinite(lo))
        return lo;
    double magnitude = std::fabs(lo);
    if (magnitude > 360)
        magnitude = std::fmod(magnitude, 360);
    if (magnitude > 180)
        magnitude = magnitude - 360;  // the opposite sign, below
    // A magnitude above 180 has already turned negative, so lo's own sign puts it on the other
    // side. 900 reduces to 180 and, not being above 180, stays 180.
    const double folded = lo < 0 ? -magnitude : magnitude;
    // Turns -0 into +0: lo = -360 leaves a magnitude of 0 after the subtraction, and the sign step
    // would return -0.
    return folded == 0 ? 0.0 : folded;
}

std::string DegMinText(const DegMin& angle, std::string_view name, std::string_view decimalSeparator)
{
    int deg = angle.deg;
    std::string minutes = FormatNumber(angle.arcmin, "00.0", decimalSeparator);
    // The test is on the formatted text, so the carry follows the same rounding the minutes are
    // shown with.
    if (minutes.starts_with("60")) {
        ++deg;
        minutes = FormatNumber(0.0, "00.0", decimalSeparator);
    }
    std::string text = FormatNumber(deg, "0");
    text += kDegreeSign;
    text += minutes;
    text += '\'';
    text += name;
    return text;
}

} // namespace core::frame
