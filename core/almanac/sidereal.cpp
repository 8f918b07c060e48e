// Sidereal time and hour angles: from the Julian day (sight reduction:
// HourAngles, HourAnglesHour) or from the hour of UT (planner and noon sight:
// Aries, GHADec).

#include "core/almanac/almanac_state.h"

#include "core/frame/rounding.h"

#include <cmath>

namespace core::almanac {

using core::frame::Int;

namespace {

/// A display pair: whole degrees and minutes. The minutes are kept rounded
/// to 0.1' or exact; either way a value that would print as 60.0' is carried
/// into the degrees.
template <typename Degrees>
void DisplayPair(double angle, bool roundMinutes, Degrees& deg, double& min)
{
    const double whole = Int(angle);
    const double exact = (angle - whole) * 60;
    const double rounded = Int(exact * 10 + 0.5) / 10;
    if (rounded == 60.0) {
        deg = static_cast<Degrees>(whole + 1);
        min = 0;
    } else {
        deg = static_cast<Degrees>(whole);
        min = roundMinutes ? rounded : exact;
    }
}

/// Mean sidereal time at Greenwich in degrees from a Julian day (UT) and T.
double MeanSiderealDegrees(double jd, double t)
{
    return (jd - 2451545) * 360.98564736629 + 280.46061837 + 0.000387933 * t * t - t * t * t / 38710000;
}

} // namespace

void AlmanacState::HourAngles()
{
    // The true obliquity from its parts, so that the result does not depend
    // on whether Eps holds degrees (after Obliquity) or radians (after Stars).
    const double eps = (Eps0 + DeltaEps) * Pi / 180;
    const bool star = Body <= 57;

    SHA = 360 - RA;
    DisplayPair(SHA, true, SHADeg, SHAMin);

    UTHours = UTSeconds / 3600.0;

    GAST = MeanSiderealDegrees(JD, T);
    GAST = GAST + DeltaPsi * std::cos(eps);
    GAST = Reduce360(GAST);
    DisplayPair(GAST, true, GASTDeg, GASTMin);

    // The written form adds rounded parts; its totals must equal its lines.
    if (!star)
        PartsGHA = SHADeg + SHAMin / 60 + GASTDeg + GASTMin / 60;
    else
        PartsGHA = GASTDeg + GASTMin / 60;
    PartsGHA = Reduce360(PartsGHA);

    TotGHA = star ? SHA + PartsGHA : PartsGHA;
    TotGHA = Reduce360(TotGHA);

    GHAAries = Wrap360(TotGHA - SHA);
    DisplayPair(GHAAries, false, GHAAriesDeg, GHAAriesMin);

    LHA = Wrap360(TotGHA - Lo);
    LHAAries = Wrap360(LHA - SHA);

    DisplayPair(TotGHA, false, TotGHADeg, TotGHAMin);
    if (TotGHADeg >= 360)
        TotGHADeg -= 360;
    DisplayPair(LHA, false, LHADeg, LHAMin);
    DisplayPair(LHAAries, false, LHAAriesDeg, LHAAriesMin);
    if (LHAAriesDeg >= 360)
        LHAAriesDeg -= 360;
}

void AlmanacState::HourAnglesHour()
{
    const double eps = (Eps0 + DeltaEps) * Pi / 180;
    SHA = 360 - RA;
    GASTHour = MeanSiderealDegrees(JDHourAngle, T);
    GASTHour = GASTHour + DeltaPsi * std::cos(eps);
    GASTHour = Reduce360(GASTHour);
    // A star's hourly GHA is that of Aries; its SHA is added at the instant.
    GHA = Body <= 57 ? GASTHour : SHA + GASTHour;
    GHA = Reduce360(GHA);
}

void AlmanacState::Aries()
{
    UTHours = UTSeconds / 3600.0;
    T0 = (JD - 2451545 - UTHours / 24) / 36525;
    double g = 6.69737456 + 2400.051336 * T0;
    g = g + 0.0000258622 * T0 * T0 + 1.002737909 * UTHours;
    // The nutation in longitude alone, without the cosine of the obliquity.
    GAST = 15 * g + DeltaPsi;
    GAST = Reduce360(GAST);
    LHAAries = Wrap360(GAST - Lo);

    DisplayPair(GAST, true, GASTDeg, GASTMin);
    if (GASTDeg == 360)
        GASTDeg = 0;
    DisplayPair(LHAAries, true, LHAAriesDeg, LHAAriesMin);
    if (LHAAriesDeg == 360)
        LHAAriesDeg = 0;
}

void AlmanacState::GHADec()
{
    GHA = Reduce360(GAST - RA);
}

} // namespace core::almanac
