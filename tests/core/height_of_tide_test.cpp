// The height-of-tide worksheet: its worked examples
// (reference high 0412 5.6 ft, low 1030 0.4 ft, desired 0700, by calculation
// and by Table 3; the rules of twelfths), the rows of
// tests/data/tides_reference.txt (the tables' cosine formula, computed by
// tools/tides_reference.py), and each refusal with what it leaves.

#include "core/tools/tides/height_of_tide.h"

#include "core/frame/number_format.h"
#include "tides_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace core::tools::tides;
using core::frame::FormatNumber;
using tides_test::BoldTexts;
using tides_test::Lines;
using tides_test::Row;

// The canvas and variables outlive each Run within a test, so a later Run sees what an earlier one
// left in vars; the refusal tests rely on that.
struct HeightOfTide : ::testing::Test {
    core::frame::Canvas canvas{9120, 5295};
    Form23Variables vars;

    /// Reference high and low water with no Table 2 differences.
    static Form23Entries Entries(const char* high, const char* highHt, const char* low, const char* lowHt,
                                 const char* desired, TideMethod method = TideMethod::Calculation)
    {
        // Only the five reference boxes and the method are set. The Table 2 boxes keep their
        // defaults, which the run fills in as EmptyHeightsAreFilledInAsZero shows.
        Form23Entries e;
        e.txtTimeHigh = high;
        e.txtHtHigh = highHt;
        e.txtTimeLow = low;
        e.txtHtLow = lowHt;
        e.txtDesTime = desired;
        e.method = method;
        return e;
    }

    // Entries are passed by reference because HeightOfTide writes its fill-ins back into the
    // boxes.
    TideOutcome Run(Form23Entries& e) { return core::tools::tides::HeightOfTide(e, vars, canvas); }
};

TEST_F(HeightOfTide, CalculationWorkedExamplePrintsTheWholeWorksheet)
{
    // Times in minutes after midnight are H 0412 = 252, L 1030 = 630 and T 0700 = 420. That gives
    // D = 630 - 252 = 378 (6 h 18 m), tH = 420 - 252 = 168 and tL = 630 - 420 = 210. The high is
    // nearer, so F = 168/378. With a range of 5.6 - 0.4 = 5.2, C = 5.2 × (1 - cos(180° × F))/2 =
    // 5.2 × (1 - cos 80°)/2 = 2.149.
    Form23Entries e = Entries("0412", "5.6", "1030", "0.4", "0700");
    const TideOutcome out = Run(e);
    ASSERT_TRUE(out.complete) << out.message;
    // Flag is -1 after a complete run; the refusals below set it to 0.
    EXPECT_EQ(vars.Flag, -1);
    EXPECT_EQ(vars.D, 378);
    EXPECT_EQ(vars.tH, 168);
    EXPECT_EQ(vars.tL, 210);
    EXPECT_NEAR(vars.F, 168.0 / 378, 1e-7);
    EXPECT_FLOAT_EQ(vars.TideHeight, 3.5f);  // 5.6 - 2.149 = 3.451
    EXPECT_FLOAT_EQ(vars.C, 2.1f);

    const std::vector<std::string> expected = {
        Row({{0, "  Localized Data:"}, {74, "0412"}, {87, "+5.6"}, {100, "1030"}, {112, "+0.4"}}),
        Row({{0, "  Time Interval Between:(Use smaller of the two.)"}, {103, "Time Interval"}}),
        Row({{0, "     Desired Time & Time of Local High Tide  DT~H"}, {104, " 2  h 48 m"}}),
        Row({{0, "     Desired Time & Time of Local Low Tide  DT~L"}, {104, " 3  h 30 m"}}),
        Row({{0, "  Values for Calculation:"}}),
        Row({{0, "     Duration of Rise (L-H) or Fall (H-L)"}, {104, " 6  h 18 m"}}),
        Row({{0, "     Time Interval of H or L (whichever is closer)"}, {104, " 2  h 48 m"}}),
        Row({{0, "     Range of Tide at Local (Table 2) Substation"}, {106, "5.2 ft"}}),
        Row({{30, "Height of Tide Correction from calculation"}, {106, "2.1 ft"}}),
        Row({{0, "  Application of Calculated Correction:"}}),
        Row({{0, "     Ht. of Tide at Local Substation:  H or L whichever is closer in time."}, {106, "+5.6 ft"}}),
        Row({{0, "     Calculated Correction:   Subtract from H or Add to L"}, {106, "-2.1 ft"}}),
        Row({{15, "Predicted Height of Tide at Desired Time at Local (Table 2) Substation"}, {106, "+3.5 ft"}}),
    };
    // Row builds an expected line from (column, text) pairs; the times sit at column 104 and the
    // feet at 106.
    EXPECT_EQ(Lines(canvas), expected);
    // The circled choices: the nearer tide is the high one, the tide falls.
    const std::vector<std::string> bold = {"  Time Interval Between:", "DT~H", "  Values for Calculation:", "Fall (H-L)",
                                           "H", "  Application of Calculated Correction:", "H", " Subtract from H"};
    // BoldTexts reads back the bold runs in print order: the headings and the chosen half of each
    // H-or-L choice.
    EXPECT_EQ(BoldTexts(canvas), bold);
    // Thirteen lines one text line apart from 2100 twips down.
    const auto lines = canvas.TextLines();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines.front().yTwips, 2100);
    EXPECT_EQ(lines.back().yTwips, 2100 + 12 * canvas.Cell().lineHeightTwips);
}

TEST_F(HeightOfTide, Table3RoundsItsArgumentsButPrintsThemUnrounded)
{
    // With the rounded arguments (D 380, R 5.0, F = 13/30), C = 5.0 × (1 - cos 78°)/2 = 1.980,
    // printed 2.0. The height is 5.6 - 1.98 = 3.62, printed 3.6. The printed lines still show the
    // unrounded 6 h 18 m and 5.2 ft.
    Form23Entries e = Entries("0412", "5.6", "1030", "0.4", "0700", TideMethod::Table3);
    ASSERT_TRUE(Run(e).complete);
    EXPECT_EQ(vars.D, 380);           // 6 h 18 m steps to 6 h 20 m
    EXPECT_FLOAT_EQ(vars.R, 5.0f);    // Int(10.4 + 0.5) / 2
    EXPECT_NEAR(vars.F, 13.0 / 30, 1e-7);
    EXPECT_FLOAT_EQ(vars.C, 2.0f);    // 1.980
    EXPECT_FLOAT_EQ(vars.TideHeight, 3.6f);
    const auto lines = Lines(canvas);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[4], "  Entering Arguments for Table 3:");
    EXPECT_EQ(lines[5], Row({{0, "     Duration of Rise (L-H) or Fall (H-L)"}, {104, " 6  h 18 m"}}));
    EXPECT_EQ(lines[7], Row({{0, "     Range of Tide at Local (Table 2) Substation"}, {106, "5.2 ft"}}));
    EXPECT_EQ(lines[8], Row({{30, "Height of Tide Correction from Table 3"}, {106, "2.0 ft"}}));
    EXPECT_EQ(lines[9], "  Application of Table 3 Correction:");
    EXPECT_EQ(lines[11], Row({{0, "     Table 3 Correction:   Subtract from H or Add to L"}, {106, "-2.0 ft"}}));
    EXPECT_EQ(lines[12].substr(106), "+3.6 ft");
}

// One Rule or AltRule run; the three strings are compared from column 106 onward.
struct RuleCase {
    const char* why;
    TideMethod method;
    const char* high;
    const char* highHt;
    const char* low;
    const char* lowHt;
    const char* desired;
    const char* percent;     // line 7's number and "%"
    const char* correction;  // line 9
    const char* height;      // line 13
};

TEST_F(HeightOfTide, RulesOfTwelfthsWorkFromThePrecedingTide)
{
    // At 0635, 2 h 35 m after the high counts as 3 hours: 50 % of the 4.0 ft range is 2.0, and 5.0
    // - 2.0 = 3.0. 2 h 10 m counts as 2 hours: 25 % of 5.0 is 1.25. When the 0400 low precedes, 10
    // % of 4.0 = 0.4 is added to 1.0. In the alternate rule the 378 minutes split into sixths of
    // 63, giving marks at 0412, 0515, 0618 and 0721; 0700 is nearest 0721, mark 3, and 50 % of 5.2
    // = 2.6.
    const RuleCase cases[] = {
        {"high 2 h 35 m before: 3 hours, 50 %", TideMethod::Rule, "0400", "5.0", "1000", "1.0", "0635", " 50 %",
         "2.0 ft", "+3.0 ft"},
        {"high 2 h 10 m before: 2 hours; 4.25 prints 4.3, 1.25 prints 1.3", TideMethod::Rule, "0400", "5.5", "1000",
         "0.5", "0610", " 25 %", "1.3 ft", "+4.3 ft"},
        {"low tide 1 h 10 m before: 1 hour, added", TideMethod::Rule, "1000", "5.0", "0400", "1.0", "0510",
         " 10 %", "0.4 ft", "+1.4 ft"},
        {"alternate: D 378, sixths of 63 from 0412, 0700 nearest mark 3", TideMethod::AltRule, "0412", "5.6", "1030",
         "0.4", "0700", " 50 %", "2.6 ft", "+3.0 ft"},
        {"alternate: the fifth sixth gives 95 %", TideMethod::AltRule, "0000", "6.0", "0600", "1.0", "0500",
         " 95 %", "4.8 ft", "+1.3 ft"},
        {"a fall of over 6 1/2 hours: 7 rounded hours take 100 %", TideMethod::Rule, "0000", "6.0", "0800", "1.0",
         "0650", " 100 %", "5.0 ft", "+1.0 ft"},
    };
    // Each case gets fresh entries but shares the fixture's vars and canvas; every Run reprints
    // all thirteen lines.
    for (const RuleCase& c : cases) {
        Form23Entries e = Entries(c.high, c.highHt, c.low, c.lowHt, c.desired, c.method);
        const TideOutcome out = Run(e);
        ASSERT_TRUE(out.complete) << c.why << ": " << out.message;
        const auto lines = Lines(canvas);
        ASSERT_EQ(lines.size(), 13u) << c.why;
        EXPECT_EQ(lines[6].substr(106), c.percent) << c.why;
        EXPECT_EQ(lines[8].substr(106), c.correction) << c.why;
        EXPECT_EQ(lines[12].substr(106), c.height) << c.why;
    }
}

TEST_F(HeightOfTide, RulesCircleThePrecedingTideAndTheirOwnHeadings)
{
    // The 0400 high precedes 0635, so "High" and H are the bold choices. Under AltRule the third
    // line shows the full high-to-low interval, 6 h 00 m, and the bold heading reads back as three
    // runs.
    Form23Entries e = Entries("0400", "5.0", "1000", "1.0", "0635", TideMethod::AltRule);
    ASSERT_TRUE(Run(e).complete);
    const auto lines = Lines(canvas);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[1], "  Time Interval Between:");
    EXPECT_EQ(lines[2], Row({{0, "     Desired Time & Time of preceding Local High or Low Tide"}, {104, " 2  h 35 m"}}));
    EXPECT_EQ(lines[3], Row({{0, "     Time of Local High Tide & Time of Local Low Tide"}, {104, " 6  h 00 m"}}));
    EXPECT_EQ(lines[4], "  Values for Rule of Twelfths (alternate):");
    EXPECT_EQ(lines[5], Row({{0, "     Time Interval from H or L (whichever precedes desired time)"}, {104, " 2  h 35 m"}}));
    EXPECT_EQ(lines[8], Row({{30, "Height of Tide Correction from Rule of Twelfths (alternate)"}, {106, "2.0 ft"}}));
    EXPECT_EQ(lines[9], "  Application of Rule of Twelfths Correction:");
    EXPECT_EQ(lines[10],
              Row({{0, "     Ht. of Tide at Local Substation:  H or L whichever precedes desired time."}, {106, "+5.0 ft"}}));
    EXPECT_EQ(lines[11], Row({{0, "     Rule of Twelfths Correction:   Subtract from H or Add to L"}, {106, "-2.0 ft"}}));
    const std::vector<std::string> bold = {"  Time Interval Between:", "High", "  Values for Rule of Twelfths",
                                           " (alternate)", ":", "H", "  Application of Rule of Twelfths Correction:",
                                           "H", " Subtract from H"};
    EXPECT_EQ(BoldTexts(canvas), bold);
}

TEST_F(HeightOfTide, SubstationDataFromTable2)
{
    Form23Entries e = Entries("0412", "6.0", "1030", "0.4", "0700");
    // High -0 h 30 m moves 0412 to 0342, 222 minutes; low +1 h with empty minutes moves 1030 to
    // 1130, 690. "*0.9" multiplies 6.0 to 5.4, and a lone "-" leaves 0.4 unchanged.
    e.txtTab2HighHour = "-";
    e.txtTab2HighMin = "30";
    e.txtTab2HtHigh = "*0.9";  // a ratio: 0.9 * 6.0
    e.txtTab2LowHour = "+1";
    e.txtTab2LowMin = "";
    e.txtTab2HtLow = "-";
    e.txtTab2Diff = "Pier 7";
    ASSERT_TRUE(Run(e).complete);
    EXPECT_EQ(vars.H, 222);
    EXPECT_EQ(vars.L, 690);
    EXPECT_DOUBLE_EQ(vars.HH, 5.4);
    EXPECT_DOUBLE_EQ(vars.HL, 0.4);
    // The fill-ins the window writes back into its boxes.
    EXPECT_EQ(e.txtTab2HighHour, "-0");
    EXPECT_EQ(e.txtTab2LowMin, "0");
    EXPECT_EQ(e.txtTab2HtLow, "-0");
    EXPECT_EQ(Lines(canvas).front(),
              Row({{0, "  Localized Data:  Pier 7"}, {74, "0342"}, {87, "+5.4"}, {100, "1130"}, {112, "+0.4"}}));
}

TEST_F(HeightOfTide, ALongLocationPushesTheHighTimeToTheNextLine)
{
    Form23Entries e = Entries("0412", "5.6", "1030", "0.4", "0700");
    // "  Localized Data:  " is 19 characters, so 60 more run past column 74. The four values move
    // to a line of their own and the worksheet grows to 14 lines.
    e.txtTab2Diff = std::string(60, 'x');
    ASSERT_TRUE(Run(e).complete);
    const auto lines = Lines(canvas);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "  Localized Data:  " + std::string(60, 'x'));
    EXPECT_EQ(lines[1], Row({{74, "0412"}, {87, "+5.6"}, {100, "1030"}, {112, "+0.4"}}));
}

TEST_F(HeightOfTide, ReferenceCasesOfTheCosineFormula)
{
    // Row layout: [1] is the method, [2] to [6] the five reference boxes, [7] to [12] the Table 2
    // boxes, [14] to [17] the expected localized high time, high height, low time and low height,
    // [18] the correction and [19] the height. [0] and [13] are not read here.
    for (const auto& row : tides_test::ReferenceRows("H")) {
        ASSERT_EQ(row.size(), 20u);
        Form23Entries e;
        e.method = row[1] == "Table3" ? TideMethod::Table3 : TideMethod::Calculation;
        e.txtTimeHigh = row[2];
        e.txtHtHigh = row[3];
        e.txtTimeLow = row[4];
        e.txtHtLow = row[5];
        e.txtDesTime = row[6];
        e.txtTab2HighHour = row[7];
        e.txtTab2HighMin = row[8];
        e.txtTab2HtHigh = row[9];
        e.txtTab2LowHour = row[10];
        e.txtTab2LowMin = row[11];
        e.txtTab2HtLow = row[12];
        // A failure label built from the method and the three times.
        const std::string name = row[1] + " " + row[2] + " " + row[4] + " " + row[6];
        const TideOutcome out = Run(e);
        ASSERT_TRUE(out.complete) << name << ": " << out.message;
        const auto lines = Lines(canvas);
        ASSERT_EQ(lines.size(), 13u) << name;
        // The file holds positive heights unsigned, while the worksheet prints them with "+".
        const auto signedHeight = [](const std::string& x) { return x[0] == '-' ? x : "+" + x; };
        EXPECT_EQ(lines[0], Row({{0, "  Localized Data:"}, {74, row[14]}, {87, signedHeight(row[15])},
                                 {100, row[16]}, {112, signedHeight(row[17])}}))
            << name;
        EXPECT_EQ(lines[8].substr(106), row[18] + " ft") << name;
        EXPECT_EQ(lines[12].substr(106), signedHeight(row[19]) + " ft") << name;
    }
}

// linesLeft is 0 for the early refusals and 1 for the desired-time range check.
struct RefusalCase {
    const char* why;
    Form23Entries entries;
    const char* message;
    TideFocus focus;
    std::size_t linesLeft;
};

TEST_F(HeightOfTide, RefusalsShowTheirMessageAndLeaveFlagZero)
{
    Form23Entries noDesired = Entries("0412", "5.6", "1030", "0.4", "");
    Form23Entries noHigh = Entries("", "5.6", "1030", "0.4", "0700");
    Form23Entries noLow = Entries("0412", "5.6", "", "0.4", "0700");
    Form23Entries equalHeights = Entries("0412", "5.0", "1030", "5.0", "0700");
    Form23Entries lowAboveHigh = Entries("0412", "1.0", "1030", "2.0", "0700");
    Form23Entries allAtOnce = Entries("0600", "5.0", "0600", "1.0", "0600");
    Form23Entries table3NoDuration = Entries("0400", "5.0", "0405", "1.0", "0402", TideMethod::Table3);
    // The 0500 low is moved a day on to 1740 minutes, but the desired 0100 stays at 60, before the
    // 2300 high at 1380, so it falls outside the tides.
    Form23Entries afterMidnight = Entries("2300", "4.2", "0500", "0.3", "0100");
    Form23Entries beforeBoth = Entries("0600", "5.0", "1200", "1.0", "0500", TideMethod::Rule);
    // With tides at 0100 and 0200, a desired 2300 is 21 hours after the low, outside what either
    // rule accepts.
    Form23Entries afterBothRule = Entries("0100", "5.0", "0200", "1.0", "2300", TideMethod::Rule);
    Form23Entries afterBothAlt = Entries("0100", "5.0", "0200", "1.0", "2300", TideMethod::AltRule);
    const RefusalCase cases[] = {
        {"no desired time", noDesired, "You must enter a Desired Time.", TideFocus::DesTime, 0},
        {"no high tide", noHigh, "You must enter a time of high tide.", TideFocus::TimeHigh, 0},
        {"no low tide", noLow, "You must enter a time of low tide.", TideFocus::TimeLow, 0},
        {"equal heights", equalHeights, "Check the tide heights.", TideFocus::None, 0},
        {"low above high", lowAboveHigh, "Check the tide heights.", TideFocus::None, 0},
        {"T, H and L equal", allAtOnce, "Check the data.", TideFocus::None, 0},
        {"Table 3: 5 minutes step to none", table3NoDuration, "Check the data.", TideFocus::None, 0},
        {"0100 is not moved past midnight with the low tide", afterMidnight,
         "Check the data.  Desired Time must be between Localized Time of High and Localized Time of Low.",
         TideFocus::None, 1},
        {"rule: before both tides", beforeBoth,
         "Check the data.  Desired Time must be between Localized Time of High and Localized Time of Low.",
         TideFocus::None, 1},
        {"rule: 21 hours after the low tide", afterBothRule,
         "Check the data.  Desired Time must be between Localized Time of High and Localized Time of Low.",
         TideFocus::None, 1},
        {"alternate rule: after both tides", afterBothAlt,
         "Check the data.  Desired Time must be between Localized Time of High and Localized Time of Low.",
         TideFocus::None, 1},
    };
    for (const RefusalCase& c : cases) {
        // After a complete run, so that the refusal is seen to reset Flag.
        Form23Entries good = Entries("0412", "5.6", "1030", "0.4", "0700");
        ASSERT_TRUE(Run(good).complete);
        ASSERT_EQ(vars.Flag, -1);

        // A copy, because Run writes its fill-ins into the entries it is given.
        Form23Entries e = c.entries;
        const TideOutcome out = Run(e);
        EXPECT_FALSE(out.complete) << c.why;
        EXPECT_EQ(out.message, c.message) << c.why;
        EXPECT_EQ(out.focus, c.focus) << c.why;
        EXPECT_EQ(vars.Flag, 0) << c.why;
        // The thirteen lines of the good run are gone, so the count shows only what the refused
        // run printed.
        EXPECT_EQ(canvas.TextLines().size(), c.linesLeft) << c.why;
    }
}

TEST_F(HeightOfTide, ARuleRefusedOutsideTheTidesKeepsTheLastHeight)
{
    // Keeps vars from the good run into the refused one: Flag drops to 0 as shown above, but
    // TideHeight stays 4.3.
    Form23Entries good = Entries("0400", "5.5", "1000", "0.5", "0610", TideMethod::Rule);
    ASSERT_TRUE(Run(good).complete);
    ASSERT_FLOAT_EQ(vars.TideHeight, 4.3f);
    Form23Entries outside = Entries("0100", "5.0", "0200", "1.0", "2300", TideMethod::Rule);
    EXPECT_FALSE(Run(outside).complete);
    EXPECT_FLOAT_EQ(vars.TideHeight, 4.3f);
}

TEST_F(HeightOfTide, TidesAcrossMidnightAcceptADesiredTimeBeforeMidnight)
{
    // The 0500 low after a 2300 high is moved a day on: 5 × 60 + 1440 = 1740 minutes, so 2330
    // (1410) lies between 1380 and 1740. The printed times stay as typed.
    Form23Entries e = Entries("2300", "4.2", "0500", "0.3", "2330");
    ASSERT_TRUE(Run(e).complete);
    EXPECT_EQ(vars.L, 1740);
    EXPECT_EQ(Lines(canvas).front(),
              Row({{0, "  Localized Data:"}, {74, "2300"}, {87, "+4.2"}, {100, "0500"}, {112, "+0.3"}}));
}

TEST_F(HeightOfTide, EmptyHeightsAreFilledInAsZero)
{
    // An empty low height and the untouched Table 2 boxes come back as "0", an empty time
    // difference as "+0", and a lone "-" as "-0".
    Form23Entries e = Entries("0412", "5.6", "1030", "", "0700");
    ASSERT_TRUE(Run(e).complete);
    EXPECT_EQ(e.txtHtLow, "0");
    EXPECT_EQ(e.txtTab2HtHigh, "0");
    EXPECT_EQ(e.txtTab2HighHour, "+0");
    EXPECT_EQ(e.txtTab2HighMin, "0");
    Form23Entries minus = Entries("0412", "5.6", "1030", "-", "0700");
    ASSERT_TRUE(Run(minus).complete);
    EXPECT_EQ(minus.txtHtLow, "-0");
}

TEST_F(HeightOfTide, ANegativePredictionPrintsItsSign)
{
    // At 1000 the 1030 low is 30 minutes away, so the correction is added to -0.8 and the height
    // stays below zero. It is printed with FormatNumber's "0.0" and its own "-" where positive
    // heights get "+".
    Form23Entries e = Entries("0412", "3.0", "1030", "-0.8", "1000");
    ASSERT_TRUE(Run(e).complete);
    EXPECT_LT(vars.TideHeight, 0);
    EXPECT_EQ(Lines(canvas).back().substr(106), FormatNumber(vars.TideHeight, "0.0") + " ft");
    EXPECT_EQ(Lines(canvas).back().substr(106, 1), "-");
}

} // namespace
