// Apparent places of the catalogue stars: precession, nutation, aberration,
// the side effects of Stars, and an independent check against ERFA.

#include "almanac_test_support.h"

#include "core/almanac/tables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using core::almanac::AlmanacState;
using core::almanac::AlmanacTool;
using core::almanac::StarCatalogue;
using namespace almanac_test;

// J. Meeus, Astronomical Algorithms, 2nd ed. (1998), Examples 21.b and 23.a:
// theta Persei at 2028 November 13.19 (JD 2462088.69), its J2000.0 place
// already carried forward by its proper motion.
constexpr double kThetaPerseiJD = 2462088.69;
constexpr double kThetaPerseiRA = 41.054063;
constexpr double kThetaPerseiDec = 49.227750;

TEST(Precession, MeeusExample21b)
{
    auto s = NewState(AlmanacTool::Planner);
    s.JD = kThetaPerseiJD;
    s.RA = kThetaPerseiRA;
    s.Dec = kThetaPerseiDec;
    s.Precession();
    // Meeus prints 1e-6 degree.
    EXPECT_NEAR(Deg(s.RA), 41.547214, 2e-6);
    EXPECT_NEAR(Deg(s.Dec), 49.348483, 2e-6);
    EXPECT_DOUBLE_EQ(s.T, (kThetaPerseiJD - 2451545) / 36525);
}

TEST(Precession, AtJ2000ReturnsTheInputInRadians)
{
    auto s = NewState(AlmanacTool::Planner);
    s.JD = 2451545.0;
    for (double ra : {0.0, 45.0, 135.0, 225.0, 315.0}) {
        s.RA = ra;
        s.Dec = -30;
        s.Precession();
        EXPECT_NEAR(Deg(s.RA), ra, 1e-12) << ra;   // all four quadrants of the atan
        EXPECT_NEAR(Deg(s.Dec), -30, 1e-12) << ra;
        EXPECT_EQ(s.T, 0);
    }
}

TEST(StarApparentPlace, MeeusExample23a)
{
    // Apparent place 2h46m14.390s, +49 deg 21' 07.45"; Meeus forms the
    // aberration by the full Ron-Vondrak series, this engine by the classical
    // low-precision formula, which agrees to a few hundredths of an arcsecond.
    auto s = NewState(AlmanacTool::Planner);
    s.JD = kThetaPerseiJD;
    s.RA = kThetaPerseiRA;
    s.Dec = kThetaPerseiDec;
    s.ApparentPlaceFromJ2000();
    EXPECT_NEAR(s.DeltaPsi * 3600, 14.861, 0.0006);
    EXPECT_NEAR(s.DeltaEps * 3600, 2.705, 0.0006);
    EXPECT_NEAR(s.NutRA * 3600, 15.843, 0.002);
    EXPECT_NEAR(s.NutDec * 3600, 6.217, 0.002);
    EXPECT_NEAR(s.AberRA * 3600, 30.045, 0.1);
    EXPECT_NEAR(s.AberDec * 3600, 6.697, 0.1);
    EXPECT_NEAR(s.RA, Hms(2, 46, 14.390), 0.1 * kArcsecDeg);
    EXPECT_NEAR(s.Dec, Dms(49, 21, 7.45), 0.1 * kArcsecDeg);
}

TEST(Stars, AtJ2000OnlyNutationAndAberrationRemain)
{
    auto s = NewState(AlmanacTool::SightReduction);
    s.JD = 2451545.0;
    s.Body = 49;  // Vega
    s.Stars();
    EXPECT_EQ(s.YearsSinceJ2000, 0);
    EXPECT_NEAR(s.RA, 15 * StarCatalogue[49].RA + s.NutRA + s.AberRA, 1e-12);
    EXPECT_NEAR(s.Dec, StarCatalogue[49].Dec + s.NutDec + s.AberDec, 1e-12);
}

TEST(Stars, LeavesTOnUniversalTimeAndEpsInRadians)
{
    auto s = NewState(AlmanacTool::SightReduction);
    SetDate(s, 2024, 5, 17);
    SetZone(s, "0");
    s.ZTSeconds = 6 * 3600;
    s.Greenwich();
    s.Delta_T();
    s.Julian();
    ASSERT_GT(s.T, (s.JD - 2451545) / 36525);  // terrestrial time before
    s.Body = 12;
    s.Stars();
    EXPECT_EQ(s.T, (s.JD - 2451545) / 36525);
    EXPECT_LT(s.Eps, 0.41);  // radians: 23.44 deg = 0.409
    EXPECT_GT(s.Eps, 0.40);
    EXPECT_DOUBLE_EQ(s.Eps, (s.Eps0 + s.DeltaEps) * s.Pi / 180);
    s.Obliquity();  // the next Obliquity puts degrees back
    EXPECT_NEAR(s.Eps, 23.4385, 0.001);
    // The solar quantities belong to the star's T.
    const double e = s.Eccentricity;
    s.SunLowPrecision();
    EXPECT_EQ(s.Eccentricity, e);
}

TEST(Stars, BeforeJ2000TheProperMotionRunsBackwards)
{
    auto s = NewState(AlmanacTool::Planner);
    s.JD = 2451545.0 - 36525;  // 1900
    s.Body = 37;               // Arcturus: -199.94" per century in declination
    s.Stars();
    EXPECT_DOUBLE_EQ(s.YearsSinceJ2000, -100);
    // The catalogue place moved by +199.94" before precession: undo the other
    // corrections and compare with the precessed place of the unmoved star.
    auto unmoved = NewState(AlmanacTool::Planner);
    unmoved.JD = s.JD;
    unmoved.RA = 15 * StarCatalogue[37].RA;
    unmoved.Dec = StarCatalogue[37].Dec;
    unmoved.ApparentPlaceFromJ2000();
    EXPECT_NEAR((s.Dec - unmoved.Dec) * 3600, 199.94, 1.0);
}

TEST(Stars, PolarisTakesTheSameFormulas)
{
    auto s = NewState(AlmanacTool::SightReduction);
    s.JD = 2460447.5;
    s.Body = 0;
    s.Stars();
    // Near the pole the corrections in right ascension are large (1/cos Dec).
    EXPECT_GT(std::fabs(s.NutRA) + std::fabs(s.AberRA), 0.1);
    EXPECT_GT(s.Dec, 89.3);
    EXPECT_LT(s.Dec, 89.4);
}

TEST(Stars, ABodyCodeOutsideTheCatalogueChangesNothing)
{
    auto s = NewState(AlmanacTool::SightReduction);
    s.JD = 2460447.5;
    s.RA = 12.5;
    for (int body : {-1, 58, 64}) {
        s.Body = body;
        s.Stars();
        EXPECT_EQ(s.RA, 12.5) << body;
    }
}

TEST(AberrationRADec, ReadsEpsInDegreesAndChangesNothingElse)
{
    auto s = NewState(AlmanacTool::Planner);
    s.T = 0.1;
    s.SunLowPrecision();
    s.Nutation();
    s.Obliquity();
    s.RA = 1.2;
    s.Dec = 0.3;
    s.AberrationRADec();
    EXPECT_NEAR(Deg(s.PerihelionLongitude), 102.93735 + 0.171946 + 0.0000046, 1e-9);
    // The annual aberration never exceeds 20.5" / cos Dec in RA and 20.5" in Dec.
    EXPECT_LT(std::fabs(s.AberRA) * 3600, 20.6 / std::cos(0.3));
    EXPECT_LT(std::fabs(s.AberDec) * 3600, 20.6);
    EXPECT_EQ(s.RA, 1.2);
    EXPECT_EQ(s.Dec, 0.3);
    EXPECT_EQ(s.T, 0.1);
}

// ---- Independent check: Hipparcos places through ERFA --------------------------

// The reference places start from PyEphem's star list (Hipparcos), not from
// our catalogue, so a wrong entry of the catalogue fails here.
TEST(Stars, AgreeWithHipparcosPlacesWithinFiveHundredthsOfAMinute)
{
    const auto rows = ReadReference("almanac_stars_erfa.csv", "# almanac stars: python3-ephem star list (Hipparcos)");
    ASSERT_EQ(rows.size(), 7u * 58u);
    constexpr double kOnSkyTolerance = 0.05 / 60;
    double worstSHA = 0;
    double worstOnSky = 0;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 4u);
        auto s = NewState(AlmanacTool::SightReduction);
        s.JD = row[0];
        s.Body = static_cast<int>(row[1]);
        s.Stars();
        const double dRA = AngleDiff(s.RA, row[2]);
        const double dDec = s.Dec - row[3];
        const double onSky = std::hypot(dRA * std::cos(row[3] * s.Pi / 180), dDec);
        EXPECT_LT(onSky, kOnSkyTolerance) << "JD " << row[0] << " star " << row[1] << ": RA " << s.RA << " expected "
                                          << row[2] << ", Dec " << s.Dec << " expected " << row[3] << ", "
                                          << onSky * 60 << "' apart";
        // The student reads right ascension as SHA to 0.1'. Near the pole,
        // 1/cos Dec (about 80 for Polaris) magnifies the hundredths of an
        // arcsecond by which this classical method differs from the modern
        // one, so Polaris is held on the sky only.
        if (s.Body != 0) {
            EXPECT_NEAR(dRA, 0, kTenthArcminDeg) << "JD " << row[0] << " star " << row[1];
            worstSHA = std::max(worstSHA, std::fabs(dRA));
        }
        worstOnSky = std::max(worstOnSky, onSky);
    }
    // Far better than the printed digit: a wrong entry shows as arcseconds.
    EXPECT_LT(worstSHA * 3600, 1.0);
    EXPECT_LT(worstOnSky * 3600, 1.0);
}

} // namespace
