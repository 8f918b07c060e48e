#include "core/almanac/almanac_state.h"
#include "core/almanac/series/heliocentric_series.h"

#include <benchmark/benchmark.h>

namespace {

using core::almanac::AlmanacState;
using core::almanac::AlmanacTool;
namespace series = core::almanac::series;

constexpr double kT = -0.072183436;  // 1992 October 13.0 TD

// The Sun of a sight: the Earth's series, nutation in longitude, aberration.
void BM_Sun(benchmark::State& state)
{
    AlmanacState s(AlmanacTool::SightReduction);
    s.Body = 64;
    s.T = kT;
    s.Nutation();
    s.Obliquity();
    for (auto _ : state) {
        s.Sun();
        benchmark::DoNotOptimize(s.RA);
    }
}
BENCHMARK(BM_Sun);

// One planet of the sight-reduction tool: three light-time passes and the Earth.
// Arg: BodyCode 58 Venus, 59 Mars, 60 Jupiter, 61 Saturn.
void BM_Planet(benchmark::State& state)
{
    AlmanacState s(AlmanacTool::SightReduction);
    s.Body = static_cast<int>(state.range(0));
    s.T = kT;
    s.Nutation();
    s.Obliquity();
    for (auto _ : state) {
        s.Planets();
        benchmark::DoNotOptimize(s.RA);
    }
}
BENCHMARK(BM_Planet)->Arg(58)->Arg(59)->Arg(60)->Arg(61);

// Every term of the five bodies once: 1,720 cosines.
void BM_AllFiveBodiesSeries(benchmark::State& state)
{
    const double tau = kT / 10;
    for (auto _ : state) {
        for (series::Body body : {series::Body::Venus, series::Body::Mars, series::Body::Jupiter,
                                  series::Body::Saturn, series::Body::Earth}) {
            const series::HeliocentricCoordinates c = series::Heliocentric(body, tau);
            benchmark::DoNotOptimize(c);
        }
    }
}
BENCHMARK(BM_AllFiveBodiesSeries);

} // namespace
