// The Sun's low-precision quantities (J. Meeus, Astronomical Algorithms,
// 2nd ed., chapter 25), which every Sun call refreshes and both aberration
// procedures read; the series gate of the three tools; and the ecliptic to
// equatorial conversion shared by the Sun, the Moon and the planets.

#include "core/almanac/almanac_state.h"

#include "core/frame/rounding.h"

#include <cmath>

namespace core::almanac {

using core::frame::Int;

void AlmanacState::SunLowPrecision()
{
    const double t = T;
    const double toRad = Pi / 180;
    Eccentricity = 0.016708634 - 0.000042037 * t - 0.0000001267 * t * t;
    MeanAnomaly = Reduce360(357.52911 + 35999.05029 * t - 0.0001537 * t * t);
    const double m = MeanAnomaly * toRad;
    EquationOfCentre = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(m)
                       + (0.019993 - 0.000101 * t) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
    TrueAnomaly = EquationOfCentre + MeanAnomaly;
    RadiusVector = 1.000001018 * (1 - Eccentricity * Eccentricity) / (1 + Eccentricity * std::cos(TrueAnomaly * toRad));
    MeanLongitude = Reduce360(280.46646 + 36000.76983 * t + 0.0003032 * t * t);
    SunTrueLongitude = EquationOfCentre + MeanLongitude;
}

bool AlmanacState::SunSeriesRuns() const
{
    switch (options_.sunGate) {
    case SunSeriesGate::SunCodesOnly:
        return Body == 64 || Body == 65;
    case SunSeriesGate::Always:
        return true;
    case SunSeriesGate::PlannerFlags:
        if (!RiseSetMode)
            return Body == 58;
        // While the twilight and rise/set computations run, every code but the
        // planets' runs the series, except a star while the lists compute.
        return !(Body >= 60 && Body <= 63) && !(BodyListMode && Body <= 57);
    }
    return false;
}

void AlmanacState::EclipticToEquatorial()
{
    const double lambda = Lambda;
    const double beta = Beta;
    const double eps = Eps * Pi / 180;
    RA = std::atan((std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps)) / std::cos(lambda));
    if (std::cos(lambda) < 0)
        RA = RA + Pi;
    if (RA < 0)
        RA = RA + 2 * Pi;
    const double s = std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lambda);
    Dec = std::atan(s / (std::sqrt(1 - s * s) + 9.999999e-21));
}

} // namespace core::almanac
