/*
 * Scans the entered date in five-minute steps from sunrise to sunset and records the first and
 * last zone times at which the Sun and the Moon together give an acceptable two-body fix.
 * SunMoonFix writes everything into the shared Form2Variables: the flag, the start and end times
 * with their clock texts, and the Moon's illumination at each end. DisplaySunMoon only reads those
 * fields, so it must run after SunMoonFix. SunMoonFix in turn reads sunrise and sunset from
 * PhenomenonTimes, so the twilight table must be filled first.
 */
#include "core/tools/planner/sun_moon_fix.h"

#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/planner/body_positions.h"
#include "core/tools/planner/planner_rules.h"
#include "core/tools/planner/twilights.h"
#include "core/tools/planner/visible_lists.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace core::tools::planner {

using core::frame::Canvas;
using core::frame::FormatNumber;
using core::frame::Int;

namespace {

// Left and top edges of the fix box on the canvas, twips.
constexpr double kBoxLeftTwips = 7345;
constexpr double kBoxTopTwips = 7700;
/// The last sample of a zone day, 2355.
constexpr std::int32_t kLastSampleOfDay = 86400 - kFixStepSeconds;

std::int32_t EntrySeconds(std::string_view entry)
{
    // Minutes are rounded to a whole number first, then scaled to seconds: "0612" gives (6 * 60 +
    // 12) * 60 = 22320.
    return static_cast<std::int32_t>(WholeNumber(Num(Left(entry, 2)) * 60 + Num(Right(entry, 2)))) * 60;
}

/// The two-digit hours and minutes of a time in hours.
std::string ClockText(double hours)
{
    const double h = Int(hours);
    // Minutes are rounded to the nearest one: 14.5 h gives 14 and 30, printed "1430".
    const double mi = Int((hours - h) * 60 + 0.5);
    return FormatNumber(h, "00") + FormatNumber(mi, "00");
}

bool SunPasses(const Form2Variables& v, float minimum)
{
    // The azimuth is truncated to whole degrees before the window test.
    return v.FixSunHc >= minimum && InAzimuthWindow(static_cast<int>(v.FixSunZn), v.LowAz, v.HighAz);
}

} // namespace

int CrossingAngleOf(double sunZn, double moonZn)
{
    // Example: Sun 100 and Moon 310 differ by 210, which folds to 30 and fails the 45..135 test.
    // Sun 90 and Moon 200 give 110, which passes.
    int angle = WholeNumber(std::fabs(sunZn - moonZn));
    if (angle > 180)
        angle = angle - 180;
    return angle;
}

void SunMoonFix(const Form2Controls& controls, Form2Variables& v)
{
    // Cleared first, so a date with no acceptable sample leaves FixFound at 0 and both times at 0.
    v.FixStart = 0;
    v.FixEnd = 0;
    v.FixFound = 0;
    // The window is read once and holds for every sample of the scan.
    ReadAzimuthWindow(controls, v);

    const std::string& sunrise = v.PhenomenonTimes[4];
    const std::string& sunset = v.PhenomenonTimes[5];
    v.ScanStart = EntrySeconds(sunrise);
    v.ScanEnd = EntrySeconds(sunset);
    // A Sun that does not set that day is up until the day ends.
    if (sunset == kNoPhenomenon)
        v.ScanEnd = kLastSampleOfDay;

    // The date controls are copied before the loop so that every sample's almanac chain uses the
    // entered date.
    CopyDateControls(controls, v);
    for (v.ZTSeconds = v.ScanStart; v.ZTSeconds <= v.ScanEnd; v.ZTSeconds += kFixStepSeconds) {
        // Each sample rebuilds the time-dependent quantities in this order before any body is
        // placed.
        v.Greenwich();
        v.Delta_T();
        v.Julian();
        v.Nutation();
        v.Obliquity();
        v.Aries();

        v.Body = kSun;
        v.Sun();
        AltAz(v);
        v.FixSunZn = static_cast<float>(v.BodyZn);
        v.FixSunHc = static_cast<float>(v.BodyHc);
        // The minimum altitude is read afresh at every sample and shared by the Sun's and the
        // Moon's tests.
        const auto minimum = static_cast<float>(Num(controls.txtMinimumAltitude));
        if (!SunPasses(v, minimum))
            continue;

        // The Moon reuses the time chain built above for this sample.
        v.Moon();
        MoonIllumination(v);
        AltAz(v);
        v.FixMoonZn = static_cast<float>(v.BodyZn);
        v.FixMoonHc = static_cast<float>(v.BodyHc);
        v.CrossingAngle = static_cast<std::int16_t>(CrossingAngleOf(v.FixSunZn, v.FixMoonZn));

        const bool acceptable = v.FixMoonHc >= minimum &&
                                InAzimuthWindow(static_cast<int>(v.FixMoonZn), v.LowAz, v.HighAz) &&
                                v.CrossingAngle >= 45 && v.CrossingAngle <= 135;
        if (!acceptable)
            continue;
        // FixFound moves from 0 to -1 only here, so the start is taken from the first acceptable
        // sample alone.
        if (v.FixFound == 0) {
            v.FixStart = v.ZTSeconds;
            v.FixFound = -1;
            v.FixStartIllum = v.MoonIllumPercent;
        }
        // Overwritten at every accepted sample, so it ends at the last one. The samples between
        // the start and the end need not all be acceptable.
        v.FixEnd = v.ZTSeconds;
        v.FixEndIllum = v.MoonIllumPercent;
    }

    // Converted from seconds of the day to hours for ClockText.
    v.FixStart = v.FixStart / 3600;
    v.FixStartText = ClockText(v.FixStart);
    v.FixEnd = v.FixEnd / 3600;
    v.FixEndText = ClockText(v.FixEnd);
}

void DisplaySunMoon(const Form2Variables& v, Canvas& canvas)
{
    canvas.SetCurrentY(kBoxTopTwips);
    // Each line starts again at the box's left edge.
    const auto line = [&canvas](const std::string& text) {
        canvas.SetCurrentX(kBoxLeftTwips);
        canvas.Print({text});
    };
    // Nonzero means at least one sample was acceptable.
    if (v.FixFound != 0) {
        line("     Acceptable Sun-Moon fix from ");
        line("                   " + v.FixStartText + " to " + v.FixEndText + ".");
        line("   Moon from " + FormatNumber(v.FixStartIllum, "#0") + "% to " + FormatNumber(v.FixEndIllum, "#0") +
             "% illuminated.");
    } else {
        line(" No acceptable Sun-Moon fix this date,");
        line(" location, azimuth range, and");
        line(" minimum altitude.");
    }
}

} // namespace core::tools::planner
