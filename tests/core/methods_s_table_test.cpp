// The S-Table: its S and C values against bc's logarithms
// (tests/data/s_table_values.txt, tools/s_table_reference.sh), the worked
// sight in both versions value by value and as printed, the zero values and
// entries, the side of K, and the Farley form's signs.

#include "core/tools/methods/decimal_degrees.h"
#include "core/tools/methods/position.h"
#include "core/tools/methods/s_table.h"
#include "core/tools/methods/work_form.h"
#include "core/tools/methods/workbench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace m = core::tools::methods;
using core::frame::Canvas;

// Builds a run of n spaces for assembling the expected form lines; n is cast to size_t, so a
// negative count would not give an empty string.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Fills the controls the way the form's boxes would hold them as text; latitude minutes and the
// whole longitude are fixed at zero, so the GHA passed in is also the LHA (GHA 350 gives LHA 350
// below).
m::MethodsControls Sight(std::string gha, std::string ghaMin, std::string dec, std::string decMin, std::string decName,
                         std::string ho, std::string hoMin, std::string lat, std::string latName, bool farley = false)
{
    m::MethodsControls c;
    c.txtGHADeg = std::move(gha);
    c.txtGHAMin = std::move(ghaMin);
    c.txtDecDeg = std::move(dec);
    c.txtDecMin = std::move(decMin);
    c.cboDec = std::move(decName);
    c.txtHoDeg = std::move(ho);
    c.txtHoMin = std::move(hoMin);
    c.txtLDeg = std::move(lat);
    c.txtLMin = "0";
    c.cboL = std::move(latName);
    c.txtLoDeg = "0";
    c.txtLoMin = "0";
    c.optFarley = farley;
    return c;
}

/// LHA 30° W, Dec 20°00' N, DR L 40°00' N, Ho 57°20'.
m::MethodsControls Worked(bool farley = false) { return Sight("30", "0", "20", "0", "N", "57", "20", "40", "N", farley); }

// Runs the S-Table reduction once, at construction: DecimalDegrees fills v from the text controls,
// STable is handed that v to compute the table values, and EstimatedPosition then works the EP
// from v, so the three calls keep this order.
struct Reduced {
    m::MethodsControls c;
    m::MethodsVariables v;
    m::STableValues s;

    explicit Reduced(m::MethodsControls controls) : c(std::move(controls))
    {
        m::DecimalDegrees(c, v);
        s = m::STable(c, v);
        m::EstimatedPosition(v);
    }
    // Each call draws on a fresh canvas, opening the work form with BeginWorkForm before
    // DisplaySTable, and returns the canvas's text lines in order; the worked sight gives twelve
    // lines.
    std::vector<std::string> Form() const
    {
        Canvas canvas(10080, 5445);
        m::BeginWorkForm(canvas, false);
        m::DisplaySTable(c, v, s, canvas);
        std::vector<std::string> lines;
        for (const core::frame::TextLine& line : canvas.TextLines())
            lines.push_back(line.text);
        return lines;
    }
};

TEST(STableValues, SAndCValuesAsBcGivesThem)
{
    // Resolved from this source file's location, two directories up and then into data, so the
    // test does not depend on the working directory.
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "s_table_values.txt";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::string line;
    std::getline(in, line);
    // rfind from position 0 is a prefix check on the header line.
    ASSERT_EQ(line.rfind("# s-table reference: bc -l", 0), 0u) << line;
    int rows = 0;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        double x = 0, sP = 0, cP = 0, sF = 0, cF = 0;
        // Each row holds the angle, then S and C for Pepperday (false) and for Farley (true),
        // checked to 1e-4.
        ASSERT_TRUE(row >> x >> sP >> cP >> sF >> cF) << line;
        EXPECT_NEAR(m::CscS(x, false), sP, 1e-4) << x;
        EXPECT_NEAR(m::SecS(x, false), cP, 1e-4) << x;
        EXPECT_NEAR(m::CscS(x, true), sF, 1e-4) << x;
        EXPECT_NEAR(m::SecS(x, true), cF, 1e-4) << x;
        // The other side of the circle reads the same values.
        EXPECT_EQ(m::CscS(360 - x, false), m::CscS(x, false)) << x;
        EXPECT_EQ(m::SecS(180 + x, true), m::SecS(x, true)) << x;
        // AngleOfS, the inverse of the Pepperday S, is checked only for angles below 80 degrees.
        if (x < 80) {
            EXPECT_NEAR(m::AngleOfS(sP, false), x, 1e-6) << x;
        }
        ++rows;
    }
    EXPECT_GE(rows, 15);
    // At zero the S values are fixed numbers: 999.999 for Pepperday and 1000.0 for Farley, the
    // Farley one also at 360.
    EXPECT_EQ(m::CscS(0, false), 999.999F);
    EXPECT_EQ(m::CscS(0, true), 1000.0F);
    EXPECT_EQ(m::CscS(360, true), 1000.0F);
    EXPECT_EQ(m::AngleOfS(0, true), 90);
    EXPECT_GT(m::SecS(90, true), 1600);  // finite: cos 90 is not exactly 0 in doubles
}

// In these expected values each Farley S or C is about 1.06 times the Pepperday one (28.385 to
// 30.103, 2.547 to 2.701), while K, K-lat, Hc, the intercept and the azimuth are the same in both.
TEST(STable, WorkedSightInBothVersions)
{
    struct Expected {
        float S1, C2, S2, S3, C3, S4, C5, SHc, C6, S7;
    };
    const Expected pepperday{28.385F, 2.547F, 43.936F, 30.932F, 5.104F, 38.832F, 1.874F, 6.978F, 25.439F, 5.493F};
    const Expected farley{30.103F, 2.701F, 46.595F, 32.804F, 5.413F, 41.182F, 1.987F, 7.4F, 26.978F, 5.826F};
    for (const bool isFarley : {false, true}) {
        SCOPED_TRACE(isFarley ? "Farley" : "Pepperday");
        const Expected& e = isFarley ? farley : pepperday;
        const Reduced r(Worked(isFarley));
        const m::STableValues& s = r.s;
        EXPECT_NEAR(s.S1, e.S1, 1e-4);
        EXPECT_NEAR(s.C2, e.C2, 1e-4);
        EXPECT_NEAR(s.S2, e.S2, 1e-4);
        EXPECT_NEAR(s.S3, e.S3, 1e-4);
        EXPECT_NEAR(s.C3, e.C3, 1e-4);
        EXPECT_NEAR(s.S4, e.S4, 1e-4);
        EXPECT_NEAR(s.C5, e.C5, 1e-4);
        EXPECT_NEAR(s.SHc, e.SHc, 1e-4);
        EXPECT_NEAR(s.C6, e.C6, 1e-4);
        EXPECT_NEAR(s.S7, e.S7, 1e-4);
        EXPECT_EQ(s.KEntry.deg, 22);
        EXPECT_EQ(s.KEntry.min, 48);
        // K-lat is the latitude less K: 40°00' - 22°48' = 17°12'.
        EXPECT_EQ(s.KLEntry.deg, 17);
        EXPECT_EQ(s.KLEntry.min, 12);
        EXPECT_EQ(s.HcAbs.deg, 57);
        EXPECT_EQ(s.HcAbs.min, 30);
        // The intercept is Hc less Ho: 57°30' - 57°20' = 10 minutes, printed "-10 Away" on the
        // form.
        EXPECT_EQ(r.v.a, 10);
        EXPECT_EQ(s.Z, 119);
        // Z is 119 from N towards W, so ZN = 360 - 119 = 241.
        EXPECT_EQ(r.v.ZN, 241);
        EXPECT_FALSE(s.KZone());
    }
}

TEST(STable, PepperdayWorkedSightAsPrinted)
{
    const std::vector<std::string> form = Reduced(Worked()).Form();
    const std::vector<std::string> expected = {
        Blanks(35) + "S TABLE SIGHT COMPUTATION",
        "LHA*" + Blanks(6) + "30°00'" + Blanks(8) + "S" + Blanks(4) + "28.385",
        "Dec*    N 20°00'" + Blanks(8) + "C+" + Blanks(4) + "2.547" + Blanks(9) + "S" + Blanks(4) + "43.936",
        Blanks(24) + "S" + Blanks(4) + "30.932" + Blanks(9) + "C-" + Blanks(4) + "5.104" + Blanks(9) + "C" +
            Blanks(5) + "5.104" + Blanks(9) + "S" + Blanks(4) + "30.932",
        "K" + Blanks(9) + "22°48' <- <- <- <- <- <- <- <- <- " + "S" + Blanks(4) + "38.832",
        "lat     N 40°00'",
        "K-lat" + Blanks(5) + "17°12'  -> -> -> -> -> -> -> -> -> -> -> -> -> ->" + Blanks(5) + "C+" + Blanks(4) +
            "1.874",
        "Comp. alt 57°30'  <- <- <- <- <- <- <- <- <- <- <- <- <- <- <- " + Blanks(1) + "S" + Blanks(5) + "6.978" +
            Blanks(9) + "C-" + Blanks(3) + "25.439",
        "obs.alt" + Blanks(3) + "57°20'",
        "intercept" + Blanks(3) + "-10 Away" + Blanks(4) + "Azimuth 241° <- <- <-  Mer. Bg. N 119° W <- <- <- <- <- <- " +
            Blanks(1) + "S" + Blanks(5) + "5.493",
    };
    // Asserted first so the loop below cannot index past the form's end.
    ASSERT_EQ(form.size(), 12u);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(form[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(form[10].rfind(Blanks(29) + "EP L 40°", 0), 0u) << form[10];
    EXPECT_EQ(form[11], "*Table entry values");
}

// Farley names its rows S1, C2, LAT, K-lat(K'), Hc, Ho and Doffset; with the declination and
// latitude both S the K row reads "-", the east LHA prints with a minus, and the bottom row names
// Zo and E.
TEST(STable, FarleyNamesSignsAndAnEastLHA)
{
    // LHA 350: the LHA is printed as -10°00' with the sign in column 9.
    m::MethodsControls east = Sight("350", "0", "20", "0", "S", "30", "0", "35", "S", true);
    const Reduced r(east);
    EXPECT_EQ(r.v.LHA, 350);
    const std::vector<std::string> form = r.Form();
    ASSERT_EQ(form.size(), 12u);
    EXPECT_EQ(form[1].rfind("LHA*    - 10°00'" + Blanks(8) + "S1", 0), 0u) << form[1];
    EXPECT_EQ(form[2].rfind("DEC*    - 20°00'" + Blanks(8) + "C2", 0), 0u) << form[2];
    EXPECT_EQ(form[5], "LAT     - 35°00'");
    EXPECT_EQ(form[6].rfind("K-lat(K')", 0), 0u) << form[6];
    EXPECT_EQ(form[7].rfind("Hc", 0), 0u) << form[7];
    EXPECT_EQ(form[8].rfind("Ho" + Blanks(8) + "30°00'", 0), 0u) << form[8];
    EXPECT_EQ(form[9].rfind("Doffset", 0), 0u) << form[9];
    EXPECT_NE(form[9].find("Zn"), std::string::npos);
    EXPECT_NE(form[9].find("Zo S "), std::string::npos);
    EXPECT_NE(form[9].find(" E <-"), std::string::npos);
    EXPECT_NE(form[9].find("S7"), std::string::npos);

    // Contrary names: "+" and the Farley K ~ L label.
    const Reduced contrary(Sight("30", "0", "20", "0", "S", "30", "0", "40", "N", true));
    // With contrary names the K row takes "+", in the Farley form as "K+lat(K')" and in the
    // Pepperday form as "K+lat ".
    EXPECT_EQ(contrary.Form()[6].rfind("K+lat(K')", 0), 0u);
    EXPECT_EQ(Reduced(Sight("30", "0", "20", "0", "S", "30", "0", "40", "N")).Form()[6].rfind("K+lat ", 0), 0u);
}

TEST(STable, EntriesZeroValuesAndTheSideOfK)
{
    // LHA 0°00' gives 999.999 in both versions; 359°59.7' rounds to 360°00'.
    EXPECT_EQ(Reduced(Sight("0", "0", "20", "0", "N", "10", "0", "40", "N")).s.S1, 999.999F);
    EXPECT_EQ(Reduced(Sight("0", "0", "20", "0", "N", "10", "0", "40", "N", true)).s.S1, 999.999F);
    const Reduced at360(Sight("359", "59.7", "20", "0", "N", "10", "0", "40", "N"));
    EXPECT_EQ(at360.s.lha.deg, 360);
    EXPECT_EQ(at360.s.lha.min, 0);
    EXPECT_EQ(at360.s.S1, 999.999F);
    EXPECT_EQ(Reduced(Sight("359", "59.7", "20", "0", "N", "10", "0", "40", "N", true)).s.S1, 1000.0F);

    // A declination of 0: the zero value of S and a C of 0.
    const Reduced dec0(Sight("30", "0", "0", "0", "N", "10", "0", "40", "N"));
    EXPECT_EQ(dec0.s.S2, 999.999F);
    EXPECT_EQ(dec0.s.C2, 0);
    EXPECT_EQ(Reduced(Sight("30", "0", "0", "0", "N", "10", "0", "40", "N", true)).s.S2, 1000.0F);
    // 20°30.4' enters as 20°30'.
    const Reduced dec(Sight("30", "0", "20", "30.4", "N", "10", "0", "40", "N"));
    EXPECT_EQ(dec.s.dec.deg, 20);
    EXPECT_EQ(dec.s.dec.min, 30);

    // K from the other side from a meridian angle of 90 on.
    struct SideCase {
        const char* gha;
        bool turned;
    };
    for (const SideCase k : {SideCase{"270", true}, SideCase{"269", true}, SideCase{"89", false}}) {
        const Reduced r(Sight(k.gha, "0", "20", "0", "N", "10", "0", "40", "N"));
        const double kFromS4 = m::AngleOfS(r.s.S4, false);
        EXPECT_NEAR(r.s.K, k.turned ? 180 - kFromS4 : kFromS4, 1e-3) << k.gha;
    }
}

TEST(STable, ContraryNamesBelowTheHorizonAndTheWeakZone)
{
    // Contrary names at LHA 100 put K-lat past 90 and Hc below the horizon; with Ho at -20', a =
    // Hc - Ho in minutes, -HcAbs + 20.
    const Reduced below(Sight("100", "0", "20", "0", "S", "0", "-20", "40", "N"));
    ASSERT_GT(below.s.KL, 90);
    EXPECT_LT(below.s.HcEntry, 0);
    EXPECT_LT(below.v.Htot, 0);
    EXPECT_EQ(below.v.a, -(60 * below.s.HcAbs.deg + below.s.HcAbs.min) + 20);
    const std::vector<std::string> form = below.Form();
    const std::string deg = std::to_string(below.s.HcAbs.deg);
    // Padding keeps the degree digits right-aligned: one blank before "-" for a one-digit degree,
    // none for two.
    EXPECT_EQ(form[7].rfind("Comp. alt" + Blanks(2 - static_cast<int>(deg.size())) + "-" + deg + "°", 0),
              0u)
        << form[7];
    // Exact spherical altitude, for the sign and size.
    constexpr double rad = 3.14159265358979323846 / 180;
    const double hc = std::asin(std::sin(40 * rad) * std::sin(-20 * rad) +
                                std::cos(40 * rad) * std::cos(20 * rad) * std::cos(100 * rad)) /
                      rad;
    EXPECT_NEAR(below.v.Htot, hc, 3.0 / 60);

    // K about 85 takes the C value of R itself and marks the form.
    const Reduced zone(Sight("88", "0", "20", "0", "N", "14", "15", "40", "N"));
    EXPECT_TRUE(zone.s.interpolated);
    EXPECT_TRUE(zone.s.KZone());
    EXPECT_NEAR(zone.s.C3, m::KeepS(m::SecS(zone.s.R, false)), 1e-6);
    const std::vector<std::string> zoneForm = zone.Form();
    EXPECT_NE(zoneForm[3].find("**"), std::string::npos);
    EXPECT_EQ(zoneForm[11], "*Table entry values   **If K is between 82° and 98° this C is interpolated.");
}

// Run through the workbench chain, the S-Table completes with no messages and shows frameS and
// Line6; either optional stays empty if the control is missing from the outcome, and then its
// check fails too.
TEST(STable, ThroughTheChainNeverRefuses)
{
    m::Workbench bench;
    Canvas canvas(10080, 5445);
    const m::ChainOutcome out = bench.RunChain(m::Method::STable, Worked(), canvas);
    EXPECT_EQ(out.status, m::ChainOutcome::Status::Completed);
    EXPECT_TRUE(out.messages.empty());
    std::optional<bool> frameS, line6;
    for (const m::Shown& s : out.controls) {
        if (s.control == m::Control::frameS)
            frameS = s.shown;
        if (s.control == m::Control::Line6)
            line6 = s.shown;
    }
    EXPECT_EQ(frameS, true);
    EXPECT_EQ(line6, true);
    EXPECT_EQ(canvas.TextLines().size(), 12u);
}

} // namespace
