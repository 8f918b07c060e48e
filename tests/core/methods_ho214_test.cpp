// H.O. 214: the reductions of tests/data/ho214_reference.txt, worked apart
// from the program by tools/pub_tables_reference.py with the table's entries
// taken from the sphere, under each solution; the table's declination
// columns; the meridian and the horizon; and the work form as exact text.

#include "core/tools/methods/ho214.h"
#include "core/tools/methods/position.h"
#include "tests/core/methods_tables_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace methods_tables;
using core::frame::Canvas;

struct Reduction : TableReduction<m::HO214Values, &m::HO214, &m::Display214> {
    /// The reduction and the position step the chain takes for the solution.
    void Run()
    {
        v = m::MethodsVariables{};
        m::DecimalDegrees(c, v);
        p = m::HO214(c, v);
        switch (c.solution214) {
        case m::HO214Solution::d:
            m::AssumedPositionResults(v);
            break;
        case m::HO214Solution::dt:
            v.AsmLo = std::fabs(v.Lo);
            m::AssumedPositionResults(v);
            break;
        case m::HO214Solution::dtL:
            m::EstimatedPosition(v);
            break;
        }
    }
};

std::vector<reference::Sight> References()
{
    return reference::ReadSights("ho214_reference.txt", "# ho214 reference: H.O. 214 sight reductions");
}

Reduction FromReference(const reference::Sight& s) { return methods_tables::FromReference<Reduction>(s); }

TEST(HO214, ReproducesTheReferenceReductions)
{
    const std::vector<reference::Sight> sights = References();
    ASSERT_EQ(sights.size(), 10u);
    for (const reference::Sight& s : sights) {
        SCOPED_TRACE(s.name);
        const Reduction r = FromReference(s);
        const auto& x = s.expect;
        EXPECT_EQ(r.v.AsmL, x.at("AsmL"));
        EXPECT_EQ(r.v.AsmLHA, x.at("AsmLHA"));
        EXPECT_EQ(std::fabs(r.p.TabDec), x.at("TabDec"));
        EXPECT_NEAR(r.p.DecInc, x.at("DecInc"), kTableValue);
        EXPECT_NEAR(r.p.LHAInc, x.at("LHAInc"), kTableValue);
        EXPECT_NEAR(r.p.LInc, x.at("LInc"), kTableValue);
        EXPECT_NEAR(r.p.TabAltDeg * 60 + r.p.TabAltMin, x.at("TabAlt"), kTableValue);
        EXPECT_NEAR(r.p.DeltaDec, x.at("DeltaDec"), kTableValue);
        EXPECT_NEAR(r.p.DeltaHA, x.at("DeltaHA"), kTableValue);
        EXPECT_NEAR(r.p.dCorr, x.at("dCorr"), kTableValue);
        EXPECT_NEAR(r.p.tCorr, x.at("tCorr"), kTableValue);
        EXPECT_NEAR(r.p.LCorr, x.at("LCorr"), kTableValue);
        EXPECT_NEAR(r.p.TotCorr, x.at("TotCorr"), kTableValue);
        EXPECT_NEAR(r.p.HcFinalDeg * 60 + r.p.HcFinalMin, x.at("Hc"), kTableValue);
        EXPECT_NEAR(r.p.TabAz, x.at("TabAz"), kTableValue);
        EXPECT_EQ(r.v.ZN, x.at("ZN"));
        EXPECT_NEAR(r.v.a, x.at("a"), kTableValue);
        if (r.c.solution214 == m::HO214Solution::d) {
            EXPECT_NEAR(m::AsmLoSigned(r.v), x.at("AsmLoWest"), 1e-6);
        }
        ExpectPositions(r.v, x);
    }
}

// The first reference sight under "d" as the student's form prints it.
TEST(HO214, WorkFormAsPrinted)
{
    const std::vector<reference::Sight> sights = References();
    ASSERT_FALSE(sights.empty());
    const Reduction r = FromReference(sights[0]);
    const std::vector<std::string> expected = {
        Blanks(44) + "H.O. 214",
        "Calc. of Asm Lo and LHA",
        "Tot GHA" + Blanks(6) + "100°20.4'",
        "Asm Lo (-)" + Blanks(4) + "75°20.4'W" + Blanks(59) + "DEC and LAT",
        "H.A." + Blanks(10) + "25°W" + Blanks(19) + "Dec 15°30'N" + Blanks(14) + "Asm L 42°N" + Blanks(11) +
            "SAME NAME",
        "Tab Alt. " + Blanks(5) + "55°52.6'" + Blanks(11) + "Dec diff 06.0'" + Blanks(3) + "Δd 83" + Blanks(4) +
            "Δd corr. (-)  5.0'" + Blanks(3) + "Tab Az. 133.4°",
        "Tot corr" + Blanks(4) + " (-)  5.0'",
        "Hc " + Blanks(11) + "55°47.6'" + Blanks(62) + "Z N 133.4° W",
        "Ho " + Blanks(11) + "55°42.3'" + Blanks(37) + "Tot corr (-)  5.0'",
        Blanks(13) + "a " + Blanks(3) + "5.3 miles A  Computed greater - Away" + Blanks(30) + "Zn    227°",
        Blanks(36) + "Plot LOP from Asm L, Asm Lo",
        Blanks(34) + "AP/EP L 42°03.6'N   AP/EP Lo 75°15.2'W",
        Blanks(34) + "DR-LOP Distance 9.9 nm A",
        Blanks(34) + "   EP L 41°51.8'N      EP Lo 75°00.3'W",
    };
    EXPECT_EQ(r.Form(), expected);
}

// Every reference sight's tabulated and computed altitude, read back from
// the printed form: below the horizon too, the sign comes first, then the
// degrees and minutes of the magnitude ("-0°12.1'", never "-1°47.9'"), the
// degree sign in column 17 and a minute of 60 carried ("-1°00.0'").
TEST(HO214, TheFormPrintsTheReferenceAltitudes)
{
    struct Row {
        std::size_t line;
        std::string label;
        const char* key;
    };
    for (const reference::Sight& s : References()) {
        SCOPED_TRACE(s.name);
        const std::vector<std::string> form = FromReference(s).Form();
        ASSERT_GT(form.size(), 7u);
        for (const Row& row : {Row{5, "Tab Alt. ", "TabAlt"}, Row{7, "Hc ", "Hc"}}) {
            const std::string& line = form[row.line];
            ASSERT_TRUE(StartsWith(line, row.label)) << line;
            const std::optional<double> printed = PrintedArcmin(line, static_cast<int>(row.label.size()) + 1);
            ASSERT_TRUE(printed.has_value()) << line;
            EXPECT_NEAR(*printed, s.expect.at(row.key), kTableValue) << line;
            EXPECT_EQ(ColumnOf(line, "°"), 17) << line;
        }
    }
}

// The same sight under "dt" and "dtL": the DR longitude and the LHA in
// place of the assumed longitude, the t and L lines, what to plot from, and
// no AP/EP under "dtL".
TEST(HO214, TheSolutionsPrintTheirOwnLines)
{
    const std::vector<reference::Sight> sights = References();
    ASSERT_EQ(sights.size(), 10u);
    const Reduction dt = FromReference(sights[1]);
    std::vector<std::string> form = dt.Form();
    ASSERT_EQ(form.size(), 14u);
    EXPECT_EQ(form[1], "   Calc. of Asm LHA");
    EXPECT_TRUE(StartsWith(form[3], "DR Lo  (-)" + Blanks(4) + "75°10.0'W")) << form[3];
    EXPECT_TRUE(StartsWith(form[4], "LHA" + Blanks(11) + "25°10.4'->H.A. 25°")) << form[4];
    EXPECT_EQ(form[6], "Tot corr" + Blanks(4) + " (-) 10.7'" + Blanks(11) + "LHA diff 10.4'" + Blanks(3) + "Δt 55" +
                           Blanks(4) + "Δt corr. (-)  5.7'");
    EXPECT_EQ(form[10], Blanks(36) + "Plot LOP from Asm L, DR Lo");

    const Reduction dtL = FromReference(sights[2]);
    form = dtL.Form();
    ASSERT_EQ(form.size(), 12u);
    EXPECT_EQ(form[7], "Hc " + Blanks(11) + "55°52.2'" + Blanks(11) + "L diff   15.0'" + Blanks(12) +
                           "ΔL corr. (+) 10.3'" + Blanks(7) + "Z N 133.4° W");
    EXPECT_EQ(form[10], Blanks(36) + "Plot LOP from DR L, DR Lo");
    EXPECT_TRUE(StartsWith(form[11], Blanks(34) + "   EP L ")) << form[11];
}

// ---- The table's declination columns --------------------------------------------------

TEST(HO214, TheTabulatedDeclinationTakesTheTablesColumns)
{
    struct Case {
        double dec, column;
    };
    // The half degrees up to 29.5 (a quarter going up), then the wider
    // columns, where overlapping ranges give the later one.
    for (const Case k : {Case{0, 0}, Case{0.25, 0.5}, Case{0.2, 0}, Case{29.5, 29.5}, Case{29.6, 30.0},
                         Case{35.6, 36.0}, Case{35.8, 36.0}, Case{36.2, 37.0}, Case{65.9, 63.0}, Case{66, 69.0},
                         Case{72, 74.5}, Case{80, 74.5}, Case{90, 74.5}}) {
        SCOPED_TRACE(k.dec);
        EXPECT_EQ(m::HO214TabulatedDeclination(k.dec), k.column);
    }
}

TEST(HO214, ADeclinationFarFromItsColumnTakesTheTensPart)
{
    // 65°54' from the 63° column: an increment of 174.0'.
    Reduction r;
    r.c.txtGHADeg = "20";
    r.c.txtDecDeg = "65";
    r.c.txtDecMin = "54";
    r.c.txtLDeg = "40";
    r.Run();
    EXPECT_EQ(r.p.TabDec, 63);
    EXPECT_NEAR(r.p.DecInc, 174.0, 1e-4);
    EXPECT_TRUE(std::isfinite(r.p.dCorr));
}

// ---- The meridian, the horizon and the assumed longitude -------------------------------

TEST(HO214, OnTheMeridianTheAzimuthIsNorthOrSouth)
{
    // AsmLHA 360 (an LHA of 359.5) or 0: Z 0 for a declination poleward of
    // the assumed latitude, 180 for one equatorward; Zn by the side of the
    // meridian the LHA lies on (360 kept).
    struct Case {
        const char* ghaDeg;
        const char* ghaMin;
        const char* decDeg;
        double asmLHA, tabAz, zn;
    };
    for (const Case k : {Case{"359", "30", "60", 360, 0, 0}, Case{"359", "30", "20", 360, 180, 180},
                         Case{"0", "20", "60", 0, 0, 360}, Case{"0", "20", "20", 0, 180, 180}}) {
        SCOPED_TRACE(std::string(k.ghaDeg) + " " + k.decDeg);
        Reduction r;
        r.c.txtGHADeg = k.ghaDeg;
        r.c.txtGHAMin = k.ghaMin;
        r.c.txtDecDeg = k.decDeg;
        r.c.txtLDeg = "40";
        r.Run();
        EXPECT_EQ(r.v.AsmLHA, k.asmLHA);
        EXPECT_EQ(r.p.TabAz, k.tabAz);
        EXPECT_EQ(r.v.ZN, k.zn);
        EXPECT_FALSE(PrintsNonNumber(FormText([&r](Canvas& canvas) { m::Display214(r.c, r.v, r.p, canvas); })));
    }
}

TEST(HO214, AnHoBelowTheHorizonCountsWithItsSign)
{
    // Hc 0°10.0' (from 80 N at LHA 180 the altitude is the declination less
    // 10 degrees: Dec 10°10' N from the 10° column) against Ho 0°-20':
    // a = +30.0, away.
    Reduction r;
    r.c.txtGHADeg = "180";
    r.c.txtLDeg = "80";
    r.c.txtDecDeg = "10";
    r.c.txtDecMin = "10";
    r.c.txtHoMin = "-20";
    r.Run();
    ASSERT_NEAR(r.p.HcFinalDeg * 60 + r.p.HcFinalMin, 10.0, 1e-9);
    EXPECT_NEAR(r.v.a, 30.0, 1e-9);
    const std::vector<std::string> form = r.Form();
    EXPECT_TRUE(StartsWith(form[8], "Ho " + Blanks(11) + "-0°20.0'")) << form[8];
    EXPECT_TRUE(StartsWith(form[9], Blanks(13) + "a   30.0 miles A  Computed greater - Away")) << form[9];

    // A computed altitude below the horizon is split with Int: -0°15' is -1
    // degree and 45.0 minutes, and the intercept is still the difference.
    // The form prints it as -0°15.0', the minus sign in column 15.
    r.c.txtDecDeg = "9";
    r.c.txtDecMin = "45";
    r.c.txtHoMin = "-20";
    r.Run();
    ASSERT_EQ(r.p.HcFinalDeg, -1);
    EXPECT_NEAR(r.p.HcFinalMin, 45.0, 1e-9);
    EXPECT_NEAR(r.v.a, 5.0, 1e-9);
    EXPECT_TRUE(StartsWith(r.Form()[7], "Hc " + Blanks(11) + "-0°15.0'")) << r.Form()[7];
}

TEST(HO214, AnEastDRNamesTheAssumedLongitudeEast)
{
    struct Case {
        const char* ghaDeg;
        const char* ghaMin;
        const char* loDeg;
        const char* loName;
        const char* printed;
    };
    for (const Case k : {Case{"100", "00", "30", "E", "Asm Lo (+)    30°00.0'E"},
                         Case{"100", "22.5", "30", "E", "Asm Lo (+)    29°37.5'E"},
                         Case{"100", "22.5", "30", "W", "Asm Lo (-)    30°22.5'W"},
                         Case{"45", "20", "", "W", "Asm Lo (-)     0°20.0'W"},
                         Case{"45", "40", "", "W", "Asm Lo (+)     0°20.0'E"}}) {
        SCOPED_TRACE(k.printed);
        Reduction r;
        r.c.txtGHADeg = k.ghaDeg;
        r.c.txtGHAMin = k.ghaMin;
        r.c.txtLoDeg = k.loDeg;
        r.c.cboLo = k.loName;
        r.c.txtDecDeg = "10";
        r.c.txtLDeg = "30";
        r.Run();
        EXPECT_TRUE(StartsWith(r.Form()[3], k.printed)) << r.Form()[3];
    }
}

} // namespace
