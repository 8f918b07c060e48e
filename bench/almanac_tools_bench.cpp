// The computations behind one entry change or button press of the increments,
// arc-time and sight-averaging windows, core only, printing included: each
// must finish far inside one screen frame.

#include "core/tools/noon/arc_time.h"
#include "core/tools/noon/increments_tool.h"
#include "core/tools/noon/sight_averaging.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

namespace noon = core::tools::noon;

void BM_IncrementCalcForwards(benchmark::State& state)
{
    // A Moon increment for 52m 13s with a v/d of 16.4, worked forwards from the time.
    const noon::Form19Entries e{
        .object = noon::IncrementObject::Moon, .txtUTm = "52", .txtUTs = "13", .txtvd = "16.4"};
    noon::Form19Variables vars;
    core::frame::Canvas canvas(4635, 3060);
    for (auto _ : state) {
        // The same vars and canvas are passed to every iteration, so each call starts from what
        // the previous one left in them.
        const auto out = noon::IncrementCalc(e, vars, canvas);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(vars.VdCorrection);
    }
}
BENCHMARK(BM_IncrementCalcForwards);

void BM_IncrementCalcBackwards(benchmark::State& state)
{
    // Backwards: from an arc of 7°31.5' for Aries to the time that gives it, read from
    // vars.TimeSeconds.
    const noon::Form19Entries e{
        .backwards = true, .object = noon::IncrementObject::Aries, .txtDeg = "7", .txtMin = "31.5"};
    noon::Form19Variables vars;
    core::frame::Canvas canvas(4635, 3060);
    for (auto _ : state) {
        const auto out = noon::IncrementCalc(e, vars, canvas);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(vars.TimeSeconds);
    }
}
BENCHMARK(BM_IncrementCalcBackwards);

void BM_ConvertAndDisplay(benchmark::State& state)
{
    // Entries near the top of their ranges: an arc of 245°59.9', a longitude of 157°30.0'E and a
    // time of 23:59:59.
    const noon::Form10Entries e{.txtDeg = "245",
                                .txtMin = "59.9",
                                .txtLoDeg = "157",
                                .txtLoMin = "30.0",
                                .cboLo = "E",
                                .txtTime2 = "235959"};
    noon::Form10Variables vars;
    core::frame::Canvas canvas(6990, 2775);
    for (auto _ : state) {
        // Each iteration is one press: Convert, then Display printing onto the canvas.
        noon::Convert(e, vars);
        noon::Display(e, vars, canvas);
        benchmark::DoNotOptimize(canvas.Ops().data());
    }
}
BENCHMARK(BM_ConvertAndDisplay);

/// Ten sights a minute apart from 12h00m30s, the altitude rising 5.5' a minute.
noon::Form9Entries TenSights()
{
    noon::Form9Entries e;
    for (int i = 0; i < noon::kSightRows; ++i) {
        // Row i gets the time "120" + i + "30": row 3 reads "120330", 12h03m30s.
        e.rows[i].txtTime = "120" + std::to_string(i) + "30";
        e.rows[i].txtHsDeg = "41";
        // The text of 5.5 × i cut to four characters: i = 3 gives "16.500000", cut to "16.5"; i =
        // 0 gives "0.00".
        e.rows[i].txtHsMin = std::to_string(5.5 * i).substr(0, 4);
    }
    return e;
}

void BM_AnalyzeTenSights(benchmark::State& state)
{
    const noon::Form9Entries e = TenSights();
    noon::Form9Variables vars;
    core::frame::Canvas canvas(7275, 7335);
    for (auto _ : state) {
        const auto out = noon::Analyze(e, vars, canvas);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_AnalyzeTenSights);

void BM_CalculateTenSightsWithTheAnalysis(benchmark::State& state)
{
    const noon::Form9Entries e = TenSights();
    noon::Form9Variables vars;
    core::frame::Canvas canvas(7275, 7335);
    // Analyze runs once, untimed, so vars already holds the analysis when each timed Calculate
    // runs.
    noon::Analyze(e, vars, canvas);
    for (auto _ : state) {
        const auto out = noon::Calculate(e, vars, canvas);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_CalculateTenSightsWithTheAnalysis);

} // namespace
