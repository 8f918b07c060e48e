// The Moon, the Sun's low-precision quantities, the ecliptic-to-equatorial
// conversion and the Sun's series gate of the three tools.

#include "almanac_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using core::almanac::AlmanacState;
using core::almanac::AlmanacTool;
using namespace almanac_test;

// J. Meeus, Astronomical Algorithms, 2nd ed. (1998), Example 47.a:
// 1992 April 12, 0h TD.
constexpr double kMeeus47aT = -0.077221081451;

// Nutation and Obliquity run first, as in every Moon test here, so DeltaPsi and Eps hold this
// instant's values when Moon forms the apparent place.
TEST(Moon, MeeusExample47a)
{
    auto s = NewState(AlmanacTool::SightReduction);
    s.T = kMeeus47aT;
    s.Nutation();
    s.Obliquity();
    s.Moon();
    // Arguments and sums as printed (1e-6 degree; sums to the unit).
    EXPECT_NEAR(Deg(s.MoonMeanLongitude), 134.290182, 1e-6);
    // The Moon's arguments are held in radians and read through Deg, unlike the Sun's
    // low-precision quantities further down, which are compared in degrees directly.
    EXPECT_NEAR(Deg(s.MeanElongation), 113.842304, 1e-6);
    EXPECT_NEAR(Deg(s.SunMeanAnomaly), 97.643514, 1e-6);
    EXPECT_NEAR(Deg(s.MoonMeanAnomaly), 5.150833, 1e-6);
    EXPECT_NEAR(Deg(s.MoonArgumentOfLatitude), 219.889721, 1e-6);
    // A1 to A3 are checked only to 0.005 degree, half the last of the two decimals they are
    // printed to.
    EXPECT_NEAR(Deg(s.A1), 109.57, 0.005);
    EXPECT_NEAR(Deg(s.A2), 123.78, 0.005);
    EXPECT_NEAR(Deg(s.A3), 229.53, 0.005);
    EXPECT_NEAR(s.EccentricityFactor, 1.000194, 5e-7);
    // The sums are in millionths of a degree for SigmaL and SigmaB, as the Beta check below shows:
    // -3229126 gives -3.229126 degrees.
    EXPECT_NEAR(s.SigmaL, -1127527, 1);
    EXPECT_NEAR(s.SigmaB, -3229126, 1);
    EXPECT_NEAR(s.SigmaR, -16590875, 1);
    // Results: distance 368409.7 km, parallax 0.991990 deg, nutation in
    // longitude 0.004610 deg, obliquity 23.440636 deg, RA 134.688470 deg,
    // Dec 13.768368 deg.
    EXPECT_NEAR(s.Distance, 368409.7, 0.05);
    // HP is held in minutes of arc, so dividing by 60 compares it with the degree value.
    EXPECT_NEAR(s.HP / 60, 0.991990, 1e-6);
    EXPECT_NEAR(s.DeltaPsi, 0.004610, 5e-7);
    EXPECT_NEAR(s.Eps, 23.440636, 1e-6);
    // Traced: mean longitude 134.290182 plus SigmaL/1e6 (-1.127527) gives 133.162655, and adding
    // DeltaPsi 0.004610 gives 133.167265.
    EXPECT_NEAR(Deg(s.Lambda), 133.167265, 1e-6);
    EXPECT_NEAR(Deg(s.Beta), -3.229126, 1e-6);
    // RA and Dec come out in degrees here and get a looser 2e-6 bound than the arguments.
    EXPECT_NEAR(s.RA, 134.688470, 2e-6);
    EXPECT_NEAR(s.Dec, 13.768368, 2e-6);
    // The printed distance is used rather than s.Distance, so the bound must cover its 0.05 km
    // rounding.
    EXPECT_NEAR(s.SD, 5974556.667 / 368409.7, 1e-5);
    EXPECT_EQ(s.T, kMeeus47aT);  // Moon does not change T
}

// At T = 0 every power of T drops out; the planner record is used to show the arguments do not
// depend on the tool.
TEST(Moon, AtJ2000TheArgumentsAreTheConstantTerms)
{
    auto s = NewState(AlmanacTool::Planner);
    s.T = 0;
    s.Moon();
    EXPECT_NEAR(Deg(s.MoonMeanLongitude), 218.3164477, 1e-10);
    EXPECT_NEAR(Deg(s.MeanElongation), 297.8501921, 1e-10);
    EXPECT_NEAR(Deg(s.SunMeanAnomaly), 357.5291092, 1e-10);
    EXPECT_NEAR(Deg(s.MoonMeanAnomaly), 134.9633964, 1e-10);
    EXPECT_NEAR(Deg(s.MoonArgumentOfLatitude), 93.272095, 1e-10);
    EXPECT_NEAR(Deg(s.A1), 119.75, 1e-10);
    EXPECT_NEAR(Deg(s.A2), 53.09, 1e-10);
    EXPECT_NEAR(Deg(s.A3), 313.45, 1e-10);
    // Exact equality: with T zero the factor takes no rounding.
    EXPECT_EQ(s.EccentricityFactor, 1);
}

// Both tools get the same T and the same call order; the position is bit-identical, and only the
// sight reduction fills HP and SD.
TEST(Moon, ParallaxAndSemiDiameterOnlyInTheSightReduction)
{
    auto f1 = NewState(AlmanacTool::SightReduction);
    auto f2 = NewState(AlmanacTool::Planner);
    for (AlmanacState* s : {&f1, &f2}) {
        s->T = 0.2437;
        s->Nutation();
        s->Obliquity();
        s->Moon();
    }
    EXPECT_EQ(f1.RA, f2.RA);
    EXPECT_EQ(f1.Dec, f2.Dec);
    EXPECT_EQ(f1.Distance, f2.Distance);
    EXPECT_GT(f1.HP, 53);
    EXPECT_LT(f1.HP, 62);
    EXPECT_GT(f1.SD, 14.5);
    EXPECT_LT(f1.SD, 17);
    // On a fresh planner record HP and SD stay at their initial 0.
    EXPECT_EQ(f2.HP, 0);
    EXPECT_EQ(f2.SD, 0);
    // The illumination arguments are left in 0..2pi for the planner.
    for (double a : {f2.MeanElongation, f2.SunMeanAnomaly, f2.MoonMeanAnomaly}) {
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 2 * f2.Pi);
    }
}

// Moon must rebuild its sums from zero on each call: SigmaL and SigmaR are spoiled between the
// calls, and the results must still match bit for bit.
TEST(Moon, RepeatsExactlyWhateverCameBefore)
{
    auto s = NewState(AlmanacTool::SightReduction);
    s.T = -0.5;
    s.Nutation();
    s.Obliquity();
    s.Moon();
    const double ra = s.RA;
    const double dec = s.Dec;
    const double dist = s.Distance;
    s.SigmaL = 12345;  // nothing of the last call carries over
    s.SigmaR = -1;
    s.Moon();
    EXPECT_EQ(s.RA, ra);
    EXPECT_EQ(s.Dec, dec);
    EXPECT_EQ(s.Distance, dist);
}

TEST(Moon, AgreesWithPyEphemWithinTwoTenthsOfAMinute)
{
    const auto rows = ReadReference("almanac_moon_ephem.csv", "# almanac moon: python3-ephem");
    // A shortened or stale reference file fails here, before any row is compared.
    ASSERT_EQ(rows.size(), 22u);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 4u);
        auto s = NewState(AlmanacTool::SightReduction);
        // Columns are JD(TT), RA, Dec and distance in km; T is formed straight from JD(TT), with
        // no Delta_T step.
        s.T = (row[0] - 2451545) / 36525;  // the reference is given in TT
        s.Nutation();
        s.Obliquity();
        s.Moon();
        EXPECT_NEAR(AngleDiff(s.RA, row[1]), 0, 2 * kTenthArcminDeg)
            << "JD(TT) " << row[0] << ": RA " << s.RA << " expected " << row[1];
        EXPECT_NEAR(s.Dec - row[2], 0, 2 * kTenthArcminDeg)
            << "JD(TT) " << row[0] << ": Dec " << s.Dec << " expected " << row[2];
        // 30 km of distance moves HP by about 0.3": far below its printed 0.1'.
        EXPECT_NEAR(s.Distance, row[3], 30) << "JD(TT) " << row[0];
    }
}

// ---- Sun: low-precision quantities ---------------------------------------------

TEST(SunLowPrecision, MeeusExample25a)
{
    // Meeus Example 25.a: 1992 October 13.0 TD, T = -0.072183436.
    auto s = NewState(AlmanacTool::SightReduction);
    s.T = -0.072183436;
    // SunLowPrecision reads only T here; its outputs are checked in degrees and astronomical
    // units.
    s.SunLowPrecision();
    EXPECT_NEAR(s.MeanLongitude, 201.80720, 1e-5);
    EXPECT_NEAR(s.MeanAnomaly, 278.99397, 1e-5);
    EXPECT_NEAR(s.Eccentricity, 0.016711668, 1e-9);
    EXPECT_NEAR(s.EquationOfCentre, -1.89732, 1e-5);
    EXPECT_NEAR(s.SunTrueLongitude, 199.90988, 1e-5);
    EXPECT_NEAR(s.RadiusVector, 0.99766, 1e-5);
    // TrueAnomaly is exactly the sum of the two quantities, not a separately rounded value.
    EXPECT_DOUBLE_EQ(s.TrueAnomaly, s.MeanAnomaly + s.EquationOfCentre);
}

TEST(SunLowPrecision, AtJ2000TheConstantTermsAndNothingElseChanges)
{
    // RA, Dec and SD are set beforehand to show that SunLowPrecision leaves the apparent-place
    // fields and T alone.
    auto s = NewState(AlmanacTool::NoonSight);
    s.T = 0;
    s.RA = 1.5;
    s.Dec = -0.2;
    s.SD = 16.1;
    s.SunLowPrecision();
    EXPECT_EQ(s.Eccentricity, 0.016708634);
    EXPECT_EQ(s.MeanAnomaly, 357.52911);
    EXPECT_EQ(s.MeanLongitude, 280.46646);
    EXPECT_EQ(s.RA, 1.5);
    EXPECT_EQ(s.Dec, -0.2);
    EXPECT_EQ(s.SD, 16.1);
    EXPECT_EQ(s.T, 0);
}

// ---- EclipticToEquatorial --------------------------------------------------------

TEST(EclipticToEquatorial, QuadrantsAndFold)
{
    auto s = NewState(AlmanacTool::SightReduction);
    // Eps is given in degrees, while Lambda is in radians; RA and Dec come out in radians here,
    // read through Deg.
    s.Eps = 23.44;
    struct Row { double lambdaDeg, raDeg, decDeg; };
    // A negative raDeg marks the 361-degree row, which is compared with a 1-degree run rather than
    // with fixed values; at 90 degrees with Beta 0, Dec equals Eps.
    for (const Row& r : {Row{0, 0, 0}, Row{90, 90, 23.44}, Row{180, 180, 0}, Row{270, 270, -23.44},
                         Row{361, -1, -1}}) {
        s.Lambda = r.lambdaDeg * s.Pi / 180;
        s.Beta = 0;
        s.EclipticToEquatorial();
        if (r.raDeg >= 0) {
            EXPECT_NEAR(Deg(s.RA), r.raDeg, 1e-9) << r.lambdaDeg;
            EXPECT_NEAR(Deg(s.Dec), r.decDeg, 1e-9) << r.lambdaDeg;
        } else {
            // 361 degrees: only the sine and cosine are used, as for 1 degree.
            const double ra = s.RA;
            const double dec = s.Dec;
            s.Lambda = s.Pi / 180;
            s.EclipticToEquatorial();
            EXPECT_NEAR(ra, s.RA, 1e-12);
            EXPECT_NEAR(dec, s.Dec, 1e-12);
        }
        // Every row, including 361 degrees, must leave RA in [0, 2pi).
        EXPECT_GE(s.RA, 0);
        EXPECT_LT(s.RA, 2 * s.Pi);
    }
    // Just below 360: RA just below 2pi (fourth quadrant folded up), Dec small negative.
    s.Lambda = 359.9 * s.Pi / 180;
    s.EclipticToEquatorial();
    EXPECT_GT(Deg(s.RA), 359.8);
    EXPECT_LT(Deg(s.RA), 360);
    EXPECT_LT(s.Dec, 0);
    EXPECT_GT(Deg(s.Dec), -0.05);
}

// ---- The Sun's series gate per tool ---------------------------------------------

TEST(SunSeriesGate, SightReductionRunsItForTheSunsCodesOnly)
{
    auto s = NewState(AlmanacTool::SightReduction);
    // Codes 0 to 65 are swept; only 64 and 65 switch the series on.
    for (int body = 0; body <= 65; ++body) {
        s.Body = body;
        EXPECT_EQ(s.SunSeriesRuns(), body == 64 || body == 65) << body;
    }
}

TEST(SunSeriesGate, NoonSightAlwaysRunsIt)
{
    auto s = NewState(AlmanacTool::NoonSight);
    // Code 99, beyond the bodies used elsewhere, still runs the series in the noon sight.
    for (int body : {0, 58, 64, 99}) {
        s.Body = body;
        EXPECT_TRUE(s.SunSeriesRuns()) << body;
    }
}

TEST(SunSeriesGate, PlannerCaseByCase)
{
    // Read across the rows: with RiseSetMode off only 58 runs; with it on and BodyListMode off,
    // stars 0 to 57 run too, but 60 and 63 do not; BodyListMode then drops the stars again, so
    // Body 57 runs only in the middle case.
    struct Row { bool riseSet, bodyList; int body; bool runs; };
    auto s = NewState(AlmanacTool::Planner);
    for (const Row& r : {
             Row{false, false, 0, false}, Row{false, true, 57, false}, Row{false, false, 58, true},
             Row{false, true, 58, true}, Row{false, false, 59, false}, Row{false, false, 62, false},
             Row{false, false, 64, false},
             Row{true, false, 0, true}, Row{true, false, 57, true}, Row{true, false, 58, true},
             Row{true, false, 59, true}, Row{true, false, 60, false}, Row{true, false, 63, false},
             Row{true, false, 64, true},
             Row{true, true, 0, false}, Row{true, true, 57, false}, Row{true, true, 58, true},
             Row{true, true, 59, true}, Row{true, true, 62, false}, Row{true, true, 70, true}}) {
        // One record serves every row, so all three inputs are set each time to keep an earlier
        // row's value from leaking in.
        s.RiseSetMode = r.riseSet;
        s.BodyListMode = r.bodyList;
        s.Body = r.body;
        EXPECT_EQ(s.SunSeriesRuns(), r.runs)
            << "RiseSetMode " << r.riseSet << " BodyListMode " << r.bodyList << " Body " << r.body;
    }
}

} // namespace
