#pragma once

// The Sun-Moon fix: in daylight the Sun and the Moon give a two-body fix when
// both stand high enough, lie in the part of the horizon the observer can
// use, and their lines of position cross at 45 to 135 degrees. The scan runs
// in steps of five minutes from sunrise to sunset of the entered date and
// keeps the first and the last acceptable zone time, with the Moon's
// illuminated percentage at each.

#include "core/frame/canvas.h"
#include "core/tools/planner/form2_controls.h"
#include "core/tools/planner/form2_variables.h"

#include <string_view>

namespace core::tools::planner {

/// The step of the scan, seconds.
inline constexpr std::int32_t kFixStepSeconds = 300;

/// The crossing angle of a pair of whole-degree azimuths, folded into
/// 0..180 as the scan does (|a - b|, less 180 when above 180).
int CrossingAngleOf(double sunZn, double moonZn);

/// SunMoonFix: reads the azimuth window (txtLowAz, txtHighAz), the minimum
/// altitude (txtMinimumAltitude, Num of the text in single precision, read
/// at every sample), sunrise and sunset from PhenomenonTimes 4 and 5, and the
/// date, zone and position as the twilight path and ComputeBodies of the same
/// request left them. A sample is acceptable when the Sun's and the Moon's
/// whole-degree altitudes (AltAz: -1 below the horizon) reach the minimum,
/// both azimuths lie in the window, and the crossing angle is 45 to 135.
/// The samples are sunrise, sunrise + 5 min, ... up to sunset; when the Sun
/// does not set that day ("----" for sunset) the scan runs on to 2355, and
/// with no sunrise it starts at 0000. Writes FixFound, FixStart, FixEnd (hours
/// after the scan), the texts and the illuminations. The Moon is evaluated
/// only at samples where the Sun passes its own tests, as only those can be
/// acceptable. Leaves the almanac past the last sample.
void SunMoonFix(const Form2Controls& controls, Form2Variables& vars);

/// DisplaySunMoon: the fix box's three lines from x 7345, y 7700 twips in the
/// canvas's current font: the fix from FixStartText to FixEndText with the
/// Moon's illumination at both ends, or the "No acceptable" text when the
/// scan found none.
void DisplaySunMoon(const Form2Variables& vars, core::frame::Canvas& canvas);

} // namespace core::tools::planner
