// The tidal-current worksheet in its two phases: the entry checks and the
// localised data, then the factor and the work form for a selected slack and
// maximum. Cases: the worksheet's worked examples, and the rows of
// tests/data/tides_reference.txt (the tables' sine formula, computed by
// tools/tides_reference.py).

#include "core/tools/tides/tidal_current.h"

#include "tides_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace core::tools::tides;
using tides_test::BoldTexts;
using tides_test::Lines;
using tides_test::Row;

// Each test gets a fresh canvas and fresh variables. The loops below, however, run every case on
// the same pair, so their per-case checks of 11 lines expect each run to leave only its own lines
// on the canvas.
struct TidalCurrent : ::testing::Test {
    // The work form is printed on this canvas. The tests read it back as text lines, as bold
    // pieces and as y positions.
    core::frame::Canvas canvas{11520, 4500};
    // Both phases write their intervals, ratio, factor, localised times and velocities here. The
    // tests read their results from it after a run.
    Form24Variables vars;

    /// A slack before flood and a maximum flood at the reference station.
    static Form24Entries FloodEntries(const char* slack, const char* flood, const char* velocity, const char* desired,
                                      CurrentMethod method = CurrentMethod::Calculation)
    {
        // Only the flood slack, the flood maximum, its velocity and the desired time are filled
        // in. Every ebb box and every Table 2 box stays empty, so the first phase writes in its
        // own defaults. The method is Calculation unless one is given.
        Form24Entries e;
        e.txtTimeSlackBeforeFlood = slack;
        e.txtTimeFlood = flood;
        e.txtVelFlood = velocity;
        e.txtDesTime = desired;
        e.method = method;
        return e;
    }

    /// Both phases with the slack before flood and the maximum flood ticked;
    /// the message of the second phase, or of the first.
    std::string RunFlood(Form24Entries& e)
    {
        // A first-phase refusal ends the run with its message and prints nothing, and the second
        // phase is then not called.
        const CurrentStart start = BeginCurrents(e, vars, canvas);
        if (!start.proceed)
            return start.message;
        // Only the flood slack and the flood maximum are ticked; the other selection members keep
        // their defaults. An empty return means both phases passed and the whole work form was
        // printed.
        return FinishCurrents(e, {.slackBeforeFlood = true, .maxFlood = true}, vars, canvas);
    }
};

// Uses the worksheet's worked example. The slack at 2330 and the maximum at 0130 straddle
// midnight, and the desired time 0030 lies between them.
TEST_F(TidalCurrent, CalculationAcrossMidnightPrintsTheWholeWorkForm)
{
    Form24Entries e = FloodEntries("2330", "0130", "2.0", "0030");
    e.txtSetFlood = "45";
    ASSERT_EQ(RunFlood(e), "");
    // 2330 to 0130 across midnight is 120 minutes, and 2330 to 0030 is 60.
    EXPECT_EQ(vars.IntSlackMax, 120);
    EXPECT_EQ(vars.IntSlackDes, 60);
    // 60 over 120 gives 0.5. The sine formula then takes 90 degrees times the ratio, here 45
    // degrees, and keeps its 0.707 to one decimal.
    EXPECT_DOUBLE_EQ(vars.TimeRatio, 0.5);
    EXPECT_DOUBLE_EQ(vars.VelFactor, 0.7);  // sin 45 deg
    // Each row places its texts at 0-based columns. The drift of 1.4 is the 2.00 kn maximum times
    // 0.7, and the set of 45 is printed as three digits with a degree sign.
    const std::vector<std::string> expected = {
        Row({{0, "  Localized Data:"}, {73, "2330"}, {89, "0130"}, {102, "2.00 kn"}}),
        "  Entering Arguments for Calculation:",
        Row({{0, "     Time Interval Between Selected Slack & Max."}, {129, " 2  h 00 m"}}),
        Row({{0, "     Time Interval Between Selected Slack & Desired Time"}, {129, " 1  h 00 m"}}),
        Row({{30, "Velocity Factor from calculation"}, {132, "0.7"}}),
        "  Application of Calculated Factor:",
        Row({{0, "     Max. Velocity at Local (Table 2) Substation: Max. F or Max. E"}, {130, "2.00 kn"}}),
        Row({{0, "     Calculated Velocity Factor:"}, {59, "(Multiply)"}, {130, "x 0.7"}}),
        Row({{0, "  Predicted Tidal Current Velocity at Desired Time at Local (Table 2) Substation"},
             {114, "Drift = "},
             {131, "1.4 kn"}}),
        Row({{0, "  DIRECTION"}, {44, "Direction of Tidal Current (F or E) Desired"}}),
        Row({{0, "  from Table 2"}, {49, "Time at Local (Table 2) Substation"}, {114, "Set = "}, {132, "045\u00B0"}}),
    };
    EXPECT_EQ(Lines(canvas), expected);
    // Only the two headings and the pieces naming the flood selection are bold. The ebb test
    // expects Max. E and E in their place.
    const std::vector<std::string> bold = {"  Entering Arguments for Calculation:", "  Application of Calculated Factor:",
                                           "Max. F", "F"};
    EXPECT_EQ(BoldTexts(canvas), bold);
    const auto lines = canvas.TextLines();
    // The first line is printed at 2300 and the second 240 lower.
    EXPECT_EQ(lines.front().yTwips, 2300);
    EXPECT_EQ(lines[1].yTwips, 2540);
}

// One method with its slack, maximum and desired time, all run with a 2.0 kn flood, and what the
// second phase must give: the factor and the three argument lines as printed.
struct FactorCase {
    const char* why;
    CurrentMethod method;
    const char* slack;
    const char* flood;
    const char* desired;
    double factor;
    const char* line3;  // T as printed, from column 129
    const char* line4;  // t as printed
    const char* line5;  // the factor as printed, from column 132
};

TEST_F(TidalCurrent, VelocityFactorByEachMethod)
{
    // The printed intervals are the raw ones, such as 1 h 52 m for a T of 112, while Table 3A
    // looks up the values stepped to 20 minutes. The calculation cases take sin(90 t / T): 90 x
    // 300 / 120 = 225 degrees gives -0.7. With a T of 180 the 50-90 marks fall 60, 120 and 180
    // minutes from whichever of slack and maximum comes first, so mark 1 from a maximum that comes
    // first means 90 %.
    const FactorCase cases[] = {
        {"3A: T 112 and t 35 step to 120 and 40", CurrentMethod::Table3A, "0100", "0252", "0135", 0.5, " 1  h 52 m",
         " 0  h 35 m", "0.5"},
        {"3A: T 107 steps to 100, t 50 to 60", CurrentMethod::Table3A, "0100", "0247", "0150", 0.8, " 1  h 47 m",
         " 0  h 50 m", "0.8"},
        {"3B: t 60, T 100 after the step give 0.8", CurrentMethod::Table3B, "0100", "0240", "0200", 0.8,
         " 1  h 40 m", " 1  h 00 m", "0.8"},
        {"3B: t steps to 0, ratio 0, factor 0.2", CurrentMethod::Table3B, "0100", "0400", "0105", 0.2, " 3  h 00 m",
         " 0  h 05 m", "0.2"},
        {"3B: ratio 1/3 in the 0.6 class", CurrentMethod::Table3B, "0100", "0400", "0200", 0.6, " 3  h 00 m",
         " 1  h 00 m", "0.6"},
        {"3B: ratio 0.75 in the 0.9 class", CurrentMethod::Table3B, "0100", "0500", "0400", 0.9, " 4  h 00 m",
         " 3  h 00 m", "0.9"},
        {"calculation outside: t 180, T 120, sin 135 deg", CurrentMethod::Calculation, "0100", "0300", "0400", 0.7,
         " 2  h 00 m", " 3  h 00 m", "0.7"},
        {"calculation beyond 2 T: negative", CurrentMethod::Calculation, "0100", "0300", "0600", -0.7, " 2  h 00 m",
         " 5  h 00 m", "-0.7"},
        {"50-90: mark 1 of slack first", CurrentMethod::Rule5090, "1640", "1940", "1750", 0.5, " 3  h 00 m",
         " 1  h 10 m", " 50 %"},
        {"50-90: midway between marks 1 and 2 takes 2", CurrentMethod::Rule5090, "1640", "1940", "1810", 0.9,
         " 3  h 00 m", " 1  h 30 m", " 90 %"},
        {"50-90: maximum first, mark 1", CurrentMethod::Rule5090, "1940", "1640", "1750", 0.9, " 3  h 00 m",
         " 1  h 50 m", " 90 %"},
        {"50-90: across midnight, slack first", CurrentMethod::Rule5090, "2300", "0200", "0010", 0.5, " 3  h 00 m",
         " 1  h 10 m", " 50 %"},
        {"50-90: across midnight, maximum first", CurrentMethod::Rule5090, "0200", "2300", "0010", 0.9, " 3  h 00 m",
         " 1  h 50 m", " 90 %"},
        {"50-90: across midnight, after the maximum", CurrentMethod::Rule5090, "2300", "0200", "0150", 1.0,
         " 3  h 00 m", " 2  h 50 m", " 100 %"},
    };
    for (const FactorCase& c : cases) {
        Form24Entries e = FloodEntries(c.slack, c.flood, "2.0", c.desired, c.method);
        // Each case must pass both phases; the why text names the case that failed.
        ASSERT_EQ(RunFlood(e), "") << c.why;
        EXPECT_NEAR(vars.VelFactor, c.factor, 1e-12) << c.why;
        const auto lines = Lines(canvas);
        // Eleven lines: line one from the first phase and ten from the second, as in the worked
        // example.
        ASSERT_EQ(lines.size(), 11u) << c.why;
        // Indices 2 to 4 hold T, t and the factor. The 50-90 rule prints its factor as a percent
        // instead of a decimal.
        EXPECT_EQ(lines[2].substr(129), c.line3) << c.why;
        EXPECT_EQ(lines[3].substr(129), c.line4) << c.why;
        EXPECT_EQ(lines[4].substr(132), c.line5) << c.why;
        // The drift is the 2.0 kn maximum times the factor, compared as a float: 0.7 gives 1.4 and
        // -0.7 gives -1.4.
        EXPECT_FLOAT_EQ(vars.PredictedDrift, static_cast<float>(2.0 * c.factor)) << c.why;
    }
}

// For the same entries, 3A and 3B print the same four texts. The 50-90 rule changes the argument
// heading, the factor source and the application heading, but keeps the Table 3 factor line.
TEST_F(TidalCurrent, HeadingsNameTheMethod)
{
    struct Case {
        CurrentMethod method;
        const char* arguments;
        const char* source;
        const char* application;
        const char* factorLine;
    };
    const Case cases[] = {
        {CurrentMethod::Table3A, "  Entering Arguments for Table 3 (from Localized Data):", "Velocity Factor from Table 3",
         "  Application of Table 3 Factor:", "     Table 3 Velocity Factor:"},
        {CurrentMethod::Table3B, "  Entering Arguments for Table 3 (from Localized Data):", "Velocity Factor from Table 3",
         "  Application of Table 3 Factor:", "     Table 3 Velocity Factor:"},
        {CurrentMethod::Rule5090, "  Entering Arguments for 50-90 Rule:",
         "Velocity Factor from 50-90 Rule (as percent change)", "  Application of 50-90 Rule Factor:",
         "     Table 3 Velocity Factor:"},
    };
    for (const Case& c : cases) {
        // Slack 0100, maximum 0400 and desired time 0200 pass the second phase under each of the
        // three methods.
        Form24Entries e = FloodEntries("0100", "0400", "2.0", "0200", c.method);
        ASSERT_EQ(RunFlood(e), "");
        const auto lines = Lines(canvas);
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[1], c.arguments);
        // The factor source starts at column 30, as in the worked example's fifth row.
        EXPECT_EQ(lines[4].substr(30, std::string(c.source).size()), c.source);
        EXPECT_EQ(lines[5], c.application);
        EXPECT_EQ(lines[7].substr(0, std::string(c.factorLine).size()), c.factorLine);
    }
}

TEST_F(TidalCurrent, EbbSelectionUsesTheEbbVelocityAndSet)
{
    // Both a flood pair and an ebb pair are entered. The desired time 1400 lies between the ebb
    // slack at 1300 and the ebb maximum at 1600.
    Form24Entries e;
    e.txtDesTime = "1400";
    e.txtTimeSlackBeforeFlood = "0800";
    e.txtTimeFlood = "1100";
    e.txtVelFlood = "1.0";
    e.txtTimeSlackBeforeEbb = "1300";
    e.txtTimeEbb = "1600";
    e.txtVelEbb = "2.35";
    e.txtTab2EbbMult = "0.6";
    e.txtSetFlood = "10";
    e.txtSetEbb = "190";
    const CurrentStart start = BeginCurrents(e, vars, canvas);
    ASSERT_TRUE(start.proceed);
    // With both pairs entered, the first phase does not pick the selection itself, unlike the
    // flood-only entries of FirstPhaseFillsInAndLocalizes.
    EXPECT_FALSE(start.autoSelect);
    EXPECT_FLOAT_EQ(vars.VelE, 1.41f);  // 2.35 * 0.6
    // Line one carries both pairs, with the ebb pair from column 116. The ebb velocity is printed
    // already multiplied by the Table 2 ebb factor.
    EXPECT_EQ(Lines(canvas).front(), Row({{0, "  Localized Data:"}, {73, "0800"}, {89, "1100"}, {102, "1.00 kn"},
                                          {116, "1300"}, {132, "1600"}, {145, "1.41 kn"}}));
    // Ticking the ebb pair makes the second phase use the ebb velocity on the seventh line and the
    // ebb set of 190 on the last.
    ASSERT_EQ(FinishCurrents(e, {.slackBeforeEbb = true, .maxEbb = true}, vars, canvas), "");
    const auto lines = Lines(canvas);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[6].substr(130), "1.41 kn");
    EXPECT_EQ(lines[10].substr(132), "190\u00B0");
    const std::vector<std::string> bold = {"  Entering Arguments for Calculation:", "  Application of Calculated Factor:",
                                           "Max. E", "E"};
    EXPECT_EQ(BoldTexts(canvas), bold);
}

// Each refusal returns its message and prints nothing. Only a missing desired time asks for the
// focus to move to that box.
TEST_F(TidalCurrent, FirstPhaseRefusals)
{
    struct Case {
        const char* why;
        Form24Entries entries;
        const char* message;
        bool focus;
    };
    Form24Entries noDesired = FloodEntries("0100", "0300", "2.0", "");
    Form24Entries noMaximum = FloodEntries("0100", "", "2.0", "0200");
    // Two slacks without any maximum are refused with the same message as a single slack.
    Form24Entries twoSlacks = FloodEntries("0100", "", "2.0", "0200");
    twoSlacks.txtTimeSlackBeforeEbb = "0700";
    Form24Entries noSlack = FloodEntries("", "0300", "2.0", "0200");
    Form24Entries noVelocity = FloodEntries("0100", "0300", "", "0200");
    Form24Entries zeroVelocity = FloodEntries("0100", "0300", "0", "0200");
    const Case cases[] = {
        {"no desired time", noDesired, "You must enter a Desired Time.", true},
        {"no maximum", noMaximum, "You must have at least one slack time and at least one flood or ebb time entered.",
         false},
        {"two slacks, no maximum", twoSlacks,
         "You must have at least one slack time and at least one flood or ebb time entered.", false},
        {"no slack", noSlack, "You must have at least one slack time and at least one flood or ebb time entered.", false},
        {"no velocity", noVelocity, "At least one of the Flood or Ebb Velocities must be greater than zero.", false},
    };
    for (const Case& c : cases) {
        // A copy is taken because the first phase writes back into the entries it is given.
        Form24Entries e = c.entries;
        const CurrentStart start = BeginCurrents(e, vars, canvas);
        EXPECT_FALSE(start.proceed) << c.why;
        EXPECT_EQ(start.message, c.message) << c.why;
        EXPECT_EQ(start.focusDesTime, c.focus) << c.why;
        // The canvas stays empty, so each refusal comes before line one is printed.
        EXPECT_TRUE(canvas.TextLines().empty()) << c.why;
    }
    // Only emptiness is tested: a typed 0 passes.
    EXPECT_TRUE(BeginCurrents(zeroVelocity, vars, canvas).proceed);
}

TEST_F(TidalCurrent, FirstPhaseFillsInAndLocalizes)
{
    // The Table 2 slack difference of -0 h 30 m moves the 0010 slack back before midnight. The
    // other Table 2 boxes are left empty or half filled to check what the first phase writes back.
    Form24Entries e = FloodEntries("0010", "0300", "2.0", "0100");
    e.txtTab2SlackFHour = "-0";
    e.txtTab2SlackFMin = "30";
    e.txtTab2FloodHour = "-";
    const CurrentStart start = BeginCurrents(e, vars, canvas);
    ASSERT_TRUE(start.proceed);
    EXPECT_TRUE(start.autoSelect);
    EXPECT_TRUE(start.entered.slackBeforeFlood && start.entered.maxFlood);
    EXPECT_FALSE(start.entered.slackBeforeEbb || start.entered.maxEbb);
    EXPECT_EQ(vars.TimeSBF, 1420);  // 0010 - 30 minutes, brought into the day
    // A lone '-' hour is written back as '-0', empty minutes as '0', an empty hour as '+0' and an
    // empty multiplier as '1'.
    EXPECT_EQ(e.txtTab2FloodHour, "-0");
    EXPECT_EQ(e.txtTab2FloodMin, "0");
    EXPECT_EQ(e.txtTab2SlackEHour, "+0");
    EXPECT_EQ(e.txtTab2EbbMin, "0");
    EXPECT_EQ(e.txtTab2FloodMult, "1");
    EXPECT_EQ(e.txtTab2EbbMult, "1");
    // With a multiplier of 1, the flood velocity stays at 2.0 kn.
    EXPECT_FLOAT_EQ(vars.VelF, 2.0f);
    // The slack is printed as 2340, which is the localised 1420 minutes shown on the clock.
    EXPECT_EQ(Lines(canvas), std::vector<std::string>{Row(
                                 {{0, "  Localized Data:"}, {73, "2340"}, {89, "0300"}, {102, "2.00 kn"}})});
}

TEST_F(TidalCurrent, ALongLocationPushesTheFirstTimeToTheNextLine)
{
    // A 60-character txtTab2Diff fills line one, so the times start on line two at their usual
    // columns.
    Form24Entries e = FloodEntries("0100", "0300", "2.0", "0200");
    e.txtTab2Diff = std::string(60, 'x');
    ASSERT_TRUE(BeginCurrents(e, vars, canvas).proceed);
    const auto lines = Lines(canvas);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], Row({{73, "0100"}, {89, "0300"}, {102, "2.00 kn"}}));
}

TEST_F(TidalCurrent, SecondPhaseRefusalsKeepLineOne)
{
    struct Case {
        const char* why;
        const char* slack;
        const char* flood;
        const char* desired;
        CurrentMethod method;
        const char* message;
    };
    // The desired time must lie strictly between the selected slack and maximum; equal to either,
    // it is refused with the longer message. Slack and maximum at the same time, or 3A's 5-minute
    // T that the 20-minute step turns into 0, get the short message.
    const Case cases[] = {
        {"desired at the selected maximum", "0100", "0300", "0300", CurrentMethod::Calculation,
         "Check the data.  Desired Time must be between Localized Time of selected Flood and Localized Time of "
         "selected Maximum."},
        {"desired at the selected slack", "0100", "0300", "0100", CurrentMethod::Table3A,
         "Check the data.  Desired Time must be between Localized Time of selected Flood and Localized Time of "
         "selected Maximum."},
        {"slack and maximum at one time", "0100", "0100", "0200", CurrentMethod::Calculation, "Check the data."},
        {"3A: 5 minutes apart step to none", "0100", "0105", "0103", CurrentMethod::Table3A, "Check the data."},
        {"50-90: slack and maximum at one time", "0100", "0100", "0200", CurrentMethod::Rule5090, "Check the data."},
    };
    for (const Case& c : cases) {
        Form24Entries e = FloodEntries(c.slack, c.flood, "2.0", c.desired, c.method);
        EXPECT_EQ(RunFlood(e), c.message) << c.why;
        EXPECT_EQ(canvas.TextLines().size(), 1u) << c.why;
    }
}

TEST_F(TidalCurrent, ReferenceCasesOfTheSineFormula)
{
    // Each C row reads: method, slack, maximum, velocity, Table 2 flood multiplier and desired
    // time, then a column not read here, then the expected localised velocity, factor and drift.
    for (const auto& row : tides_test::ReferenceRows("C")) {
        ASSERT_EQ(row.size(), 11u);
        // Any method other than Table3A is run as Calculation.
        const CurrentMethod method = row[1] == "Table3A" ? CurrentMethod::Table3A : CurrentMethod::Calculation;
        Form24Entries e = FloodEntries(row[2].c_str(), row[3].c_str(), row[4].c_str(), row[6].c_str(), method);
        e.txtTab2FloodMult = row[5];
        const std::string name = row[1] + " " + row[2] + " " + row[3] + " " + row[6];
        ASSERT_EQ(RunFlood(e), "") << name;
        const auto lines = Lines(canvas);
        ASSERT_EQ(lines.size(), 11u) << name;
        // The localised velocity shows the multiplier already applied, and the drift is read from
        // column 131.
        EXPECT_EQ(lines[0].substr(102), row[8] + " kn") << name;
        EXPECT_EQ(lines[4].substr(132), row[9]) << name;
        EXPECT_EQ(lines[8].substr(131), row[10] + " kn") << name;
    }
}

TEST(Table3B, ThresholdsIncludeOnlyTheFirstBound)
{
    // Each pair is a ratio and its factor. 0.087 still gives 0.2 but 0.0871 gives 0.3, 0.1489
    // gives 0.3 while 0.149 gives 0.4, 0.767 starts the 1.0 class, and ratios past 1 stay at 1.0.
    const std::pair<double, double> cases[] = {
        {0.0, 0.2},   {0.087, 0.2}, {0.0871, 0.3}, {0.149, 0.4}, {0.1489, 0.3}, {0.208, 0.5}, {0.29, 0.6},
        {0.366, 0.7}, {0.486, 0.8}, {0.594, 0.9},  {0.7669, 0.9}, {0.767, 1.0}, {1.5, 1.0},
    };
    // The comparison is exact, so the factors must come back as these very literals.
    for (const auto& [ratio, factor] : cases)
        EXPECT_EQ(Table3BFactor(ratio), factor) << ratio;
}

} // namespace
