/*
 * Two stateless helpers for the sight form's date and zone boxes, both reading box texts through
 * FieldValue. CheckDate tests a typed day, month and four-character year against Gregorian month
 * lengths. AutoZDCalc derives the zone description and its box text from a longitude and its
 * east/west side.
 */
#include "core/tools/sight_reduction/date_zone.h"

#include "core/frame/field_value.h"
#include "core/frame/rounding.h"

#include <algorithm>
#include <cmath>

namespace core::tools::sight_reduction {

using core::frame::FieldValue;
using core::frame::Int;

DateCheck CheckDate(std::string_view dayText, int month, std::string_view yearText)
{
    // Incomplete input gives NotChecked rather than Invalid, so a half-typed date is not flagged.
    if (yearText.empty() || month == 0 || dayText.empty() || yearText.size() != 4)
        return DateCheck::NotChecked;

    const double day = FieldValue(dayText);
    const double year = FieldValue(yearText);
    // Under this rule 1900 is not a leap year but 2000 is, so 29 February 1900 is Invalid.
    const bool leap = std::fmod(year, 4) == 0 && (std::fmod(year, 100) != 0 || std::fmod(year, 400) == 0);
    int length = 31;
    switch (month) {
    case 4: case 6: case 9: case 11: length = 30; break;
    case 2: length = leap ? 29 : 28; break;
    default: break;
    }
    return (day >= 1 && day <= length && month >= 1 && month <= 12) ? DateCheck::Valid : DateCheck::Invalid;
}

AutoZone AutoZDCalc(std::string_view loDegText, std::string_view loMinText, std::string_view eastWest)
{
    AutoZone zone;
    zone.Lo = FieldValue(loDegText) + FieldValue(loMinText) / 60;
    // Halves round up. For example, 97.5° gives Int(6.5 + 0.5) = 7, shown as "+7" west or "-7"
    // east, and 7.5° gives 1.
    zone.ZD = Int(zone.Lo / 15 + 0.5);
    const bool east = eastWest == "E";
    if (east)
        zone.ZD = -zone.ZD;
    // The box holds three characters; an absurd longitude is shown clamped
    // rather than overflowing the conversion (its own box is marked red).
    const long hours = std::lround(std::clamp(std::fabs(zone.ZD), 0.0, 1.0e9));
    // The digits come from |ZD|, so the sign comes only from the prefix, and any side other than
    // "E" gets "+".
    zone.txtZDh = (east ? "-" : "+") + std::to_string(hours);
    return zone;
}

} // namespace core::tools::sight_reduction
