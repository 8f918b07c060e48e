// Pub. 229: the reductions of tests/data/pub229_reference.txt, worked apart
// from the program by tools/pub_tables_reference.py with the table's entries
// taken from the sphere, to every printed value; the DSD correction left out
// or used; the "Always use DSD" box; and the work form as exact text.

#include "core/tools/methods/position.h"
#include "core/tools/methods/pub229.h"
#include "tests/core/methods_tables_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <string>
#include <vector>

namespace {

using namespace methods_tables;
using core::frame::Canvas;

using Reduction = TableReduction<m::Pub229Values, &m::HO229, &m::Display229>;

std::vector<reference::Sight> References()
{
    return reference::ReadSights("pub229_reference.txt", "# pub229 reference: Pub. 229 sight reductions");
}

Reduction FromReference(const reference::Sight& s) { return methods_tables::FromReference<Reduction>(s); }

double TabAlt(const m::Pub229Values& p) { return p.TabAltDeg * 60 + p.TabAltMin; }
double HcMinutes(const m::Pub229Values& p) { return p.HcFinalDeg * 60 + p.HcFinalMin; }

TEST(Pub229, ReproducesTheReferenceReductions)
{
    const std::vector<reference::Sight> sights = References();
    ASSERT_EQ(sights.size(), 7u);
    for (const reference::Sight& s : sights) {
        SCOPED_TRACE(s.name);
        const Reduction r = FromReference(s);
        const auto& x = s.expect;
        EXPECT_EQ(r.v.AsmL, x.at("AsmL"));
        EXPECT_EQ(r.v.AsmLHA, x.at("AsmLHA"));
        EXPECT_NEAR(m::AsmLoSigned(r.v), x.at("AsmLoWest"), 1e-6);
        EXPECT_NEAR(TabAlt(r.p), x.at("TabAlt"), kTableValue);
        EXPECT_NEAR(r.p.TabD, x.at("TabD"), kTableValue);
        EXPECT_NEAR(r.p.d1Corr, x.at("d1Corr"), kTableValue);
        EXPECT_NEAR(r.p.d2Corr, x.at("d2Corr"), kTableValue);
        EXPECT_NEAR(r.p.DSD, x.at("DSD"), kTableValue);
        EXPECT_NEAR(r.p.DSDCorr, x.at("DSDCorr"), kTableValue);
        EXPECT_EQ(r.p.DSDOmit, x.at("DSDOmit"));
        EXPECT_NEAR(r.p.TotCorr, x.at("TotCorr"), kTableValue);
        EXPECT_NEAR(HcMinutes(r.p), x.at("Hc"), kTableValue);
        EXPECT_NEAR(r.p.TabZ, x.at("TabZ"), kTableValue);
        EXPECT_NEAR(r.p.ZDiff, x.at("ZDiff"), kTableValue);
        EXPECT_NEAR(r.p.ZCorr, x.at("ZCorr"), kTableValue);
        EXPECT_NEAR(r.p.ZFinal, x.at("ZFinal"), kTableValue);
        EXPECT_EQ(r.v.ZN, x.at("ZN"));
        EXPECT_NEAR(r.v.a, x.at("a"), kTableValue);
        ExpectPositions(r.v, x);
    }
}

// The first reference sight (the DSD correction used) as the form prints it.
TEST(Pub229, WorkFormAsPrinted)
{
    const std::vector<reference::Sight> sights = References();
    ASSERT_FALSE(sights.empty());
    const Reduction r = FromReference(sights[0]);
    const std::vector<std::string> expected = {
        Blanks(44) + "Pub 229",
        "Calc. of Asm Lo and LHA" + Blanks(59) + "Asm L 40°N",
        "Tot GHA" + Blanks(7) + "29°14.6'" + Blanks(60) + "DEC and LAT",
        "Asm Lo (-)" + Blanks(4) + "20°14.6'W" + Blanks(6) + "Dec 36°N" + Blanks(10) + "Dec Incr 31.0'" + Blanks(22) +
            "SAME NAME",
        "LHA" + Blanks(12) + "9°" + Blanks(12) + "d (+) 29.1'" + Blanks(4) + "DSD 11.6'" + Blanks(8) +
            "Z diff (-) 6.4°" + Blanks(6) + "Tab Z 116.6°",
        "Tab Hc " + Blanks(7) + "81°51.8'" + Blanks(17) + "d1 corr. (+) 10.3'" + Blanks(22) + "Z corr (-) 3.3°",
        "Tot corr" + Blanks(4) + " (+) 15.7'" + Blanks(17) + "d2 corr. (+)  4.7'",
        "Hc " + Blanks(11) + "82°07.5'" + Blanks(17) + "DSD corr (+)  0.7'" + Blanks(27) + "Z N 113.3° W",
        "Ho " + Blanks(11) + "82°10.0'" + Blanks(17) + "Tot corr (+) 15.7'",
        Blanks(13) + "a " + Blanks(3) + "2.5 miles T  Observed greater - Toward" + Blanks(28) + "Zn    247°",
        Blanks(34) + "AP/EP L 39°59.0'N   AP/EP Lo 20°17.6'W",
        Blanks(34) + "DR-LOP Distance 16.7 nm T",
        Blanks(34) + "   EP L 40°03.5'N      EP Lo 20°20.1'W",
    };
    EXPECT_EQ(r.Form(), expected);
}

// A DSD correction of 0.2' is left out unless "Always use DSD" is ticked:
// the form then shows only the labels and minute marks, or the values.
TEST(Pub229, ASmallDSDCorrectionIsLeftOutUnlessAlwaysUsed)
{
    const std::vector<reference::Sight> sights = References();
    ASSERT_EQ(sights.size(), 7u);
    const Reduction left = FromReference(sights[1]);
    ASSERT_EQ(left.p.DSDOmit, -1);
    std::vector<std::string> form = left.Form();
    EXPECT_TRUE(Holds(form[4], "DSD     '")) << form[4];
    EXPECT_TRUE(Holds(form[7], "DSD corr (+)     '")) << form[7];

    const Reduction used = FromReference(sights[2]);
    ASSERT_EQ(used.p.DSDOmit, 0);
    form = used.Form();
    EXPECT_TRUE(Holds(form[4], "DSD 02.8'")) << form[4];
    EXPECT_TRUE(Holds(form[7], "DSD corr (+)  0.2'")) << form[7];

    // Ticked, a correction of 0.0 (no minutes of declination) still prints.
    Reduction none = FromReference(sights[2]);
    none.c.txtDecMin = "0";
    none.Run();
    EXPECT_EQ(none.p.DSDCorr, 0);
    EXPECT_EQ(none.p.DSDOmit, 0);
    EXPECT_TRUE(Holds(none.Form()[7], "DSD corr (+)  0.0'"));
}

// The DSD correction is always added, whatever the signs of d and of the DSD.
TEST(Pub229, TheDSDCorrectionIsAddedWhateverTheSignOfD)
{
    const std::vector<reference::Sight> sights = References();
    ASSERT_EQ(sights.size(), 7u);
    const Reduction r = FromReference(sights[5]);  // negative d near the zenith
    ASSERT_LT(r.p.TabD, 0);
    ASSERT_GT(r.p.DSDCorr, 0);
    EXPECT_EQ(r.p.TotCorrSign, "-");
    EXPECT_NEAR(r.p.TotCorr, -(r.p.d1Corr + r.p.d2Corr) + r.p.DSDCorr, 1e-5);
}

// "Always use DSD" can be changed only while the correction is not needed.
TEST(Pub229, TheStepDisablesTheDSDBoxWhileTheCorrectionIsNeeded)
{
    const std::vector<reference::Sight> sights = References();
    ASSERT_EQ(sights.size(), 7u);
    struct Case {
        std::size_t sight;
        bool enabled;
    };
    for (const Case k : {Case{0, false}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(sights[k.sight].name);
        m::Pub229Step step;
        m::MethodsVariables v;
        const m::MethodsControls c = ControlsOf(sights[k.sight].entries);
        Canvas canvas(10080, 5445);
        m::DecimalDegrees(c, v);
        step.Reduce(c, v, canvas);
        const std::vector<m::Enabled> enabled = step.EnabledControls();
        ASSERT_FALSE(enabled.empty());
        EXPECT_EQ(enabled.front(), (m::Enabled{m::Control::chkDSD, true}));
        EXPECT_EQ(enabled.back(), (m::Enabled{m::Control::chkDSD, k.enabled}));
    }
}

// ---- Altitudes, Ho and intercept as printed ------------------------------------------

TEST(Pub229, NegativeAltitudesAndHoPrintTheirSignBeforeTheDegrees)
{
    // From 80 N at LHA 180 the altitude is the declination less 10 degrees.
    // Hc 0°10.0' (Dec 10°10' N), Ho 0°-20.3': "-" in column 15, a = +30.3,
    // away.
    Reduction r;
    r.c.txtGHADeg = "180";
    r.c.txtLDeg = "80";
    r.c.txtDecDeg = "10";
    r.c.txtDecMin = "10";
    r.c.txtHoMin = "-20.3";
    r.Run();
    ASSERT_NEAR(HcMinutes(r.p), 10.0, 1e-9);
    EXPECT_NEAR(r.v.a, 30.3, 1e-9);
    std::vector<std::string> form = r.Form();
    EXPECT_TRUE(StartsWith(form[8], "Ho " + Blanks(11) + "-0°20.3'")) << form[8];
    EXPECT_EQ(form[8].find('-'), 14u);  // column 15
    EXPECT_TRUE(StartsWith(form[9], Blanks(13) + "a   30.3 miles A  Computed greater - Away")) << form[9];

    // Dec 9°42' N: the tabulated altitude -1°00.0', the computed one
    // -0°18.0', each with its degree sign in column 17.
    r.c.txtDecDeg = "9";
    r.c.txtDecMin = "42";
    r.c.txtHoMin = "";
    r.Run();
    ASSERT_NEAR(HcMinutes(r.p), -18.0, 1e-9);
    form = r.Form();
    EXPECT_TRUE(StartsWith(form[5], "Tab Hc " + Blanks(7) + "-1°00.0'")) << form[5];
    EXPECT_TRUE(StartsWith(form[7], "Hc " + Blanks(11) + "-0°18.0'")) << form[7];
}

// A contrary declination under one degree: the next degree is 1 degree
// contrary, the previous 1 degree of the latitude's name (the reference
// sight's d and DSD above check the values).
TEST(Pub229, AContraryDeclinationUnderOneDegreeLooksBothWaysAcrossTheEquator)
{
    const std::vector<reference::Sight> sights = References();
    ASSERT_EQ(sights.size(), 7u);
    const Reduction r = FromReference(sights[4]);
    EXPECT_EQ(r.p.TabDec, 0);
    EXPECT_EQ(r.p.DecStep, -1);
    EXPECT_LT(r.p.NextHc, r.v.Hc);
    EXPECT_GT(r.p.PrevHc, r.v.Hc);
    const std::vector<std::string> form = r.Form();
    EXPECT_TRUE(Holds(form[3], Blanks(20) + "CONTRARY NAME")) << form[3];
}

TEST(Pub229, NoEntryPrintsANonNumber)
{
    // At the pole and in the zenith the formulas meet their guards.
    for (const auto& [lDeg, decDeg, gha] : {std::tuple{"90", "20", "30"}, std::tuple{"40", "40", "0"},
                                            std::tuple{"0", "0", "0"}}) {
        Reduction r;
        r.c.txtLDeg = lDeg;
        r.c.txtDecDeg = decDeg;
        r.c.txtGHADeg = gha;
        r.Run();
        EXPECT_FALSE(PrintsNonNumber(FormText([&r](Canvas& canvas) { m::Display229(r.c, r.v, r.p, canvas); })))
            << lDeg << " " << decDeg << " " << gha;
        EXPECT_TRUE(std::isfinite(r.v.a));
    }
}

} // namespace
