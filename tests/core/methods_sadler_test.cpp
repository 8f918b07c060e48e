// The Sadler technique: the textbook's worked sight value by value and as
// printed in both versions, the sights beyond 90 degrees of t and with
// contrary names, the refusals (one hands the sight to H.O. 211), and K taken
// from the entries of the run itself, never from an earlier sight.

#include "core/tools/methods/decimal_degrees.h"
#include "core/tools/methods/position.h"
#include "core/tools/methods/sadler.h"
#include "core/tools/methods/work_form.h"
#include "core/tools/methods/workbench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace m = core::tools::methods;
using core::frame::Canvas;

// Tests the Sadler reduction by building a sight's controls, running DecimalDegrees, Sadler and
// EstimatedPosition in that order, and comparing the table entries it finds, the work form printed
// by DisplaySadler, and its refusals. Sight fills the controls from degree and minute strings,
// Reduced runs one reduction and reads the form back as text lines, and the last two tests drive
// the same method through a Workbench chain. Blanks builds the runs of spaces that pad the
// expected lines, so column positions can be read off the counts.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Dec minutes, L minutes and both longitude boxes are fixed at "0", so a case varies only the
// whole Dec and L degrees unless it edits the controls afterwards; original picks the Original
// tables, and false the Compact ones, as the traces name them.
m::MethodsControls Sight(std::string gha, std::string ghaMin, std::string dec, std::string decName, std::string ho,
                         std::string hoMin, std::string lat, std::string latName, bool original = false)
{
    m::MethodsControls c;
    c.txtGHADeg = std::move(gha);
    c.txtGHAMin = std::move(ghaMin);
    c.txtDecDeg = std::move(dec);
    c.txtDecMin = "0";
    c.cboDec = std::move(decName);
    c.txtHoDeg = std::move(ho);
    c.txtHoMin = std::move(hoMin);
    c.txtLDeg = std::move(lat);
    c.txtLMin = "0";
    c.cboL = std::move(latName);
    c.txtLoDeg = "0";
    c.txtLoMin = "0";
    c.optOriginal = original;
    return c;
}

/// The textbook's sight: GHA 88°00.0', DR Lo 0, Dec 20°00.0' N, DR L 40°00.0' N, Ho 14°15.0'.
m::MethodsControls Worked(bool original = false) { return Sight("88", "0", "20", "N", "14", "15", "40", "N", original); }

// Constructing one runs the whole reduction. EstimatedPosition is skipped on a refusal, so a
// refused sight's variables hold only what DecimalDegrees and Sadler left in them.
struct Reduced {
    m::MethodsControls c;
    m::MethodsVariables v;
    m::SadlerOutcome out;

    explicit Reduced(m::MethodsControls controls) : c(std::move(controls))
    {
        m::DecimalDegrees(c, v);
        out = m::Sadler(c, v);
        if (!out.refused)
            m::EstimatedPosition(v);
    }
    // The reference points into out and stays valid only as long as this Reduced does.
    const m::SadlerValues& s() const { return out.values; }
    std::vector<std::string> Form() const
    {
        Canvas canvas(10080, 5445);
        // Form draws only the Sadler work form on a fresh canvas, so every call yields the same
        // lines for the same run.
        m::BeginWorkForm(canvas, false);
        m::DisplaySadler(c, v, out.values, canvas);
        std::vector<std::string> lines;
        // Only the text is kept, not the positions, so the tests check the order and content of
        // lines and judge columns by counting characters.
        for (const core::frame::TextLine& line : canvas.TextLines())
            lines.push_back(line.text);
        return lines;
    }
};

TEST(Sadler, WorkedSightValueByValue)
{
    // Both table versions must give the same entries. The one difference is the mean altitude's
    // minutes: 13.475° is 13°28.5', which the Original tables keep and the Compact ones hold as a
    // whole 29.
    for (const bool original : {false, true}) {
        SCOPED_TRACE(original ? "Original" : "Compact");
        const Reduced r(Worked(original));
        ASSERT_FALSE(r.out.refused);
        const m::SadlerValues& s = r.s();
        EXPECT_EQ(s.t.deg, 88);
        EXPECT_EQ(s.t.min, 0);
        EXPECT_EQ(s.Bt, 145718);
        EXPECT_EQ(s.At, 26.5F);
        EXPECT_EQ(s.Ad, 46595);
        EXPECT_EQ(s.Bd, 2701);
        EXPECT_EQ(s.AL, 19193);
        EXPECT_EQ(s.BL, 11575);
        EXPECT_EQ(s.Ah1, 65788);
        EXPECT_EQ(s.h1Abs.deg, 12);
        EXPECT_EQ(s.h1Abs.min, 42);
        EXPECT_EQ(s.h1HoAbs.deg, 26);
        EXPECT_EQ(s.h1HoAbs.min, 57);
        // The mean is (h1 + Ho) / 2: 12°42' + 14°15' = 26°57', and half of that is 13°28.5', or
        // 13.475°.
        EXPECT_NEAR(s.hMid, 13.475, 0.0005);
        EXPECT_EQ(s.hMidAbs.deg, 13);
        EXPECT_EQ(s.hMidAbs.min, original ? 28.5 : 29);
        EXPECT_EQ(s.BhMid, 1212);
        EXPECT_EQ(s.Ah2, 158782);
        EXPECT_EQ(s.h2Floor.deg, 1);
        EXPECT_EQ(s.h2Floor.min, 29);
        // Hc is h1 + h2: 12°42' + 1°29' = 13°71', which is 14°11'.
        EXPECT_EQ(s.HcDeg, 14);
        EXPECT_NEAR(s.HcMin, 11, 1e-9);
        EXPECT_EQ(s.BHc, 1344);
        // The intercept is Hc less Ho in minutes: 14°11' − 14°15' = −4, and the negative sign is
        // the side the form prints as "4 miles T".
        EXPECT_NEAR(r.v.a, -4, 1e-9);
        EXPECT_EQ(s.AZ, 1383.5F);
        EXPECT_EQ(s.ZEntry.deg, 75);
        EXPECT_EQ(s.ZEntry.min, 37);
        // Z N 75°37' W is measured from north toward the west, so Zn is 360° less Z, about 284.4°.
        EXPECT_NEAR(r.v.ZN, 284.39, 0.005);
        EXPECT_NEAR(r.v.Htot, 14 + 11.0 / 60, 1e-9);
        EXPECT_GT(s.K, 82);  // the H.O. 211 K of the same sight, about 84.4
        EXPECT_LT(s.K, 86);
        EXPECT_EQ(r.v.L, 40);  // left as typed
    }
}

TEST(Sadler, WorkedSightAsPrinted)
{
    const std::vector<std::string> form = Reduced(Worked()).Form();
    const std::vector<std::string> expected = {
        Blanks(21) + "INTERCEPT and AZIMUTH by SADLER'S TECHNIQUE (H.O. 211)",
        "t*" + Blanks(8) + "88°00'W -> -> -> -> -> -> -> -> " + Blanks(2) + "B" + Blanks(2) + "145718" + Blanks(11) +
            "A" + Blanks(6) + "26.5",
        "Dec*" + Blanks(6) + "20°00'N" + Blanks(7) + "A" + Blanks(3) + "46595" + Blanks(11) + "B+" + Blanks(3) +
            "2701" + Blanks(11) + "B+" + Blanks(3) + "2701",
        "DR L" + Blanks(6) + "40°00'N" + Blanks(7) + "A+" + Blanks(2) + "19193" + Blanks(11) + "B+" + Blanks(2) +
            "11575",
        "h1" + Blanks(8) + "12°42'  <-  " + Blanks(2) + "A" + Blanks(3) + "65788",
        "Ho" + Blanks(8) + "14°15'",
        "h1+Ho" + Blanks(5) + "26°57'",
        "(h1+Ho)/2 13°29' -> -> -> -> -> -> -> -> " + Blanks(3) + "B-" + Blanks(3) + "1212",
        "h2" + Blanks(9) + "1°29' <- <- <- <- <- <- <- <- " + Blanks(3) + "A" + Blanks(2) + "158782",
        "Hc(h1+h2) 14°11' -> -> -> -> -> -> -> -> -> -> -> -> -> -> -> " + Blanks(2) + "B-" + Blanks(3) + "1344",
        "Ho" + Blanks(8) + "14°15'    Observed greater - Toward",
        "a" + Blanks(13) + "4 miles T" + Blanks(4) + "Zn 284° <- <- Z N 75°37' W <- <- <-" + Blanks(2) + "A" +
            Blanks(4) + "1383.5",
    };
    ASSERT_EQ(form.size(), 14u);  // the empty line holds no text
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(form[i], expected[i]) << "line " << i + 1;
    // rfind(..., 0) == 0 is a starts-with test, so the EP line is held only up to its latitude
    // degrees.
    EXPECT_EQ(form[12].rfind(Blanks(24) + "EP L 40°", 0), 0u) << form[12];
    EXPECT_EQ(form[13], Blanks(24) + "*Table entry values");

    // The half-minute tables: minutes with tenths, no extra arrow.
    const std::vector<std::string> original = Reduced(Worked(true)).Form();
    ASSERT_EQ(original.size(), 14u);
    // In the Original form each ".0" widens a figure by two characters. The padding before Zn
    // shrinks from four blanks to two so Zn keeps its column, and the azimuth line drops one
    // arrow.
    EXPECT_EQ(original[4].rfind("h1" + Blanks(8) + "12°42.0'  <-  ", 0), 0u) << original[4];
    EXPECT_EQ(original[7].rfind("(h1+Ho)/2 13°28.5' ->", 0), 0u) << original[7];
    EXPECT_EQ(original[9].rfind("Hc(h1+h2) 14°11.0' ->", 0), 0u) << original[9];
    EXPECT_EQ(original[11].rfind("a" + Blanks(13) + "4.0 miles T" + Blanks(2) + "Zn 284° <- <- Z N 75°37.0' W <- <-" +
                                     Blanks(3) + "A",
                                 0),
              0u)
        << original[11];
}

// The side is Ho as typed against Hc, not their printed minutes: equal, the
// Ho line ends after Ho and the intercept names neither side, whatever the
// last bit of Hc summed from its parts; a few tenths (hundredths in the
// Original tables) off, it names one over an intercept that prints 0. Lines
// worked apart by tools/sadler_reference.py.
TEST(Sadler, TheSideIsHoAsTypedAgainstHc)
{
    // Each case changes only Ho, or the whole sight in the last two, and checks the start of the
    // Hc line, the whole Ho line and the whole intercept line.
    struct Case {
        const char* name;
        m::MethodsControls c;
        std::string hc, ho, a;  ///< lines 10 (its start), 11 and 12
    };
    const std::string compactAzimuth = "Zn 284° <- <- Z N 75°37' W <- <- <-" + Blanks(2) + "A" + Blanks(4) + "1383.5";
    const std::string originalAzimuth = "Zn 284° <- <- Z N 75°37.0' W <- <-" + Blanks(3) + "A" + Blanks(4) + "1383.5";
    const Case cases[] = {
        {"worked sight, Ho 14°11', Compact", Sight("88", "0", "20", "N", "14", "11", "40", "N"),
         "Hc(h1+h2) 14°11' ->", "Ho" + Blanks(8) + "14°11'", "a" + Blanks(13) + "0 miles" + Blanks(6) + compactAzimuth},
        {"worked sight, Ho 14°11.4', Compact", Sight("88", "0", "20", "N", "14", "11.4", "40", "N"),
         "Hc(h1+h2) 14°11' ->", "Ho" + Blanks(8) + "14°11'    Observed greater - Toward",
         "a" + Blanks(13) + "0 miles T" + Blanks(4) + compactAzimuth},
        {"worked sight, Ho 14°10.6', Compact", Sight("88", "0", "20", "N", "14", "10.6", "40", "N"),
         "Hc(h1+h2) 14°11' ->", "Ho" + Blanks(8) + "14°11'    Computed greater - Away",
         "a" + Blanks(13) + "0 miles A" + Blanks(4) + compactAzimuth},
        {"worked sight, Ho 14°11.0', Original", Sight("88", "0", "20", "N", "14", "11", "40", "N", true),
         "Hc(h1+h2) 14°11.0' ->", "Ho" + Blanks(8) + "14°11.0'",
         "a" + Blanks(13) + "0.0 miles" + Blanks(4) + originalAzimuth},
        {"worked sight, Ho 14°11.04', Original", Sight("88", "0", "20", "N", "14", "11.04", "40", "N", true),
         "Hc(h1+h2) 14°11.0' ->", "Ho" + Blanks(8) + "14°11.0'    Observed greater - Toward",
         "a" + Blanks(13) + "0.0 miles T" + Blanks(2) + originalAzimuth},
        {"worked sight, Ho 14°10.96', Original", Sight("88", "0", "20", "N", "14", "10.96", "40", "N", true),
         "Hc(h1+h2) 14°11.0' ->", "Ho" + Blanks(8) + "14°11.0'    Computed greater - Away",
         "a" + Blanks(13) + "0.0 miles A" + Blanks(2) + originalAzimuth},
        // h1 4°16.5' and h2 -0°55.0' make Hc 3°21.5'.
        {"t 91° W, Ho 3°21.5', Original", Sight("91", "0", "12", "N", "3", "21.5", "21", "N", true),
         "Hc(h1+h2)  3°21.5' ->", "Ho" + Blanks(9) + "3°21.5'",
         "a" + Blanks(13) + "0.0 miles" + Blanks(4) + "Zn 282° <- <- Z N 78°25.5' W <- <-" + Blanks(3) + "A" +
             Blanks(5) + "892"},
        // Below the horizon: Ho 0.4' under Hc -0°33' is the lower, though
        // its magnitude is the greater.
        {"t 89° W, Hc -0°33', Ho 0°-33.4', Compact", Sight("89", "0", "11", "S", "0", "-33.4", "8", "N"),
         "Hc(h1+h2) -0°33' ->", "Ho" + Blanks(9) + "0°-33'    Computed greater - Away",
         "a" + Blanks(13) + "0 miles A" + Blanks(4) + "Zn 259° <- <- Z N 101°02' W <- <- <- A" + Blanks(5) + "809.6"},
    };
    // The Hc line is checked only by its start, because the rest is arrows and the B entry, which
    // do not depend on Ho.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Reduced r(k.c);
        ASSERT_FALSE(r.out.refused);
        const std::vector<std::string> form = r.Form();
        ASSERT_EQ(form.size(), 14u);
        EXPECT_EQ(form[9].rfind(k.hc, 0), 0u) << form[9];
        EXPECT_EQ(form[10], k.ho);
        EXPECT_EQ(form[11], k.a);
    }
}

// h2Min is a double so half minutes can be given. hc is compared with v.Htot in signed degrees,
// and a with v.a in minutes as Hc less Ho.
struct SightCase {
    const char* name;
    m::MethodsControls c;
    int h2Deg;
    double h2Min;
    double hc;  ///< signed degrees
    double a;
};

TEST(Sadler, BeyondNinetyContraryNamesAndTheEquator)
{
    // With t 92° W, h2 is held as a floored degree plus positive minutes: −2° + 32' is −1°28', as
    // the form prints it, and a is 11°14' − 10°30' = 44'. With contrary names h1 turns negative,
    // so Hc is −12°42' + 1°26' = −11°16', and a is −11°16' − 14°15' = −25°31', or −1531.
    const SightCase cases[] = {
        {"t 92 W", Sight("92", "0", "20", "N", "10", "30", "40", "N"), -2, 32, 11 + 14.0 / 60, 44},
        {"contrary names", Sight("88", "0", "20", "S", "14", "15", "40", "N"), 1, 26, -(11 + 16.0 / 60), -1531},
    };
    for (const SightCase& k : cases) {
        const Reduced r(k.c);
        ASSERT_FALSE(r.out.refused) << k.name;
        EXPECT_EQ(r.s().h2Floor.deg, k.h2Deg) << k.name;
        EXPECT_EQ(r.s().h2Floor.min, k.h2Min) << k.name;
        EXPECT_NEAR(r.v.Htot, k.hc, 1e-9) << k.name;
        EXPECT_NEAR(r.v.a, k.a, 1e-9) << k.name;
    }
    const Reduced beyond(cases[0].c);
    // A t of 92° is entered at its supplement, 180° − 92° = 88°, so the B entry equals the worked
    // sight's.
    EXPECT_EQ(beyond.s().Bt, 145718);  // the B value of 88
    EXPECT_EQ(beyond.Form()[8].rfind("h2" + Blanks(8) + "-1°28' <-", 0), 0u) << beyond.Form()[8];

    const Reduced contrary(cases[1].c);
    EXPECT_EQ(contrary.s().h1Abs.deg, 12);
    EXPECT_EQ(contrary.s().h1Abs.min, 42);
    // Only h1's sign changes with contrary names, because its magnitude 12°42' comes from the same
    // entries. h1 + Ho is then −12°42' + 14°15' = 1°33', and half of that, 0°46.5', is held as 46
    // in the Compact run.
    EXPECT_LT(contrary.s().h1, 0);
    EXPECT_EQ(contrary.s().h1HoAbs.deg, 1);
    EXPECT_EQ(contrary.s().h1HoAbs.min, 33);
    EXPECT_EQ(contrary.s().hMidAbs.min, 46);
    EXPECT_EQ(contrary.s().BhMid, 4);
    const std::vector<std::string> form = contrary.Form();
    // The minus sign takes one of the eight blanks, so the degrees of a negative h1 end in the
    // same column as a positive one's.
    EXPECT_EQ(form[4].rfind("h1" + Blanks(7) + "-12°42'", 0), 0u) << form[4];
    EXPECT_EQ(form[9].rfind("Hc(h1+h2)-11°16'", 0), 0u) << form[9];

    // The equator: no A value of L, h1 = 0 and Hc = h2'.
    const Reduced equator(Sight("60", "0", "20", "N", "25", "0", "0", "N"));
    ASSERT_FALSE(equator.out.refused);
    EXPECT_TRUE(equator.s().latitudeZero);
    EXPECT_EQ(equator.s().h1, 0);
    EXPECT_NEAR(equator.v.Htot, equator.s().h2Floor.deg + equator.s().h2Floor.min / 60, 1e-12);
    const std::vector<std::string> eqForm = equator.Form();
    // The DR L line still carries its "A+" label, but must not print the A entry of 40° from the
    // worked sight.
    EXPECT_NE(eqForm[3].find("A+"), std::string::npos);
    EXPECT_EQ(eqForm[3].find("19193"), std::string::npos);
}

TEST(Sadler, RefusalsAndTheHandOverToHO211)
{
    // message is empty for an accepted sight, whose t minutes are then compared with tMin; toHO211
    // tells whether the refusal hands the sight on.
    struct Case {
        const char* name;
        m::MethodsControls c;
        std::optional<std::string> message;
        bool toHO211;
        double tMin;
    };
    // Dec 0°00.4' is refused while 0°00.5' is accepted. In the same way t 89°59.4' stays 89°59'
    // and 89°59.5' counts as 90°, so the Compact limit falls at half a minute. In the Original
    // tables 89°59.7' becomes 59.5 and 89°59.8' is refused, a quarter minute below 90°.
    m::MethodsControls decSmall = Sight("60", "0", "0", "N", "10", "0", "40", "N");
    decSmall.txtDecMin = "0.4";
    m::MethodsControls decEnough = decSmall;
    decEnough.txtDecMin = "0.5";
    const Case cases[] = {
        {"t 89°59.5' compact", Sight("89", "59.5", "20", "N", "10", "0", "40", "N"), m::SadlerTAt90(false), true, 0},
        {"t 89°59.4' compact", Sight("89", "59.4", "20", "N", "10", "0", "40", "N"), std::nullopt, false, 59},
        {"t 89°59.8' original", Sight("89", "59.8", "20", "N", "10", "0", "40", "N", true), m::SadlerTAt90(true), true,
         0},
        {"t 89°59.7' original", Sight("89", "59.7", "20", "N", "10", "0", "40", "N", true), std::nullopt, false, 59.5},
        {"t 0°00.4' compact", Sight("0", "0.4", "20", "N", "10", "0", "40", "N"), m::HO211TooSmallT(false), false, 0},
        {"Dec 0°00.4' compact", decSmall, m::HO211TooSmallDec(false), false, 0},
        {"Dec 0°00.5' compact", decEnough, std::nullopt, false, 0},
    };
    // A refusal is checked only by its message, and the values of an accepted sight only by t's
    // minutes.
    for (const Case& k : cases) {
        const Reduced r(k.c);
        EXPECT_EQ(r.out.refused, k.message.has_value()) << k.name;
        EXPECT_EQ(r.out.handToHO211, k.toHO211) << k.name;
        if (k.message) {
            EXPECT_EQ(r.out.message, *k.message) << k.name;
        } else {
            EXPECT_EQ(r.s().t.min, k.tMin) << k.name;
        }
    }
    EXPECT_EQ(m::SadlerTAt90(false), "For Sadler Technique using Compact H.O. 211 without interpolation, meridian angle "
                                     "t must be at least 0.5' away from 90\u00BA.");

    // Through the chain the hand-over names the H.O. 211 chain; the others stop.
    m::Workbench bench;
    Canvas canvas(10080, 5445);
    const m::ChainOutcome at90 = bench.RunChain(m::Method::Sadler, cases[0].c, canvas);
    EXPECT_EQ(at90.status, m::ChainOutcome::Status::Refused);
    // Only the refusal at 90° names a next method; the Dec refusal leaves then empty.
    EXPECT_EQ(at90.then, m::Method::HO211);
    const m::ChainOutcome dec = bench.RunChain(m::Method::Sadler, decSmall, canvas);
    EXPECT_EQ(dec.status, m::ChainOutcome::Status::Refused);
    EXPECT_FALSE(dec.then.has_value());
    EXPECT_TRUE(canvas.TextLines().empty());
}

// A sight changed after the H.O. 211 reduction that offered the technique:
// the azimuth's side comes from the new entries' K. With the earlier K (about
// 84°, above the new latitude of 60°) Z would stay on the wrong side.
TEST(Sadler, TakesKFromTheEntriesOfItsOwnRun)
{
    // The H.O. 211 run comes first and leaves its own K in the bench, and the Sadler run that
    // follows must not use that K.
    m::Workbench bench;
    Canvas canvas(10080, 5445);
    ASSERT_EQ(bench.RunChain(m::Method::HO211, Worked(), canvas).status, m::ChainOutcome::Status::Completed);
    // Ho near Hc and a small h2, where the technique's mean altitude holds.
    const m::MethodsControls changed = Sight("85", "0", "5", "N", "6", "50", "60", "N");
    ASSERT_EQ(bench.RunChain(m::Method::Sadler, changed, canvas).status, m::ChainOutcome::Status::Completed);

    // Zn and Hc are worked apart by the spherical-triangle formulas, with the LHA equal to GHA 85°
    // because the longitude is 0. With t west, sin(LHA) is positive and the atan2 result negative,
    // so adding 360° brings Zn into 0° to 360°.
    constexpr double rad = std::numbers::pi / 180;
    const double lat = 60 * rad, dec = 5 * rad, lha = 85 * rad;
    const double zn = std::atan2(-std::cos(dec) * std::sin(lha),
                                 std::cos(lat) * std::sin(dec) - std::sin(lat) * std::cos(dec) * std::cos(lha)) /
                          rad +
                      360;
    // This is the altitude formula sin Hc = sin L sin Dec + cos L cos Dec cos LHA. The bench's Hc
    // must match it within 3 minutes and its Zn within half a degree.
    const double hc = std::asin(std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(lha)) / rad;
    EXPECT_NEAR(bench.Variables().ZN, zn, 0.5);
    EXPECT_NEAR(bench.Variables().Htot, hc, 3.0 / 60);
}

} // namespace
