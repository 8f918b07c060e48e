#pragma once

// Where every body the planner knows stands at the planning instant: the Sun,
// the Moon, Venus, Mars, Jupiter, Saturn, Polaris and the 57 navigational
// stars, and the 70 helper stars of the charts. Each gets its apparent place
// from the planner's almanac, its altitude and true azimuth in whole degrees,
// and, above the horizon, a place in one of the three visible-body lists by
// magnitude. The solar-system bodies keep the rounded hour angles, right
// ascension and declination the star-finder data sheet prints.

#include "core/tools/planner/form2_controls.h"
#include "core/tools/planner/form2_variables.h"

#include <span>
#include <string_view>

namespace core::tools::planner {

/// One star's magnitude text in the two epochs of the table.
struct StarMagnitudeRow {
    std::string_view UpTo2005;
    std::string_view After2005;
};

/// The star-magnitude table by BodyCode 0..57.
extern const std::span<const StarMagnitudeRow, 58> StarMagnitudeTable;

/// The Sun's magnitude text in the lists.
inline constexpr std::string_view kSunMagnitude = "-26.8";

/// The magnitude bounds of the lists and of the helper-star classes,
/// compared in single precision; a magnitude exactly on a bound belongs to
/// no list (no class).
inline constexpr float kFirstBound = 1.55f;
inline constexpr float kSecondBound = 2.55f;
inline constexpr float kThirdBound = 3.55f;

/// StarMagnitudes: MagnitudeText[0..57] from the table's epoch after 2005
/// when UTYear > 2005, else from the epoch up to 2005.
void StarMagnitudes(Form2Variables& vars);

/// AltAz: altitude and true azimuth of the current body from Lat, Lo, GAST,
/// RA and Dec (degrees). BodyHc := Int(h + 0.5) of the altitude h;
/// BodyZn := Int(Zn + 0.5), 0..360 (360 for an azimuth from 359.5 up).
/// A body below the horizon (h < 0) gets BodyHc -1 and keeps the previous
/// BodyZn, except while RiseSetMode is set (the twilight and rise/set
/// computations), when it is computed like any other. A body on the meridian
/// (sin LHA = 0) keeps the azimuth 0 or 180 of the arc cosine.
void AltAz(Form2Variables& vars);

/// GHADec: the row values of row BodyRow (1 Sun .. 6 Saturn) from RA, Dec and
/// GAST; every rounding to 0.1 is Int(10 x + 0.5) / 10, minutes that round to
/// 60.0 carry into the degrees and 360 degrees show as 0. A BodyRow outside
/// 1..6 writes nothing.
void GHADec(Form2Variables& vars);

/// MoonIllumination: the illuminated fraction of the Moon from the mean
/// elements the almanac's Moon left (MeanElongation, SunMeanAnomaly,
/// MoonMeanAnomaly, radians): the phase angle i = 180 - D - 6.289 sin M'
/// + 2.1 sin M - 1.274 sin(2D - M') - 0.658 sin 2D - 0.214 sin 2M' - 0.11 sin D
/// (degrees; J. Meeus, Astronomical Algorithms, 2nd ed., eq. 48.4),
/// MoonIllumFraction = (1 + cos i) / 2, MoonIllumPercent = Int(100 k + 0.5).
void MoonIllumination(Form2Variables& vars);

/// The magnitude class 1..4 of a helper star (below 1.55, 1.55 to 2.55, 2.55
/// to 3.55, above 3.55, bounds excluded); 0 for a magnitude on a bound.
int HelperClass(double magnitude);

/// ComputeBodies: the planning instant from PlanningTime (txtTime "hhmm":
/// ZTSeconds = hh x 3600 + mm x 60 of the entered date), the almanac's time
/// chain (Greenwich, Delta_T, Julian, Nutation, Obliquity, Aries), then
/// SolarSystem, Stars1, Sorting, Body := 0 and Helpers. Expects the twilight
/// path of the same request to have run (Lat, Lo, RiseSetMode 0,
/// BodyListMode -1) and MagnitudeText[0..57] to be filled.
/// Leaves Body 0, BodyRow 6, and BodyHc, BodyZn of the last helper star.
void ComputeBodies(const Form2Controls& controls, Form2Variables& vars);

/// SolarSystem: Sun (magnitude "-26.8"), Moon (its illumination, magnitude
/// "nn% ill."), Venus, Mars, Jupiter, Saturn (PlanetMagnitude); each gets its
/// row values and AltAz, and goes to the first list when BodyHc > 0. Resets
/// the first list first.
void SolarSystem(Form2Variables& vars);

/// Stars1: Polaris and the 57 stars: apparent place, AltAz and, above the
/// horizon, the list of the magnitude read from MagnitudeText (Num of the
/// text, " 0.1-1.2" reads 0.1). Resets the second and third lists first.
void Stars1(Form2Variables& vars);

/// Helpers: the 70 helper stars' apparent places (precession, nutation and
/// aberration from J2000.0, no proper motion), AltAz, and the class arrays.
/// Expects Body below 58, so that the almanac's Sun gives the stars'
/// aberration its low-precision part only.
void Helpers(Form2Variables& vars);

} // namespace core::tools::planner
