#pragma once

// The noon sight as a student writes it: the altitude corrections from hs to
// Ho, Ho taken from 90 deg to the zenith distance, z and Dec combined to the
// latitude, the tabulated declination interpolated to the time; a half
// diagram on the plane of the celestial meridian; and the longitude line.
// The writers only print; NoonSight has computed every value before.

#include "core/frame/canvas.h"
#include "core/tools/noon/form5_controls.h"
#include "core/tools/noon/form5_variables.h"

namespace core::tools::noon {

/// Canvas heights, twips: the top of the work form (the heavy line under the
/// inputs) and of the longitude line (the heavy line under the work form).
inline constexpr double kNoonFormTopTwips = 4500;
inline constexpr double kLongitudeLineTopTwips = 8300;

/// The diagram's user scale: the client area runs from x = -5600 to 1750 and
/// from y = 7890 at the top to -630 at the bottom (y grows upward), so that
/// the observer, the origin, stands below the latitude computation.
inline constexpr double kDiagramLeft = -5600;
inline constexpr double kDiagramTop = 7890;
inline constexpr double kDiagramRight = 1750;
inline constexpr double kDiagramBottom = -630;
inline constexpr double kDiagramRadius = 1400;

/// DisplayNoonSight: the work form, 18 lines of "Courier New" (the canvas's
/// size stays) from y = kNoonFormTopTwips, three blocks: ALTITUDE (columns 1
/// to 35: height of eye, hs, IC, dip, their sum, ha, the refraction lines of
/// the chosen presentation, the total correction, Ho and a note for an
/// artificial horizon or a back sight), Latitude Computation (columns 43 to
/// 59: 89 deg 60.0' less Ho gives z, the Dec added or subtracted gives the
/// latitude, with "DR Lat" and "l diff" when the DR latitude was given) and,
/// from the line under the window's line at y 7200, the ALMANAC - Dec block
/// (columns 9 to 30: Dec of the hour, d, the d correction, Dec). Degree signs
/// stand in column 31 (altitudes), 54 (latitude block) and 25 (almanac).
/// With "No" for the standard atmosphere the additional refraction is printed
/// with its sign even when it is 0.0', so that every line keeps its place.
/// Expects a canvas in twips.
void DisplayNoonSight(const Form5Controls& controls, const Form5Variables& vars, core::frame::Canvas& canvas);

/// DisplayMeridianDiagram: sets the diagram's user scale and leaves it set;
/// the upper half of the meridian circle (+x south, -x north) with the
/// horizon, the zenith radius and ticks every 5 and 10 deg; the equator "Q"
/// at 90 deg - NoonLat from the south horizon; the elevated pole "Pn" at the
/// latitude above the north horizon, or "Ps" above the south one; the Sun "O"
/// at Ho above the horizon on the side it bore at LAN (for "DR L was", the
/// side LatCalc found). Labels in the canvas's current font. The window
/// shows its labels N, S and Z beside it.
void DisplayMeridianDiagram(const Form5Variables& vars, core::frame::Canvas& canvas);

/// DisplayLongitude: back to twips, "Courier New", at y =
/// kLongitudeLineTopTwips: column 13 "Longitude from observed ZT of LAN ",
/// then the degrees, the degree sign, the minutes "00.0", "'" and W or E.
void DisplayLongitude(const Form5Variables& vars, core::frame::Canvas& canvas);

} // namespace core::tools::noon
