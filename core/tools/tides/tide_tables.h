#pragma once

// The small rules by which the height-of-tide and tidal-current worksheets
// turn entries copied from the tide and tidal-current tables into local clock
// times. The reference station's times come from Table 1 of the tables, a
// substation's time differences from Table 2, and the time arguments of
// Tables 3, 3A and 3B step by 20 minutes.
//
// Times are whole minutes of the day. An entered time lies in 0 ... 1439; a
// localised one may lie outside (up to 2879 after LocalizeAcrossMidnight,
// below 0 or above after a Table 2 difference) and stays so for all the
// arithmetic; only LocalTimeHhmm brings it back to a clock reading.

#include <string>
#include <string_view>

namespace core::tools::tides {

/// Val of an entry box's text: its leading number ("" and "-" alone are 0,
/// a leading "+" is read), whatever the locale.
double Val(std::string_view text);

/// The four-digit clock entry "hhmm" as minutes of the day: Val of the first
/// two characters times 60 plus Val of the last two. The worksheets refuse an
/// empty entry before they read one.
int HhmmToMinutes(std::string_view text);

/// A Table 2 time difference applied to a reference time, with the texts the
/// difference's two boxes show afterwards.
struct Table2Result {
    int minutes = 0;           ///< local time, minutes; not wrapped into the day
    std::string hourText;      ///< the hour box after its fill-in
    std::string minutesText;   ///< the minutes box after its fill-in
};

/// The hour box carries the sign, as the printed tables write it, even for
/// zero hours: "-0" and 30 subtracts 30 minutes, "1" or "+1" and 30 adds 90,
/// "-1" and 30 subtracts 90. Fill-ins: an hour box of "-" alone becomes "-0",
/// one of two signs its first sign and "0" ("--" gives "-0", "+-" gives
/// "+0"); an empty one becomes "+0"; an empty minutes box becomes "0".
Table2Result Table2TimeDifference(std::string_view hourText, std::string_view minutesText, int referenceMinutes);

/// The height-of-tide worksheet's rule for a high and a low tide that
/// straddle midnight: when they lie more than 720 minutes apart (strictly),
/// 1440 is added to the earlier one. At exactly 720 nothing changes.
void LocalizeAcrossMidnight(int& highMinutes, int& lowMinutes);

/// An interval rounded to the 20-minute time arguments of Tables 3, 3A and
/// 3B: a rest of 0-9 minutes after the whole hours gives 0, 10-29 gives 20,
/// 30-49 gives 40 and 50-59 the next whole hour. minutes >= 0.
int TwentyMinuteStep(int minutes);

/// The number k (0 ... n) of the mark start + k * step nearest to t. Marks and
/// distances are formed in single precision, one after the other; the scan
/// stops at the first distance that grows, so a time midway between two marks
/// takes the later one.
int NearestMark(float start, float step, float t, int n);

/// The four-character clock text "hhmm" of a localised time: hours below 0
/// gain 24 and hours above 23 lose 24, each once (-20 is "2340", 1740 is
/// "0500", 2900 is "2420").
std::string LocalTimeHhmm(int minutes);

/// A single-precision result as a plain number shows it: rounded to seven
/// significant digits (66.4f prints 66.4, not 66.40000152587891).
double SingleShown(float value);

} // namespace core::tools::tides
