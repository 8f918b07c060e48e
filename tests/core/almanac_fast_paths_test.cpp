// The almanac's quick evaluations against the straightforward ones they
// replaced: the nutation and lunar sums by angle addition, the series'
// cosines taken in bulk, and nutation reused between the stars of one
// instant. The straightforward forms below take one sine or cosine per term,
// as the printed theories state them; the quick ones may differ only in the
// last bits.

#include "core/almanac/almanac_state.h"
#include "core/almanac/series/heliocentric_series.h"
#include "core/almanac/tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <vector>

namespace {

using core::almanac::AlmanacState;
using core::almanac::AlmanacTool;
namespace series = core::almanac::series;

/// A few hundred instants spread at random over 1901 to 2099, in Julian
/// centuries from J2000.0 (a fixed sequence).
std::vector<double> Centuries()
{
    std::vector<double> t;
    std::uint64_t x = 0x2545F4914F6CDD1Dull;
    for (int i = 0; i < 300; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        t.push_back(-0.99 + 1.98 * static_cast<double>(x >> 11) / 9007199254740992.0);
    }
    return t;
}

struct NutationSums {
    double psi;
    double eps;
};

/// Delta psi and Delta epsilon (degrees) from the arguments Nutation left in s.
NutationSums StraightNutation(const AlmanacState& s)
{
    double psi = 0;
    double eps = 0;
    for (const core::almanac::NutationTerm& term : core::almanac::NutationTable) {
        const double a =
            s.NutD * term.D + s.NutM * term.M + s.NutMPrime * term.MPrime + s.NutF * term.F + s.NutOmega * term.Omega;
        psi = psi + std::sin(a) * (term.S0 + s.T * term.S1);
        eps = eps + std::cos(a) * (term.C0 + s.T * term.C1);
    }
    return {psi / 10000 / 3600, eps / 10000 / 3600};
}

struct MoonSums {
    double l;
    double b;
    double r;
};

double Weight(int m, double e)
{
    return std::abs(m) == 1 ? e : std::abs(m) == 2 ? e * e : 1;
}

/// Sigma l, b, r from the arguments Moon left in s.
MoonSums StraightMoon(const AlmanacState& s)
{
    const double d = s.MeanElongation;
    const double m = s.SunMeanAnomaly;
    const double mPrime = s.MoonMeanAnomaly;
    const double f = s.MoonArgumentOfLatitude;
    const double lPrime = s.MoonMeanLongitude;
    const double e = s.EccentricityFactor;
    MoonSums sums{0, 0, 0};
    for (std::size_t i = 0; i < core::almanac::MoonLonDistTable.size(); ++i) {
        const core::almanac::MoonLonDistTerm& lon = core::almanac::MoonLonDistTable[i];
        const core::almanac::MoonLatTerm& lat = core::almanac::MoonLatTable[i];
        const double argL = d * lon.D + m * lon.M + mPrime * lon.MPrime + f * lon.F;
        const double argB = d * lat.D + m * lat.M + mPrime * lat.MPrime + f * lat.F;
        sums.l = sums.l + std::sin(argL) * (lon.Sl * Weight(lon.M, e));
        sums.r = sums.r + std::cos(argL) * (lon.Sr * Weight(lon.M, e));
        sums.b = sums.b + std::sin(argB) * (lat.Sb * Weight(lat.M, e));
    }
    sums.l = sums.l + 3958 * std::sin(s.A1) + 1962 * std::sin(lPrime - f) + 318 * std::sin(s.A2);
    sums.b = sums.b - 2235 * std::sin(lPrime) + 382 * std::sin(s.A3) + 175 * std::sin(s.A1 - f)
             + 175 * std::sin(s.A1 + f) + 127 * std::sin(lPrime - mPrime) - 115 * std::sin(lPrime + mPrime);
    return sums;
}

/// A series summed term by term with one cosine each, and the sum of the
/// sizes of its terms (what bounds the rounding of the cosines).
struct SeriesSum {
    double value;
    double magnitude;
};

SeriesSum StraightSeries(const series::HeliocentricSeries& s, double tau)
{
    SeriesSum sum{0, 0};
    for (const series::SeriesTerm& term : s.terms) {
        sum.value += term.A * std::cos(term.B + term.C * tau);
        sum.magnitude += term.A;
    }
    for (int k = 0; k < s.power; ++k) {
        sum.value *= tau;
        sum.magnitude *= std::fabs(tau);
    }
    return sum;
}

TEST(AlmanacFastPaths, TableMultipliersStayWithinTheBuiltMultiples)
{
    for (const core::almanac::NutationTerm& t : core::almanac::NutationTable)
        for (int k : {t.D, t.M, t.MPrime, t.F, t.Omega})
            EXPECT_LE(std::abs(k), core::almanac::kNutationMaxMultiple);
    for (const core::almanac::MoonLonDistTerm& t : core::almanac::MoonLonDistTable)
        for (int k : {t.D, t.M, t.MPrime, t.F})
            EXPECT_LE(std::abs(k), core::almanac::kMoonMaxMultiple);
    for (const core::almanac::MoonLatTerm& t : core::almanac::MoonLatTable)
        for (int k : {t.D, t.M, t.MPrime, t.F})
            EXPECT_LE(std::abs(k), core::almanac::kMoonMaxMultiple);
}

// 1e-12 degree is a thousandth of what the engine promises (1e-9 degree).
constexpr double kLastBitsDeg = 1e-12;

TEST(AlmanacFastPaths, NutationAndMoonSumsAgreeWithOneSinePerTerm)
{
    for (double t : Centuries()) {
        AlmanacState s(AlmanacTool::SightReduction);
        s.T = t;
        s.Nutation();
        const NutationSums nutation = StraightNutation(s);
        EXPECT_NEAR(s.DeltaPsi, nutation.psi, kLastBitsDeg) << "T " << t;
        EXPECT_NEAR(s.DeltaEps, nutation.eps, kLastBitsDeg) << "T " << t;

        s.Obliquity();
        s.Moon();
        const MoonSums moon = StraightMoon(s);
        EXPECT_NEAR(s.SigmaL / 1e6, moon.l / 1e6, kLastBitsDeg) << "T " << t;
        EXPECT_NEAR(s.SigmaB / 1e6, moon.b / 1e6, kLastBitsDeg) << "T " << t;
        EXPECT_NEAR(s.SigmaR, moon.r, 1e-6) << "T " << t;  // 1e-9 km
    }
}

struct NamedSeries {
    std::string_view name;
    const series::HeliocentricSeries& s;
};

const NamedSeries kAllSeries[] = {
    {"VenusL0", series::VenusL0},     {"VenusL1", series::VenusL1},     {"VenusL2", series::VenusL2},
    {"VenusL3", series::VenusL3},     {"VenusB0", series::VenusB0},     {"VenusB1", series::VenusB1},
    {"VenusR0", series::VenusR0},     {"VenusR1", series::VenusR1},     {"MarsL0", series::MarsL0},
    {"MarsL1", series::MarsL1},       {"MarsL2", series::MarsL2},       {"MarsB0", series::MarsB0},
    {"MarsR0", series::MarsR0},       {"MarsR1", series::MarsR1},       {"JupiterL0", series::JupiterL0},
    {"JupiterL1", series::JupiterL1}, {"JupiterL2", series::JupiterL2}, {"JupiterB0", series::JupiterB0},
    {"JupiterR0", series::JupiterR0}, {"JupiterR1", series::JupiterR1}, {"SaturnL0", series::SaturnL0},
    {"SaturnL1", series::SaturnL1},   {"SaturnL2", series::SaturnL2},   {"SaturnB0", series::SaturnB0},
    {"SaturnR0", series::SaturnR0},   {"SaturnR1", series::SaturnR1},   {"EarthL0", series::EarthL0},
    {"EarthL1", series::EarthL1},     {"EarthL2", series::EarthL2},     {"EarthB0", series::EarthB0},
    {"EarthR0", series::EarthR0},     {"EarthR1", series::EarthR1},     {"EarthR5", series::EarthR5},
};

TEST(AlmanacFastPaths, SeriesAgreeWithOneCosinePerTerm)
{
    // Each cosine may be off by a few units in its last place: the sum by at
    // most that much of every term's amplitude.
    constexpr double kUlps = 8 * std::numeric_limits<double>::epsilon();
    for (double t : Centuries()) {
        const double tau = t / 10;
        for (const NamedSeries& row : kAllSeries) {
            const SeriesSum straight = StraightSeries(row.s, tau);
            EXPECT_NEAR(series::Evaluate(row.s, tau), straight.value, kUlps * straight.magnitude + 1e-300)
                << row.name << ", tau " << tau;
        }
    }
}

/// Every output of a star's apparent place, bit for bit.
void ExpectSameStar(const AlmanacState& a, const AlmanacState& b, double t)
{
    EXPECT_EQ(a.RA, b.RA) << "T " << t;
    EXPECT_EQ(a.Dec, b.Dec) << "T " << t;
    EXPECT_EQ(a.DeltaPsi, b.DeltaPsi) << "T " << t;
    EXPECT_EQ(a.DeltaEps, b.DeltaEps) << "T " << t;
    EXPECT_EQ(a.NutD, b.NutD) << "T " << t;
    EXPECT_EQ(a.NutOmega, b.NutOmega) << "T " << t;
    EXPECT_EQ(a.Eps, b.Eps) << "T " << t;
    EXPECT_EQ(a.T, b.T) << "T " << t;
}

// The planner places its stars one after another on one record, between
// nutations at other instants (its own at terrestrial time, the next
// instant's): each star must come out as on a record that never saw another.
TEST(AlmanacFastPaths, AStarAfterOthersIsTheStarOnAFreshRecord)
{
    const std::vector<double> centuries = Centuries();
    AlmanacState shared(AlmanacTool::SightReduction);
    for (std::size_t i = 0; i < 40; ++i) {
        const double t = centuries[i];
        shared.T = t + 1e-9;  // the instant's own nutation, at another T
        shared.Nutation();
        shared.Obliquity();
        for (int body : {0, 49, 57}) {
            shared.JD = 2451545 + t * 36525;
            shared.Body = body;
            shared.Stars();

            AlmanacState fresh(AlmanacTool::SightReduction);
            fresh.JD = shared.JD;
            fresh.Body = body;
            fresh.Stars();
            ExpectSameStar(shared, fresh, t);
        }
    }
}

} // namespace
