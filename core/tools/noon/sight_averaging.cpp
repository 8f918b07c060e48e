/*
 * Averages and analyses the rows of timed Sun altitudes and prints them on a canvas. Analyze and
 * Calculate run the same checks on the row counts and completeness. Analyze then turns the rows
 * into per-pair differences and rates, keeping a copy of the rows it read. Calculate averages the
 * ticked rows and reprints that analysis only while the rows still match the copy. ClearAll and
 * BlankAverages empty the canvas, and ClearAll also marks the analysis as stale.
 */
#include "core/tools/noon/sight_averaging.h"

#include "core/frame/angles.h"
#include "core/frame/clock.h"
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"

namespace core::tools::noon {

namespace {

using core::frame::FieldValue;
using core::frame::FormatNumber;
using core::frame::HhmmssToSeconds;
using core::frame::Int;
using core::frame::kDegreeSign;
using core::frame::Tab;
using core::frame::Text;

// Length of a complete "hhmmss" time text; the order check is skipped while a time is shorter.
constexpr std::size_t kTimeDigits = 6;

struct Counts {
    int times = 0;
    int altitudes = 0;
};

// Counts times and altitudes over all rows, wherever they lie, so a gap or a stray entry lower
// down still makes the totals differ or fails the completeness test.
Counts Count(const Form9Entries& e)
{
    Counts c;
    for (const SightRow& row : e.rows) {
        c.times += row.HasTime() ? 1 : 0;
        c.altitudes += row.HasAltitude() ? 1 : 0;
    }
    return c;
}

/// The first rows, one per time, each with a time and an altitude.
bool CountedRowsComplete(const Form9Entries& e, int times)
{
    // Only the first `times` rows are checked, so a filled row below an empty one fails here even
    // when the totals agree.
    for (int i = 0; i < times; ++i) {
        if (!e.rows[i].HasTime() || !e.rows[i].HasAltitude())
            return false;
    }
    return true;
}

/// The altitude in seconds of arc, unrounded.
double AltitudeSeconds(const SightRow& row)
{
    return FieldValue(row.txtHsDeg) * 3600 + FieldValue(row.txtHsMin) * 60 + FieldValue(row.txtHsSec);
}

bool SameData(const SightRow& a, const SightRow& b)
{
    return a.txtTime == b.txtTime && a.txtHsDeg == b.txtHsDeg && a.txtHsMin == b.txtHsMin &&
           a.txtHsSec == b.txtHsSec;
}

bool AnalysisCurrent(const Form9Entries& e, const Form9Variables& vars)
{
    // Analyzed is -1 only after an Analyze that got past its first lines, and ClearAll sets it to
    // 0. With no pairs stored there is nothing to redraw.
    if (vars.Analyzed != -1 || vars.analysedPairs < 1)
        return false;
    // The bound is inclusive: analysedPairs pairs span analysedPairs + 1 rows, and each of them
    // must be unchanged since Analyze.
    for (int i = 0; i <= vars.analysedPairs; ++i) {
        if (!SameData(e.rows[i], vars.analysedRows[i]))
            return false;
    }
    return true;
}

void SetTahoma(core::frame::Canvas& canvas)
{
    canvas.ResetScale();
    canvas.SetFontName("Tahoma");
}

} // namespace

bool OutOfChronologicalOrder(std::string_view previousTime, std::string_view time)
{
    // Compares the hhmmss texts as numbers, which orders them the same as times of day because
    // both have six digits. An equal time also counts as out of order.
    return time.size() == kTimeDigits && FieldValue(previousTime) >= FieldValue(time);
}

AnalyzeOutcome Analyze(const Form9Entries& e, Form9Variables& vars, core::frame::Canvas& canvas)
{
    AnalyzeOutcome out;
    // Reset first, so a refused run leaves no analysis that Calculate would reprint.
    vars.Analyzed = -1;
    vars.analysedPairs = 0;

    const Counts counts = Count(e);
    vars.AltCount = static_cast<std::int16_t>(counts.altitudes);
    for (int i = 0; i < kSightRows; ++i)
        out.emptyRows[i] = e.rows[i].Empty();
    if (counts.times != counts.altitudes) {
        out.message = kDataMismatch;
        return out;
    }
    if (counts.altitudes < 2)
        return out;
    if (!CountedRowsComplete(e, counts.times)) {
        out.message = kMissingData;
        return out;
    }
    const int n = counts.altitudes;
    for (int i = 1; i < n; ++i) {
        // Strictly increasing times are needed, because an equal pair would give a WTDiff of 0 and
        // divide by zero in HsRate below.
        if (HhmmssToSeconds(e.rows[i].txtTime) <= HhmmssToSeconds(e.rows[i - 1].txtTime)) {
            out.message = kOutOfChronologicalOrder;
            out.redTimeRow = i;
            return out;
        }
    }

    out.tickedRows = n;
    out.showDifferences = true;
    for (int i = 0; i < n; ++i) {
        vars.WTSeconds[i] = HhmmssToSeconds(e.rows[i].txtTime);
        // Each altitude is rounded to whole seconds of arc before differencing.
        vars.HsSeconds[i] = static_cast<std::int32_t>(Int(AltitudeSeconds(e.rows[i]) + 0.5));
    }
    for (int i = 0; i + 1 < n; ++i) {
        vars.WTDiff[i] = vars.WTSeconds[i + 1] - vars.WTSeconds[i];
        // HsDiff is in minutes of arc and HsRate in minutes per second of time. For example, 60 s
        // between rows and a rise of 360" give 6.0 and 0.10.
        vars.HsDiff[i] = static_cast<float>(vars.HsSeconds[i + 1] - vars.HsSeconds[i]) / 60.0f;
        vars.HsRate[i] = vars.HsDiff[i] / static_cast<float>(vars.WTDiff[i]);
    }
    vars.analysedPairs = n - 1;
    // Snapshot of the rows analysed, which AnalysisCurrent compares against later.
    vars.analysedRows = e.rows;

    canvas.Clear();
    DisplayAnalysis(vars, canvas);
    out.printed = true;
    return out;
}

CalculateOutcome Calculate(const Form9Entries& e, Form9Variables& vars, core::frame::Canvas& canvas)
{
    const Counts counts = Count(e);
    vars.AltCount = static_cast<std::int16_t>(counts.altitudes);
    if (counts.times != counts.altitudes) {
        BlankAverages(canvas);
        return {std::string(kDataMismatch)};
    }
    if (counts.altitudes < 2)
        return {};
    if (!CountedRowsComplete(e, counts.times)) {
        BlankAverages(canvas);
        return {std::string(kMissingDataUseAnalyze)};
    }

    int n = 0;
    double timeSum = 0;
    double altitudeSum = 0;
    // Only ticked rows among the complete ones enter the mean. If none is ticked, nothing is
    // printed and the canvas is left as it was.
    for (int i = 0; i < counts.altitudes; ++i) {
        if (!e.rows[i].ticked)
            continue;
        ++n;
        timeSum += HhmmssToSeconds(e.rows[i].txtTime);
        altitudeSum += AltitudeSeconds(e.rows[i]);
    }
    if (n == 0)
        return {};

    const double meanTime = timeSum / n;
    double h = Int(meanTime / 3600);
    double m = Int((meanTime - 3600 * h) / 60);
    // Seconds round half up and carry into minutes and hours. For example, a mean of 43199.6 s
    // gives 11 h 59 m, then s = 60, which carries to 12-00-00.
    double s = Int(meanTime - 3600 * h - 60 * m + 0.5);
    if (s == 60) {
        s = 0;
        m = m + 1;
    }
    if (m == 60) {
        m = 0;
        h = h + 1;
    }
    vars.AvgWTh = static_cast<std::int32_t>(h);
    vars.AvgWTm = static_cast<std::int32_t>(m);
    vars.AvgWTs = static_cast<std::int32_t>(s);

    const double meanAltitude = altitudeSum / n;
    double deg = Int(meanAltitude / 3600);
    const float minutes = static_cast<float>((meanAltitude - 3600 * deg) / 60);
    // Minutes round to 0.1', and 60.0 carries into the degrees, so 29 deg 59.97' is shown as 30
    // deg 00.0'.
    float rounded = static_cast<float>(Int(static_cast<double>(minutes) * 10 + 0.5) / 10);
    if (rounded == 60.0f) {
        rounded = 0;
        deg = deg + 1;
    }
    vars.AvgHsDeg = static_cast<std::int32_t>(deg);
    vars.AvgHsMin = rounded;

    canvas.Clear();
    DisplayAverages(vars, canvas);
    // The Clear above erased any analysis, so it is drawn again when it still describes these
    // rows.
    if (AnalysisCurrent(e, vars))
        DisplayAnalysis(vars, canvas);
    return {};
}

void ClearAll(Form9Variables& vars, core::frame::Canvas& canvas)
{
    BlankAverages(canvas);
    // Sets Analyzed to 0, so that AnalysisCurrent is false until the next Analyze.
    vars.Analyzed = 0;
    vars.analysedPairs = 0;
}

void BlankAverages(core::frame::Canvas& canvas)
{
    canvas.Clear();
    canvas.ResetScale();
    canvas.SetCurrentY(kAveragesTopTwips);
}

void DisplayAnalysis(const Form9Variables& vars, core::frame::Canvas& canvas)
{
    SetTahoma(canvas);
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kAnalysisTopTwips);
    // One line per pair, capped at kSightRows - 1, the most pairs the rows can form.
    for (int i = 0; i < vars.analysedPairs && i + 1 < kSightRows; ++i) {
        canvas.Print({Tab(60), FormatNumber(vars.WTDiff[i], "#0"), Tab(73), FormatNumber(vars.HsDiff[i], "#0.0"),
                      Tab(87), FormatNumber(vars.HsRate[i], "0.00")});
        canvas.SetCurrentY(canvas.CurrentY() + kAnalysisExtraDropTwips);
    }
}

void DisplayAverages(const Form9Variables& vars, core::frame::Canvas& canvas)
{
    SetTahoma(canvas);
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kAveragesTopTwips);
    canvas.Print({Tab(12), Text("Average WT"), Tab(33), Text("Average hs")});
    const std::string degrees = FormatNumber(vars.AvgHsDeg, "0");
    // Each value is one text, so that it is drawn in the face's own widths.
    canvas.Print({Tab(13),
                  FormatNumber(vars.AvgWTh, "00") + "-" + FormatNumber(vars.AvgWTm, "00") + "-" +
                      FormatNumber(vars.AvgWTs, "00"),
                  Tab(36 - static_cast<int>(degrees.size())),
                  degrees + std::string(kDegreeSign) + FormatNumber(vars.AvgHsMin, "00.0") + "'"});
}

} // namespace core::tools::noon
