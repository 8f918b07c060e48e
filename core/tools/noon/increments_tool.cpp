/*
 * Works the increments tool for the window. IncrementCalc decides which entries count by the shown
 * mode and stops at once when some are typed but no object is chosen. Otherwise it stores the
 * object's rate in Form19Variables, clears the canvas and refuses any entry past its limit, then
 * prints the forwards or the backwards result. The rate stays in the variables between calls, so a
 * later call with no object still uses the last chosen rate.
 */
#include "core/tools/noon/increments_tool.h"

#include "core/frame/angles.h"
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/sight_reduction/form1_controls.h"
#include "core/tools/sight_reduction/increments.h"

namespace core::tools::noon {

namespace {

namespace sr = core::tools::sight_reduction;
using core::frame::FieldValue;
using core::frame::FormatNumber;
using core::frame::Int;
using core::frame::kDegreeSign;
using core::frame::RoundHalfUpBiased;
using core::frame::Tab;

// Tab columns of the result lines in Tahoma 8.25: the increment, then the correction on the next
// line, or the backwards time alone.
constexpr int kIncrementColumn = 19;
constexpr int kCorrectionColumn = 30;
constexpr int kTimeColumn = 25;

// Stops at the first non-empty text; an empty list gives false.
bool AnyText(std::initializer_list<const std::string*> texts)
{
    for (const std::string* text : texts) {
        if (!text->empty())
            return true;
    }
    return false;
}

/// Whether an entry of the shown mode is beyond what its own check accepts.
bool ShownEntryRefused(const Form19Entries& e)
{
    // Only the shown mode's entries are checked, so out-of-range text left in the hidden mode's
    // boxes never blocks a result.
    if (e.backwards) {
        return FieldValue(e.txtDeg) > IncrementDegreesLimit(e.object) ||
               FieldValue(e.txtMin) > kIncrementMinutesLimit || IllegalIncrement(e.object, e.txtDeg, e.txtMin);
    }
    return FieldValue(e.txtUTm) > kUTMinutesLimit || FieldValue(e.txtUTs) > kUTSecondsLimit ||
           FieldValue(e.txtvd) > kVdLimit;
}

void Forwards(const Form19Entries& e, Form19Variables& vars, core::frame::Canvas& canvas)
{
    // The entries are whole numbers within their limits here.
    const int m = static_cast<int>(FieldValue(e.txtUTm));
    const int s = static_cast<int>(FieldValue(e.txtUTs));
    const double v = FieldValue(e.txtvd);
    vars.GHAIncrement = sr::Increment(m, s, vars.ObjectRate);
    // Example: 10m30s at 15 deg/h gives 10.5 x 15 / 60 = 2.625 deg, so 2 deg and 0.625 x 60 =
    // 37.5'.
    vars.GHAIncrementDegrees = static_cast<int>(Int(vars.GHAIncrement));
    // The degrees are fixed first, so minutes that round up to 60.0' stay in the minutes and are
    // not carried.
    vars.GHAIncrementMinutes =
        RoundHalfUpBiased((vars.GHAIncrement - vars.GHAIncrementDegrees) * 60, 1, sr::kIncrementBias);
    // Only the whole minutes m are passed, not s, so the correction changes only from one minute
    // row to the next.
    vars.VdCorrection = sr::TableVdCorrection(m, v);

    // Each line is one text, so that it is drawn in the face's own widths.
    canvas.Print({Tab(kIncrementColumn), "GHA Increment " + FormatNumber(vars.GHAIncrementDegrees, "0") +
                                             std::string(kDegreeSign) +
                                             FormatNumber(vars.GHAIncrementMinutes, "00.0") + "'"});
    canvas.Print({Tab(kCorrectionColumn), "corr  " + FormatNumber(vars.VdCorrection, "0.0") + "'"});
}

void Backwards(const Form19Entries& e, Form19Variables& vars, core::frame::Canvas& canvas)
{
    const double d = FieldValue(e.txtDeg);
    const double n = FieldValue(e.txtMin);
    // No rate exists before an object is chosen; the entries are then empty
    // (IncrementCalc stops otherwise) and a zero increment takes no time.
    vars.TimeForIncrement = vars.ObjectRate > 0 ? (d + n / 60) * 60 / vars.ObjectRate : 0;
    vars.TimeMinutes = static_cast<int>(Int(vars.TimeForIncrement));
    // 10.5 gives 10m and 0.5 x 60 + 0.5 rounded down, 30s; a fraction just under a whole minute
    // can print 60s with no carry.
    vars.TimeSeconds = Int((vars.TimeForIncrement - vars.TimeMinutes) * 60 + 0.5);

    canvas.Print({Tab(kTimeColumn),
                  "Time " + FormatNumber(vars.TimeMinutes, "0") + "m" + FormatNumber(vars.TimeSeconds, "00") + "s"});
}

} // namespace

double IncrementDegreesLimit(IncrementObject object) { return object == IncrementObject::Moon ? 14 : 15; }

// Minutes are limited only at the object's largest whole degree: for the Moon, 14 deg 19.5' is
// illegal but 14 deg 19' and 13 deg 59' are not.
bool IllegalIncrement(IncrementObject object, std::string_view txtDeg, std::string_view txtMin)
{
    const double deg = FieldValue(txtDeg);
    const double min = FieldValue(txtMin);
    switch (object) {
    case IncrementObject::SunPlanets: return deg == 15 && min != 0;
    case IncrementObject::Moon: return deg == 14 && min > 19;
    case IncrementObject::Aries: return deg == 15 && min > 2.5;
    case IncrementObject::None: return false;
    }
    return false;
}

double ObjectRate(IncrementObject object)
{
    // The increments rule is given by BodyCode: any body of the kind names it.
    switch (object) {
    case IncrementObject::SunPlanets: return sr::IncrementRate(sr::kSunLowerLimb);
    case IncrementObject::Aries: return sr::IncrementRate(sr::kPolaris);
    case IncrementObject::Moon: return sr::IncrementRate(sr::kMoonLowerLimb);
    case IncrementObject::None: return 0;
    }
    return 0;
}

IncrementOutcome IncrementCalc(const Form19Entries& e, Form19Variables& vars, core::frame::Canvas& canvas)
{
    const bool anyEntry = e.backwards ? AnyText({&e.txtDeg, &e.txtMin}) : AnyText({&e.txtUTm, &e.txtUTs, &e.txtvd});
    // Returns before the canvas is touched, so the earlier results stay shown beside the message.
    if (e.object == IncrementObject::None && anyEntry)
        return {IncrementStatus::NoObject, std::string(kSelectObject)};
    // With no object chosen the rate from the last choice is kept.
    if (e.object != IncrementObject::None)
        vars.ObjectRate = ObjectRate(e.object);

    // Cleared before the limit check, so a refused entry leaves an empty canvas rather than
    // results that no longer fit the entries.
    canvas.Clear();
    if (ShownEntryRefused(e))
        return {IncrementStatus::Refused, {}};
    // Scale, font and y are set before printing because the Tab columns are those of Tahoma 8.25,
    // measured from 2400 twips down.
    canvas.ResetScale();
    canvas.SetFont({"Tahoma", 8.25});
    canvas.SetCurrentY(kIncrementResultsTopTwips);
    if (e.backwards)
        Backwards(e, vars, canvas);
    else
        Forwards(e, vars, canvas);
    return {IncrementStatus::Printed, {}};
}

} // namespace core::tools::noon
