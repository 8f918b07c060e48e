// The piloting tools against scenarios worked independently by plain vector
// geometry: tests/data/piloting_reference.txt, made by
// tools/piloting_reference.py (radar plotting of both maneuvering-board
// types, true wind, distance by two bearings, fixes by cross bearings as
// crossing planes on the sphere, course made good, course to steer and
// intended track). Each printed result must be the reference rounded to its
// printed unit (a tie either way).

#include "core/tools/piloting/bearings.h"
#include "core/tools/piloting/current_leeway.h"
#include "core/tools/piloting/moboard.h"
#include "reference_sights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

namespace pl = core::tools::piloting;

// Half the printed unit of each quantity, and a hair for binary residue.
constexpr double kHair = 1e-7;
constexpr double kHundredthNm = 0.005 + kHair;
constexpr double kTenth = 0.05 + kHair;        // 0.1 degree, 0.1 knot, 0.1 minute
constexpr double kWhole = 0.5 + kHair;         // whole degrees, whole minutes
constexpr double kFixArcmin = 0.001;           // both methods are exact on the sphere

// Gives the smaller angle between two directions in degrees, from 0 to 180, whatever their signs
// or turns. For example, 359 and 1 give fmod(358, 360) = 358, which is over 180, so the result is
// 2.
double Angle(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

// Returns the raw text of one entry field, or an empty string when the scenario has no such key,
// so an omitted field reaches the tool as a blank entry.
std::string Entry(const reference::Sight& s, const std::string& key)
{
    const auto it = s.entries.find(key);
    return it == s.entries.end() ? std::string() : it->second;
}

// A missing expected value is recorded as a failure without stopping the scenario, and 0 is
// returned so the remaining checks still run.
double Expect(const reference::Sight& s, const std::string& key)
{
    const auto it = s.expect.find(key);
    if (it == s.expect.end()) {
        ADD_FAILURE() << s.name << ": no expected " << key;
        return 0;
    }
    return it->second;
}

// Reports the expression's text and both values, so a failure inside a helper still shows which
// quantity was off.
#define EXPECT_WITHIN(got, expected, tolerance) \
    EXPECT_LE(std::fabs((got) - (expected)), tolerance) << #got << " " << (got) << " against " << (expected)
// Angles are compared with Angle, so 359.98 against 0.02 counts as 0.04 apart, not 359.96.
#define EXPECT_ANGLE_WITHIN(got, expected, tolerance) \
    EXPECT_LE(Angle(got, expected), tolerance) << #got << " " << (got) << " against " << (expected)

// Works a maneuvering board from two timed bearing-and-range observations of the other vessel and
// own course and speed.
void TypeA(const reference::Sight& s)
{
    const pl::TwoObservationsEntries e{Entry(s, "txtTime1"),    Entry(s, "txtTime2"),   Entry(s, "txtBearing1"),
                                       Entry(s, "txtRange1"),   Entry(s, "txtBearing2"), Entry(s, "txtRange2"),
                                       Entry(s, "txtV1Course"), Entry(s, "txtV1Speed")};
    // Only an entry of exactly "yes" answers the day-after question; any other text, or no entry,
    // leaves it unanswered.
    const pl::DayAfter answer = Entry(s, "dayAfter") == "yes" ? pl::DayAfter::Yes : pl::DayAfter::NotAnswered;
    const auto r = pl::CpaFromTwoObservations(e, answer);
    // An ASSERT in a helper returns from the helper only, so a scenario that is not computed stops
    // here and the loop goes on to the next one.
    ASSERT_EQ(r.status, pl::CpaStatus::Computed);
    // The reference stores closing as a number, and 1 means closing.
    EXPECT_EQ(r.closing, Expect(s, "closing") == 1);
    EXPECT_ANGLE_WITHIN(r.drm, Expect(s, "drm"), kTenth);
    EXPECT_WITHIN(r.srm, Expect(s, "srm"), kTenth);
    EXPECT_ANGLE_WITHIN(r.course2, Expect(s, "course2"), kTenth);
    EXPECT_WITHIN(r.speed2, Expect(s, "speed2"), kTenth);
    // The values at the closest point of approach are checked only for a closing contact.
    if (!r.closing)
        return;
    EXPECT_WITHIN(r.cpaNm, Expect(s, "cpa"), kHundredthNm);
    EXPECT_WITHIN(r.minutesToCpa, Expect(s, "minutes"), kTenth);
    EXPECT_ANGLE_WITHIN(r.bearingAtCpa, Expect(s, "bearingAtCpa"), kTenth);
    // The time of the closest point of approach must be four digits, as hhmm.
    ASSERT_EQ(r.timeOfCpa.size(), 4U);
    // For example, "2315" gives 23 * 60 + 15 = 1395 minutes of the day.
    const double clock = std::stoi(r.timeOfCpa.substr(0, 2)) * 60 + std::stoi(r.timeOfCpa.substr(2));
    double apart = std::fabs(clock - Expect(s, "clockMinutes"));
    // Takes the shorter way round the clock: 1439 against 0 is 1439 apart, and min(1439, 1) gives
    // 1.
    apart = std::min(apart, 1440 - apart);
    EXPECT_LE(apart, kWhole) << r.timeOfCpa;
}

// The second maneuvering-board type starts from both vessels' courses and speeds and one bearing
// and range, and returns no status to assert on.
void TypeB(const reference::Sight& s)
{
    const pl::CoursesAndSpeedsEntries e{Entry(s, "txtCourse1"), Entry(s, "txtSpeed1"), Entry(s, "txtCourse2"),
                                        Entry(s, "txtSpeed2"),  Entry(s, "txtBearing"), Entry(s, "txtRange")};
    const auto r = pl::CpaFromCoursesAndSpeeds(e);
    EXPECT_EQ(r.closing, Expect(s, "closing") == 1);
    EXPECT_ANGLE_WITHIN(r.drm, Expect(s, "drm"), kTenth);
    EXPECT_WITHIN(r.srm, Expect(s, "srm"), kTenth);
    if (!r.closing)
        return;
    EXPECT_WITHIN(r.cpaNm, Expect(s, "cpa"), kHundredthNm);
    EXPECT_WITHIN(r.minutesToCpa, Expect(s, "minutes"), kTenth);
    EXPECT_ANGLE_WITHIN(r.bearingAtCpa, Expect(s, "bearingAtCpa"), kTenth);
}

// True wind is worked from own course and speed and the two wind entries; its direction is
// compared as an angle.
void Wind(const reference::Sight& s)
{
    const auto r = pl::TrueWind(
        {Entry(s, "txtCourse"), Entry(s, "txtSpeed"), Entry(s, "txtWindSpeed"), Entry(s, "txtWindDir")});
    EXPECT_ANGLE_WITHIN(r.fromDeg, Expect(s, "from"), kTenth);
    EXPECT_WITHIN(r.speed, Expect(s, "speed"), kTenth);
}

// Only the named fields are set, and the rest keep their defaults.
void Distance(const reference::Sight& s)
{
    pl::TwoBearingsEntries e;
    e.txtBearing1 = Entry(s, "txtBearing1");
    e.txtBearing2 = Entry(s, "txtBearing2");
    e.txtDist = Entry(s, "txtDist");
    e.txtSpeed = Entry(s, "txtSpeed");
    e.txtTimem = Entry(s, "txtTimem");
    const auto r = pl::DistanceByTwoBearings(e);
    // An empty message means the tool computed the scenario without complaint.
    ASSERT_EQ(r.message, "");
    EXPECT_WITHIN(r.D2, Expect(s, "D2"), kHundredthNm);
    EXPECT_WITHIN(r.P, Expect(s, "P"), kHundredthNm);
    EXPECT_WITHIN(r.Q, Expect(s, "Q"), kHundredthNm);
    // The run time N is expected only when a speed was entered, and it is compared to the whole
    // minute.
    if (!e.txtSpeed.empty()) {
        ASSERT_TRUE(r.N.has_value());
        EXPECT_WITHIN(*r.N, Expect(s, "minutes"), kWhole);
    }
}

// Each object's position is entered as degrees, minutes and a hemisphere box.
void Fix(const reference::Sight& s)
{
    pl::CrossBearingsEntries e;
    e.txtBg1 = Entry(s, "txtBg1");
    e.txtBg2 = Entry(s, "txtBg2");
    e.txtL1Deg = Entry(s, "txtL1Deg");
    e.txtL1Min = Entry(s, "txtL1Min");
    e.cboL1 = Entry(s, "cboL1");
    e.txtLo1Deg = Entry(s, "txtLo1Deg");
    e.txtLo1Min = Entry(s, "txtLo1Min");
    e.cboLo1 = Entry(s, "cboLo1");
    e.txtL2Deg = Entry(s, "txtL2Deg");
    e.txtL2Min = Entry(s, "txtL2Min");
    e.cboL2 = Entry(s, "cboL2");
    e.txtLo2Deg = Entry(s, "txtLo2Deg");
    e.txtLo2Min = Entry(s, "txtLo2Min");
    e.cboLo2 = Entry(s, "cboLo2");
    const auto r = pl::FixByCrossBearings(e);
    // Lines that cross only beyond a quarter of the earth from the objects
    // meet on its far side.
    if (Expect(s, "distance1") >= 90 || Expect(s, "forward2") != 1) {
        EXPECT_EQ(r.message, pl::kAmbiguousIntersection);
        return;
    }
    ASSERT_EQ(r.message, "");
    // Latitude is compared in minutes of arc, degrees times 60, against kFixArcmin.
    EXPECT_WITHIN(r.latDeg * 60, Expect(s, "latitude") * 60, kFixArcmin);
    // Longitude goes through Angle first, so a fix near the 180th meridian is not seen as 360
    // degrees off.
    EXPECT_LE(Angle(r.lonDeg, Expect(s, "longitude")) * 60, kFixArcmin) << r.lonDeg;
}

void CourseMadeGood(const reference::Sight& s)
{
    // Three bearings and the two entries txtI1 and txtI2.
    const pl::ThreeBearingsEntries e{Entry(s, "txtB1"), Entry(s, "txtB2"), Entry(s, "txtB3"), Entry(s, "txtI1"),
                                     Entry(s, "txtI2")};
    // The bearings that step over north are confirmed, as the user does.
    auto r = pl::CourseMadeGood(e, false);
    // The second call is made only when the first asks about the order; any other status is left
    // for the assert below.
    if (r.status == pl::CmgStatus::AskOutOfOrder)
        r = pl::CourseMadeGood(e, true);
    ASSERT_EQ(r.status, pl::CmgStatus::Found) << r.message;
    EXPECT_ANGLE_WITHIN(r.course, Expect(s, "course"), kWhole);
}

// When track is false, optTRSOA is off and the scenario is a course to steer; when it is true, the
// scenario is an intended track.
void CurrentAndLeeway(const reference::Sight& s, bool track)
{
    pl::CurrentLeewayEntries e;
    e.optTRSOA = track;
    e.txtDC = Entry(s, "txtDC");
    e.txtCS = Entry(s, "txtCS");
    e.txtSet = Entry(s, "txtSet");
    e.txtDrift = Entry(s, "txtDrift");
    const auto r = pl::CurrentAndLeeway(e);
    ASSERT_EQ(r.status, pl::CurrentLeewayStatus::Computed);
    EXPECT_ANGLE_WITHIN(r.course, Expect(s, "course"), kWhole);
    EXPECT_WITHIN(r.soa, Expect(s, "soa"), kTenth);
    // The speed required is checked only for a course to steer.
    if (!track) {
        EXPECT_WITHIN(r.speedRequired, Expect(s, "required"), kTenth);
    }
}

TEST(PilotingReference, EveryScenarioMatchesItsIndependentWorking)
{
    const auto sights = reference::ReadSights("piloting_reference.txt", "# piloting reference: plain vector geometry");
    // A floor on the count keeps an empty or truncated read from letting the loop pass with
    // nothing checked.
    ASSERT_GE(sights.size(), 40U);
    for (const reference::Sight& s : sights) {
        // Every failure reported inside the helpers carries the scenario's name.
        SCOPED_TRACE(s.name);
        // The kind is the first word of the name; a name with no space gives npos, and then the
        // whole name is the kind.
        const std::string kind = s.name.substr(0, s.name.find(' '));
        if (kind == "typeA")
            TypeA(s);
        else if (kind == "typeB")
            TypeB(s);
        else if (kind == "wind")
            Wind(s);
        else if (kind == "distance")
            Distance(s);
        else if (kind == "fix")
            Fix(s);
        else if (kind == "cmg")
            CourseMadeGood(s);
        else if (kind == "cts")
            CurrentAndLeeway(s, false);
        else if (kind == "track")
            CurrentAndLeeway(s, true);
        else
            ADD_FAILURE() << "unknown scenario";
    }
}

} // namespace
