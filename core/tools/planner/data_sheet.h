#pragma once

// "Star Finder Data": the figures a student needs to set a star finder by
// hand for the planning time, printed below the twilight table: time and
// date, zone description, UT and the Greenwich date, GHA Aries and its
// reduction to LHA Aries with the DR longitude, GHA, right ascension and
// declination of the Sun and the Moon, and SHA, right ascension and
// declination of the four planets.

#include "core/frame/canvas.h"
#include "core/tools/planner/form2_controls.h"
#include "core/tools/planner/form2_variables.h"

namespace core::tools::planner {

/// DisplayData: prints the 19 lines of the sheet from y 3500 twips at the left
/// edge in the canvas's current font (regular). Computes nothing: it formats
/// what LatLong, the almanac's run at the planning time and ComputeBodies
/// left (ZD, UTh, UTm, UTDay, UTMonthName, UTYear, GASTDeg/Min,
/// LHAAriesDeg/Min, LHAAries, the six rows). Degrees are right-aligned to a
/// column, decimals aligned on their point; numbers by their display patterns
/// (rounding half away from zero).
void DisplayData(const Form2Controls& controls, const Form2Variables& vars, core::frame::Canvas& canvas);

} // namespace core::tools::planner
