// One full "Reduce Sight" of a Moon sight, core only: the heaviest road
// (almanac at the whole and the next hour, three altitude passes, two
// law-of-cosines passes). The window calls it once per button press; the
// benchmark takes it on dates spread over 1901 to 2099.

#include "bench/instants.h"
#include "core/tools/sight_reduction/date_zone.h"
#include "core/tools/sight_reduction/reduce_sight.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

namespace sr = core::tools::sight_reduction;

sr::Form1Controls MoonUpperLimbSight()
{
    sr::Form1Controls c;
    c.cboDay = "12";
    c.cboMonth = 9;
    c.txtYear = "2024";
    c.txtTime = "213012";
    c.txtWEMin = "0";
    c.txtWESec = "5";
    c.cboBody = "Moon U.L.";
    c.Body = sr::kMoonUpperLimb;
    c.txtLDeg = "10";
    c.txtLMin = "05.0";
    c.cboL = std::string(sr::kSouth);
    c.txtLoDeg = "32";
    c.txtLoMin = "10.0";
    c.txtZDh = sr::AutoZDCalc(c.txtLoDeg, c.txtLoMin, c.cboLo).txtZDh;
    c.txtHsDeg = "56";
    c.txtHsMin = "34.5";
    c.txtIEdeg = "0";
    c.txtIEmin = "0.8";
    c.txtHE = "10";
    c.cboHE = std::string(sr::kHeMetres);
    return c;
}

void BM_ReduceMoonSight(benchmark::State& state)
{
    sr::Form1Controls controls = MoonUpperLimbSight();
    sr::Form1Variables vars;
    std::size_t i = 0;
    for (auto _ : state) {
        const double years = 2000 + bench::NextCentury(i) * 100;
        const int year = static_cast<int>(years);
        controls.txtYear = std::to_string(year);
        controls.cboMonth = 1 + static_cast<int>((years - year) * 12);
        controls.cboDay = std::to_string(1 + static_cast<int>((years - year) * 12 * 28) % 28);
        sr::ReductionOutcome out = sr::ReduceSight(controls, vars);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(vars.a);
    }
}
BENCHMARK(BM_ReduceMoonSight);

} // namespace
