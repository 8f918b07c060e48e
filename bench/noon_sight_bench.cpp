// The noon sight's two buttons, core only: "Get Zone Time of LAN" (the Sun's
// GHA at one or two whole hours and the TIME OF LAN block) and "Noon Sight"
// (the Sun at two whole hours and at the instant, hs to Ho, the latitude, the
// longitude, and the work form with its diagram). The window runs each once
// per press.

#include "core/frame/canvas.h"
#include "core/tools/noon/form5_controls.h"
#include "core/tools/noon/form5_variables.h"
#include "core/tools/noon/noon_form.h"
#include "core/tools/noon/noon_sight.h"
#include "core/tools/noon/zone_time_of_lan.h"
#include "core/tools/sight_reduction/date_zone.h"

#include <benchmark/benchmark.h>

namespace {

namespace noon = core::tools::noon;

/// A noon sight on 4 July 2024 at 70 40 W, the Sun to the south.
noon::Form5Controls JulySight()
{
    noon::Form5Controls c;
    c.cboDay = "4";
    c.cboMonth = 7;
    c.txtYear = "2024";
    c.txtLoDeg = "70";
    c.txtLoMin = "40.0";
    c.txtZDh = core::tools::sight_reduction::AutoZDCalc(c.txtLoDeg, c.txtLoMin, c.cboLo).txtZDh;
    c.txtTime = "114804";
    c.atLAN = noon::AtLAN::SunToSouth;
    c.txtHsDeg = "71";
    c.txtHsMin = "24.1";
    c.txtIEdeg = "0";
    c.txtIEmin = "1.5";
    c.txtHE = "12";
    return c;
}

void BM_ZoneTimeOfLAN(benchmark::State& state)
{
    const noon::Form5Controls controls = JulySight();
    noon::Form5Variables vars;
    for (auto _ : state) {
        core::frame::Canvas canvas(7270, 8520);
        const noon::LANOutcome out = noon::ZoneTimeOfLAN(controls, vars);
        noon::DisplayLANTime(controls, vars, canvas);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(canvas.Ops().size());
    }
}
BENCHMARK(BM_ZoneTimeOfLAN);

void BM_NoonSight(benchmark::State& state)
{
    const noon::Form5Controls controls = JulySight();
    noon::Form5Variables vars;
    vars.LANComputed = -1;
    for (auto _ : state) {
        core::frame::Canvas canvas(7270, 8520);
        const noon::NoonSightOutcome out = noon::NoonSight(controls, vars);
        noon::DisplayNoonSight(controls, vars, canvas);
        noon::DisplayMeridianDiagram(vars, canvas);
        noon::DisplayLongitude(vars, canvas);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(canvas.Ops().size());
    }
}
BENCHMARK(BM_NoonSight);

} // namespace
