// The law-of-cosines method of the workbench: the worked example of its Part
// to the printed digit, its edge cases, and its work form as exact text.

#include "core/tools/methods/decimal_degrees.h"
#include "core/tools/methods/law_of_cosines.h"
#include "core/tools/methods/position.h"
#include "core/tools/methods/work_form.h"
#include "core/tools/sight_reduction/fix.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

namespace m = core::tools::methods;
using core::frame::Canvas;

// Canvas size in twips for the law-of-cosines work form. Form builds a fresh canvas on each call,
// so no line from an earlier call is carried into the next.
constexpr double kWindowWidthTwips = 10080;
constexpr double kWindowHeightTwips = 5445;

// One sight held three ways: the control texts c, the variables v that the methods fill, and the
// values LawOfCosines returns for the form. A test may change fields of c and call Reduce again,
// or change v and call only Form.
struct Sight {
    m::MethodsControls c;
    m::MethodsVariables v;
    m::LawOfCosinesValues values;

    // Longitude defaults to empty text named W, and every minutes box keeps its default. Tests
    // that need minutes set them afterwards and call Reduce again.
    Sight(const char* gha, const char* dec, const char* decName, const char* hoDeg, const char* hoMin,
          const char* lDeg, const char* lName, const char* lo = "", const char* loName = "W")
    {
        c.txtGHADeg = gha;
        c.txtDecDeg = dec;
        c.cboDec = decName;
        c.txtHoDeg = hoDeg;
        c.txtHoMin = hoMin;
        c.txtLDeg = lDeg;
        c.cboL = lName;
        c.txtLoDeg = lo;
        c.cboLo = loName;
        Reduce();
    }
    void Reduce()
    {
        // v is reset first, so a value such as EPLoUndefined from an earlier Reduce cannot survive
        // into the next one.
        v = m::MethodsVariables{};
        // The order matters. DecimalDegrees turns the texts into degrees in v, LawOfCosines reads
        // those degrees, and EstimatedPosition reads the intercept and Zn that LawOfCosines left
        // in v.
        m::DecimalDegrees(c, v);
        values = m::LawOfCosines(c, v);
        m::EstimatedPosition(v);
    }
    // Prints from the current c, v and values without reducing again, so a value overwritten in v
    // after Reduce is printed as it stands.
    std::vector<std::string> Form() const
    {
        Canvas canvas(kWindowWidthTwips, kWindowHeightTwips);
        m::BeginWorkForm(canvas, true, true);
        m::DisplayLOC(c, v, values, canvas);
        std::vector<std::string> lines;
        // Only the text of each line is kept; its position on the canvas is dropped.
        for (const core::frame::TextLine& line : canvas.TextLines())
            lines.push_back(line.text);
        return lines;
    }
};

// Builds the leading spaces of expected lines, so columns can be counted in the expectations.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Left-hand parts of the two formula lines; each computed result follows after three spaces.
const std::string kFormula1 = "(cos LHA x cos Lat x cos Dec) + (sin Lat x sin Dec) = sin Hc ---->";
const std::string kFormula2 = "(sin Dec - (sin Lat x sin Hc)) / (cos Lat x cos Hc) = cos Z ----->";

// The Part's worked example: GHA 30°00.0', Dec 20°00.0' N, Ho 57°20.0', DR
// 40°00.0' N 0°00.0' W, printed as the student's form prints it.
TEST(LawOfCosines, WorkedExampleToThePrintedDigit)
{
    Sight s("30", "20", "N", "57", "20.0", "40", "N");
    s.c.txtLMin = "00.0";
    s.c.txtDecMin = "00.0";
    s.c.txtGHAMin = "00.0";
    s.Reduce();
    EXPECT_EQ(s.v.LHA, 30);
    EXPECT_NEAR(s.v.Hc, 57.48508, 0.5e-5);
    EXPECT_EQ(s.v.Htot, s.v.Hc);
    // Hc 57.48508° is 57°29.1' and Ho is 57°20.0', so a = 9.1 nm. Because Hc > Ho the intercept is
    // away.
    EXPECT_EQ(s.v.a, 9.1);
    // Z is measured from N toward W, so Zn = 360 − 119.1 = 240.9, which the test expects as 241.
    EXPECT_EQ(s.v.Z, 119.1);
    EXPECT_EQ(s.v.ZN, 241);

    // The EP moves 9.1 nm away from Zn 241, that is toward 061. Latitude: 9.1 × cos 61° ≈ 4.4'
    // north. Departure: 9.1 × sin 61° ≈ 7.96 nm, which is 7.96 / cos 40° ≈ 10.4' of longitude
    // east.
    const std::vector<std::string> expected = {
        Blanks(22) + "INTERCEPT and AZIMUTH by the LAW of COSINES METHOD",
        Blanks(44) + "LHA  30°00.0'  -------> LHA      30.00000°",
        Blanks(44) + "Lat  40°00.0'N -------> Lat (+)  40.00000°",
        Blanks(44) + "Dec  20°00.0'N -------> Dec (+)  20.00000°",
        kFormula1 + "   Hc 57.48508°",
        kFormula2 + "   Z  N 119.1° W",
        "Hc  57°29.1'",
        "Ho  57°20.0'",
        " a      9.1 nm A  Hc > Ho....Away",
        Blanks(69) + "Zn 241°",
        "EP L   40°04.4'N",
        "EP Lo   0°10.4'E",
    };
    EXPECT_EQ(s.Form(), expected);
}

TEST(LawOfCosines, AZeroInterceptHasNoDirectionAndTheEPIsTheDR)
{
    // Ho 57°29.1' matches Hc 57°29.1048' as printed, and a is expected to be exactly 0, so the
    // intercept is rounded to tenths.
    Sight s("30", "20", "N", "57", "29.1", "40", "N");
    EXPECT_EQ(s.v.a, 0);
    EXPECT_EQ(s.v.EPL, 40);
    EXPECT_EQ(s.v.EPLo, 0);
    const std::vector<std::string> form = s.Form();
    ASSERT_EQ(form.size(), 12u);
    // With a at zero, the intercept line carries no Toward/Away text and EP Lo carries no E/W
    // name. Zn still prints.
    EXPECT_EQ(form[8], " a      0.0 nm");
    EXPECT_EQ(form[9], Blanks(69) + "Zn 241°");
    EXPECT_EQ(form[10], "EP L   40°00.0'N");
    EXPECT_EQ(form[11], "EP Lo   0°00.0'");
}

TEST(LawOfCosines, AContraryNameSignsTheDeclination)
{
    // Dec named S from a latitude named N gives DecCalc −20, shown as (−) on the form.
    Sight s("30", "20", "S", "20", "", "40", "N");
    const std::vector<std::string> form = s.Form();
    EXPECT_EQ(form[3], Blanks(44) + "Dec  20°00.0'S -------> Dec (-)  20.00000°");
    EXPECT_EQ(s.v.DecCalc, -20);
}

// One meridian case: label is what PrintTo shows, so gtest names each case by it. The inputs are
// texts; Z and ZN are the expected results.
struct AzimuthCase {
    const char* label;
    const char* lha;
    const char* lat;
    const char* dec;
    double Z, ZN;
    friend void PrintTo(const AzimuthCase& x, std::ostream* os) { *os << x.label; }
};

// At LHA 0, Dec 50 N above Lat 30 N puts the body north (Z 0), and Dec 10 N below Lat 40 N puts it
// south (Z 180). At LHA 180 the body lies below the pole, so it bears north.
const AzimuthCase kAzimuths[] = {
    {"on the meridian toward the pole", "0", "30", "50", 0, 0},
    {"on the meridian toward the equator", "0", "40", "10", 180, 180},
    {"LHA 180 counts as west", "180", "40", "70", 0, 0},
};

class Azimuth : public ::testing::TestWithParam<AzimuthCase> {};

TEST_P(Azimuth, OnTheMeridian)
{
    const AzimuthCase& x = GetParam();
    // The Ho texts are left empty; only the azimuth is checked.
    Sight s(x.lha, x.dec, "N", "", "", x.lat, "N");
    EXPECT_EQ(s.v.Z, x.Z);
    EXPECT_EQ(s.v.ZN, x.ZN);
}

INSTANTIATE_TEST_SUITE_P(Cases, Azimuth, ::testing::ValuesIn(kAzimuths));

TEST(LawOfCosines, ANegativeHoCountsWithItsSign)
{
    // Hc of 0°10.0' against Ho -0°30': 40.0 miles away. On the meridian
    // from the equator, Dec 89°50' N stands 0°10' above the horizon.
    Sight s("0", "89", "N", "", "-30", "0", "N");
    // The Dec minutes are set after construction, so the sight is reduced again. The intercept is
    // 10' − (−30') = 40'.
    s.c.txtDecMin = "50";
    s.Reduce();
    EXPECT_NEAR(s.v.Hc * 60, 10.0, 0.001);  // Dec rounded to 0.00001 deg
    EXPECT_EQ(s.v.a, 40.0);
    const std::vector<std::string> form = s.Form();
    EXPECT_EQ(form[7], "Ho  -0°30.0'");
    EXPECT_EQ(form[8], " a     40.0 nm A  Hc > Ho....Away");
}

TEST(LawOfCosines, ANegativeHcPrintsItsMinusBeforeTheDegrees)
{
    // Below the pole: LHA 180, L 40 N, Dec 44°30' N give Hc -5°30.0'.
    Sight s("180", "44", "N", "", "", "40", "N");
    // At LHA 180, Hc = L − (90 − Dec) = 40 − 45.5 = −5.5°.
    s.c.txtDecMin = "30";
    s.Reduce();
    EXPECT_NEAR(s.v.Hc, -5.5, 1e-9);
    const std::string hc = s.Form()[6];
    EXPECT_EQ(hc, "Hc  -5°30.0'");
    EXPECT_EQ(hc.find('-'), 4u);       // column 5
    EXPECT_EQ(hc.rfind('\''), 12u);    // column 12 (the degree sign takes two bytes)
}

TEST(LawOfCosines, InterceptsPrintTheirTenthsInColumn11)
{
    // Each a is written into v after the reduction, so the form prints that value. The tenths
    // digit lands at index 10 and the units digit and point at 8–9 for every width. For −0.4 the
    // digits printed there are "0.4", with Toward.
    for (const double a : {0.4, 5.2, 123.4, -0.4}) {
        Sight s("30", "20", "N", "57", "20.0", "40", "N");
        s.v.a = a;
        const std::string line = s.Form()[8];
        EXPECT_EQ(line.substr(10, 1), a == 0.4 || a == -0.4 ? "4" : (a == 5.2 ? "2" : "4")) << a;
        EXPECT_EQ(line.substr(8, 2), a == 123.4 ? "3." : (a == 5.2 ? "5." : "0.")) << a;
        EXPECT_NE(line.find(a < 0 ? "Toward" : "Away"), std::string::npos) << a;
    }
}

TEST(WorkForm, TowardOrAwayGoesByTheInterceptAsPrinted)
{
    // The second argument sets the printed precision. A value that rounds to zero at that
    // precision gets no direction, while 0.05 at tenths and −0.5 at whole miles round away from
    // zero and get one.
    EXPECT_EQ(m::TowardAwayText(-0.04, "0.0"), "");
    EXPECT_EQ(m::TowardAwayText(0.049, "0.0"), "");
    EXPECT_EQ(m::TowardAwayText(0.05, "0.0"), "A  Hc > Ho....Away");
    EXPECT_EQ(m::TowardAwayText(-0.4, "0"), "");
    EXPECT_EQ(m::TowardAwayText(-0.5, "0"), "T  Ho > Hc....Toward");
}

TEST(EstimatedPosition, ALongitudePast180IsShownOnTheOtherSide)
{
    // Positive Lo counts west. Thirty miles west on the equator is 0.5°, so 180 W becomes 180.5 W,
    // which is wrapped to −179.5, i.e. 179°30' on the east side.
    m::MethodsVariables v;
    v.L = 0;
    v.Lo = 180;
    v.a = -30;   // 30 miles toward a body due west
    v.ZN = 270;
    m::EstimatedPosition(v);
    EXPECT_NEAR(v.EPLo, -179.5, 1e-9);
    EXPECT_EQ(v.EPLoDeg, 179);
    EXPECT_NEAR(v.EPLoMin, 30, 1e-9);
}

TEST(EstimatedPosition, ADRLatitudeOf90LeavesTheLongitudeUndefined)
{
    // With a DR latitude of 90 the EP longitude is flagged undefined, EPLoDeg stays 0, and the
    // form prints "undefined".
    Sight s("30", "20", "N", "20", "", "90", "N");
    EXPECT_TRUE(s.v.EPLoUndefined);
    EXPECT_EQ(s.v.EPLoDeg, 0);
    EXPECT_EQ(s.Form()[11], "EP Lo  undefined");
    // A DR just off the pole still has one.
    s.c.txtLDeg = "89";
    // 89°59.9' is just short of the pole, so the departure divides by a tiny cosine. The EP
    // longitude must still come out defined and within ±180.
    s.c.txtLMin = "59.9";
    s.Reduce();
    EXPECT_FALSE(s.v.EPLoUndefined);
    EXPECT_LE(std::abs(s.v.EPLoDeg), 180);
}

} // namespace
