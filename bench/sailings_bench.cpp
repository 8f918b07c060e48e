// The computations behind the sailings window's buttons, core only: a
// great-circle Calculate with its vertex and final course, a Mercator course
// and distance with meridional parts, and the list of points of a route
// across 180 deg (twenty rows, each with its accurate rhumb-line leg).

#include "core/frame/canvas.h"
#include "core/tools/sailings/calculate.h"
#include "core/tools/sailings/route_points.h"

#include <benchmark/benchmark.h>

namespace {

namespace sl = core::tools::sailings;

sl::Form12Controls Route(sl::Sailing sailing)
{
    sl::Form12Controls c;
    c.sailing = sailing;
    c.txtL1Deg = "30", c.txtL1Min = "00.0", c.cboL1 = "N", c.txtLo1Deg = "142", c.txtLo1Min = "00.0", c.cboLo1 = "E";
    c.txtL2Deg = "35", c.txtL2Min = "00.0", c.cboL2 = "N", c.txtLo2Deg = "121", c.txtLo2Min = "00.0", c.cboLo2 = "W";
    return c;
}

void BM_GreatCircleCalculate(benchmark::State& state)
{
    const sl::Form12Controls c = Route(sl::Sailing::GreatCircle);
    sl::Form12Variables v;
    core::frame::Canvas canvas(8250, 6270);
    for (auto _ : state) {
        sl::CalculateOutcome out = sl::Calculate(c, v, canvas);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(v.FinalCourse);
    }
}
BENCHMARK(BM_GreatCircleCalculate);

void BM_MercatorCalculate(benchmark::State& state)
{
    const sl::Form12Controls c = Route(sl::Sailing::Mercator);
    sl::Form12Variables v;
    core::frame::Canvas canvas(8250, 6270);
    for (auto _ : state) {
        sl::CalculateOutcome out = sl::Calculate(c, v, canvas);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(v.m);
    }
}
BENCHMARK(BM_MercatorCalculate);

void BM_PointsOnGreatCircleRoute(benchmark::State& state)
{
    const sl::Form12Controls c = Route(sl::Sailing::GreatCircle);
    sl::Form12Variables v;
    core::frame::Canvas results(8250, 6270);
    sl::Calculate(c, v, results);
    const sl::RouteBoxes boxes{c.txtL1Deg, c.txtL1Min, c.cboL1, c.txtLo1Deg, c.txtLo1Min, c.cboLo1,
                               c.txtL2Deg, c.txtL2Min, c.cboL2, c.txtLo2Deg, c.txtLo2Min, c.cboLo2, false};
    core::frame::Canvas canvas(8595, 8520);
    for (auto _ : state) {
        sl::PointsOutcome out = sl::ListPoints(boxes, v, canvas);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_PointsOnGreatCircleRoute);

} // namespace
