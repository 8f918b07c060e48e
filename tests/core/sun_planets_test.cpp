// The Sun and the planets: apparent places against the textbook's worked
// examples, the Sun's series gate in each tool, light time, and the planets'
// magnitudes as the planner prints them.

#include "almanac_test_support.h"

#include "core/almanac/almanac_state.h"
#include "core/almanac/sun_planets.h"
#include "core/frame/angles.h"
#include "core/frame/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using core::almanac::AlmanacState;
using core::almanac::AlmanacTool;
using namespace almanac_test;

constexpr double kPi = std::numbers::pi;

/// The angle as the work forms print it, to 0.1'.
std::string Printed(double deg) { return core::frame::DegMinText(core::frame::DegreesToDegMin(deg), ""); }

/// T of a Julian ephemeris day.
double CenturiesOf(double jde) { return (jde - 2451545.0) / 36525; }

/// Runs the fixed order for one instant: Nutation, Obliquity, then the body.
AlmanacState Evaluate(AlmanacTool tool, int body, double t, void (AlmanacState::*procedure)())
{
    AlmanacState s = NewState(tool);
    s.Body = body;
    s.T = t;
    s.Nutation();
    s.Obliquity();
    (s.*procedure)();
    return s;
}

// ---- Apparent places against J. Meeus, Astronomical Algorithms, 2nd ed. (1998) ----

struct PlaceCase {
    const char* source;
    AlmanacTool tool;
    int body;
    double jde;
    double raDeg, decDeg;  // published apparent place
    double tolArcsec;      // why: see the row
};

class ApparentPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ApparentPlace, AgreesWithTheWorkedExample)
{
    const PlaceCase& c = GetParam();
    const bool sun = c.body == 64 || (c.tool == AlmanacTool::Planner && c.body == 58);
    const AlmanacState s = Evaluate(c.tool, c.body, CenturiesOf(c.jde), sun ? &AlmanacState::Sun : &AlmanacState::Planets);
    EXPECT_NEAR(AngleDiff(s.RA, c.raDeg) * 3600, 0.0, c.tolArcsec) << c.source << ": RA " << s.RA;
    EXPECT_NEAR((s.Dec - c.decDeg) * 3600, 0.0, c.tolArcsec) << c.source << ": Dec " << s.Dec;
    // And to the digits the forms print.
    EXPECT_EQ(Printed(s.RA), Printed(c.raDeg)) << c.source;
    EXPECT_EQ(Printed(s.Dec), Printed(c.decDeg)) << c.source;
}

INSTANTIATE_TEST_SUITE_P(Meeus, ApparentPlace, ::testing::Values(
    // Ex. 25.b, the Sun, 1992 October 13.0 TD, from the same truncated Earth series:
    // 13h13m30.763s, -7 deg 47' 01.94". The book adds an FK5 correction of -0.09"
    // in longitude that this almanac leaves out.
    PlaceCase{"Meeus ex. 25.b (Sun)", AlmanacTool::SightReduction, 64, 2448908.5,
              Hms(13, 13, 30.763), Dms(-7, 47, 1.94), 0.2},
    PlaceCase{"Meeus ex. 25.b (Sun, planner)", AlmanacTool::Planner, 58, 2448908.5,
              Hms(13, 13, 30.763), Dms(-7, 47, 1.94), 0.2},
    // Ex. 33.a, Venus, 1992 December 20.0 TD: 21h04m41.454s, -18 deg 53' 16.84".
    // The book also adds the FK5 correction and carries its intermediate places
    // rounded to its printed digits (about 0.2" in the longitude).
    PlaceCase{"Meeus ex. 33.a (Venus)", AlmanacTool::SightReduction, 58, 2448976.5,
              Hms(21, 4, 41.454), Dms(-18, 53, 16.84), 1.0},
    PlaceCase{"Meeus ex. 33.a (Venus, planner)", AlmanacTool::Planner, 60, 2448976.5,
              Hms(21, 4, 41.454), Dms(-18, 53, 16.84), 1.0}));

TEST(Planets, LightTimeAndDistanceOfTheWorkedExample)
{
    // Meeus ex. 33.a: distance 0.910947 AU, light time 0.0052612 day.
    const AlmanacState s = Evaluate(AlmanacTool::SightReduction, 58, CenturiesOf(2448976.5), &AlmanacState::Planets);
    EXPECT_NEAR(s.Distance, 0.910947, 1e-6);
    EXPECT_NEAR(s.LightTime, 0.0052612, 1e-7);
    EXPECT_EQ(s.LightTime, 0.0057755183 * s.Distance);
    // The retarded place of the book: L 26.10588 deg, B -2.62102 deg, R 0.724604 AU.
    EXPECT_NEAR(s.PlanetL * 180 / kPi, 26.10588, 1e-5);
    EXPECT_NEAR(s.PlanetB * 180 / kPi, -2.62102, 1e-5);
    EXPECT_NEAR(s.PlanetR, 0.724604, 1e-6);
    // The aberration of eq. 23.2 as the book works it: -14.868" and -0.531".
    EXPECT_NEAR(s.AberLambda * 3600, -14.868, 0.001);
    EXPECT_NEAR(s.AberBeta * 3600, -0.531, 0.001);
}

TEST(Planets, BothToolsGiveTheSamePlaceAndLeaveTUnchanged)
{
    const double t = CenturiesOf(2455000.25);
    for (int k = 0; k < 4; ++k) {
        const AlmanacState sr = Evaluate(AlmanacTool::SightReduction, 58 + k, t, &AlmanacState::Planets);
        const AlmanacState pl = Evaluate(AlmanacTool::Planner, 60 + k, t, &AlmanacState::Planets);
        EXPECT_EQ(sr.RA, pl.RA) << "planet " << k;
        EXPECT_EQ(sr.Dec, pl.Dec) << "planet " << k;
        EXPECT_EQ(sr.Distance, pl.Distance) << "planet " << k;
        EXPECT_EQ(sr.T, t) << "planet " << k;
        EXPECT_GE(sr.RA, 0.0);
        EXPECT_LT(sr.RA, 360.0);
    }
}

TEST(Planets, ACallDependsOnNothingTheLastOneLeft)
{
    const double t = CenturiesOf(2451545.0 - 30000);
    const AlmanacState fresh = Evaluate(AlmanacTool::SightReduction, 61, t, &AlmanacState::Planets);
    AlmanacState s = Evaluate(AlmanacTool::SightReduction, 59, t + 0.01, &AlmanacState::Planets);
    s.Body = 61;
    s.T = t;
    s.Nutation();
    s.Obliquity();
    s.Planets();
    EXPECT_EQ(s.RA, fresh.RA);
    EXPECT_EQ(s.Dec, fresh.Dec);
    EXPECT_EQ(s.LightTime, fresh.LightTime);
}

TEST(Planets, ACodeThatIsNoPlanetOfTheToolChangesNothing)
{
    struct Case {
        AlmanacTool tool;
        int body;
    };
    const Case kCases[] = {{AlmanacTool::SightReduction, 57}, {AlmanacTool::SightReduction, 62},
                           {AlmanacTool::Planner, 59}, {AlmanacTool::Planner, 64},
                           {AlmanacTool::NoonSight, 58}};
    for (const Case& c : kCases) {
        AlmanacState s = NewState(c.tool);
        s.Body = c.body;
        s.T = 0.1;
        s.RA = 123.0;
        s.Dec = -4.5;
        s.Distance = 7.0;
        s.Planets();
        EXPECT_EQ(s.RA, 123.0) << c.body;
        EXPECT_EQ(s.Dec, -4.5) << c.body;
        EXPECT_EQ(s.Distance, 7.0) << c.body;
    }
}

TEST(Planets, SeriesLongitudeFoldsOnlyBeyondOneTurn)
{
    struct Case {
        double lRad, expected;
    };
    const Case kCases[] = {
        {-1.0, -1.0}, {-7.0, -7.0 + 4 * kPi}, {7.0, 7.0 - 2 * kPi}, {2 * kPi, 2 * kPi},
        {-2 * kPi, -2 * kPi}, {-627.0, -627.0 - std::floor(-627.0 / (2 * kPi)) * (2 * kPi)},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(core::almanac::FoldSeriesLongitude(c.lRad, kPi), c.expected) << c.lRad;
}

// ---- The Sun -------------------------------------------------------------------

TEST(Sun, SemiDiameterInTheToolsThatCorrectAltitudes)
{
    const double t = CenturiesOf(2448908.5);
    const AlmanacState sr = Evaluate(AlmanacTool::SightReduction, 64, t, &AlmanacState::Sun);
    const AlmanacState noon = Evaluate(AlmanacTool::NoonSight, 0, t, &AlmanacState::Sun);
    AlmanacState planner = NewState(AlmanacTool::Planner);
    planner.SD = -1;
    planner.Body = 58;
    planner.T = t;
    planner.Sun();
    // Mid-October the almanac prints SD 16.0'; from the low-precision radius vector.
    EXPECT_EQ(core::frame::RoundHalfUp(sr.SD, 1), 16.0);
    EXPECT_EQ(sr.SD, std::atan(0.00465424336 / sr.RadiusVector) * 180 / sr.Pi * 60);
    EXPECT_EQ(noon.SD, sr.SD);
    EXPECT_EQ(planner.SD, -1);
    EXPECT_EQ(sr.RA, noon.RA);
}

TEST(Sun, LeavesTInJulianCenturies)
{
    for (double t : {-0.98, -0.072183436, 0.0, 0.2534, 0.99}) {
        const AlmanacState s = Evaluate(AlmanacTool::SightReduction, 65, t, &AlmanacState::Sun);
        EXPECT_DOUBLE_EQ(s.T, t);
        const AlmanacState low = Evaluate(AlmanacTool::SightReduction, 63, t, &AlmanacState::Sun);
        EXPECT_EQ(low.T, t);
    }
}

struct GateCase {
    AlmanacTool tool;
    bool riseSetMode;
    bool bodyListMode;
    int body;
    bool series;
};

class SunGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(SunGate, RunsTheSeriesOnlyWhereTheToolAsks)
{
    const GateCase& c = GetParam();
    AlmanacState s = NewState(c.tool);
    s.RiseSetMode = c.riseSetMode;
    s.BodyListMode = c.bodyListMode;
    s.Body = c.body;
    s.T = -0.072183436;
    s.Nutation();
    s.Obliquity();
    s.RA = 1.5;
    s.Dec = 2.5;
    s.Lambda = 3.5;
    s.Beta = 4.5;
    s.SD = 5.5;
    s.Sun();
    EXPECT_NEAR(s.MeanAnomaly, 278.99397, 1e-5);  // Meeus ex. 25.a: every call
    const ::testing::Message what = ::testing::Message() << "body " << c.body << " riseSet " << c.riseSetMode
                                                          << " bodyList " << c.bodyListMode;
    if (c.series) {
        EXPECT_NEAR(s.RA, Hms(13, 13, 30.763), 1e-3) << what;
    } else {
        EXPECT_EQ(s.RA, 1.5) << what;
        EXPECT_EQ(s.Dec, 2.5) << what;
        EXPECT_EQ(s.Lambda, 3.5) << what;
        EXPECT_EQ(s.Beta, 4.5) << what;
        EXPECT_EQ(s.SD, 5.5) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, SunGate, ::testing::Values(
    GateCase{AlmanacTool::SightReduction, false, false, 64, true},
    GateCase{AlmanacTool::SightReduction, false, false, 65, true},
    GateCase{AlmanacTool::SightReduction, false, false, 63, false},  // the Moon's upper limb
    GateCase{AlmanacTool::SightReduction, false, false, 0, false},   // Polaris
    GateCase{AlmanacTool::SightReduction, false, false, 58, false},  // Venus
    GateCase{AlmanacTool::NoonSight, false, false, 0, true},
    // The planner: rise/set mode off, only the Sun's own code.
    GateCase{AlmanacTool::Planner, false, false, 58, true},
    GateCase{AlmanacTool::Planner, false, true, 58, true},
    GateCase{AlmanacTool::Planner, false, false, 0, false},
    GateCase{AlmanacTool::Planner, false, false, 59, false},
    GateCase{AlmanacTool::Planner, false, false, 61, false},
    // Rise/set mode on: every code but the planets', and no star while the lists compute.
    GateCase{AlmanacTool::Planner, true, false, 0, true},
    GateCase{AlmanacTool::Planner, true, false, 57, true},
    GateCase{AlmanacTool::Planner, true, true, 57, false},
    GateCase{AlmanacTool::Planner, true, true, 58, true},
    GateCase{AlmanacTool::Planner, true, true, 59, true},
    GateCase{AlmanacTool::Planner, true, false, 60, false},
    GateCase{AlmanacTool::Planner, true, false, 62, false},
    GateCase{AlmanacTool::Planner, true, true, 63, false},
    GateCase{AlmanacTool::Planner, true, false, 64, true}));

// ---- Magnitudes ------------------------------------------------------------------

TEST(PlanetMagnitude, EntryTexts)
{
    struct Case {
        double magnitude;
        const char* text;
    };
    const Case kCases[] = {
        {-4.45, "-4.4"}, {-4.46, "-4.5"}, {0.04, " 0.0"}, {-0.04, " 0.0"}, {0.0, " 0.0"},
        {-0.06, "-0.1"}, {0.6, " 0.6"},   {2.0, " 2.0"},  {1.95, " 2.0"},  {-2.0, "-2.0"},
        {-1.25, "-1.2"}, {1.25, " 1.3"},  {9.94, " 9.9"}, {-9.94, "-9.9"}, {0.05, " 0.1"},
    };
    for (const Case& c : kCases) {
        const std::string text = core::almanac::MagnitudeEntry(c.magnitude);
        EXPECT_EQ(text, c.text) << "magnitude " << c.magnitude;
        EXPECT_EQ(text.size(), 4u) << "magnitude " << c.magnitude;
    }
}

// Venus on 1992 December 20.0 TD (Meeus ex. 41.a and 41.c): phase angle 72.96 deg;
// the older formula gives -3.8 as the book works it, the formula in use from
// 1984 on -4.2.
TEST(PlanetMagnitude, FormulaSetChangesWithTheYear)
{
    struct Case {
        int body;
        int utYear;
        const char* text;
    };
    const Case kCases[] = {
        {60, 1983, "-3.8"}, {60, 1984, "-4.2"}, {61, 1983, "-1.0"}, {61, 1984, "-1.2"},
        {62, 1983, "-1.5"}, {62, 1984, "-1.9"}, {63, 1983, " 0.9"}, {63, 1984, " 0.7"},
    };
    for (const Case& c : kCases) {
        AlmanacState s = Evaluate(AlmanacTool::Planner, c.body, CenturiesOf(2448976.5), &AlmanacState::Planets);
        s.UTYear = c.utYear;
        s.PlanetMagnitude();
        EXPECT_EQ(s.MagnitudeText[static_cast<std::size_t>(c.body)], c.text) << c.body << " in " << c.utYear;
        if (c.body == 60) {
            EXPECT_NEAR(s.PhaseAngle, 72.96, 0.01);
        }
    }
}

TEST(PlanetMagnitude, PhaseAngleAtFullAndNewPhase)
{
    AlmanacState s = NewState(AlmanacTool::Planner);
    s.Body = 61;
    s.UTYear = 2000;
    s.PlanetL = 0;
    s.Beta = 0;
    s.PlanetR = 1.5;
    s.Distance = 1;
    s.GeoY = 0;
    s.GeoZ = 0;
    s.GeoX = 1;   // c = 1 exactly
    s.PlanetMagnitude();
    EXPECT_NEAR(s.PhaseAngle, 0.0, 1e-8);
    s.GeoX = -1;  // c = -1
    s.PlanetMagnitude();
    EXPECT_NEAR(s.PhaseAngle, 180.0, 1e-8);
    s.GeoX = 1 + 1e-15;  // c a hair beyond 1: no square root of a negative number
    s.PlanetMagnitude();
    EXPECT_NEAR(s.PhaseAngle, 0.0, 1e-8);
    EXPECT_EQ(s.MagnitudeText[61].size(), 4u);
}

TEST(PlanetMagnitude, JupiterBefore1984HasNoPhaseTerm)
{
    AlmanacState s = NewState(AlmanacTool::Planner);
    s.Body = 62;
    s.UTYear = 1983;
    s.PlanetR = 5.2;
    s.Distance = 4.6;
    s.GeoZ = 0;
    s.Beta = 0;
    s.PlanetL = 0;
    const double geometries[][2] = {{4.6, 0}, {4.4, 1.34}, {-4.6, 0}};
    for (const auto& g : geometries) {
        s.GeoX = g[0];
        s.GeoY = g[1];
        s.PlanetMagnitude();
        EXPECT_EQ(s.MagnitudeText[62], "-2.0") << "phase angle " << s.PhaseAngle;
    }
}

TEST(PlanetMagnitude, OnlyThePlannersPlanetEntriesAreWritten)
{
    AlmanacState s = Evaluate(AlmanacTool::Planner, 59, CenturiesOf(2448976.5), &AlmanacState::Sun);
    s.MagnitudeText[59] = "0.65";
    s.PlanetMagnitude();
    EXPECT_EQ(s.MagnitudeText[59], "0.65");
    AlmanacState sr = Evaluate(AlmanacTool::SightReduction, 60, CenturiesOf(2448976.5), &AlmanacState::Planets);
    sr.PlanetMagnitude();
    for (const std::string& text : sr.MagnitudeText)
        EXPECT_TRUE(text.empty());
}

} // namespace
