// Apparent places of Venus, Mars, Jupiter and Saturn: heliocentric series of
// the planet and the Earth (VSOP87 D), light time in three passes, the annual
// aberration in longitude and latitude and the nutation in longitude
// (J. Meeus, Astronomical Algorithms, 2nd ed., ch. 23 and 33).

#include "core/almanac/almanac_state.h"
#include "core/almanac/sun_planets.h"

#include "core/almanac/series/heliocentric_series.h"
#include "core/frame/rounding.h"

#include <cmath>
#include <optional>

namespace core::almanac {

using core::frame::Int;

namespace {

/// The planet a BodyCode names in the tool's scheme: 58 to 61 in the sight
/// reduction, 60 to 63 in the planner; none for any other code or tool.
std::optional<series::Body> PlanetOf(AlmanacTool tool, int body)
{
    if (tool == AlmanacTool::NoonSight)
        return std::nullopt;
    const int first = tool == AlmanacTool::Planner ? 60 : 58;
    switch (body - first) {
    case 0: return series::Body::Venus;
    case 1: return series::Body::Mars;
    case 2: return series::Body::Jupiter;
    case 3: return series::Body::Saturn;
    default: return std::nullopt;
    }
}

} // namespace

double FoldSeriesLongitude(double lRad, double pi)
{
    if (std::fabs(lRad) > 2 * pi)
        lRad = lRad - Int(lRad / (2 * pi)) * (2 * pi);
    return lRad;
}

void AlmanacState::Planets()
{
    // The tools never pass another code; such a call leaves the record as it was.
    const std::optional<series::Body> planet = PlanetOf(tool_, Body);
    if (!planet)
        return;

    Tau0 = T / 10;
    LightTime = 0;
    for (int pass = 1; pass <= 3; ++pass) {
        Tau = pass == 1 ? Tau0 : Tau0 - LightTime / 365250;
        const series::HeliocentricCoordinates p = series::Heliocentric(*planet, Tau);
        PlanetL = FoldSeriesLongitude(p.lRad, Pi);
        PlanetB = p.bRad;
        PlanetR = p.rAu;
        // The Earth is taken at the unretarded instant only.
        if (pass == 1) {
            const series::HeliocentricCoordinates e = series::Heliocentric(series::Body::Earth, Tau);
            EarthL = FoldSeriesLongitude(e.lRad, Pi);
            EarthB = e.bRad;
            EarthR = e.rAu;
        }
        GeoX = PlanetR * std::cos(PlanetB) * std::cos(PlanetL) - EarthR * std::cos(EarthB) * std::cos(EarthL);
        GeoY = PlanetR * std::cos(PlanetB) * std::sin(PlanetL) - EarthR * std::cos(EarthB) * std::sin(EarthL);
        GeoZ = PlanetR * std::sin(PlanetB) - EarthR * std::sin(EarthB);
        Distance = std::sqrt(GeoX * GeoX + GeoY * GeoY + GeoZ * GeoZ);
        LightTime = 0.0057755183 * Distance;  // days per AU
    }

    // Keeps the quotients below finite; a tiny GeoX of either sign becomes positive.
    if (std::fabs(GeoX) < 9.999999e-21)
        GeoX = 9.999999e-21;
    Lambda = std::atan(GeoY / GeoX);
    if (GeoX < 0)
        Lambda = Lambda + Pi;
    if (Lambda < 0 || Lambda >= 2 * Pi)
        Lambda = Lambda - Int(Lambda / (2 * Pi)) * (2 * Pi);
    Beta = std::atan(GeoZ / std::sqrt(GeoX * GeoX + GeoY * GeoY));

    Sun();  // low-precision part only for a planet's code: Eccentricity, SunTrueLongitude
    AberrationLB();

    Lambda = Lambda + AberLambda * Pi / 180;
    Beta = Beta + AberBeta * Pi / 180;
    Lambda = Lambda + DeltaPsi * Pi / 180;
    EclipticToEquatorial();
    RA = RA * 180 / Pi;
    Dec = Dec * 180 / Pi;
}

void AlmanacState::AberrationLB()
{
    constexpr double kappa = 0.0056932;  // constant of aberration, degrees
    PerihelionLongitude = (102.93735 + 1.71946 * T + 0.00046 * T * T) * Pi / 180;
    const double sunMinusLambda = SunTrueLongitude * Pi / 180 - Lambda;
    const double perihelionMinusLambda = PerihelionLongitude - Lambda;
    AberLambda = (-kappa * std::cos(sunMinusLambda) + Eccentricity * kappa * std::cos(perihelionMinusLambda))
                 / std::cos(Beta);
    AberBeta = -kappa * std::sin(Beta) * (std::sin(sunMinusLambda) - Eccentricity * std::sin(perihelionMinusLambda));
}

} // namespace core::almanac
