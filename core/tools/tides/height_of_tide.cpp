#include "core/tools/tides/height_of_tide.h"

#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/tides/tide_tables.h"
#include "core/tools/tides/work_form.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace core::tools::tides {

namespace {

using core::frame::Canvas;
using core::frame::FormatNumber;
using core::frame::LineEnd;
using core::frame::Num;
using core::frame::Tab;

constexpr double kFirstLineTwips = 2100;

/// "0" for an empty height box, "-0" for a "-" alone (assigned as strings, as
/// in Table2TimeDifference, for GCC 12's sake).
void FillHeight(std::string& text)
{
    if (text.empty())
        text = std::string("0");
    else if (text == "-")
        text = std::string("-0");
}

/// A Table 2 height difference added to the Table 1 height, or a ratio
/// written "*r" applied to it; rounded to 0.1.
double SubstationHeight(std::string_view table2, std::string_view table1)
{
    // A leading '*' makes the Table 2 entry a ratio: "*0.8" with "5.0" gives 4.0. Otherwise the
    // two are added: "-0.3" with "4.6" gives 4.3.
    const double height = !table2.empty() && table2.front() == '*' ? Val(table2.substr(1)) * Val(table1)
                                                                   : Val(table2) + Val(table1);
    return core::frame::RoundHalfUp(height, 1);
}

// Strict in either order of the tides, so a T equal to H or L is outside. Equal H and L make the
// interval empty. Example: H = 600, L = 240, T = 400 gives 240 < 400 < 600, true.
bool Between(int T, int H, int L) { return H >= L ? (L < T && T < H) : (H < T && T < L); }

// A tie (tH equal to tL) counts the high tide as the nearer.
bool NearerIsHigh(const Form23Variables& v) { return v.tH <= v.tL; }

bool IsRule(TideMethod m) { return m == TideMethod::Rule || m == TideMethod::AltRule; }

/// The hours of an interval as a number, then its minutes "00".
void PrintInterval(WorkLine& line, int tabColumn, int minutes)
{
    const int hours = minutes / 60;
    // Example: 125 minutes prints "2 h 05 m".
    line.Items({Tab(tabColumn), Num(hours), " h ", FormatNumber(minutes - 60 * hours, "00"), " m"}).End();
}

void PrintLocalizedData(Canvas& canvas, const Form23Entries& e, const Form23Variables& v)
{
    canvas.SetFontName("Tahoma");
    canvas.SetFontBold(false);
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kFirstLineTwips);
    canvas.Print({"  Localized Data:  ", e.txtTab2Diff, Tab(75), LocalTimeHhmm(v.H), Tab(88), SignText(v.HH),
                  FormatNumber(std::fabs(v.HH), "0.0"), Tab(101), LocalTimeHhmm(v.L), Tab(113), SignText(v.HL),
                  FormatNumber(std::fabs(v.HL), "0.0")});
}

void PrintWorksheet(Canvas& canvas, const Form23Entries& e, const Form23Variables& v)
{
    const TideMethod method = e.method;
    const bool rule = IsRule(method);
    const bool highNearer = NearerIsHigh(v);
    // The rules work from the tide that precedes T, the others from the nearer one.
    const bool highPrecedes = v.H <= v.T;
    const bool lowPrecedes = v.L < v.T;
    const bool highUsed = rule ? highPrecedes : highNearer;
    WorkLine line(canvas);

    // Lines 2 to 4: the intervals.
    if (rule) {
        line.Bold("  Time Interval Between:").End();
        line.Plain("     Desired Time & Time of preceding Local ").Bold("High", highPrecedes).Plain(" or ")
            .Bold("Low", lowPrecedes).Plain(" Tide");
        PrintInterval(line, 105, v.ruleInterval);
        line.Plain("     Time of Local High Tide & Time of Local Low Tide  ");
        PrintInterval(line, 105, v.DHours * 60 + v.DMinutes);
    } else {
        line.Bold("  Time Interval Between:").Plain("(Use smaller of the two.)").Items({Tab(104), "Time Interval"})
            .End();
        line.Plain("     Desired Time & Time of Local High Tide  ").Bold("DT~H", v.tH < v.tL);
        PrintInterval(line, 105, v.tH);
        line.Plain("     Desired Time & Time of Local Low Tide  ").Bold("DT~L", v.tL < v.tH);
        PrintInterval(line, 105, v.tL);
    }

    // Lines 5 to 8: the arguments.
    switch (method) {
    case TideMethod::Table3: line.Bold("  Entering Arguments for Table 3:").End(); break;
    case TideMethod::Calculation: line.Bold("  Values for Calculation:").End(); break;
    case TideMethod::Rule: line.Bold("  Values for Rule of Twelfths").Bold(":").End(); break;
    case TideMethod::AltRule: line.Bold("  Values for Rule of Twelfths").Bold(" (alternate)").Bold(":").End(); break;
    }
    if (rule) {
        line.Plain("     Time Interval from ").Bold("H", v.H < v.T).Plain(" or ").Bold("L", v.L < v.T)
            .Plain(" (whichever precedes desired time)");
        PrintInterval(line, 105, v.ruleInterval);
        line.Plain("     Rounded Time Interval (as percent change)")
            .Items({Tab(107), Num(SingleShown(v.F * 100.0f)), "%"})
            .End();
    } else {
        line.Plain("     Duration of ").Bold("Rise (L-H)", v.T >= v.L).Plain(" or ").Bold("Fall (H-L)", v.T >= v.H);
        PrintInterval(line, 105, v.DHours * 60 + v.DMinutes);
        line.Plain("     Time Interval of ").Bold("H", highNearer).Plain(" or ").Bold("L", !highNearer)
            .Plain(" (whichever is closer)");
        PrintInterval(line, 105, highNearer ? v.tH : v.tL);
    }
    line.Plain("     Range of Tide at Local (Table 2) Substation")
        .Items({Tab(107), FormatNumber(v.printedRange, "0.0"), " ft"})
        .End();

    // Line 9: the correction.
    std::string_view source = "calculation";
    // Every TideMethod has a case; the initial text only keeps the view initialised.
    switch (method) {
    case TideMethod::Table3: source = "Table 3"; break;
    case TideMethod::Calculation: source = "calculation"; break;
    case TideMethod::Rule: source = "Rule of Twelfths"; break;
    case TideMethod::AltRule: source = "Rule of Twelfths (alternate)"; break;
    }
    line.Items({Tab(31), "Height of Tide Correction from ", source, Tab(107), FormatNumber(v.C, "0.0"), " ft"}).End();

    // Lines 10 to 12: its application.
    std::string_view correction = "     Table 3 Correction:  ";
    if (method == TideMethod::Table3) {
        line.Bold("  Application of Table 3 Correction:").End();
    } else if (method == TideMethod::Calculation) {
        line.Bold("  Application of Calculated Correction:").End();
        correction = "     Calculated Correction:  ";
    } else {
        line.Bold("  Application of Rule of Twelfths Correction:").End();
        correction = "     Rule of Twelfths Correction:  ";
    }
    line.Plain("     Ht. of Tide at Local Substation:  ");
    if (rule)
        line.Bold("H", highPrecedes).Plain(" or ").Bold("L", lowPrecedes).Plain(" whichever precedes desired time.");
    else
        line.Bold("H", highNearer).Plain(" or ").Bold("L", !highNearer).Plain(" whichever is closer in time.");
    // The localised height the correction was applied to, printed with its sign mark ahead of its
    // absolute value.
    const double base = highUsed ? v.HH : v.HL;
    line.Items({Tab(107), SignText(base), FormatNumber(std::fabs(base), "0.0"), " ft"}).End();
    line.Plain(correction).Bold(" Subtract from H", highUsed).Plain(" or ").Bold("Add to L", !highUsed)
        .Items({Tab(107), highUsed ? "-" : "+", FormatNumber(std::fabs(v.C), "0.0"), " ft"})
        .End();

    // Line 13: the prediction.
    line.Items({Tab(16), "Predicted Height of Tide at Desired Time at Local (Table 2) Substation", Tab(107),
                SignText(v.TideHeight), FormatNumber(std::fabs(v.TideHeight), "0.0"), " ft"})
        .End();
}

} // namespace

TideOutcome HeightOfTide(Form23Entries& e, Form23Variables& v, Canvas& canvas)
{
    // Reset first, so every refusal below leaves Flag at 0.
    v.Flag = 0;
    const double pi = 4 * std::atan(1.0);
    canvas.Clear();

    if (e.txtDesTime.empty())
        return {false, std::string(kNoDesiredTime), TideFocus::DesTime};
    if (e.txtTimeHigh.empty())
        return {false, std::string(kNoHighTide), TideFocus::TimeHigh};
    if (e.txtTimeLow.empty())
        return {false, std::string(kNoLowTide), TideFocus::TimeLow};

    v.refHigh = HhmmToMinutes(e.txtTimeHigh);
    v.refLow = HhmmToMinutes(e.txtTimeLow);
    LocalizeAcrossMidnight(v.refHigh, v.refLow);

    FillHeight(e.txtHtHigh);
    FillHeight(e.txtHtLow);
    const Table2Result high = Table2TimeDifference(e.txtTab2HighHour, e.txtTab2HighMin, v.refHigh);
    const Table2Result low = Table2TimeDifference(e.txtTab2LowHour, e.txtTab2LowMin, v.refLow);
    e.txtTab2HighHour = high.hourText;
    e.txtTab2HighMin = high.minutesText;
    e.txtTab2LowHour = low.hourText;
    e.txtTab2LowMin = low.minutesText;
    FillHeight(e.txtTab2HtHigh);
    FillHeight(e.txtTab2HtLow);

    v.H = high.minutes;
    v.L = low.minutes;
    v.HH = SubstationHeight(e.txtTab2HtHigh, e.txtHtHigh);
    v.HL = SubstationHeight(e.txtTab2HtLow, e.txtHtLow);
    // The negated test also refuses heights that are not numbers.
    if (!(v.HH > v.HL))
        return {false, std::string(kCheckHeights), TideFocus::None};

    v.T = HhmmToMinutes(e.txtDesTime);
    v.tH = std::abs(v.T - v.H);
    v.tL = std::abs(v.T - v.L);
    // For a T between the tides this equals |H - L|. Example: H = 600, L = 240, T = 400 gives tH =
    // 200, tL = 160 and D = 360, printed as 6 h 00 m.
    v.D = v.tH + v.tL;
    if (v.D == 0)
        return {false, std::string(kCheckData), TideFocus::None};
    v.DHours = v.D / 60;
    // Taken before any Table 3 stepping, so the printed duration stays the unstepped one.
    v.DMinutes = v.D - 60 * v.DHours;
    if (e.method == TideMethod::Table3) {
        v.D = TwentyMinuteStep(v.D);
        // A duration of 1 to 9 minutes steps to none: no correction can be
        // formed from it.
        if (v.D == 0)
            return {false, std::string(kCheckData), TideFocus::None};
    }

    // HH is above HL here, so this is HH - HL.
    v.R = static_cast<float>(std::fabs(v.HH - v.HL));
    v.printedRange = v.R;
    if (e.method == TideMethod::Table3)
        v.R = static_cast<float>(std::floor(v.R * 2.0 + 0.5) / 2);

    const int fromNearer = NearerIsHigh(v) ? v.T - v.H : v.T - v.L;
    // F is the share of D elapsed from the nearer tide. In the example the low tide is nearer: 160
    // / 360 = 0.444.
    v.F = static_cast<float>(std::fabs(static_cast<double>(fromNearer) / v.D));
    if (e.method == TideMethod::Table3) {
        const float thirtieths = v.F * 30.0f;
        const float whole = static_cast<float>(std::floor(thirtieths + 0.5));
        // Table 3 takes F to the nearest thirtieth: 0.444 × 30 = 13.3 gives 13/30.
        v.F = static_cast<float>(whole / 30.0);
    }
    // A cosine curve of half the range. Example: R = 6.0 and F = 0.444 give C = 3 × (1 - cos 80°)
    // ≈ 2.48.
    v.C = static_cast<float>(v.R / 2.0 * (1 - std::cos(v.F * pi)));

    const bool between = Between(v.T, v.H, v.L);
    // Both rules replace the cosine's F and C with a table fraction, but only for a T between the
    // tides.
    if (IsRule(e.method) && between) {
        // Between the tides exactly one of them precedes T.
        const bool lowPrecedes = v.L < v.T;
        const int start = lowPrecedes ? v.L : v.H;
        // The interval from the preceding tide, not from the nearer one. In the example L = 240
        // precedes T, so the interval is tL = 160.
        v.ruleInterval = lowPrecedes ? v.tL : v.tH;
        int sixth = 0;
        if (e.method == TideMethod::Rule) {
            // Whole hours, rounded half up: 160 minutes gives 2.67, so 3 hours, fraction 0.50 and
            // C = R × 0.50.
            v.ruleHours = static_cast<int>(std::floor(v.ruleInterval / 60.0 + 0.5));
            // A rise or fall well over 6 hours: the table ends at 6 hours.
            sixth = std::min(v.ruleHours, 6);
        } else {
            // One sixth of the duration; in the example 360 / 6 = 60 minutes.
            v.step = static_cast<float>(v.D / 6.0);
            v.mark = NearestMark(static_cast<float>(start), v.step, static_cast<float>(v.T), 6);
            // The mark serves directly as the index into kTwelfthsFractions.
            sixth = v.mark;
        }
        v.F = kTwelfthsFractions[static_cast<std::size_t>(sixth)];
        v.C = v.R * v.F;
    }

    if (!IsRule(e.method) || between) {
        // The rules apply the correction from the preceding tide, the other methods from the
        // nearer one.
        const bool fromHigh = IsRule(e.method) ? v.H <= v.T : NearerIsHigh(v);
        // The correction is subtracted from the high tide's height or added to the low tide's.
        // Rounding both afterwards means the printed height comes from the unrounded C.
        v.TideHeight = static_cast<float>(fromHigh ? v.HH - v.C : v.HL + v.C);
        v.TideHeight = RoundSingle(v.TideHeight, 1);
        v.C = RoundSingle(v.C, 1);
    }

    PrintLocalizedData(canvas, e, v);
    if (!between)
        return {false, std::string(kNotBetweenTides), TideFocus::None};
    v.Flag = -1;
    PrintWorksheet(canvas, e, v);
    return {true, {}, TideFocus::None};
}

} // namespace core::tools::tides
