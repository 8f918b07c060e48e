// The concise-table method (NASR) and the assumed-position results: the
// reductions of tests/data/nasr_reference.txt, worked apart from the program
// by tools/nasr_reference.py from the tables' printed rules, to every printed
// value; the edge cases of the assumed position and of the position results;
// and the work form as exact text.

#include "core/tools/methods/assumed_position.h"
#include "core/tools/methods/decimal_degrees.h"
#include "core/tools/methods/nasr.h"
#include "core/tools/methods/position.h"
#include "core/tools/methods/work_form.h"
#include "tests/core/reference_sights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace m = core::tools::methods;
using core::frame::Canvas;

constexpr double kPrintedTenth = 0.05;  // arcmin or nm: the same printed 0.1 digit, well inside

// One NASR reduction. Run resets v, converts the texts, runs NASR, and then
// AssumedPositionResults, which reads the AsmL, AsmLo, a and ZN that NASR left in v. Form prints
// the current state without reducing again.
struct Reduction {
    m::MethodsControls c;
    m::MethodsVariables v;
    m::NasrValues n;

    void Run()
    {
        v = m::MethodsVariables{};
        m::DecimalDegrees(c, v);
        n = m::NASR(c, v);
        m::AssumedPositionResults(v);
    }
    std::vector<std::string> Form() const
    {
        Canvas canvas(10080, 5445);
        m::BeginWorkForm(canvas, true);
        m::DisplayNASR(c, v, n, canvas);
        std::vector<std::string> lines;
        for (const core::frame::TextLine& line : canvas.TextLines())
            lines.push_back(line.text);
        return lines;
    }
};

// Maps the reference file's keys onto the controls. at() throws if any of the fourteen keys is
// missing. A Table of "NA" sets optNATable; any other value clears it.
Reduction FromEntries(const std::map<std::string, std::string>& e)
{
    Reduction r;
    r.c.txtGHADeg = e.at("GHADeg");
    r.c.txtGHAMin = e.at("GHAMin");
    r.c.txtDecDeg = e.at("DecDeg");
    r.c.txtDecMin = e.at("DecMin");
    r.c.cboDec = e.at("Dec");
    r.c.txtHoDeg = e.at("HoDeg");
    r.c.txtHoMin = e.at("HoMin");
    r.c.txtLDeg = e.at("LDeg");
    r.c.txtLMin = e.at("LMin");
    r.c.cboL = e.at("L");
    r.c.txtLoDeg = e.at("LoDeg");
    r.c.txtLoMin = e.at("LoMin");
    r.c.cboLo = e.at("Lo");
    r.c.optNATable = e.at("Table") == "NA";
    r.Run();
    return r;
}

std::vector<reference::Sight> References()
{
    return reference::ReadSights("nasr_reference.txt", "# nasr reference: concise sight reduction tables");
}

TEST(NASR, ReproducesTheReferenceReductions)
{
    const std::vector<reference::Sight> sights = References();
    // Eight sights are required, so a short file cannot pass by running fewer reductions.
    ASSERT_EQ(sights.size(), 8u);
    // Integer steps must match exactly, Z1, Z2 and Z must match to 1e-4, and F and Hc must match
    // once converted to minutes. The positions only need to agree to kPrintedTenth of the printed
    // value.
    for (const reference::Sight& s : sights) {
        SCOPED_TRACE(s.name);
        const Reduction r = FromEntries(s.entries);
        const auto& x = s.expect;
        EXPECT_EQ(r.v.AsmL, x.at("AsmL"));
        EXPECT_EQ(r.v.AsmLHA, x.at("AsmLHA"));
        // The expected key counts the assumed longitude west-positive, the way AsmLoSigned returns
        // it.
        EXPECT_NEAR(m::AsmLoSigned(r.v), x.at("AsmLoWest"), 1e-6);
        EXPECT_EQ(r.n.ap.GHADegI, x.at("GHADegI"));
        EXPECT_EQ(r.n.ap.GHAMinI, x.at("GHAMinI"));
        EXPECT_EQ(r.n.ADeg, x.at("ADeg"));
        EXPECT_EQ(r.n.AMin, x.at("AMin"));
        EXPECT_EQ(r.n.APrime, x.at("APrime"));
        EXPECT_NEAR(r.n.Z1, x.at("Z1"), 1e-4);
        EXPECT_EQ(r.n.BDeg, x.at("BDeg"));
        EXPECT_EQ(r.n.BMin, x.at("BMin"));
        EXPECT_EQ(r.n.DecMinI, x.at("DecMinI"));
        EXPECT_NEAR(r.n.F * 60, x.at("F"), 1e-9);
        EXPECT_EQ(r.n.FPrime, x.at("FPrime"));
        EXPECT_EQ(r.n.HDeg, x.at("HDeg"));
        EXPECT_EQ(r.n.HMin, x.at("HMin"));
        EXPECT_EQ(r.n.PDeg, x.at("PDeg"));
        EXPECT_NEAR(r.n.Z2, x.at("Z2"), 1e-4);
        EXPECT_EQ(r.n.Z2Whole, x.at("Z2Whole"));
        EXPECT_EQ(r.n.Corr1, x.at("Corr1"));
        EXPECT_EQ(r.n.Corr2, x.at("Corr2"));
        EXPECT_NEAR(r.v.Htot * 60, x.at("Hc"), 1e-9);
        EXPECT_NEAR(r.n.ZTab, x.at("Z"), 1e-4);
        EXPECT_EQ(r.v.ZN, x.at("ZN"));
        EXPECT_EQ(r.v.a, x.at("a"));
        EXPECT_NEAR(r.v.APEPL * 60, x.at("APEPL"), kPrintedTenth);
        EXPECT_NEAR(r.v.APEPLo * 60, x.at("APEPLo"), kPrintedTenth);
        EXPECT_NEAR(r.v.DRLOPDistance, x.at("DRLOPDistance"), 1e-5);
        EXPECT_NEAR(r.v.EPL * 60, x.at("EPL"), kPrintedTenth);
        EXPECT_NEAR(r.v.EPLo * 60, x.at("EPLo"), kPrintedTenth);
    }
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The first reference sight as the student's form prints it.
TEST(NASR, WorkFormAsPrinted)
{
    const std::vector<reference::Sight> sights = References();
    ASSERT_FALSE(sights.empty());
    const Reduction r = FromEntries(sights[0].entries);
    // Tot GHA 10°49' − Asm Lo 69°49' W = −59°, i.e. Asm LHA 301°. H 32°20' − 08' − 07' = Hc
    // 32°05'. Less Ho 31°40' that gives a 25 nm away. Z N 98.8° E becomes Zn 099°.
    const std::vector<std::string> expected = {
        Blanks(14) + "INTERCEPT and AZIMUTH by the NAUTICAL ALMANAC SIGHT REDUCTION TABLES",
        "Calc. of Asm Lo and Asm LHA" + Blanks(20) + "Asm L 37°N    Asm LHA 301°",
        "   Tot GHA    10°49'" + Blanks(14) + "A 43°12'" + Blanks(12) + "B (+) 34°21'" + Blanks(10) + "Z1 (+) 45.0°",
        "   Asm Lo (-) 69°49'W" + Blanks(31) + "Dec (+) 12°25'N",
        "   Asm LHA   301°" + Blanks(37) + "F (+) 46°46'",
        Blanks(50) + "A 43°" + Blanks(10) + "F 47°",
        Blanks(34) + "H       32°20'" + Blanks(10) + "P 36°" + Blanks(13) + "Z2 (+) 53.8°",
        Blanks(34) + "corr 1 (-) 08'     (F' 46, Pº  36)",
        Blanks(34) + "corr 2 (-) 07'     (A' 12, Z2º 54)",
        Blanks(34) + "Hc      32°05'" + Blanks(28) + "Z   N  98.8° E",
        Blanks(34) + "Ho      31°40'",
        Blanks(34) + "a          25 nm A  Hc > Ho....Away" + Blanks(11) + "Zn 099°",
        Blanks(34) + "AP/EP L 37°03.9'N   AP/EP Lo 70°19.9'W",
        Blanks(34) + "DR-LOP Distance 4.5 nm A",
        Blanks(34) + "   EP L 36°42.7'N      EP Lo 70°24.0'W",
    };
    EXPECT_EQ(r.Form(), expected);
}

// ---- The assumed position --------------------------------------------------

struct ApCase {
    const char* label;
    const char* ghaDeg;
    const char* ghaMin;
    const char* loDeg;
    const char* loName;
    double AsmLHA, AsmLo;
    int AsmLoDeg, AsmLoMin;
    friend void PrintTo(const ApCase& x, std::ostream* os) { *os << x.label; }
};

// GHA minutes are rounded to whole minutes first. 10°30.4' becomes 10°30', and the whole LHA 11
// then puts the assumed longitude at 0°30' on the east side (−0.5). East case: 100.2 + 50 = 150.2,
// so LHA is 150 and Asm Lo is 150 − 100.2 = 49.8. 370 reduces to 10, and 10 − 5 = 5. 700 reduces
// to 340, and 340 + 20 = 360, which is 0. 250°59.7' rounds to 251°00', and 251 − 20 = 231.
const ApCase kAssumed[] = {
    {"LHA 10.5067 with Lo 0: the AP across the prime meridian", "10", "30.4", "", "W", 11, -0.5, 0, 30},
    {"LHA exactly half way takes the larger", "10", "30.0", "", "W", 11, -0.5, 0, 30},
    {"east DR", "100", "12", "50", "E", 150, 49.8, 49, 48},
    {"unreduced GHA, west DR", "370", "00", "5", "W", 5, 5, 5, 0},
    {"unreduced GHA beyond 540, east DR", "700", "00", "20", "E", 0, 20, 20, 0},
    {"GHA minutes of 59.5 and more", "250", "59.7", "20", "W", 231, 20, 20, 0},
};

class AssumedPositionCases : public ::testing::TestWithParam<ApCase> {};

TEST_P(AssumedPositionCases, TheWholeLHAWithin30MinutesOfTheDR)
{
    const ApCase& x = GetParam();
    Reduction r;
    r.c.txtGHADeg = x.ghaDeg;
    r.c.txtGHAMin = x.ghaMin;
    r.c.txtLoDeg = x.loDeg;
    r.c.cboLo = x.loName;
    r.Run();
    EXPECT_EQ(r.v.AsmLHA, x.AsmLHA);
    // For an east DR AsmLo is held unsigned; the side comes from the DR longitude.
    EXPECT_NEAR(r.v.AsmLo, x.AsmLo, 1e-9);
    EXPECT_EQ(r.n.ap.AsmLoDeg, x.AsmLoDeg);
    EXPECT_EQ(r.n.ap.AsmLoMin, x.AsmLoMin);
    EXPECT_LT(r.n.ap.GHAMinI, 60);
}

INSTANTIATE_TEST_SUITE_P(Cases, AssumedPositionCases, ::testing::ValuesIn(kAssumed));

TEST(AssumedPosition, LatitudeHalfWayGoesNorth)
{
    // 30°30' rounds north in both hemispheres: to 31 N, and to 30 S, stored as −30.
    for (const auto& [name, asmL] : {std::pair{"N", 31.0}, std::pair{"S", -30.0}}) {
        Reduction r;
        r.c.txtLDeg = "30";
        r.c.txtLMin = "30";
        r.c.cboL = name;
        r.Run();
        EXPECT_EQ(r.v.AsmL, asmL) << name;
    }
}

TEST(NASR, OnTheAssumedMeridianTheSecondCorrectionIsZero)
{
    // On the meridian (LHA 0), Hc = 90 − 40 + 20 = 70, which equals Ho, so a is 0 and the body
    // bears south (Zn 180).
    Reduction r;
    r.c.txtDecDeg = "20";
    r.c.txtLDeg = "40";
    r.c.txtHoDeg = "70";
    r.Run();
    EXPECT_EQ(r.v.AsmLHA, 0);
    EXPECT_EQ(r.n.ADeg, 0);
    EXPECT_EQ(r.n.AMin, 0);
    EXPECT_EQ(r.n.Z1, 90.0F);
    EXPECT_EQ(r.n.Corr2, 0);
    EXPECT_EQ(r.v.ZN, 180);
    EXPECT_EQ(r.v.Htot, 70);
    EXPECT_EQ(r.v.a, 0);
    // Whole values print with ".0" at the same right edge.
    EXPECT_EQ(r.Form()[2].substr(r.Form()[2].size() - 7), " 90.0°");
}

TEST(NASR, DeclinationMinutesRoundToWholeMinutesWithTheCarry)
{
    // 23°59.5' rounds to 60 minutes, which carries into DecDeg as 24°00'. At 30.5 the half rounds
    // up to 31.
    Reduction r;
    r.c.txtDecDeg = "23";
    r.c.txtDecMin = "59.5";
    r.Run();
    EXPECT_EQ(r.n.DecMinI, 0);
    EXPECT_EQ(r.v.DecDeg, 24);
    r.c.txtDecMin = "30.5";
    r.Run();
    EXPECT_EQ(r.n.DecMinI, 31);
}

TEST(NASR, HoRoundedUpTo60MinutesPrintsTheNextDegree)
{
    Reduction r;
    r.c.txtHoDeg = "31";
    // 59.6 minutes rounds to 60, kept as 60 in v for the intercept, while the form prints 32°00'.
    r.c.txtHoMin = "59.6";
    r.Run();
    EXPECT_EQ(r.v.HoMin, 60);  // the intercept counts 31°60' = 32°00'
    EXPECT_EQ(r.Form()[10], Blanks(34) + "Ho      32°00'");
}

TEST(NASR, ANegativeHoCountsWithItsSign)
{
    // Ho 0°-20'; a = Hc + 20.
    Reduction r;
    r.c.txtGHADeg = "90";
    // Dec and latitude are left empty, and Ho is minus 20 minutes. The minus prints at index 41,
    // ahead of the padded degree.
    r.c.txtHoMin = "-20";
    r.Run();
    EXPECT_EQ(r.v.a, r.n.HcDegNA * 60 + r.n.HcMinNA + 20);
    const std::string ho = r.Form()[10];
    EXPECT_EQ(ho, Blanks(34) + "Ho     - 0°20'");
    EXPECT_EQ(ho.find('-'), 41u);  // column 42
}

TEST(NASR, ABodyBelowTheHorizonAtTheAPKeepsHcTheSumOfItsParts)
{
    // LHA 120 from 40 N with Dec 20 S: F is negative.
    Reduction r;
    // F is negative, so H is negative too. Hc must still equal H plus both corrections in minutes.
    r.c.txtGHADeg = "120";
    r.c.txtDecDeg = "20";
    r.c.txtDecMin = "13";
    r.c.cboDec = "S";
    r.c.txtLDeg = "40";
    r.Run();
    ASSERT_LT(r.n.F, 0);
    EXPECT_LT(r.n.H, 0);
    EXPECT_EQ(r.v.Htot * 60, r.n.HDeg * 60.0 + r.n.HMin + r.n.Corr1 + r.n.Corr2);
    // The true altitude at the AP, within the tables' 2 minutes.
    const double toRad = std::numbers::pi / 180;
    const double hc = std::asin(std::sin(40 * toRad) * std::sin(-(20 + 13.0 / 60) * toRad) +
                                std::cos(40 * toRad) * std::cos((20 + 13.0 / 60) * toRad) * std::cos(120 * toRad)) /
                      toRad;
    EXPECT_NEAR(r.v.Htot * 60, hc * 60, 2.0);
    const std::vector<std::string> form = r.Form();
    // The minus signs of H and Hc in column 42, before degrees ending in 44.
    EXPECT_EQ(form[6].find("H      -"), 34u) << form[6];
    EXPECT_NE(form[7].find("(supplement of "), std::string::npos) << form[7];
    EXPECT_EQ(form[9].find("Hc     -"), 34u) << form[9];
}

// ---- The assumed-position results -------------------------------------------

TEST(AssumedPositionResults, ADROnTheAPGivesTheInterceptAndTheAPEP)
{
    m::MethodsVariables v;
    v.L = v.AsmL = 40;
    v.Lo = v.AsmLo = 70;
    v.a = 12;
    v.ZN = 135;
    v.Htot = 30;
    v.HoDeg = 29;
    v.HoMin = 48;
    v.HoMinutes = 29 * 60 + 48;
    m::AssumedPositionResults(v);
    EXPECT_EQ(v.DLatCorr, 0);
    EXPECT_EQ(v.DepCorr, 0);
    EXPECT_FLOAT_EQ(v.DRLOPDistance, 12.0F);
    EXPECT_EQ(v.EPL, v.APEPL);
    EXPECT_EQ(v.EPLo, v.APEPLo);
}

TEST(AssumedPositionResults, AnEastDRCountsItsAssumedLongitudeEast)
{
    // The east DR (Lo −50) puts the AP at −49.8. Ten miles away from Zn 90 on the equator moves it
    // 10' west, to 49°38' E. Degrees and minutes are kept unsigned.
    m::MethodsVariables v;
    v.Lo = -50;
    v.AsmLo = 49.8;
    v.AsmL = 0;
    v.a = 10;
    v.ZN = 90;
    m::AssumedPositionResults(v);
    EXPECT_NEAR(v.APEPLo, -49.8 + 10.0 / 60, 1e-12);
    EXPECT_EQ(v.APEPLoDeg, 49);
    EXPECT_NEAR(v.APEPLoMin, 38.0, 1e-9);
}

TEST(AssumedPositionResults, ANegativeHoAddsToTheDistance)
{
    m::MethodsVariables v;
    // The signed HoMinutes counts, not HoMin: 15' − (−20') = 35 nm.
    v.Htot = 15.0 / 60;
    v.HoMin = 20;
    v.HoMinutes = -20;
    m::AssumedPositionResults(v);
    EXPECT_FLOAT_EQ(v.DRLOPDistance, 35.0F);
}

TEST(AssumedPositionResults, TheDRAndTheAPAcrossThe180thMeridian)
{
    // DR 179°54' W, AP 179°48' E (0.3 degrees west of the DR): a body due
    // west sees the DR 0.3 degrees of departure farther, and the line of
    // position through the AP (intercept 0) lies 18 miles toward it.
    m::MethodsVariables v;
    v.L = v.AsmL = 0;
    v.Lo = 179.9;
    v.AsmLo = -179.8;
    v.ZN = 270;
    v.Htot = 30;
    v.HoDeg = 30;
    v.HoMinutes = 1800;
    m::AssumedPositionResults(v);
    // 0.3° of longitude on the equator is 18 nm. The EP moves 18 nm west from 179.9 W to 180.2 W,
    // which is −179.8, the AP's meridian.
    EXPECT_NEAR(v.Dep, 18.0F, 1e-3);
    EXPECT_FLOAT_EQ(v.DRLOPDistance, -18.0F);
    EXPECT_NEAR(v.APEPLo, -179.8, 1e-9);
    EXPECT_NEAR(v.EPLo, -179.8, 1e-6);
}

TEST(AssumedPositionResults, AtAPoleTheLongitudesAreUndefined)
{
    m::MethodsVariables v;
    // An AsmL of 90 leaves the AP/EP longitude undefined, while a DR at 89.75 still gives a
    // defined EP longitude. Only a DR latitude of exactly 90 makes the EP longitude undefined.
    v.L = 89.75;
    v.AsmL = 90;
    v.Lo = v.AsmLo = 20;
    v.a = 5;
    v.ZN = 100;
    m::AssumedPositionResults(v);
    EXPECT_TRUE(v.APEPLoUndefined);
    EXPECT_FALSE(v.EPLoUndefined);
    EXPECT_LE(std::abs(v.EPLoDeg), 180);
    v.L = 90;
    m::AssumedPositionResults(v);
    EXPECT_TRUE(v.EPLoUndefined);
}

TEST(Split, MinutesThatWouldPrint60Carry)
{
    // 0.99999° is 59.9994', which would print as 60.0' at tenths, so it carries to 31°00'.
    const m::SplitAngle s = m::Split(30.99999);
    EXPECT_EQ(s.deg, 31);
    EXPECT_EQ(s.min, 0);
}

} // namespace
