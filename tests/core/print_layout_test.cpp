#include "core/frame/print_layout.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

using core::frame::LayOutWindowImage;

// A4 at 1440 twips per inch: 11906 x 16838; printable width with 1/4" margins.
constexpr double kPageW = 11906, kPageH = 16838, kPrintable = 11186;

struct LayoutCase {
    const char* what;
    int wPx, hPx;
    double printable;
    int imageW, imageH, printedW, printedH;
    double left, top;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }
};

class PrintLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PrintLayout, PlacesTheImage)
{
    const auto& c = GetParam();
    const auto p = LayOutWindowImage(c.wPx, c.hPx, 96, 96, c.printable, kPageW, kPageH);
    EXPECT_EQ(p.imageWidth, c.imageW) << c.what;
    EXPECT_EQ(p.imageHeight, c.imageH) << c.what;
    EXPECT_EQ(p.printedWidth, c.printedW) << c.what;
    EXPECT_EQ(p.printedHeight, c.printedH) << c.what;
    EXPECT_DOUBLE_EQ(p.left, c.left) << c.what;
    EXPECT_DOUBLE_EQ(p.top, c.top) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintLayout, ::testing::Values(
    // 674 x 568 px = 10110 x 8520 twips: narrower than the printable width, true size, centred.
    LayoutCase{"narrower", 674, 568, kPrintable, 10110, 8520, 10110, 8520, 898, 4159},
    // exactly as wide as the printable width: not shrunk
    LayoutCase{"as wide", 674, 568, 10110, 10110, 8520, 10110, 8520, 898, 4159},
    // wider: shrunk to the printable width, aspect kept (8520 * 9000/10110 = 7584.57 -> 7585)
    LayoutCase{"wider", 674, 568, 9000, 10110, 8520, 9000, 7585, 1453, 4626.5},
    // taller than the page: not shrunk further, runs off top and bottom
    LayoutCase{"taller than the page", 400, 1200, kPrintable, 6000, 18000, 6000, 18000, 2953, -581}));

TEST(PrintLayoutRounding, ImageTwipsRoundHalvesToEven)
{
    // 1 px at 96 dpi = 15 twips exactly; at 64 dpi 1 px = 22.5 twips -> 22 (even), 3 px = 67.5 -> 68.
    EXPECT_EQ(LayOutWindowImage(1, 3, 64, 64, 1e6, 1e6, 1e6).imageWidth, 22);
    EXPECT_EQ(LayOutWindowImage(1, 3, 64, 64, 1e6, 1e6, 1e6).imageHeight, 68);
}

TEST(PrintLayoutRounding, UnusableInputsGiveAnEmptyLayout)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& p : {LayOutWindowImage(0, 10, 96, 96, 1, 1, 1), LayOutWindowImage(10, 10, 0, 96, 1, 1, 1),
                          LayOutWindowImage(10, 10, 96, 96, nan, 1, 1), LayOutWindowImage(10, 10, 96, 96, 1, -5, 1)}) {
        EXPECT_EQ(p.printedWidth, 0);
        EXPECT_EQ(p.printedHeight, 0);
    }
}

} // namespace
