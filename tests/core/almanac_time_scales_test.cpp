// Greenwich (zone time to UT), Delta_T and Julian.

#include "almanac_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::almanac::AlmanacState;
using core::almanac::AlmanacTool;
using namespace almanac_test;

// ---- Greenwich: roll-overs of day, month, year and leap day ----------------

struct RollOverCase {
    const char* what;
    int year, month, day;
    std::int32_t ztSeconds;
    const char* zdHours;
    const char* zdMinutes;
    bool manual;
    bool dst;
    // expected UT
    int utYear, utMonth, utDay, utH, utM, utS, utDayOfYear;
    double zd;
};

class GreenwichRollOver : public ::testing::TestWithParam<RollOverCase> {};

TEST_P(GreenwichRollOver, GivesTheUTDateAndTime)
{
    const auto& c = GetParam();
    auto s = NewState(AlmanacTool::SightReduction);
    SetDate(s, c.year, c.month, c.day);
    SetZone(s, c.zdHours, c.zdMinutes, c.manual, c.dst);
    s.ZTSeconds = c.ztSeconds;
    s.Greenwich();
    EXPECT_EQ(s.UTYear, c.utYear) << c.what;
    EXPECT_EQ(s.UTMonth, c.utMonth) << c.what;
    EXPECT_EQ(s.UTDay, c.utDay) << c.what;
    EXPECT_EQ(s.UTh, c.utH) << c.what;
    EXPECT_EQ(s.UTm, c.utM) << c.what;
    EXPECT_EQ(s.UTs, c.utS) << c.what;
    EXPECT_EQ(s.UTDayOfYear, c.utDayOfYear) << c.what;
    EXPECT_DOUBLE_EQ(s.ZD, c.zd) << c.what;
    EXPECT_EQ(s.ZDSeconds, static_cast<std::int32_t>(c.zd * 3600)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, GreenwichRollOver, ::testing::Values(
    RollOverCase{"same day", 2023, 6, 15, 12 * 3600 + 34 * 60 + 56, "+3", "00", false, false, 2023, 6, 15, 15, 34, 56, 166, 3},
    RollOverCase{"into the leap day", 2024, 2, 28, 23 * 3600, "+2", "00", false, false, 2024, 2, 29, 1, 0, 0, 60, 2},
    RollOverCase{"past Feb 28, common year", 2023, 2, 28, 23 * 3600, "+2", "00", false, false, 2023, 3, 1, 1, 0, 0, 60, 2},
    RollOverCase{"back to Feb 28", 2023, 3, 1, 1800, "-1", "00", false, false, 2023, 2, 28, 23, 30, 0, 59, -1},
    RollOverCase{"back to the leap day", 2024, 3, 1, 1800, "-1", "00", false, false, 2024, 2, 29, 23, 30, 0, 60, -1},
    RollOverCase{"into the next year", 2023, 12, 31, 23 * 3600 + 1800, "+1", "00", false, false, 2024, 1, 1, 0, 30, 0, 1, 1},
    RollOverCase{"back into the last year", 2024, 1, 1, 1800, "-2", "00", false, false, 2023, 12, 31, 22, 30, 0, 365, -2},
    RollOverCase{"back into a leap year's last day", 2025, 1, 1, 1800, "-2", "00", false, false, 2024, 12, 31, 22, 30, 0, 366, -2},
    RollOverCase{"day 366 of a leap year stays", 2024, 12, 31, 12 * 3600, "0", "00", false, false, 2024, 12, 31, 12, 0, 0, 366, 0},
    RollOverCase{"from day 366 into the next year", 2024, 12, 31, 23 * 3600, "+2", "00", false, false, 2025, 1, 1, 1, 0, 0, 1, 2},
    RollOverCase{"end of a 30-day month", 2023, 4, 30, 23 * 3600, "+3", "00", false, false, 2023, 5, 1, 2, 0, 0, 121, 3},
    RollOverCase{"back over a month", 2023, 5, 1, 3600, "-3", "00", false, false, 2023, 4, 30, 22, 0, 0, 120, -3},
    RollOverCase{"first day of the range, east", 1901, 1, 1, 1800, "-1", "00", false, false, 1900, 12, 31, 23, 30, 0, 365, -1},
    RollOverCase{"last day of the range, west", 2099, 12, 31, 23 * 3600, "+3", "00", false, false, 2100, 1, 1, 2, 0, 0, 1, 3},
    RollOverCase{"fast watch before midnight", 2023, 6, 15, -300, "0", "00", false, false, 2023, 6, 14, 23, 55, 0, 165, 0},
    RollOverCase{"slow watch past midnight", 2023, 6, 15, 86400 + 300, "0", "00", false, false, 2023, 6, 16, 0, 5, 0, 167, 0},
    RollOverCase{"manual 30 minutes east", 2023, 6, 15, 12 * 3600, "-5", "30", true, false, 2023, 6, 15, 6, 30, 0, 166, -5.5},
    RollOverCase{"manual 30 minutes east with DST", 2023, 6, 15, 12 * 3600, "-5", "30", true, true, 2023, 6, 15, 5, 30, 0, 166, -6.5},
    RollOverCase{"manual 45 minutes east", 2023, 6, 15, 12 * 3600, "-12", "45", true, false, 2023, 6, 14, 23, 15, 0, 165, -12.75},
    RollOverCase{"manual 45 minutes west", 2023, 6, 15, 12 * 3600, "+9", "45", true, false, 2023, 6, 15, 21, 45, 0, 166, 9.75},
    RollOverCase{"minus zero hours keeps its sign", 2023, 6, 15, 12 * 3600, "-0", "30", true, false, 2023, 6, 15, 11, 30, 0, 166, -0.5},
    RollOverCase{"minutes ignored in Auto mode", 2023, 6, 15, 12 * 3600, "+5", "30", false, false, 2023, 6, 15, 17, 0, 0, 166, 5},
    RollOverCase{"DST west", 2023, 7, 4, 12 * 3600, "+5", "00", false, true, 2023, 7, 4, 16, 0, 0, 185, 4},
    RollOverCase{"DST moves UT back over midnight", 2023, 7, 4, 1800, "0", "00", false, true, 2023, 7, 3, 23, 30, 0, 184, -1},
    RollOverCase{"unsigned hours are west", 2023, 6, 15, 0, "13", "00", false, false, 2023, 6, 15, 13, 0, 0, 166, 13}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(Greenwich, LeavesTheMonthNameAndLengthsOfTheUTDate)
{
    auto s = NewState(AlmanacTool::SightReduction);
    SetDate(s, 2023, 12, 31);
    SetZone(s, "+1");
    s.ZTSeconds = 23 * 3600 + 1800;
    s.Greenwich();
    EXPECT_EQ(s.UTMonthName, "Jan");
    EXPECT_EQ(s.MonthLengths, "312931303130313130313031");  // 2024 is leap
    EXPECT_FALSE(s.ZTLeap);
    EXPECT_TRUE(s.UTLeap);

    SetDate(s, 2024, 2, 29);
    SetZone(s, "-2");
    s.ZTSeconds = 1800;
    s.Greenwich();
    EXPECT_EQ(s.UTMonthName, "Feb");
    EXPECT_EQ(s.UTDay, 28);
    EXPECT_EQ(s.UTSeconds, 1800 - 7200);
}

TEST(Greenwich, ACommonYearAfterALeapYearInTheSameTool)
{
    // MonthLengths is formed afresh: a leap year evaluated first leaves nothing behind.
    auto s = NewState(AlmanacTool::SightReduction);
    SetZone(s, "+2");
    s.ZTSeconds = 23 * 3600;
    SetDate(s, 2024, 2, 28);
    s.Greenwich();
    ASSERT_EQ(s.UTDay, 29);
    SetDate(s, 2023, 2, 28);
    s.Greenwich();
    EXPECT_EQ(s.UTMonth, 3);
    EXPECT_EQ(s.UTDay, 1);
    EXPECT_EQ(s.MonthLengths, "312831303130313130313031");
}

TEST(Greenwich, PlannerIgnoreDSTLeavesTheHourOut)
{
    auto s = NewState(AlmanacTool::Planner);
    SetDate(s, 2023, 7, 4);
    SetZone(s, "+5", "00", false, true);
    s.ZTSeconds = 0;
    s.IgnoreDST = true;   // the moonrise routine
    s.Greenwich();
    EXPECT_DOUBLE_EQ(s.ZD, 5);
    s.IgnoreDST = false;  // and back: the next instant applies the hour again
    s.Greenwich();
    EXPECT_DOUBLE_EQ(s.ZD, 4);

    // The sight-reduction tool has no such flag.
    auto f1 = NewState(AlmanacTool::SightReduction);
    SetDate(f1, 2023, 7, 4);
    SetZone(f1, "+5", "00", false, true);
    f1.IgnoreDST = true;
    f1.Greenwich();
    EXPECT_DOUBLE_EQ(f1.ZD, 4);
}

TEST(Greenwich, NoonSightTakesItsOwnZoneDescription)
{
    auto s = NewState(AlmanacTool::NoonSight);
    SetDate(s, 2023, 6, 15);
    SetZone(s, "-9", "45", true, true);  // controls the noon sight's almanac does not read
    s.ZD = 4;
    s.ZTSeconds = 43200;
    s.Greenwich();
    EXPECT_DOUBLE_EQ(s.ZD, 4);
    EXPECT_EQ(s.UTh, 16);
}

TEST(Greenwich, BadControlsDoNotCrash)
{
    // The tools validate first; a stray call on empty controls still stays in bounds.
    auto s = AlmanacState(AlmanacTool::SightReduction);  // MonthNames not set yet
    s.controls.cboMonthListIndex = -1;
    s.controls.cboDay = "";
    s.Greenwich();
    EXPECT_EQ(s.UTMonthName, "");
    s.controls.cboMonthListIndex = 40;
    s.controls.cboDay = "999";
    s.controls.txtZDh = std::string(400, '9');
    s.Greenwich();
    EXPECT_GE(s.UTMonth, 1);
    EXPECT_LE(s.UTMonth, 12);
    auto noon = AlmanacState(AlmanacTool::NoonSight);
    noon.ZD = 1e300;
    noon.Greenwich();
    EXPECT_GE(noon.UTMonth, 1);
}

// ---- Julian: Julian days against published values ---------------------------

struct JulianDayCase {
    const char* source;
    int year, month, day;
    std::int32_t utSeconds;
    double jd;
};

class JulianDay : public ::testing::TestWithParam<JulianDayCase> {};

TEST_P(JulianDay, MatchesThePublishedValue)
{
    const auto& c = GetParam();
    for (auto tool : {AlmanacTool::SightReduction, AlmanacTool::Planner, AlmanacTool::NoonSight}) {
        auto s = NewState(tool);
        SetDate(s, c.year, c.month, c.day);
        SetZone(s, "0");
        s.ZD = 0;
        s.ZTSeconds = c.utSeconds;
        s.Greenwich();
        s.Julian();
        EXPECT_NEAR(s.JD, c.jd, 1e-6) << c.source << ": " << c.year << "-" << c.month << "-" << c.day << " +"
                                      << c.utSeconds << " s";
    }
}

// J. Meeus, Astronomical Algorithms, 2nd ed. (1998), chapter 7: Example 7.a
// and the table of Julian days that follows the examples.
INSTANTIATE_TEST_SUITE_P(Meeus, JulianDay, ::testing::Values(
    JulianDayCase{"Meeus Example 7.a (1957 Oct 4.81)", 1957, 10, 4, 69984, 2436116.31},
    JulianDayCase{"Meeus ch. 7 table (2000 Jan 1.5)", 2000, 1, 1, 43200, 2451545.0},
    JulianDayCase{"Meeus ch. 7 table (1999 Jan 1.0)", 1999, 1, 1, 0, 2451179.5},
    JulianDayCase{"Meeus ch. 7 table (1987 Jan 27.0)", 1987, 1, 27, 0, 2446822.5},
    JulianDayCase{"Meeus ch. 7 table (1987 Jun 19.5)", 1987, 6, 19, 43200, 2446966.0},
    JulianDayCase{"Meeus ch. 7 table (1988 Jan 27.0)", 1988, 1, 27, 0, 2447187.5},
    JulianDayCase{"Meeus ch. 7 table (1988 Jun 19.5)", 1988, 6, 19, 43200, 2447332.0},
    JulianDayCase{"ends of the formula's range (1900 Dec 31.0)", 1900, 12, 31, 0, 2415384.5},
    JulianDayCase{"ends of the formula's range (2100 Jan 1.0)", 2100, 1, 1, 0, 2488069.5},
    JulianDayCase{"leap day (2024 Feb 29.75)", 2024, 2, 29, 64800, 2460370.25}));

TEST(Julian, TheWorkedExampleOfJ2000)
{
    auto s = NewState(AlmanacTool::SightReduction);
    SetDate(s, 2000, 1, 1);
    SetZone(s, "0");
    s.ZTSeconds = 12 * 3600;
    s.Greenwich();
    s.Delta_T();
    s.Julian();
    EXPECT_DOUBLE_EQ(s.JDDay, 1.5);
    EXPECT_EQ(s.JDYear, 1999);
    EXPECT_EQ(s.UTMonth, 13);
    EXPECT_DOUBLE_EQ(s.JD, 2451545.0);
    EXPECT_DOUBLE_EQ(s.JDHour, 2451545.0);
    EXPECT_DOUBLE_EQ(s.JDNext, 2451545.0 + 1.0 / 24);
    EXPECT_GT(s.DeltaT, 63);  // from the 1987-2005 band
    EXPECT_LT(s.DeltaT, 65);
    EXPECT_DOUBLE_EQ(s.T, s.DeltaT / 86400 / 36525);
    EXPECT_DOUBLE_EQ(s.TSight, s.T);
}

TEST(Julian, NextHourAfter23hIsMidnightOfTheNextDay)
{
    // Across the end of a month and of a year.
    for (auto [year, month, day, nextJD] : {std::tuple{2023, 4, 30, 2460065.5}, std::tuple{2023, 12, 31, 2460310.5}}) {
        auto s = NewState(AlmanacTool::SightReduction);
        SetDate(s, year, month, day);
        SetZone(s, "0");
        s.ZTSeconds = 23 * 3600 + 1234;
        s.Greenwich();
        s.Julian();
        EXPECT_DOUBLE_EQ(s.JDNext, nextJD) << year << "-" << month << "-" << day;
        EXPECT_DOUBLE_EQ(s.JDHour, nextJD - 1.0 / 24);
    }
}

TEST(Julian, SecondCallWithoutGreenwichGivesAYearLater)
{
    auto s = NewState(AlmanacTool::SightReduction);
    SetDate(s, 2000, 1, 1);
    SetZone(s, "0");
    s.ZTSeconds = 12 * 3600;
    s.Greenwich();
    s.Julian();
    const double first = s.JD;
    EXPECT_EQ(s.UTMonth, 13);
    EXPECT_EQ(s.JDYear, 1999);
    s.Julian();  // UTMonth 13 is left as it is: JDYear = UTYear
    EXPECT_EQ(s.UTMonth, 13);
    EXPECT_EQ(s.JDYear, 2000);
    EXPECT_DOUBLE_EQ(s.JD, first + 366);
    // Greenwich puts the month back.
    s.Greenwich();
    EXPECT_EQ(s.UTMonth, 1);
}

TEST(Julian, MarchToDecemberKeepTheirMonth)
{
    auto s = NewState(AlmanacTool::SightReduction);
    SetDate(s, 2023, 3, 1);
    SetZone(s, "0");
    s.Greenwich();
    s.Julian();
    EXPECT_EQ(s.UTMonth, 3);
    EXPECT_EQ(s.JDYear, 2023);
}

TEST(Julian, ToolConfigurationsDifferAsStated)
{
    // One instant in the three tools.
    auto f1 = NewState(AlmanacTool::SightReduction);
    auto f2 = NewState(AlmanacTool::Planner);
    auto f5 = NewState(AlmanacTool::NoonSight);
    for (AlmanacState* s : {&f1, &f2, &f5}) {
        SetDate(*s, 2024, 5, 17);
        SetZone(*s, "+4");
        s->ZD = 4;
        s->ZTSeconds = 9 * 3600 + 17 * 60 + 30;
        s->Greenwich();
        if (s->Tool() != AlmanacTool::NoonSight)
            s->Delta_T();
        s->Julian();
    }
    ASSERT_DOUBLE_EQ(f1.JD, f5.JD);
    ASSERT_GT(f1.DeltaT, 60);
    EXPECT_EQ(f5.DeltaT, 0);
    // The noon sight's T is universal time: smaller by Delta T.
    EXPECT_NEAR(f1.T - f5.T, f1.DeltaT / 86400 / 36525, 1e-15);
    EXPECT_DOUBLE_EQ(f1.T, f2.T);
    // Hourly values in the sight reduction and the noon sight, not in the planner.
    EXPECT_DOUBLE_EQ(f1.JDHour, f5.JDHour);
    EXPECT_DOUBLE_EQ(f1.JDHour, 2460447.5 + 13.0 / 24);
    EXPECT_NEAR(f1.THour - f5.THour, f1.DeltaT / 86400 / 36525, 1e-15);
    EXPECT_NEAR(f1.TNext - f1.THour, 1.0 / 24 / 36525, 1e-13);  // JD carries ~1e-9 d
    EXPECT_EQ(f2.JDHour, 0);
    EXPECT_EQ(f2.THour, 0);
    EXPECT_EQ(f2.TNext, 0);
    // TSight only in the sight reduction.
    EXPECT_DOUBLE_EQ(f1.TSight, f1.T);
    EXPECT_EQ(f5.TSight, 0);
    EXPECT_EQ(f2.TSight, 0);
}

// ---- Delta_T -------------------------------------------------------------------

struct DeltaTCase {
    int year, month;
    double observedSeconds;  // published Delta T for the middle of that year
};

class DeltaTObserved : public ::testing::TestWithParam<DeltaTCase> {};

TEST_P(DeltaTObserved, EachBandFollowsTheObservedValues)
{
    // Observed Delta T from the Astronomical Almanac's historical table
    // (rounded to 0.1 s); each band's fit stays within a second of it. (The
    // 2006-2050 band is a prediction made in 2005; by 2020 it runs 2.5 s
    // ahead of the observed value, so its check stops at 2010.)
    const auto& c = GetParam();
    auto s = NewState(AlmanacTool::SightReduction);
    s.UTYear = c.year;
    s.UTMonth = c.month;
    s.Delta_T();
    EXPECT_NEAR(s.DeltaT, c.observedSeconds, 1.0) << c.year << "-" << c.month;
}

INSTANTIATE_TEST_SUITE_P(AstronomicalAlmanac, DeltaTObserved, ::testing::Values(
    DeltaTCase{1910, 7, 10.4}, DeltaTCase{1930, 7, 24.0}, DeltaTCase{1955, 7, 31.1},
    DeltaTCase{1980, 7, 50.5}, DeltaTCase{1995, 7, 60.8}, DeltaTCase{2010, 7, 66.1}));

TEST(Delta_T, TheLastBandsFormula)
{
    // Hand-worked: y = 2099 + 11.5/12 = 2099.958333, held in single precision
    // as 2099.958252; u = (y - 1820)/100 = 2.79958252, 32 u^2 = 250.80519;
    // -20 + 250.80519 - 0.5628 (2150 - y) = -20 + 250.80519 - 28.16350 = 202.64170 s.
    auto s = NewState(AlmanacTool::SightReduction);
    s.UTYear = 2099;
    s.UTMonth = 12;
    s.Delta_T();
    EXPECT_NEAR(s.DeltaT, 202.6417, 0.0001);
}

TEST(Delta_T, BandsMeetWithoutSmoothing)
{
    // December of a band's last year and January of the next come from two
    // polynomials; each is close to its neighbour but not equal.
    for (int lastYear : {1920, 1941, 1961, 1986, 2005, 2050}) {
        auto s = NewState(AlmanacTool::SightReduction);
        s.UTYear = lastYear;
        s.UTMonth = 12;
        s.Delta_T();
        const double december = s.DeltaT;
        s.UTYear = lastYear + 1;
        s.UTMonth = 1;
        s.Delta_T();
        EXPECT_NE(december, s.DeltaT) << lastYear;
        EXPECT_NEAR(december, s.DeltaT, 3.0) << lastYear;
    }
}

TEST(Delta_T, SameInstantSameValueAtTheEndsOfTheRange)
{
    // 1 January 1901 east of Greenwich and 31 December 2099 west of it reach
    // UT years 1900 and 2100; Delta T comes from the nearest band and does not
    // depend on what the tool evaluated before.
    struct Instant { int year, month, day; std::int32_t zt; const char* zd; int utYear; };
    for (const Instant& at : {Instant{1901, 1, 1, 1800, "-1", 1900}, Instant{2099, 12, 31, 23 * 3600, "+3", 2100}}) {
        auto fresh = NewState(AlmanacTool::SightReduction);
        SetDate(fresh, at.year, at.month, at.day);
        SetZone(fresh, at.zd);
        fresh.ZTSeconds = at.zt;
        fresh.Greenwich();
        ASSERT_EQ(fresh.UTYear, at.utYear);
        fresh.Delta_T();

        auto used = NewState(AlmanacTool::SightReduction);
        SetDate(used, 1987, 4, 10);
        SetZone(used, "0");
        used.Greenwich();
        used.Delta_T();
        used.Julian();
        SetDate(used, at.year, at.month, at.day);
        SetZone(used, at.zd);
        used.ZTSeconds = at.zt;
        used.Greenwich();
        used.Delta_T();

        EXPECT_EQ(fresh.DeltaT, used.DeltaT) << at.utYear;
        EXPECT_NE(fresh.DeltaT, 0) << at.utYear;
        // Continuous with the neighbouring day inside the range.
        auto inside = NewState(AlmanacTool::SightReduction);
        inside.UTYear = at.utYear == 1900 ? 1901 : 2099;
        inside.UTMonth = at.utYear == 1900 ? 1 : 12;
        inside.Delta_T();
        EXPECT_NEAR(fresh.DeltaT, inside.DeltaT, 2.0) << at.utYear;
    }
}

TEST(Delta_T, ReadsTheMonthBeforeJulianShiftsIt)
{
    auto s = NewState(AlmanacTool::SightReduction);
    s.UTYear = 2024;
    s.UTMonth = 1;
    s.Delta_T();
    const double january = s.DeltaT;
    s.UTMonth = 13;  // what a call after Julian would see
    s.Delta_T();
    EXPECT_NE(s.DeltaT, january);
}

} // namespace
