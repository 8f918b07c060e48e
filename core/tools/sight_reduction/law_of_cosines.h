#pragma once

// The computed altitude and azimuth by the law of cosines of the navigational
// triangle, the intercept, and the estimated position on the line of position
// (Marcq St. Hilaire).

#include "core/tools/sight_reduction/form1_controls.h"
#include "core/tools/sight_reduction/form1_variables.h"

namespace core::tools::sight_reduction {

/// LawOfCosines. Reads Lat, LHA (0-360, westward), TotDE with its printed
/// parts TotDEDeg/TotDEMin (the declination enters at 0.1'), HoDeg/HoMin and
/// the latitude's name box cboL (which names a latitude of exactly 0).
/// Writes Hc (signed, unrounded: arcsin of sin L sin d + cos L cos d cos LHA,
/// 90 exactly when that reaches 1), HcDeg (toward zero) and HcMin
/// (unrounded; 60.0 carried), Z (0-180, unrounded), ZN (whole degrees 0-359:
/// "N" Z east of the meridian and 360 - Z west of it, "S" 180 - Z and
/// 180 + Z; LHA exactly 180 counts as west) and the intercept
/// a = 60 Hc - Ho in arcmin, Hc from its parts and Ho as rounded to 0.1',
/// positive away from the body. The intercept is signed, so that an Hc or an
/// Ho below the horizon gives the true distance and direction.
void LawOfCosines(const Form1Controls& controls, Form1Variables& vars);

/// EstimatedPosition. Rounds a to 0.1 (halves away from zero), then moves the
/// DR position by a along ZN (toward the body when a is negative):
/// EPL = Lat - (a/60) cos Zn, EPLo = Lo + (a/60) sin Zn / cos Lat (the DR
/// latitude's cosine), folded into -180..180 (west positive). Writes a, EPL,
/// EPLo and their display parts (whole degrees and unrounded minutes of the
/// magnitudes, 60.0 carried). EPL is not limited to 90.
/// Precondition (kept by the driver): |Lat| < 90.
void EstimatedPosition(Form1Variables& vars);

} // namespace core::tools::sight_reduction
