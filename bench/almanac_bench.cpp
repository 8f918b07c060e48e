// The almanac's heavy paths: one star's apparent place, one Moon, and one
// whole planner instant (the evaluation its lists and charts run per instant,
// with all 58 catalogue stars).

#include "core/almanac/almanac_state.h"

#include <benchmark/benchmark.h>

namespace {

using core::almanac::AlmanacState;
using core::almanac::AlmanacTool;

AlmanacState PlannerAt(int year, int month, int day, int ztSeconds)
{
    AlmanacState s(AlmanacTool::Planner);
    s.MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
    s.controls.txtYear = std::to_string(year);
    s.controls.cboMonthListIndex = month - 1;
    s.controls.cboDay = std::to_string(day);
    s.controls.txtZDh = "+5";
    s.ZTSeconds = ztSeconds;
    s.Lo = 75.5;
    return s;
}

void BM_StarApparentPlace(benchmark::State& state)
{
    AlmanacState s(AlmanacTool::SightReduction);
    s.JD = 2460447.75;
    s.Body = 49;
    for (auto _ : state) {
        s.Stars();
        benchmark::DoNotOptimize(s.RA);
        benchmark::DoNotOptimize(s.Dec);
    }
}
BENCHMARK(BM_StarApparentPlace);

void BM_Moon(benchmark::State& state)
{
    AlmanacState s(AlmanacTool::SightReduction);
    s.T = 0.2437;
    s.Nutation();
    s.Obliquity();
    for (auto _ : state) {
        s.Moon();
        benchmark::DoNotOptimize(s.RA);
        benchmark::DoNotOptimize(s.HP);
    }
}
BENCHMARK(BM_Moon);

void BM_PlannerInstant(benchmark::State& state)
{
    AlmanacState s = PlannerAt(2024, 5, 17, 19 * 3600 + 30 * 60);
    for (auto _ : state) {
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
}
BENCHMARK(BM_PlannerInstant);

} // namespace
