// Hc, Z and Zn by the law of cosines, the signed intercept and the estimated
// position, on hand-worked triangles (expected values from the spherical
// formulas on a calculator, azimuths by the arctangent form).

#include "core/tools/sight_reduction/law_of_cosines.h"
#include "sight_reduction_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace {

using namespace sight_test;

/// A triangle as the law-of-cosines step reads it: the declination enters by
/// its printed parts (0.1'), the latitude's name from the N/S box.
sr::Form1Variables Triangle(double lat, double dec, double lha, double hoArcmin = 0)
{
    sr::Form1Variables s;
    s.Lat = lat;
    s.LHA = lha;
    s.TotDE = dec;
    // Only the magnitude goes into the parts, with the minutes rounded to 0.1': Dec -20 gives 20
    // and 0.0, and the sign stays in TotDE.
    const double magnitude = std::fabs(dec);
    s.TotDEDeg = static_cast<std::int16_t>(std::floor(magnitude));
    s.TotDEMin = std::floor((magnitude - s.TotDEDeg) * 600 + 0.5) / 10;
    // trunc keeps Ho's sign in both parts, so 60 HoDeg + HoMin gives back hoArcmin: -20 becomes 0
    // and -20.0, and -90 becomes -1 and -30.0.
    s.HoDeg = std::trunc(hoArcmin / 60);
    s.HoMin = hoArcmin - 60 * s.HoDeg;
    return s;
}

sr::Form1Controls Name(std::string_view ns)
{
    // Only the latitude's N/S box is filled; the other controls stay at their defaults.
    sr::Form1Controls c;
    c.cboL = std::string(ns);
    return c;
}

// Hc and Z are in degrees, and Zn is in whole degrees as printed.
struct TriangleRow {
    const char* source;
    double lat;
    std::string_view ns;
    double dec;
    double lha;
    double hc;  // kAny: not checked
    double z;
    double zn;
};

// No altitude, azimuth or Zn can reach 999, so it marks a value left unchecked.
constexpr double kAny = 999;

TEST(SightReductionLawOfCosines, AltitudeAndAzimuth)
{
    // Worked on the meridian with L 40 N: Dec 20 N gives Hc = 90 - 40 + 20 = 70 with the body
    // south, Z 180, and Dec 60 N gives 90 - 60 + 40 = 70 with the body north, Z 0. At L 0 the N/S
    // name flips Z between 109.4 and 70.6, yet both give Zn 289. At LHA 180, Dec 20 N has sin Hc =
    // -cos 60, so Hc is -30.
    const TriangleRow rows[] = {
        {"same name on the meridian: L 40 N, Dec 20 N, LHA 0", 40, sr::kNorth, 20, 0, 70, 180, 180},
        {"contrary name: L 40 N, Dec 20 S", 40, sr::kNorth, -20, 0, 30, 180, 180},
        {"Dec beyond the latitude: L 40 N, Dec 60 N (cos Z may pass 1)", 40, sr::kNorth, 60, 0, 70, 0, 0},
        {"south latitude: L 40 S, Dec 20 S", -40, sr::kSouth, -20, 0, 70, kAny, 0},
        {"south latitude, body east: LHA 300 gives 180 - Z", -40, sr::kSouth, -20, 300, 35.434330, 92.814568, 87},
        {"north latitude, body east: Zn = Z", 40, sr::kNorth, 60, 359.5, 69.997557, 0.730876, 1},
        {"Zn 359.7 reads 0", 40, sr::kNorth, 60, 0.2, kAny, kAny, 0},
        {"latitude 0 named S: Dec 10 N is of contrary name", 0, sr::kSouth, 10, 30, 58.525051, 109.425400, 289},
        {"latitude 0 named N: the same body", 0, sr::kNorth, 10, 30, 58.525051, 70.574600, 289},
        {"zenith: sin Hc reaches 1, Hc 90 exactly", 0, sr::kNorth, 0, 0, 90, kAny, kAny},
        {"below the horizon on the lower meridian", 40, sr::kNorth, 20, 180, -30, kAny, 0},
    };
    for (const TriangleRow& row : rows) {
        SCOPED_TRACE(row.source);
        sr::Form1Variables s = Triangle(row.lat, row.dec, row.lha);
        sr::LawOfCosines(Name(row.ns), s);
        // Z must stay finite where cos Z lands on or past 1 by rounding, as in the Dec 60 N and
        // zenith rows.
        ASSERT_TRUE(std::isfinite(s.Hc) && std::isfinite(s.Z));
        if (row.hc != kAny) {
            EXPECT_NEAR(s.Hc, row.hc, 1e-6);
        }
        if (row.z != kAny) {
            EXPECT_NEAR(s.Z, row.z, 1e-5);
        }
        if (row.zn != kAny) {
            EXPECT_EQ(s.ZN, row.zn);
        }
        // Zn lies between 0 and 359 on every row, so 359.7 wraps to 0.
        EXPECT_GE(s.ZN, 0);
        EXPECT_LT(s.ZN, 360);
    }
}

TEST(SightReductionLawOfCosines, ZenithIsExactly90)
{
    // L 0, Dec 0 and LHA 0 put the body in the zenith. Hc must be exactly 90, not a hair under, so
    // that its parts print 90 deg 00.0'.
    sr::Form1Variables s = Triangle(0, 0, 0);
    sr::LawOfCosines(Name(sr::kNorth), s);
    EXPECT_EQ(s.Hc, 90);
    EXPECT_EQ(s.HcDeg, 90);
    EXPECT_EQ(s.HcMin, 0);
}

TEST(SightReductionLawOfCosines, HcPartsCarryAwayFromZero)
{
    // With L 0 and Dec 0, Hc = 90 - LHA.
    struct Row {
        const char* source;
        double lha;
        int hcDeg;
        double hcMin;
    } rows[] = {
        {"a hundred-thousandth of a degree below 45", 45.00001, 45, 0},
        {"a hundred-thousandth above -45", 134.99999, -45, 0},
        {"-0 deg 20.0': the sign stands in Hc only", 90 + 1.0 / 3, 0, 20.0},
        {"-0 deg 59.99' prints -1 deg 00.0'", 90 + 59.99 / 60, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        // Worked: LHA 45.00001 gives Hc 44.99999 deg, with minutes of 59.9994, which print 60.0
        // and carry to 45 deg 00.0'.
        sr::Form1Variables s = Triangle(0, 0, row.lha);
        sr::LawOfCosines(Name(sr::kNorth), s);
        EXPECT_EQ(s.HcDeg, row.hcDeg);
        EXPECT_NEAR(s.HcMin, row.hcMin, 1e-6);
    }
}

TEST(SightReductionLawOfCosines, SignedIntercept)
{
    // L 0, Dec 0: Hc = 90 - LHA. a = 60 Hc - Ho, positive away from the body.
    struct Row {
        const char* source;
        double lha;
        double hoArcmin;
        double a;
    } rows[] = {
        {"Hc 45 deg 10.0', Ho 45 deg 00.0': 10.0 away", 44 + 50.0 / 60, 2700, 10.0},
        {"Hc 44 deg 59.0', Ho 45 deg 00.0': 1.0 toward", 45 + 1.0 / 60, 2700, -1.0},
        {"Hc -0 deg 20.0', Ho +0 deg 10.0': 30 toward (not 10 away)", 90 + 20.0 / 60, 10, -30.0},
        {"Hc -5 deg 30.0', Ho +0 deg 10.0': 340 toward", 95.5, 10, -340.0},
        {"Hc +0 deg 10.0', Ho -0 deg 20.0': 30 away", 90 - 10.0 / 60, -20, 30.0},
        {"both below the horizon: Hc -2 deg 00.0', Ho -1 deg 30.0'", 92, -90, -30.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        // Ho enters in arcminutes, and a = 60 Hc - Ho, so Hc -20' and Ho +10' give -30, toward.
        sr::Form1Variables s = Triangle(0, 0, row.lha, row.hoArcmin);
        sr::LawOfCosines(Name(sr::kNorth), s);
        EXPECT_NEAR(s.a, row.a, 1e-6);
    }
}

TEST(SightReductionLawOfCosines, EstimatedPosition)
{
    struct Row {
        const char* source;
        double lat;
        double lo;
        double a;
        double zn;
        double roundedA;
        double epl;
        double eplo;
        double eplDeg;
        double eplMin;
        double eploDeg;
        double eploMin;
    } rows[] = {
        {"away along 090: west by 0.1 / cos 40", 40, 70, 6.0, 90, 6.0, 40, 70.130541, 40, 0, 70, 7.832444},
        {"away along 000: south", 40, 70, 6.0, 0, 6.0, 39.9, 70, 39, 54, 70, 0},
        {"toward along 180: south", 40, 70, -6.0, 180, -6.0, 39.9, 70, 39, 54, 70, 0},
        {"2.45 rounds to 2.5", 10, 20, 2.45, 0, 2.5, 10 - 2.5 / 60, 20, 9, 57.5, 20, 0},
        {"-2.45 rounds to -2.5", 10, 20, -2.45, 0, -2.5, 10 + 2.5 / 60, 20, 10, 2.5, 20, 0},
        {"across the date line: 179 deg 57.0' W moves 10' west to 179 deg 53.0' E", 0, 179.95, 10, 90, 10, 0,
         -(179 + 53.0 / 60), 0, 0, 179, 53},
        {"east across the date line: 179 deg 57.0' E moves 10' east", 0, -179.95, -10, 90, -10, 0,
         179 + 53.0 / 60, 0, 0, 179, 53},
        {"a hair south of the equator", -0.0005, 30, 0, 0, 0, -0.0005, 30, 0, 0.03, 30, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        sr::Form1Variables s;
        s.Lat = row.lat;
        s.Lo = row.lo;
        s.a = row.a;
        s.ZN = row.zn;
        // The intercept is first rounded to 0.1, half away from zero. The EP then moves a
        // arcminutes, opposite Zn when away (positive) and along Zn when toward (negative): 6'
        // away on 090 goes west by 6 / cos 40 = 7.8324', taking 70 deg to 70.130541 deg W.
        // Longitude folds past 180: 179.95 + 0.1667 = 180.1167 W becomes 179 deg 53.0' E, with the
        // parts holding the magnitude.
        sr::EstimatedPosition(s);
        EXPECT_EQ(s.a, row.roundedA);
        EXPECT_NEAR(s.EPL, row.epl, 1e-9);
        EXPECT_NEAR(s.EPLo, row.eplo, 1e-6);
        EXPECT_EQ(s.EPLDeg, row.eplDeg);
        // The minutes are kept unrounded, so -0.0005 deg gives 0.03'.
        EXPECT_NEAR(s.EPLMin, row.eplMin, 1e-5);
        EXPECT_EQ(s.EPLoDeg, row.eploDeg);
        EXPECT_NEAR(s.EPLoMin, row.eploMin, 1e-5);
    }
}

TEST(SightReductionLawOfCosines, EstimatedPositionMinutesCarry)
{
    sr::Form1Variables s;
    s.Lat = 12 + 59.97 / 60;
    s.Lo = -(99 + 59.96 / 60);
    s.a = 0;
    sr::EstimatedPosition(s);
    // With a 0 the EP is the latitude and longitude given. Both 59.97' and 59.96' would print
    // 60.0, so both carry into the degrees, and EPLoDeg holds the east longitude's magnitude.
    EXPECT_EQ(s.EPLDeg, 13);
    EXPECT_EQ(s.EPLMin, 0);
    EXPECT_EQ(s.EPLoDeg, 100);
    EXPECT_EQ(s.EPLoMin, 0);
}

} // namespace
