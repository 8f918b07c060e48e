#pragma once

// The date check and the automatic zone description of the sight-taking
// windows: pure rules over the texts of the date and longitude controls.

#include <string>
#include <string_view>

namespace core::tools::sight_reduction {

/// The one message of the date check.
inline constexpr std::string_view kInvalidDate = "Invalid date";

enum class DateCheck {
    NotChecked,  ///< day, month or a four-character year is missing: nothing is shown
    Valid,
    Invalid,     ///< show kInvalidDate and set FlagInvalidDate to -1
};

/// CheckDate: does day/month/year form a Gregorian date?
/// dayText: the day list's text ("1"-"31"); month: the chosen month's number
/// 1-12, 0 when none is chosen; yearText: the year box's text. The year's
/// range (1901-2099) is not tested here; its box does that.
DateCheck CheckDate(std::string_view dayText, int month, std::string_view yearText);

/// What AutoZDCalc leaves: the longitude's size, the zone description and the
/// text the zone box shows.
struct AutoZone {
    double Lo = 0;       ///< FieldValue(degrees) + FieldValue(minutes)/60, unsigned whatever E/W ("," ends the minutes)
    double ZD = 0;       ///< Int(Lo/15 + 0.5), negative for "E" (hours)
    std::string txtZDh;  ///< "+5", "-11", "+0", "-0" (east below 7.5 deg)
};

/// AutoZDCalc (Auto mode only; in Manual mode the window does not call it):
/// the zone description from the DR longitude texts and the E/W list's text.
/// 7 deg 30.0' gives 1, 7 deg 29.9' gives 0, 180 deg gives 12.
AutoZone AutoZDCalc(std::string_view loDegText, std::string_view loMinText, std::string_view eastWest);

} // namespace core::tools::sight_reduction
