// The rhumb-line sailings against independent computations: meridional parts
// against the navigator's table (WGS 84, exact isometric latitude in bc),
// accurate rhumb lines against GeographicLib's RhumbSolve on a sphere,
// mid-latitude and Mercator sailing against the textbook formulas worked in
// Python (tools/sailings_reference.py); then the rules at the edges.

#include "core/frame/number_format.h"
#include "core/tools/sailings/calculate.h"
#include "core/tools/sailings/rhumb_line.h"
#include "sailings_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace sl = core::tools::sailings;
using core::frame::FormatNumber;
using sailings_test::Lines;
using sailings_test::ReadReference;
using sailings_test::Route;
using sailings_test::SailingsCanvas;
using sailings_test::Voyage;

constexpr double kTenthArcmin = 0.1 / 60;

TEST(SailingsMeridionalParts, AgainstTheTableRows)
{
    const auto rows = ReadReference("meridional_parts_wgs84.txt", "# meridional parts: bc");
    ASSERT_GE(rows.size(), 90u);
    int undecided = 0;
    for (const auto& row : rows) {
        const double lat = row.values[0] + row.values[1] / 60;
        const double expected = row.values[2];
        const double got = sl::MeridionalPartsOf(lat);
        // The series' constants carry 10 digits and it leaves out terms
        // below 1e-6': within 0.0005'.
        EXPECT_NEAR(got, expected, 5e-4) << row.text;
        EXPECT_DOUBLE_EQ(sl::MeridionalPartsOf(-lat), got) << row.text;
        // The table prints 0.1'. Within 0.0005' of a half those constants
        // cannot decide the printed tenth (58 deg: 4274.7498 exactly, 4274.7500
        // by the series); everywhere else the printed rows agree.
        if (std::fabs(std::fmod(expected * 10, 1.0) - 0.5) < 0.005)
            ++undecided;
        else
            EXPECT_EQ(FormatNumber(got, "0.0"), FormatNumber(expected, "0.0")) << row.text;
    }
    EXPECT_EQ(undecided, 2);  // 58 and 66 deg
}

TEST(SailingsMeridionalParts, DifferenceByNameOfTheLatitudes)
{
    struct Case {
        double l1, l2;
        double m;
    };
    const double m10 = sl::MeridionalPartsOf(10), m20 = sl::MeridionalPartsOf(20);
    const Case cases[] = {
        {10, 20, m20 - m10},
        {-20, -10, m20 - m10},
        {10, -20, m10 + m20},  // opposite sides of the equator add their parts
        {0, -20, m20},         // 0 counts as a name of its own: the sum, which equals the difference
        {0, 0, 0},
    };
    for (const Case& k : cases) {
        sl::Form12Variables v;
        v.L1 = k.l1, v.L2 = k.l2;
        sl::MeridionalParts(v);
        EXPECT_NEAR(v.m, k.m, 1e-9) << k.l1 << " to " << k.l2;
        EXPECT_GE(v.M1, 0);
        EXPECT_GE(v.M2, 0);
    }
    EXPECT_EQ(sl::MeridionalPartsOf(0), 0);
}

TEST(SailingsAccurateRhumbLine, AgainstRhumbSolve)
{
    const auto rows = ReadReference("rhumb_line_rhumbsolve.txt", "# rhumb line: RhumbSolve");
    ASSERT_GE(rows.size(), 8u);
    for (const auto& row : rows) {
        const auto& x = row.values;
        sl::Form12Controls c = Route(sl::Sailing::AccurateRhumbLine, x[0], x[1], x[2], x[3]);
        sl::Form12Variables v;
        v.L1 = x[0], v.Lo1 = x[1], v.L2 = x[2], v.Lo2 = x[3];
        sl::Messages messages;
        core::frame::Canvas canvas = SailingsCanvas();
        ASSERT_TRUE(sl::RhumbCourseDistance(c, v, messages, canvas)) << row.text;
        // Due north comes out as 360.
        EXPECT_NEAR(std::fmod(v.Course, 360), x[4], 1e-7) << row.text;
        EXPECT_NEAR(std::fabs(v.Dist), x[5], 1e-6) << row.text;
    }
}

TEST(SailingsRhumbSailings, AgainstTheFormulas)
{
    const auto rows = ReadReference("rhumb_sailings_formulas.txt", "# rhumb sailings: Python");
    ASSERT_GE(rows.size(), 10u);
    for (const auto& row : rows) {
        const auto& x = row.values;  // x[0] is the method's name
        const sl::Sailing sailing =
            row.word.find("midlat") != std::string::npos ? sl::Sailing::MidLatitude : sl::Sailing::Mercator;
        sl::Form12Variables v;
        core::frame::Canvas canvas = SailingsCanvas();
        if (row.word.rfind("cd", 0) == 0) {
            const sl::Form12Controls c = Route(sailing, x[1], x[2], x[3], x[4]);
            const sl::CalculateOutcome out = sl::Calculate(c, v, canvas);
            ASSERT_TRUE(out.messages.empty()) << row.text;
            // The course is kept to 0.1 deg and printed to 0.01; the distance to 0.1 nm.
            EXPECT_NEAR(v.Course, x[5], 0.05 + 1e-9) << row.text;
            EXPECT_NEAR(v.Dist, x[6], 0.05 + 1e-9) << row.text;
        } else {
            const sl::Form12Controls c = Voyage(sailing, x[1], x[2], FormatNumber(x[3], "0"), FormatNumber(x[4], "0"));
            const sl::CalculateOutcome out = sl::Calculate(c, v, canvas);
            ASSERT_TRUE(out.messages.empty()) << row.text;
            // The window keeps the destination unrounded.
            // Mercator's series of meridional parts moves Lo2 by up to 0.0002'.
            EXPECT_NEAR(v.L2, x[5], 1e-6) << row.text;
            EXPECT_NEAR(v.Lo2, x[6], 1e-5) << row.text;
        }
    }
}

TEST(SailingsRhumbSailings, CourseDueNorthSouthAndAlongAParallel)
{
    struct Case {
        sl::Sailing sailing;
        double l1, lo1, l2, lo2;
        const char* course;  // as printed, "000.00° True => 000° True"
        double distNm;
    };
    using enum sl::Sailing;
    const Case cases[] = {
        {MidLatitude, 20, 30, 25, 30, "000.00", 300},
        {Mercator, 20, 30, 25, 30, "000.00", 300},
        {AccurateRhumbLine, 20, 30, 25, 30, "000.00", 300},
        {MidLatitude, 25, 30, 20, 30, "180.00", 300},
        {AccurateRhumbLine, 25, 30, 20, 30, "180.00", 300},
        {MidLatitude, 60, 10, 60, 12, "270.00", 60},       // cos 60 x 2 deg x 60
        {Mercator, 60, 12, 60, 10, "090.00", 60},
        {AccurateRhumbLine, 0, 10, 0, 7, "090.00", 180},   // on the equator, DLo x 60
    };
    for (const Case& k : cases) {
        sl::Form12Variables v;
        core::frame::Canvas canvas = SailingsCanvas();
        const sl::CalculateOutcome out = sl::Calculate(Route(k.sailing, k.l1, k.lo1, k.l2, k.lo2), v, canvas);
        EXPECT_NEAR(v.Dist, k.distNm, 1e-9) << k.l1 << " " << k.lo1;
        // The route variables no longer hold a great circle: no list of points.
        EXPECT_EQ(out.pointsEnabled, std::optional<bool>(false));
        const auto lines = Lines(canvas);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find(std::string(k.course) + "\u00B0 True"), std::string::npos) << lines[0];
    }
}

TEST(SailingsRhumbSailings, IdenticalPositionsAreRefused)
{
    for (const sl::Calculation calc : {sl::Calculation::CourseAndDistance, sl::Calculation::SetAndDrift}) {
        sl::Form12Controls c = Route(sl::Sailing::Mercator, 40, 70, 40, 70);
        c.calculation = calc;
        sl::Form12Variables v;
        core::frame::Canvas canvas = SailingsCanvas();
        canvas.Print({"earlier results"});
        const sl::CalculateOutcome out = sl::Calculate(c, v, canvas);
        EXPECT_EQ(out.messages, sl::Messages{"Initial and final positions are the same."});
        EXPECT_EQ(Lines(canvas), std::vector<std::string>{"earlier results"});
    }
}

TEST(SailingsRhumbSailings, DestinationLongitudeStaysWithinHalfATurn)
{
    // 10800 nm on 089.9 from 84 N runs round the pole several times.
    for (const char* course : {"89.9", "270.1"}) {
        sl::Form12Variables v;
        core::frame::Canvas canvas = SailingsCanvas();
        const sl::CalculateOutcome out = sl::Calculate(Voyage(sl::Sailing::MidLatitude, 84, 20, course, "10800"), v, canvas);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_LE(std::fabs(v.Lo2), 180) << course;
        EXPECT_TRUE(std::isfinite(v.Lo2));
    }
    EXPECT_EQ(sl::FoldDestinationLongitude(725), 5);
    EXPECT_EQ(sl::FoldDestinationLongitude(-725), -5);
    EXPECT_EQ(sl::FoldDestinationLongitude(190), -170);
    EXPECT_EQ(sl::FoldDestinationLongitude(-190), 170);
    EXPECT_EQ(sl::FoldDestinationLongitude(180), 180);
    EXPECT_EQ(sl::FoldDestinationLongitude(360 * 1e6 + 10), 10);  // a million turns, at once
}

TEST(SailingsRhumbSailings, DestinationRefusalsAndTheParallelOfMercator)
{
    {   // Beyond the pole.
        sl::Form12Variables v;
        core::frame::Canvas canvas = SailingsCanvas();
        canvas.Print({"earlier results"});
        const auto out = sl::Calculate(Voyage(sl::Sailing::Mercator, 89, 0, "0", "120"), v, canvas);
        EXPECT_EQ(out.messages, sl::Messages{"Distance too large.  Cannot go this far along this rhumb line."});
        EXPECT_EQ(Lines(canvas), std::vector<std::string>{"earlier results"});
    }
    {   // Exactly to the pole passes, in every method, without a NaN.
        for (const sl::Sailing s : {sl::Sailing::MidLatitude, sl::Sailing::Mercator, sl::Sailing::AccurateRhumbLine})
            for (const char* course : {"0", "30"}) {
                sl::Form12Variables v;
                core::frame::Canvas canvas = SailingsCanvas();
                const auto out = sl::Calculate(Voyage(s, s == sl::Sailing::MidLatitude ? 84 : 89, 0, course,
                                                      s == sl::Sailing::MidLatitude ? "360" : "60"),
                                               v, canvas);
                EXPECT_TRUE(out.messages.empty());
                EXPECT_TRUE(std::isfinite(v.Lo2) && std::isfinite(v.L2));
            }
        sl::Form12Variables v;
        sl::Form12Controls c = Voyage(sl::Sailing::AccurateRhumbLine, -89, 10, "180", "60");
        core::frame::Canvas canvas = SailingsCanvas();
        sl::Calculate(c, v, canvas);
        EXPECT_NEAR(v.L2, -90, 1e-12);
        EXPECT_EQ(v.Lo2, 10);  // into the pole along the meridian
    }
    {   // Due east in Mercator: along the parallel, and the note instead of the parts.
        sl::Form12Variables v;
        core::frame::Canvas canvas = SailingsCanvas();
        sl::Calculate(Voyage(sl::Sailing::Mercator, 60, 10, "90", "60"), v, canvas);
        EXPECT_NEAR(v.Lo2, 8, 1e-12);
        EXPECT_EQ(v.L2, 60);
        const auto lines = Lines(canvas);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_NE(lines[2].find("Calculated by conventional mid-latitude sailing for courses directly east or west."),
                  std::string::npos);
    }
}

TEST(SailingsRhumbSailings, ClsSapsDestinationWithinOneDegree)
{
    struct Case {
        const char* course;
        const char* dist;
        const char* message;
    };
    const Case cases[] = {
        {"0", "60", nullptr},   // exactly 1 deg of latitude passes
        {"0", "61", "Calculated L2 more than 1\u00BA from L1.  CLS SAPS cannot be used."},
        {"90", "45.96", nullptr},
        {"90", "47", "Calculated Lo2 more than 1\u00BA from Lo1.  CLS SAPS cannot be used."},
    };
    for (const Case& k : cases) {
        sl::Form12Controls c = Voyage(sl::Sailing::MidLatitude, 40, 70, k.course, k.dist);
        c.chkML = true;
        c.txtMLDeg = "40";
        c.cboMLmin = "00";
        sl::Form12Variables v;
        core::frame::Canvas canvas = SailingsCanvas();
        canvas.Print({"earlier results"});
        const auto out = sl::Calculate(c, v, canvas);
        if (k.message) {
            EXPECT_EQ(out.messages, sl::Messages{k.message});
            EXPECT_TRUE(canvas.Texts().empty());
        } else {
            EXPECT_TRUE(out.messages.empty()) << k.course << " " << k.dist;
            EXPECT_FALSE(canvas.Texts().empty());
        }
    }
}

TEST(SailingsSetAndDrift, SetDriftAndDriftAngle)
{
    sl::Form12Controls c = Route(sl::Sailing::MidLatitude, 40, 70, 40 + 3.0 / 60, 70 - 4.0 / 60);
    c.calculation = sl::Calculation::SetAndDrift;
    c.txtTime1 = "0800";
    c.txtTime2 = "1030";
    sl::Form12Variables v;
    core::frame::Canvas canvas = SailingsCanvas();
    const auto out = sl::Calculate(c, v, canvas);
    ASSERT_TRUE(out.messages.empty());
    // DLat 3', departure 4 cos(40.025) = 3.063': set 045.6 -> 046, drift 4.3 nm in 2.5 h.
    const double dep = 4 * std::cos((40 + 1.5 / 60) * std::atan(1.0) / 45);
    EXPECT_EQ(v.Course, 46);
    EXPECT_NEAR(v.Dist, std::round(std::hypot(3, dep) * 10) / 10, 1e-12);
    EXPECT_NEAR(v.Drift, std::hypot(3, dep) / 2.5, 1e-12);
    EXPECT_EQ(v.RunHours, 2);
    EXPECT_EQ(v.RunMinutes, 30);
}

TEST(SailingsSetAndDrift, DriftAngleIsTheSmallerAngle)
{
    // From the prior fix, the fix lies 10 deg east of north and the DR 10 deg west.
    sl::Form12Variables v;
    v.PriorFixL = 0, v.PriorFixLo = 0;
    v.L2 = 1, v.Lo2 = -std::tan(10 * std::atan(1.0) / 45);
    v.L1 = 1, v.Lo1 = std::tan(10 * std::atan(1.0) / 45);
    sl::DriftAngleCalc(v);
    EXPECT_EQ(v.DriftAngle, 20);
    v.L1 = v.L2, v.Lo1 = v.Lo2;
    sl::DriftAngleCalc(v);
    EXPECT_EQ(v.DriftAngle, 0);
}

} // namespace
