// Each tide and current button's whole computation with its work form: far
// inside one screen frame.

#include "core/frame/canvas.h"
#include "core/tools/tides/height_of_tide.h"
#include "core/tools/tides/tidal_current.h"
#include "core/tools/tides/vertical_clearance.h"

#include <benchmark/benchmark.h>

namespace td = core::tools::tides;

// The method index from the benchmark argument is cast straight to TideMethod. The canvas and the
// variable record are made once and kept for every iteration. The entries are rebuilt inside the
// loop, so filling their texts is timed together with HeightOfTide. Texts such as "-0" and "*0.9"
// are passed exactly as they stand.
static void BM_HeightOfTideWorksheet(benchmark::State& state)
{
    const auto method = static_cast<td::TideMethod>(state.range(0));
    core::frame::Canvas canvas(9120, 5295);
    td::Form23Variables vars;
    for (auto _ : state) {
        td::Form23Entries e;
        e.txtDesTime = "0700";
        e.txtTimeHigh = "0412";
        e.txtHtHigh = "5.6";
        e.txtTimeLow = "1030";
        e.txtHtLow = "0.4";
        e.txtTab2HighHour = "-0";
        e.txtTab2HighMin = "30";
        e.txtTab2HtHigh = "*0.9";
        e.method = method;
        benchmark::DoNotOptimize(td::HeightOfTide(e, vars, canvas));
    }
}
// DenseRange(0, 3) registers four runs, with arguments 0, 1, 2 and 3, one for each method index.
BENCHMARK(BM_HeightOfTideWorksheet)->DenseRange(0, 3);

// Both phases of the current computation run in each iteration, BeginCurrents first and then
// FinishCurrents. They share one variable record and one canvas. FinishCurrents is asked for the
// slack before ebb and the maximum ebb.
static void BM_TidalCurrentBothPhases(benchmark::State& state)
{
    const auto method = static_cast<td::CurrentMethod>(state.range(0));
    core::frame::Canvas canvas(11520, 4500);
    td::Form24Variables vars;
    for (auto _ : state) {
        td::Form24Entries e;
        e.txtDesTime = "1400";
        e.txtTimeSlackBeforeFlood = "0800";
        e.txtTimeFlood = "1100";
        e.txtVelFlood = "1.8";
        e.txtTimeSlackBeforeEbb = "1300";
        e.txtTimeEbb = "1600";
        e.txtVelEbb = "2.4";
        e.txtSetEbb = "225";
        e.method = method;
        benchmark::DoNotOptimize(td::BeginCurrents(e, vars, canvas));
        // Both phase results go through DoNotOptimize, so neither call can be dropped as unused.
        benchmark::DoNotOptimize(td::FinishCurrents(e, {.slackBeforeEbb = true, .maxEbb = true}, vars, canvas));
    }
}
BENCHMARK(BM_TidalCurrentBothPhases)->DenseRange(0, 3);

// The entries are const and built once, outside the loop, so only VerticalClearances itself is
// timed. This function has no variable record.
static void BM_VerticalClearances(benchmark::State& state)
{
    core::frame::Canvas canvas(7215, 6135);
    const td::Form25Entries e{.txtHeight = "3.2", .txtCH = "65", .txtMTR = "4.5", .txtMTL = "2.3", .txtBH = "55",
                              .txtCD = "12", .txtDraft = "4.5"};
    for (auto _ : state)
        benchmark::DoNotOptimize(td::VerticalClearances(e, canvas));
}
BENCHMARK(BM_VerticalClearances);
