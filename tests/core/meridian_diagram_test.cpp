/*
 * Checks the meridian diagram that DrawMeridianDiagram draws on a Canvas. It covers the choice of
 * sight, the frame with its ticks, the equator and polar axis with their labels, and the parallels
 * of altitude and declination whose crossing is the body's dot. It also covers the vertical and
 * hour circles, drawn either as half ellipses of short segments or as circular arcs with dotted
 * construction lines. Each test draws on a fresh DiagramCanvas, reads back the recorded lines,
 * ellipses and texts, turns twips into diagram units centred on the circle with y up, and filters
 * by colour and dash style to pick out each element. Sights come from Sight, so the drawing can be
 * compared with spherical trigonometry done here.
 */
#include "core/tools/sight_reduction/meridian_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace sr = core::tools::sight_reduction;
using core::frame::Canvas;
using core::frame::CanvasEllipse;
using core::frame::CanvasLine;
using core::frame::DrawStyle;
using core::frame::Rgb;

constexpr double kPi = 3.14159265358979323846;
// A square canvas, kArea twips on each side.
constexpr double kArea = 6885;  // the window's client area, twips
// Diagram units are compared to half a unit (the diagram's own pi and the
// dot are single precision); angles to a hundredth of a degree.
constexpr double kUnit = 0.5;
// Angles, such as arc start and span, are compared to a hundredth of a degree.
constexpr double kAngleDeg = 0.01;

double Rad(double deg) { return deg * kPi / 180; }
double Deg(double rad) { return rad * 180 / kPi; }

// Recorded twips back to the diagram's units.
constexpr double kFactor = kArea / 6884;
// x grows rightward from the centre. For example, twip 3442 times kFactor maps to unit 0.
double UnitX(double twips) { return twips / kFactor - 3442; }
// y is flipped: twip 0 is the top edge, unit 3442, and units grow upward.
double UnitY(double twips) { return 3442 - twips / kFactor; }

// A recorded line in diagram units, with its dash style and pixel width.
struct Segment {
    double x1, y1, x2, y2;
    DrawStyle style;
    int width;
};

// Every line of exactly this colour, in drawing order. The tests rely on that order: the horizon
// is the first black line, and the curve segments run from the zenith down.
std::vector<Segment> LinesIn(const Canvas& canvas, Rgb colour)
{
    std::vector<Segment> out;
    for (const CanvasLine& l : canvas.Lines())
        if (l.colour == colour)
            out.push_back({UnitX(l.x1Twips), UnitY(l.y1Twips), UnitX(l.x2Twips), UnitY(l.y2Twips), l.style,
                           l.widthPixels});
    return out;
}

// Narrows by dash style as well: Solid picks the drawn part of a great circle, and Dot picks its
// construction line.
std::vector<Segment> LinesIn(const Canvas& canvas, Rgb colour, DrawStyle style)
{
    auto all = LinesIn(canvas, colour);
    std::erase_if(all, [style](const Segment& s) { return s.style != style; });
    return all;
}

struct Arc {
    double cx, cy, r;
    double startDeg, spanDeg;  // as seen: counterclockwise, y up
    DrawStyle style;
    Rgb colour;
};

// Full 360-degree ellipses, such as the meridian circle and the dot, are dropped. Only the arcs of
// the great circles remain, and their radius comes from radiusX because they are circular.
std::vector<Arc> ArcsIn(const Canvas& canvas)
{
    std::vector<Arc> out;
    for (const CanvasEllipse& e : canvas.Ellipses())
        if (e.spanDeg < 360)
            out.push_back({UnitX(e.centreXTwips), UnitY(e.centreYTwips), e.radiusXTwips / kFactor, e.startDeg,
                           e.spanDeg, e.style, e.colour});
    return out;
}

// A point on an arc at the fraction f of its way.
std::pair<double, double> ArcPoint(const Arc& a, double f)
{
    // f 0 gives the arc's start point and f 1 its end, measured counterclockwise with y up, as the
    // arcs are recorded.
    const double t = Rad(a.startDeg + f * a.spanDeg);
    return {a.cx + a.r * std::cos(t), a.cy + a.r * std::sin(t)};
}

// The first text equal to the given one, or nothing.
std::optional<core::frame::CanvasText> TextOf(const Canvas& canvas, const std::string& text)
{
    for (const auto& t : canvas.Texts())
        if (t.text == text)
            return t;
    return std::nullopt;
}

// A sight as a reduction gives it: Hc and Zn from L, Dec and LHA by the law
// of cosines (Zn unrounded here, so that the geometry can be checked).
sr::MeridianSight Sight(double L, double dec, double lha)
{
    const double sL = std::sin(Rad(L)), cL = std::cos(Rad(L));
    const double sD = std::sin(Rad(dec)), cD = std::cos(Rad(dec));
    // sin Hc = sin L sin Dec + cos L cos Dec cos LHA. The clamp keeps a rounding just past 1 from
    // making asin return NaN.
    const double sinHc = sL * sD + cL * cD * std::cos(Rad(lha));
    const double hc = Deg(std::asin(std::clamp(sinHc, -1.0, 1.0)));
    // atan2 gives -180 to 180 from north toward east. LHA below 180 (a body west of the meridian)
    // makes the first argument negative, for example LHA 45 gives a negative angle, which the next
    // step moves into 180 to 360.
    double zn = Deg(std::atan2(-cD * std::sin(Rad(lha)), cL * sD - sL * cD * std::cos(Rad(lha))));
    if (zn < 0)
        zn += 360;
    // The field order is L, Hc, ZN, LHA, Dec, the same order as the literal sights written in the
    // tests below.
    return {L, hc, zn, lha, dec};
}

// The labels are checked for this font, so every diagram is drawn on a canvas set up the same way.
Canvas DiagramCanvas()
{
    Canvas canvas(kArea, kArea);
    canvas.SetFont({"Tahoma", 8.25});
    return canvas;
}

sr::MeridianDrawing Draw(const sr::MeridianSight& sight, sr::GreatCircleMode mode, Canvas& canvas)
{
    return sr::DrawMeridianDiagram(sight, mode, canvas);
}

// Each shade named as the tests use it, from the colour the drawing gives each element.
constexpr Rgb kMagenta = sr::kVerticalCircleColour;
constexpr Rgb kGreen = sr::kHourCircleColour;
constexpr Rgb kBlue = sr::kEquatorColour;
constexpr Rgb kRed = sr::kAltitudeColour;
constexpr Rgb kBrown = sr::kDeclinationColour;
constexpr auto kEllipses = sr::GreatCircleMode::Ellipses;
constexpr auto kCircles = sr::GreatCircleMode::Circles;

// ---- Which sight ------------------------------------------------------------

TEST(ChooseMeridianSight, FollowsTheFlagsWorkbenchLast)
{
    const sr::MeridianSight form1{40, 30, 120, 300, 10};
    const sr::MeridianSight form8{-20, 45, 250, 60, -5};
    const sr::MeridianSight previous{1, 2, 3, 4, 5};
    struct Row {
        std::int16_t flag1, flag8;
        sr::MeridianSight expected;
    };
    // A flag of -1 selects its form. When both are -1 the second form is chosen, and when neither
    // is, the previous sight comes back. Only L and Dec are compared, and they differ between all
    // three sights.
    for (const Row& row : {Row{-1, 0, form1}, Row{0, -1, form8}, Row{-1, -1, form8}, Row{0, 0, previous}}) {
        const auto got = sr::ChooseMeridianSight({row.flag1, form1, row.flag8, form8}, previous);
        EXPECT_EQ(got.L, row.expected.L) << "flags " << row.flag1 << ", " << row.flag8;
        EXPECT_EQ(got.Dec, row.expected.Dec) << "flags " << row.flag1 << ", " << row.flag8;
    }
}

// ---- The frame, the equator and the polar axis ----------------------------------

TEST(MeridianDiagram, FrameInTheForegroundColourTwoPixelsWide)
{
    Canvas canvas = DiagramCanvas();
    Draw(Sight(40, 10, 30), kEllipses, canvas);

    // The scale puts the origin at the circle's centre with y up, which UnitX and UnitY undo.
    EXPECT_EQ(canvas.ScaleLeft(), -3442);
    EXPECT_EQ(canvas.ScaleTop(), 3442);
    // The first ellipse drawn is the meridian circle, radius 3000 units.
    const auto circles = canvas.Ellipses();
    ASSERT_FALSE(circles.empty());
    EXPECT_NEAR(UnitX(circles[0].centreXTwips), 0, kUnit);
    EXPECT_NEAR(UnitY(circles[0].centreYTwips), 0, kUnit);
    EXPECT_NEAR(circles[0].radiusXTwips / kFactor, 3000, kUnit);
    EXPECT_EQ(circles[0].widthPixels, 2);
    EXPECT_EQ(circles[0].colour, core::frame::kBlack);

    const auto black = LinesIn(canvas, core::frame::kBlack);
    ASSERT_GE(black.size(), 2u);
    EXPECT_NEAR(black[0].x1, -3000, kUnit);  // the horizon
    EXPECT_NEAR(black[0].x2, 3000, kUnit);
    EXPECT_NEAR(black[1].y1, -3000, kUnit);  // the zenith-nadir line
    EXPECT_NEAR(black[1].y2, 3000, kUnit);
    // Ticks are told apart by radius: fine ticks run from 2900 to 3000, coarse ones from 2800 to
    // 2900.
    int fine = 0, coarse = 0;
    for (const auto& s : black) {
        EXPECT_EQ(s.width, 2);
        const double r1 = std::hypot(s.x1, s.y1), r2 = std::hypot(s.x2, s.y2);
        if (std::fabs(r1 - 2900) < kUnit && std::fabs(r2 - 3000) < kUnit)
            ++fine;
        if (std::fabs(r1 - 2800) < kUnit && std::fabs(r2 - 2900) < kUnit)
            ++coarse;
    }
    EXPECT_EQ(fine, 73);   // every 5 degrees, 0 and 360 both
    EXPECT_EQ(coarse, 37); // every 10 degrees
}

struct AxisCase {
    const char* name;
    double L;
    // Angles are counterclockwise from the right: Q is at 90 - L and Pn at 180 - L, which gives 50
    // and 140 for L 40.
    double qAngle, pnAngle;            // degrees
    double pnRadius, psRadius;         // where the labels hang
    friend void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }
};

class MeridianAxes : public ::testing::TestWithParam<AxisCase> {};

TEST_P(MeridianAxes, EquatorAndPolarAxisWithTheirLabels)
{
    const auto& c = GetParam();
    Canvas canvas = DiagramCanvas();
    // Dec 5 and LHA 40 are arbitrary here; the axes and their labels follow L alone.
    Draw(Sight(c.L, 5, 40), kEllipses, canvas);

    // The first blue line is the equator and the second the polar axis, both diameters of the
    // circle.
    const auto blue = LinesIn(canvas, kBlue);
    ASSERT_EQ(blue.size(), 2u);
    // A diameter ends on the circle at the given angle and starts at the opposite point.
    const auto along = [](const Segment& s, double angleDeg) {
        EXPECT_NEAR(s.x2, 3000 * std::cos(Rad(angleDeg)), kUnit);
        EXPECT_NEAR(s.y2, 3000 * std::sin(Rad(angleDeg)), kUnit);
        EXPECT_NEAR(s.x1, -s.x2, kUnit);
        EXPECT_NEAR(s.y1, -s.y2, kUnit);
        EXPECT_EQ(s.width, 2);
    };
    along(blue[0], c.qAngle);
    along(blue[1], c.pnAngle);

    const auto at = [&](const char* text, double r, double angleDeg) {
        const auto t = TextOf(canvas, text);
        ASSERT_TRUE(t.has_value()) << text;
        EXPECT_NEAR(UnitX(t->xTwips), r * std::cos(Rad(angleDeg)), kUnit) << text;
        EXPECT_NEAR(UnitY(t->yTwips), r * std::sin(Rad(angleDeg)), kUnit) << text;
        EXPECT_EQ(t->font.name, "Tahoma");
        EXPECT_EQ(t->colour, core::frame::kBlack);
    };
    // Q and Q' hang at radius 3200 at the two ends of the equator. The Pn and Ps radii change with
    // the case.
    at("Q", 3200, c.qAngle);
    at("Q'", 3200, c.qAngle + 180);
    at("Pn", c.pnRadius, c.pnAngle);
    at("Ps", c.psRadius, c.pnAngle + 180);
}

INSTANTIATE_TEST_SUITE_P(
    Latitudes, MeridianAxes,
    ::testing::Values(AxisCase{"north 40: Pn above the horizon on the left", 40, 50, 140, 3300, 3100},
                      AxisCase{"equator: Q at the top, Pn on the left of the horizon", 0, 90, 180, 3300, 3100},
                      AxisCase{"south 30: Ps above on the right, both at 3200", -30, 120, 210, 3200, 3200}));

// ---- The parallels and the dot --------------------------------------------------

struct DotCase {
    const char* name;
    double L, dec, lha;
    friend void PrintTo(const DotCase& c, std::ostream* os) { *os << c.name; }
};

class MeridianDot : public ::testing::TestWithParam<DotCase> {};

// The dot is the body seen from the west: x = -3000 cos Hc cos Zn (south to
// the right), y = 3000 sin Hc.
TEST_P(MeridianDot, LiesWhereTheBodyProjects)
{
    const auto& c = GetParam();
    const auto sight = Sight(c.L, c.dec, c.lha);
    Canvas canvas = DiagramCanvas();
    // The dot's position comes back in the drawing result as well as on the canvas, and both are
    // checked.
    const auto drawing = Draw(sight, kEllipses, canvas);
    ASSERT_FALSE(drawing.badSight);
    ASSERT_TRUE(drawing.xB && drawing.yB);
    const double xExpected = -3000 * std::cos(Rad(sight.Hc)) * std::cos(Rad(sight.ZN));
    const double yExpected = 3000 * std::sin(Rad(sight.Hc));
    EXPECT_NEAR(*drawing.xB, xExpected, kUnit);
    EXPECT_NEAR(*drawing.yB, yExpected, kUnit);

    // The filled dot, radius 75, outline in the foreground colour.
    const auto circles = canvas.Ellipses();
    // The dot is the only filled ellipse.
    const auto dot = std::find_if(circles.begin(), circles.end(), [](const CanvasEllipse& e) { return e.filled; });
    ASSERT_NE(dot, circles.end());
    EXPECT_NEAR(UnitX(dot->centreXTwips), xExpected, kUnit);
    EXPECT_NEAR(UnitY(dot->centreYTwips), yExpected, kUnit);
    EXPECT_NEAR(dot->radiusXTwips / kFactor, 75, kUnit);
    EXPECT_EQ(dot->fillColour, core::frame::kBlack);
    EXPECT_EQ(dot->widthPixels, 2);
    EXPECT_EQ(canvas.GetFillStyle(), core::frame::FillStyle::Transparent) << "filling switched off again";

    // The parallel of altitude is level at the dot's height, across the circle.
    const auto red = LinesIn(canvas, kRed);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_NEAR(red[0].y1, yExpected, kUnit);
    EXPECT_NEAR(red[0].y2, yExpected, kUnit);
    // The right end lies on the circle: at height 3000 sin Hc the circle's half-width is 3000 cos
    // Hc.
    EXPECT_NEAR(red[0].x2, 3000 * std::cos(Rad(sight.Hc)), kUnit);
    // The parallel of declination runs from 90 - L + Dec to 270 - L - Dec,
    // through the dot.
    const auto brown = LinesIn(canvas, kBrown);
    ASSERT_EQ(brown.size(), 1u);
    EXPECT_NEAR(brown[0].x1, 3000 * std::cos(Rad(90 - c.L + c.dec)), kUnit);
    EXPECT_NEAR(brown[0].y2, 3000 * std::sin(Rad(270 - c.L - c.dec)), kUnit);
    // The cross product of the line's direction with the vector from its start to the dot, divided
    // by the line's length, is the dot's distance from the line.
    const double cross = (brown[0].x2 - brown[0].x1) * (yExpected - brown[0].y1) -
                         (brown[0].y2 - brown[0].y1) * (xExpected - brown[0].x1);
    EXPECT_NEAR(cross / std::hypot(brown[0].x2 - brown[0].x1, brown[0].y2 - brown[0].y1), 0, kUnit);
}

// "zenith" has Dec equal to L on the meridian, so Hc is 90 and the dot sits at (0, 3000). "below
// the horizon" gives a negative Hc, and the dot must still be found.
INSTANTIATE_TEST_SUITE_P(
    Sights, MeridianDot,
    ::testing::Values(DotCase{"east of the meridian, north latitude", 40, 10, 300},
                      DotCase{"west, southern declination", 40, -15, 45},
                      DotCase{"southern latitude", -35, 20, 330},
                      DotCase{"below the horizon", 50, -20, 120},
                      DotCase{"on the meridian to the south", 40, 10, 0},
                      DotCase{"on the meridian to the north", 30, 60, 0},
                      DotCase{"zenith", 25, 25, 0}));

TEST(MeridianDiagram, BadSightKeepsTheFrameAndParallelsOnly)
{
    // Hc 80 cannot go with L 40 and Dec -20.
    Canvas canvas = DiagramCanvas();
    // The literal order is L, Hc, ZN, LHA, Dec. On the meridian the highest reachable altitude is
    // 90 - |40 - (-20)| = 30, so 80 cannot occur.
    const auto drawing = Draw({40, 80, 120, 300, -20}, kEllipses, canvas);
    EXPECT_TRUE(drawing.badSight);
    EXPECT_FALSE(drawing.xB.has_value());
    EXPECT_EQ(sr::kBadSight, "Bad sight.  Check data.");
    // The equator, axis and both parallels are still drawn, since they use only L, Hc and Dec. Of
    // the great circles and the dot, none appears.
    EXPECT_EQ(LinesIn(canvas, kBlue).size(), 2u);
    EXPECT_EQ(LinesIn(canvas, kRed).size(), 1u);
    EXPECT_EQ(LinesIn(canvas, kBrown).size(), 1u);
    EXPECT_TRUE(LinesIn(canvas, kMagenta).empty());
    EXPECT_TRUE(LinesIn(canvas, kGreen).empty());
    EXPECT_EQ(canvas.Ellipses().size(), 1u) << "the meridian circle, no dot";
}

TEST(MeridianDiagram, BodyOnTheHorizonInTheMeridianWithItsPrintedDeclinationIsDrawn)
{
    // L 70, Dec -20, LHA 0: Hc 0 due south, the dot on the circle. The
    // written form prints Dec to 0.1', which moves the dot up to 0.1 unit out.
    auto sight = Sight(70, -20, 0);
    // Dec moves 0.04' further south while Hc stays at exactly 0, so the two values no longer quite
    // agree. The dot comes out just past x 3000 and must still be drawn rather than refused.
    sight.Dec = -20 - 0.04 / 60;
    Canvas canvas = DiagramCanvas();
    const auto drawing = Draw(sight, kEllipses, canvas);
    EXPECT_FALSE(drawing.badSight);
    ASSERT_TRUE(drawing.xB.has_value());
    EXPECT_GT(*drawing.xB, 3000);
    EXPECT_NEAR(*drawing.xB, 3000, kUnit);
}

TEST(MeridianDiagram, NonFiniteValuesAreABadSightWithTheFrameOnly)
{
    // A NaN Hc, an infinite L and a NaN LHA each count as a bad sight. Neither the equator nor any
    // label is drawn.
    for (const sr::MeridianSight sight : {sr::MeridianSight{40, std::nan(""), 120, 300, 10},
                                          sr::MeridianSight{HUGE_VAL, 30, 120, 300, 10},
                                          sr::MeridianSight{40, 30, 120, std::nan(""), 10}}) {
        Canvas canvas = DiagramCanvas();
        EXPECT_TRUE(Draw(sight, kCircles, canvas).badSight);
        EXPECT_TRUE(LinesIn(canvas, kBlue).empty());
        EXPECT_TRUE(canvas.Texts().empty());
    }
}

TEST(MeridianDiagram, LevelParallelOfDeclinationGivesNoDotAndNoMessage)
{
    for (const double L : {90.0, -90.0}) {
        Canvas canvas = DiagramCanvas();
        // At L 90 the declination line runs from 20° to 160°, and at L -90 from 200° to 340°. Both
        // are level, like the altitude line, so the two lines meet in no single point.
        const auto drawing = Draw({L, 20, 100, 200, 20}, kEllipses, canvas);
        EXPECT_FALSE(drawing.badSight) << L;
        EXPECT_FALSE(drawing.xB.has_value()) << L;
        EXPECT_FALSE(LinesIn(canvas, kMagenta).empty()) << "the great circles are still drawn";
        EXPECT_FALSE(LinesIn(canvas, kGreen).empty());
    }
    Canvas circles = DiagramCanvas();
    // Dec 90 puts both ends at the same angle, 90 - 40 + 90 = 270 - 40 - 90 = 140, so the parallel
    // is a point. In circles mode nothing of the great circles follows.
    const auto drawing = Draw({40, 40, 180, 180, 90}, kCircles, circles);
    EXPECT_FALSE(drawing.badSight);
    EXPECT_FALSE(drawing.xB.has_value());
    EXPECT_TRUE(ArcsIn(circles).empty()) << "no arcs without a dot to pass through";
    EXPECT_TRUE(LinesIn(circles, kMagenta).empty());
    EXPECT_TRUE(LinesIn(circles, kGreen).empty());
}

// ---- Ellipses ---------------------------------------------------------------

// The half ellipse's points: t from 0 to 180 degrees in steps of 1.5.
std::pair<double, double> VerticalCirclePoint(double zn, int k)
{
    // Zn above 180 is mirrored, so 300 becomes 60, and east and west bodies share the bulge cos
    // Zn. x is negated so that a northern Zn, 0 for example, bulges to the left.
    const double folded = zn > 180 ? 360 - zn : zn;
    // k 1 gives t 0, the zenith (0, 3000); k 121 gives t 180, the nadir (0, -3000).
    const double t = Rad(1.5 * (k - 1));
    return {-std::cos(Rad(folded)) * 3000 * std::sin(t), 3000 * std::cos(t)};
}

TEST(MeridianEllipses, EastBodyDashedInRunsOfFourStartingWithAGap)
{
    const auto sight = Sight(40, 10, 300);  // Zn about 110
    ASSERT_LT(sight.ZN, 180);
    Canvas canvas = DiagramCanvas();
    Draw(sight, kEllipses, canvas);
    const auto curve = LinesIn(canvas, kMagenta, DrawStyle::Solid);

    // Of the 120 segments into points 2 ... 121, those into k with Int(k/4)
    // odd: 4-7, 12-15, ..., 116-119.
    std::vector<int> drawn;
    // Integer division: k 2 and 3 give 0, a gap, while 4 to 7 give 1 and are drawn. That makes 15
    // runs of 4, which is 60 segments.
    for (int k = 2; k <= 121; ++k)
        if ((k / 4) % 2 == 1)
            drawn.push_back(k);
    ASSERT_EQ(curve.size(), drawn.size());
    ASSERT_EQ(curve.size(), 60u);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // Segment i runs from point drawn[i] - 1 to point drawn[i].
        const auto [x1, y1] = VerticalCirclePoint(sight.ZN, drawn[i] - 1);
        const auto [x2, y2] = VerticalCirclePoint(sight.ZN, drawn[i]);
        EXPECT_NEAR(curve[i].x1, x1, kUnit) << "segment into point " << drawn[i];
        EXPECT_NEAR(curve[i].y1, y1, kUnit) << "segment into point " << drawn[i];
        EXPECT_NEAR(curve[i].x2, x2, kUnit) << "segment into point " << drawn[i];
        EXPECT_NEAR(curve[i].y2, y2, kUnit) << "segment into point " << drawn[i];
        EXPECT_EQ(curve[i].width, 1);
    }
    // The hour circle is dashed the same way.
    EXPECT_EQ(LinesIn(canvas, kGreen, DrawStyle::Solid).size(), 60u);
}

TEST(MeridianEllipses, WestBodyContinuousFromZToNa)
{
    const auto sight = Sight(40, 10, 45);
    ASSERT_GE(sight.ZN, 180);
    Canvas canvas = DiagramCanvas();
    Draw(sight, kEllipses, canvas);
    const auto curve = LinesIn(canvas, kMagenta, DrawStyle::Solid);
    // A west body gets all 120 segments with no gaps, each one starting where the one before
    // ended.
    ASSERT_EQ(curve.size(), 120u);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_NEAR(curve[i].x1, curve[i - 1].x2, 1e-9);
        EXPECT_NEAR(curve[i].y1, curve[i - 1].y2, 1e-9);
    }
    EXPECT_NEAR(curve.front().x1, 0, kUnit);
    EXPECT_NEAR(curve.front().y1, 3000, kUnit);
    EXPECT_NEAR(curve.back().x2, 0, kUnit) << "the curve reaches the nadir";
    EXPECT_NEAR(curve.back().y2, -3000, kUnit);
    // Widest 3000 |cos Zn| from the zenith-nadir line.
    double widest = 0;
    for (const auto& s : curve)
        widest = std::max(widest, std::fabs(s.x2));
    EXPECT_NEAR(widest, 3000 * std::fabs(std::cos(Rad(sight.ZN))), 2);

    // The hour circle runs from Pn to Ps, 120 segments.
    const auto hour = LinesIn(canvas, kGreen, DrawStyle::Solid);
    ASSERT_EQ(hour.size(), 120u);
    // Pn is at 180 - L, here 140°, and Ps is opposite at -40°.
    EXPECT_NEAR(hour.front().x1, 3000 * std::cos(Rad(180 - 40)), kUnit);
    EXPECT_NEAR(hour.front().y1, 3000 * std::sin(Rad(180 - 40)), kUnit);
    EXPECT_NEAR(hour.back().x2, 3000 * std::cos(Rad(-40)), kUnit);
    EXPECT_NEAR(hour.back().y2, 3000 * std::sin(Rad(-40)), kUnit);
}

struct MeridianBodyCase {
    const char* name;
    double zn;
    double widestX;  // signed x of the vertical circle's widest point
    friend void PrintTo(const MeridianBodyCase& c, std::ostream* os) { *os << c.name; }
};

class MeridianVerticalCircle : public ::testing::TestWithParam<MeridianBodyCase> {};

TEST_P(MeridianVerticalCircle, BulgesByCosZn)
{
    const auto& c = GetParam();
    Canvas canvas = DiagramCanvas();
    // Only Zn varies between cases. The other values are the same each time, and the bulge follows
    // Zn.
    Draw({40, 30, c.zn, 0, 0}, kEllipses, canvas);
    const auto curve = LinesIn(canvas, kMagenta, DrawStyle::Solid);
    ASSERT_FALSE(curve.empty());
    double widest = 0;
    for (const auto& s : curve)
        if (std::fabs(s.x2) > std::fabs(widest))
            widest = s.x2;
    EXPECT_NEAR(widest, c.widestX, 2);
    // East bodies (Zn below 180) get the 60 dashed segments, west bodies all 120.
    EXPECT_EQ(curve.size(), c.zn < 180 ? 60u : 120u);
}

INSTANTIATE_TEST_SUITE_P(
    Azimuths, MeridianVerticalCircle,
    ::testing::Values(MeridianBodyCase{"Zn 0: the north half, dashed", 0, -3000},
                      MeridianBodyCase{"Zn 180: the south half, continuous", 180, 3000},
                      MeridianBodyCase{"Zn 300 folds to 60", 300, -1500},
                      MeridianBodyCase{"Zn 90: along the zenith-nadir line", 90, 0}));

TEST(MeridianEllipses, ConstructionLinesAndWalkDirection)
{
    // P1 lies on Pn's side of the equator for a body west of the meridian
    // (LHA below 180), on Ps's side for one east of it.
    struct Row {
        double L, lha;
        int walk;
    };
    // Walk is +1 for bodies east of the meridian (LHA 300 and 200) and -1 for west ones, in both
    // hemispheres and at the equator.
    for (const Row& row : {Row{40, 300, 1}, Row{40, 45, -1}, Row{-35, 120, -1}, Row{-35, 200, 1}, Row{0, 90, -1}}) {
        const auto sight = Sight(row.L, 10, row.lha);
        Canvas canvas = DiagramCanvas();
        const auto drawing = Draw(sight, kEllipses, canvas);
        ASSERT_FALSE(drawing.badSight);
        EXPECT_EQ(drawing.walkDirection, row.walk) << "L " << row.L << " LHA " << row.lha;

        // The hour circle's: from P1 at 90 - L + LHA to M on the equator's
        // diameter, 3000 cos LHA from the centre toward Q.
        const auto hour = LinesIn(canvas, kGreen, DrawStyle::Dot);
        ASSERT_EQ(hour.size(), 1u);
        EXPECT_NEAR(hour[0].x1, 3000 * std::cos(Rad(90 - row.L + row.lha)), kUnit);
        EXPECT_NEAR(hour[0].y1, 3000 * std::sin(Rad(90 - row.L + row.lha)), kUnit);
        // M lies on the equator's diameter, whose direction at angle 90 - L is (sin L, cos L), at
        // signed distance 3000 cos LHA. LHA 300 gives 1500 toward Q, and LHA 120 gives 1500 toward
        // Q'.
        const double m = 3000 * std::cos(Rad(row.lha));
        EXPECT_NEAR(hour[0].x2, m * std::sin(Rad(row.L)), kUnit) << "L " << row.L << " LHA " << row.lha;
        EXPECT_NEAR(hour[0].y2, m * std::cos(Rad(row.L)), kUnit) << "L " << row.L << " LHA " << row.lha;
        // The vertical circle's: from the circle at 180 - Zn to the horizon.
        const auto vertical = LinesIn(canvas, kMagenta, DrawStyle::Dot);
        ASSERT_EQ(vertical.size(), 1u);
        // The vertical circle's construction line drops straight from the circle at 180 - Zn to
        // the horizon at y 0.
        EXPECT_NEAR(vertical[0].x1, 3000 * std::cos(Rad(180 - sight.ZN)), kUnit);
        EXPECT_NEAR(vertical[0].y1, 3000 * std::sin(Rad(180 - sight.ZN)), kUnit);
        EXPECT_NEAR(vertical[0].x2, vertical[0].x1, kUnit);
        EXPECT_NEAR(vertical[0].y2, 0, kUnit);
    }
}

// ---- Circles ------------------------------------------------------------------

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

TEST(MeridianCircles, ArcsThroughTheDotAndTheirPoles)
{
    // One body west of the meridian (LHA 45) and one east of it (LHA 300).
    for (const double lha : {45.0, 300.0}) {
        const auto sight = Sight(40, 10, lha);
        Canvas canvas = DiagramCanvas();
        const auto drawing = Draw(sight, kCircles, canvas);
        ASSERT_TRUE(drawing.xB);
        const double xB = *drawing.xB, yB = *drawing.yB;
        const auto arcs = ArcsIn(canvas);
        ASSERT_EQ(arcs.size(), 2u) << "LHA " << lha;
        // East bodies are dashed and west ones solid, as with the ellipses.
        const DrawStyle side = sight.ZN < 180 ? DrawStyle::Dash : DrawStyle::Solid;

        // The vertical circle: centre on the horizon, through Z, B and Na,
        // from Z to Na.
        const Arc& v = arcs[0];
        EXPECT_EQ(v.colour, kMagenta);
        EXPECT_EQ(v.style, side);
        EXPECT_NEAR(v.cy, 0, kUnit);
        // A centre on the horizon at equal distance from Z and the dot fixes the vertical arc.
        EXPECT_NEAR(Distance(v.cx, v.cy, 0, 3000), v.r, kUnit);
        EXPECT_NEAR(Distance(v.cx, v.cy, xB, yB), v.r, kUnit);
        const auto [zx, zy] = ArcPoint(v, 0);
        const auto [nx, ny] = ArcPoint(v, 1);
        EXPECT_NEAR(zx, 0, kUnit);
        // Either end may be the zenith; the other must be its mirror, the nadir.
        EXPECT_NEAR(std::fabs(zy), 3000, kUnit);
        EXPECT_NEAR(nx, 0, kUnit);
        EXPECT_NEAR(ny, -zy, kUnit);
        // It bulges to the dot's side of the zenith-nadir line.
        const auto [mx, my] = ArcPoint(v, 0.5);
        EXPECT_GT(mx * xB, 0);

        // The hour circle: through Pn, B and Ps, on the dot's side.
        const Arc& h = arcs[1];
        EXPECT_EQ(h.colour, kGreen);
        EXPECT_EQ(h.style, side);
        const double pnx = -3000 * std::cos(Rad(40)), pny = 3000 * std::sin(Rad(40));
        EXPECT_NEAR(Distance(h.cx, h.cy, pnx, pny), h.r, kUnit);
        EXPECT_NEAR(Distance(h.cx, h.cy, -pnx, -pny), h.r, kUnit);
        EXPECT_NEAR(Distance(h.cx, h.cy, xB, yB), h.r, kUnit);
        const auto [sx, sy] = ArcPoint(h, 0);
        const auto [ex, ey] = ArcPoint(h, 1);
        EXPECT_NEAR(std::fabs(sx), std::fabs(pnx), kUnit);
        EXPECT_NEAR(ex, -sx, kUnit);
        EXPECT_NEAR(ey, -sy, kUnit);
        // The dot lies within the arc's sweep.
        double toB = Deg(std::atan2(yB - h.cy, xB - h.cx)) - h.startDeg;
        toB = std::fmod(toB + 720, 360);
        EXPECT_LE(toB, h.spanDeg + kAngleDeg);

        // Construction lines: dotted, the vertical one straight up or down from
        // where the arc crosses the horizon to the meridian circle; the hour
        // circle's parallel to the polar axis, ending on the meridian circle.
        const auto vLine = LinesIn(canvas, kMagenta, DrawStyle::Dot);
        ASSERT_EQ(vLine.size(), 1u);
        EXPECT_NEAR(Distance(v.cx, v.cy, vLine[0].x1, 0), v.r, kUnit);
        EXPECT_NEAR(vLine[0].y1, 0, kUnit);
        EXPECT_NEAR(vLine[0].x2, vLine[0].x1, kUnit);
        EXPECT_NEAR(std::hypot(vLine[0].x2, vLine[0].y2), 3000, kUnit);
        EXPECT_EQ(vLine[0].y2 > 0, sight.ZN < 180);
        const auto hLine = LinesIn(canvas, kGreen, DrawStyle::Dot);
        ASSERT_EQ(hLine.size(), 1u);
        EXPECT_NEAR(Distance(h.cx, h.cy, hLine[0].x1, hLine[0].y1), h.r, kUnit);
        // The equator runs along (sin 40, cos 40), so each point on it satisfies x cos 40 - y sin
        // 40 = 0.
        EXPECT_NEAR(hLine[0].x1 * std::cos(Rad(40)) - hLine[0].y1 * std::sin(Rad(40)), 0, kUnit)
            << "starts on the equator's diameter";
        EXPECT_NEAR(std::hypot(hLine[0].x2, hLine[0].y2), 3000, kUnit);
        const double dx = hLine[0].x2 - hLine[0].x1, dy = hLine[0].y2 - hLine[0].y1;
        // The polar axis runs along (-cos 40, sin 40), perpendicular to the equator, so a step
        // with no component along the equator is parallel to the axis.
        EXPECT_NEAR(dx * std::sin(Rad(40)) + dy * std::cos(Rad(40)), 0, kUnit) << "parallel to the polar axis";
        // The construction line heads in x the way the drawing says it walks.
        EXPECT_EQ(dx > 0 ? 1 : -1, drawing.walkDirection);
    }
}

TEST(MeridianCircles, PrimeVerticalGivesTheZenithNadirDiameter)
{
    for (const double zn : {90.0, 270.0}) {
        Canvas canvas = DiagramCanvas();
        // Zn 90 is paired with LHA 300 (east) and Zn 270 with LHA 60 (west). Either way the
        // vertical circle is the zenith-nadir diameter, dashed for the east body.
        Draw({40, 30, zn, zn == 90 ? 300.0 : 60.0, 20}, kCircles, canvas);
        const auto diameters = LinesIn(canvas, kMagenta, zn == 90 ? DrawStyle::Dash : DrawStyle::Solid);
        ASSERT_EQ(diameters.size(), 1u) << "Zn " << zn;
        EXPECT_NEAR(diameters[0].x1, 0, kUnit);
        EXPECT_NEAR(diameters[0].y1, 3000, kUnit);
        EXPECT_NEAR(diameters[0].y2, -3000, kUnit);
        for (const Arc& a : ArcsIn(canvas))
            EXPECT_NE(a.colour, kMagenta) << "no vertical arc besides the diameter";
    }
}

TEST(MeridianCircles, DotOnTheMeridianCircleGivesItsNorthOrSouthHalf)
{
    // At the zenith the dot lies on the meridian circle.
    struct Row {
        double zn;
        double startDeg;
        DrawStyle style;
    };
    for (const Row& row : {Row{0, 90, DrawStyle::Solid}, Row{300, 90, DrawStyle::Solid},
                           Row{180, 270, DrawStyle::Dash}}) {
        Canvas canvas = DiagramCanvas();
        // The body is at the zenith (L 25, Hc 90, Dec 25, LHA 0), yet Zn still picks the half. Zn
        // 0 and 300 give the north half from 90°, solid; Zn 180 gives the south half from 270°,
        // dashed.
        const auto drawing = Draw({25, 90, row.zn, 0, 25}, kCircles, canvas);
        ASSERT_TRUE(drawing.xB);
        EXPECT_NEAR(*drawing.yB, 3000, kUnit);
        std::vector<Arc> halves;
        for (const Arc& a : ArcsIn(canvas))
            if (a.colour == kMagenta)
                halves.push_back(a);
        ASSERT_EQ(halves.size(), 1u) << "Zn " << row.zn;
        EXPECT_NEAR(halves[0].cx, 0, kUnit);
        EXPECT_NEAR(halves[0].r, 3000, kUnit);
        EXPECT_NEAR(halves[0].startDeg, row.startDeg, kAngleDeg);
        EXPECT_NEAR(halves[0].spanDeg, 180, kAngleDeg);
        EXPECT_EQ(halves[0].style, row.style);
    }
}

TEST(MeridianCircles, DotOnThePolarAxisHasNoHourCircle)
{
    // At the equator the polar axis is the horizon: a body on the horizon.
    Canvas canvas = DiagramCanvas();
    // L 0 and Hc 0: the dot lies on the horizon, which at the equator is the polar axis. Neither
    // an hour arc nor its construction line is drawn.
    const auto drawing = Draw({0, 0, 200, 100, -10}, kCircles, canvas);
    ASSERT_TRUE(drawing.xB);
    for (const Arc& a : ArcsIn(canvas))
        EXPECT_NE(a.colour, kGreen);
    EXPECT_TRUE(LinesIn(canvas, kGreen).empty());
}

TEST(MeridianCircles, DotNearThePolarAxisHoldsTheCentreAtTheLimits)
{
    // 1e-6 degree above the horizon at the equator: the hour circle is nearly
    // the polar axis, its centre far up and held at the limit.
    Canvas canvas = DiagramCanvas();
    const auto drawing = Draw({0, 1e-6, 200, 100, -10}, kCircles, canvas);
    ASSERT_TRUE(drawing.xB);
    std::vector<Arc> hour;
    for (const Arc& a : ArcsIn(canvas))
        if (a.colour == kGreen)
            hour.push_back(a);
    ASSERT_EQ(hour.size(), 1u);
    EXPECT_NEAR(hour[0].cy, -2199889024.0, 2199889024.0 * 1e-6);
    EXPECT_TRUE(std::isfinite(hour[0].r));
    // The radius must still reach the dot, to one part in a million of its own size, since an
    // absolute tolerance means nothing at this scale.
    EXPECT_NEAR(hour[0].r, Distance(hour[0].cx, hour[0].cy, *drawing.xB, *drawing.yB), 1e-6 * hour[0].r);
}

TEST(MeridianCircles, DotOnAPoleKeepsTheWindowUsable)
{
    // Dec 90 - small: the dot falls on Pn, so two of the hour circle's points
    // coincide.
    for (const double dec : {89.9999, 89.9996, 89.99999999}) {
        Canvas canvas = DiagramCanvas();
        const auto sight = Sight(40, dec, 130);
        const auto drawing = Draw(sight, kCircles, canvas);
        EXPECT_FALSE(drawing.badSight) << dec;
        for (const auto& op : canvas.Ellipses()) {
            EXPECT_TRUE(std::isfinite(op.radiusXTwips));
            EXPECT_TRUE(std::isfinite(op.startDeg) && std::isfinite(op.spanDeg));
        }
    }
}

// Every consistent sight is drawn whole in both modes: a dot inside the
// meridian circle, no message, and the great circles.
TEST(MeridianDiagram, ConsistentSightsAreNeverRefused)
{
    int drawn = 0;
    // 8 latitudes, 8 declinations, 11 LHAs and 2 modes make 1408 drawings. They include the
    // meridian (LHA 0 and 180), LHAs half a degree from it, and latitudes and declinations within
    // a degree of the poles.
    for (const double L : {-89.0, -60.0, -30.0, 0.0, 15.0, 45.0, 75.0, 89.5})
        for (const double dec : {-89.5, -45.0, -23.4, 0.0, 10.0, 23.4, 60.0, 89.5})
            for (const double lha : {0.0, 0.5, 45.0, 90.0, 135.0, 179.5, 180.0, 225.0, 270.0, 315.0, 359.5})
                for (const auto mode : {kEllipses, kCircles}) {
                    const auto sight = Sight(L, dec, lha);
                    Canvas canvas = DiagramCanvas();
                    const auto drawing = Draw(sight, mode, canvas);
                    ASSERT_FALSE(drawing.badSight) << "L " << L << " Dec " << dec << " LHA " << lha;
                    ASSERT_TRUE(drawing.xB.has_value());
                    // The dot may lie up to half a unit outside the circle, the same allowance
                    // used for rounding elsewhere.
                    EXPECT_LE(std::hypot(*drawing.xB, *drawing.yB), 3000 + kUnit);
                    // The ellipse mode leaves vertical-circle segments and the circles mode leaves
                    // arcs; one of the two must be present.
                    EXPECT_FALSE(LinesIn(canvas, kMagenta).empty() && ArcsIn(canvas).empty());
                    ++drawn;
                }
    EXPECT_EQ(drawn, 8 * 8 * 11 * 2);
}

} // namespace
