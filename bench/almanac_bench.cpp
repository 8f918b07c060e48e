// The almanac's heavy paths, each over instants spread across 1901 to 2099:
// the Sun, the Moon, each planet, the catalogue stars of one instant, one whole
// planner instant (six bodies and 58 stars), a day of Sun and Moon places at
// five-minute steps (the planner's Sun-Moon scan), and the series alone.

#include "bench/instants.h"
#include "core/almanac/almanac_state.h"
#include "core/almanac/series/heliocentric_series.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using core::almanac::AlmanacState;
using core::almanac::AlmanacTool;
namespace series = core::almanac::series;

/// Sight-reduction almanacs, one per instant, each with its instant's nutation
/// and obliquity formed as the tool forms them before a body: the body
/// benchmarks time the body alone.
std::vector<AlmanacState> PreparedInstants(int body)
{
    std::vector<AlmanacState> states;
    states.reserve(bench::kInstantCount);
    for (double t : bench::Centuries()) {
        AlmanacState& s = states.emplace_back(AlmanacTool::SightReduction);
        s.Body = body;
        s.T = t;
        s.Nutation();
        s.Obliquity();
    }
    return states;
}

// The Sun of a sight: the Earth's series, nutation in longitude, aberration.
void BM_Sun(benchmark::State& state)
{
    std::vector<AlmanacState> states = PreparedInstants(64);
    std::size_t i = 0;
    for (auto _ : state) {
        AlmanacState& s = states[i];
        i = (i + 1) % states.size();
        const double t = s.T;
        s.Sun();
        benchmark::DoNotOptimize(s.RA);
        s.T = t;
    }
}
BENCHMARK(BM_Sun);

void BM_Moon(benchmark::State& state)
{
    std::vector<AlmanacState> states = PreparedInstants(62);
    std::size_t i = 0;
    for (auto _ : state) {
        AlmanacState& s = states[i];
        i = (i + 1) % states.size();
        s.Moon();
        benchmark::DoNotOptimize(s.RA);
        benchmark::DoNotOptimize(s.HP);
    }
}
BENCHMARK(BM_Moon);

// One planet of the sight-reduction tool: three light-time passes and the Earth.
// Arg: BodyCode 58 Venus, 59 Mars, 60 Jupiter, 61 Saturn.
void BM_Planet(benchmark::State& state)
{
    std::vector<AlmanacState> states = PreparedInstants(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        AlmanacState& s = states[i];
        i = (i + 1) % states.size();
        s.Planets();
        benchmark::DoNotOptimize(s.RA);
    }
}
BENCHMARK(BM_Planet)->Arg(58)->Arg(59)->Arg(60)->Arg(61);

// Nutation and obliquity of a new instant, the part every instant pays once.
void BM_NutationObliquity(benchmark::State& state)
{
    AlmanacState s(AlmanacTool::SightReduction);
    std::size_t i = 0;
    for (auto _ : state) {
        s.T = bench::NextCentury(i);
        s.Nutation();
        s.Obliquity();
        benchmark::DoNotOptimize(s.Eps);
    }
}
BENCHMARK(BM_NutationObliquity);

// One star once its instant's nutation is known (another star of the same
// instant has been placed), as the planner's lists place every star after the first.
void BM_StarAfterItsInstant(benchmark::State& state)
{
    std::vector<AlmanacState> states;
    states.reserve(bench::kInstantCount);
    for (double t : bench::Centuries()) {
        AlmanacState& s = states.emplace_back(AlmanacTool::SightReduction);
        s.JD = 2451545 + t * 36525;
        s.Body = 0;
        s.Stars();
        s.Body = 49;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        AlmanacState& s = states[i];
        i = (i + 1) % states.size();
        s.Stars();
        benchmark::DoNotOptimize(s.RA);
    }
}
BENCHMARK(BM_StarAfterItsInstant);

// All 58 catalogue stars of one instant; the time per item is one star's
// share, the instant's nutation included once.
void BM_StarsOfOneInstant(benchmark::State& state)
{
    AlmanacState s(AlmanacTool::SightReduction);
    std::size_t i = 0;
    for (auto _ : state) {
        s.JD = 2451545 + bench::NextCentury(i) * 36525;
        for (int body = 0; body <= 57; ++body) {
            s.Body = body;
            s.Stars();
            benchmark::DoNotOptimize(s.RA);
        }
    }
    state.SetItemsProcessed(state.iterations() * 58);
}
BENCHMARK(BM_StarsOfOneInstant);

AlmanacState PlannerOn(int year, int month, int day)
{
    AlmanacState s(AlmanacTool::Planner);
    s.MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
    s.controls.txtYear = std::to_string(year);
    s.controls.cboMonthListIndex = month - 1;
    s.controls.cboDay = std::to_string(day);
    s.controls.txtZDh = "+5";
    s.Lo = 75.5;
    return s;
}

/// A planner date for instant t: year, month and day spread with it.
AlmanacState PlannerAt(double t, int ztSeconds)
{
    const double years = 2000 + t * 100;
    const int year = static_cast<int>(years);
    const double part = years - year;
    AlmanacState s = PlannerOn(year, 1 + static_cast<int>(part * 12), 1 + static_cast<int>(part * 12 * 28) % 28);
    s.ZTSeconds = ztSeconds;
    return s;
}

/// The planner's evaluation of one instant: the six bodies and the 58 stars.
void PlannerInstant(AlmanacState& s)
{
    s.BodyListMode = true;
    s.Greenwich();
    s.Delta_T();
    s.Julian();
    s.Nutation();
    s.Obliquity();
    s.Aries();
    for (int body = 58; body <= 63; ++body) {
        s.Body = body;
        if (body == 58) {
            s.Sun();
        } else if (body == 59) {
            s.Moon();
        } else {
            s.Planets();
            s.PlanetMagnitude();
        }
        benchmark::DoNotOptimize(s.RA);
    }
    for (int body = 0; body <= 57; ++body) {
        s.Body = body;
        s.Stars2();
        benchmark::DoNotOptimize(s.RA);
    }
    s.BodyListMode = false;
}

void BM_PlannerInstant(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        AlmanacState s = PlannerAt(bench::NextCentury(i), 19 * 3600 + 30 * 60);
        PlannerInstant(s);
    }
}
BENCHMARK(BM_PlannerInstant);

// A day of Sun and Moon places every 300 s (288 instants), as the planner's
// Sun-Moon fix scan takes them.
void BM_SunMoonDay(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        AlmanacState s = PlannerAt(bench::NextCentury(i), 0);
        s.BodyListMode = true;
        for (int zt = 0; zt < 86400; zt += 300) {
            s.ZTSeconds = zt;
            s.Greenwich();
            s.Delta_T();
            s.Julian();
            s.Nutation();
            s.Obliquity();
            s.Body = 58;
            s.Sun();
            benchmark::DoNotOptimize(s.RA);
            s.Body = 59;
            s.Moon();
            benchmark::DoNotOptimize(s.RA);
        }
    }
}
BENCHMARK(BM_SunMoonDay);

// Every term of the five bodies once: 1,720 cosines.
void BM_AllFiveBodiesSeries(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const double tau = bench::NextCentury(i) / 10;
        for (series::Body body : {series::Body::Venus, series::Body::Mars, series::Body::Jupiter,
                                  series::Body::Saturn, series::Body::Earth}) {
            const series::HeliocentricCoordinates c = series::Heliocentric(body, tau);
            benchmark::DoNotOptimize(c);
        }
    }
}
BENCHMARK(BM_AllFiveBodiesSeries);

} // namespace
