// The Sight Planner's buttons and their heavy steps, for one planning time:
// the twilight table with the Moon's row (every button runs it first), the
// bodies of the planning instant (Sun, Moon, planets, 58 stars, 70 helper
// stars, the lists), the Sun-Moon fix's scan of the day, and the whole list
// and data buttons. Each must finish far inside one screen frame (16 ms).

#include "core/frame/canvas.h"
#include "core/tools/planner/body_positions.h"
#include "core/tools/planner/form2_controls.h"
#include "core/tools/planner/form2_variables.h"
#include "core/tools/planner/planner_paths.h"
#include "core/tools/planner/sun_moon_fix.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

namespace pl = core::tools::planner;

pl::Form2Controls Place(const char* latDeg, const char* ns, const char* loDeg, const char* we, const char* zdh,
                        int year, int month, int day, const char* minimumAltitude)
{
    pl::Form2Controls c;
    c.cboDay = std::to_string(day);
    c.cboMonth = month;
    c.txtYear = std::to_string(year);
    c.txtLDeg = latDeg;
    c.txtLMin = "00.0";
    c.cboL = ns;
    c.txtLoDeg = loDeg;
    c.txtLoMin = "00.0";
    c.cboLo = we;
    c.txtZDh = zdh;
    c.cboZDm = "00";
    c.txtTime = "2030";
    c.txtMinimumAltitude = minimumAltitude;
    c.txtLowAz = "0";
    c.txtHighAz = "360";
    return c;
}

// A mid-latitude spring day with a Sun-Moon fix (sunrise to sunset, 175 samples).
pl::Form2Controls MidLatitude() { return Place("41", "N", "71", "W", "+5", 2024, 5, 13, "15"); }
// The midnight sun: the scan runs through the whole day (288 samples).
pl::Form2Controls MidnightSun() { return Place("78", "N", "15", "E", "-1", 2024, 6, 14, "5"); }

core::frame::Canvas NewCanvas() { return core::frame::Canvas(10455, 8520); }

void BM_TwilightPath(benchmark::State& state)
{
    const pl::Form2Controls c = MidLatitude();
    pl::Form2Variables v;
    auto canvas = NewCanvas();
    for (auto _ : state) {
        const pl::PathOutcome out = pl::TwilightPath(c, v, canvas);
        benchmark::DoNotOptimize(out.computed);
    }
}
BENCHMARK(BM_TwilightPath)->Unit(benchmark::kMicrosecond);

void BM_ComputeBodies(benchmark::State& state)
{
    const pl::Form2Controls c = MidLatitude();
    pl::Form2Variables v;
    auto canvas = NewCanvas();
    pl::TwilightPath(c, v, canvas);
    for (auto _ : state) {
        pl::ComputeBodies(c, v);
        benchmark::DoNotOptimize(v.FirstList.Entries.data());
    }
}
BENCHMARK(BM_ComputeBodies)->Unit(benchmark::kMicrosecond);

void ScanOf(benchmark::State& state, const pl::Form2Controls& c)
{
    pl::Form2Variables v;
    auto canvas = NewCanvas();
    pl::TwilightPath(c, v, canvas);
    pl::ComputeBodies(c, v);
    for (auto _ : state) {
        pl::SunMoonFix(c, v);
        benchmark::DoNotOptimize(v.FixEnd);
    }
}

void BM_SunMoonFixScan(benchmark::State& state) { ScanOf(state, MidLatitude()); }
BENCHMARK(BM_SunMoonFixScan)->Unit(benchmark::kMicrosecond);

void BM_SunMoonFixScanMidnightSun(benchmark::State& state) { ScanOf(state, MidnightSun()); }
BENCHMARK(BM_SunMoonFixScanMidnightSun)->Unit(benchmark::kMicrosecond);

void PathOf(benchmark::State& state, const pl::Form2Controls& c,
            pl::PathOutcome (*path)(const pl::Form2Controls&, pl::Form2Variables&, core::frame::Canvas&))
{
    pl::Form2Variables v;
    auto canvas = NewCanvas();
    for (auto _ : state) {
        const pl::PathOutcome out = path(c, v, canvas);
        benchmark::DoNotOptimize(out.computed);
    }
}

void BM_ListButton(benchmark::State& state) { PathOf(state, MidLatitude(), &pl::ListPath); }
BENCHMARK(BM_ListButton)->Unit(benchmark::kMicrosecond);

void BM_ListButtonMidnightSun(benchmark::State& state) { PathOf(state, MidnightSun(), &pl::ListPath); }
BENCHMARK(BM_ListButtonMidnightSun)->Unit(benchmark::kMicrosecond);

void BM_DataButton(benchmark::State& state) { PathOf(state, MidLatitude(), &pl::DataPath); }
BENCHMARK(BM_DataButton)->Unit(benchmark::kMicrosecond);

} // namespace
