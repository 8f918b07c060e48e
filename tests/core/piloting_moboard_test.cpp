// The maneuvering board: worked examples compared as the printed lines, the
// refusals and the cases without relative motion. The radar-plotting
// scenarios worked independently are in piloting_reference_test.cpp.

#include "core/frame/canvas.h"
#include "core/tools/piloting/moboard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace pl = core::tools::piloting;
using core::frame::Canvas;

struct Printed {
    double y;
    double x;
    std::string text;
    friend bool operator==(const Printed&, const Printed&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Printed& p)
    {
        return os << p.y << " col " << p.x << " \"" << p.text << "\"";
    }
};

/// The texts with their line (twips) and tab column.
template <class Print, class Result>
std::vector<Printed> Lines(Print print, const Result& result)
{
    Canvas canvas(9510, 5865);
    canvas.SetFont({"Tahoma", 8.25});
    print(result, canvas);
    std::vector<Printed> lines;
    for (const auto& t : canvas.Texts())
        lines.push_back({t.yTwips, t.xTwips / canvas.Cell().columnWidthTwips + 1, t.text});
    return lines;
}

pl::TwoObservationsEntries Observations(const char* b1, const char* r1, const char* b2, const char* r2)
{
    pl::TwoObservationsEntries e;
    e.txtTime1 = "1000";
    e.txtTime2 = "1006";
    e.txtBearing1 = b1;
    e.txtRange1 = r1;
    e.txtBearing2 = b2;
    e.txtRange2 = r2;
    return e;
}

TEST(CpaFromTwoObservations, WorkedExamplePrintsItsLines)
{
    const auto r = pl::CpaFromTwoObservations(Observations("015", "5", "025", "4"), pl::DayAfter::NotAnswered);
    ASSERT_EQ(r.status, pl::CpaStatus::Computed);
    const std::vector<Printed> expected = {
        {4400, 51, "CPA = 2.74 nm in 13.8 minutes"},
        {4595, 51, "Bearing at CPA = 071.8°"},
        {4790, 51, "Time of CPA = 1020"},
        {4985, 51, "DRM = 161.8°"},
        {5180, 51, "SRM = 12.7 knots"},
        // Vessel 1 stopped: Vessel 2's course and speed are the DRM and SRM.
        {5375, 51, "Vessel 2 Course = 161.8°"},
        {5570, 51, "Vessel 2 Speed = 12.7 knots"},
    };
    EXPECT_EQ(Lines(pl::PrintTwoObservations, r), expected);
}

TEST(CpaFromTwoObservations, BearingsTurnedTogetherTurnTheDirections)
{
    // 355 and 005 in place of 015 and 025: the same CPA, range and times,
    // bearing at CPA and DRM 20 degrees smaller.
    const auto r = pl::CpaFromTwoObservations(Observations("355", "5", "005", "4"), pl::DayAfter::NotAnswered);
    EXPECT_DOUBLE_EQ(r.cpaNm, 2.74);
    EXPECT_DOUBLE_EQ(r.minutesToCpa, 13.8);
    EXPECT_EQ(r.timeOfCpa, "1020");
    EXPECT_DOUBLE_EQ(r.bearingAtCpa, 51.8);
    EXPECT_DOUBLE_EQ(r.drm, 141.8);
}

TEST(CpaFromTwoObservations, NoFurtherClosure)
{
    struct Case {
        const char* name;
        pl::TwoObservationsEntries entries;
    };
    const Case cases[] = {
        {"range opening: 4 then 5", Observations("010", "4", "020", "5")},
        // The contact passed through the own position between the
        // observations: its CPA lies behind.
        {"bearings 000 and 180, 4 then 5", Observations("000", "4", "180", "5")},
        // The range fell from 3 to 2.8, but the nearest approach came
        // between the observations.
        {"CPA passed between the observations", Observations("350", "3", "060", "2.8")},
        {"the same range and bearing twice", Observations("045", "5", "045", "5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = pl::CpaFromTwoObservations(c.entries, pl::DayAfter::NotAnswered);
        ASSERT_EQ(r.status, pl::CpaStatus::Computed);
        EXPECT_FALSE(r.closing);
        const auto lines = Lines(pl::PrintTwoObservations, r);
        ASSERT_EQ(lines.size(), 5U);
        EXPECT_EQ(lines[0], (Printed{4400, 47, "No further closure between vessels."}));
        EXPECT_EQ(lines[1].y, 4600);
        EXPECT_EQ(lines[1].text.rfind("DRM = ", 0), 0U) << lines[1];
        EXPECT_EQ(lines[4].text.rfind("Vessel 2 Speed = ", 0), 0U) << lines[4];
    }
}

TEST(CpaFromTwoObservations, NoRelativeMotion)
{
    // The same range and bearing twice: the contact keeps station on us.
    auto e = Observations("045", "5", "045", "5");
    e.txtV1Course = "120";
    e.txtV1Speed = "9";
    auto r = pl::CpaFromTwoObservations(e, pl::DayAfter::NotAnswered);
    EXPECT_DOUBLE_EQ(r.drm, 0);
    EXPECT_DOUBLE_EQ(r.srm, 0);
    EXPECT_DOUBLE_EQ(r.course2, 120);
    EXPECT_DOUBLE_EQ(r.speed2, 9);
    e.txtV1Speed.clear();
    r = pl::CpaFromTwoObservations(e, pl::DayAfter::NotAnswered);
    EXPECT_DOUBLE_EQ(r.course2, 0);
    EXPECT_DOUBLE_EQ(r.speed2, 0);

}

TEST(CpaFromTwoObservations, SteadyBearingClosesToZero)
{
    const auto r = pl::CpaFromTwoObservations(Observations("030", "6", "030", "5"), pl::DayAfter::NotAnswered);
    EXPECT_TRUE(r.closing);
    EXPECT_DOUBLE_EQ(r.cpaNm, 0);
    EXPECT_DOUBLE_EQ(r.minutesToCpa, 30);  // 1 nm in 6 minutes, 5 nm to go
    EXPECT_EQ(r.timeOfCpa, "1036");
}

TEST(CpaFromTwoObservations, RefusalsAndTheDayQuestion)
{
    for (const char* range : {"0", ""}) {
        auto e = Observations("015", "5", "025", range);
        const auto r = pl::CpaFromTwoObservations(e, pl::DayAfter::Yes);
        EXPECT_EQ(r.status, pl::CpaStatus::Refused);
        EXPECT_EQ(r.message, pl::kRangesZero);
    }
    auto e = Observations("015", "5", "025", "4");
    e.txtTime1 = "2350";
    e.txtTime2 = "0005";
    EXPECT_EQ(pl::CpaFromTwoObservations(e, pl::DayAfter::NotAnswered).status, pl::CpaStatus::AskDayAfter);
    EXPECT_EQ(pl::CpaFromTwoObservations(e, pl::DayAfter::No).status, pl::CpaStatus::Time2Refused);
    // Yes: a 15-minute interval, so the 1.268 nm run of the worked example
    // (12.68 knots over 6 minutes) gives 5.07 knots.
    const auto yes = pl::CpaFromTwoObservations(e, pl::DayAfter::Yes);
    ASSERT_EQ(yes.status, pl::CpaStatus::Computed);
    EXPECT_DOUBLE_EQ(yes.srm, 5.1);
    e.txtTime2 = "2350";  // equal times and Yes: a whole day
    const auto day = pl::CpaFromTwoObservations(e, pl::DayAfter::Yes);
    EXPECT_DOUBLE_EQ(day.srm, 0.1);
    // A later Time2 is not asked about, whatever the answer given.
    EXPECT_EQ(pl::CpaFromTwoObservations(Observations("015", "5", "025", "4"), pl::DayAfter::No).status,
              pl::CpaStatus::Computed);
}

TEST(CpaFromTwoObservations, ClockTimeOfCpaRoundsAndWraps)
{
    // Steady bearing closing 1 nm in 6 minutes: t = 6 * R2 minutes.
    auto e = Observations("030", "6", "030", "5");
    e.txtTime1 = "1047";
    e.txtTime2 = "1053";
    EXPECT_EQ(pl::CpaFromTwoObservations(e, pl::DayAfter::NotAnswered).timeOfCpa, "1123");
    e.txtTime1 = "2330";
    e.txtTime2 = "2336";
    e.txtRange2 = "4.9";  // 29.4 minutes after 2336: 0005.4
    e.txtRange1 = "5.9";
    EXPECT_EQ(pl::CpaFromTwoObservations(e, pl::DayAfter::NotAnswered).timeOfCpa, "0005");
    // 0.01 nm in 6 minutes with 99.98 nm to go: 59988 minutes after 1006,
    // 41 days and 114 minutes ahead.
    e.txtTime1 = "1000";
    e.txtTime2 = "1006";
    e.txtRange1 = "99.99";
    e.txtRange2 = "99.98";
    EXPECT_EQ(pl::CpaFromTwoObservations(e, pl::DayAfter::NotAnswered).timeOfCpa, "0154");
}

// ---- Type B -------------------------------------------------------------------

pl::CoursesAndSpeedsEntries Courses(const char* c1, const char* s1, const char* c2, const char* s2, const char* b,
                                    const char* r)
{
    return {c1, s1, c2, s2, b, r};
}

TEST(CpaFromCoursesAndSpeeds, WorkedExamplesPrintTheirLines)
{
    struct Case {
        const char* name;
        pl::CoursesAndSpeedsEntries entries;
        bool closing;
        std::vector<std::string> lines;  ///< the last lines printed
    };
    const Case cases[] = {
        {"contact crossing ahead", Courses("0", "10", "300", "10", "45", "5"), true,
         {"CPA = 1.29 nm in 29.0 minutes", "Bearing at CPA = 330.0°", "DRM = 240.0°", "SRM = 10.0 knots"}},
        {"contact converging", Courses("0", "10", "120", "10", "45", "5"), true,
         {"CPA = 4.83 nm in 4.5 minutes", "Bearing at CPA = 060.0°", "DRM = 150.0°", "SRM = 17.3 knots"}},
        // 5 nm at 20 knots.
        {"reciprocal courses, dead ahead", Courses("0", "10", "180", "10", "0", "5"), true,
         {"CPA = 0.00 nm in 15.0 minutes"}},
        {"Vessel 1 stopped, Vessel 2 on 300", Courses("", "", "300", "10", "45", "5"), true,
         {"DRM = 300.0°", "SRM = 10.0 knots"}},
        {"Vessel 1 stopped, Vessel 2 on 120", Courses("", "", "120", "10", "45", "5"), false,
         {"DRM = 120.0°", "SRM = 10.0 knots"}},
        {"a zero range", Courses("0", "10", "300", "10", "45", "0"), false, {"DRM = 240.0°", "SRM = 10.0 knots"}},
        {"equal velocities", Courses("75", "12", "75", "12", "45", "5"), false, {"DRM = 000.0°", "SRM = 0.0 knots"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = Lines(pl::PrintCoursesAndSpeeds, pl::CpaFromCoursesAndSpeeds(c.entries));
        ASSERT_EQ(lines.size(), c.closing ? 4U : 3U);
        if (c.closing) {
            EXPECT_EQ(lines.front().y, 4400);
            EXPECT_EQ(lines.front().x, 51);
        } else {
            // The no-closure line at 4400 and column 47, the rest below it from 4600.
            EXPECT_EQ(lines[0], (Printed{4400, 47, "No further closure between vessels."}));
            EXPECT_EQ(lines[1].y, 4600);
        }
        std::vector<std::string> texts;
        for (const auto& l : lines)
            texts.push_back(l.text);
        const std::vector<std::string> last(texts.end() - static_cast<long>(c.lines.size()), texts.end());
        const std::vector<std::string> first(texts.begin(), texts.begin() + static_cast<long>(c.lines.size()));
        EXPECT_TRUE(last == c.lines || first == c.lines) << texts.front() << " ... " << texts.back();
    }
}

// ---- True wind ----------------------------------------------------------------

TEST(TrueWind, WorkedExamples)
{
    struct Case {
        const char* name;
        pl::WindEntries entries;
        const char* line;
    };
    const Case cases[] = {
        {"apparent 10 from 090 at 10 knots", {"0", "10", "10", "90"}, "True wind from 135.0° at 14.1 knots"},
        {"apparent from 310", {"0", "10", "10", "310"}, "True wind from 245.0° at 8.5 knots"},
        {"apparent from minus 50", {"0", "10", "10", "-50"}, "True wind from 245.0° at 8.5 knots"},
        {"vessel speed empty", {"90", "", "15", "45"}, "True wind from 135.0° at 15.0 knots"},
        {"from dead astern at the vessel's speed", {"0", "10", "10", "180"}, "True wind from 180.0° at 20.0 knots"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = Lines(pl::PrintTrueWind, pl::TrueWind(c.entries));
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines[0], (Printed{4400, 51, c.line}));
    }
    // Dead ahead at the vessel's own speed: a calm.
    EXPECT_DOUBLE_EQ(pl::TrueWind({"0", "10", "10", "0"}).speed, 0);
}

TEST(TrueWind, DirectionsPastAFullTurnOrBelowZero)
{
    // Course 350 with the wind from 030 gives 380, taken as 20; course 010
    // with minus 30 gives -20, used as it is: each as its equivalent.
    const auto same = [](const pl::WindEntries& a, const pl::WindEntries& b) {
        const auto x = pl::TrueWind(a), y = pl::TrueWind(b);
        EXPECT_DOUBLE_EQ(x.fromDeg, y.fromDeg);
        EXPECT_DOUBLE_EQ(x.speed, y.speed);
    };
    same({"350", "7", "12", "30"}, {"350", "7", "12", "-330"});
    same({"10", "7", "12", "-30"}, {"10", "7", "12", "330"});
}

TEST(ManeuveringBoardDirections, QuadrantsAndEdges)
{
    const pl::Quadrant q = pl::QuadrantSplit(200);
    EXPECT_DOUBLE_EQ(q.r, 20);
    EXPECT_EQ(q.signE, -1);
    EXPECT_EQ(q.signN, -1);
    EXPECT_DOUBLE_EQ(pl::QuadrantSplit(90).r, 90);
    EXPECT_EQ(pl::QuadrantSplit(90).signN, -1);
    EXPECT_DOUBLE_EQ(pl::VectorDirection(0, 1), 90 - std::atan(1 / 9.999999e-21) * 180 / (4 * std::atan(1.0)));
    EXPECT_DOUBLE_EQ(pl::VectorDirection(-1e-30, 1), 360);  // due north, a hair west
    EXPECT_DOUBLE_EQ(pl::VectorDirection(-1, -1), 225);
    EXPECT_DOUBLE_EQ(pl::RelativeMotionDirection(30, 1, -1), 150);
    EXPECT_DOUBLE_EQ(pl::RelativeMotionDirection(30, -1, -1), 210);
    EXPECT_DOUBLE_EQ(pl::RelativeMotionDirection(30, -1, 1), 330);
}

} // namespace
