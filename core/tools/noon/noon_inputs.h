#pragma once

// The noon-sight window's own input rules: its date check, the DR position as
// the computations read it, the two zone descriptions of the timepiece, and
// the check of the observed zone time of LAN that decides when the reduction
// may run.

#include "core/tools/noon/form5_controls.h"
#include "core/tools/noon/form5_variables.h"
#include "core/tools/sight_reduction/date_zone.h"

#include <optional>
#include <string>
#include <string_view>

namespace core::tools::noon {

using core::tools::sight_reduction::DateCheck;

/// The window of the observed time after the zone time of LAN has been
/// computed, seconds of the zone day of the DR longitude: 11:13:28 to 12:44:27
/// (half a zone and the greatest equation of time either side of noon), one
/// hour later with daylight saving. Bounds included.
inline constexpr std::int32_t kObservedTimeFirst = 40408;
inline constexpr std::int32_t kObservedTimeLast = 45867;

/// CheckDate: the sight-reduction window's rule (day, month and a
/// four-character year must form a date once all three are filled in), and,
/// as this window's year box takes any key, a year text of four characters
/// that is not all digits is no date either.
DateCheck CheckDate(const Form5Controls& controls);

/// Longitude: the DR longitude, west positive; "," in the minutes read as ".".
double Longitude(const Form5Controls& controls);

/// Latitude: the DR latitude at LAN, north positive, and its minutes text
/// with "," read as "." (kept for the work form).
struct DRLatitude {
    double lat = 0;
    std::string minutesText;
};
DRLatitude Latitude(const Form5Controls& controls);

/// The two zone descriptions of the timepiece, hours, west positive:
/// ZD the whole-hour zone that Greenwich adds to the zone time, ZDWithMinutes
/// the timepiece's full zone (its Manual minutes, one hour less with DST).
/// Handing Greenwich the zone time ZT - (ZD - ZDWithMinutes) 3600 gives
/// UT = ZT + ZDWithMinutes.
struct TimepieceZones {
    double ZD = 0;
    double ZDWithMinutes = 0;
};

/// The observed-time rule: ZD is the zone of the DR longitude (Int(|Lo|/15 +
/// 0.5), negative east) in both modes, ZDWithMinutes equals it in Auto and is
/// the box's zone with its minutes in Manual; DST lowers both by one hour.
TimepieceZones ObservedZones(const Form5Controls& controls);

/// The box's rule of the TIME OF LAN block: ZD is the whole hours of txtZDh,
/// ZDWithMinutes adds the Manual minutes; both carry the box's sign and are
/// lowered by one hour with DST.
TimepieceZones BoxZones(const Form5Controls& controls);

/// Seconds of the day of an "hhmmss" text, each two-character piece read as a
/// number (missing pieces count 0).
std::int32_t ObservedSeconds(std::string_view text);

/// Whether a text of six characters is a time of day: all digits, hours to
/// 23, minutes and seconds to 59.
bool IsClockTime(std::string_view text);

/// Whether an observed time, shifted into the zone of the DR longitude, lies
/// in the window kObservedTimeFirst .. kObservedTimeLast (one hour later with
/// daylight saving). The shifted time is taken within its day, so that a
/// timepiece zone a whole day away from the longitude's (ZD -13 at 170 W)
/// does not put the program's own zone time of LAN out of range.
bool InObservedWindow(std::int32_t observedSeconds, const TimepieceZones& zones, bool dst);

/// What a change of the observed-time box does to the window.
struct ObservedTimeOutcome {
    bool outOfRange = false;   ///< paint the box red and show "Out of Range" once
    bool buttonShown = false;  ///< cmdNoonSight shown (else hidden)
};

/// The observed-time check (txtTime's Change). Six characters that are no time
/// of day mark the box and hide the button. Before the zone time of LAN has
/// been computed any time of six characters shows the button. Otherwise the
/// check first brings Lo, ZD, ZDWithMinutes and ObservedZTSeconds up to date
/// (also for a shorter text, so they follow the entries as they are typed),
/// then shows the button for a six-digit time within the window and marks
/// one outside it. A text shorter than six characters hides the button.
ObservedTimeOutcome ObservedTimeCheck(const Form5Controls& controls, Form5Variables& vars);

/// txtTime's leave check: an empty text, a shorter one, and any six
/// characters before the zone time of LAN may be left; after it, six
/// characters whose shifted time lies outside the window keep the focus. The
/// clock test is not repeated here.
bool ObservedTimeLeaveAllowed(const Form5Controls& controls, const Form5Variables& vars);

/// Whether the reduction may run on the observed time: six digits that are a
/// time of day and, once the zone time of LAN has been computed, lie in the
/// window.
bool ObservedTimeUsable(const Form5Controls& controls, const Form5Variables& vars);

/// The dip-short distance box takes "," as well as ".". A "," is read as the
/// decimal point where that is the only reading: one separator in all, not
/// followed by exactly three digits ("0,5", "1,25"). "1,000" (a thousand, or
/// one?), "1,2,3" and "1,5.2" have none: nullopt. Blanks around the number
/// (a favourite place's distance is right-aligned) are dropped.
std::optional<std::string> DipShortDistanceText(std::string_view text);

} // namespace core::tools::noon
