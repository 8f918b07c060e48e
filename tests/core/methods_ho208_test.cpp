// H.O. 208: Hc and Zn of a spread of sights against the spherical triangle of
// the assumed position, the assumed position itself, the refused LHAs, the
// assumed latitude of 0 (which names the latitude for the method only, never
// in the user's box), the work form's lines, and the intercepts across zero
// altitude and of zero worked apart by tools/ho208_reference.py.

#include "core/tools/methods/decimal_degrees.h"
#include "core/tools/methods/ho208.h"
#include "core/tools/methods/position.h"
#include "core/tools/methods/work_form.h"
#include "core/tools/methods/workbench.h"
#include "tests/core/methods_tables_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace m = core::tools::methods;
using core::frame::Canvas;

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

m::MethodsControls Sight(std::string gha, std::string ghaMin, std::string lo, std::string loName, std::string dec,
                         std::string decName, std::string ho, std::string hoMin, std::string lat, std::string latMin,
                         std::string latName)
{
    m::MethodsControls c;
    c.txtGHADeg = std::move(gha);
    c.txtGHAMin = std::move(ghaMin);
    c.txtLoDeg = std::move(lo);
    c.txtLoMin = "0";
    c.cboLo = std::move(loName);
    c.txtDecDeg = std::move(dec);
    c.txtDecMin = "0";
    c.cboDec = std::move(decName);
    c.txtHoDeg = std::move(ho);
    c.txtHoMin = std::move(hoMin);
    c.txtLDeg = std::move(lat);
    c.txtLMin = std::move(latMin);
    c.cboL = std::move(latName);
    return c;
}

struct Reduced {
    m::MethodsControls c;
    m::MethodsVariables v;
    m::HO208Outcome out;

    explicit Reduced(m::MethodsControls controls) : c(std::move(controls))
    {
        m::DecimalDegrees(c, v);
        out = m::HO208(c, v);
        if (!out.refused)
            m::AssumedPositionResults(v);
    }
    const m::HO208Values& h() const { return out.values; }
    std::vector<std::string> Form() const
    {
        Canvas canvas(10080, 5445);
        m::BeginWorkForm(canvas, true);
        m::Display208(c, v, out.values, canvas);
        std::vector<std::string> lines;
        for (const core::frame::TextLine& line : canvas.TextLines())
            lines.push_back(line.text);
        return lines;
    }
};

struct Exact {
    double hc, zn;  ///< degrees
};

/// The spherical triangle of the assumed position: latitude and declination
/// signed north positive, LHA west.
Exact Triangle(double asmLat, double dec, double asmLHA)
{
    constexpr double rad = std::numbers::pi / 180;
    const double l = asmLat * rad, d = dec * rad, t = asmLHA * rad;
    const double hc = std::asin(std::sin(l) * std::sin(d) + std::cos(l) * std::cos(d) * std::cos(t));
    double zn = std::atan2(-std::cos(d) * std::sin(t), std::cos(l) * std::sin(d) - std::sin(l) * std::cos(d) * std::cos(t)) /
                rad;
    if (zn < 0)
        zn += 360;
    return {hc / rad, zn};
}

struct TriangleCase {
    const char* name;
    m::MethodsControls c;
};

TEST(HO208, AgreesWithTheTriangleOfTheAssumedPosition)
{
    const TriangleCase cases[] = {
        {"west, same names", Sight("30", "0", "0", "W", "20", "N", "57", "20", "40", "0", "N")},
        {"east of the meridian", Sight("350", "0", "0", "W", "20", "N", "60", "0", "40", "0", "N")},
        {"t above 90, same names", Sight("110", "0", "0", "W", "20", "N", "10", "0", "40", "0", "N")},
        {"contrary names", Sight("45", "0", "0", "W", "15", "S", "20", "0", "35", "0", "N")},
        {"south latitude", Sight("300", "0", "0", "W", "10", "S", "30", "0", "25", "0", "S")},
        {"d+b beyond 90, the pole's side", Sight("60", "0", "0", "W", "70", "N", "40", "0", "50", "0", "N")},
        {"east DR, GHA minutes", Sight("40", "12.4", "20", "E", "12", "N", "30", "0", "35", "0", "N")},
        {"below the horizon", Sight("120", "0", "0", "W", "20", "S", "0", "-20", "40", "0", "N")},
        {"equator, t above 90", Sight("100", "0", "0", "W", "20", "N", "0", "-20", "0", "20", "S")},
    };
    for (const TriangleCase& k : cases) {
        const Reduced r(k.c);
        ASSERT_FALSE(r.out.refused) << k.name;
        const double asmLat = std::fabs(r.v.AsmL) < 1e-9 ? 0 : r.v.AsmL;
        const Exact e = Triangle(asmLat, r.v.Dec, r.v.AsmLHA);
        EXPECT_NEAR(r.v.Htot, e.hc, 0.11 / 60) << k.name;
        double dz = std::fmod(r.v.ZN - e.zn + 720, 360);
        if (dz > 180)
            dz -= 360;
        // Z' and Z'' are each kept to 0.1 degree.
        EXPECT_NEAR(dz, 0, 0.101) << k.name << " Zn " << r.v.ZN << " exact " << e.zn;
        // The intercept from Hc at 0.1' and Ho in minutes.
        EXPECT_NEAR(r.v.a, r.v.Htot * 60 - r.v.Ho * 60, 1e-6) << k.name;
    }
}

TEST(HO208, TheAssumedPositionAndTheRefusedHourAngles)
{
    struct Case {
        const char* gha;
        bool refused;
        double asmLHA;
    };
    for (const Case k : {Case{"359.6", true, 360}, Case{"0.4", true, 0}, Case{"179.5", true, 180},
                         Case{"0.5", false, 1}, Case{"181", false, 181}}) {
        // The degrees box takes whole degrees: the fraction goes in the minutes.
        const double gha = std::stod(k.gha);
        m::MethodsControls c = Sight(std::to_string(static_cast<int>(gha)), std::to_string((gha - int(gha)) * 60), "0",
                                     "W", "20", "N", "30", "0", "40", "0", "N");
        const Reduced r(c);
        EXPECT_EQ(r.out.refused, k.refused) << k.gha;
        EXPECT_EQ(r.v.AsmLHA, k.asmLHA) << k.gha;
    }
    EXPECT_EQ(std::string(m::kHO208LHAMessage),
              "For H.O. 208, LHA (GHA - LoW, GHA + LoE) to nearest whole degree cannot be 0\u00BA or 180\u00BA.");

    // An east DR: the assumed longitude's minutes are 60' less the GHA's.
    const Reduced east(Sight("40", "12.4", "20", "E", "12", "N", "30", "0", "35", "0", "N"));
    EXPECT_EQ(east.h().AsmLoMin, 47.6);
    const Reduced whole(Sight("40", "0", "20", "E", "12", "N", "30", "0", "35", "0", "N"));
    EXPECT_EQ(whole.h().AsmLoMin, 0);
    const std::vector<std::string> form = east.Form();
    EXPECT_EQ(form[2], "Asm Lo (+)  19°47.6'E");  // within 30' of the DR's 20°E
}

TEST(HO208, AnAssumedLatitudeOfZeroTakesTheDeclinationsNameForItselfOnly)
{
    m::Workbench bench;
    Canvas canvas(10080, 5445);
    const m::MethodsControls c = Sight("30", "0", "0", "W", "20", "N", "50", "0", "0", "20", "S");
    const m::ChainOutcome out = bench.RunChain(m::Method::HO208, c, canvas);
    ASSERT_EQ(out.status, m::ChainOutcome::Status::Completed);
    const Reduced r(c);
    EXPECT_EQ(r.h().bDeg, 90);
    EXPECT_EQ(r.h().bMin, 0);
    EXPECT_EQ(r.h().bName, "N");
    EXPECT_EQ(r.h().latName, "N");
    EXPECT_EQ(c.cboL, "S");  // the user's box is the window's: nothing here writes it
    EXPECT_LT(r.v.L, 0);     // the DR stays south for the position step
    const std::vector<std::string> form = r.Form();
    EXPECT_EQ(form[5].rfind("Asm L " + Blanks(7) + "0°N", 0), 0u) << form[5];
}

// d+b of exactly 90: the cotangent is 0 and D is 0, so C+D is C.
TEST(HO208, ADbOfNinetyGivesAZeroD)
{
    const Reduced first(Sight("30", "0", "0", "W", "20", "N", "30", "0", "40", "0", "N"));
    ASSERT_GT(first.h().bMin, 0);
    m::MethodsControls c = first.c;
    c.txtDecDeg = std::to_string(89 - first.h().bDeg);
    c.txtDecMin = std::to_string(60 - first.h().bMin);
    c.cboDec = first.h().bName;
    const Reduced r(c);
    ASSERT_FALSE(r.out.refused);
    EXPECT_EQ(r.h().DbDeg, 90);
    EXPECT_EQ(r.h().DbMin, 0);
    EXPECT_EQ(r.h().LogD, 0);
    EXPECT_EQ(r.h().LogCD, r.h().LogC);
    EXPECT_EQ(r.h().LogB, 0);
}

TEST(HO208, WorkFormLines)
{
    const Reduced r(Sight("30", "0", "0", "W", "20", "N", "57", "20", "40", "0", "N"));
    const std::vector<std::string> form = r.Form();
    ASSERT_EQ(form.size(), 13u);  // the empty line between them holds no text
    EXPECT_EQ(form[0], Blanks(44) + "H.O. 208");
    EXPECT_EQ(form[1], "GHA" + Blanks(9) + "30°00.0'");
    EXPECT_EQ(form[2].rfind("Asm Lo ( )   0°00.0'", 0), 0u) << form[2];
    EXPECT_EQ(form[3], "Asm LHA" + Blanks(5) + "30°");
    EXPECT_EQ(form[4], "t" + Blanks(11) + "30°W" + Blanks(8) + "d" + Blanks(2) + "20°00.0'N");
    EXPECT_EQ(form[5].rfind("Asm L " + Blanks(6) + "40°N" + Blanks(8) + "b", 0), 0u) << form[5];
    EXPECT_NE(form[5].find("   ->"), std::string::npos);
    EXPECT_EQ(form[6].rfind(Blanks(22) + "d+b", 0), 0u) << form[6];
    EXPECT_EQ(form[7].rfind("Hc" + Blanks(7) + "57°", 0), 0u) << form[7];
    EXPECT_EQ(form[8].rfind("Ho" + Blanks(7) + "57°20.0'", 0), 0u) << form[8];
    EXPECT_NE(form[9].find(" nm A     Computed greater - Away"), std::string::npos) << form[9];
    EXPECT_NE(form[9].find("Zn    241°"), std::string::npos) << form[9];
    EXPECT_EQ(form[10].rfind(Blanks(34) + "AP/EP L ", 0), 0u);
    EXPECT_EQ(form[11].rfind(Blanks(34) + "DR-LOP Distance ", 0), 0u);
    EXPECT_EQ(form[12].rfind(Blanks(34) + "   EP L ", 0), 0u);

    // A negative Hc and Ho carry their signs before the degrees.
    const Reduced below(Sight("120", "0", "0", "W", "20", "S", "0", "-20", "40", "0", "N"));
    ASSERT_LT(below.v.Htot, 0);
    const std::vector<std::string> belowForm = below.Form();
    const std::string hcDeg = std::to_string(below.h().HcDeg);
    EXPECT_EQ(belowForm[7].rfind("Hc" + Blanks(8 - static_cast<int>(hcDeg.size())) + "-" + hcDeg + "°", 0), 0u)
        << belowForm[7];
    EXPECT_EQ(belowForm[8].rfind("Ho" + Blanks(7) + "-0°20.0'", 0), 0u) << belowForm[8];
    EXPECT_NE(belowForm[9].find("T     Observed greater - Toward"), std::string::npos) << belowForm[9];
}

// Hc 0°10.0' against an Ho of 0°-20', and two intercepts of zero (the DR on
// the assumed position and away from it), as tests/data/ho208_reference.txt
// works them from the right spherical triangles.
TEST(HO208, InterceptsAcrossZeroAltitudeAndOfZero)
{
    namespace t = methods_tables;
    const std::vector<reference::Sight> sights =
        reference::ReadSights("ho208_reference.txt", "# ho208 reference: H.O. 208 sight reductions");
    ASSERT_EQ(sights.size(), 3u);
    for (const reference::Sight& s : sights) {
        SCOPED_TRACE(s.name);
        const Reduced r(t::ControlsOf(s.entries));
        ASSERT_FALSE(r.out.refused);
        const auto& x = s.expect;
        EXPECT_EQ(r.v.AsmL, x.at("AsmL"));
        EXPECT_EQ(r.v.AsmLHA, x.at("AsmLHA"));
        EXPECT_NEAR(m::AsmLoSigned(r.v), x.at("AsmLoWest"), 1e-6);
        EXPECT_NEAR(r.v.Htot * 60, x.at("Hc"), t::kTableValue);
        EXPECT_NEAR(r.h().ZPrime, x.at("Z1"), t::kTableValue);
        EXPECT_NEAR(r.h().ZSecond, x.at("Z2"), t::kTableValue);
        EXPECT_NEAR(r.v.Z, x.at("Z"), t::kTableValue);
        EXPECT_NEAR(r.v.ZN, x.at("ZN"), t::kTableValue);
        // Ho is kept to 0.00001 degree (0.0006').
        EXPECT_NEAR(r.v.a, x.at("a"), 1e-3);
        t::ExpectPositions(r.v, x);

        // The intercept's line: Away for a positive one, no word for 0.
        const std::vector<std::string> form = r.Form();
        ASSERT_EQ(form.size(), 13u);
        const std::string a = x.at("a") == 0 ? "0.0" : "30.0";
        EXPECT_EQ(form[9].rfind("a" + Blanks(15 - static_cast<int>(a.size())) + a + " nm ", 0), 0u) << form[9];
        const std::string afterNm = form[9].substr(form[9].find(" nm ") + 4);
        if (x.at("a") > 0) {
            EXPECT_TRUE(t::StartsWith(afterNm, "A     Computed greater - Away")) << form[9];
        } else {
            for (const char* word : {"Toward", "Away", "greater"})
                EXPECT_FALSE(t::Holds(form[9], word)) << form[9];
        }
        // The DR-LOP distance's name: a blank for 0 (a line's last blanks
        // are not kept).
        const std::string& lop = form[11];
        ASSERT_NE(lop.find(" nm"), std::string::npos) << lop;
        const std::string lopName = lop.substr(lop.find(" nm") + 3);
        EXPECT_EQ(lopName.find_first_not_of(' ') == std::string::npos, x.at("DRLOPDistance") == 0) << lop;
    }

    // Across zero altitude: Hc without a sign, Ho with its minus, 30' Away.
    const Reduced across(t::ControlsOf(sights[0].entries));
    const std::vector<std::string> form = across.Form();
    EXPECT_EQ(form[7].rfind("Hc" + Blanks(8) + "0°10.0'", 0), 0u) << form[7];
    EXPECT_EQ(form[8].rfind("Ho" + Blanks(7) + "-0°20.0'", 0), 0u) << form[8];
    EXPECT_TRUE(t::Holds(form[11], "DR-LOP Distance 43.7 nm A")) << form[11];
}

} // namespace
