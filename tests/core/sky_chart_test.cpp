// The planner's sky charts: where a body lands on each view facing each
// way, the name rectangles the read-out tests, the read-out's texts, the
// best-bodies template, and the charts' filters. Expected values are the
// charts' own worked figures, or come from PyEphem (tools/chart_reference.py)
// for where real stars stand and where a student looks for them.

#include "core/tools/planner/planner_paths.h"
#include "core/tools/planner/sky_chart.h"
#include "planner_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace {

namespace pl = core::tools::planner;
using core::frame::DrawStyle;
using core::frame::TipRect;
using pl::ChartView;
using pl::Facing;

constexpr double kPi = 3.14159265358979323846;

std::array<int, 4> Edges(const TipRect& r) { return {r.left, r.top, r.right, r.bottom}; }

const char* SideOf(pl::ChartPoint p)
{
    if (std::fabs(p.x) < 1 && p.y > 0)
        return "top";
    if (std::fabs(p.x) < 1 && p.y < 0)
        return "bottom";
    if (std::fabs(p.y) < 1 && p.x < 0)
        return "left";
    if (std::fabs(p.y) < 1 && p.x > 0)
        return "right";
    return "?";
}

// The compass point at each side of the polar chart, per view and direction.
struct Orientation {
    ChartView view;
    Facing facing;
    double rotation;
    char top, bottom, left, right;
};
constexpr Orientation kOrientations[] = {
    {ChartView::Overhead, Facing::South, 0, 'N', 'S', 'E', 'W'},
    {ChartView::Overhead, Facing::North, 180, 'S', 'N', 'W', 'E'},
    {ChartView::Overhead, Facing::East, 90, 'W', 'E', 'N', 'S'},
    {ChartView::Overhead, Facing::West, 270, 'E', 'W', 'S', 'N'},
    {ChartView::StarFinder, Facing::South, 0, 'N', 'S', 'W', 'E'},
    {ChartView::StarFinder, Facing::North, 180, 'S', 'N', 'E', 'W'},
    {ChartView::StarFinder, Facing::East, 270, 'W', 'E', 'S', 'N'},
    {ChartView::StarFinder, Facing::West, 90, 'E', 'W', 'N', 'S'},
};

TEST(SkyChartGeometry, EachViewAndDirectionPutsTheCompassPointsWhereTheChartShowsThem)
{
    const std::map<char, int> azimuthOf = {{'N', 0}, {'E', 90}, {'S', 180}, {'W', 270}};
    for (const Orientation& o : kOrientations) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(o.view) << "/" << static_cast<int>(o.facing));
        EXPECT_EQ(pl::ChartRotation(o.view, o.facing), o.rotation);
        const std::map<std::string, char> expected = {{"top", o.top}, {"bottom", o.bottom}, {"left", o.left},
                                                      {"right", o.right}};
        for (const auto& [side, letter] : expected)
            EXPECT_EQ(SideOf(pl::PolarPlot(azimuthOf.at(letter), 0, o.view, o.facing, kPi)), side) << letter;

        // The letters round the chart say the same.
        const std::map<std::pair<int, int>, std::string> places = {
            {{5180, 3400}, "top"}, {{5180, 8350}, "bottom"}, {{2640, 5880}, "left"}, {{7680, 5880}, "right"}};
        for (const pl::CompassLetter& letter : pl::CompassLetters(o.view, o.facing)) {
            ASSERT_TRUE(letter.shown) << letter.letter;
            EXPECT_EQ(expected.at(places.at({letter.left, letter.top})), letter.letter);
        }
    }
}

TEST(SkyChartGeometry, PolarPlotsOfTheWorkedPoints)
{
    // Overhead facing South: Zn 0 at (0, r), Zn 90 at (-r, 0); r = 2400 (1 - Hc/90).
    const pl::ChartPoint north = pl::PolarPlot(0, 30, ChartView::Overhead, Facing::South, kPi);
    EXPECT_NEAR(north.x, 0, 1e-9);
    EXPECT_NEAR(north.y, 1600, 1e-3);
    const pl::ChartPoint east = pl::PolarPlot(90, 45, ChartView::Overhead, Facing::South, kPi);
    EXPECT_NEAR(east.x, -1200, 1e-3);
    EXPECT_NEAR(east.y, 0, 1e-9);
    // Star Finder facing East: Zn 0 on the right, Zn 90 at the bottom.
    EXPECT_STREQ(SideOf(pl::PolarPlot(0, 10, ChartView::StarFinder, Facing::East, kPi)), "right");
    EXPECT_STREQ(SideOf(pl::PolarPlot(90, 10, ChartView::StarFinder, Facing::East, kPi)), "bottom");
    // The zenith at the centre, altitude 1 just inside the horizon circle.
    const pl::ChartPoint zenith = pl::PolarPlot(123, 90, ChartView::StarFinder, Facing::West, kPi);
    EXPECT_NEAR(std::hypot(zenith.x, zenith.y), 0, 1e-9);
    EXPECT_NEAR(std::hypot(pl::PolarPlot(200, 1, ChartView::Overhead, Facing::North, kPi).x,
                           pl::PolarPlot(200, 1, ChartView::Overhead, Facing::North, kPi).y),
                2400 * 89.0 / 90, 1e-3);
}

TEST(SkyChartGeometry, HorizonChartPositions)
{
    struct Case {
        Facing facing;
        int zn, hc;
        double x, y;
        bool inRange;
    };
    const Case cases[] = {
        {Facing::North, 300, 30, -2420, -920, true},  // a third of the way to the centre, on the 30-degree line
        {Facing::North, 45, 30, 1360, -920, true},
        {Facing::North, 270, 10, -3500, -1640, true},  // left edge
        {Facing::North, 90, 10, 2980, -1640, true},    // right edge
        {Facing::South, 60, 10, -4580, -1640, false},  // behind the observer
        {Facing::South, 180, 90, -260, 1240, true},    // the frame's top edge
        {Facing::East, 360, 5, 9460, -1820, false},
        {Facing::East, 0, 1, -3500, -1964, true},  // 36 units above the horizon
        {Facing::West, 360, 5, 2980, -1820, true},
        {Facing::West, 200, 5, -2780, -1820, true},
    };
    for (const Case& c : cases) {
        const pl::HorizonPoint p = pl::HorizonPlot(c.zn, c.hc, c.facing);
        EXPECT_EQ(p.x, c.x) << c.zn;
        EXPECT_EQ(p.y, c.y) << c.zn;
        EXPECT_EQ(p.inRange, c.inRange) << c.zn;
    }
    EXPECT_EQ(pl::HorizonDirectionOf(Facing::North).leftAz, 270);
    EXPECT_EQ(pl::HorizonDirectionOf(Facing::West).xOffset, -6480);
    // The letter behind the observer is hidden; the others stand under the
    // chart's left edge, centre and right edge.
    const auto letters = pl::CompassLetters(ChartView::Horizon, Facing::North);
    EXPECT_FALSE(letters[2].shown);  // S
    EXPECT_EQ(letters[3].left, 1730);  // W on the left
    EXPECT_EQ(letters[0].left, 4970);
    EXPECT_EQ(letters[1].left, 8210);
    EXPECT_EQ(letters[1].top, 8000);
}

TEST(SkyChartGeometry, NameRectanglesInClientPixels)
{
    // A body at the zenith: centre pixel (348.53, 398.67).
    const pl::ChartPoint centre{0, 0};
    EXPECT_EQ(Edges(pl::NameRect(centre, pl::ChartList::First)), (std::array{345, 395, 353, 403}));
    EXPECT_EQ(Edges(pl::NameRect(centre, pl::ChartList::Second)), (std::array{346, 396, 351, 401}));
    EXPECT_EQ(Edges(pl::NameRect(centre, pl::ChartList::Third)), (std::array{347, 397, 351, 401}));
    // An exact half goes to the even pixel: x = 7.5 - 5228 puts the centre
    // at 349.0 + 0.5 = 349.5 less 2 for the third list, 347.5 -> 348.
    EXPECT_EQ(pl::NameRect({7.5 + 15, 5980 - 15 * 100.5}, pl::ChartList::Third).left, 348);
    EXPECT_EQ(pl::NameRect({7.5 + 15, 5980 - 15 * 100.5}, pl::ChartList::Third).top, 98);
}

TEST(SkyChartReadOut, WorkedPointerPositions)
{
    struct Case {
        ChartView view;
        Facing facing;
        int x, y;
        const char* altitude;
        const char* azimuth;
    };
    const Case cases[] = {
        {ChartView::Horizon, Facing::North, 115, 400, "55", "270"},
        {ChartView::Horizon, Facing::North, 547, 400, "55", "90"},
        {ChartView::Horizon, Facing::North, 331, 400, "55", "0"},
        {ChartView::Horizon, Facing::South, 331, 526, "2", "180"},  // 2.5 to the even 2
        {ChartView::Horizon, Facing::South, 331, 514, "8", "180"},  // 7.5 to 8
        {ChartView::Overhead, Facing::South, 349, 300, "34", "0"},
        {ChartView::Overhead, Facing::South, 349, 399, "90", "180"},
        {ChartView::Overhead, Facing::North, 349, 399, "90", "0"},
        {ChartView::Overhead, Facing::South, 400, 399, "61", "270"},
        {ChartView::StarFinder, Facing::South, 400, 399, "61", "90"},
        {ChartView::Overhead, Facing::East, 349, 450, "61", "90"},
        {ChartView::Overhead, Facing::East, 300, 399, "62", "0"},
        {ChartView::Overhead, Facing::South, 349 + 100, 399 - 100, "10", "315"},
        {ChartView::StarFinder, Facing::South, 349 + 100, 399 - 100, "10", "45"},
        {ChartView::Overhead, Facing::South, 349, 399 + 160, "0", "180"},
    };
    for (const Case& c : cases) {
        const pl::ReadOut r = pl::ChartReadOut(c.view, c.facing, true, c.x, c.y, kPi);
        EXPECT_TRUE(r.over) << c.x << "," << c.y;
        EXPECT_EQ(r.altitude, c.altitude) << c.x << "," << c.y;
        EXPECT_EQ(r.azimuth, c.azimuth) << c.x << "," << c.y;
        EXPECT_EQ(r.horizonScanAll, c.view == ChartView::Horizon);
    }
    // Off the chart or with no chart: empty texts.
    for (const pl::ReadOut& r : {pl::ChartReadOut(ChartView::Overhead, Facing::South, true, 349 + 161, 399, kPi),
                                 pl::ChartReadOut(ChartView::Overhead, Facing::South, false, 349, 399, kPi),
                                 pl::ChartReadOut(ChartView::Horizon, Facing::South, true, 114, 400, kPi),
                                 pl::ChartReadOut(ChartView::Horizon, Facing::South, true, 200, 533, kPi),
                                 pl::ChartReadOut(ChartView::Horizon, Facing::South, false, 200, 400, kPi)}) {
        EXPECT_FALSE(r.over);
        EXPECT_EQ(r.altitude, "");
        EXPECT_EQ(r.azimuth, "");
    }
}

TEST(BestBodiesTemplate, LinesOfEachTemplate)
{
    const auto degrees = [](const pl::TemplateLine& l) { return std::lround(l.angle * 180 / kPi); };
    using enum DrawStyle;
    struct Case {
        pl::BestBodies option;
        std::vector<std::pair<long, DrawStyle>> lines;
    };
    const Case cases[] = {
        {pl::BestBodies::Off, {}},
        {pl::BestBodies::TwoBody, {{0, Solid}, {90, Solid}, {-23, Dash}, {23, Dash}, {68, DashDot}, {113, DashDot}}},
        {pl::BestBodies::ThreeBoat,
         {{120, Solid}, {240, Solid}, {0, Solid}, {-15, Dash}, {15, Dash}, {105, DashDot}, {135, DashDot},
          {225, DashDotDot}, {255, DashDotDot}}},
        {pl::BestBodies::ThreeBeach,
         {{120, Solid}, {240, Solid}, {180, Solid}, {165, Dash}, {195, Dash}, {105, DashDot}, {135, DashDot},
          {225, DashDotDot}, {255, DashDotDot}}},
    };
    for (const Case& c : cases) {
        const auto lines = pl::TemplateLines(c.option, 0, 0, kPi);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(degrees(lines[i]), c.lines[i].first) << i;
            EXPECT_EQ(lines[i].style, c.lines[i].second) << i;
        }
    }
    // The two angles are kept apart; the boat and the beach share one.
    const auto two = pl::TemplateLines(pl::BestBodies::TwoBody, 0.5f, 1.0f, kPi);
    EXPECT_NEAR(two[0].angle, 0.5, 1e-7);
    const auto beach = pl::TemplateLines(pl::BestBodies::ThreeBeach, 0.5f, 1.0f, kPi);
    EXPECT_NEAR(beach[2].angle, 1.0 + kPi, 1e-7);
}

/// A window's variables with a few bodies in the lists and helper stars.
struct ChartFixture : ::testing::Test {
    pl::Form2Variables vars;
    core::frame::Canvas canvas = planner_test::NewCanvas();
    pl::ChartControls controls;

    void Add(pl::VisibleList& list, const char* name, int zn, int hc)
    {
        list.Entries.push_back({name, "1.0", zn, "", hc});
    }

    std::vector<core::frame::CanvasEllipse> Dots(double radius, bool filled) const
    {
        std::vector<core::frame::CanvasEllipse> out;
        for (const auto& e : canvas.Ellipses())
            if (std::fabs(e.radiusXTwips - radius) < 0.1 && e.filled == filled)
                out.push_back(e);
        return out;
    }
};

TEST_F(ChartFixture, AzimuthWindowAcrossNorthDrawsOnlyTheBodiesInsideButRecordsThemAll)
{
    Add(vars.FirstList, "A30", 30, 20);
    Add(vars.FirstList, "B100", 100, 20);
    Add(vars.FirstList, "C250", 250, 20);
    Add(vars.FirstList, "D310", 310, 20);
    controls.chkLimit = true;
    controls.chkNames = true;
    controls.txtLowAz = "300";
    controls.txtHighAz = "60";
    const pl::ChartRecords records = pl::DisplayView(controls, vars, canvas);
    EXPECT_EQ(Dots(60, true).size(), 2u);
    std::vector<std::string> names;
    for (const auto& t : canvas.Texts())
        names.push_back(t.text);
    EXPECT_EQ(names, (std::vector<std::string>{"A30", "D310"}));
    ASSERT_TRUE(records[0].has_value());
    ASSERT_EQ(records[0]->size(), 4u);
    EXPECT_EQ((*records[0])[1].name, "B100");
    EXPECT_EQ((*records[0])[1].toolId, 2);
    EXPECT_FALSE(canvas.HasUserScale());
    EXPECT_EQ(canvas.GetFillStyle(), core::frame::FillStyle::Transparent);

    // The name is printed with its top-left corner 70 twips right of and 90
    // above the dot's centre (Overhead facing South: Zn 30 up and to the left).
    const pl::ChartPoint a = pl::PolarPlot(30, 20, ChartView::Overhead, Facing::South, vars.Pi);
    // (A chart unit is 10455/10456 of a twip across.)
    EXPECT_NEAR(canvas.Texts()[0].xTwips, a.x + 70 + 5228, 1);
    EXPECT_NEAR(canvas.Texts()[0].yTwips, 5980 - (a.y + 90), 1e-6);
}

TEST_F(ChartFixture, ListsHelpersAndTemplateFollowTheirBoxes)
{
    Add(vars.FirstList, "Sun", 100, 10);
    Add(vars.SecondList, "Dubhe", 340, 50);
    Add(vars.ThirdList, "Kochab", 5, 40);
    vars.HelperZn[0][3] = 120;
    vars.HelperHc[0][3] = 30;
    vars.HelperZn[3][69] = 200;
    vars.HelperHc[3][69] = 10;
    vars.HelperZn[2][5] = 0;  // empty in its class: never drawn
    controls.chkSecond = false;
    controls.template_ = pl::BestBodies::TwoBody;
    const pl::ChartRecords records = pl::DisplayView(controls, vars, canvas);
    EXPECT_TRUE(records[0].has_value());
    EXPECT_FALSE(records[1].has_value());
    EXPECT_EQ(records[2]->size(), 1u);
    EXPECT_EQ(Dots(60, true).size(), 1u);
    EXPECT_EQ(Dots(40, true).size(), 0u);
    EXPECT_EQ(Dots(20, true).size(), 1u);
    EXPECT_TRUE(canvas.Texts().empty());  // names off

    // No helper circles without "Show Helpers".
    EXPECT_EQ(Dots(15, false).size(), 0u);
    int red = 0;
    for (const auto& line : canvas.Lines())
        if (line.colour == core::frame::Rgb{255, 0, 0}) {
            ++red;
            EXPECT_NEAR(line.x1Twips, 5228, 1);
            EXPECT_NEAR(line.y1Twips, 5980, 1e-6);
        }
    EXPECT_EQ(red, 6);
    // TwoBodyAngle 0: the solid pair ends at (2400, 0) and (0, 2400).
    const auto lines = canvas.Lines();
    std::vector<core::frame::CanvasLine> solidRed;
    for (const auto& l : lines)
        if (l.colour == core::frame::Rgb{255, 0, 0} && l.style == DrawStyle::Solid)
            solidRed.push_back(l);
    ASSERT_EQ(solidRed.size(), 2u);
    EXPECT_NEAR(solidRed[0].x2Twips, 5228 + 2400, 1);
    EXPECT_NEAR(solidRed[0].y2Twips, 5980, 1e-3);
    EXPECT_NEAR(solidRed[1].x2Twips, 5228, 1);
    EXPECT_NEAR(solidRed[1].y2Twips, 5980 - 2400, 1e-3);

    canvas.Clear();
    controls.chkHelper = true;
    controls.chkSecond = true;
    controls.view = ChartView::Horizon;
    controls.facing = Facing::East;
    const pl::ChartRecords horizon = pl::DisplayHorizon(controls, vars, canvas);
    EXPECT_EQ(horizon[1]->size(), 1u);
    // Facing East: the helper at Zn 120 is drawn, the one at 200 lies behind.
    EXPECT_EQ(Dots(60, false).size(), 1u);
    EXPECT_EQ(Dots(15, false).size(), 0u);
    // Dubhe at 340 and Kochab at 5 facing East: Kochab only.
    EXPECT_EQ(Dots(40, true).size(), 0u);
    EXPECT_EQ(Dots(20, true).size(), 1u);
    for (const auto& line : canvas.Lines())
        EXPECT_NE(line.colour, (core::frame::Rgb{255, 0, 0}));  // no template on the horizon chart
}

TEST(SkyChartReference, RealStarsStandWhereAStudentLooksForThem)
{
    const auto rows = planner_test::ReadTable("chart_reference.csv", "# PyEphem");
    ASSERT_FALSE(rows.empty());
    pl::Form2Variables vars;
    core::frame::Canvas canvas = planner_test::NewCanvas();
    const pl::Form2Controls entries =
        planner_test::Entries(2024, 5, 17, "41", "05.3", "N", "71", "30.0", "W", "+5", "2130", "00", false, true);
    ASSERT_TRUE(pl::ChartPath(entries, vars, canvas).computed);

    const std::map<std::string, ChartView> views = {
        {"Overhead", ChartView::Overhead}, {"StarFinder", ChartView::StarFinder}, {"Horizon", ChartView::Horizon}};
    const std::map<std::string, Facing> facings = {
        {"North", Facing::North}, {"East", Facing::East}, {"South", Facing::South}, {"West", Facing::West}};
    int checked = 0;
    for (const auto& row : rows) {
        const std::string& name = row[0];
        const double alt = std::stod(row[1]);
        const double az = std::stod(row[2]);
        const ChartView view = views.at(row[3]);
        const Facing facing = facings.at(row[4]);
        const double x = std::stod(row[5]);
        const double y = std::stod(row[6]);
        const bool on = row[7] == "1";
        SCOPED_TRACE(name + " " + row[3] + " " + row[4]);
        const pl::VisibleEntry* entry = nullptr;
        for (const pl::VisibleList* list : {&vars.FirstList, &vars.SecondList, &vars.ThirdList})
            for (const auto& e : list->Entries)
                if (e.Name == name)
                    entry = &e;
        ASSERT_NE(entry, nullptr);
        // Whole degrees in the lists: within a degree of the almanac's place.
        ASSERT_NEAR(entry->Hc, alt, 1.0);
        ASSERT_NEAR(std::remainder(entry->Zn - az, 360.0), 0, 1.0);
        // Within about 1.5 degrees of arc of where the star is expected.
        if (view == ChartView::Horizon) {
            const pl::HorizonPoint p = pl::HorizonPlot(entry->Zn, entry->Hc, facing);
            EXPECT_EQ(p.inRange, on);
            if (on) {
                EXPECT_NEAR(p.x, x, 54);
                EXPECT_NEAR(p.y, y, 54);
            }
        } else {
            const pl::ChartPoint p = pl::PolarPlot(entry->Zn, entry->Hc, view, facing, vars.Pi);
            EXPECT_NEAR(p.x, x, 63);
            EXPECT_NEAR(p.y, y, 63);
        }
        // The read-out over the expected place gives the star's altitude and
        // azimuth back (a pixel is 0.56 degree on the polar chart).
        if (on && alt > 2) {
            const int px = static_cast<int>(std::lround((x + 5228) / 15));
            const int py = static_cast<int>(std::lround((5980 - y) / 15));
            const pl::ReadOut r = pl::ChartReadOut(view, facing, true, px, py, vars.Pi);
            ASSERT_TRUE(r.over);
            EXPECT_NEAR(std::stod(r.altitude), alt, 1.5);
            EXPECT_NEAR(std::remainder(std::stod(r.azimuth) - az, 360.0), 0, view == ChartView::Horizon ? 1.5 : 3.0);
        }
        ++checked;
    }
    EXPECT_GE(checked, 80);
}

} // namespace
