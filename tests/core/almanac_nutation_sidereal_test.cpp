// Nutation, obliquity, sidereal time, hour angles and their display pairs.

#include "almanac_test_support.h"

#include <gtest/gtest.h>

namespace {

using core::almanac::AlmanacState;
using core::almanac::AlmanacTool;
using core::almanac::Reduce360;
using core::almanac::Wrap360;
using namespace almanac_test;

// J. Meeus, Astronomical Algorithms, 2nd ed. (1998), Example 22.a:
// 1987 April 10, 0h TD.
constexpr double kMeeus22aT = -0.127296372348;
constexpr double kMeeus22aJD = 2446895.5;

// ---- Reduce360 / Wrap360 -------------------------------------------------------

TEST(AngleRules, Reduce360AndWrap360)
{
    struct Row { double x, reduced, wrapped; };
    for (const Row& r : {Row{360, 0, 0}, Row{-0.5, 359.5, 359.5}, Row{0, 0, 0}, Row{359.75, 359.75, 359.75},
                         Row{725.5, 5.5, 365.5}, Row{-360.5, 359.5, -0.5}, Row{-720, 0, -360}}) {
        EXPECT_DOUBLE_EQ(Reduce360(r.x), r.reduced) << "Reduce360(" << r.x << ")";
        EXPECT_DOUBLE_EQ(Wrap360(r.x), r.wrapped) << "Wrap360(" << r.x << ")";
    }
}

// Every finite input lands in [0, 360): a hair below zero must not come back
// as 360 itself, and a huge value must not leave the turn.
TEST(AngleRules, Reduce360StaysInsideOneTurnForEveryFiniteInput)
{
    for (double x : {-1e-14, -1e-300, -5e-324, -0.0, std::nextafter(360.0, 0.0), -std::nextafter(360.0, 0.0), 1e20,
                     -1e20, 1.7e308, -1.7e308}) {
        const double r = Reduce360(x);
        EXPECT_GE(r, 0.0) << "Reduce360(" << x << ")";
        EXPECT_LT(r, 360.0) << "Reduce360(" << x << ")";
    }
    EXPECT_DOUBLE_EQ(Reduce360(-1e-14), 0.0);
}

// ---- Nutation and obliquity ----------------------------------------------------

TEST(Nutation, MeeusExample22a)
{
    auto s = NewState(AlmanacTool::SightReduction);
    s.T = kMeeus22aT;
    s.Nutation();
    s.Obliquity();
    // Meeus prints the arguments to 1e-4 degree and the results to 0.001".
    EXPECT_NEAR(Deg(s.NutD), 136.9623, 1e-4);
    EXPECT_NEAR(Deg(s.NutM), 94.9792, 1e-4);
    EXPECT_NEAR(Deg(s.NutMPrime), 229.2784, 1e-4);
    EXPECT_NEAR(Deg(s.NutF), 143.4079, 1e-4);
    EXPECT_NEAR(Deg(s.NutOmega), 11.2531, 1e-4);
    EXPECT_NEAR(s.DeltaPsi * 3600, -3.788, 0.0006);
    EXPECT_NEAR(s.DeltaEps * 3600, 9.443, 0.0006);
    EXPECT_NEAR(s.Eps0, Dms(23, 26, 27.407), 0.0006 * kArcsecDeg);
    EXPECT_NEAR(s.Eps, Dms(23, 26, 36.850), 0.0006 * kArcsecDeg);
    EXPECT_EQ(s.T, kMeeus22aT);  // neither procedure touches T
}

TEST(Nutation, AtJ2000TheArgumentsAreTheConstantTerms)
{
    auto s = NewState(AlmanacTool::Planner);
    s.T = 0;
    s.Nutation();
    s.Obliquity();
    EXPECT_NEAR(Deg(s.NutD), 297.85036, 1e-12);
    EXPECT_NEAR(Deg(s.NutM), 357.52772, 1e-12);
    EXPECT_NEAR(Deg(s.NutMPrime), 134.96298, 1e-12);
    EXPECT_NEAR(Deg(s.NutF), 93.27191, 1e-12);
    EXPECT_NEAR(Deg(s.NutOmega), 125.04452, 1e-12);
    EXPECT_DOUBLE_EQ(s.Eps0, 84381.448 / 3600);
}

TEST(Nutation, ArgumentsBeforeJ2000FoldUpIntoOneTurn)
{
    auto s = NewState(AlmanacTool::SightReduction);
    s.T = -0.99;  // early 1901
    s.Nutation();
    for (double a : {s.NutD, s.NutM, s.NutMPrime, s.NutF, s.NutOmega}) {
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 2 * s.Pi);
    }
    // Nutation stays within its known bounds (17.2" + the smaller terms).
    EXPECT_LT(std::fabs(s.DeltaPsi) * 3600, 19.5);
    EXPECT_LT(std::fabs(s.DeltaEps) * 3600, 10.5);
}

TEST(Obliquity, OnAFreshRecordEpsIsEps0AndRepeatsExactly)
{
    auto s = NewState(AlmanacTool::NoonSight);
    s.T = 0.24;
    s.Obliquity();
    EXPECT_EQ(s.Eps, s.Eps0);  // DeltaEps is still 0
    s.Nutation();
    s.Obliquity();
    const double eps = s.Eps;
    s.Obliquity();
    EXPECT_EQ(s.Eps, eps);
    EXPECT_EQ(s.Eps, s.Eps0 + s.DeltaEps);
}

// ---- Sidereal time -------------------------------------------------------------

// Meeus Example 12.a: 1987 April 10, 0h UT: mean sidereal time 13h10m46.3668s,
// apparent 13h10m46.1351s (with the nutation of Example 22.a).
TEST(HourAngles, MeeusExample12aApparentSiderealTime)
{
    auto s = NewState(AlmanacTool::SightReduction);
    s.JD = kMeeus22aJD;
    s.T = kMeeus22aT;
    s.Nutation();
    s.Obliquity();
    s.Body = 0;
    s.RA = 37.95;
    s.UTSeconds = 0;
    s.HourAngles();
    EXPECT_NEAR(s.GAST, Hms(13, 10, 46.1351), 0.001 * kTimeSecondDeg);
    EXPECT_EQ(s.GASTDeg, 197);
    EXPECT_DOUBLE_EQ(s.GASTMin, 41.5);  // 197.692230 deg = 197 deg 41.53'

    // The hourly form at the same Julian day gives the same sidereal time.
    s.JDHourAngle = kMeeus22aJD;
    s.HourAnglesHour();
    EXPECT_NEAR(s.GASTHour, s.GAST, 1e-12);
    EXPECT_DOUBLE_EQ(s.GHA, s.GASTHour);  // a star's hourly GHA is that of Aries
}

TEST(Aries, MeeusExamples12aAnd12bMeanSiderealTime)
{
    // Aries adds DeltaPsi alone; with DeltaPsi 0 it gives the mean sidereal time.
    struct Row { const char* source; double jd; std::int32_t utSeconds; double meanDeg; };
    for (const Row& r : {Row{"Meeus 12.a, 1987 Apr 10 0h UT", 2446895.5, 0, Hms(13, 10, 46.3668)},
                         Row{"Meeus 12.b, 1987 Apr 10 19:21:00 UT", 2446896.30625, 69660, 128.7378734}}) {
        auto s = NewState(AlmanacTool::Planner);
        s.JD = r.jd;
        s.UTSeconds = r.utSeconds;
        s.DeltaPsi = 0;
        s.Aries();
        EXPECT_NEAR(s.GAST, r.meanDeg, 0.01 * kTimeSecondDeg) << r.source;
    }
}

TEST(Aries, UTSecondsOutsideTheDayGiveTheSameInstant)
{
    // 23:30 UT of 14 June 2023 as -1800 s of the 15th, and 01:00 UT of the
    // 16th as 90000 s of the 15th, each with the Julian day of that instant.
    const double jdA = 2460110.5 - 1800.0 / 86400;
    const double jdB = 2460111.5 + 3600.0 / 86400;
    struct Row { double jd; std::int32_t unfolded, folded; };
    for (const Row& r : {Row{jdA, -1800, 84600}, Row{jdB, 90000, 3600}}) {
        auto s = NewState(AlmanacTool::NoonSight);
        s.JD = r.jd;
        s.DeltaPsi = 0.004;
        s.UTSeconds = r.unfolded;
        s.Aries();
        const double unfolded = s.GAST;
        s.UTSeconds = r.folded;
        s.Aries();
        EXPECT_NEAR(AngleDiff(unfolded, s.GAST), 0, 0.001 * kArcsecDeg) << r.unfolded;
    }
}

TEST(Aries, DiffersFromTheJulianDayFormByTheCosineOfTheObliquity)
{
    // Same instant, same nutation: HourAngles adds DeltaPsi cos(eps), Aries DeltaPsi.
    auto s = NewState(AlmanacTool::SightReduction);
    s.JD = 2460447.5 + 13.5 / 24;
    s.UTSeconds = 13 * 3600 + 1800;
    s.T = (s.JD - 2451545) / 36525;
    s.Nutation();
    s.Obliquity();
    s.Body = 0;
    s.HourAngles();
    const double fromJulianDay = s.GAST;
    s.Aries();
    const double eps = s.Eps * s.Pi / 180;
    const double expected = s.DeltaPsi * (1 - std::cos(eps));
    // The two mean-sidereal-time formulas themselves agree to about 0.01".
    EXPECT_NEAR(AngleDiff(s.GAST, fromJulianDay), expected, 0.05 * kArcsecDeg);
}

// A sight-reduction engine at one instant (15 May 2024, 0 h) with its
// nutation and obliquity formed, ready for the hour angles.
AlmanacState NutatedState()
{
    auto s = NewState(AlmanacTool::SightReduction);
    s.JD = 2460447.5;
    s.T = 0.2437;
    s.Nutation();
    s.Obliquity();
    return s;
}

TEST(HourAngles, DoesNotDependOnTheUnitEpsHolds)
{
    auto s = NutatedState();
    s.Body = 64;
    s.RA = 55.125;
    s.HourAngles();
    const double gastDegrees = s.GAST;
    s.Eps = s.Eps * s.Pi / 180;  // as Stars leaves it
    s.HourAngles();
    EXPECT_EQ(s.GAST, gastDegrees);
}

// ---- Display pairs -------------------------------------------------------------

TEST(HourAngles, ABodyAddsUpRoundedParts)
{
    // Sun, Moon or planet: TotGHA is SHA + GAST formed from their rounded parts.
    auto s = NutatedState();
    s.Body = 64;
    s.RA = 55.12345;
    s.Lo = 70.5;
    s.HourAngles();
    EXPECT_DOUBLE_EQ(s.SHA, 360 - 55.12345);
    EXPECT_EQ(s.SHADeg, 304);
    EXPECT_DOUBLE_EQ(s.SHAMin, 52.6);  // 304 deg 52.593'
    const double parts = Reduce360(s.SHADeg + s.SHAMin / 60 + s.GASTDeg + s.GASTMin / 60);
    EXPECT_DOUBLE_EQ(s.PartsGHA, parts);
    EXPECT_DOUBLE_EQ(s.TotGHA, parts);
    EXPECT_DOUBLE_EQ(s.LHA, Wrap360(parts - 70.5));
    EXPECT_DOUBLE_EQ(s.GHAAries, Wrap360(parts - s.SHA));
    EXPECT_DOUBLE_EQ(s.LHAAries, Wrap360(s.LHA - s.SHA));
    // Exact minutes in the TotGHA, LHA, LHAAries and GHAAries pairs.
    EXPECT_DOUBLE_EQ(s.TotGHADeg + s.TotGHAMin / 60, s.TotGHA);
    EXPECT_NEAR(s.LHADeg + s.LHAMin / 60, s.LHA, 1e-12);
}

TEST(HourAngles, AStarAddsItsExactSHAToTheRoundedGHAOfAries)
{
    auto s = NutatedState();
    s.Body = 18;
    s.RA = 101.3456789;
    s.HourAngles();
    EXPECT_DOUBLE_EQ(s.PartsGHA, Reduce360(s.GASTDeg + s.GASTMin / 60));
    EXPECT_DOUBLE_EQ(s.TotGHA, Reduce360(s.SHA + s.PartsGHA));
}

TEST(HourAngles, MinutesThatRoundTo60CarryIntoTheDegrees)
{
    auto s = NewState(AlmanacTool::SightReduction);
    s.JD = 2460447.5;
    s.Body = 0;
    s.RA = 360 - 20.99999;  // SHA 20 deg 59.9994'
    s.HourAngles();
    EXPECT_EQ(s.SHADeg, 21);
    EXPECT_EQ(s.SHAMin, 0);

    s.RA = 0;  // SHA exactly 360: no fold for this pair
    s.HourAngles();
    EXPECT_EQ(s.SHADeg, 360);
    EXPECT_EQ(s.SHAMin, 0);
}

TEST(HourAngles, TotGHAJustBelow360FoldsButLHADoesNot)
{
    auto s = NewState(AlmanacTool::SightReduction);
    s.JD = 2460447.5;
    s.Body = 5;
    s.Lo = 0;
    s.HourAngles();  // a star's PartsGHA does not depend on its RA
    const double parts = s.PartsGHA;
    s.RA = parts + 0.0003;  // SHA + PartsGHA = 359.9997
    s.HourAngles();
    ASSERT_NEAR(s.TotGHA, 359.9997, 1e-9);
    EXPECT_EQ(s.TotGHADeg, 0);
    EXPECT_EQ(s.TotGHAMin, 0);
    EXPECT_EQ(s.LHADeg, 360);
    EXPECT_EQ(s.LHAMin, 0);
}

TEST(HourAngles, ExtremeLongitudesStayWithinOneTurn)
{
    for (double lo : {-180.0, 180.0}) {
        auto s = NewState(AlmanacTool::SightReduction);
        s.JD = 2460447.5;
        s.Body = 64;
        s.RA = 300;
        s.Lo = lo;
        s.HourAngles();
        EXPECT_GE(s.LHA, 0) << lo;
        EXPECT_LT(s.LHA, 360) << lo;
        EXPECT_GE(s.LHAAries, 0) << lo;
        EXPECT_LT(s.LHAAries, 360) << lo;
    }
}

TEST(Aries, GASTJustBelow360ShowsAs0Degrees)
{
    auto s = NewState(AlmanacTool::Planner);
    s.JD = 2460447.5;
    s.UTSeconds = 0;
    s.Lo = 0;
    s.Aries();
    s.DeltaPsi = 359.9997 - s.GAST;  // push GAST to 359.9997
    s.Aries();
    ASSERT_NEAR(s.GAST, 359.9997, 1e-9);
    EXPECT_EQ(s.GASTDeg, 0);
    EXPECT_EQ(s.GASTMin, 0);
    EXPECT_EQ(s.LHAAriesDeg, 0);
    EXPECT_EQ(s.LHAAriesMin, 0);
}

TEST(Aries, RoundsItsMinutes)
{
    auto s = NewState(AlmanacTool::NoonSight);
    s.JD = 2460447.5;
    s.UTSeconds = 0;
    s.Lo = -12.25;
    s.Aries();
    s.DeltaPsi = 123.456789 - s.GAST;  // GAST 123 deg 27.40734'
    s.Aries();
    EXPECT_EQ(s.GASTDeg, 123);
    EXPECT_DOUBLE_EQ(s.GASTMin, 27.4);
    EXPECT_NEAR(s.LHAAries, 135.706789, 1e-9);
    EXPECT_EQ(s.LHAAriesDeg, 135);
    EXPECT_DOUBLE_EQ(s.LHAAriesMin, 42.4);  // 42.40734'
}

TEST(GHADec, IsGASTLessRA)
{
    auto s = NewState(AlmanacTool::NoonSight);
    s.GAST = 10;
    s.RA = 350;
    s.GHADec();
    EXPECT_DOUBLE_EQ(s.GHA, 20);
}

} // namespace
