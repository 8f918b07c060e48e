// The result displays of "The Sailings": what each prints and where, the
// rounding of what it prints, and what it writes back for later steps.

#include "core/tools/sailings/calculate.h"
#include "core/tools/sailings/sailings_displays.h"
#include "sailings_test_support.h"

#include <gtest/gtest.h>

namespace {

namespace sl = core::tools::sailings;
using sailings_test::Lines;
using sailings_test::SailingsCanvas;

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

/// A line that starts at a Tab column.
std::string At(int column, const std::string& text) { return Blanks(column - 1) + text; }

// The display writes values back into the variables, for example zeroing a latitude printed as
// zero or making a distance positive, so the tests keep the variables as the display left them.
struct Shown {
    std::vector<std::string> lines;
    sl::Form12Variables v;
};

// Latitudes are north when positive and south when negative; longitudes are west when positive and
// east when negative. The variables are taken by value, stored with l2 and lo2, printed on a fresh
// sailings canvas, and returned with the lines.
Shown Destination(sl::Form12Controls c, double l2, double lo2, sl::Form12Variables v = {})
{
    c.calculation = sl::Calculation::Destination;
    v.L2 = l2;
    v.Lo2 = lo2;
    core::frame::Canvas canvas = SailingsCanvas();
    sl::DisplayDestination(c, v, canvas);
    return {Lines(canvas), v};
}

// With Mid-Latitude sailing and a typed distance, the destination block prints only the L2 and Lo2
// lines, which is what the first test's size check of 2 relies on.
sl::Form12Controls TypedDistance(sl::Sailing sailing)
{
    sl::Form12Controls c;
    c.sailing = sailing;
    c.txtDist = "100";
    return c;
}

TEST(SailingsDisplayDestination, NamesAndTheCarryOfSixtyMinutes)
{
    struct Case {
        const char* what;
        double l2, lo2;
        const char* lat;
        const char* lon;
        double l2After, lo2After;
        const char* swapL, * swapLo;
    };
    // 59.96' rounds to 60.0' and carries into 46°. 0.005° is 0.3' and keeps its name. -0.0004°
    // prints as 0°00.0' with no name, and both values are written back as 0, so the later names
    // are N and W. 179.9995° carries to 180°00.0' with no name but keeps its value. -179.999°
    // prints as 179°59.9'E.
    const Case cases[] = {
        {"carry into the degrees", 45 + 59.96 / 60, 10.5, "46\u00B000.0'N", "10\u00B030.0'W", 45 + 59.96 / 60, 10.5, "N", "W"},
        {"near the equator, north", 0.005, -0.005, "0\u00B000.3'N", "0\u00B000.3'E", 0.005, -0.005, "N", "E"},
        {"near the equator, south", -0.005, 0.005, "0\u00B000.3'S", "0\u00B000.3'W", -0.005, 0.005, "S", "W"},
        {"printed as zero", -0.0004, -0.0004, "0\u00B000.0'", "0\u00B000.0'", 0, 0, "N", "W"},
        {"printed as 180", 10, 179.9995, "10\u00B000.0'N", "180\u00B000.0'", 10, 179.9995, "N", "W"},
        {"just short of 180", 10, -179.999, "10\u00B000.0'N", "179\u00B059.9'E", 10, -179.999, "N", "E"},
    };
    for (const Case& k : cases) {
        const Shown s = Destination(TypedDistance(sl::Sailing::MidLatitude), k.l2, k.lo2);
        ASSERT_EQ(s.lines.size(), 2u) << k.what;
        const std::string lat(k.lat), lon(k.lon);
        // The degree sign stands in column 56 whatever the number of degrees.
        const int latDigits = static_cast<int>(lat.find("\u00B0"));
        const int lonDigits = static_cast<int>(lon.find("\u00B0"));
        EXPECT_EQ(s.lines[0], At(44, "L2") + Blanks(5 + 5 - latDigits) + lat) << k.what;
        EXPECT_EQ(s.lines[1], At(44, "Lo2") + Blanks(4 + 5 - lonDigits) + lon) << k.what;
        EXPECT_EQ(s.v.L2, k.l2After) << k.what;
        EXPECT_EQ(s.v.Lo2, k.lo2After) << k.what;
        const sl::FirstPositionTexts swap = sl::DestinationAsFirstPosition(s.v);
        EXPECT_EQ(swap.cboL1, k.swapL) << k.what;
        EXPECT_EQ(swap.cboLo1, k.swapLo) << k.what;
    }
    // The first-position texts follow the printed carry: 45°59.96' becomes "46" and "00.0", and
    // 100°00.04' becomes "100" and "00.0".
    const Shown carried = Destination(TypedDistance(sl::Sailing::MidLatitude), 45 + 59.96 / 60, 100 + 0.04 / 60);
    const sl::FirstPositionTexts swap = sl::DestinationAsFirstPosition(carried.v);
    EXPECT_EQ(swap.txtL1Deg, "46");
    EXPECT_EQ(swap.txtL1Min, "00.0");
    EXPECT_EQ(swap.txtLo1Deg, "100");
    EXPECT_EQ(swap.txtLo1Min, "00.0");
}

TEST(SailingsDisplayDestination, RunTimeDistanceAndMeridionalParts)
{
    sl::Form12Variables v;
    v.Dist = 15;
    // A run from 0800 to 1005 is 2h05m. The meridional parts print to a tenth, so 2665.44 shows as
    // 2665.4 and 57.54 shows as 57.5.
    v.RunHours = 2, v.RunMinutes = 5;
    v.M1 = 2607.9, v.M2 = 2665.44, v.m = 57.54;
    v.CourseAngle = -45;

    sl::Form12Controls c;
    c.sailing = sl::Sailing::Mercator;
    c.txtTime1 = "0800";
    c.txtTime2 = "1005";
    c.txtSpeed = "6";
    const Shown s = Destination(c, 40, 70, v);
    EXPECT_EQ(s.lines, (std::vector<std::string>{
                           At(44, "L2") + Blanks(8) + "40\u00B000.0'N",
                           At(44, "Lo2") + Blanks(7) + "70\u00B000.0'W",
                           At(44, "Run Time" + Blanks(2) + "2h05m"),
                           At(44, "Distance" + Blanks(3) + "15.0 nm"),
                           At(44, "M1" + Blanks(12) + "2607.9"),
                           At(44, "M2" + Blanks(12) + "2665.4"),
                           At(44, "m" + Blanks(14) + "57.5"),
                       }));

    // Hours and minutes typed: no run time printed; a typed distance: none either.
    c.txtTime1 = c.txtTime2 = "";
    c.txtTimeh = "2";
    c.txtDist = "15";
    // With the course angle at 90 the block has three lines: L2, Lo2 and the note at column 18.
    v.CourseAngle = 90;  // due east or west: the note instead of the parts
    const Shown east = Destination(c, 40, 70, v);
    ASSERT_EQ(east.lines.size(), 3u);
    EXPECT_EQ(east.lines[2],
              At(18, "Calculated by conventional mid-latitude sailing for courses directly east or west."));
}

TEST(SailingsDisplayCD, CoursesRoundedAndFolded)
{
    struct Case {
        double course, distNm;
        const char* courseText;
        const char* distText;
    };
    // The course prints to hundredths and then to whole degrees. 359.996 becomes 000.00 and 000,
    // while 359.6 keeps 359.60 but its whole degree is 360. A distance of -12.25 prints as 12.3,
    // and 0.04 prints as 0.0.
    const Case cases[] = {
        {359.996, 12.25, "000.00\u00B0 True => 000\u00B0 True", "12.3 nm"},
        {359.6, -12.25, "359.60\u00B0 True => 360\u00B0 True", "12.3 nm"},
        {45.006, 0.04, "045.01\u00B0 True => 045\u00B0 True", "0.0 nm"},
    };
    for (const Case& k : cases) {
        sl::Form12Controls c;
        sl::Form12Variables v;
        v.Course = k.course;
        v.Dist = k.distNm;
        core::frame::Canvas canvas = SailingsCanvas();
        sl::DisplayCD(c, v, canvas);
        EXPECT_EQ(Lines(canvas), (std::vector<std::string>{At(40, std::string("Course     ") + k.courseText),
                                                           At(40, std::string("Distance   ") + k.distText)}));
        // Whatever the input, the display leaves a distance that is not negative and a course
        // below 360.
        EXPECT_GE(v.Dist, 0);
        EXPECT_LT(v.Course, 360);
    }
}

TEST(SailingsDisplaySD, LinesByTheRunTimeKnown)
{
    struct Case {
        const char* what;
        std::string time1, hours;
        int runTime;
        bool driftAngle;
        std::vector<std::string> lines;
    };
    // Lines shared by the cases: a distance of -4.26 prints by magnitude as 4.3 nm, and a drift of
    // 1.704 prints as 1.7 kn.
    const std::string set = At(40, "Set" + Blanks(14) + "046\u00B0 True");
    const std::string total = At(40, "Total Drift" + Blanks(4) + "4.3 nm");
    const std::string drift = At(40, "Drift" + Blanks(13) + "1.7 kn");
    const std::string angle = At(40, "Drift Angle" + Blanks(3) + "7\u00B0");
    const std::string runTime = At(40, "Run Time" + Blanks(5) + "2h30m");
    // RunTime 150 is 2h30m in minutes. With no run time only set and total print. Typed hours add
    // the drift. Clock times with the drift-angle box checked add the drift angle and the run time
    // as well.
    const Case cases[] = {
        {"no run time", "", "", 0, false, {set, total}},
        {"hours and minutes", "", "2", 150, false, {set, total, drift}},
        {"clock times", "0800", "", 150, true, {set, total, drift, angle, runTime}},
    };
    for (const Case& k : cases) {
        sl::Form12Controls c;
        c.txtTime1 = k.time1;
        c.txtTimeh = k.hours;
        c.chkDriftAngle = k.driftAngle;
        sl::Form12Variables v;
        v.Course = 46, v.Dist = -4.26, v.Drift = 1.704, v.DriftAngle = 7;
        v.RunTime = static_cast<std::int16_t>(k.runTime), v.RunHours = 2, v.RunMinutes = 30;
        core::frame::Canvas canvas = SailingsCanvas();
        sl::DisplaySD(c, v, canvas);
        EXPECT_EQ(Lines(canvas), k.lines) << k.what;
        // The written-back distance is the printed value: the magnitude of -4.26 rounded to 4.3.
        EXPECT_DOUBLE_EQ(v.Dist, 4.3);
    }
    // Mercator with no run time adds M1, M2 and m after set and total. A set of 360 prints as 360,
    // 2665.46 shows as 2665.5, and a distance of 0 shows as 0.0 nm.
    sl::Form12Controls c;
    c.sailing = sl::Sailing::Mercator;
    sl::Form12Variables v;
    v.Course = 360, v.M1 = 2607.94, v.M2 = 2665.46, v.m = 57.51;
    core::frame::Canvas canvas = SailingsCanvas();
    sl::DisplaySD(c, v, canvas);
    EXPECT_EQ(Lines(canvas), (std::vector<std::string>{At(40, "Set" + Blanks(14) + "360\u00B0 True"),
                                                       At(40, "Total Drift" + Blanks(4) + "0.0 nm"), At(40, " M1" + Blanks(14) + "2607.9"),
                                                       At(40, " M2" + Blanks(14) + "2665.5"), At(40, " m" + Blanks(16) + "57.5")}));
}

TEST(SailingsDisplays, NothingAfterAFailedClsCheck)
{
    sl::Form12Controls c;
    sl::Form12Variables v;
    // When CLSError is -1, each display removes what the canvas already held and prints nothing of
    // its own, as the empty Texts after each call show.
    v.CLSError = -1;
    core::frame::Canvas canvas = SailingsCanvas();
    canvas.Print({"earlier results"});
    sl::DisplayDestination(c, v, canvas);
    EXPECT_TRUE(canvas.Texts().empty());
    canvas.Print({"earlier results"});
    sl::DisplayCD(c, v, canvas);
    EXPECT_TRUE(canvas.Texts().empty());
    canvas.Print({"earlier results"});
    sl::DisplaySD(c, v, canvas);
    EXPECT_TRUE(canvas.Texts().empty());
}

} // namespace
