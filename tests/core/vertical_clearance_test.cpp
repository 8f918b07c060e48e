// The vertical clearances: their worked example (mean
// range 4.5 and mean tide level 2.3 give MHW 4.6; charted height 65, tide 3.2,
// boat 55: VC 66.4 and AC 11.4; depth 12, draft 4.5: DK 10.7), printed as the
// formula lines with the numbers put in.

#include "core/tools/tides/vertical_clearance.h"

#include "tides_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace core::tools::tides;
using tides_test::Lines;
using tides_test::Row;

TEST(VerticalClearances, WorkedExamplePrintsEachFormula)
{
    core::frame::Canvas canvas(7215, 6135);
    const Form25Entries e{.txtHeight = "3.2", .txtCH = "65", .txtMTR = "4.5", .txtMTL = "2.3", .txtBH = "55",
                          .txtCD = "12", .txtDraft = "4.5"};
    const Clearances r = VerticalClearances(e, canvas);
    // Half the mean range plus the mean tide level: 4.5 / 2 + 2.3 = 4.55.
    EXPECT_FLOAT_EQ(r.MHW, 4.6f);  // 4.55 rounded up
    EXPECT_FLOAT_EQ(r.VC, 66.4f);
    // Built on the rounded MHW: 65 + 4.6 - 3.2 = 66.4, then 66.4 - 55 = 11.4.
    EXPECT_FLOAT_EQ(r.AC, 11.4f);
    // MHW has no part here: 12 + 3.2 - 4.5 = 10.7.
    EXPECT_FLOAT_EQ(r.DK, 10.7f);
    const std::vector<std::string> expected = {
        "  Height of MHW above MLLW = 1/2 Mean Range + Mean Tide",
        Row({{29, " = 1/2 ( 4.5 ) +  2.3  =  4.6"}}),
        "  Vertical Clearance = Charted Height + Height of MHW above MLLW - Height of Tide above MLLW",
        Row({{18, " =  65  +  4.6  -  3.2  =  66.4"}}),
        "  Actual Clearance = Vertical Clearance - Boat Height",
        Row({{17, " =  66.4  -  55  =  11.4"}}),
        "  Depth Clearance (under keel) = Charted Depth + Height of Tide above MLLW - Boat's Draft",
        Row({{29, " =  12  +  3.2  -  4.5  =  10.7"}}),
    };
    EXPECT_EQ(Lines(canvas), expected);
    const auto lines = canvas.TextLines();
    // Eight lines, as each of the four clearances prints its formula and then the line with its
    // numbers.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].yTwips, 2460);
    // The first and seventh lines lie 5040 - 2460 = 2580 twips apart.
    EXPECT_EQ(lines[6].yTwips, 5040);
}

TEST(VerticalClearances, EmptyBoxesCountAsZeroAndNegativesPrintAsTheyCome)
{
    core::frame::Canvas canvas(7215, 6135);
    // The mean range, mean tide level and charted depth boxes are left empty.
    const Form25Entries e{.txtHeight = "-0.4", .txtCH = "20", .txtBH = "25.5", .txtDraft = "6"};
    const Clearances r = VerticalClearances(e, canvas);
    EXPECT_FLOAT_EQ(r.MHW, 0.0f);
    // 20 + 0 - (-0.4) = 20.4.
    EXPECT_FLOAT_EQ(r.VC, 20.4f);
    EXPECT_FLOAT_EQ(r.AC, -5.1f);
    // The empty charted depth counts as zero: 0 + (-0.4) - 6 = -6.4.
    EXPECT_FLOAT_EQ(r.DK, -6.4f);
    const auto lines = Lines(canvas);
    ASSERT_EQ(lines.size(), 8u);
    // A negative value prints as "-.4", with no leading zero, its sign standing where a positive
    // value has a space.
    EXPECT_EQ(lines[3], Row({{18, " =  20  +  0  - -.4  =  20.4"}}));
    EXPECT_EQ(lines[5], Row({{17, " =  20.4  -  25.5  = -5.1"}}));
    EXPECT_EQ(lines[7], Row({{29, " =  0  + -.4  -  6  = -6.4"}}));
}

} // namespace
