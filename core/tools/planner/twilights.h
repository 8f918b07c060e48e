#pragma once

// The twilight, sunrise and sunset table at the top of the planner window:
// the zone times of the Sun's eight rising and setting phenomena to the whole
// minute, the Sun's azimuths at sunrise and sunset, and the Day/Twilight/
// Night class of the planning time.
//
// Each time is found by iterating on the Sun's local hour angle: the almanac
// gives the Sun's apparent place and the sidereal time at an estimated
// instant, the hour angle at which the Sun's centre stands at the
// phenomenon's altitude follows from the latitude and the declination, and
// the estimate moves by the difference of the two hour angles at 15 degrees
// an hour until two estimates agree within 0.008 hour.

#include "core/frame/canvas.h"
#include "core/tools/planner/form2_controls.h"
#include "core/tools/planner/form2_variables.h"

#include <string_view>

namespace core::tools::planner {

/// The text of a phenomenon that does not occur (or did not converge).
inline constexpr std::string_view kNoPhenomenon = "----";

/// The altitude of the Sun's centre at sunrise and sunset: refraction and
/// semi-diameter, degrees.
inline constexpr double kSunriseAltitude = -0.833;

/// Where the table starts and where later output begins, twips.
inline constexpr double kTableTopTwips = 1100;
inline constexpr double kAfterTableTwips = 4200;

/// Times: one phenomenon from PhenomenonSide (-1 morning, +1 evening),
/// PhenomenonAltitude (degrees) and the estimate TimeEstimate (hours) into
/// PhenomenonText ("hhmm" zone time, "2400" when the minute carry reaches
/// 24 h, or "----" after four passes without convergence), EventHour and
/// EventMinute (left as they were when it does not converge).
///
/// Each pass evaluates the Sun (Greenwich, Delta_T, Julian, Nutation,
/// Obliquity, Aries, Sun) at a zone time of the entered date, brought into
/// 0..24 h by whole days: the first pass at TimeEstimate, each later one at
/// the zone time of the previous pass's UT estimate (estimate - ZD). The hour
/// angle H of the altitude h0 is the arc cosine of
/// (sin h0 - sin Dec sin Lat) / (cos Dec cos Lat), 0 when the Sun never
/// climbs to h0 and 180 when it never sinks to it. The correction
/// c = (s H + Lo - GAST + RA) / 15, brought into -12..+12 h by whole days,
/// leads to the occurrence nearest the evaluated instant; the new UT estimate
/// (EventUT) is the UT of the evaluation + c, not folded into a day. The
/// phenomenon has converged when |c| <= 0.008000001 h and its zone time
/// estimate - ZD lies in 0 <= z < 24; an occurrence just outside the zone day
/// sends the next pass to the other end of the day, so that a day without
/// one runs out of passes and prints "----". EventClamp tells whether the
/// last pass held H at a transit. TimeEstimate carries into the next call:
/// on convergence it keeps the value it had before the converging pass.
void Times(Form2Variables& vars);

/// SRSSAz: the Sun's azimuth at the current ZTSeconds into BodyZn (whole
/// degrees), also for a Sun below the horizon (RiseSetMode is set).
void SRSSAz(Form2Variables& vars);

/// Twilights: the eight phenomena in table order, the sunrise and sunset
/// azimuths at the rounded minutes of their phenomena, and the "----" rule:
/// the pairs (2, 1), (3, 2), (4, 3), (7, 8), (6, 7), (5, 6), (8, 1) whose hour
/// angles were both held at the same transit (the Sun never reaches either
/// altitude that day) both become "----"; a lone held phenomenon keeps its
/// transit time. PhenomenonClamps keeps the eight holds, RawPhenomenonTimes
/// the texts before the rule. Needs LatLong and the date and zone controls
/// copied, RiseSetMode set and BodyListMode clear.
void Twilights(Form2Variables& vars);

/// DisplayTwilights: clears the canvas and prints the table from
/// y = kTableTopTwips in "Arial" (the window's size), the heading and column
/// titles bold; leaves the print position at y = kAfterTableTwips and the
/// font "Arial", regular.
void DisplayTwilights(const Form2Controls& controls, const Form2Variables& vars, core::frame::Canvas& canvas);

/// The class the Day/Twilight/Night box shows.
enum class TimeClass {
    Unchanged,  ///< no test applied: the box keeps its text and colours
    Night,      ///< "Night", white on black
    Twilight,   ///< "Twilight", white on blue
    Day,        ///< "Day", black on yellow
};

std::string_view TimeClassText(TimeClass timeClass);

/// What Warning does to the box.
struct WarningBox {
    bool show = false;  ///< false: the box is left alone (empty planning time)
    TimeClass timeClass = TimeClass::Unchanged;
};

/// Warning: classes the planning time (txtTime, "hhmm") against the table:
/// night before the start of morning nautical twilight and from the end of
/// evening nautical twilight, day from sunrise until sunset, twilight between.
/// All times are moved by (Int(Lo / 15 + 0.5) - ZD) hours first, with Lo and
/// ZD as the window holds them. When the table has "----" among these four
/// entries the class is decided instead by the Sun's altitude at the planning
/// instant of the current entries: day from -0.833 degrees up, twilight down
/// to -12 degrees, night below. Nothing of vars changes.
WarningBox Warning(const Form2Controls& controls, const Form2Variables& vars);

} // namespace core::tools::planner
