/*
 * Runs the two-phase tidal-current worksheet. BeginCurrents checks the boxes, localises the four
 * Table 2 times and both velocities into Form24Variables, and prints the localised-data line.
 * FinishCurrents then reads the slack and maximum chosen in between, derives T and t, and picks a
 * velocity factor by the chosen method. It then computes the drift and reprints the whole work
 * form. The variables carry over between the phases, so FinishCurrents relies on the times and
 * velocities that BeginCurrents left there.
 */
#include "core/tools/tides/tidal_current.h"

#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/tides/tide_tables.h"
#include "core/tools/tides/work_form.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace core::tools::tides {

namespace {

using core::frame::Canvas;
using core::frame::FormatNumber;
using core::frame::Num;
using core::frame::PrintItem;
using core::frame::Tab;

// Vertical positions in twips: the localised-data line, then the work form that follows it.
constexpr double kLocalizedDataTwips = 2300;
constexpr double kWorkFormTwips = 2540;

/// A localised time brought into the day once.
int IntoDay(int minutes)
{
    // A single wrap, e.g. 1500 becomes 60 and -20 becomes 1420.
    if (minutes > 1439)
        return minutes - 1440;
    if (minutes < 0)
        return minutes + 1440;
    return minutes;
}

/// A reference time corrected by its Table 2 difference, the boxes filled in.
int Localize(const std::string& reference, std::string& hourBox, std::string& minutesBox)
{
    // Table2TimeDifference may rewrite the hour and minutes texts (fill-ins such as "+0"). These
    // are copied back so the window's boxes show them.
    const Table2Result r = Table2TimeDifference(hourBox, minutesBox, HhmmToMinutes(reference));
    hourBox = r.hourText;
    minutesBox = r.minutesText;
    return IntoDay(r.minutes);
}

/// An interval between two clock times, the short way round the clock.
int ShortWay(int a, int b)
{
    // Takes the complement when the plain difference exceeds 720. For example, 1430 and 10 differ
    // by 1420, so the interval is |1420 - 1440| = 20.
    int x = std::abs(a - b);
    if (x > 720)
        x = std::abs(x - 1440);
    return x;
}

float LocalVelocity(const std::string& multiplier, const std::string& velocity)
{
    // An empty multiplier has already been filled with "1" by BeginCurrents, so an empty
    // multiplier yields the velocity itself.
    return RoundSingle(static_cast<float>(Val(multiplier) * Val(velocity)), 2);
}

void PrintLocalizedData(Canvas& canvas, const Form24Entries& e, const Form24Variables& v)
{
    canvas.SetFontName("Arial");
    canvas.SetFontBold(false);
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kLocalizedDataTwips);
    // Each event's time is printed only when its reference box holds text. The two maxima also
    // print their localised velocity in knots.
    std::vector<PrintItem> items{"  Localized Data:  ", e.txtTab2Diff};
    if (!e.txtTimeSlackBeforeFlood.empty())
        items.insert(items.end(), {Tab(74), LocalTimeHhmm(v.TimeSBF)});
    if (!e.txtTimeFlood.empty())
        items.insert(items.end(), {Tab(90), LocalTimeHhmm(v.TimeF), Tab(103), FormatNumber(v.VelF, "0.00"), " kn"});
    if (!e.txtTimeSlackBeforeEbb.empty())
        items.insert(items.end(), {Tab(117), LocalTimeHhmm(v.TimeSBE)});
    if (!e.txtTimeEbb.empty())
        items.insert(items.end(), {Tab(133), LocalTimeHhmm(v.TimeE), Tab(146), FormatNumber(v.VelE, "0.00"), " kn"});
    canvas.Print(items);
}

/// The 50-90 rule: the factor at the mark (thirds of T) nearest the desired time.
double Rule5090Factor(Form24Variables& v)
{
    static constexpr std::array<double, 4> kSlackFirst{0, 0.5, 0.9, 1.0};
    static constexpr std::array<double, 4> kMaximumFirst{1.0, 0.9, 0.5, 0};
    // The step is T/3 rounded half up; T = 180 gives 60 and T = 100 gives 33.
    v.RuleStep = static_cast<float>(std::floor(static_cast<float>(v.IntSlackMax / 3.0f) + 0.5));
    int slack = v.SlackTime;
    int maximum = v.MaxTime;
    int desired = v.DesTime;
    // Events on either side of midnight: the marks run on from the later
    // clock time, and a desired time after midnight is counted on with them.
    if (std::abs(slack - maximum) > 720) {
        (slack < maximum ? slack : maximum) += 1440;
        // Example: slack 1410 and maximum 90 lie 1320 apart, so the maximum becomes 1530. A
        // desired time of 30 is below 1410 - 720 = 690 and becomes 1470.
        if (desired < std::min(slack, maximum) - 720)
            desired += 1440;
    }
    const int start = std::min(slack, maximum);
    // Marks 0 to 3 run from the earlier event at RuleStep intervals. With start 1410, step 60 and
    // desired 1470, mark 1 is returned.
    v.RuleMark = NearestMark(static_cast<float>(start), v.RuleStep, static_cast<float>(desired), 3);
    // When slack comes first, the factor rises from 0 toward 1 along the marks; when the maximum
    // comes first, it falls.
    const auto& factors = slack <= maximum ? kSlackFirst : kMaximumFirst;
    return factors[static_cast<std::size_t>(v.RuleMark)];
}

void PrintWorkForm(Canvas& canvas, const Form24Entries& e, const CurrentEvents& ticked, const Form24Variables& v)
{
    canvas.Clear();
    PrintLocalizedData(canvas, e, v);
    canvas.SetFontName("Tahoma");
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kWorkFormTwips);
    WorkLine line(canvas);
    const bool table = e.method == CurrentMethod::Table3A || e.method == CurrentMethod::Table3B;
    const bool rule = e.method == CurrentMethod::Rule5090;

    if (table)
        line.Bold("  Entering Arguments for Table 3 (from Localized Data):").End();
    else if (rule)
        line.Bold("  Entering Arguments for 50-90 Rule:").End();
    else
        line.Bold("  Entering Arguments for Calculation:").End();
    // Splits minutes into hours and zero-padded minutes, so 100 prints as "1 h 40 m".
    const auto interval = [&](std::string_view caption, int minutes) {
        const int hours = minutes / 60;
        line.Items({caption, Tab(130), Num(hours), " h ", FormatNumber(minutes - 60 * hours, "00"), " m"}).End();
    };
    interval("     Time Interval Between Selected Slack & Max.  ", v.TMinutes);
    interval("     Time Interval Between Selected Slack & Desired Time  ", v.tMinutes);
    // The rule's factor is shown as a percent (0.9 prints 90%); the other methods show it to one
    // decimal.
    if (rule)
        line.Items({Tab(31), "Velocity Factor from ", "50-90 Rule (as percent change)", Tab(133), Num(v.VelFactor * 100),
                    "%"});
    else
        line.Items({Tab(31), "Velocity Factor from ", table ? "Table 3" : "calculation", Tab(133),
                    FormatNumber(v.VelFactor, "0.0")});
    line.End();

    if (table)
        line.Bold("  Application of Table 3 Factor:").End();
    else if (rule)
        line.Bold("  Application of 50-90 Rule Factor:").End();
    else
        line.Bold("  Application of Calculated Factor:").End();
    // The maximum velocity follows the ticked maximum: flood when maxFlood is set, otherwise ebb.
    const float maximum = ticked.maxFlood ? v.VelF : v.VelE;
    line.Plain("     Max. Velocity at Local (Table 2) Substation: ").Bold("Max. F", ticked.maxFlood).Plain(" or ")
        .Bold("Max. E", ticked.maxEbb).Items({Tab(131), FormatNumber(maximum, "0.00"), " kn"}).End();
    line.Plain(e.method == CurrentMethod::Calculation ? "     Calculated Velocity Factor:" : "     Table 3 Velocity Factor:")
        .Items({Tab(60), "(Multiply)", Tab(131), "x ", FormatNumber(v.VelFactor, "0.0")})
        .End();
    line.Items({"  Predicted Tidal Current Velocity at Desired Time at Local (Table 2) Substation", Tab(115), "Drift = ",
                Tab(132), FormatNumber(v.PredictedDrift, "0.0"), " kn"})
        .End();
    line.Items({"  DIRECTION", Tab(45), "Direction of Tidal Current ("}).Bold("F", ticked.maxFlood).Plain(" or ")
        .Bold("E", ticked.maxEbb).Plain(") Desired").End();
    // The set is the table direction of the ticked maximum, padded to three digits, so 45 prints
    // as 045°.
    const double set = ticked.maxFlood ? Val(e.txtSetFlood) : Val(e.txtSetEbb);
    line.Items({"  from Table 2", Tab(50), "Time at Local (Table 2) Substation", Tab(115), "Set = ", Tab(133),
                FormatNumber(set, "000") + "\u00B0"})
        .End();
}

} // namespace

CurrentEvents EnteredTimes(const Form24Entries& e)
{
    // The flags follow the field order of CurrentEvents: slack flood, flood, slack ebb, ebb.
    return {!e.txtTimeSlackBeforeFlood.empty(), !e.txtTimeFlood.empty(), !e.txtTimeSlackBeforeEbb.empty(),
            !e.txtTimeEbb.empty()};
}

bool SelectionComplete(const CurrentEvents& t)
{
    return (t.slackBeforeFlood || t.slackBeforeEbb) && (t.maxFlood || t.maxEbb);
}

double Table3BFactor(double r)
{
    // The bounds are tested upward and the first upper bound the ratio falls under wins. For
    // example, 0.5 lies between 0.486 and 0.594 and gives 0.8; any ratio of 0.767 or more gives
    // 1.0.
    if (r <= 0.087)
        return 0.2;
    if (r < 0.149)
        return 0.3;
    if (r < 0.208)
        return 0.4;
    if (r < 0.29)
        return 0.5;
    if (r < 0.366)
        return 0.6;
    if (r < 0.486)
        return 0.7;
    if (r < 0.594)
        return 0.8;
    if (r < 0.767)
        return 0.9;
    return 1.0;
}

CurrentStart BeginCurrents(Form24Entries& e, Form24Variables& v, Canvas& canvas)
{
    canvas.Clear();
    CurrentStart out;
    // All three checks run before any box is rewritten, so a refusal leaves the entries untouched.
    if (e.txtDesTime.empty()) {
        out.message = kCurrentNoDesiredTime;
        out.focusDesTime = true;
        return out;
    }
    out.entered = EnteredTimes(e);
    if (!SelectionComplete(out.entered)) {
        out.message = kNoSlackOrMaximum;
        return out;
    }
    if (e.txtVelFlood.empty() && e.txtVelEbb.empty()) {
        out.message = kNoVelocity;
        return out;
    }

    // An empty reference time reads as 0. Its difference boxes are still filled in and written
    // back.
    v.TimeSBF = Localize(e.txtTimeSlackBeforeFlood, e.txtTab2SlackFHour, e.txtTab2SlackFMin);
    v.TimeF = Localize(e.txtTimeFlood, e.txtTab2FloodHour, e.txtTab2FloodMin);
    // The fill-in must come before LocalVelocity reads the multiplier.
    if (e.txtTab2FloodMult.empty())  // as a string for GCC 12, see Table2TimeDifference
        e.txtTab2FloodMult = std::string("1");
    v.TimeSBE = Localize(e.txtTimeSlackBeforeEbb, e.txtTab2SlackEHour, e.txtTab2SlackEMin);
    v.TimeE = Localize(e.txtTimeEbb, e.txtTab2EbbHour, e.txtTab2EbbMin);
    if (e.txtTab2EbbMult.empty())
        e.txtTab2EbbMult = std::string("1");
    v.DesTime = HhmmToMinutes(e.txtDesTime);
    v.VelF = LocalVelocity(e.txtTab2FloodMult, e.txtVelFlood);
    v.VelE = LocalVelocity(e.txtTab2EbbMult, e.txtVelEbb);

    PrintLocalizedData(canvas, e, v);
    const CurrentEvents& n = out.entered;
    // The flags are summed as integers. A total of 2 that passed SelectionComplete means exactly
    // one slack and one maximum, so the window can tick both itself.
    const int entered = n.slackBeforeFlood + n.maxFlood + n.slackBeforeEbb + n.maxEbb;
    out.autoSelect = entered == 2;
    out.proceed = true;
    return out;
}

std::string FinishCurrents(const Form24Entries& e, const CurrentEvents& ticked, Form24Variables& v, Canvas& canvas)
{
    // Pi is derived as 4·atan(1).
    const double pi = 4 * std::atan(1.0);
    // The ebb assignments run after the flood ones.
    if (ticked.slackBeforeFlood)
        v.SlackTime = v.TimeSBF;
    if (ticked.slackBeforeEbb)
        v.SlackTime = v.TimeSBE;
    if (ticked.maxFlood)
        v.MaxTime = v.TimeF;
    if (ticked.maxEbb)
        v.MaxTime = v.TimeE;
    const bool slackTicked = ticked.slackBeforeFlood || ticked.slackBeforeEbb;
    const bool maxTicked = ticked.maxFlood || ticked.maxEbb;
    // Equality is tested only against a ticked event's localised time.
    if ((slackTicked && v.DesTime == v.SlackTime) || (maxTicked && v.DesTime == v.MaxTime))
        return std::string(kNotBetweenSlackAndMaximum);

    v.IntSlackMax = ShortWay(v.SlackTime, v.MaxTime);
    v.IntSlackDes = ShortWay(v.SlackTime, v.DesTime);
    // The unstepped T and t are kept here because the work form prints them, while the tables use
    // the stepped values.
    v.TMinutes = v.IntSlackMax;
    v.tMinutes = v.IntSlackDes;
    const bool table = e.method == CurrentMethod::Table3A || e.method == CurrentMethod::Table3B;
    if (table) {
        // Example: T = 135 (2 h 15) steps to 140, and T = 5 steps to 0, which is then refused
        // below.
        v.IntSlackMax = TwentyMinuteStep(v.IntSlackMax);
        v.IntSlackDes = TwentyMinuteStep(v.IntSlackDes);
    }
    // A slack and a maximum at one time (or, on the tables' arguments, less
    // than 10 minutes apart) give no interval to divide by.
    if (v.IntSlackMax == 0)
        return std::string(kCurrentCheckData);
    v.TimeRatio = static_cast<double>(v.IntSlackDes) / v.IntSlackMax;

    if (e.method == CurrentMethod::Rule5090) {
        v.VelFactor = Rule5090Factor(v);
    } else {
        // The sine factor is rounded half up to one decimal; t/T = 0.5 gives sin 45° ≈ 0.707,
        // which becomes 0.7. Table 3B replaces it below.
        v.VelFactor = core::frame::RoundHalfUp(std::sin(pi / 2 * v.TimeRatio), 1);
        if (e.method == CurrentMethod::Table3B) {
            v.VelFactor = Table3BFactor(v.TimeRatio);
            // For t = 60 and T = 100 the ratio is 0.6, which the step table maps to 0.9; this pair
            // is set to 0.8 instead.
            if (v.IntSlackDes == 60 && v.IntSlackMax == 100)
                v.VelFactor = 0.8;
        }
    }
    // The drift uses the localised maximum of the ticked direction times the factor; with 2.40 kn
    // and 0.7 it is 1.68.
    if (ticked.maxFlood)
        v.PredictedDrift = static_cast<float>(v.VelF * v.VelFactor);
    if (ticked.maxEbb)
        v.PredictedDrift = static_cast<float>(v.VelE * v.VelFactor);

    PrintWorkForm(canvas, e, ticked, v);
    return {};
}

} // namespace core::tools::tides
