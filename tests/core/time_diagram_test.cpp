/*
 * Checks the sight reduction's time diagram and its equation of time: the signed
 * minutes-and-seconds text, the half-day fold of 240 TotGHA minus the UT seconds, the circle,
 * ticks, radii and labels drawn on a canvas, and the EqT press that adds a second sun's radius,
 * its label and the text to a diagram already drawn. Radii are picked out of the canvas lines as
 * those that start at the centre. Their end points are turned into angles counted anticlockwise
 * from the right, with y flipped because the recorded twips grow downward. The press tests build
 * an almanac state by running the reduction's steps in order, draw the diagram first and only then
 * press. They compare the press with an independent equation of time read from a reference file,
 * to within 2 seconds.
 */
#include "core/tools/sight_reduction/time_diagram.h"

#include "almanac_test_support.h"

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
using core::frame::CanvasLine;
using core::frame::DrawStyle;

constexpr double kPi = 3.14159265358979323846;
// The Sight Reduction window's client area and the diagram's centre in it.
constexpr double kWidth = 10110, kHeight = 8520;
// These are twips from the client area's top left; the scale test expects the user origin to sit
// here.
constexpr double kCentreX = 4805, kCentreY = 4510;
// Positions are compared to a hundredth of a twip; angles to a thousandth of a degree.
constexpr double kTwip = 0.01;
constexpr double kAngleDeg = 0.001;
// The equation of time against the independent value, seconds of time.
constexpr double kEqTSeconds = 2;

// std::fmod keeps the sign of its argument, so a negative remainder is lifted by 360: -160 folds
// to 200.
double Fold360(double deg)
{
    deg = std::fmod(deg, 360.0);
    return deg < 0 ? deg + 360 : deg;
}

// Returns the shorter way round: 350 and 10 differ by 20, not 340.
double AngleGap(double a, double b)
{
    const double d = Fold360(a - b);
    return std::min(d, 360 - d);
}

// A radius of the diagram as recorded: a line from the centre, 700 long.
struct Radius {
    // The angle is in degrees anticlockwise from the right, folded to 0-360; the style is the one
    // the line was drawn in.
    double angleDeg;
    DrawStyle style;
};

// Every line starting at the centre counts as a radius and must be 700 long. Ticks start 600 or
// 650 out and are skipped. dy is reversed because the recorded y grows downward.
std::vector<Radius> Radii(const Canvas& canvas)
{
    std::vector<Radius> radii;
    for (const CanvasLine& l : canvas.Lines()) {
        if (std::fabs(l.x1Twips - kCentreX) > kTwip || std::fabs(l.y1Twips - kCentreY) > kTwip)
            continue;
        const double dx = l.x2Twips - kCentreX, dy = kCentreY - l.y2Twips;
        EXPECT_NEAR(std::hypot(dx, dy), 700, kTwip);
        radii.push_back({Fold360(std::atan2(dy, dx) * 180 / kPi), l.style});
    }
    return radii;
}

std::vector<std::string> LabelTexts(const Canvas& canvas)
{
    std::vector<std::string> texts;
    for (const auto& t : canvas.Texts())
        texts.push_back(t.text);
    return texts;
}

// Where a label at `angleDeg` has its top left: 850 out, 100 up, in twips.
std::pair<double, double> LabelPoint(double angleDeg)
{
    // With y growing downward, subtracting moves the point up: at 90 degrees the label's top left
    // is at (4805, 3560).
    const double a = angleDeg * kPi / 180;
    return {kCentreX + 850 * std::cos(a), kCentreY - (850 * std::sin(a) + 100)};
}

Canvas WorkFormCanvas()
{
    // The diagram test expects every label in Courier New, which this font setting gives.
    Canvas canvas(kWidth, kHeight);
    canvas.SetFont({"Courier New", 8.25});
    return canvas;
}

// ---- The printed equation of time -------------------------------------------

struct TextCase {
    const char* source;
    std::int32_t seconds;
    const char* text;
    // Names each parameterised case in the gtest output by its source text.
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.source; }
};

class EquationOfTimeText : public ::testing::TestWithParam<TextCase> {};

TEST_P(EquationOfTimeText, PrintsSignMinutesAndSeconds)
{
    // The sign is in parentheses, followed by two-digit minutes and seconds: 385 s is 6 min 25 s,
    // printed (+)06m25s.
    EXPECT_EQ(sr::EquationOfTimeText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, EquationOfTimeText,
    ::testing::Values(TextCase{"worked example +385 s", 385, "(+)06m25s"},
                      TextCase{"zero: three blanks", 0, "   00m00s"}, TextCase{"-61 s", -61, "(-)01m01s"},
                      TextCase{"+990 s", 990, "(+)16m30s"},
                      TextCase{"under a minute", -59, "(-)00m59s"}, TextCase{"whole minutes", 600, "(+)10m00s"},
                      TextCase{"largest kept by the fold", -1019, "(-)16m59s"}));

// ---- The fold by half days ---------------------------------------------------

struct FoldCase {
    const char* source;
    // TotGHA is in degrees and UT in seconds, which may lie outside one day. The expected value is
    // the folded equation of time in whole seconds.
    double totGHADeg;
    std::int32_t utSeconds;
    std::int32_t expected;
    friend void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.source; }
};

class EquationOfTimeFold : public ::testing::TestWithParam<FoldCase> {};

TEST_P(EquationOfTimeFold, BringsTheDifferenceWithinSeventeenMinutes)
{
    // Worked: 385/240 degrees is 385 s, and 385 - 43200 folds by a half day to 385. 0.1' of GHA is
    // 0.4 s and rounds to 0, while 0.4' is 1.6 s and rounds to 2. 6800 s lies past the range, but
    // after one step of 43200 the fold stops at -36400.
    const auto& c = GetParam();
    const auto e = sr::EquationOfTimeFrom(c.totGHADeg, c.utSeconds);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->seconds, c.expected) << "TotGHA " << c.totGHADeg << " UTSeconds " << c.utSeconds;
    // The text must equal what printing the seconds alone gives.
    EXPECT_EQ(e->text, sr::EquationOfTimeText(c.expected));
}

// 240 TotGHA - UTSeconds: TotGHA in whole tenths of a minute (0.4 s).
INSTANTIATE_TEST_SUITE_P(
    HalfDays, EquationOfTimeFold,
    ::testing::Values(
        FoldCase{"noon, apparent sun ahead", 385.0 / 240, 43200, 385},
        FoldCase{"noon, apparent sun behind", 0, 43261, -61},
        FoldCase{"midnight, GHA near 180", 180 + 990.0 / 240, 0, 990},
        FoldCase{"UT past one day", 385.0 / 240, 43200 + 86400, 385},
        FoldCase{"UT before the day", 385.0 / 240, 43200 - 2 * 86400, 385},
        FoldCase{"whole second from 0.4 s", 0.1 / 60, 43200, 0},
        FoldCase{"1.6 s rounds to 2", 0.4 / 60, 43200, 2},
        FoldCase{"-1.6 s rounds to -2", 360 - 0.4 / 60, 86400 + 43200, -2},
        // No sun is 6800 s from its mean; the fold still ends, after one step.
        FoldCase{"no equation of time ends the fold", 0, -6800, 6800 - 43200}));

TEST(EquationOfTimeFold, RefusesANonFiniteHourAngle)
{
    // NaN and an infinite hour angle each give no value.
    EXPECT_FALSE(sr::EquationOfTimeFrom(std::nan(""), 43200).has_value());
    EXPECT_FALSE(sr::EquationOfTimeFrom(HUGE_VAL, 43200).has_value());
}

// ---- The diagram -------------------------------------------------------------

struct DiagramCase {
    const char* name;
    // By the angles expected, the inputs read as body number, Lo, LHA, GAST and UT seconds.
    sr::TimeDiagramInput input;
    std::vector<std::string> labels;              // printed, in order
    std::vector<std::pair<double, DrawStyle>> radii;  // angle, style, in order
    friend void PrintTo(const DiagramCase& c, std::ostream* os) { *os << c.name; }
};

class TimeDiagramShapes : public ::testing::TestWithParam<DiagramCase> {};

// First case, a star at Lo 70: g at -160 folds to 200, G sits at 20, V at 20 + 123.25, the star at
// 90 + 35.5, and the mean sun at -160 + 15 x 3 folds to 245. Only the star cases draw V, the
// planet and Moon cases draw the mean sun O, and bodies 64 and 65 draw neither.
TEST_P(TimeDiagramShapes, DrawsTheBodysRadiiAndLabels)
{
    const auto& c = GetParam();
    Canvas canvas = WorkFormCanvas();
    sr::DisplayTimeDiagram(c.input, canvas);

    EXPECT_EQ(LabelTexts(canvas), c.labels);
    const auto radii = Radii(canvas);
    // The counts are checked first so the pairwise loop stays within both lists.
    ASSERT_EQ(radii.size(), c.radii.size());
    for (std::size_t i = 0; i < radii.size(); ++i) {
        // Angles are compared the short way round, so 0 and 360 match.
        EXPECT_LT(AngleGap(radii[i].angleDeg, c.radii[i].first), kAngleDeg)
            << "radius " << i << ": expected " << c.radii[i].first << ", got " << radii[i].angleDeg;
        EXPECT_EQ(radii[i].style, c.radii[i].second) << "radius " << i;
    }
    // Each printed label hangs from 850 out along its radius, 100 up. M and m
    // are the window's label controls and are not printed.
    const auto texts = canvas.Texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The i-th printed label belongs to radius i + 2.
        const auto [x, y] = LabelPoint(c.radii[i + 2].first);
        EXPECT_NEAR(texts[i].xTwips, x, kTwip) << texts[i].text;
        EXPECT_NEAR(texts[i].yTwips, y, kTwip) << texts[i].text;
        EXPECT_EQ(texts[i].font.name, "Courier New");
    }
}

constexpr auto kSolid = DrawStyle::Solid;
constexpr auto kDot = DrawStyle::Dot;

// Angles: M 90, m 270, g -90 - Lo, G 90 - Lo, V 90 - Lo + GAST, body 90 + LHA,
// mean sun -90 - Lo + 15 UT.
INSTANTIATE_TEST_SUITE_P(
    Bodies, TimeDiagramShapes,
    ::testing::Values(
        DiagramCase{"star west longitude",
                    {20, 70, 35.5, 123.25, 3 * 3600},
                    {"g", "G", "V", "*", "O"},
                    {{90, kSolid}, {270, kDot}, {200, kDot}, {20, kSolid}, {143.25, kSolid}, {125.5, kSolid},
                     {245, kSolid}}},
        DiagramCase{"planet east longitude",
                    {59, -45, 300, 0, 18 * 3600},
                    {"g", "G", "P", "O"},
                    {{90, kSolid}, {270, kDot}, {315, kDot}, {135, kSolid}, {30, kSolid}, {225, kSolid}}},
        DiagramCase{"Moon upper limb",
                    {63, 10, 5, 0, 0},
                    {"g", "G", "(", "O"},
                    {{90, kSolid}, {270, kDot}, {260, kDot}, {80, kSolid}, {95, kSolid}, {260, kSolid}}},
        DiagramCase{"Sun lower limb: no mean sun until EqT",
                    {64, 100, 330, 0, 40000},
                    {"g", "G", "o"},
                    {{90, kSolid}, {270, kDot}, {170, kDot}, {350, kSolid}, {60, kSolid}}},
        DiagramCase{"Lo 0: G on M, g on m; LHA 0 on M; GAST 0: V on G",
                    {1, 0, 0, 0, 43200},
                    {"g", "G", "V", "*", "O"},
                    {{90, kSolid}, {270, kDot}, {270, kDot}, {90, kSolid}, {90, kSolid}, {90, kSolid}, {90, kSolid}}},
        DiagramCase{"Lo 180: G on m, g on M; LHA 180 on m",
                    {60, 180, 180, 0, 0},
                    {"g", "G", "P", "O"},
                    {{90, kSolid}, {270, kDot}, {90, kDot}, {270, kSolid}, {270, kSolid}, {90, kSolid}}},
        DiagramCase{"UT past one day puts the mean sun where the folded UT does",
                    {65, 30, 10, 0, 86400 + 6 * 3600},
                    {"g", "G", "o"},
                    {{90, kSolid}, {270, kDot}, {240, kDot}, {60, kSolid}, {100, kSolid}}}));

TEST(TimeDiagram, CircleTicksScaleAndWidth)
{
    Canvas canvas = WorkFormCanvas();
    sr::DisplayTimeDiagram({20, 70, 35.5, 123.25, 3 * 3600}, canvas);

    // The user scale puts 0,0 at the centre and makes y grow upward: left -4805, top 4510, height
    // -8520.
    EXPECT_EQ(canvas.ScaleLeft(), -4805);
    EXPECT_EQ(canvas.ScaleTop(), 4510);
    EXPECT_EQ(canvas.ScaleWidth(), 10110);
    EXPECT_EQ(canvas.ScaleHeight(), -8520);

    const auto circles = canvas.Ellipses();
    // One unfilled, full circle of radius 700 around the centre.
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].centreXTwips, kCentreX, kTwip);
    EXPECT_NEAR(circles[0].centreYTwips, kCentreY, kTwip);
    EXPECT_NEAR(circles[0].radiusXTwips, 700, kTwip);
    EXPECT_EQ(circles[0].spanDeg, 360);
    EXPECT_FALSE(circles[0].filled);

    // Ticks: every 5 degrees 650-700, every 15 degrees 600-650 (0 and 360 both).
    int fine = 0, coarse = 0;
    // Every line, radii and ticks alike, must be 1 pixel wide. Ticks are told apart by their inner
    // and outer radius.
    for (const CanvasLine& l : canvas.Lines()) {
        EXPECT_EQ(l.widthPixels, 1);
        const double r1 = std::hypot(l.x1Twips - kCentreX, l.y1Twips - kCentreY);
        const double r2 = std::hypot(l.x2Twips - kCentreX, l.y2Twips - kCentreY);
        const double angle = Fold360(std::atan2(kCentreY - l.y1Twips, l.x1Twips - kCentreX) * 180 / kPi);
        if (std::fabs(r1 - 650) < 0.1 && std::fabs(r2 - 700) < 0.1) {
            ++fine;
            EXPECT_LT(AngleGap(angle, 5 * std::round(angle / 5)), kAngleDeg);
        } else if (std::fabs(r1 - 600) < 0.1 && std::fabs(r2 - 650) < 0.1) {
            ++coarse;
            EXPECT_LT(AngleGap(angle, 15 * std::round(angle / 15)), kAngleDeg);
        }
    }
    // 0 to 360 in steps of 5 gives 73 ticks and in steps of 15 gives 25, since 0 and 360 are both
    // drawn.
    EXPECT_EQ(fine, 73);
    EXPECT_EQ(coarse, 25);
    EXPECT_EQ(canvas.GetDrawStyle(), DrawStyle::Solid) << "the style is back to solid";
}

TEST(TimeDiagram, DrawsNothingOnACanvasWithoutArea)
{
    // A default canvas has no area: the diagram records no operation and sets no user scale.
    Canvas canvas;
    sr::DisplayTimeDiagram({20, 70, 35.5, 123.25, 3 * 3600}, canvas);
    EXPECT_TRUE(canvas.Ops().empty());
    EXPECT_FALSE(canvas.HasUserScale());
}

// ---- The EqT press against an independent equation of time --------------------

// A sight's almanac record as the reduction leaves it for the diagram: the
// time scales and the last nutation and obliquity, at the whole hour.
core::almanac::AlmanacState ReducedState(int year, int month, int day, int ztSeconds, int zdHours, int body, double lo)
{
    // The reduction's own steps run in this order, and T is taken at the whole hour before
    // nutation and obliquity.
    auto s = almanac_test::NewState(core::almanac::AlmanacTool::SightReduction);
    almanac_test::SetDate(s, year, month, day);
    almanac_test::SetZone(s, std::to_string(zdHours));
    s.ZTSeconds = ztSeconds;
    s.Lo = lo;
    s.Body = body;
    s.Greenwich();
    s.Delta_T();
    s.Julian();
    s.T = s.THour;
    s.Nutation();
    s.Obliquity();
    // A planet's road ends its almanac passes at the next whole hour.
    if (body >= 58 && body <= 61)
        s.JD = s.JDNext;
    // What the body's pass leaves, so the press is seen to replace it.
    s.RA = 101.25;
    s.Dec = -16.7;
    s.SHA = 258.75;
    s.GAST = 12.5;
    s.TotGHA = 271.25;
    // LHA is TotGHA less Lo, folded: with Lo 70 it is 201.25.
    s.LHA = Fold360(271.25 - lo);
    return s;
}

struct Reference {
    // One reference row: the date, the zone time in seconds, the zone description in hours and the
    // equation of time in seconds.
    int year, month, day, zt, zd;
    double eqtSeconds;
};

std::vector<Reference> ReadEquationOfTime()
{
    std::vector<Reference> rows;
    for (const auto& r : almanac_test::ReadReference("equation_of_time_erfa.csv", "# equation of time: python3-erfa")) {
        // A row with other than six fields fails the test and is left out. Fewer than ten rows
        // also fail.
        EXPECT_EQ(r.size(), 6u);
        if (r.size() == 6)
            rows.push_back({static_cast<int>(r[0]), static_cast<int>(r[1]), static_cast<int>(r[2]),
                            static_cast<int>(r[3]), static_cast<int>(r[4]), r[5]});
    }
    EXPECT_GE(rows.size(), 10u);
    return rows;
}

TEST(EqTPress, AgreesWithTheIndependentEquationOfTime)
{
    for (const auto& ref : ReadEquationOfTime()) {
        // Each reference instant is pressed after a Sun (64), a star (20), a planet (58) and body
        // 62, all at Lo 70.
        for (const int body : {64, 20, 58, 62}) {
            const auto s = ReducedState(ref.year, ref.month, ref.day, ref.zt, ref.zd, body, 70);
            Canvas canvas = WorkFormCanvas();
            sr::DisplayTimeDiagram(sr::TimeDiagramInputFrom(s), canvas);
            const auto press = sr::EqTPress(s, canvas);
            ASSERT_TRUE(press.has_value());
            // The press must agree within 2 seconds.
            EXPECT_NEAR(press->equation.seconds, ref.eqtSeconds, kEqTSeconds)
                << ref.year << "-" << ref.month << "-" << ref.day << " ZT " << ref.zt << " ZD " << ref.zd << " body "
                << body << ": expected " << ref.eqtSeconds << " s, got " << press->equation.seconds << " s";
        }
    }
}

TEST(EqTPress, UTOutsideOneDayGivesTheFoldedDaysValue)
{
    // 23:30 zone time at ZD +12 is 11:30 UT of the next day: UTSeconds 127800.
    const auto late = ReducedState(2024, 11, 3, 23 * 3600 + 30 * 60, 12, 64, 180);
    const auto same = ReducedState(2024, 11, 4, 11 * 3600 + 30 * 60, 0, 64, 180);
    // The UT seconds run past one day or below zero as the zone requires. The press must give the
    // equation of time of the day the instant falls in.
    ASSERT_EQ(late.UTSeconds, 127800);
    ASSERT_EQ(same.UTSeconds, 41400);
    // 00:30 zone time at ZD -12 is 12:30 UT of the day before: UTSeconds -41400.
    const auto early = ReducedState(2024, 11, 4, 30 * 60, -12, 64, 180);
    const auto sameEarly = ReducedState(2024, 11, 3, 12 * 3600 + 30 * 60, 0, 64, 180);
    ASSERT_EQ(early.UTSeconds, -41400);

    const auto eqt = [](const core::almanac::AlmanacState& s) {
        Canvas canvas = WorkFormCanvas();
        sr::DisplayTimeDiagram(sr::TimeDiagramInputFrom(s), canvas);
        const auto press = sr::EqTPress(s, canvas);
        return press ? press->equation.seconds : 99999;
    };
    // The same instant, reached from either zone, must give the same equation of time.
    EXPECT_EQ(eqt(late), eqt(same));
    EXPECT_EQ(eqt(early), eqt(sameEarly));
}

TEST(EqTPress, SunSightAddsTheMeanSunAndTheText)
{
    // Body 65 at Lo 120.5: here the press draws the mean sun itself.
    const auto s = ReducedState(2024, 11, 3, 64800, 8, 65, 120.5);
    Canvas canvas = WorkFormCanvas();
    sr::DisplayTimeDiagram(sr::TimeDiagramInputFrom(s), canvas);
    // The recorded operations are counted here so the press's additions can be checked by
    // position.
    const auto before = canvas.Ops().size();
    const auto press = sr::EqTPress(s, canvas);
    ASSERT_TRUE(press.has_value());

    EXPECT_TRUE(press->meanSun);
    // The mean sun lies at -90 - Lo + 15 degrees per UT hour.
    const double meanSun = -90 - 120.5 + 15 * (s.UTSeconds / 3600.0);
    EXPECT_LT(AngleGap(press->otherSunAngleDeg, meanSun), kAngleDeg);
    EXPECT_NEAR(press->equation.seconds, 986.5, kEqTSeconds);
    EXPECT_EQ(press->equation.text, sr::EquationOfTimeText(press->equation.seconds));

    // One radius, its label "O", the text 1300 left of and 800 below the centre.
    const auto& ops = canvas.Ops();
    // The press adds exactly three operations, in order: the radius, its label and then the text.
    ASSERT_EQ(ops.size(), before + 3);
    const auto* radius = std::get_if<CanvasLine>(&ops[before]);
    ASSERT_NE(radius, nullptr);
    const double radiusDeg = std::atan2(kCentreY - radius->y2Twips, radius->x2Twips - kCentreX) * 180 / kPi;
    EXPECT_LT(AngleGap(Fold360(radiusDeg), meanSun), kAngleDeg);
    const auto* label = std::get_if<core::frame::CanvasText>(&ops[before + 1]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "O");
    const auto* text = std::get_if<core::frame::CanvasText>(&ops[before + 2]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, press->equation.text);
    // The text's top left lies 1300 left of the centre and 800 below it, in recorded twips.
    EXPECT_NEAR(text->xTwips, kCentreX - 1300, kTwip);
    EXPECT_NEAR(text->yTwips, kCentreY + 800, kTwip);
}

TEST(EqTPress, OtherBodyAddsTheApparentSunAheadOfTheMeanSunByTheEquation)
{
    // Body 33 at Lo -30: the press draws the apparent sun, not the mean one.
    const auto s = ReducedState(2024, 2, 11, 43200, 0, 33, -30);
    Canvas canvas = WorkFormCanvas();
    sr::DisplayTimeDiagram(sr::TimeDiagramInputFrom(s), canvas);
    const auto press = sr::EqTPress(s, canvas);
    ASSERT_TRUE(press.has_value());
    EXPECT_FALSE(press->meanSun);
    EXPECT_EQ(canvas.Texts().back().text, press->equation.text);
    // The apparent sun's label 'o' comes just before the equation text.
    EXPECT_EQ(canvas.Texts()[canvas.Texts().size() - 2].text, "o");
    // The apparent sun stands E/240 degrees from the mean sun (its GHA is
    // rounded to 0.1' on the way, 0.002 degree).
    const double meanSun = -90 + 30 + 15 * (s.UTSeconds / 3600.0);
    // At 240 seconds of time per degree, an equation of 385 s would put the apparent sun about 1.6
    // degrees from the mean sun.
    const double expected = meanSun + press->equation.seconds / 240.0;
    EXPECT_LT(AngleGap(press->otherSunAngleDeg, expected), 0.005);
}

TEST(EqTPress, LeavesTheReductionsResultsAsTheyWere)
{
    // Body 59 is in the planet range, so ReducedState takes its JD branch.
    const auto s = ReducedState(2024, 7, 26, 22530, 0, 59, 45);
    auto copy = s;
    Canvas canvas = WorkFormCanvas();
    sr::DisplayTimeDiagram(sr::TimeDiagramInputFrom(s), canvas);
    ASSERT_TRUE(sr::EqTPress(s, canvas).has_value());
    // Each result the reduction left must be unchanged after the press, compared with the copy
    // taken before drawing.
    EXPECT_EQ(s.LHA, copy.LHA);
    EXPECT_EQ(s.TotGHA, copy.TotGHA);
    EXPECT_EQ(s.SHA, copy.SHA);
    EXPECT_EQ(s.GAST, copy.GAST);
    EXPECT_EQ(s.Body, copy.Body);
    EXPECT_EQ(s.RA, copy.RA);
    EXPECT_EQ(s.Dec, copy.Dec);
    EXPECT_EQ(s.T, copy.T);
    EXPECT_EQ(s.JD, copy.JD);
}

TEST(EqTPress, DrawsNothingWithoutADiagram)
{
    const auto s = ReducedState(2024, 7, 26, 22530, 0, 64, 45);
    Canvas fresh = WorkFormCanvas();
    // A canvas without a diagram gives no result, and nothing is drawn on it.
    EXPECT_FALSE(sr::EqTPress(s, fresh).has_value()) << "nothing reduced yet";
    EXPECT_TRUE(fresh.Ops().empty());

    Canvas polaris = WorkFormCanvas();
    // A canvas whose only content is a printed heading also has no diagram, and its single
    // operation stays as it was.
    polaris.Print({"LATITUDE BY POLARIS"});
    EXPECT_FALSE(sr::EqTPress(s, polaris).has_value()) << "a latitude by Polaris has no diagram";
    EXPECT_EQ(polaris.Ops().size(), 1u);
}

} // namespace
