/*
 * Reads the typed positions and run data into Form12Variables, and holds the rules for the
 * sailings window's latitude and run-data boxes. LatLong runs first for a problem: it resets
 * CLSError, converts the four positions and the prior fix, and in Mid-Latitude sailing with the
 * CLS mid-latitude checks the spread of the positions and calls TestML. RunDistance then derives
 * the run time and, when asked, the run distance. The remaining functions compute field limits,
 * minutes box states and box locks from the sailing and the box texts, and write nothing to the
 * variables.
 */
#include "core/tools/sailings/sailings_inputs.h"

#include "core/frame/angles.h"
#include "core/frame/clock.h"
#include "core/frame/field_value.h"
#include "core/frame/rounding.h"

#include <cmath>

namespace core::tools::sailings {

namespace {

using core::frame::BoxColour;
using core::frame::CommaSetting;
using core::frame::DegMinToDegrees;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using core::frame::FieldValue;

double Position(std::string_view deg, std::string_view min, std::string_view name)
{
    // A comma in a box ends the number there, so "12,5" reads as 12.
    return DegMinToDegrees(deg, min, name, CommaSetting::EndsNumber);
}

// The destination problem has no typed second position, so the checks that compare L2 skip it.
bool UsesTwoPositions(Calculation c) { return c != Calculation::Destination; }

bool Filled(const RunTexts& t, RunBox b) { return !t[static_cast<std::size_t>(b)].empty(); }

// Each box is appended in order with the same grey flag. One call can therefore add several
// RunLock entries.
void Lock(std::vector<RunLock>& out, std::initializer_list<RunBox> boxes, bool grey)
{
    for (RunBox b : boxes)
        out.push_back({b, grey});
}

} // namespace

void LatLong(const Form12Controls& c, Form12Variables& v, Messages& messages, core::frame::Canvas& canvas)
{
    // The reset happens before anything else, so an earlier problem's failed CLS check does not
    // block this one.
    v.CLSError = 0;
    v.L1 = Position(c.txtL1Deg, c.txtL1Min, c.cboL1);
    v.Lo1 = Position(c.txtLo1Deg, c.txtLo1Min, c.cboLo1);
    v.L2 = Position(c.txtL2Deg, c.txtL2Min, c.cboL2);
    v.Lo2 = Position(c.txtLo2Deg, c.txtLo2Min, c.cboLo2);

    if (c.chkML && c.sailing == Sailing::MidLatitude) {
        const bool twoPositions = UsesTwoPositions(c.calculation);
        // For example, L1 30.5 and L2 31.8 differ by 1.3°, so the problem is refused. The prior
        // fix is then not read.
        if (twoPositions && std::fabs(v.L1 - v.L2) > 1) {
            messages.emplace_back(kCLSLatitudeDifference);
            v.CLSError = -1;
            return;
        }
        if (twoPositions && std::fabs(v.Lo1 - v.Lo2) > 1) {
            messages.emplace_back(kCLSLongitudeDifference);
            v.CLSError = -1;
            return;
        }
        // The mid-latitude is degrees plus minutes / 60, made negative when named South.
        v.CLSMidLat = FieldValue(c.txtMLDeg) + FieldValue(c.cboMLmin) / 60;
        if (c.cboML == kSouth)
            v.CLSMidLat = -v.CLSMidLat;
        TestML(c, v, messages, canvas);
    }

    v.PriorFixL = Position(c.txtFix1LD, c.txtFix1LM, c.cboFix1L);
    v.PriorFixLo = Position(c.txtFix1LoD, c.txtFix1LoM, c.cboFix1Lo);
}

void TestML(const Form12Controls& c, Form12Variables& v, Messages& messages, core::frame::Canvas& canvas)
{
    const bool nearL1 = std::fabs(v.L1 - v.CLSMidLat) <= 0.5;
    // For example, with mid-latitude 30.5°, L1 30.0 passes and L2 31.2 (0.7° away) fails. In the
    // destination problem only L1 is tested.
    const bool nearL2 = std::fabs(v.L2 - v.CLSMidLat) <= 0.5 || c.calculation == Calculation::Destination;
    if (nearL1 && nearL2)
        return;
    messages.emplace_back(kUnacceptableMidLatitude);
    canvas.Clear();
    v.CLSError = -1;
}

bool RunDistance(const Form12Controls& c, Form12Variables& v, bool withDistance, Messages& messages)
{
    const int t1 = core::frame::HhmmToMinutes(c.txtTime1);
    const int t2 = core::frame::HhmmToMinutes(c.txtTime2);
    // For example, 0930 to 1215 gives 570 and 735 minutes, so RunTime 165, RunHours 2 and
    // RunMinutes 45. These fields are set even when the problem is refused below.
    v.RunTime = static_cast<std::int16_t>(t2 - t1);
    v.RunHours = static_cast<std::int16_t>(core::frame::Int(v.RunTime / 60.0));
    v.RunMinutes = static_cast<std::int16_t>(v.RunTime - 60 * v.RunHours);
    if (v.RunTime < 0) {
        messages.emplace_back(kTime1LaterThanTime2);
        return false;
    }
    // With no times given, the run time comes from the hours and minutes boxes instead.
    if (v.RunTime == 0) {
        // Two digits of hours and three of minutes: at most 99 x 60 + 999.
        v.RunTime = static_cast<std::int16_t>(std::lround(FieldValue(c.txtTimeh) * 60 + FieldValue(c.txtTimem)));
    }
    if (!withDistance)
        return true;
    const double log1 = FieldValue(c.txtLog1);
    const double log2 = FieldValue(c.txtLog2);
    if (log1 > log2) {
        messages.emplace_back(kLog1GreaterThanLog2);
        return false;
    }
    // The distance comes from the first source that gives one: the log difference, a typed
    // distance when both log boxes are empty, and otherwise speed times time. For example, 12 kn
    // for 165 minutes gives 33 nm.
    v.Dist = log2 - log1;
    if (c.txtLog1.empty() && c.txtLog2.empty())
        v.Dist = FieldValue(c.txtDist);
    if (v.Dist == 0)
        v.Dist = FieldValue(c.txtSpeed) * v.RunTime / 60;
    return true;
}

int LatitudeLimit(Sailing sailing)
{
    switch (sailing) {
    case Sailing::MidLatitude: return 84;
    case Sailing::Mercator:
    case Sailing::AccurateRhumbLine: return 89;
    case Sailing::GreatCircle: return 90;
    }
    // This is reached only for a Sailing value outside the cases.
    return 90;
}

FieldSpec LatitudeDegreesSpec(Sailing sailing)
{
    const double limit = LatitudeLimit(sailing);
    // Only Great Circle allows a degrees field up to 90. The other sailings take whole-number
    // degrees up to their limit.
    if (sailing == Sailing::GreatCircle)
        return {.family = FieldFamily::DegreesField, .limit = limit};
    return {.family = FieldFamily::IntegerField, .limit = limit};
}

MinutesBoxState LatitudeMinutesState(Sailing sailing, std::string_view degreesText)
{
    const double deg = FieldValue(degreesText);
    if (sailing == Sailing::GreatCircle) {
        // At 90° there are no minutes, so the box is disabled and marked Locked.
        if (deg == 90)
            return {false, BoxColour::Locked};
        return {true, BoxColour::Normal};
    }
    return {true, deg <= LatitudeLimit(sailing) ? BoxColour::Normal : BoxColour::Keep};
}

std::optional<std::string_view> LatitudeBeyondLimit(const Form12Controls& c, bool withL2)
{
    const double limit = LatitudeLimit(c.sailing);
    const auto beyond = [&](std::string_view deg, std::string_view min) {
        const double d = FieldValue(deg);
        // In Great Circle exactly 90° passes only with zero minutes. For example, 90°00.1' is
        // beyond the limit. The name of the first offending box is returned.
        return d > limit || (c.sailing == Sailing::GreatCircle && d == limit && FieldValue(min) != 0);
    };
    if (beyond(c.txtL1Deg, c.txtL1Min))
        return "txtL1Deg";
    if (withL2 && beyond(c.txtL2Deg, c.txtL2Min))
        return "txtL2Deg";
    return std::nullopt;
}

std::vector<RunLock> RunDataLocks(RunBox changed, const RunTexts& t)
{
    using enum RunBox;
    std::vector<RunLock> out;
    switch (changed) {
    case Dist:
        Lock(out, {Speed, Timeh, Timem, Log1, Log2, Time1, Time2}, Filled(t, Dist));
        break;
    case Log1:
    case Log2:
        // Each log box looks at its own text only.
        Lock(out, {Speed, Timeh, Timem, Time1, Time2, Dist}, Filled(t, changed));
        Lock(out, {Log1, Log2}, false);
        break;
    case Speed:
        Lock(out, {Dist, Log1, Log2}, Filled(t, Speed) || Filled(t, Time1) || Filled(t, Time2));
        break;
    case Time1:
    case Time2:
        Lock(out, {Dist, Timeh, Timem, Log1, Log2}, Filled(t, Time1) || Filled(t, Time2) || Filled(t, Speed));
        // Clearing both times opens the hours and minutes boxes again.
        if (!Filled(t, Time1) && !Filled(t, Time2))
            Lock(out, {Timeh, Timem}, false);
        break;
    case Timeh:
    case Timem:
        Lock(out, {Dist, Log1, Log2}, Filled(t, Timeh) || Filled(t, Timem) || Filled(t, Speed));
        Lock(out, {Time1, Time2}, Filled(t, Timeh) || Filled(t, Timem));
        break;
    }
    return out;
}

FieldSpec RunMinutesSpec(std::string_view hoursText)
{
    // With hours typed, the minutes are capped at 59. Alone, up to 999 minutes may be typed.
    return {.family = FieldFamily::IntegerField,
            .limit = FieldValue(hoursText) != 0 ? 59.0 : 999.0,
            .leaveCheck = false,
            .hookOrder = core::frame::HookOrder::ClearFirst};
}

// Minutes above 59 disable the hours box, since they then carry the whole run time.
bool RunHoursEnabled(std::string_view minutesText) { return FieldValue(minutesText) <= 59; }

MidLatitudeMinutesState MidLatitudeMinutes(std::string_view degreesText)
{
    const double deg = FieldValue(degreesText);
    // For example, 54 gives {true, false}, 56 gives {false, true}, and a value in (54, 55] gives
    // both false.
    return {deg <= 54, deg > 55};
}

} // namespace core::tools::sailings
