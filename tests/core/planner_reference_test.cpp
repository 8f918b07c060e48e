// The planner's Sun phenomena and the Moon's rising, setting and
// illumination against an independent ephemeris (tests/data, made by
// tools/planner_reference.py with python3-ephem).

#include "core/tools/planner/form2_variables.h"
#include "core/tools/planner/planner_paths.h"
#include "core/tools/planner/twilights.h"
#include "planner_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace pl = core::tools::planner;
using planner_test::EntriesOf;
using planner_test::Lines;
using planner_test::NewCanvas;
using planner_test::ReadTable;
using planner_test::Row;

constexpr double kSunMinutes = 1.0;     // the table prints whole minutes
constexpr double kSunAzimuthDeg = 1.0;  // and whole degrees
// Near 0 h a minute tells which day's phenomenon was found (00:00:16 and the
// next day's 00:00:53 print 0000 and 0001): there the printed minute must be
// the ephemeris's own, rounded, give or take a few seconds of the almanac.
constexpr double kMidnightMinutes = 0.5 + 5.0 / 60;
constexpr double kMoonMinutes = 3.0;    // the Moon's own low-precision search
constexpr double kMoonAzimuthDeg = 1.0;  // printed in whole degrees
constexpr double kIlluminationPercent = 1.0;

/// Minutes of the day of a printed "hhmm".
double MinutesOf(const std::string& hhmm) { return std::stoi(hhmm.substr(0, 2)) * 60.0 + std::stoi(hhmm.substr(2, 2)); }

/// Runs the twilight path for each Sun row of a reference table and compares
/// the eight printed times (within toleranceMinutes, "----" where the zone
/// day has none) and the two azimuths.
void ExpectSunRowsAgree(const std::vector<Row>& rows, double toleranceMinutes)
{
    ASSERT_FALSE(rows.empty());
    const char* names[] = {"", "AM astronomical", "AM nautical", "AM civil", "sunrise",
                           "sunset", "PM civil", "PM nautical", "PM astronomical"};
    for (const Row& r : rows) {
        ASSERT_EQ(r.size(), 24u) << r[0];
        pl::Form2Variables v;
        auto canvas = NewCanvas();
        const pl::PathOutcome out = pl::TwilightPath(EntriesOf(r), v, canvas);
        ASSERT_TRUE(out.computed) << r[0];
        for (int k = 1; k <= 8; ++k) {
            const std::string& expected = r[static_cast<std::size_t>(13 + k)];
            const std::string& got = v.PhenomenonTimes[static_cast<std::size_t>(k)];
            if (expected == "none") {
                EXPECT_EQ(got, "----") << r[0] << ", " << names[k];
                continue;
            }
            if (got == "----") {
                ADD_FAILURE() << r[0] << ", " << names[k] << ": expected " << expected << " min, got ----";
                continue;
            }
            const double ref = std::stod(expected);
            EXPECT_LE(std::fabs(MinutesOf(got) - ref), toleranceMinutes)
                << r[0] << ", " << names[k] << ": expected " << expected << " min, got " << got;
        }
        for (const auto& [column, text, name] : {std::tuple{22, v.SunriseAzText, "sunrise Zn"},
                                                 std::tuple{23, v.SunsetAzText, "sunset Zn"}}) {
            if (r[static_cast<std::size_t>(column)] == "none")
                continue;
            const double ref = std::stod(r[static_cast<std::size_t>(column)]);
            EXPECT_LE(std::fabs(std::stod(text) - ref), kSunAzimuthDeg)
                << r[0] << ", " << name << ": expected " << ref << ", got " << text;
        }
    }
}

TEST(PlannerReference, SunPhenomenaAndAzimuthsAgreeWithEphem)
{
    ExpectSunRowsAgree(ReadTable("planner_sun_ephem.csv", "# planner sun: python3-ephem"), kSunMinutes);
}

// Phenomena within a couple of minutes of 0 h of the zone clock, just after
// 0 h and just before 24 h, in eastern and western zones, Auto and Manual,
// with and without daylight saving; and days whose phenomenon falls just
// before the zone day and again just after it, which print "----".
TEST(PlannerReference, PhenomenaAtTheEdgeOfTheZoneDayPrintTheEnteredDaysOwn)
{
    ExpectSunRowsAgree(ReadTable("planner_midnight_ephem.csv", "# planner midnight: python3-ephem"),
                       kMidnightMinutes);
}

struct MoonEvent {
    char kind;  // 'R' or 'S'
    double minutes;
    double azimuth;
};

/// The events and the illumination line of the Moon's row, in the order printed.
std::vector<MoonEvent> PrintedMoonEvents(const std::vector<std::string>& lines, std::string& illumination,
                                         std::string& noEvent)
{
    static const std::regex event("(Moonrise|Moonset) at ZT (\\d{4}), Zn (\\d{3})\u00B0");
    static const std::regex lit("Moon (\\d+)% illuminated, (waxing|waning)");
    static const std::regex none("(Moon up all day\\.|Moon down all day\\.|No moonrise this date\\.|No moonset this date\\.)");
    std::vector<MoonEvent> events;
    for (const std::string& line : lines) {
        for (auto it = std::sregex_iterator(line.begin(), line.end(), event); it != std::sregex_iterator(); ++it)
            events.push_back({(*it)[1] == "Moonrise" ? 'R' : 'S', MinutesOf((*it)[2]), std::stod((*it)[3])});
        std::smatch m;
        if (std::regex_search(line, m, lit))
            illumination = m[0];
        for (auto it = std::sregex_iterator(line.begin(), line.end(), none); it != std::sregex_iterator(); ++it)
            noEvent += (*it)[1].str();
    }
    return events;
}

TEST(PlannerReference, MoonriseMoonsetAndIlluminationAgreeWithEphem)
{
    const auto rows = ReadTable("planner_moon_ephem.csv", "# planner moon: python3-ephem");
    ASSERT_FALSE(rows.empty());
    for (const Row& r : rows) {
        ASSERT_EQ(r.size(), 17u) << r[0];
        pl::Form2Variables v;
        auto canvas = NewCanvas();
        ASSERT_TRUE(pl::TwilightPath(EntriesOf(r), v, canvas).computed) << r[0];
        std::string illumination;
        std::string noEvent;
        const std::vector<MoonEvent> got =
            PrintedMoonEvents(Lines(canvas, 2350, 3500), illumination, noEvent);

        const std::string& expected = r[14];
        if (expected == "up" || expected == "down") {
            EXPECT_TRUE(got.empty()) << r[0];
            EXPECT_EQ(noEvent, expected == "up" ? "Moon up all day." : "Moon down all day.") << r[0];
        } else {
            std::vector<MoonEvent> want;
            std::size_t start = 0;
            for (;;) {
                const std::size_t end = expected.find(';', start);
                const std::string part = expected.substr(start, end - start);
                const std::size_t at1 = part.find('@');
                const std::size_t at2 = part.find('@', at1 + 1);
                want.push_back({part[0], std::stod(part.substr(at1 + 1, at2 - at1 - 1)), std::stod(part.substr(at2 + 1))});
                if (end == std::string::npos)
                    break;
                start = end + 1;
            }
            ASSERT_EQ(got.size(), want.size()) << r[0] << ": expected " << expected;
            for (std::size_t i = 0; i < want.size(); ++i) {
                EXPECT_EQ(got[i].kind, want[i].kind) << r[0] << ", event " << i;
                EXPECT_LE(std::fabs(got[i].minutes - want[i].minutes), kMoonMinutes)
                    << r[0] << ", event " << i << ": expected " << want[i].minutes << " min, got " << got[i].minutes;
                EXPECT_LE(std::fabs(got[i].azimuth - want[i].azimuth), kMoonAzimuthDeg)
                    << r[0] << ", event " << i << ": expected Zn " << want[i].azimuth << ", got " << got[i].azimuth;
            }
            const bool rises = expected.find('R') != std::string::npos;
            const bool sets = expected.find('S') != std::string::npos;
            const std::string missing = std::string(rises ? "" : "No moonrise this date.") + (sets ? "" : "No moonset this date.");
            EXPECT_EQ(noEvent, missing) << r[0];
        }

        const double fraction = std::stod(r[15]);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(illumination, m, std::regex("Moon (\\d+)% illuminated, (\\w+)"))) << r[0];
        EXPECT_LE(std::fabs(std::stod(m[1]) - 100 * fraction), kIlluminationPercent)
            << r[0] << ": expected " << 100 * fraction << " %, got " << m[1];
        EXPECT_EQ(m[2], r[16]) << r[0];
    }
}

} // namespace
