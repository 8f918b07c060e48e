/*
 * Checks how Canvas::Arc records an arc as an ellipse whose start and span angles run
 * counterclockwise as seen on the surface. It covers both a y-up scale set through SetScaleCorners
 * and plain twips with y growing downwards. Non-finite arguments are refused. A transparent draw
 * style records nothing but still moves the current position. Solid filling applies to circles but
 * never to arcs.
 */
#include "core/frame/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

using core::frame::Canvas;
using core::frame::DrawStyle;
using core::frame::FillStyle;
using core::frame::Rgb;

constexpr double kPi = 3.14159265358979323846;
// The tolerance, in degrees, for comparing recorded angles.
constexpr double kDeg = 1e-9;  // recorded angles, degrees

constexpr Rgb kGreen{0, 128, 0};

// startRad and endRad are the arguments passed to Arc; startDeg and spanDeg are the values
// expected in the recorded ellipse.
struct ArcCase {
    const char* name;
    bool yUp;             // a diagram's scale with y growing upwards, else plain twips
    double startRad, endRad;
    double startDeg, spanDeg;  // as recorded: seen on the surface, counterclockwise
    friend void PrintTo(const ArcCase& c, std::ostream* os) { *os << c.name; }
};

class CanvasArc : public ::testing::TestWithParam<ArcCase> {};

TEST_P(CanvasArc, RecordsTheArcAsSeenOnTheSurface)
{
    const auto& c = GetParam();
    Canvas canvas(3000, 3000);
    if (c.yUp) {
        ASSERT_TRUE(canvas.SetScaleCorners(-1500, 1500, 1500, -1500));
    }
    ASSERT_TRUE(canvas.Arc(0, 0, 1000, c.startRad, c.endRad, kGreen));
    const auto arcs = canvas.Ellipses();
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].startDeg, c.startDeg, kDeg);
    EXPECT_NEAR(arcs[0].spanDeg, c.spanDeg, kDeg);
    EXPECT_EQ(arcs[0].radiusXTwips, 1000);
    EXPECT_EQ(arcs[0].colour, kGreen);
    EXPECT_FALSE(arcs[0].filled);
}

// Equal ends give a full circle starting at 1 rad, about 57.3°. From 1.5π to 0.5π wraps through
// 2π, giving start 270 and span 180. In twips y points down, so an angle θ appears as −θ and the
// ends swap. For 0..π/2 this gives start 270 and span 90. For −π/2..3π the span of 630° folds to
// 270, starting from −540°, which is 180°.
INSTANTIATE_TEST_SUITE_P(
    Angles, CanvasArc,
    ::testing::Values(ArcCase{"y up: a quarter from +x to +y", true, 0, kPi / 2, 0, 90},
                      ArcCase{"y up: through 2 pi", true, 1.5 * kPi, 0.5 * kPi, 270, 180},
                      ArcCase{"y up: equal ends draw the whole circle", true, 1, 1, 57.295779513082323, 360},
                      ArcCase{"twips: +x toward +y is clockwise as seen", false, 0, kPi / 2, 270, 90},
                      ArcCase{"twips: a turn and more folds", false, -kPi / 2, 3 * kPi, 180, 270}));

TEST(CanvasArc, RefusesNonFiniteValuesAndHonoursTransparent)
{
    Canvas canvas(3000, 3000);
    // A NaN angle and an infinite centre are both refused without recording anything.
    EXPECT_FALSE(canvas.Arc(0, 0, 1000, std::nan(""), 1, kGreen));
    EXPECT_FALSE(canvas.Arc(0, HUGE_VAL, 1000, 0, 1, kGreen));
    EXPECT_TRUE(canvas.Ops().empty());
    canvas.SetDrawStyle(DrawStyle::Transparent);
    EXPECT_TRUE(canvas.Arc(700, 800, 100, 0, 1, kGreen));
    EXPECT_TRUE(canvas.Ops().empty());
    EXPECT_EQ(canvas.CurrentX(), 700) << "the position moves to the centre";
    EXPECT_EQ(canvas.CurrentY(), 800);
}

TEST(CanvasFill, SolidFillingFillsCirclesButNotArcs)
{
    // Four shapes are expected from five calls. The first circle comes before solid filling and
    // stays unfilled. The arc stays unfilled under solid filling. A transparent outline with solid
    // filling is still recorded as filled. The last circle, with both transparent, records
    // nothing.
    Canvas canvas(3000, 3000);
    canvas.Circle(100, 100, 50);
    canvas.SetFillStyle(FillStyle::Solid);
    canvas.SetFillColour({10, 20, 30});
    canvas.Circle(500, 500, 75);
    canvas.Arc(500, 500, 75, 0, 1, kGreen);
    canvas.SetDrawStyle(DrawStyle::Transparent);
    canvas.Circle(900, 900, 20);  // the filling shows without an outline
    canvas.SetFillStyle(FillStyle::Transparent);
    canvas.Circle(1200, 1200, 20);  // transparent and unfilled: nothing

    const auto shapes = canvas.Ellipses();
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_FALSE(shapes[0].filled);
    EXPECT_TRUE(shapes[1].filled);
    EXPECT_EQ(shapes[1].fillColour, (Rgb{10, 20, 30}));
    EXPECT_EQ(shapes[1].spanDeg, 360);
    EXPECT_FALSE(shapes[2].filled) << "arcs are never filled";
    EXPECT_TRUE(shapes[3].filled);
    EXPECT_EQ(shapes[3].style, DrawStyle::Transparent);
}

} // namespace
