// Apparent places of the catalogue stars: proper motion, precession from
// J2000.0 (IAU 1976 angles), nutation and annual aberration in right
// ascension and declination (J. Meeus, Astronomical Algorithms, 2nd ed.,
// chapters 21 and 23, with the low-precision aberration of eq. 23.3).

#include "core/almanac/almanac_state.h"
#include "core/almanac/tables.h"

#include "core/frame/rounding.h"

#include <cmath>

namespace core::almanac {

using core::frame::Int;

namespace {

constexpr double kAberrationConstantDeg = 0.0056932;

} // namespace

void AlmanacState::Stars()
{
    // A BodyCode outside the catalogue is a caller error that no tool makes;
    // it is refused here rather than read out of bounds.
    if (Body < 0 || Body >= static_cast<int>(StarCatalogue.size()))
        return;
    const CatalogueStar& star = StarCatalogue[static_cast<std::size_t>(Body)];

    RA = star.RA;
    Dec = star.Dec;
    RA = 15 * RA;
    YearsSinceJ2000 = (JD - 2451545) / 365.25;
    RA = RA + 15 * (YearsSinceJ2000 * star.PmRA) / 360000;
    Dec = Dec + (YearsSinceJ2000 * star.PmDec) / 360000;
    ApparentPlaceFromJ2000();
}

void AlmanacState::ApparentPlaceFromJ2000()
{
    Precession();          // RA, Dec: mean place of date, radians; T := UT centuries
    Sun();                 // refreshes Eccentricity and SunTrueLongitude at that T
    Nutation();
    Obliquity();
    AberrationRADec();     // reads Eps in degrees

    Eps = Eps * Pi / 180;  // left in radians: later steps rely on it
    const double eps = Eps;
    const double alpha = RA;
    const double delta = Dec;
    NutRA = (std::cos(eps) + std::sin(eps) * std::sin(alpha) * std::tan(delta)) * DeltaPsi
            - std::cos(alpha) * std::tan(delta) * DeltaEps;
    NutDec = std::sin(eps) * std::cos(alpha) * DeltaPsi + std::sin(alpha) * DeltaEps;
    RA = alpha * 180 / Pi + NutRA + AberRA;
    Dec = delta * 180 / Pi + NutDec + AberDec;
}

void AlmanacState::Precession()
{
    RA = Pi * RA / 180;
    Dec = Pi * Dec / 180;
    const double alpha0 = RA;
    const double delta0 = Dec;
    T = (JD - 2451545) / 36525;
    const double t = T;

    const double zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t * t * t) * Pi / 648000;
    const double z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t * t * t) * Pi / 648000;
    const double theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t * t * t) * Pi / 648000;

    const double a = std::cos(delta0) * std::sin(alpha0 + zeta);
    const double b = std::cos(theta) * std::cos(delta0) * std::cos(alpha0 + zeta) - std::sin(theta) * std::sin(delta0);
    const double c = std::sin(theta) * std::cos(delta0) * std::cos(alpha0 + zeta) + std::cos(theta) * std::sin(delta0);

    double x = std::atan(a / b);
    if (b < 0)
        x = x + Pi;
    if (x < 0 || x >= 2 * Pi)
        x = x - Int(x / (2 * Pi)) * (2 * Pi);
    RA = x + z;
    Dec = std::atan(c / (std::sqrt(1 - c * c) + 9.999999e-21));
}

void AlmanacState::AberrationRADec()
{
    const double k = kAberrationConstantDeg;
    const double sun = SunTrueLongitude * Pi / 180;
    const double eps = Eps * Pi / 180;
    const double e = Eccentricity;
    const double alpha = RA;
    const double delta = Dec;

    PerihelionLongitude = (102.93735 + 1.71946 * T + 0.00046 * T * T) * Pi / 180;
    const double perihelion = PerihelionLongitude;

    const double eTermRA =
        e * k * (std::cos(alpha) * std::cos(perihelion) * std::cos(eps) + std::sin(alpha) * std::sin(perihelion))
        / std::cos(delta);
    const double sunTermRA =
        k * (std::cos(alpha) * std::cos(sun) * std::cos(eps) + std::sin(alpha) * std::sin(sun)) / std::cos(delta);
    AberRA = eTermRA - sunTermRA;

    const double bracket = std::tan(eps) * std::cos(delta) - std::sin(alpha) * std::sin(delta);
    const double eTermDec = e * k
        * (std::cos(perihelion) * std::cos(eps) * bracket + std::cos(alpha) * std::sin(delta) * std::sin(perihelion));
    const double sunTermDec =
        k * (std::cos(sun) * std::cos(eps) * bracket + std::cos(alpha) * std::sin(delta) * std::sin(sun));
    AberDec = eTermDec - sunTermDec;
}

} // namespace core::almanac
