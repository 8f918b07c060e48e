// The methods workbench's buttons, core only: a method chain with its work
// form (law of cosines, NASR, Pub. 249, Pub. 229, H.O. 214 with all three
// corrections, H.O. 211, the Sadler technique, the S-Table, H.O. 208), and
// "Calculate Fix" over ten saved sights.
// The window runs each once per press.

#include "core/frame/canvas.h"
#include "core/tools/methods/loc_fix.h"
#include "core/tools/methods/workbench.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

namespace m = core::tools::methods;

// Every chain benchmark reduces this one sight, given as the text the entry boxes would hold: GHA
// 10 48.6, declination 12 25.4, Ho 31 40.2, latitude 36 42.0 and longitude 70 18.5.
m::MethodsControls Sight()
{
    m::MethodsControls c;
    c.txtGHADeg = "10";
    c.txtGHAMin = "48.6";
    c.txtDecDeg = "12";
    c.txtDecMin = "25.4";
    c.txtHoDeg = "31";
    c.txtHoMin = "40.2";
    c.txtLDeg = "36";
    c.txtLMin = "42.0";
    c.txtLoDeg = "70";
    c.txtLoMin = "18.5";
    return c;
}

// The workbench, canvas and controls are built once, outside the timed loop, so only
// bench.RunChain is measured. Each iteration reuses the same workbench and canvas. solution214
// defaults to d, and only the H.O. 214 benchmark passes another value.
void RunChain(benchmark::State& state, m::Method method, m::HO214Solution solution = m::HO214Solution::d)
{
    m::Workbench bench;
    core::frame::Canvas canvas(10080, 5445);
    m::MethodsControls controls = Sight();
    controls.solution214 = solution;
    for (auto _ : state) {
        m::ChainOutcome out = bench.RunChain(method, controls, canvas);
        // DoNotOptimize keeps the outcome observable, so the compiler cannot discard the call.
        benchmark::DoNotOptimize(out);
    }
}

void BM_LawOfCosinesChain(benchmark::State& state) { RunChain(state, m::Method::LawOfCosines); }
void BM_NASRChain(benchmark::State& state) { RunChain(state, m::Method::NASR); }
void BM_Pub249Chain(benchmark::State& state) { RunChain(state, m::Method::Pub249); }
void BM_Pub229Chain(benchmark::State& state) { RunChain(state, m::Method::Pub229); }
void BM_HO214Chain(benchmark::State& state) { RunChain(state, m::Method::HO214, m::HO214Solution::dtL); }
void BM_HO211Chain(benchmark::State& state) { RunChain(state, m::Method::HO211); }
void BM_SadlerChain(benchmark::State& state) { RunChain(state, m::Method::Sadler); }
void BM_STableChain(benchmark::State& state) { RunChain(state, m::Method::STable); }
void BM_HO208Chain(benchmark::State& state) { RunChain(state, m::Method::HO208); }

// The ten sights are saved and turned into a fix list before the loop, so only the least-squares
// fix is timed. Sight i stores {1.5i - 6, 36i, 40, 70} with the text 12 followed by 10 + i. For
// example, i = 0 gives {-6, 0, 40, 70} and "1210", and i = 9 gives {7.5, 324, 40, 70} and "1219".
void BM_LoCFixOfTenSights(benchmark::State& state)
{
    m::LoCSightStore store = m::MakeLoCSightStore();
    for (int i = 0; i < 10; ++i)
        m::SaveLoCSight(store, {1.5 * i - 6, 36.0 * i, 40, 70}, {"12" + std::to_string(10 + i), "40", "", "N", "70",
                                                                 "", "W"});
    const m::LoCFixList list = m::FixData(store);
    // The {} initializer starts every flag false, and filling with true then puts all ten sights
    // into the fix.
    std::array<bool, 10> ticked{};
    ticked.fill(true);
    core::frame::Canvas canvas(5715, 6645);
    for (auto _ : state) {
        m::LoCFixOutcome out = m::LoCLeastSquaresFix(list, ticked, canvas);
        benchmark::DoNotOptimize(out);
    }
}

} // namespace

// Google Benchmark chooses the iteration count of each registered function at run time.
BENCHMARK(BM_LawOfCosinesChain);
BENCHMARK(BM_NASRChain);
BENCHMARK(BM_Pub249Chain);
BENCHMARK(BM_Pub229Chain);
BENCHMARK(BM_HO214Chain);
BENCHMARK(BM_HO211Chain);
BENCHMARK(BM_SadlerChain);
BENCHMARK(BM_STableChain);
BENCHMARK(BM_HO208Chain);
BENCHMARK(BM_LoCFixOfTenSights);
