// Each calculator's computation behind a button or a keystroke, with its
// printed lines: far inside one screen frame.

#include "core/frame/canvas.h"
#include "core/tools/calculators/compass.h"
#include "core/tools/calculators/distances.h"
#include "core/tools/calculators/length_of_degree.h"
#include "core/tools/calculators/navigation_math.h"
#include "core/tools/calculators/speed_time_distance.h"

#include <benchmark/benchmark.h>

namespace calc = core::tools::calculators;

static void BM_DistancesCalculate(benchmark::State& state)
{
    // DenseRange(0, 4) runs this case five times, arguments 0 to 4, each cast to a DistanceProblem
    // and timed with the same entries.
    const auto problem = static_cast<calc::DistanceProblem>(state.range(0));
    core::frame::Canvas canvas(9465, 4485);
    calc::Form14Variables vars;
    for (auto _ : state) {
        // The entries are built anew in each iteration, so every call starts from the same values
        // whatever Calculate does with them.
        calc::Form14Entries e{.problem = problem, .txtHE = "10", .txtHO = "200", .txtHsDeg = "0", .txtHsMin = "30",
                              .txtIEmin = "1.5"};
        benchmark::DoNotOptimize(calc::Calculate(e, vars, canvas));
    }
}
BENCHMARK(BM_DistancesCalculate)->DenseRange(0, 4);

static void BM_LengthOfDegreeTable(benchmark::State& state)
{
    core::frame::Canvas canvas(4965, 3495);
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::LengthOfDegree("45", "30.5", canvas));
}
BENCHMARK(BM_LengthOfDegreeTable);

static void BM_DoubleInterpolation(benchmark::State& state)
{
    const calc::InterpolationEntries e{"10", "12", "20", "0", "3", "10", "100", "110", "120", "140"};
    // Interpolate takes only the ten entries and no canvas, so no printing is timed here.
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::Interpolate(e));
}
BENCHMARK(BM_DoubleInterpolation);

static void BM_ConvertAndAddAngles(benchmark::State& state)
{
    core::frame::Canvas canvas(6300, 7995);
    calc::ConverterValues values;
    const calc::ConverterEntries converter{.optHsDMS = true, .txtHsDeg = "12", .txtHsMin = "30", .txtHsSec = "36",
                                           .txtTime = "235959"};
    const calc::AngleAdditionEntries angles{.txtDeg1 = "350", .txtMin1 = "30", .txtDeg2 = "20", .txtMin2 = "45.5"};
    for (auto _ : state) {
        calc::Convert(converter, values, canvas);
        // Both are timed in one iteration: the converter's print, then 350°30' plus 20°45.5', a
        // sum that passes 360°.
        benchmark::DoNotOptimize(calc::AddSubtractAngles(angles, canvas));
    }
}
BENCHMARK(BM_ConvertAndAddAngles);

static void BM_SpeedTimeDistance(benchmark::State& state)
{
    calc::Form16Variables vars;
    // The time box is empty; all three clicks below work from these same entries and share vars.
    const calc::Form16Entries e{.txtSpeed = "6", .txtTime = "", .txth = "16", .txtm = "40", .txtDistance = "100"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::DistanceClick(e, vars));
        benchmark::DoNotOptimize(calc::SpeedClick(e, vars));
        benchmark::DoNotOptimize(calc::TimeClick(e, vars));
    }
}
BENCHMARK(BM_SpeedTimeDistance);

static void BM_CompassKeystroke(benchmark::State& state)
{
    // One digit typed into txtTrue: its key-down and character steps.
    const calc::CompassControls controls{.txtVariation = "5", .txtDeviation = "2", .variationEast = false,
                                         .deviationEast = true, .trueToCompass = true};
    calc::CompassValues values;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::CompassKeyDown(calc::CompassBox::True, false, values, controls));
        // The key-down, then the character '3' typed after "12"; values carries over from one step
        // to the next and between iterations.
        benchmark::DoNotOptimize(calc::CompassKeyPress(calc::CompassBox::True, "12", U'3', values, controls));
    }
}
BENCHMARK(BM_CompassKeystroke);

static void BM_VariationCalc(benchmark::State& state)
{
    const calc::ChartDataEntries e{.txtCVDeg = "4", .txtCVMin = "15", .txtCY = "2010", .txtChange = "8",
                                   .txtYI = "2024"};
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::VariationCalc(e));
}
BENCHMARK(BM_VariationCalc);
