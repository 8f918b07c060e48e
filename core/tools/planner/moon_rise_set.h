#pragma once

// The Moon's row of the twilight table: the zone times and true azimuths of
// moonrise and moonset on the entered date, a line when the Moon does not
// rise or set that day, and how much of the Moon is lit and whether it is
// waxing or waning.
//
// The search uses a short lunar series of its own at three
// instants of the zone day, interpolated hour by hour, and a parabola through
// three samples of the Moon's altitude function in each hour where it changes
// sign; the almanac's full lunar theory serves the illumination only.

#include "core/frame/canvas.h"
#include "core/tools/planner/form2_controls.h"
#include "core/tools/planner/form2_variables.h"

#include <string_view>

namespace core::tools::planner {

/// The height (twips) of the Moon's row.
inline constexpr double kMoonRowTwips = 2350;
/// Where the illumination is printed on that row, twips.
inline constexpr double kIlluminationLeftTwips = 8190;

inline constexpr std::string_view kMoonrise = "Moonrise at ZT ";
inline constexpr std::string_view kMoonset = "Moonset at ZT ";
inline constexpr std::string_view kMoonDownAllDay = "Moon down all day.";
inline constexpr std::string_view kMoonUpAllDay = "Moon up all day.";
inline constexpr std::string_view kNoMoonrise = "No moonrise this date.";
inline constexpr std::string_view kNoMoonset = "No moonset this date.";

/// One row of the low-precision Moon: right ascension (radians, not reduced
/// into one turn), declination (radians), distance (Earth radii).
struct LowPrecisionPlace {
    double RA = 0;
    double Dec = 0;
    double Distance = 0;
};

/// LowPrecisionMoon: the Moon at dayNumber days from JD 2451545.0.
LowPrecisionPlace LowPrecisionMoon(double dayNumber);

/// MidnightLST: LST0 (radians, 0..2 pi), the local sidereal angle at 0h of the
/// zone clock, from MoonDayNumber (0h UT of the date), ZoneFraction and
/// LongitudeFraction.
void MidnightLST(Form2Variables& vars);

/// Interpolate3: the value at fraction p of a quantity tabulated at 0, 0.5 and 1.
double Interpolate3(double p, double f0, double f1, double f2);

/// MoonRiseSet: prints the Moon's row on the canvas from y = kMoonRowTwips in
/// the canvas's current font: one line per moonrise or moonset found in the
/// hours 0 to 24 of the entered date on the zone clock (daylight saving
/// included), "Moonrise at ZT hhmm, Zn aaa°", at x 0, 2650 and 5300 twips
/// (a fourth event follows on the line below), then the no-event text, then
/// "Moon nn% illuminated, waxing" (or "waning") at x kIlluminationLeftTwips
/// for 0h UT of the entered date. Needs LatLong, the date and zone controls
/// copied and the twilight run before it (ZD as it left it, Delta T).
/// Returns false, printing nothing, when the date is invalid (the window then
/// shows "Invalid date"). Ends with RiseSetMode cleared.
bool MoonRiseSet(const Form2Controls& controls, Form2Variables& vars, core::frame::Canvas& canvas);

} // namespace core::tools::planner
