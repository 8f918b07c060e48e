// Nutation (63 terms of the IAU 1980 theory) and the obliquity of the ecliptic.

#include "core/almanac/almanac_state.h"
#include "core/almanac/angle_multiples.h"
#include "core/almanac/tables.h"

#include <cmath>

namespace core::almanac {

void AlmanacState::Nutation()
{
    // Every star of an instant asks again at the same T: the answer is the same.
    if (nutationMemo_.valid && nutationMemo_.T == T) {
        NutD = nutationMemo_.NutD;
        NutM = nutationMemo_.NutM;
        NutMPrime = nutationMemo_.NutMPrime;
        NutF = nutationMemo_.NutF;
        NutOmega = nutationMemo_.NutOmega;
        DeltaPsi = nutationMemo_.DeltaPsi;
        DeltaEps = nutationMemo_.DeltaEps;
        return;
    }

    DeltaPsi = 0;
    DeltaEps = 0;
    const double t = T;
    const double toRad = Pi / 180;

    // Fundamental arguments (degrees), each folded before it becomes radians.
    NutD = Reduce360(297.85036 + 445267.11148 * t - 0.0019142 * t * t + t * t * t / 189474) * toRad;
    NutM = Reduce360(357.52772 + 35999.05034 * t - 0.0001603 * t * t - t * t * t / 300000) * toRad;
    NutMPrime = Reduce360(134.96298 + 477198.867398 * t + 0.0086972 * t * t + t * t * t / 56250) * toRad;
    NutF = Reduce360(93.27191 + 483202.017538 * t - 0.0036825 * t * t + t * t * t / 327270) * toRad;
    NutOmega = Reduce360(125.04452 - 1934.136261 * t + 0.0020708 * t * t + t * t * t / 450000) * toRad;

    // The table's multipliers stay within -3 ... 3.
    const AngleMultiples<kNutationMaxMultiple> d(NutD);
    const AngleMultiples<kNutationMaxMultiple> m(NutM);
    const AngleMultiples<kNutationMaxMultiple> mPrime(NutMPrime);
    const AngleMultiples<kNutationMaxMultiple> f(NutF);
    const AngleMultiples<kNutationMaxMultiple> omega(NutOmega);

    // Every term in table order: the order of the sums fixes their last bits.
    for (const NutationTerm& term : NutationTable) {
        const Turn a = d[term.D] * m[term.M] * mPrime[term.MPrime] * f[term.F] * omega[term.Omega];
        DeltaPsi = DeltaPsi + a.sin * (term.S0 + t * term.S1);
        DeltaEps = DeltaEps + a.cos * (term.C0 + t * term.C1);
    }

    // 0.0001 arcsecond to degrees.
    DeltaPsi = DeltaPsi / 10000 / 3600;
    DeltaEps = DeltaEps / 10000 / 3600;

    nutationMemo_ = {true, T, NutD, NutM, NutMPrime, NutF, NutOmega, DeltaPsi, DeltaEps};
}

void AlmanacState::Obliquity()
{
    const double t = T;
    Eps0 = (84381.448 - 46.816 * t - 0.00059 * t * t + 0.001813 * t * t * t) / 3600;
    Eps = Eps0 + DeltaEps;
}

} // namespace core::almanac
