// Course to steer and intended track with current and leeway: worked
// examples, the refusals and the edges of the current triangle. Scenarios worked independently by vectors are in
// piloting_reference_test.cpp.

#include "core/frame/canvas.h"
#include "core/tools/piloting/current_leeway.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace pl = core::tools::piloting;
using core::frame::Canvas;

int Wind(std::string_view name)
{
    for (std::size_t i = 0; i < pl::kWindFrom.size(); ++i)
        if (pl::kWindFrom[i].name == name)
            return static_cast<int>(i);
    return -1;
}

pl::CurrentLeewayEntries Entries(bool track, const char* dc, const char* cs, const char* set, const char* drift,
                                 const char* driftAngle = "", const char* wind = nullptr)
{
    return {track, dc, cs, set, drift, driftAngle, wind ? Wind(wind) : -1};
}

struct PrintedLine {
    double y;
    int column;
    std::string text;
    friend bool operator==(const PrintedLine&, const PrintedLine&) = default;
    friend std::ostream& operator<<(std::ostream& os, const PrintedLine& p)
    {
        return os << p.y << " col " << p.column << " \"" << p.text << "\"";
    }
};

std::vector<PrintedLine> Printed(const pl::CurrentLeewayResult& result)
{
    Canvas canvas(7510, 3870);
    canvas.SetFont({"Tahoma", 8.25});
    pl::PrintCurrentAndLeeway(result, canvas);
    std::vector<PrintedLine> lines;
    for (const auto& t : canvas.Texts())
        lines.push_back({t.yTwips, static_cast<int>(t.xTwips / canvas.Cell().columnWidthTwips) + 1, t.text});
    return lines;
}

TEST(CourseToSteer, WorkedExamplesPrintTheirLines)
{
    struct Case {
        const char* name;
        pl::CurrentLeewayEntries entries;
        const char* cts;
        const char* ctsLeeway;
        const char* soa;
        const char* required;
    };
    const Case cases[] = {
        {"no current", Entries(false, "47", "6.5", "200", ""), "047", "047", "6.5", "6.5"},
        {"head current", Entries(false, "0", "6", "180", "2"), "000", "000", "4.0", "8.0"},
        {"current from the west", Entries(false, "0", "6", "90", "3"), "330", "330", "5.2", "6.9"},
        {"leeway, wind W: turned towards the wind", Entries(false, "5", "6", "", "", "10", "W"), "005", "355", "6.0",
         "6.0"},
        {"leeway, wind Starboard", Entries(false, "5", "6", "", "", "10", "Starboard"), "005", "015", "6.0", "6.0"},
        {"leeway, wind Port", Entries(false, "5", "6", "", "", "10", "Port"), "005", "355", "6.0", "6.0"},
        // A fair current (tests/data/piloting_reference.txt): a little slower
        // than the vessel, the formula through the CTS stands (0.1, where the
        // current's cross component alone would take 0.5); as fast or faster,
        // the speed through the water that makes good the cruising speed, the
        // length of the planned velocity less the current's, never negative.
        {"fair current a little slower than the vessel", Entries(false, "0", "3", "10", "2.9"), "350", "350", "5.8",
         "0.1"},
        {"fair current as fast as the vessel", Entries(false, "0", "3", "0", "3"), "000", "000", "6.0", "0.0"},
        {"fair current faster than the vessel", Entries(false, "0", "2", "0", "3"), "000", "000", "5.0", "1.0"},
        {"current faster than the vessel on the bow", Entries(false, "74", "12.3", "81", "15.1"), "065", "065",
         "27.1", "3.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = pl::CurrentAndLeeway(c.entries);
        ASSERT_EQ(result.status, pl::CurrentLeewayStatus::Computed) << result.message;
        const std::vector<PrintedLine> expected = {
            {2900, 32, std::string("Course to Steer (CTS) without leeway  ") + c.cts + "°"},
            {3095, 32, std::string("Course to Steer (CTS) with leeway       ") + c.ctsLeeway + "°"},
            {3290, 32, std::string("Speed of Advance (SOA)  ") + c.soa + " knots"},
            {3485, 24, std::string("Speed required to achieve planned cruising speed  ") + c.required + " knots"},
        };
        EXPECT_EQ(Printed(result), expected);
    }
}

TEST(IntendedTrack, WorkedExamplesPrintTheirLines)
{
    struct Case {
        const char* name;
        pl::CurrentLeewayEntries entries;
        const char* tr;
        const char* trLeeway;
        const char* soa;
    };
    const Case cases[] = {
        {"heading 090, set 000", Entries(true, "90", "6", "0", "2"), "072", "072", "6.3"},
        {"with drift angle 5, wind N: set away from the wind", Entries(true, "90", "6", "0", "2", "5", "N"), "072",
         "077", "6.3"},
        {"heading 270, set 000", Entries(true, "270", "6", "0", "2"), "288", "288", "6.3"},
        {"heading 000, set 090, wind Starboard", Entries(true, "0", "6", "90", "2", "5", "Starboard"), "018", "013",
         "6.3"},
        // No east component: due north over the ground, or due south when the
        // current sets back harder than the vessel goes.
        {"heading 000, no current", Entries(true, "0", "6", "", ""), "000", "000", "6.0"},
        {"heading 000, set 000", Entries(true, "0", "6", "0", "2"), "000", "000", "8.0"},
        {"heading 000 against a stronger current", Entries(true, "0", "2", "180", "3"), "180", "180", "1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = pl::CurrentAndLeeway(c.entries);
        ASSERT_EQ(result.status, pl::CurrentLeewayStatus::Computed) << result.message;
        const std::vector<PrintedLine> expected = {
            {2900, 32, std::string("Intended Track (TR) without leeway ") + c.tr + "°"},
            {3095, 32, std::string("Intended Track (TR) with leeway ") + c.trLeeway + "°"},
            {3290, 32, std::string("Speed of Advance (SOA)  ") + c.soa + " knots"},
        };
        EXPECT_EQ(Printed(result), expected);
    }
}

TEST(CurrentAndLeeway, RefusalsAndTheImpossibleCourse)
{
    auto r = pl::CurrentAndLeeway(Entries(false, "0", "6", "90", "3", "5"));
    EXPECT_EQ(r.status, pl::CurrentLeewayStatus::Refused);
    EXPECT_EQ(r.message, pl::kWindFromBlank);
    // The wind is tested first, before the cruising speed.
    r = pl::CurrentAndLeeway(Entries(true, "0", "", "90", "3", "5"));
    EXPECT_EQ(r.message, pl::kWindFromBlank);
    for (const char* cs : {"", "0", ".", "0.0"}) {
        r = pl::CurrentAndLeeway(Entries(true, "0", cs, "90", "3"));
        EXPECT_EQ(r.status, pl::CurrentLeewayStatus::Refused) << cs;
        EXPECT_EQ(r.message, pl::kCruisingSpeedZero);
        EXPECT_TRUE(r.focusCruisingSpeed);
    }
    // A cross current stronger than the vessel: the text at 3500 twips.
    r = pl::CurrentAndLeeway(Entries(false, "0", "2", "90", "3"));
    EXPECT_EQ(r.status, pl::CurrentLeewayStatus::CannotAchieve);
    EXPECT_EQ(Printed(r), (std::vector<PrintedLine>{{3500, 5, std::string(pl::kCannotAchieve)}}));
    // Exactly as strong, square across: the vessel could only stem it.
    r = pl::CurrentAndLeeway(Entries(false, "0", "3", "90", "3"));
    EXPECT_EQ(r.status, pl::CurrentLeewayStatus::CannotAchieve);
    // The same current along the course is no obstacle.
    EXPECT_EQ(pl::CurrentAndLeeway(Entries(false, "0", "3", "0", "3")).status, pl::CurrentLeewayStatus::Computed);
}

TEST(CurrentAndLeeway, RoundingAndWrapping)
{
    // A CTS of 359.5 or more is not wrapped after its rounding: 360 can
    // print; the value with leeway is always brought into 0 to 359.
    // Intended course 359, current from the east 0.1 kn at 6 kn: asin(0.1/6)
    // = 0.955 degrees to starboard gives 359.955.
    const auto r = pl::CurrentAndLeeway(Entries(false, "359", "6", "270", "0.1"));
    ASSERT_EQ(r.status, pl::CurrentLeewayStatus::Computed);
    EXPECT_DOUBLE_EQ(r.course, 360);
    EXPECT_DOUBLE_EQ(r.courseLeeway, 0);
    // A negative SOA prints with its sign: the current sets back harder.
    const auto back = pl::CurrentAndLeeway(Entries(false, "0", "2", "180", "3"));
    EXPECT_DOUBLE_EQ(back.soa, -1);
    EXPECT_EQ(Printed(back)[2].text, "Speed of Advance (SOA)  -1.0 knots");
}

TEST(CurrentAndLeeway, WindFromEveryPoint)
{
    // Intended course 090, drift angle 10: winds from 091 round to 270 are on
    // the starboard side (dead astern included) and turn the CTS to 100.
    struct Case {
        const char* wind;
        const char* cts;
    };
    const Case cases[] = {{"N", "080"}, {"NE", "080"}, {"E", "080"}, {"SE", "100"}, {"S", "100"},
                          {"SW", "100"}, {"W", "100"}, {"NW", "080"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wind);
        const auto r = pl::CurrentAndLeeway(Entries(false, "90", "6", "", "", "10", c.wind));
        EXPECT_EQ(Printed(r)[1].text, std::string("Course to Steer (CTS) with leeway       ") + c.cts + "°");
    }
}

} // namespace
