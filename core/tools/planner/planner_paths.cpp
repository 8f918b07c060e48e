/*
 * Runs the planner's buttons as fixed sequences of computing and printing steps, each returning a
 * PathOutcome that tells the window which messages to show and which controls to change.
 * RunTwilights is the shared core. Every display first passes DisplayStart's checks and sets the
 * star magnitudes for the planning instant, then reruns the twilights and the Moon's row before
 * computing the bodies. BodyListMode and RiseSetMode are switched on and off around these steps,
 * and a path that stops early returns with computed false and one message.
 */
#include "core/tools/planner/planner_paths.h"

#include "core/tools/planner/body_positions.h"
#include "core/tools/planner/data_sheet.h"
#include "core/tools/planner/moon_rise_set.h"
#include "core/tools/planner/planner_rules.h"
#include "core/tools/planner/sun_moon_fix.h"
#include "core/tools/planner/visible_lists.h"

#include <cmath>

namespace core::tools::planner {

using core::frame::Canvas;

namespace {

/// The twilight path's steps after its own flags, shared by the button and
/// the displays; false when the date check stopped it.
bool RunTwilights(const Form2Controls& controls, Form2Variables& v, Canvas& canvas, PathOutcome& out)
{
    v.BodyListMode = false;
    // The time class box is hidden before the date check, so an invalid date also leaves it
    // hidden.
    out.hideTimeClass = true;
    v.RiseSetMode = true;
    v.DateError = 0;
    // A failed check returns with RiseSetMode still on and BodyListMode off.
    if (DateIsInvalid(controls)) {
        out.messages.emplace_back(kInvalidDate);
        return false;
    }
    canvas.ResetScale();
    LatLong(controls, v);
    CopyDateControls(controls, v);
    Twilights(v);
    DisplayTwilights(controls, v, canvas);
    out.twilightStage = true;
    // TwilightsShown is -1 only after an earlier twilight run with no display since, because every
    // display sets it to 0 first; only in that case is the planning time emptied.
    if (v.TwilightsShown == -1)
        out.clearPlanningTime = true;
    v.TwilightsShown = -1;
    // MoonRiseSet repeats the date check, and a failure there is reported with the same message.
    if (!MoonRiseSet(controls, v, canvas)) {
        out.messages.emplace_back(kInvalidDate);
        return false;
    }
    // Left on for the display that called this; each display turns it off after its own steps.
    v.BodyListMode = true;
    return true;
}

/// The common start of the three displays; false when it stopped.
bool DisplayStart(const Form2Controls& controls, Form2Variables& v, Canvas& canvas, PathOutcome& out,
                  bool clearsChart)
{
    v.BodyListMode = true;
    if (controls.txtTime.empty()) {
        out.messages.emplace_back(kEnterDesiredZT);
        out.focusPlanningTime = true;
        return false;
    }
    canvas.ResetScale();
    // The chart path passes false and sets ChartShown to -1 itself.
    if (clearsChart)
        v.ChartShown = 0;
    v.TwilightsShown = 0;
    v.DateError = 0;
    if (DateIsInvalid(controls)) {
        out.messages.emplace_back(kInvalidDate);
        return false;
    }
    return true;
}

/// The star magnitudes of the epoch of this request's planning instant: the
/// UT year of the entered date and zone at the planning time.
void MagnitudesForPlanningInstant(const Form2Controls& controls, Form2Variables& v)
{
    const std::string_view time = controls.txtTime;
    // The hhmm text becomes seconds; for example "0730" gives 7·3600 + 30·60 = 27000.
    v.ZTSeconds = static_cast<std::int32_t>(std::nearbyint(Num(Left(time, 2)) * 3600 + Num(Right(time, 2)) * 60));
    CopyDateControls(controls, v);
    v.Greenwich();
    StarMagnitudes(v);
}

} // namespace

PathOutcome TwilightPath(const Form2Controls& controls, Form2Variables& vars, Canvas& canvas)
{
    PathOutcome out;
    out.computed = RunTwilights(controls, vars, canvas, out);
    return out;
}

PathOutcome DataPath(const Form2Controls& controls, Form2Variables& v, Canvas& canvas)
{
    PathOutcome out;
    if (!DisplayStart(controls, v, canvas, out, true))
        return out;
    // Cleared before the twilight path, which then prints its table on a blank canvas.
    canvas.Clear();
    // This is set before RunTwilights, and MoonRiseSet inside it sets ZTSeconds back to 0.
    MagnitudesForPlanningInstant(controls, v);
    if (!RunTwilights(controls, v, canvas, out))
        return out;
    ComputeBodies(controls, v);
    DisplayData(controls, v, canvas);
    // The time class is read after the sheet has been printed.
    out.timeClass = Warning(controls, v);
    v.BodyListMode = false;
    out.computed = true;
    return out;
}

PathOutcome ChartPath(const Form2Controls& controls, Form2Variables& v, Canvas& canvas)
{
    PathOutcome out;
    // The canvas is not cleared here, and ChartShown is not reset.
    if (!DisplayStart(controls, v, canvas, out, false))
        return out;
    out.hideFixBox = true;
    v.ChartShown = -1;
    MagnitudesForPlanningInstant(controls, v);
    if (!RunTwilights(controls, v, canvas, out))
        return out;
    ComputeBodies(controls, v);
    v.BodyListMode = false;
    out.computed = true;
    return out;
}

PathOutcome ListPath(const Form2Controls& controls, Form2Variables& v, Canvas& canvas)
{
    PathOutcome out;
    if (!DisplayStart(controls, v, canvas, out, true))
        return out;
    canvas.Clear();
    out.hideChartCheckBoxes = true;
    MagnitudesForPlanningInstant(controls, v);
    if (!RunTwilights(controls, v, canvas, out))
        return out;
    ComputeBodies(controls, v);
    // SunMoonFix runs before the lists so that DisplaySunMoon finds its results.
    SunMoonFix(controls, v);
    DisplayFirst(controls, v, canvas);
    DisplaySecond(controls, v, canvas);
    DisplayThird(controls, v, canvas);
    DisplaySunMoon(v, canvas);
    out.showFixBox = true;
    out.timeClass = Warning(controls, v);
    v.BodyListMode = false;
    out.computed = true;
    return out;
}

} // namespace core::tools::planner
