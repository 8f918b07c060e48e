// The tools' call orders run end to end on one engine: the numbers one step
// leaves are the ones the next step and the work form need.

#include "almanac_test_support.h"

#include <gtest/gtest.h>

namespace {

using core::almanac::AlmanacState;
using core::almanac::AlmanacTool;
using core::almanac::Reduce360;
using namespace almanac_test;

// A sight on 17 May 2024 at 19:47:23 zone time, zone +5 (00:47:23 UT on the 18th).
void StartSight(AlmanacState& s, int body)
{
    SetDate(s, 2024, 5, 17);
    SetZone(s, "+5");
    s.ZD = 5;
    s.ZTSeconds = 19 * 3600 + 47 * 60 + 23;
    s.Lo = 75.25;
    s.Body = body;
    s.Greenwich();
    if (s.Options().applyDeltaT)
        s.Delta_T();
    s.Julian();
}

TEST(SightReductionSequence, AStarSight)
{
    auto s = NewState(AlmanacTool::SightReduction);
    StartSight(s, 49);  // Vega
    ASSERT_EQ(s.UTDay, 18);
    ASSERT_EQ(s.UTh, 0);
    s.Stars();
    const double decHour = s.Dec;
    s.HourAngles();

    // TotGHA is SHA plus GAST rounded to 0.1': within 0.05' of the exact value.
    const double exactGHA = Reduce360(s.GAST - s.RA);
    EXPECT_NEAR(AngleDiff(s.TotGHA, exactGHA), 0, 0.05 / 60 + 1e-12);
    EXPECT_NEAR(AngleDiff(s.LHA, s.TotGHA - 75.25), 0, 1e-9);
    // UTSeconds is not folded into the UT day: 24h 47m 23s of the zone date.
    EXPECT_NEAR(s.UTHours, 24 + (47 * 60 + 23) / 3600.0, 1e-12);

    // The whole-hour pass: the star's hourly GHA is that of Aries at 00h UT,
    // and the increment for 47m23s brings it to the instant's GHA of Aries.
    s.T = s.THour;
    s.JDHourAngle = s.JDHour;
    s.Nutation();
    s.Obliquity();
    s.HourAnglesHour();
    const double ghaHour = s.GHA;
    const double increment = (47 * 60 + 23) / 3600.0 * 15.0410686;  // sidereal rate, degrees per UT hour
    EXPECT_NEAR(AngleDiff(Reduce360(ghaHour + increment), s.GHAAries), 0, kTenthArcminDeg);
    EXPECT_EQ(s.Body, 49);
    EXPECT_GT(decHour, 38.7);  // Vega
    EXPECT_LT(decHour, 38.9);
}

TEST(SightReductionSequence, AMoonSightAtTheHourAndTheNextHour)
{
    auto s = NewState(AlmanacTool::SightReduction);
    StartSight(s, 62);
    double ra[2], dec[2], gha[2];
    for (int pass = 0; pass < 2; ++pass) {
        s.T = pass == 0 ? s.THour : s.TNext;
        s.JDHourAngle = pass == 0 ? s.JDHour : s.JDNext;
        s.Nutation();
        s.Obliquity();
        s.Moon();
        ra[pass] = s.RA;
        dec[pass] = s.Dec;
        s.HourAnglesHour();
        gha[pass] = s.GHA;
    }
    // The Moon's GHA gains 14.0 to 14.8 degrees an hour (the almanac's 14 deg 19'
    // plus v); its declination changes by at most about 17' an hour (d).
    const double perHour = Reduce360(gha[1] - gha[0]);
    EXPECT_GT(perHour, 14.0);
    EXPECT_LT(perHour, 14.8);
    EXPECT_LT(std::fabs(dec[1] - dec[0]) * 60, 17.5);
    EXPECT_GT(Reduce360(ra[1] - ra[0]), 0);  // eastward
    // HP and SD of the second pass are what the altitude corrections read.
    EXPECT_NEAR(s.SD, 5974556.667 / s.Distance, 1e-12);
    EXPECT_GT(s.HP, 53);
    EXPECT_LT(s.HP, 62);
}

TEST(PlannerSequence, StarsDuringTheListsMatchTheSightReduction)
{
    // In the planner the star chain runs with BodyListMode set, which keeps
    // the Sun's series out of it whatever RiseSetMode holds.
    auto f1 = NewState(AlmanacTool::SightReduction);
    StartSight(f1, 0);
    for (bool riseSet : {false, true}) {
        auto f2 = NewState(AlmanacTool::Planner);
        StartSight(f2, 0);
        f2.Nutation();
        f2.Obliquity();
        f2.Aries();
        f2.BodyListMode = true;
        f2.RiseSetMode = riseSet;
        for (int body = 0; body <= 57; ++body) {
            f1.Body = body;
            f1.Stars();
            f2.Body = body;
            f2.Stars2();
            EXPECT_EQ(f2.RA, f1.RA) << "body " << body << " RiseSetMode " << riseSet;
            EXPECT_EQ(f2.Dec, f1.Dec) << "body " << body << " RiseSetMode " << riseSet;
        }
        EXPECT_EQ(f2.Body, 57);
    }
}

TEST(PlannerSequence, MoonriseDayLeavesIgnoreDSTCleared)
{
    auto s = NewState(AlmanacTool::Planner);
    SetDate(s, 2024, 7, 4);
    SetZone(s, "+5", "00", false, true);
    s.ZTSeconds = 0;
    s.IgnoreDST = true;
    s.Greenwich();
    s.UTDay = 4;  // the tool takes the day from its list and 0h UT
    s.UTh = 0;
    s.UTm = 0;
    s.UTs = 0;
    s.Julian();
    s.IgnoreDST = false;
    EXPECT_DOUBLE_EQ(s.JD, 2460495.5);
    s.Greenwich();
    EXPECT_DOUBLE_EQ(s.ZD, 4);  // the next instant applies the daylight-saving hour
}

TEST(NoonSightSequence, UniversalTimeAndTheSunsGHAFromAries)
{
    auto noon = NewState(AlmanacTool::NoonSight);
    SetDate(noon, 2024, 5, 17);
    noon.ZD = 5;
    noon.ZTSeconds = 43200;
    noon.Greenwich();
    noon.Julian();
    EXPECT_EQ(noon.T, (noon.JD - 2451545) / 36525);
    noon.Nutation();
    noon.Obliquity();
    noon.Aries();
    noon.Sun();
    noon.GHADec();
    EXPECT_DOUBLE_EQ(noon.GHA, Reduce360(noon.GAST - noon.RA));
    // 17h UT in mid-May: the Sun's GHA is 5 h x 15 plus the equation of time
    // (+3.6 min = +0.9 deg).
    EXPECT_NEAR(noon.GHA, 75.9, 0.1);
}

} // namespace
