#pragma once

// "Get Zone Time of LAN": the zone time at which the Sun crosses the DR
// meridian, worked by the GHA method of a printed almanac. The Sun's GHA at
// LAN is the DR longitude (west) or 360 deg less it (east); the almanac gives
// the Sun's GHA at a whole hour just before LAN; the remaining hour angle
// turned into minutes and seconds of time at 15 deg per hour, as the
// increments table is read, added to the hour gives the UT of LAN, and the
// timepiece's zone description its zone time.

#include "core/frame/canvas.h"
#include "core/tools/noon/form5_controls.h"
#include "core/tools/noon/form5_variables.h"

#include <string>
#include <vector>

namespace core::tools::noon {

/// Where the TIME OF LAN block is printed: the left column between the
/// window's lines at y 2400 and 4080 twips.
inline constexpr double kLANBlockTopTwips = 2400;

struct LANOutcome {
    bool computed = false;              ///< false: refused, nothing changed
    std::vector<std::string> messages;  ///< "Invalid date" for a refusal
    std::string txtTime;                ///< the zone time of LAN as "hhmmss", for the observed-time box
};

/// cmdLAN_Click's computation. Refuses an impossible date ("Invalid date")
/// and changes nothing then. Otherwise, with the zone of the DR longitude
/// (Int(|Lo|/15 + 0.5), negative east; no daylight saving, no Manual value),
/// reads the Sun's GHA at 12:00 zone time of that zone, or at 11:00 when LAN
/// falls before noon (a GHA difference of 15 deg or more; no further hour is
/// tried), keeps the tabulated GHA (0.1'), the GHA difference and the UT
/// hour, and works the block's values (LANTimeValues). Writes Lo (signed), ZD,
/// the almanac's quantities of the last run, TargetGHA, GHA and GHADifference
/// with their parts, LANUTHour, and what LANTimeValues writes. Does not set
/// LANComputed: the window does that when the box holds the new time.
LANOutcome ZoneTimeOfLAN(const Form5Controls& controls, Form5Variables& vars);

/// The arithmetic of the TIME OF LAN block (DisplayLANTime's): ZD and
/// ZDWithMinutes by the box's rule (BoxZones), TargetGHA from the current DR
/// longitude, the increment of the printed GHA difference (its minutes to
/// 0.1'; IncrementMinutes whole minutes of 4 (d + m/60), IncrementSeconds the
/// rest rounded, a half to the later second, 60 carried), LANUTSeconds, and
/// ZTOfLAN = UT of LAN - ZDWithMinutes brought into 0 to 24 hours with its
/// hour, minute and second (a second or minute of 60 carried, hour 24 as 0).
/// Reads LANUTHour and GHADifference of the last zone time of LAN.
void LANTimeValues(const Form5Controls& controls, Form5Variables& vars);

/// DisplayLANTime: LANTimeValues, then the block, eight lines from y =
/// kLANBlockTopTwips at the left edge in "Courier New" (the canvas's font
/// name becomes "Courier New", its size stays):
///   "         TIME OF LAN"
///   "           LoW    70°40.0'"        (east: "    360° - LoE   315°00.0'")
///   "  GHA Sun 16 h    59°03.3'"
///   "GHA Difference    11°36.7'"
///   "                m 46 s 27"
///   "     UT of LAN   16-46-27"
///   "          ZD(+)   5      (rev)"   (Manual minutes: " 9-30   (rev)")
///   "     ZT of LAN   11-46-27"
/// The numbers of lines 2 to 8 start in one column. Expects a cleared canvas
/// in twips.
void DisplayLANTime(const Form5Controls& controls, Form5Variables& vars, core::frame::Canvas& canvas);

} // namespace core::tools::noon
