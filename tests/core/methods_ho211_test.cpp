// H.O. 211: the A and B values against bc's logarithms
// (tests/data/ho211_tables.txt, tools/ho211_tables_reference.sh), the
// textbook's worked sight value by value in both versions and as printed,
// the entries' rounding and refusals, the weak zone of K, and the altitude
// and azimuth of a spread of sights against the exact spherical triangle.

#include "core/tools/methods/decimal_degrees.h"
#include "core/tools/methods/ho211.h"
#include "core/tools/methods/position.h"
#include "core/tools/methods/work_form.h"
#include "core/tools/methods/workbench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace m = core::tools::methods;
using core::frame::Canvas;

// Builds a run of n spaces; the expected form lines are spelled with it so each gap's width can be
// counted against the printed columns.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Fills the boxes for one sight from their texts, with the longitude fixed at 0°00' so the LHA
// comes straight from the GHA unless a caller overwrites txtLoDeg and cboLo afterwards, as the
// spherical-triangle test does; original sets optOriginal, which picks the Original tables in
// place of the Compact ones.
m::MethodsControls Sight(std::string gha, std::string ghaMin, std::string dec, std::string decMin, std::string decName,
                         std::string ho, std::string hoMin, std::string lat, std::string latMin, std::string latName,
                         bool original = false)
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
    c.txtLMin = std::move(latMin);
    c.cboL = std::move(latName);
    c.txtLoDeg = "0";
    c.txtLoMin = "0";
    c.optOriginal = original;
    return c;
}

/// The textbook's sight: t 30°00' W, Dec 20°00' N, DR L 40°00' N, Ho 57°20'.
m::MethodsControls Worked(bool original = false)
{
    return Sight("30", "0", "20", "0", "N", "57", "20", "40", "0", "N", original);
}

/// A sight whose K lies about 84.4°, inside the weak zone.
m::MethodsControls InTheZone() { return Sight("88", "0", "20", "0", "N", "14", "15", "40", "0", "N"); }

// Runs the chain's steps on one sight in order: DecimalDegrees fills v from the boxes, HO211
// reduces from both, and EstimatedPosition runs only when HO211 did not refuse.
struct Reduced {
    m::MethodsControls c;
    m::MethodsVariables v;
    m::HO211Outcome out;

    // The order is needed because each step reads v as the step before left it.
    explicit Reduced(m::MethodsControls controls) : c(std::move(controls))
    {
        m::DecimalDegrees(c, v);
        out = m::HO211(c, v);
        if (!out.refused)
            m::EstimatedPosition(v);
    }
    const m::HO211Values& h() const { return out.values; }
    std::vector<std::string> Form() const
    {
        // Form draws on a fresh canvas on every call, so the returned lines hold only this sight's
        // work form, in the canvas's order and as text alone.
        Canvas canvas(10080, 5445);
        m::BeginWorkForm(canvas, false);
        m::Display211(c, v, out.values, canvas);
        std::vector<std::string> lines;
        for (const core::frame::TextLine& line : canvas.TextLines())
            lines.push_back(line.text);
        return lines;
    }
};

// Each data row holds the angle x, the raw A and B logarithms, then the printed A and B of the
// Compact tables and then those of the Original tables; the header check makes a wrong or stale
// file fail before any row is compared.
TEST(HO211Tables, AAndBValuesAsBcPrintsThem)
{
    // Two parent_path steps go from tests/core to tests, so the file is read from tests/data
    // beside the sources, whatever the working directory.
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "ho211_tables.txt";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::string line;
    std::getline(in, line);
    ASSERT_EQ(line.rfind("# ho211 tables reference: bc -l", 0), 0u) << line;
    int rows = 0;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        double x = 0, aRaw = 0, bRaw = 0, aC = 0, bC = 0, aO = 0, bO = 0;
        ASSERT_TRUE(row >> x >> aRaw >> bRaw >> aC >> bC >> aO >> bO) << line;
        // The tables keep the logarithm in 32 bits before rounding: within
        // that width of an exact half (log csc 45 = 15051.4998) it decides,
        // and either neighbour is the table's.
        const auto check = [&](float value, double raw, double printed, double tenthsBelow, const char* what) {
            // Raw values below the threshold (166 Compact, 239 Original) are printed to tenths and
            // the rest to whole units, so the rounding unit is 0.1 or 1 accordingly.
            const double unit = raw < tenthsBelow ? 0.1 : 1;
            // half is how far the raw value's fraction, in units, lies from an exact half: for
            // 15051.4998 in whole units it is |0.4998 − 0.5| = 0.0002.
            const double half = std::fabs(std::fmod(raw / unit, 1.0) - 0.5);
            // width is roughly a float's relative precision of the raw value, in units: 15051.4998
            // × 1.2e-7 ≈ 0.0018, which exceeds 0.0002, so that entry may be either neighbour,
            // within one unit.
            const double width = std::fabs(raw) * 1.2e-7 / unit;
            if (half <= width)
                EXPECT_NEAR(value, printed, unit * 1.001) << what << " " << x;
            else
                EXPECT_DOUBLE_EQ(value, static_cast<float>(printed)) << what << " " << x;
        };
        check(m::Csc211(x, false), aRaw, aC, 166, "A compact");
        check(m::Sec211(x, false), bRaw, bC, 166, "B compact");
        check(m::Csc211(x, true), aRaw, aO, 239, "A original");
        check(m::Sec211(x, true), bRaw, bO, 239, "B original");
        // Back from the A value to the angle, within the printed value's
        // half unit (about 0.5 / 100000 of a decade).
        if (x > 1 && x < 89) {
            EXPECT_NEAR(m::AngleOfA(aRaw), x, 1e-6) << x;
        }
        ++rows;
    }
    // A floor on the row count makes a truncated reference file fail instead of passing on a few
    // rows.
    EXPECT_GE(rows, 30);
    // AngleOfA gives 90 for an A of zero and for any negative A.
    EXPECT_EQ(m::AngleOfA(0), 90);
    EXPECT_EQ(m::AngleOfA(-3), 90);
    EXPECT_EQ(m::Sec211(90, false), 1621302.0F);  // cos 90 is not exactly 0 in doubles
}

// The worked numbers chain: A(R) = A(t) + B(d) = 30103 + 2701 = 32804; A(K) = A(d) − B(R) = 46595
// − 5413 = 41182; A(Hc) = B(R) + B(K~L) = 5413 + 1987 = 7400; A(Z) = A(R) − B(Hc) = 32804 − 26978
// = 5826.
TEST(HO211, WorkedSightValueByValue)
{
    const Reduced r(Worked());
    ASSERT_FALSE(r.out.refused);
    const m::HO211Values& h = r.h();
    EXPECT_EQ(h.At, 30103);
    EXPECT_EQ(h.Bd, 2701);
    EXPECT_EQ(h.Ad, 46595);
    EXPECT_EQ(h.AR, 32804);
    EXPECT_EQ(h.BR, 5413);
    EXPECT_EQ(h.BR2, 5413);
    EXPECT_EQ(h.AK, 41182);
    EXPECT_EQ(h.KEntry.deg, 22);
    EXPECT_EQ(h.KEntry.min, 48);
    EXPECT_EQ(h.KLEntry.deg, 17);
    EXPECT_EQ(h.KLEntry.min, 12);
    EXPECT_EQ(h.BKL, 1987);
    EXPECT_EQ(h.AHc, 7400);
    EXPECT_EQ(h.HcAbs.deg, 57);
    EXPECT_EQ(h.HcAbs.min, 30);
    EXPECT_EQ(h.BHc, 26978);
    EXPECT_EQ(h.AZ, 5826);
    EXPECT_EQ(h.ZEntry.deg, 119);
    EXPECT_EQ(h.ZEntry.min, 1);
    EXPECT_FALSE(h.interpolated);
    EXPECT_FALSE(h.KZone());
    // Hc 57°30' less Ho 57°20' gives an intercept of 10 miles away, and Z N 119°01' W gives Zn 360
    // − 119.02 ≈ 241.
    EXPECT_EQ(r.v.a, 10);
    EXPECT_EQ(std::lround(r.v.ZN), 241);
    EXPECT_EQ(r.v.L, 40);
    // Htot must lie within half a minute (1/120 of a degree) of 57°30'.
    EXPECT_NEAR(r.v.Htot, 57.5, 1.0 / 120);

    // The same sight with the half-minute tables.
    const Reduced o(Worked(true));
    // The Original tables bring Hc to 57°29', one minute lower, so the intercept drops to 9.
    EXPECT_EQ(o.h().HcAbs.deg, 57);
    EXPECT_EQ(o.h().HcAbs.min, 29);
    EXPECT_EQ(o.v.a, 9);
}

TEST(HO211, WorkedSightAsPrinted)
{
    const Reduced r(Worked());
    const std::vector<std::string> expected = {
        Blanks(23) + "INTERCEPT and AZIMUTH by AGETON'S METHOD (H.O. 211)",
        "t*" + Blanks(7) + "30°00'W" + Blanks(8) + "A" + Blanks(3) + "30103",
        "Dec*" + Blanks(5) + "20°00'N" + Blanks(8) + "B+" + Blanks(3) + "2701" + Blanks(11) + "A" + Blanks(3) + "46595",
        Blanks(24) + "A" + Blanks(3) + "32804" + Blanks(11) + "B-" + Blanks(3) + "5413" + Blanks(11) + "B" + Blanks(4) +
            "5413" + Blanks(11) + "A" + Blanks(3) + "32804",
        "K" + Blanks(8) + "22°48'N  <- <- <- <- <- <- <- <- " + Blanks(2) + "A" + Blanks(3) + "41182",
        "DR L" + Blanks(5) + "40°00'N",
        "K ~ L" + Blanks(4) + "17°12'  -> -> -> -> -> -> -> -> -> -> -> -> -> -> -> " + Blanks(2) + "B+" + Blanks(3) +
            "1987",
        "Hc" + Blanks(7) + "57°30'  <- <- <- <- <- <- <- <- <- <- <- <- <- <- <- " + Blanks(2) + "A" + Blanks(4) +
            "7400" + Blanks(11) + "B-" + Blanks(2) + "26978",
        "Ho" + Blanks(7) + "57°20'    Computed greater - Away",
        "a" + Blanks(11) + "10 miles A" + Blanks(7) + "Zn 241° <- <- <- <- <- Z N 119°01' W <- <- <- <- <- <- " + "A" +
            Blanks(4) + "5826",
    };
    // The form has 12 lines; the first ten are compared whole, while the EP line is checked only
    // by its prefix and its longitude because its figures come from the estimated-position step.
    const std::vector<std::string> form = r.Form();
    ASSERT_EQ(form.size(), 12u);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(form[i], expected[i]) << "line " << i + 1;
    // The EP line, from the estimated-position step (checked on its own).
    EXPECT_EQ(form[10].rfind(Blanks(29) + "EP L 40°", 0), 0u) << form[10];
    EXPECT_NE(form[10].find("      EP Lo 0°"), std::string::npos) << form[10];
    EXPECT_EQ(form[11], "*Table entry values");
}

// Tenths widen each angle by two characters, so the blanks after them shrink (6 in place of 8
// after t) and the K line's arrows shorten, keeping the A and B columns where they are.
TEST(HO211, OriginalVersionPrintsTenthsOfMinutes)
{
    const std::vector<std::string> form = Reduced(Worked(true)).Form();
    ASSERT_EQ(form.size(), 12u);
    const auto startsWith = [](const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; };
    EXPECT_PRED2(startsWith, form[1], "t*" + Blanks(7) + "30°00.0'W" + Blanks(6) + "A");
    EXPECT_PRED2(startsWith, form[4], "K" + Blanks(8) + "22°48.0'N  <- <- <- <- <- <- <-" + Blanks(4) + "A");
    EXPECT_PRED2(startsWith, form[7], "Hc" + Blanks(7) + "57°29.0'");
    EXPECT_PRED2(startsWith, form[9], "a" + Blanks(12) + "9.0 miles A");
    EXPECT_NE(form[9].find("Z N 119°"), std::string::npos);
    // Both versions end the azimuth line's arrows in the same column.
    const std::vector<std::string> compact = Reduced(Worked()).Form();
    // The last " A " on the azimuth line is the label before A(Z), so equal positions mean the
    // arrow runs end in the same column in both versions.
    EXPECT_EQ(form[9].rfind(" A "), compact[9].rfind(" A "));
}

// The entries at the table's step, the refusals and their order.
struct EntryCase {
    const char* name;
    const char* ghaMin;
    const char* decMin;
    bool original;
    std::optional<std::string> refusal;  ///< the message, or accepted
    double tMin;                         ///< accepted: the t entry's minutes
};

// Compact entries round to whole minutes (0.5' → 1', 29.5' → 30') and need at least 0.5'; Original
// entries round to half minutes (0.3' → 0.5', 29.7' → 29.5') and need at least 0.3'. When t and
// Dec are both too small, the message is the one for t.
TEST(HO211, EntriesAtTheStepAndTheRefusals)
{
    const std::string tCompact = "For Compact H.O. 211 without interpolation, meridian angle t must be at least 0.5'.";
    const std::string tOriginal = "For Original H.O. 211 without interpolation, meridian angle t must be at least 0.3'.";
    const std::string dCompact = "For Compact H.O. 211 without interpolation, Dec must be at least 0.5'.";
    const std::string dOriginal = "For Original H.O. 211 without interpolation, Dec must be at least 0.3'.";
    const EntryCase cases[] = {
        {"t 0.4' compact", "0.4", "0", false, tCompact, 0},
        {"t 0.5' compact", "0.5", "0", false, std::nullopt, 1},
        {"t 0.3' original", "0.3", "0", true, std::nullopt, 0.5},
        {"t 0.2' original", "0.2", "0", true, tOriginal, 0},
        {"t and Dec both too small: t first", "0.1", "0", false, tCompact, 0},
        {"Dec 0.4' compact", "10", "0.4", false, dCompact, 10},
        {"Dec 0.2' original", "10", "0.2", true, dOriginal, 10},
        {"Dec 0.3' original", "10", "0.3", true, std::nullopt, 10},
        {"t 29.5' compact goes up", "29.5", "0", false, std::nullopt, 30},
        {"t 29.7' original to the half", "29.7", "0", true, std::nullopt, 29.5},
    };
    for (const EntryCase& k : cases) {
        // Dec degrees 0 makes the declination's minutes count alone.
        m::MethodsControls c = Sight("0", k.ghaMin, std::string(k.decMin) == "0" ? "20" : "0", k.decMin, "N", "10",
                                     "0", "40", "0", "N", k.original);
        // The refusal flag must match the presence of an expected message, and the message text
        // must match word for word.
        const Reduced r(c);
        EXPECT_EQ(r.out.refused, k.refusal.has_value()) << k.name;
        if (k.refusal) {
            EXPECT_EQ(r.out.message, *k.refusal) << k.name;
        }
        EXPECT_EQ(r.h().t.min, k.tMin) << k.name;
    }

    // 44°59.5' carries into 45°00'.
    const Reduced carry(Sight("44", "59.5", "20", "0", "N", "10", "0", "40", "0", "N"));
    EXPECT_EQ(carry.h().t.deg, 45);
    EXPECT_EQ(carry.h().t.min, 0);
    // The declination's 0.5' goes to 0°01'.
    const Reduced dec(Sight("30", "0", "0", "0.5", "N", "10", "0", "40", "0", "N"));
    ASSERT_FALSE(dec.out.refused);
    EXPECT_EQ(dec.h().DecEntry, 1.0 / 60);
}

// K here falls between 82° and 98°, so the B of R is interpolated and the form grows to 14 lines,
// adding the footnote and the YELM rule after the table-entry note.
TEST(HO211, TheWeakZoneInterpolatesAndOffersTheSadlerTechnique)
{
    const Reduced r(InTheZone());
    ASSERT_FALSE(r.out.refused);
    EXPECT_TRUE(r.h().interpolated);
    EXPECT_TRUE(r.h().KZone());
    // tan K = tan d / cos t.
    EXPECT_NEAR(r.h().K, std::atan(std::tan(20 * std::numbers::pi / 180) / std::cos(88 * std::numbers::pi / 180)) * 180 /
                             std::numbers::pi,
                0.1);
    // BR is the B value of R itself, not of its table entry.
    EXPECT_EQ(r.h().BR, m::Sec211(r.h().R, false));
    const std::vector<std::string> form = r.Form();
    ASSERT_EQ(form.size(), 14u);
    EXPECT_NE(form[3].find("B-"), std::string::npos);
    EXPECT_NE(form[3].find("**"), std::string::npos);
    EXPECT_EQ(form[11], "*Table entry values   **If K is between 82° and 98° this B is interpolated.");
    EXPECT_EQ(form[12], Blanks(24) + "YELM rule:  Discard the sight if K is between 82° and 98°");
    EXPECT_EQ(form[13], Blanks(35) + " or use Sadler Technique.");

    // Through the chain: the check box is offered, and not for the worked sight.
    m::Workbench bench;
    Canvas canvas(10080, 5445);
    // Takes the shown state of the last chkSadler entry, or nullopt when the chain did not mention
    // the box, so comparing with true or false also fails when the box is absent.
    auto sadlerShown = [](const m::ChainOutcome& out) {
        std::optional<bool> shown;
        for (const m::Shown& s : out.controls)
            if (s.control == m::Control::chkSadler)
                shown = s.shown;
        return shown;
    };
    // One bench runs both sights in turn, so the worked sight must hide the check box again after
    // the zone sight showed it.
    const m::ChainOutcome zone = bench.RunChain(m::Method::HO211, InTheZone(), canvas);
    EXPECT_EQ(zone.status, m::ChainOutcome::Status::Completed);
    EXPECT_EQ(sadlerShown(zone), true);
    const m::ChainOutcome plain = bench.RunChain(m::Method::HO211, Worked(), canvas);
    EXPECT_EQ(sadlerShown(plain), false);
}

// The completed run first draws on this canvas, so the empty text afterwards shows that the
// refused run leaves none of the earlier form behind.
TEST(HO211, ARefusalLeavesTheVersionFrameHiddenAndPrintsNothing)
{
    m::Workbench bench;
    Canvas canvas(10080, 5445);
    ASSERT_EQ(bench.RunChain(m::Method::HO211, Worked(), canvas).status, m::ChainOutcome::Status::Completed);
    m::MethodsControls tiny = Worked();
    tiny.txtGHADeg = "0";
    // A t of 0°00.2' is below the Compact tables' 0.5' minimum, which triggers the refusal.
    tiny.txtGHAMin = "0.2";
    const m::ChainOutcome out = bench.RunChain(m::Method::HO211, tiny, canvas);
    EXPECT_EQ(out.status, m::ChainOutcome::Status::Refused);
    ASSERT_EQ(out.messages.size(), 1u);
    std::optional<bool> frame;
    for (const m::Shown& s : out.controls)
        if (s.control == m::Control::frame211)
            frame = s.shown;
    EXPECT_EQ(frame, false);
    EXPECT_TRUE(canvas.TextLines().empty());
}

// Altitude and azimuth against the exact spherical triangle: the tables'
// rounding keeps Hc within a couple of minutes and Z within a degree away
// from the weak zone, whatever the quadrant, name or hemisphere.
struct TriangleCase {
    const char* name;
    const char* gha;
    const char* lo;
    const char* loName;
    const char* dec;
    const char* decName;
    const char* lat;
    const char* latName;
    bool original;
};

// Hc comes from sin Hc = sin L sin d + cos L cos d cos LHA, and Zn from atan2 measured clockwise
// from north. The last case gives LHA 400 + 20 E − 360 = 60°, and LHA 350 puts t 10° east.
TEST(HO211, AgreesWithTheSphericalTriangle)
{
    const TriangleCase cases[] = {
        {"west, same names", "30", "0", "W", "20", "N", "40", "N", false},
        {"east (LHA 350)", "350", "0", "W", "20", "N", "40", "N", false},
        {"t above 90", "110", "0", "W", "20", "N", "40", "N", false},
        {"contrary names, below the horizon", "100", "0", "W", "20", "S", "40", "N", false},
        {"south latitude, same names", "45", "0", "W", "15", "S", "30", "S", true},
        {"south latitude, contrary names, east", "300", "0", "W", "10", "N", "25", "S", false},
        {"K below L, same names", "60", "0", "W", "5", "N", "50", "N", true},
        {"east longitude and a GHA above 360", "400", "20", "E", "12", "N", "35", "N", false},
    };
    constexpr double rad = std::numbers::pi / 180;
    for (const TriangleCase& k : cases) {
        m::MethodsControls c = Sight(k.gha, "0", k.dec, "0", k.decName, "10", "0", k.lat, "0", k.latName, k.original);
        c.txtLoDeg = k.lo;
        c.cboLo = k.loName;
        const Reduced r(c);
        ASSERT_FALSE(r.out.refused) << k.name;
        ASSERT_FALSE(r.h().KZone()) << k.name;
        const double lat = r.v.L * rad;
        const double dec = r.v.Dec * rad;
        const double lha = r.v.LHA * rad;
        const double hc = std::asin(std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(lha));
        const double zn = std::atan2(-std::cos(dec) * std::sin(lha),
                                     std::cos(lat) * std::sin(dec) - std::sin(lat) * std::cos(dec) * std::cos(lha)) /
                          rad;
        EXPECT_NEAR(r.v.Htot, hc / rad, 2.0 / 60) << k.name;
        EXPECT_NEAR(r.h().HcEntry, hc / rad, 2.0 / 60) << k.name;
        // Adding 720 keeps fmod's argument positive, so dz lands in (−180, 180]: ZN 359.8 against
        // zn −0.1 gives 1079.9 mod 360 = 359.9, then −0.1.
        double dz = std::fmod(r.v.ZN - zn + 720, 360);
        if (dz > 180)
            dz -= 360;
        EXPECT_NEAR(dz, 0, 0.5) << k.name << " Zn " << r.v.ZN;
        EXPECT_EQ(r.v.L < 0, std::string(k.latName) == "S") << k.name;
        // Toward or away by the printed parts.
        EXPECT_NEAR(r.v.a, (r.h().HcEntry - 10) * 60, 0.51) << k.name;
    }
}

// Contrary names with t at 100° put K~L above 90° and the body below the horizon, so Hc is
// negative.
TEST(HO211, ANegativeHcPrintsItsSignAndANegativeHoCounts)
{
    const Reduced below(Sight("100", "0", "20", "0", "S", "0", "-20", "40", "0", "N"));
    ASSERT_FALSE(below.out.refused);
    ASSERT_GT(below.h().KL, 90);
    EXPECT_LT(below.h().HcEntry, 0);
    EXPECT_LT(below.v.Htot, 0);
    const std::string hcDeg = std::to_string(below.h().HcAbs.deg);
    const std::vector<std::string> form = below.Form();
    // The sign goes before the degrees and the padding shrinks with the degrees' width, so the
    // degree sign keeps its column: "Hc" plus 7 blanks plus "-1°" puts it where "57°" puts it.
    EXPECT_EQ(form[7].rfind("Hc" + Blanks(8 - static_cast<int>(hcDeg.size())) + "-" + hcDeg + "°", 0), 0u)
        << form[7];
    // Ho of -0°20': the minutes keep their sign in the intercept.
    EXPECT_EQ(below.v.a, -(60 * below.h().HcAbs.deg + below.h().HcAbs.min) + 20);
    EXPECT_EQ(form[8], "Ho" + Blanks(8) + "0°-20'    Observed greater - Toward");
}

} // namespace
