// The Sight Planner's sky charts: one full redraw of the polar chart with the
// helper stars, names and the two-body template (the drawing every chart box
// and every 92 ms rotation step makes), the same with the twilight table
// reprinted first as the chart's controls do, and the horizon chart. Each must
// finish far inside one screen frame (16 ms).

#include "core/frame/canvas.h"
#include "core/tools/planner/form2_controls.h"
#include "core/tools/planner/form2_variables.h"
#include "core/tools/planner/planner_paths.h"
#include "core/tools/planner/sky_chart.h"

#include <benchmark/benchmark.h>

namespace {

namespace pl = core::tools::planner;

/// 41 N 71 W on a spring evening: bodies computed as "View Visible Bodies" does.
struct ComputedSky {
    pl::Form2Controls entries;
    pl::Form2Variables vars;
    pl::ChartControls chart;

    ComputedSky()
    {
        entries.cboDay = "13";
        entries.cboMonth = 5;
        entries.txtYear = "2024";
        entries.txtLDeg = "41";
        entries.txtLMin = "00.0";
        entries.cboL = "N";
        entries.txtLoDeg = "71";
        entries.txtLoMin = "00.0";
        entries.cboLo = "W";
        entries.txtZDh = "+5";
        entries.cboZDm = "00";
        entries.txtTime = "2030";
        entries.txtMinimumAltitude = "15";
        entries.txtLowAz = "0";
        entries.txtHighAz = "360";
        core::frame::Canvas canvas(10455, 8520);
        pl::ChartPath(entries, vars, canvas);
        chart.chkHelper = true;
        chart.chkNames = true;
        chart.template_ = pl::BestBodies::TwoBody;
    }
};

void BM_PolarChartWithHelpers(benchmark::State& state)
{
    ComputedSky sky;
    core::frame::Canvas canvas(10455, 8520);
    for (auto _ : state) {
        canvas.Clear();
        const pl::ChartRecords records = pl::DisplayView(sky.chart, sky.vars, canvas);
        benchmark::DoNotOptimize(records[0]);
    }
    state.counters["ops"] = static_cast<double>(canvas.Ops().size());
}
BENCHMARK(BM_PolarChartWithHelpers)->Unit(benchmark::kMicrosecond);

// One rotation step: the twilight table and the Moon's row, then the chart.
void BM_RotationStep(benchmark::State& state)
{
    ComputedSky sky;
    core::frame::Canvas canvas(10455, 8520);
    for (auto _ : state) {
        sky.vars.TwoBodyAngle -= static_cast<float>(sky.vars.Pi / 180);
        canvas.Clear();
        sky.vars.TwilightsShown = 0;
        pl::TwilightPath(sky.entries, sky.vars, canvas);
        const pl::ChartRecords records = pl::DisplayView(sky.chart, sky.vars, canvas);
        benchmark::DoNotOptimize(records[0]);
    }
}
BENCHMARK(BM_RotationStep)->Unit(benchmark::kMicrosecond);

void BM_HorizonChartWithHelpers(benchmark::State& state)
{
    ComputedSky sky;
    sky.chart.view = pl::ChartView::Horizon;
    core::frame::Canvas canvas(10455, 8520);
    for (auto _ : state) {
        canvas.Clear();
        const pl::ChartRecords records = pl::DisplayHorizon(sky.chart, sky.vars, canvas);
        benchmark::DoNotOptimize(records[0]);
    }
}
BENCHMARK(BM_HorizonChartWithHelpers)->Unit(benchmark::kMicrosecond);

} // namespace
