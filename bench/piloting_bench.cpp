// Each piloting button's whole computation, with its printing where it
// prints: all far inside one screen frame.

#include "core/frame/canvas.h"
#include "core/tools/piloting/bearings.h"
#include "core/tools/piloting/current_leeway.h"
#include "core/tools/piloting/moboard.h"

#include <benchmark/benchmark.h>

namespace pl = core::tools::piloting;

// Each iteration runs both the computation and its printing, on one canvas that is built outside
// the loop and reused. The entries are bearings of 30 and 60, taken at 1000 and 1030, at a speed
// of 10.
static void BM_DistanceByTwoBearings(benchmark::State& state)
{
    const pl::TwoBearingsEntries e{
        .txtBearing1 = "30", .txtBearing2 = "60", .txtTime1 = "1000", .txtTime2 = "1030", .txtSpeed = "10"};
    core::frame::Canvas canvas(11310, 6255);
    for (auto _ : state) {
        const auto result = pl::DistanceByTwoBearings(e);
        pl::PrintTwoBearings(result, canvas);
        // Handing the canvas's op buffer to DoNotOptimize keeps the printing observable, so it
        // cannot be optimized away.
        benchmark::DoNotOptimize(canvas.Ops().data());
    }
}
BENCHMARK(BM_DistanceByTwoBearings);

// The designated initializers set only seven boxes, and the rest keep their defaults. Nothing is
// printed here, so no canvas is made.
static void BM_FixByCrossBearings(benchmark::State& state)
{
    const pl::CrossBearingsEntries e{.txtBg1 = "217",
                                     .txtBg2 = "143",
                                     .txtL1Deg = "41",
                                     .txtLo1Deg = "71",
                                     .txtL2Deg = "41",
                                     .txtLo2Deg = "70",
                                     .txtLo2Min = "50"};
    for (auto _ : state)
        benchmark::DoNotOptimize(pl::FixByCrossBearings(e));
}
BENCHMARK(BM_FixByCrossBearings);

static void BM_CourseMadeGood(benchmark::State& state)
{
    // The search over the 180 trial courses.
    const pl::ThreeBearingsEntries e{"335", "351", "18", "1", "1"};
    // The entries are positional and follow the order in which ThreeBearingsEntries declares its
    // members.
    for (auto _ : state)
        benchmark::DoNotOptimize(pl::CourseMadeGood(e, true));
}
BENCHMARK(BM_CourseMadeGood);

static void BM_CpaFromTwoObservations(benchmark::State& state)
{
    const pl::TwoObservationsEntries e{"1000", "1006", "15", "5", "25", "4", "90", "10"};
    core::frame::Canvas canvas(9510, 5865);
    for (auto _ : state) {
        // The result goes straight into the print call, so one iteration times both the
        // computation and its printout.
        pl::PrintTwoObservations(pl::CpaFromTwoObservations(e, pl::DayAfter::NotAnswered), canvas);
        benchmark::DoNotOptimize(canvas.Ops().data());
    }
}
BENCHMARK(BM_CpaFromTwoObservations);

static void BM_CpaFromCoursesAndSpeeds(benchmark::State& state)
{
    const pl::CoursesAndSpeedsEntries e{"0", "10", "300", "10", "45", "5"};
    core::frame::Canvas canvas(9510, 5865);
    for (auto _ : state) {
        pl::PrintCoursesAndSpeeds(pl::CpaFromCoursesAndSpeeds(e), canvas);
        benchmark::DoNotOptimize(canvas.Ops().data());
    }
}
BENCHMARK(BM_CpaFromCoursesAndSpeeds);

static void BM_TrueWind(benchmark::State& state)
{
    // TrueWind returns a value and prints nothing, so only the computation is timed.
    const pl::WindEntries e{"0", "10", "10", "-50"};
    for (auto _ : state)
        benchmark::DoNotOptimize(pl::TrueWind(e));
}
BENCHMARK(BM_TrueWind);

static void BM_CourseToSteer(benchmark::State& state)
{
    // The aggregate fills CurrentLeewayEntries in its declaration order: a leading bool, five
    // strings, then a trailing int.
    const pl::CurrentLeewayEntries e{false, "5", "6", "90", "3", "10", 8};
    core::frame::Canvas canvas(7510, 3870);
    for (auto _ : state) {
        pl::PrintCurrentAndLeeway(pl::CurrentAndLeeway(e), canvas);
        benchmark::DoNotOptimize(canvas.Ops().data());
    }
}
BENCHMARK(BM_CourseToSteer);
