// "Distances": the worked examples, the refusals, the corrected angle's
// display, the dip and index-correction rules of the window, and the five
// problems against reference rows of the distance tables computed from exact
// geometry (tests/data/calculators_reference.txt).

#include "calculators_test_support.h"
#include "core/frame/number_format.h"
#include "core/tools/calculators/distances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace calc = core::tools::calculators;
using calc::DistanceProblem;
using calculators_test::Lines;
using calculators_test::ReferenceRows;

// Runs Calculate as soon as it is built and keeps the entries, variables, canvas and outcome. The
// entries are its own copy because Calculate can edit them, for example by emptying seconds boxes.
struct Calculated {
    calc::Form14Entries entries;
    calc::Form14Variables vars;
    core::frame::Canvas canvas{9465, 4485};
    calc::DistancesOutcome outcome;

    explicit Calculated(calc::Form14Entries e) : entries(std::move(e)) { outcome = calc::Calculate(entries, vars, canvas); }
};

calc::Form14Entries Entries(DistanceProblem problem, std::string he, std::string ho, std::string hsDeg,
                            std::string hsMin)
{
    calc::Form14Entries e;
    e.problem = problem;
    e.txtHE = std::move(he);
    e.txtHO = std::move(ho);
    e.txtHsDeg = std::move(hsDeg);
    e.txtHsMin = std::move(hsMin);
    return e;
}

struct WorkedExample {
    const char* source;
    calc::Form14Entries entries;
    std::vector<std::string> lines;
};

TEST(Distances, WorkedExamples)
{
    // Every worked example prints with no message. The horizon distance grows with the root of the
    // height, about 1.17 nm per root foot: 3.7 nm for 10 ft, and 3.5 + 11.7 = 15.2 nm for 9 and
    // 100 ft. Miles are nautical miles × 1.1508. The sea-horizon problems subtract the dip from
    // the angle: 30' - 3.07' gives 26.9', and 1' - 3.07' gives -2.1'.
    const WorkedExample cases[] = {
        {"horizon, 10 ft", Entries(DistanceProblem::DistHorizon, "10", "", "", ""),
         {"Distance of the Horizon", "3.7 nm = 4.3 mi"}},
        {"horizon, empty box", Entries(DistanceProblem::DistHorizon, "", "", "", ""),
         {"Distance of the Horizon", "0.0 nm = 0.0 mi"}},
        {"geographical range, 9 and 100 ft", Entries(DistanceProblem::GeogRange, "9", "100", "", ""),
         {"Geographical Range of Visibility", "15.2 nm = 17.5 mi"}},
        {"waterline to top, 100 ft, 1 deg", Entries(DistanceProblem::VertWaterTop, "", "100", "1", "0"),
         {"Distance to Object", "0.94 nm = 1.09 mi", "(Corrected Vertical Angle 1\u00B000.0')"}},
        {"waterline to sea horizon, 30 ft, 10'", Entries(DistanceProblem::VertWaterSea, "30", "", "0", "10"),
         {"Distance to Object", "2319 yards = 1.14 nm = 1.32 mi", "(Corrected Vertical Angle 0\u00B010.0')"}},
        {"sea horizon to top, 10 and 200 ft, 30'", Entries(DistanceProblem::VertSeaTop, "10", "200", "0", "30"),
         {"Distance to Object", "3.8 nm = 4.3 mi", "(Corrected Vertical Angle 0\u00B026.9')"}},
        {"sea horizon to top, angle below the horizon after dip",
         Entries(DistanceProblem::VertSeaTop, "10", "200", "0", "1"),
         {"Distance to Object", "18.8 nm = 21.6 mi", "(Corrected Vertical Angle -0\u00B002.1')"}},
        {"sea horizon to top, equal heights pass", Entries(DistanceProblem::VertSeaTop, "50", "50", "0", "30"),
         {"Distance to Object", "0.0 nm = 0.0 mi", "(Corrected Vertical Angle 0\u00B023.1')"}},
    };
    for (const auto& c : cases) {
        Calculated run(c.entries);
        EXPECT_EQ(run.outcome.message, "") << c.source;
        EXPECT_EQ(Lines(run.canvas), c.lines) << c.source;
    }
}

TEST(Distances, OutputStartsBelowTheRuleAtItsTabColumns)
{
    Calculated run(Entries(DistanceProblem::DistHorizon, "10", "", "", ""));
    const auto lines = run.canvas.TextLines();
    // Two lines: the heading and the result.
    ASSERT_EQ(lines.size(), 2u);
    // Output starts at y 3850 twips, below the rule.
    EXPECT_DOUBLE_EQ(lines[0].yTwips, 3850);
    // Tab 54 and Tab 56: columns 53 and 55 counted from 0.
    EXPECT_EQ(lines[0].text.find_first_not_of(' '), 53u);
    EXPECT_EQ(lines[1].text.find_first_not_of(' '), 55u);
}

TEST(Distances, SeaHorizonToTopUsesTheNaturalDip)
{
    Calculated run(Entries(DistanceProblem::VertSeaTop, "10", "200", "0", "30"));
    // For 10 ft the dip is 0.970003 × √10 = 3.0674', which is taken off the 30' sextant angle.
    EXPECT_NEAR(run.vars.dipArcmin, 3.0674, 0.00005);
    EXPECT_NEAR(run.vars.correctedAngleDeg * 60, 26.9326, 0.00005);
    Calculated below(Entries(DistanceProblem::VertSeaTop, "10", "200", "0", "1"));
    EXPECT_NEAR(below.vars.correctedAngleDeg * 60, -2.0674, 0.00005);
}

TEST(Distances, RefusalsPrintNothing)
{
    struct Case {
        const char* what;
        calc::Form14Entries entries;
        std::string_view message;
    };
    // A reading off the arc of 55' with the degrees box left empty; every vertical-angle problem
    // refuses it.
    auto reading = [](DistanceProblem p) {
        auto e = Entries(p, "10", "200", "1", "0");
        e.cboIE = "off the arc (rdg.)";
        e.txtIEmin = "55";
        return e;
    };
    // The index correction is given as a value off the arc, so it is added: 89°59.9' + 0.2' =
    // 90°00.1', which is refused as above 90.
    auto offTheArc = [](DistanceProblem p, std::string hsDeg, std::string hsMin, std::string ieMin) {
        auto e = Entries(p, "", "100", std::move(hsDeg), std::move(hsMin));
        e.cboIE = "off the arc (val.)";
        e.txtIEmin = std::move(ieMin);
        return e;
    };
    // With the index correction on the arc, it is subtracted: 5' - 6' = -1', which is not
    // positive.
    auto onTheArc = [](DistanceProblem p, std::string hsMin, std::string ieMin) {
        auto e = Entries(p, "10", "100", "0", std::move(hsMin));
        e.txtIEmin = std::move(ieMin);
        return e;
    };
    const Case cases[] = {
        {"eye above object", Entries(DistanceProblem::VertSeaTop, "201", "200", "0", "30"), calc::kEyeAboveObject},
        {"eye above object, metres against feet", [] {
             // 61 m is about 200.1 ft, so it tops a 200 ft object once both heights are in the
             // same unit.
             auto e = Entries(DistanceProblem::VertSeaTop, "61", "200", "0", "30");
             e.cboHE = "m";
             return e;
         }(),
         calc::kEyeAboveObject},
        {"reading, waterline to top", reading(DistanceProblem::VertWaterTop), calc::kIeOffTheArcZero},
        {"reading, waterline to sea", reading(DistanceProblem::VertWaterSea), calc::kIeOffTheArcZero},
        {"reading, sea to top", reading(DistanceProblem::VertSeaTop), calc::kIeOffTheArcZero},
        {"angle 0, waterline to top", Entries(DistanceProblem::VertWaterTop, "", "100", "", ""),
         calc::kAngleNotPositive},
        {"index error takes the angle below 0", onTheArc(DistanceProblem::VertWaterSea, "5", "6"),
         calc::kAngleNotPositive},
        {"90 deg 00.1', waterline to top", offTheArc(DistanceProblem::VertWaterTop, "89", "59.9", "0.2"),
         calc::kAngleAbove90},
        {"90 deg 00.1', waterline to sea", offTheArc(DistanceProblem::VertWaterSea, "89", "59.9", "0.2"),
         calc::kAngleAbove90},
        {"90 deg 00.1', sea to top", offTheArc(DistanceProblem::VertSeaTop, "89", "59.9", "0.2"),
         calc::kAngleAbove90},
        // Left open by the tables: the angle with the dip reaches 90 degrees.
        {"waterline to sea at 90 deg with a height of eye", [] {
             auto e = Entries(DistanceProblem::VertWaterSea, "100", "", "89", "59");
             e.cboIE = "off the arc (val.)";
             e.txtIEmin = "1";
             return e;
         }(),
         calc::kAngleWithDipReaches90},
    };
    // Every refusal names its message and leaves the canvas with no drawing operations at all.
    for (const auto& c : cases) {
        Calculated run(c.entries);
        EXPECT_EQ(run.outcome.message, c.message) << c.what;
        EXPECT_TRUE(run.canvas.Ops().empty()) << c.what;
    }
    // A sea-horizon problem with the eye below the object is not refused for
    // an angle below the horizon.
    Calculated low(onTheArc(DistanceProblem::VertSeaTop, "5", "6"));
    EXPECT_EQ(low.outcome.message, "");
}

TEST(Distances, AnAngleOfExactly90Passes)
{
    // 89°59' plus 1' off the arc is exactly 90°, which the refusal does not catch because it
    // applies only above 90.
    auto e = Entries(DistanceProblem::VertWaterTop, "", "100", "89", "59");
    e.cboIE = "off the arc (val.)";
    e.txtIEmin = "1";
    Calculated top(e);
    EXPECT_EQ(top.outcome.message, "");
    EXPECT_EQ(Lines(top.canvas), (std::vector<std::string>{"Distance to Object", "0.00 nm = 0.00 mi",
                                                           "(Corrected Vertical Angle 90\u00B000.0')"}));
    e.problem = DistanceProblem::VertWaterSea;  // no height of eye: the sea horizon is at the eye's horizontal
    Calculated sea(e);
    EXPECT_EQ(sea.outcome.message, "");
    e.problem = DistanceProblem::VertSeaTop;
    Calculated seaTop(e);
    EXPECT_EQ(seaTop.outcome.message, "");
}

TEST(Distances, IndexCorrection)
{
    struct Case {
        const char* mode;
        const char* deg;
        const char* min;
        double icArcmin;
    };
    // A reading off the arc is 60 × degrees - minutes: 2°22.3' gives 120 - 22.3 = 97.7. A value
    // off the arc is taken as it stands: 1°37.7' gives 97.7. A correction on the arc is negative.
    const Case cases[] = {
        {"off the arc (rdg.)", "2", "22.3", 97.7},
        {"off the arc (val.)", "1", "37.7", 97.7},
        // A reading of d deg 0.0' is the whole d degrees, next to 2 deg 0.1'.
        {"off the arc (rdg.)", "2", "0", 120.0},
        {"off the arc (rdg.)", "2", "", 120.0},
        {"off the arc (rdg.)", "2", "0.1", 119.9},
        {"on the arc", "0", "3", -3.0},
    };
    for (const auto& c : cases) {
        auto e = Entries(DistanceProblem::VertWaterTop, "", "100", "5", "0");
        e.cboIE = c.mode;
        e.txtIEdeg = c.deg;
        e.txtIEmin = c.min;
        Calculated run(e);
        EXPECT_NEAR(run.vars.icArcmin, c.icArcmin, 1e-9) << c.mode << " " << c.deg << " " << c.min;
        // The corrected angle is the 5° sextant angle plus the correction converted to degrees.
        EXPECT_NEAR(run.vars.correctedAngleDeg, 5 + c.icArcmin / 60, 1e-12) << c.mode;
    }
}

TEST(Distances, HeightsAndTheDipRule)
{
    struct Case {
        const char* he;
        const char* unit;
        double feet;
        double dipArcmin;
    };
    // Metres are multiplied by 3.28095 and centimetres by 0.0328095 to get feet, and inches are
    // divided by 12. The rows show the dip formula depends on the height. 7.65 ft uses 0.970003 ×
    // √7.7 = 2.692', while 7.6 ft uses 2.4 + 0.15 × 1.6 = 2.64'. 0.5 m gives 1.79 × 0.5, but 1.6 m
    // gives 1.79 × √1.6 and 12 m gives 1.76 × √12.
    const Case cases[] = {
        {"12", "m", 39.3714, 1.76 * std::sqrt(12.0)},
        {"12", "in", 1.0, 0.7},
        {"60", "in", 5.0, 2.15},
        {"150", "cm", 150 * 0.0328095, 1.79 * std::sqrt(1.5)},
        // The distance uses 7.65 ft (as single precision holds it); the dip 7.7 ft.
        {"7.65", "ft", static_cast<double>(7.65f), 0.970003 * std::sqrt(7.7)},
        {"7.6", "ft", static_cast<double>(7.6f), 2.4 + 0.15 * 1.6},
        {"3.9", "ft", static_cast<double>(3.9f), 1.4 + 0.25 * 1.9},
        {"5.9", "ft", static_cast<double>(5.9f), 1.9 + 0.25 * 1.9},
        {"1.6", "m", 1.6 * 3.28095, 1.79 * std::sqrt(1.6)},
        {"0.5", "m", 0.5 * 3.28095, 1.79 * 0.5},
    };
    for (const auto& c : cases) {
        calc::Form14Entries e;
        e.txtHE = c.he;
        e.cboHE = c.unit;
        calc::Form14Variables v;
        calc::HeightConversion(e, v);
        EXPECT_NEAR(v.heightOfEyeFeet, c.feet, 1e-6) << c.he << " " << c.unit;
        // Dip reads the entries by itself and does not use the converted heights.
        EXPECT_NEAR(calc::Dip(e), c.dipArcmin, 1e-9) << c.he << " " << c.unit;
    }

    calc::Form14Entries object;
    object.txtHO = "100";
    object.cboHO = "m";
    calc::Form14Variables v;
    calc::HeightConversion(object, v);
    // Object heights use the same metre factor: 100 × 3.28095.
    EXPECT_DOUBLE_EQ(v.heightOfObjectFeet, 328.095);
}

TEST(Distances, CorrectedAngleDisplay)
{
    // One minus sign for a negative angle.
    auto negative = Entries(DistanceProblem::VertSeaTop, "", "", "0", "0");
    // In the default on-the-arc mode, 1°30' is subtracted from a 0° sextant angle, giving -1°30'.
    // It prints with a single minus sign before the degrees.
    negative.txtIEdeg = "1";
    negative.txtIEmin = "30";
    Calculated n(negative);
    ASSERT_EQ(n.outcome.message, "");
    EXPECT_EQ(Lines(n.canvas).back(), "(Corrected Vertical Angle -1\u00B030.0')");

    // Minutes that round to 60.0 print as the next whole degree.
    auto carry = Entries(DistanceProblem::VertWaterTop, "", "100", "0", "59");
    // 0°59'58" is 59.967', which angleArcmin holds as 60.0. The line then prints the next whole
    // degree instead of 60.0 minutes.
    carry.optHsDMS = true;
    carry.txtHsSec = "58";
    Calculated c(carry);
    EXPECT_DOUBLE_EQ(c.vars.angleArcmin, 60.0);
    EXPECT_EQ(Lines(c.canvas).back(), "(Corrected Vertical Angle 1\u00B000.0')");

    // DMS: 0 deg 30' 30" is 30.5'; in DM.m the seconds boxes are emptied first.
    auto dms = Entries(DistanceProblem::VertWaterTop, "", "100", "0", "30");
    dms.optHsDMS = true;
    dms.txtHsSec = "30";
    // 30' 30" is 30.5'.
    Calculated d(dms);
    EXPECT_NEAR(d.vars.correctedAngleDeg * 60, 30.5, 1e-12);
    EXPECT_FALSE(d.outcome.secondsEmptied);
    // Outside DMS mode the seconds boxes are emptied and ignored, and the copy's entries show the
    // emptied boxes.
    dms.optHsDMS = false;
    dms.txtIESec = "12";
    Calculated m(dms);
    EXPECT_NEAR(m.vars.correctedAngleDeg * 60, 30.0, 1e-12);
    EXPECT_TRUE(m.outcome.secondsEmptied);
    EXPECT_EQ(m.entries.txtHsSec, "");
    EXPECT_EQ(m.entries.txtIESec, "");
}

// The tables' closed formulas against exact geometry with refraction as an
// enlarged earth radius. The formulas are that geometry's small-angle forms:
// they agree to a few parts in 10^4 at the greatest heights, and the printed
// figures agree.
TEST(Distances, HorizonAndGeographicalRangeAgainstTables12And13)
{
    // The closed formulas are held to 2.5 parts in 10^4 of the reference. The rows are also
    // printed with one decimal and compared, since the printed figure is what the user sees.
    constexpr double kRelative = 2.5e-4;
    // ReferenceRows picks the rows tagged with the given table name. Each row carries its inputs
    // in in, the expected values in out, and its source line in text.
    for (const auto& row : ReferenceRows("T12")) {
        const double ref = std::stod(row.out[0]);
        const double got = calc::HorizonDistanceNm(row.in[0]);
        EXPECT_NEAR(got, ref, ref * kRelative) << row.text;
        EXPECT_EQ(core::frame::FormatNumber(got, "#0.0"), core::frame::FormatNumber(ref, "#0.0")) << row.text;
    }
    for (const auto& row : ReferenceRows("T13")) {
        const double ref = std::stod(row.out[0]);
        const double got = calc::GeographicalRangeNm(row.in[0], row.in[1]);
        EXPECT_NEAR(got, ref, ref * kRelative) << row.text;
        EXPECT_EQ(core::frame::FormatNumber(got, "#0.0"), core::frame::FormatNumber(ref, "#0.0")) << row.text;
    }
}

TEST(Distances, VerticalAnglesAgainstTables15To17)
{
    for (const auto& row : ReferenceRows("T16")) {
        const double ref = std::stod(row.out[0]);
        // The table's angle is in minutes and is divided by 60 because these functions take
        // degrees. The result must agree to 1e-6 nm.
        EXPECT_NEAR(calc::WaterlineToTopNm(row.in[0], row.in[1] / 60), ref, 1e-6) << row.text;
    }
    for (const auto& row : ReferenceRows("T17")) {
        const double ref = std::stod(row.out[0]);
        const auto got = calc::WaterlineToSeaHorizonYards(row.in[0], row.in[1] / 60);
        // An empty result would mean the function gave no distance for an input the table does
        // answer.
        ASSERT_TRUE(got) << row.text;
        EXPECT_NEAR(*got, ref, 0.5) << row.text;  // the printed whole yard
        EXPECT_EQ(core::frame::FormatNumber(*got, "#0"), core::frame::FormatNumber(ref, "#0")) << row.text;
    }
    for (const auto& row : ReferenceRows("T15")) {
        const double ref = std::stod(row.out[0]);
        const double got = calc::SeaHorizonToTopNm(row.in[0], row.in[1], row.in[2] / 60);
        // Within 0.005 nm, half the last printed digit, and the same when printed with one
        // decimal.
        EXPECT_NEAR(got, ref, 0.005) << row.text;
        EXPECT_EQ(core::frame::FormatNumber(got, "#0.0"), core::frame::FormatNumber(ref, "#0.0")) << row.text;
    }
}

} // namespace
