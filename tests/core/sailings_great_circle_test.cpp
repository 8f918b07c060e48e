// Great-circle sailing against GeodSolve (GeographicLib) on a sphere
// (tests/data/great_circle_geodsolve.txt, made by tools/sailings_reference.py),
// the worked examples of the great-circle problems, and the degenerate routes.

#include "core/tools/sailings/calculate.h"
#include "core/tools/sailings/great_circle.h"
#include "sailings_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace sl = core::tools::sailings;
using sailings_test::Lines;
using sailings_test::ReadReference;
using sailings_test::Route;
using sailings_test::SailingsCanvas;
using sailings_test::Voyage;

/// A printed text item: its character column (from 1) and its text.
struct Item {
    int column;
    double yTwips;
    std::string text;
    friend bool operator==(const Item&, const Item&) = default;
};
std::ostream& operator<<(std::ostream& os, const Item& i) { return os << i.column << "@" << i.yTwips << " \"" << i.text << "\""; }

// Turns each canvas text into an Item whose column is lround(x / column width of its font) + 1, so
// text starting 33 column widths in gets column 34; the row stays in twips.
std::vector<Item> Items(const core::frame::Canvas& canvas)
{
    std::vector<Item> items;
    for (const auto& t : canvas.Texts())
        items.push_back({static_cast<int>(std::lround(t.xTwips / canvas.Metrics().Cell(t.font).columnWidthTwips)) + 1,
                         t.yTwips, t.text});
    return items;
}

// Holds everything one Calculate call reads and writes, with the canvas starting from the shared
// sailings layout.
struct Solved {
    sl::Form12Variables v;
    core::frame::Canvas canvas = SailingsCanvas();
    sl::CalculateOutcome out;
};

// Gives every call fresh variables and a fresh canvas, so no case sees values or printed lines
// from an earlier one.
Solved Solve(const sl::Form12Controls& c)
{
    Solved s;
    s.out = sl::Calculate(c, s.v, s.canvas);
    return s;
}

// A "cd" row gives the route (L1, Lo1, L2, Lo2) and then the expected initial course, final
// course, distance and largest latitude; a "dest" row gives L1, Lo1, course and distance, then L2,
// Lo2, final course and largest latitude.
TEST(SailingsGreatCircle, AgainstGeodSolve)
{
    const auto rows = ReadReference("great_circle_geodsolve.txt", "# great circle: GeodSolve");
    // Makes sure the reference file was found and read, so the loop cannot pass by checking
    // nothing.
    ASSERT_GE(rows.size(), 20u);
    for (const auto& row : rows) {
        const auto& x = row.values;
        if (row.word == "cd") {
            const Solved s = Solve(Route(sl::Sailing::GreatCircle, x[0], x[1], x[2], x[3]));
            // Any message means the route was refused, and the compared variables would hold
            // nothing useful.
            ASSERT_TRUE(s.out.messages.empty()) << row.text;
            // Printed to 0.01 deg and 0.1 nm; the largest latitude unrounded.
            EXPECT_NEAR(s.v.Course, x[4], 0.005 + 1e-9) << row.text;
            EXPECT_NEAR(s.v.FinalCourse, x[5], 0.005 + 1e-9) << row.text;
            // 0.05 nm is half the printed tenth of a mile; the extra 1e-9 lets a value that lies
            // exactly on the half pass.
            EXPECT_NEAR(s.v.Dist, x[6], 0.05 + 1e-9) << row.text;
            EXPECT_NEAR(s.v.VertexL, x[7], 1e-6) << row.text;
        } else {
            ASSERT_EQ(row.word, "dest") << row.text;
            // Voyage takes course and distance as box text, so the numbers go through
            // std::to_string, which writes six decimals.
            const Solved s = Solve(Voyage(sl::Sailing::GreatCircle, x[0], x[1], std::to_string(x[2]),
                                          std::to_string(x[3])));
            ASSERT_TRUE(s.out.messages.empty()) << row.text;
            // The destination is compared unrounded, so the tolerance is far tighter than for the
            // printed course and distance.
            EXPECT_NEAR(s.v.L2, x[4], 1e-6) << row.text;
            EXPECT_NEAR(s.v.Lo2, x[5], 1e-6) << row.text;
            EXPECT_NEAR(s.v.FinalCourse, x[6], 1e-6) << row.text;
            EXPECT_NEAR(s.v.VertexL, x[7], 1e-6) << row.text;
        }
    }
}

TEST(SailingsGreatCircle, InitialCourseAndDistanceAsPrinted)
{
    // 40 N 030 W to 50 N 120 E and its mirror image in the south.
    const Solved north = Solve(Route(sl::Sailing::GreatCircle, 40, 30, 50, -120));
    // "Initial " at column 34 and "Course" at column 40 share row 4600 and form one printed line;
    // each later result line is 195 twips lower.
    const std::vector<Item> expected = {
        {34, 4600, "Initial "},
        {40, 4600, "Course     018.79\u00B0 True => 019\u00B0 True"},
        {40, 4795, "Distance   5173.0 nm"},
        {31, 4990, "Maximum latitude   75\u00B042.9'N"},
        {35, 5185, "Final Course    157.43\u00B0 True => 157\u00B0 True"},
    };
    EXPECT_EQ(Items(north.canvas), expected);
    // This ordinary route enables the list of route points and asks for the previous list to be
    // cleared.
    EXPECT_EQ(north.out.pointsEnabled, std::optional<bool>(true));
    EXPECT_TRUE(north.out.clearRoutePoints);

    // Reflecting the route in the equator reflects the courses: 180 - 18.79 = 161.21 and 180 -
    // 157.43 = 22.57, while the distance stays 5173.0 nm.
    const Solved south = Solve(Route(sl::Sailing::GreatCircle, -40, 30, -50, -120));
    const auto items = Items(south.canvas);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[1].text, "Course     161.21\u00B0 True => 161\u00B0 True");
    EXPECT_EQ(items[2].text, "Distance   5173.0 nm");
    EXPECT_EQ(items[3].text, "Maximum latitude   75\u00B042.9'S");  // named by its own hemisphere
    EXPECT_EQ(items[4].text, "Final Course    022.57\u00B0 True => 023\u00B0 True");
}

TEST(SailingsGreatCircle, LargestLatitudeIsTheOneTheRouteReaches)
{
    struct Case {
        const char* what;
        double l1, lo1, l2, lo2;
        const char* printed;
    };
    const Case cases[] = {
        // Heading toward the equator, across it, past the northern vertex.
        {"across the equator", -(43 + 3 / 60.0), 23 + 42.9 / 60, 64 + 23.5 / 60, -(178 + 55.1 / 60), "73\u00B012.9'N"},
        {"start on the equator, southern end", 0, 0, -30, 40, "30\u00B000.0'S"},
        {"ends before the vertex", 60, 10, 61, 12, "61\u00B000.0'N"},
        {"starts after the vertex", 61, 12, 60, 10, "61\u00B000.0'N"},
        {"along the equator", 0, 10, 0, 50, "0\u00B000.0'"},
        {"one meridian", 10, 30, -20, 30, "20\u00B000.0'S"},
        {"over the North Pole", 60, 30, -10, -150, "90\u00B000.0'N"},
        {"over the South Pole", -60, 30, -10, -150, "90\u00B000.0'S"},
        {"from the South Pole", -90, 0, 10, 30, "90\u00B000.0'S"},
    };
    // Each route prints five items, and the fourth holds the largest latitude.
    for (const Case& k : cases) {
        const Solved s = Solve(Route(sl::Sailing::GreatCircle, k.l1, k.lo1, k.l2, k.lo2));
        const auto items = Items(s.canvas);
        ASSERT_EQ(items.size(), 5u) << k.what;
        EXPECT_EQ(items[3].text, std::string("Maximum latitude   ") + k.printed) << k.what;
    }
}

TEST(SailingsGreatCircle, DegenerateRoutes)
{
    struct Case {
        const char* what;
        double l1, lo1, l2, lo2;
        double course, finalCourse, distNm;
    };
    // Distances are whole degrees of arc times 60 nm: 60 N to 10 S over the North Pole is 30 + 100
    // = 130 deg, so 7800 nm; from the equator to 40 N on the opposite meridian is 90 + 50 = 140
    // deg, so 8400 nm; and 70 S to 80 S across the South Pole is 20 + 10 = 30 deg, so 1800 nm,
    // leaving on 180 and arriving on 000.
    const Case cases[] = {
        {"one meridian, southward", 10, 30, -20, 30, 180, 180, 1800},
        {"one meridian, northward", -20, 30, 10, 30, 0, 0, 1800},
        {"180 W and 180 E are one meridian", 20, 180, 25, -180, 0, 0, 300},
        {"opposite meridians over the North Pole", 60, 30, -10, -150, 0, 180, 7800},
        {"from the equator over the North Pole", 0, 30, 40, -150, 0, 180, 8400},
        {"opposite meridians, both south", -70, 0, -80, 180, 180, 0, 1800},
        {"from the North Pole", 90, 0, 40, 30, 180, 180, 3000},
        {"to the North Pole", 40, 30, 90, 0, 0, 0, 3000},
    };
    for (const Case& k : cases) {
        const Solved s = Solve(Route(sl::Sailing::GreatCircle, k.l1, k.lo1, k.l2, k.lo2));
        EXPECT_TRUE(s.out.messages.empty()) << k.what;
        // Courses are compared exactly: along a meridian they must come out as exactly 0 or 180.
        EXPECT_EQ(s.v.Course, k.course) << k.what;
        EXPECT_EQ(s.v.FinalCourse, k.finalCourse) << k.what;
        EXPECT_NEAR(s.v.Dist, k.distNm, 1e-9) << k.what;
        // None of these routes enables the list of route points.
        EXPECT_EQ(s.out.pointsEnabled, std::optional<bool>(false)) << k.what;
    }
}

TEST(SailingsGreatCircle, RefusedRoutes)
{
    struct Case {
        const char* what;
        double l1, lo1, l2, lo2;
        const char* message;
        bool cleared;
    };
    const Case cases[] = {
        {"antipodes", 30, 10, -30, -170, "Distance 10800 nm.  Course between antipodal points is undefined.", true},
        {"the same position", 30, 10, 30, 10, "Initial and final positions are the same.", false},
        {"the same position across 180", 30, 180, 30, -180, "Initial and final positions are the same.", false},
        {"the North Pole twice", 90, 10, 90, 50, "Initial and final positions are the same.", false},
    };
    for (const Case& k : cases) {
        sl::Form12Variables v;
        core::frame::Canvas canvas = SailingsCanvas();
        // A line already on the canvas shows whether the refusal clears the results: the antipodes
        // clear them, a same-position refusal leaves them.
        canvas.Print({"earlier results"});
        const auto out = sl::Calculate(Route(sl::Sailing::GreatCircle, k.l1, k.lo1, k.l2, k.lo2), v, canvas);
        EXPECT_EQ(out.messages, sl::Messages{k.message}) << k.what;
        EXPECT_EQ(canvas.Texts().empty(), k.cleared) << k.what;
        EXPECT_EQ(out.pointsEnabled, std::optional<bool>(false)) << k.what;
    }
}

TEST(SailingsGreatCircle, DestinationsOverAPoleAndWithoutWay)
{
    {   // 3000 nm on 000 from 60 N: over the North Pole onto the opposite meridian.
        const Solved s = Solve(Voyage(sl::Sailing::GreatCircle, 60, 30, "0", "3000"));
        EXPECT_NEAR(s.v.Lo2, -150, 1e-9);
        // 45/atan(1) is 180/pi, so 3000/3437.75 becomes about 50 deg of arc: 30 deg up to the pole
        // and 20 down the far meridian, leaving L2 near 70 N.
        EXPECT_NEAR(s.v.L2, 90 - (3000 / 3437.75 * 45 / std::atan(1.0) - 30), 1e-9);
        EXPECT_EQ(s.v.VertexL, 90);
        EXPECT_EQ(s.v.FinalCourse, 180);
        EXPECT_EQ(s.out.pointsEnabled, std::optional<bool>(false));
        // The destination result prints four lines, and the largest latitude and the final course
        // are the third and fourth.
        const auto lines = Lines(s.canvas);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_NE(lines[2].find("Maximum latitude           90\u00B000.0'N"), std::string::npos) << lines[2];
        EXPECT_NE(lines[3].find("Final course           180.00\u00B0 True => 180\u00B0 True"), std::string::npos);
    }
    {   // The same over the South Pole.
        // Mirror image in the south: going 180 from 60 S 030 E crosses the South Pole onto
        // longitude 150 (east longitudes are negative, west positive) and arrives heading 000.
        const Solved s = Solve(Voyage(sl::Sailing::GreatCircle, -60, -30, "180", "3000"));
        EXPECT_NEAR(s.v.Lo2, 150, 1e-9);
        EXPECT_EQ(s.v.VertexL, -90);
        EXPECT_EQ(s.v.FinalCourse, 0);
    }
    {   // A meridian course that passes no pole keeps its course.
        // 600 nm south from 10 N reaches only the equator, so the start is the largest latitude
        // and the course is unchanged.
        const Solved s = Solve(Voyage(sl::Sailing::GreatCircle, 10, 30, "180", "600"));
        EXPECT_NEAR(s.v.Lo2, 30, 1e-9);
        EXPECT_EQ(s.v.FinalCourse, 180);
        EXPECT_EQ(s.v.VertexL, 10);
    }
    {   // No way made: the course on arrival is the course set.
        const Solved s = Solve(Voyage(sl::Sailing::GreatCircle, 40, 30, "45", "0"));
        EXPECT_NEAR(s.v.L2, 40, 1e-9);
        EXPECT_NEAR(s.v.Lo2, 30, 1e-9);
        EXPECT_EQ(s.v.FinalCourse, 45);
        EXPECT_EQ(s.out.pointsEnabled, std::optional<bool>(false));
    }
    {   // From a pole with no way made.
        // At a pole every longitude names the same point, so only a finite Lo2 is required.
        const Solved s = Solve(Voyage(sl::Sailing::GreatCircle, 90, 0, "120", "0"));
        EXPECT_NEAR(s.v.L2, 90, 1e-9);
        EXPECT_TRUE(std::isfinite(s.v.Lo2));
    }
    {   // Along the equator.
        const Solved s = Solve(Voyage(sl::Sailing::GreatCircle, 0, 0, "90", "1200"));
        EXPECT_EQ(s.v.VertexL, 0);
        // Unlike a meridian route, a route along the equator still enables the route points.
        EXPECT_EQ(s.out.pointsEnabled, std::optional<bool>(true));
    }
}

TEST(SailingsGreatCircle, NoRouteGivesAnUndefinedNumber)
{
    // Every combination of special latitudes and longitudes, both problems.
    const double lats[] = {-90, -89.9, -45, -0.1, 0, 0.1, 30, 89.9, 90};
    const double lons[] = {-180, -179.9, -90, -0.1, 0, 0.1, 90, 179.9, 180};
    const char* courses[] = {"0", "45", "90", "180", "270", "359.9"};
    const char* dists[] = {"0", "1", "5400", "10799.9", "10800"};
    int routes = 0;
    for (double l1 : lats)
        for (double lo1 : lons) {
            for (double l2 : lats)
                for (double lo2 : lons) {
                    const Solved s = Solve(Route(sl::Sailing::GreatCircle, l1, lo1, l2, lo2));
                    // ASSERT stops at the first non-finite value instead of reporting thousands of
                    // failures.
                    for (const double x : {s.v.Course, s.v.FinalCourse, s.v.Dist, s.v.VertexL})
                        ASSERT_TRUE(std::isfinite(x)) << l1 << " " << lo1 << " " << l2 << " " << lo2;
                    // A NaN that reaches the printed text would appear as "nan", so every printed
                    // line is searched for it.
                    for (const auto& line : Lines(s.canvas))
                        ASSERT_EQ(line.find("nan"), std::string::npos) << line;
                    ++routes;
                }
            for (const char* course : courses)
                for (const char* dist : dists) {
                    const Solved s = Solve(Voyage(sl::Sailing::GreatCircle, l1, lo1, course, dist));
                    for (const double x : {s.v.L2, s.v.Lo2, s.v.FinalCourse, s.v.VertexL})
                        ASSERT_TRUE(std::isfinite(x)) << l1 << " " << lo1 << " " << course << " " << dist;
                    // Destinations must come back folded into -180..180 of longitude and -90..90
                    // of latitude.
                    EXPECT_LE(std::fabs(s.v.Lo2), 180);
                    EXPECT_LE(std::fabs(s.v.L2), 90);
                }
        }
    EXPECT_EQ(routes, 81 * 81);
}

TEST(SailingsGreatCircle, HelpersOfTheFormulas)
{
    const double pi = 4 * std::atan(1.0);
    EXPECT_EQ(sl::Atan2(0, -1), 0);  // not pi: the pole passage relies on it
    EXPECT_DOUBLE_EQ(sl::Atan2(1, 0), pi / 2);
    EXPECT_DOUBLE_EQ(sl::Atan2(-1, 0), -pi / 2);
    // With both arguments 0 the result is 0 instead of undefined.
    EXPECT_EQ(sl::Atan2(0, 0), 0);
    EXPECT_DOUBLE_EQ(sl::Atan2(1, -1), 3 * pi / 4);
    EXPECT_DOUBLE_EQ(sl::Atan2(-1, -1), -3 * pi / 4);
    // The result takes the sign of the dividend, as fmod does: -12.5 against 5 leaves -2.5, not
    // 2.5.
    EXPECT_DOUBLE_EQ(sl::ModFP(-12.5, 5), -2.5);
    EXPECT_DOUBLE_EQ(sl::ModFP(12.5, 5), 2.5);
    EXPECT_NEAR(sl::ArcCos(1 + 1e-15), 0, 1e-12);  // rounding past 1 is held at 1
    EXPECT_NEAR(sl::ArcCos(-1 - 1e-15), pi, 1e-12);
    EXPECT_NEAR(sl::ArcCos(0.5), pi / 3, 1e-12);
    // 180 and -180 are one meridian; meridians differing by 180 deg are opposite, as 0 and 180 or
    // -30 and 150 are, while 30 and 150 are neither.
    EXPECT_TRUE(sl::SameMeridian(180, -180));
    EXPECT_FALSE(sl::SameMeridian(0, 180));
    EXPECT_TRUE(sl::OppositeMeridians(0, 180));
    EXPECT_TRUE(sl::OppositeMeridians(-30, 150));
    EXPECT_FALSE(sl::OppositeMeridians(30, 150));
}

} // namespace
