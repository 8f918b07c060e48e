// Sight averaging: the worked examples of the tool (differences, rates and
// means worked by hand), its refusals, and when the stored analysis is
// printed again with the averages.

#include "core/tools/noon/sight_averaging.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

namespace noon = core::tools::noon;
using core::frame::Canvas;
using noon::Form9Entries;
using noon::Form9Variables;

// Exercises the noon sight-averaging tool through Analyze, Calculate, ClearAll and
// OutOfChronologicalOrder. The tests check the messages, flags and averages these return, and the
// text lines they print on a Canvas. Rows builds Form9Entries from literal sights, while
// AnalysisLine, AverageLine and kAverageHeadings rebuild the expected lines with blanks, so column
// positions are compared exactly. Analyze leaves results in Form9Variables, and a later Calculate
// prints that analysis again only while the analysed rows are unchanged. Several tests therefore
// depend on calling Analyze before Calculate on the same vars.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// sec defaults to empty, so most sights give degrees and decimal minutes. The DMS case passes
// seconds of arc.
struct Sight {
    const char* time;
    const char* deg;
    const char* min;
    const char* sec = "";
};

// Fills e.rows from index 0 in list order. Rows past the list keep their default values, which the
// tests treat as empty; an empty list leaves every row default.
Form9Entries Rows(std::initializer_list<Sight> sights)
{
    Form9Entries e;
    int i = 0;
    for (const Sight& s : sights) {
        e.rows[i].txtTime = s.time;
        e.rows[i].txtHsDeg = s.deg;
        e.rows[i].txtHsMin = s.min;
        e.rows[i].txtHsSec = s.sec;
        ++i;
    }
    return e;
}

// Tahoma 8.25 columns are 75 twips: tab column n is read back at column n - 1.
std::string AnalysisLine(const std::string& wt, const std::string& hs, const std::string& rate)
{
    // The watch-time difference starts at offset 59, the altitude difference at 72 and the rate at
    // 86. For example, wt "60" is followed by 72 - 59 - 2 = 11 blanks.
    return Blanks(59) + wt + Blanks(72 - 59 - static_cast<int>(wt.size())) + hs +
           Blanks(86 - 72 - static_cast<int>(hs.size())) + rate;
}
// The headings line that Calculate prints just before the averages line.
const std::string kAverageHeadings = Blanks(11) + "Average WT" + Blanks(11) + "Average hs";
// Places hs so that its degree sign starts at offset 35.
std::string AverageLine(const std::string& wt, const std::string& hs)
{
    // The degree sign stands in tab column 36.
    const std::size_t degreeDigits = hs.find("°");
    // For wt "12-00-30" and hs "30°15.0'", with the degree sign at offset 2, the gap is 35 - 2 -
    // 12 - 8 = 13 blanks. The sign then starts at 12 + 8 + 13 + 2 = 35.
    return Blanks(12) + wt + Blanks(35 - static_cast<int>(degreeDigits) - 12 - static_cast<int>(wt.size())) + hs;
}

class SightAveraging : public ::testing::Test {
protected:
    // Only the texts are kept; y positions are checked separately through canvas.TextLines().
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& line : canvas.TextLines())
            lines.push_back(line.text);
        return lines;
    }
    // Prints a marker line, so a later step can show whether a call cleared the canvas or left it
    // alone.
    void Mark() { canvas.Print({"earlier result"}); }

    // The same size as the per-case canvases that the table-driven tests build.
    Canvas canvas{7275, 7335};
    // Shared by all steps of a test, so an Analyze result carries over into later Calculate calls.
    Form9Variables vars;
};

TEST_F(SightAveraging, TwoSightsAnalysedAndAveraged)
{
    // One minute apart with a 10.0' rise, so the rate is 10.0 / 60 ≈ 0.167, printed as 0.17.
    const Form9Entries e = Rows({{"120000", "30", "10.0"}, {"120100", "30", "20.0"}});
    const auto analysis = noon::Analyze(e, vars, canvas);
    EXPECT_TRUE(analysis.message.empty());
    EXPECT_TRUE(analysis.printed);
    EXPECT_TRUE(analysis.showDifferences);
    EXPECT_EQ(analysis.tickedRows, 2);
    EXPECT_EQ(Lines(), std::vector<std::string>{AnalysisLine("60", "10.0", "0.17")});
    // The line stands between rows 0 (y 1080) and 1 (y 1440).
    EXPECT_EQ(canvas.TextLines().front().yTwips, 1300);

    // Calculate prints the stored analysis again, then the averages. The mean of 12:00:00 and
    // 12:01:00 is 12-00-30, and the mean of 30°10.0' and 30°20.0' is 30°15.0'.
    EXPECT_TRUE(noon::Calculate(e, vars, canvas).message.empty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{AnalysisLine("60", "10.0", "0.17"), kAverageHeadings,
                                                 AverageLine("12-00-30", "30°15.0'")}));
    EXPECT_EQ(vars.AvgHsDeg, 30);
    EXPECT_FLOAT_EQ(vars.AvgHsMin, 15.0f);
}

struct MeanRow {
    const char* source;
    Form9Entries entries;
    std::string wt;
    std::string hs;
};

// Each case uses a fresh vars and canvas, so no analysis is printed again and only the headings
// and averages appear.
TEST_F(SightAveraging, MeansRoundAndCarry)
{
    // Worked means: 59.5 s rounds to 00-01-00, and 30°59.95' carries to 31°00.0'. Hour 24 averages
    // to 24-00-00. Arc seconds give 10.5' and 10.833', a mean of 10.667, shown as 10.7'. The three
    // sights give (10.4 + 5.0 - 0.2) / 3 ≈ 5.07', shown as 62°05.1'.
    const MeanRow rows[] = {
        {"59.5 s shows as the next minute", Rows({{"000059", "30", "59.9"}, {"000100", "31", "00.0"}}), "00-01-00",
         "31°00.0'"},
        {"across midnight with hour 24", Rows({{"235959", "45", "0"}, {"240001", "45", "1"}}), "24-00-00",
         "45°00.5'"},
        {"DMS: seconds of arc count", Rows({{"101010", "20", "10", "30"}, {"101020", "20", "10", "50"}}),
         "10-10-15", "20°10.7'"},
        {"three sights, a negative rate", Rows({{"093000", "62", "10.4"}, {"093100", "62", "05.0"},
                                                {"093200", "61", "59.8"}}),
         "09-31-00", "62°05.1'"},
    };
    for (const MeanRow& row : rows) {
        SCOPED_TRACE(row.source);
        Form9Variables fresh;
        Canvas out(7275, 7335);
        EXPECT_TRUE(noon::Calculate(row.entries, fresh, out).message.empty());
        std::vector<std::string> lines;
        for (const auto& line : out.TextLines())
            lines.push_back(line.text);
        EXPECT_EQ(lines, (std::vector<std::string>{kAverageHeadings, AverageLine(row.wt, row.hs)}));
    }
}

TEST_F(SightAveraging, AnalysisOfThreeSightsFallingAltitude)
{
    const Form9Entries e = Rows({{"093000", "62", "10.4"}, {"093100", "62", "05.0"}, {"093200", "61", "59.8"}});
    noon::Analyze(e, vars, canvas);
    // 62°10.4' to 62°05.0' is -5.4', and 62°05.0' to 61°59.8' crosses a degree to give -5.2'. Both
    // rates round to -0.09.
    EXPECT_EQ(Lines(), (std::vector<std::string>{AnalysisLine("60", "-5.4", "-0.09"),
                                                 AnalysisLine("60", "-5.2", "-0.09")}));
    const auto texts = canvas.TextLines();
    ASSERT_EQ(texts.size(), 2u);
    // Consecutive analysis lines stand one line height plus 160 apart.
    EXPECT_EQ(texts[1].yTwips - texts[0].yTwips, canvas.Cell().lineHeightTwips + 160);
}

struct RefusalRow {
    const char* source;
    Form9Entries entries;
    const char* analyzeMessage;
    const char* calculateMessage;
    // Whether a refused Calculate clears the canvas (true) or leaves the marker line (false).
    bool calculateBlanks;
};

TEST_F(SightAveraging, RefusalsOfBothButtons)
{
    Form9Entries timeOnlyThenAltitudeOnly = Rows({{"120000", "30", "10.0"}, {"120100", "", ""}});
    // Row 2 gets an altitude but no time, after row 1 had a time but no altitude.
    timeOnlyThenAltitudeOnly.rows[2].txtHsDeg = "30";
    // A blank row 1 between two complete sights.
    Form9Entries gap = Rows({{"120000", "30", "10.0"}, {"", "", ""}, {"120200", "30", "30.0"}});
    const RefusalRow rows[] = {
        {"three times, two altitudes", Rows({{"120000", "30", "1"}, {"120100", "30", "2"}, {"120200", "", ""}}),
         "Data mismatch - number of times does not equal number of altitudes",
         "Data mismatch - number of times does not equal number of altitudes", true},
        {"one sight only", Rows({{"120000", "30", "1"}}), "", "", false},
        {"no sight", Rows({}), "", "", false},
        {"a time without altitude and an altitude without time", timeOnlyThenAltitudeOnly, "Missing data",
         "Missing data.  Use Analyze to eliminate a line.", true},
        {"an empty row among the counted ones", gap, "Missing data",
         "Missing data.  Use Analyze to eliminate a line.", true},
    };
    for (const RefusalRow& row : rows) {
        SCOPED_TRACE(row.source);
        Canvas out(7275, 7335);
        // The marker line shows whether each call cleared the canvas.
        out.Print({"earlier result"});
        Form9Variables fresh;
        const auto analysis = noon::Analyze(row.entries, fresh, out);
        EXPECT_EQ(analysis.message, row.analyzeMessage);
        EXPECT_FALSE(analysis.printed);
        EXPECT_EQ(analysis.tickedRows, 0);
        EXPECT_EQ(out.TextLines().size(), 1u) << "Analyze leaves the canvas";
        EXPECT_EQ(noon::Calculate(row.entries, fresh, out).message, row.calculateMessage);
        EXPECT_EQ(out.TextLines().size(), row.calculateBlanks ? 0u : 1u);
    }
}

TEST_F(SightAveraging, AnalyzeChecksTheOrderOfEveryRow)
{
    // Row 0 edited to a later time after row 1 was typed: the entry check
    // compared row 1 with the old row 0 only.
    Form9Entries e = Rows({{"120200", "30", "10.0"}, {"120100", "30", "20.0"}, {"120300", "30", "30.0"}});
    Mark();
    auto analysis = noon::Analyze(e, vars, canvas);
    EXPECT_EQ(analysis.message, "Out of chronological order");
    // redTimeRow is the first row whose time is not later than the row before it; here row 1 is
    // earlier than row 0.
    EXPECT_EQ(analysis.redTimeRow, 1);
    EXPECT_FALSE(analysis.printed);
    EXPECT_EQ(Lines(), std::vector<std::string>{"earlier result"});

    // Equal times would make a zero difference of watch time.
    e.rows[0].txtTime = "120100";
    analysis = noon::Analyze(e, vars, canvas);
    EXPECT_EQ(analysis.message, "Out of chronological order");
    EXPECT_EQ(analysis.redTimeRow, 1);

    e.rows[0].txtTime = "120000";
    e.rows[2].txtTime = "120100";
    // Row 2 now equals row 1's time, so row 2 is the one flagged.
    EXPECT_EQ(noon::Analyze(e, vars, canvas).redTimeRow, 2);

    e.rows[2].txtTime = "120130";
    analysis = noon::Analyze(e, vars, canvas);
    EXPECT_TRUE(analysis.message.empty());
    // With times strictly increasing every watch-time difference is non-zero, so both rates are
    // finite.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(std::isfinite(vars.HsRate[i]));
}

TEST_F(SightAveraging, EmptyRowsLoseTheirTicksAtAnalyze)
{
    Form9Entries e = Rows({{"120000", "30", "10.0"}, {"120100", "30", "20.0"}});
    const auto analysis = noon::Analyze(e, vars, canvas);
    for (int i = 0; i < noon::kSightRows; ++i)
        EXPECT_EQ(analysis.emptyRows[i], i >= 2) << i;
    // Even a refused Analyze hides and unticks the empty rows.
    e.rows[2].txtTime = "120200";
    const auto refused = noon::Analyze(e, vars, canvas);
    EXPECT_FALSE(refused.message.empty());
    EXPECT_FALSE(refused.emptyRows[2]);
    EXPECT_TRUE(refused.emptyRows[3]);
}

TEST_F(SightAveraging, OnlyTickedRowsAreAveraged)
{
    // Row 1's 35° is the outlier. With it unticked, rows 0 and 2 average to minute 1 and 20.0'.
    Form9Entries e = Rows({{"120000", "30", "10.0"}, {"120100", "35", "00.0"}, {"120200", "30", "30.0"}});
    noon::Analyze(e, vars, canvas);
    e.rows[1].ticked = false;  // the bad sight left out
    noon::Calculate(e, vars, canvas);
    EXPECT_EQ(vars.AvgWTm, 1);
    EXPECT_EQ(vars.AvgHsDeg, 30);
    EXPECT_FLOAT_EQ(vars.AvgHsMin, 20.0f);

    // Nothing ticked: nothing happens.
    for (auto& row : e.rows)
        row.ticked = false;
    Mark();
    const auto before = Lines();
    EXPECT_TRUE(noon::Calculate(e, vars, canvas).message.empty());
    EXPECT_EQ(Lines(), before);
}

TEST_F(SightAveraging, TheAnalysisIsPrintedAgainOnlyWhileItStillHolds)
{
    Form9Entries e = Rows({{"120000", "30", "10.0"}, {"120100", "30", "20.0"}});
    noon::Analyze(e, vars, canvas);
    const std::string analysed = AnalysisLine("60", "10.0", "0.17");

    // A third sight typed afterwards: not ticked (it was empty at Analyze), the
    // averages use the first two, and the analysis shows its one pair only.
    e.rows[2] = {"120200", "30", "30.0", "", false};
    noon::Calculate(e, vars, canvas);
    EXPECT_EQ(Lines(), (std::vector<std::string>{analysed, kAverageHeadings, AverageLine("12-00-30", "30°15.0'")}));

    // An analysed altitude changed: the old differences are not shown.
    e.rows[1].txtHsMin = "40.0";
    // Row 1 at 40.0' gives a mean of 25.0' and no longer matches the analysis, so only the
    // headings and averages print.
    noon::Calculate(e, vars, canvas);
    EXPECT_EQ(Lines(), (std::vector<std::string>{kAverageHeadings, AverageLine("12-00-30", "30°25.0'")}));

    // A refused Analyze leaves no analysis to print either.
    e.rows[3].txtTime = "120300";
    // Row 3 has a time only, so this Analyze is refused; clearing row 3 afterwards does not
    // restore the earlier analysis.
    noon::Analyze(e, vars, canvas);
    e.rows[3].txtTime.clear();
    noon::Calculate(e, vars, canvas);
    EXPECT_EQ(Lines(), (std::vector<std::string>{kAverageHeadings, AverageLine("12-00-30", "30°25.0'")}));

    // Analyze again: all three are in.
    e.rows[2].ticked = true;
    noon::Analyze(e, vars, canvas);
    noon::Calculate(e, vars, canvas);
    // Two analysis lines, the headings and the averages.
    EXPECT_EQ(Lines().size(), 4u);

    noon::ClearAll(vars, canvas);
    EXPECT_TRUE(Lines().empty());
    // ClearAll empties the canvas and resets Analyzed, so the next Calculate prints only the
    // headings and averages.
    EXPECT_EQ(vars.Analyzed, 0);
    noon::Calculate(e, vars, canvas);
    EXPECT_EQ(Lines().size(), 2u) << "no analysis after Clear All";
}

TEST(SightAveragingEntry, ChronologicalOrderOfATypedTime)
{
    // previous is the time in the row above, and time is the newly typed one.
    struct Row {
        const char* previous;
        const char* time;
        bool outOfOrder;
    };
    // Equal or earlier times are out of order, while hour 24 ranks after 23. With an empty
    // previous only 000000 is rejected. A short or empty typed time is not flagged.
    const Row rows[] = {
        {"120000", "120000", true},  {"120000", "115959", true}, {"120000", "120001", false},
        {"235959", "240001", false}, {"", "000000", true},       {"", "000001", false},
        {"120000", "1100", false},   {"120000", "", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(noon::OutOfChronologicalOrder(r.previous, r.time), r.outOfOrder) << r.previous << " " << r.time;
}

} // namespace
