// Pub. 249: the reductions of tests/data/pub249_reference.txt, worked apart
// from the program by tools/pub_tables_reference.py with the table's entries
// taken from the sphere, to every printed value; the rounding edges of the
// table and of the d correction; the assumed longitude; and the work form as
// exact text.

#include "core/tools/methods/position.h"
#include "core/tools/methods/pub249.h"
#include "tests/core/methods_tables_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace methods_tables;
using core::frame::Canvas;

using Reduction = TableReduction<m::Pub249Values, &m::HO249, &m::Display249>;

std::vector<reference::Sight> References()
{
    return reference::ReadSights("pub249_reference.txt", "# pub249 reference: Pub. 249 sight reductions");
}

Reduction FromReference(const reference::Sight& s) { return methods_tables::FromReference<Reduction>(s); }

TEST(Pub249, ReproducesTheReferenceReductions)
{
    const std::vector<reference::Sight> sights = References();
    ASSERT_EQ(sights.size(), 6u);
    for (const reference::Sight& s : sights) {
        SCOPED_TRACE(s.name);
        const Reduction r = FromReference(s);
        const auto& x = s.expect;
        EXPECT_EQ(r.v.AsmL, x.at("AsmL"));
        EXPECT_EQ(r.v.AsmLHA, x.at("AsmLHA"));
        EXPECT_NEAR(m::AsmLoSigned(r.v), x.at("AsmLoWest"), 1e-6);
        EXPECT_EQ(r.p.TabAltDeg * 60 + r.p.TabAltMin, x.at("TabAlt"));
        EXPECT_EQ(r.p.TabD, x.at("TabD"));
        EXPECT_EQ(r.p.DecInc, x.at("DecInc"));
        EXPECT_EQ(r.p.dCorr, x.at("dCorr"));
        EXPECT_EQ(r.p.HcFinalDeg * 60 + r.p.HcFinalMin, x.at("Hc"));
        EXPECT_NEAR(r.v.Htot * 60, x.at("Hc"), 1e-9);
        EXPECT_EQ(r.v.Z, x.at("Z"));
        EXPECT_EQ(r.v.ZN, x.at("ZN"));
        EXPECT_NEAR(r.v.a, x.at("a"), 1e-9);
        ExpectPositions(r.v, x);
    }
}

// The first reference sight as the student's form prints it.
TEST(Pub249, WorkFormAsPrinted)
{
    const std::vector<reference::Sight> sights = References();
    ASSERT_FALSE(sights.empty());
    const Reduction r = FromReference(sights[0]);
    const std::vector<std::string> expected = {
        Blanks(18) + "INTERCEPT and AZIMUTH by Pub. 249 SIGHT REDUCTION TABLES",
        "Calc. of Asm Lo and Asm LHA",
        "GHA" + Blanks(14) + "100°20.4'" + Blanks(3) + "Tab Hc" + Blanks(3) + "55°28'" + Blanks(11) + "d (+) 49'" +
            Blanks(12) + "Tab Z N 134° W",
        "Asm Lo (-)" + Blanks(8) + "75°20.4'W  d corr. (+) 20'",
        "LHA" + Blanks(15) + "25°" + Blanks(8) + "Hc" + Blanks(7) + "55°48'",
        "Asm L" + Blanks(13) + "42°N" + Blanks(7) + "Ho" + Blanks(7) + "55°42'",
        "Asm Dec" + Blanks(11) + "15°N" + Blanks(7) + "a" + Blanks(12) + "6 nm A  Hc > Ho....Away",
        "Dec Incr" + Blanks(10) + "24'" + Blanks(36) + "Zn  226°",
        Blanks(33) + "d corr. Interpolation",
        Blanks(29) + "d corr. = 24 x  49 / 60 => +20",
        Blanks(34) + "AP/EP L 42°04.0'N   AP/EP Lo 75°14.9'W",
        Blanks(34) + "DR-LOP Distance 10.5 nm A",
        Blanks(34) + "   EP L 41°52.3'N      EP Lo 74°59.9'W",
    };
    EXPECT_EQ(r.Form(), expected);
}

// ---- The table's roundings -------------------------------------------------------

TEST(Pub249, TheTabulatedMinuteCountsUpFromAFractionOf0_49977)
{
    // L 23 N, Dec 0, LHA 5: the altitude is 66°29.49988' (worked apart with
    // python), which the table prints 66°30'; the next degree's altitude is
    // rounded plainly.
    Reduction r;
    r.c.txtGHADeg = "5";
    r.c.txtLDeg = "23";
    r.Run();
    EXPECT_NEAR(r.v.Hc * 60, 3989.49988, 1e-5);
    EXPECT_EQ(r.p.TabAltDeg, 66);
    EXPECT_EQ(r.p.TabAltMin, 30);
    EXPECT_EQ(r.p.NextAltDeg * 60 + r.p.NextAltMin, std::floor(r.p.NextHc * 60 + 0.5));
}

TEST(Pub249, TheDCorrectionRoundsHalvesAwayFromZero)
{
    struct Case {
        const char* label;
        const char* ghaDeg;
        const char* decDeg;
        const char* decName;
        const char* lDeg;
        const char* lMin;
        const char* loDeg;
        double d, corr;
    };
    // d 49 (the first reference sight) and d -41 (Dec 1°30' S from 38 N,
    // LHA 300), each at 30' of declination: 24.5 and -20.5.
    for (const Case& k : {Case{"+49 x 30", "100", "15", "N", "41", "45", "75", 49, 25},
                          Case{"-41 x 30", "320", "1", "S", "38", "20", "20", -41, -21}}) {
        SCOPED_TRACE(k.label);
        Reduction r;
        r.c.txtGHADeg = k.ghaDeg;
        r.c.txtDecDeg = k.decDeg;
        r.c.txtDecMin = "30";
        r.c.cboDec = k.decName;
        r.c.txtLDeg = k.lDeg;
        r.c.txtLMin = k.lMin;
        r.c.txtLoDeg = k.loDeg;
        r.Run();
        EXPECT_EQ(r.p.TabD, k.d);
        EXPECT_EQ(r.p.dCorr, k.corr);
        EXPECT_EQ(r.p.HcFinalDeg * 60 + r.p.HcFinalMin, r.p.TabAltDeg * 60 + r.p.TabAltMin + k.corr);
    }
}

// The worked line of the d-correction interpolation: a minus sign takes the
// place of the leading blank.
TEST(Pub249, TheInterpolationLineShowsTheProduct)
{
    Reduction r;
    r.c.txtGHADeg = "320";
    r.c.txtDecDeg = "1";
    r.c.txtDecMin = "30";
    r.c.cboDec = "S";
    r.c.txtLDeg = "38";
    r.c.txtLMin = "20";
    r.c.txtLoDeg = "20";
    r.Run();
    EXPECT_EQ(r.Form()[9], Blanks(29) + "d corr. = 30 x -41 / 60 => -21");
}

TEST(Pub249, DeclinationMinutesFrom59_5TakeTheNextDegree)
{
    Reduction r;
    r.c.txtGHADeg = "0";
    r.c.txtDecDeg = "20";
    r.c.txtDecMin = "59.5";
    r.c.txtLDeg = "45";
    r.c.txtHoDeg = "66";
    r.Run();
    EXPECT_EQ(r.p.DecInc, 60);
    EXPECT_EQ(r.p.TabAltDeg, 65);
    EXPECT_EQ(r.p.TabAltMin, 0);
    EXPECT_EQ(r.p.TabD, 60);
    EXPECT_EQ(r.p.dCorr, 60);
    EXPECT_EQ(r.p.HcFinalDeg, 66);  // the next degree's tabulated altitude
    EXPECT_EQ(r.p.HcFinalMin, 0);
    EXPECT_EQ(r.v.a, 0);
    EXPECT_EQ(r.v.Z, 180);
    EXPECT_EQ(r.v.ZN, 180);
    // The intercept of 0 prints " 0 " with no Toward or Away text, and the
    // minutes of declination "60".
    const std::vector<std::string> form = r.Form();
    EXPECT_EQ(FromColumn(form[6], 30), "a" + Blanks(12) + "0 nm");
    EXPECT_TRUE(StartsWith(form[7], "Dec Incr" + Blanks(10) + "60'")) << form[7];

    r.c.txtDecMin = "5";
    r.Run();
    EXPECT_EQ(r.p.DecInc, 5);
    EXPECT_TRUE(StartsWith(r.Form()[7], "Dec Incr" + Blanks(10) + "05'")) << r.Form()[7];
}

TEST(Pub249, AContraryDeclinationUnderOneDegreeStepsAcrossTheEquator)
{
    // Dec 0°30' S from 38 N: the next degree is 1 degree S, so d is negative.
    Reduction r;
    r.c.txtGHADeg = "40";
    r.c.txtDecMin = "30";
    r.c.cboDec = "S";
    r.c.txtLDeg = "38";
    r.Run();
    EXPECT_EQ(r.p.TabDec, 0);
    EXPECT_EQ(r.p.DecStep, -1);
    EXPECT_LT(r.p.TabD, 0);
    EXPECT_EQ(r.p.dCorrSign, "-");
    EXPECT_EQ(r.p.TabDSign, "-");
}

TEST(Pub249, AnLHAOf180CountsWestAndZ0GivesZn360)
{
    // LHA 180 from 10 N with Dec 80 N: the body is below the pole, Z = 0.
    Reduction r;
    r.c.txtGHADeg = "180";
    r.c.txtDecDeg = "80";
    r.c.txtLDeg = "10";
    r.Run();
    EXPECT_EQ(r.v.LHA, 180);
    EXPECT_EQ(r.v.Z, 0);
    EXPECT_EQ(r.v.ZN, 360);
    const std::string zLine = r.Form()[2];
    EXPECT_EQ(FromColumn(zLine, 77), "Tab Z N   0° W");
    EXPECT_EQ(FromColumn(r.Form()[7], 58), "Zn  360°");
}

// ---- The assumed position ----------------------------------------------------------

struct ApCase {
    const char* label;
    const char* ghaDeg;
    const char* ghaMin;
    const char* loDeg;
    const char* loMin;
    const char* loName;
    double AsmLHA;
    double AsmLoWest;  // AsmLoSigned
    const char* printed;  // line 4 from column 1 to the name
    friend void PrintTo(const ApCase& x, std::ostream* os) { *os << x.label; }
};

const ApCase kAssumed[] = {
    {"west DR: the GHA's minutes", "100", "20.4", "75", "10", "W", 25, 75 + 20.4 / 60, "Asm Lo (-)        75°20.4'W"},
    {"east DR: 60' less them", "100", "20.4", "74", "50", "E", 175, -(74 + 39.6 / 60), "Asm Lo (+)        74°39.6'E"},
    {"LHA in place of GHA, west of Greenwich", "45", "20", "", "", "W", 45, 20.0 / 60, "Asm Lo (-)         0°20.0'W"},
    {"LHA in place of GHA, east of Greenwich", "45", "40", "", "", "W", 46, -20.0 / 60, "Asm Lo (+)         0°20.0'E"},
    {"on the prime meridian", "45", "00", "", "", "W", 45, 0, "Asm Lo ( )         0°00.0'"},
    {"an unreduced GHA", "370", "00", "5", "", "W", 5, 5, "Asm Lo (-)         5°00.0'W"},
};

class Pub249AssumedPosition : public ::testing::TestWithParam<ApCase> {};

TEST_P(Pub249AssumedPosition, TheWholeLHAWithin30MinutesOfTheDR)
{
    const ApCase& x = GetParam();
    Reduction r;
    r.c.txtGHADeg = x.ghaDeg;
    r.c.txtGHAMin = x.ghaMin;
    r.c.txtLoDeg = x.loDeg;
    r.c.txtLoMin = x.loMin;
    r.c.cboLo = x.loName;
    r.Run();
    EXPECT_EQ(r.v.AsmLHA, x.AsmLHA);
    EXPECT_NEAR(m::AsmLoSigned(r.v), x.AsmLoWest, 1e-9);
    EXPECT_EQ(r.Form()[3].substr(0, std::string(x.printed).size()), x.printed);
}

INSTANTIATE_TEST_SUITE_P(Cases, Pub249AssumedPosition, ::testing::ValuesIn(kAssumed));

// ---- Altitudes and Ho below the horizon ---------------------------------------------

TEST(Pub249, AltitudesBelowTheHorizonPrintTheirSignBeforeTheDegrees)
{
    // Ho 0°-20.3': "-" in column 39, 0 degrees and 20 whole minutes; the
    // reference sight below the horizon prints its Hc of -0°11'.
    const std::vector<reference::Sight> sights = References();
    ASSERT_EQ(sights.size(), 6u);
    Reduction r = FromReference(sights[5]);
    ASSERT_EQ(r.p.HcFinalDeg * 60 + r.p.HcFinalMin, -11);
    const std::vector<std::string> form = r.Form();
    EXPECT_EQ(FromColumn(form[4], 30), "Hc " + Blanks(6) + "-0°11'");
    EXPECT_EQ(FromColumn(form[5], 30), "Ho " + Blanks(6) + "-0°20'");
    EXPECT_EQ(ColumnOf(form[5], "-"), 39);
    // Ho below the horizon counts with its sign: -11 - (-20) = +9, away.
    EXPECT_EQ(r.v.a, 9);
    EXPECT_NE(form[6].find("9 nm A  Hc > Ho....Away"), std::string::npos) << form[6];

    r.c.txtHoMin = "-20.3";
    r.Run();
    EXPECT_EQ(FromColumn(r.Form()[5], 30), "Ho " + Blanks(6) + "-0°20'");
    EXPECT_NEAR(r.v.a, 9.3, 1e-12);

    r.c.txtHoDeg = "45";
    r.c.txtHoMin = "59.6";
    r.Run();
    EXPECT_EQ(FromColumn(r.Form()[5], 30), "Ho" + Blanks(7) + "46°00'");
}

TEST(Pub249, AHalfMileInterceptPrintsTheNextWholeMile)
{
    // |a| of 9.5 prints 10 with its 0 in column 43; Toward by Hc < Ho.
    const std::vector<reference::Sight> sights = References();
    ASSERT_FALSE(sights.empty());
    Reduction r = FromReference(sights[0]);
    r.c.txtHoMin = "57.5";  // Hc 55°48' against Ho 55°57.5'
    r.Run();
    EXPECT_NEAR(r.v.a, -9.5, 1e-12);
    const std::string line = r.Form()[6];
    EXPECT_EQ(FromColumn(line, 30), "a" + Blanks(11) + "10 nm T  Ho > Hc....Toward");
    EXPECT_EQ(ColumnOf(line, "10 nm") + 1, 43);  // the 0 in column 43
}

TEST(Pub249, ALatitudeFrom89_5TakesTheAssumedLatitude90)
{
    Reduction r;
    r.c.txtGHADeg = "30";
    r.c.txtDecDeg = "20";
    r.c.txtLDeg = "89";
    r.c.txtLMin = "30";
    r.c.txtHoDeg = "20";
    r.Run();
    EXPECT_EQ(r.v.AsmL, 90);
    EXPECT_NEAR(r.v.Htot, 20, 1.0 / 60);  // at the pole the altitude is the declination
    EXPECT_TRUE(r.v.APEPLoUndefined);
    EXPECT_FALSE(PrintsNonNumber(FormText([&r](Canvas& canvas) { m::Display249(r.c, r.v, r.p, canvas); })));
}

} // namespace
