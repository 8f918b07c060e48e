// The Moon's apparent place, distance, horizontal parallax and semi-diameter
// from 60 + 60 terms of the ELP-2000/82 lunar theory (J. Meeus, Astronomical
// Algorithms, 2nd ed., chapter 47).

#include "core/almanac/almanac_state.h"
#include "core/almanac/angle_multiples.h"
#include "core/almanac/tables.h"

#include <cmath>

namespace core::almanac {

namespace {

/// The eccentricity weight of a term by its multiplier of M.
double Weight(int m, double e)
{
    // Terms whose argument holds M once, of either sign, are scaled by E, and those holding it
    // twice by E squared; all others keep a weight of 1, so M = -2 gives e * e.
    if (m == 1 || m == -1)
        return e;
    if (m == 2 || m == -2)
        return e * e;
    return 1;
}

} // namespace

void AlmanacState::Moon()
{
    const double t = T;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    const double toRad = Pi / 180;

    // Each mean element is a polynomial in T in degrees, folded into one turn before it becomes
    // radians.
    MoonMeanLongitude = Reduce360(218.3164477 + 481267.88123421 * t - 0.0015786 * t2 + t3 / 538841 - t4 / 65194000) * toRad;
    MeanElongation = Reduce360(297.8501921 + 445267.1114034 * t - 0.0018819 * t2 + t3 / 545868 - t4 / 113065000) * toRad;
    SunMeanAnomaly = Reduce360(357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000) * toRad;
    MoonMeanAnomaly = Reduce360(134.9633964 + 477198.8675055 * t + 0.0087414 * t2 + t3 / 69699 - t4 / 14712000) * toRad;
    MoonArgumentOfLatitude = Reduce360(93.272095 + 483202.0175233 * t - 0.0036539 * t2 - t3 / 3526000 + t4 / 863310000) * toRad;
    A1 = Reduce360(119.75 + 131.849 * t) * toRad;
    A2 = Reduce360(53.09 + 479264.29 * t) * toRad;
    A3 = Reduce360(313.45 + 481266.484 * t) * toRad;

    const double d = MeanElongation;
    const double m = SunMeanAnomaly;
    const double mPrime = MoonMeanAnomaly;
    const double f = MoonArgumentOfLatitude;
    const double lPrime = MoonMeanLongitude;

    SigmaL = 0;
    SigmaR = 0;
    SigmaB = 0;
    // At T = 1 this gives 1 - 0.002516 - 0.0000074 = 0.9974766.
    EccentricityFactor = 1 - 0.002516 * t - 0.0000074 * t2;
    const double e = EccentricityFactor;

    // One sine and cosine per argument; each term's by angle addition.
    const AngleMultiples<kMoonMaxMultiple> dTurns(d);
    const AngleMultiples<kMoonMaxMultiple> mTurns(m);
    const AngleMultiples<kMoonMaxMultiple> mPrimeTurns(mPrime);
    const AngleMultiples<kMoonMaxMultiple> fTurns(f);
    // Both tables are read at the same index, so the latitude table must hold at least as many
    // rows as the longitude and distance table.
    for (std::size_t i = 0; i < MoonLonDistTable.size(); ++i) {
        const MoonLonDistTerm& lon = MoonLonDistTable[i];
        const MoonLatTerm& lat = MoonLatTable[i];
        const double eL = Weight(lon.M, e);
        const double eB = Weight(lat.M, e);
        const Turn argL = dTurns[lon.D] * mTurns[lon.M] * mPrimeTurns[lon.MPrime] * fTurns[lon.F];
        const Turn argB = dTurns[lat.D] * mTurns[lat.M] * mPrimeTurns[lat.MPrime] * fTurns[lat.F];
        // The sums stay in the tables' units: SigmaL and SigmaB in millionths of a degree, and
        // SigmaR in thousandths of a kilometre, as the divisions below show.
        SigmaL = SigmaL + argL.sin * (lon.Sl * eL);
        SigmaR = SigmaR + argL.cos * (lon.Sr * eL);
        SigmaB = SigmaB + argB.sin * (lat.Sb * eB);
    }

    // Venus, Jupiter and the Earth's flattening.
    const Turn a1{std::cos(A1), std::sin(A1)};
    const Turn lPrimeTurn{std::cos(lPrime), std::sin(lPrime)};
    const Turn fTurn = fTurns[1];
    const Turn minusF = fTurns[-1];
    const Turn mPrimeTurn = mPrimeTurns[1];
    const Turn minusMPrime = mPrimeTurns[-1];
    // Each product of turns is an angle sum, so (lPrimeTurn * minusF).sin is sin(L' - F) without
    // another sine call.
    SigmaL = SigmaL + 3958 * a1.sin + 1962 * (lPrimeTurn * minusF).sin + 318 * std::sin(A2);
    SigmaB = SigmaB - 2235 * lPrimeTurn.sin + 382 * std::sin(A3) + 175 * (a1 * minusF).sin + 175 * (a1 * fTurn).sin
             + 127 * (lPrimeTurn * minusMPrime).sin - 115 * (lPrimeTurn * mPrimeTurn).sin;

    const double lambdaDeg = lPrime * 180 / Pi + SigmaL / 1000000;
    const double betaDeg = SigmaB / 1000000;
    // SigmaR = -20905355 gives 385000.56 - 20905.355 = 364095.205 km.
    Distance = 385000.56 + SigmaR / 1000;

    if (options_.moonParallax) {
        // x is the sine of the parallax, and atan(x / sqrt(1 - x * x)) is its arcsine, here in
        // arcminutes. At 385000.56 km, x is about 0.016567, so HP is about 56.95' and SD is about
        // 15.52. Without the option, both keep their earlier values.
        const double x = 6378.14 / Distance;
        HP = std::atan(x / std::sqrt(1 - x * x)) * 180 / Pi * 60;
        SD = 5974556.667 / Distance;
    }

    // Nutation in longitude; no aberration.
    Lambda = (lambdaDeg + DeltaPsi) * Pi / 180;
    Beta = betaDeg * Pi / 180;
    EclipticToEquatorial();
    // EclipticToEquatorial leaves RA and Dec in radians; both are turned into degrees here.
    RA = RA * 180 / Pi;
    Dec = Dec * 180 / Pi;
}

} // namespace core::almanac
