// The Sun's apparent place from the Earth's heliocentric series (VSOP87 D):
// the geocentric longitude L + pi, the nutation in longitude and the annual
// aberration 20.4898"/R (J. Meeus, Astronomical Algorithms, 2nd ed., ch. 25).

#include "core/almanac/almanac_state.h"
#include "core/almanac/sun_planets.h"

#include "core/almanac/series/heliocentric_series.h"

#include <cmath>

namespace core::almanac {

void AlmanacState::Sun()
{
    SunLowPrecision();
    if (!SunSeriesRuns())
        return;

    T = T / 10;  // T holds Tau while the series run
    const series::HeliocentricCoordinates earth = series::Heliocentric(series::Body::Earth, T);
    SunL = FoldSeriesLongitude(earth.lRad, Pi);
    SunB = earth.bRad;
    SunR = earth.rAu;

    double theta = SunL + Pi;
    Beta = -SunB;
    theta = theta * 180 / Pi;
    theta = theta + DeltaPsi;
    theta = theta - 20.4898 / 3600 / SunR;
    Lambda = theta * Pi / 180;
    EclipticToEquatorial();
    RA = RA * 180 / Pi;
    Dec = Dec * 180 / Pi;
    // The semi-diameter follows the low-precision radius vector, not the series R.
    if (options_.sunSemiDiameter)
        SD = std::atan(0.00465424336 / RadiusVector) * 180 / Pi * 60;
    T = T * 10;
}

} // namespace core::almanac
