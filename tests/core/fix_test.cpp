// The least-squares fix and the text of the "Establish Fix" window.

#include "core/tools/sight_reduction/fix.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

namespace {

namespace sr = core::tools::sight_reduction;
using core::frame::Canvas;
using core::frame::TextLine;

// Form size in twips for every canvas built here; the list and result positions checked below are
// measured on a canvas of this size.
constexpr double kFormWidthTwips = 7395;
constexpr double kFormHeightTwips = 7080;

// Builds one fix entry in the field order FixEntry takes: zone time h-m-s, each narrowed to int16,
// then Zn, intercept a in miles, DR latitude and DR longitude in degrees. As the cases below read
// them, a positive a is Away and a negative a is Toward, latitude is positive north and longitude
// is positive west. The time defaults to 12-00-00, so sights given no time tie on it.
sr::FixEntry Sight(double zn, double aNm, double drl, double drlo, int h = 12, int m = 0, int s = 0)
{
    return sr::FixEntry{static_cast<std::int16_t>(h), static_cast<std::int16_t>(m), static_cast<std::int16_t>(s),
                        zn, aNm, drl, drlo};
}

/// The printed lines at or below y (twips), as text.
std::vector<std::string> LinesFrom(const Canvas& canvas, double yTwips)
{
    // Keeps the canvas order of the lines; a y of 0 takes every line, which is how the whole
    // canvas is read back below.
    std::vector<std::string> out;
    for (const TextLine& line : canvas.TextLines())
        if (line.yTwips >= yTwips)
            out.push_back(line.text);
    return out;
}

// A fresh canvas on each call, so nothing printed earlier gets into the comparison.
std::vector<std::string> PrintedResult(const sr::FixResult& result)
{
    Canvas canvas(kFormWidthTwips, kFormHeightTwips);
    sr::WriteFixResult(result, canvas);
    return LinesFrom(canvas, 0);
}

// PrintTo makes gtest show the label instead of a byte dump when a case fails.
struct FixCase {
    const char* label;
    std::vector<sr::FixEntry> sights;
    std::vector<std::string> printed;
    friend void PrintTo(const FixCase& c, std::ostream* os) { *os << c.label; }
};

// 179°57.0' W. In the 180th-meridian case, 6.0 miles Toward at 000 and 6.0 Away at 090 put the fix
// 6' north and 6' west on the equator: 179°57' W + 6' = 180°03' W, which folds to 179°57.0' E, and
// the distance is sqrt(6² + 6²) = 8.49, printed 8.5, at 315°. From 179°30' W, 30 miles Away at 090
// reaches exactly 180°00.0' W, which keeps its W.
const double kLo179W = 179 + 57.0 / 60;

// The worked examples of the fix, DR 40 deg 00.0' N 070 deg 00.0' W unless
// the row says otherwise; printed exactly as the window shows them.
const FixCase kFixes[] = {
    {"Zn 000 a 6.0 A, Zn 090 a 0: fix due south",
     {Sight(0, 6.0, 40, 70), Sight(90, 0, 40, 70)},
     {"Fix at ZT = 12-00-00", "Fix L  =  39°54.0'N", "Fix Lo = 70°00.0'W",
      "Fix is 6.0 nautical miles from 12-00-00 DR, at a bearing of 180° True"}},
    {"Zn 000 a 6.0 T: due north prints 360",
     {Sight(0, -6.0, 40, 70), Sight(90, 0, 40, 70)},
     {"Fix at ZT = 12-00-00", "Fix L  =  40°06.0'N", "Fix Lo = 70°00.0'W",
      "Fix is 6.0 nautical miles from 12-00-00 DR, at a bearing of 360° True"}},
    {"Zn 090 a 6.0 T: due east",
     {Sight(0, 0, 40, 70), Sight(90, -6.0, 40, 70)},
     {"Fix at ZT = 12-00-00", "Fix L  =  40°00.0'N", "Fix Lo = 69°52.2'W",
      "Fix is 6.0 nautical miles from 12-00-00 DR, at a bearing of 090° True"}},
    {"all intercepts 0: the DR, no bearing",
     {Sight(30, 0, 40, 70), Sight(150, 0, 40, 70), Sight(270, 0, 40, 70)},
     {"Fix at ZT = 12-00-00", "Fix L  =  40°00.0'N", "Fix Lo = 70°00.0'W",
      "Fix is 0.0 nautical miles from 12-00-00 DR"}},
    {"across the 180th meridian",
     {Sight(0, -6.0, 0, kLo179W), Sight(90, 6.0, 0, kLo179W)},
     {"Fix at ZT = 12-00-00", "Fix L  =  0°06.0'N", "Fix Lo = 179°57.0'E",
      "Fix is 8.5 nautical miles from 12-00-00 DR, at a bearing of 315° True"}},
    {"exactly 180 keeps its letter",
     {Sight(0, 0, 0, 179.5), Sight(90, 30.0, 0, 179.5)},
     {"Fix at ZT = 12-00-00", "Fix L  =  0°00.0'", "Fix Lo = 180°00.0'W",
      "Fix is 30.0 nautical miles from 12-00-00 DR, at a bearing of 270° True"}},
    {"the latest sight gives the DR and the time",
     {Sight(0, 0, 41, 71, 11, 40, 10), Sight(90, 0, 40, 70, 12, 5, 3), Sight(200, 0, 39, 69, 12, 5, 2)},
     {"Fix at ZT = 12-05-03", "Fix L  =  40°00.0'N", "Fix Lo = 70°00.0'W",
      "Fix is 0.0 nautical miles from 12-05-03 DR"}},
    {"equal latest times: the higher row wins",
     {Sight(0, 0, 41, 71, 8, 0, 0), Sight(90, 0, 40, 70, 12, 0, 0), Sight(200, 0, 39, 69, 12, 0, 0)},
     {"Fix at ZT = 12-00-00", "Fix L  =  40°00.0'N", "Fix Lo = 70°00.0'W",
      "Fix is 0.0 nautical miles from 12-00-00 DR"}},
    {"all at 00-00-00: the first is the reference",
     {Sight(0, 0, 41, 71, 0, 0, 0), Sight(90, 0, 40, 70, 0, 0, 0)},
     {"Fix at ZT = 00-00-00", "Fix L  =  41°00.0'N", "Fix Lo = 71°00.0'W",
      "Fix is 0.0 nautical miles from 00-00-00 DR"}},
};

// Parameterised over kFixes, so each row goes through both computing and printing.
class LeastSquares : public ::testing::TestWithParam<FixCase> {};

TEST_P(LeastSquares, PrintsTheWorkedFix)
{
    const FixCase& c = GetParam();
    // In the due-east row, 6 miles at 40° N is 6 / cos 40° = 7.8' of longitude, so 70°00.0' W
    // becomes 69°52.2' W.
    const sr::FixResult r = sr::ComputeFix(c.sights);
    // Stops here, so a refused fix is reported by its status rather than by a mismatch of printed
    // lines.
    ASSERT_EQ(r.status, sr::FixStatus::Fixed);
    const std::vector<std::string> printed = PrintedResult(r);
    // The second line is empty; TextLines skips it.
    EXPECT_EQ(printed, c.printed);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeastSquares, ::testing::ValuesIn(kFixes));

TEST(LeastSquares, OnTheEquatorOrTheGreenwichMeridianTheLetterIsBlank)
{
    // 6.0 miles south of 0 deg 06.0' N; 6.0 miles east of 0 deg 06.0' W on the equator.
    const sr::FixResult equator = sr::ComputeFix(std::vector{Sight(0, 6.0, 0.1, 70), Sight(90, 0, 0.1, 70)});
    // Compared exactly, so the arithmetic must land on 0 itself, not on a residue beside it.
    EXPECT_EQ(equator.FixL, 0);
    EXPECT_EQ(equator.LatName, " ");
    EXPECT_EQ(equator.LoName, "W");
    const sr::FixResult greenwich = sr::ComputeFix(std::vector{Sight(0, 0, 0, 0.1), Sight(90, -6.0, 0, 0.1)});
    EXPECT_EQ(greenwich.FixLo, 0);
    EXPECT_EQ(greenwich.LoName, " ");
    EXPECT_EQ(greenwich.LatName, " ");
    // The blank is printed after the minutes (the read-back drops trailing blanks).
    Canvas canvas(kFormWidthTwips, kFormHeightTwips);
    sr::WriteFixResult(greenwich, canvas);
    // Texts() gives each printed string as written, with its trailing blank; index 0 is the "Fix
    // at ZT" line, and 1 and 2 are the latitude and longitude lines.
    const std::vector<core::frame::CanvasText> texts = canvas.Texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1].text, "Fix L  =  0°00.0' ");
    EXPECT_EQ(texts[2].text, "Fix Lo = 0°00.0' ");
}

// "Fix at ZT" sits at kFixResultTopTwips and is followed by an empty line that TextLines skips,
// then the L, Lo and distance lines. The four read-back lines therefore sit 0, 2, 3 and 4 line
// heights below the top.
TEST(LeastSquares, TheResultStartsAt5500WithAnEmptySecondLine)
{
    const sr::FixResult r = sr::ComputeFix(std::vector{Sight(0, 6.0, 40, 70), Sight(90, 0, 40, 70)});
    Canvas canvas(kFormWidthTwips, kFormHeightTwips);
    sr::WriteFixResult(r, canvas);
    const std::vector<TextLine> lines = canvas.TextLines();
    ASSERT_EQ(lines.size(), 4u);
    const double lineHeight = canvas.Cell().lineHeightTwips;
    EXPECT_EQ(lines[0].yTwips, sr::kFixResultTopTwips);
    EXPECT_EQ(lines[1].yTwips, sr::kFixResultTopTwips + 2 * lineHeight);
    EXPECT_EQ(lines[3].yTwips, sr::kFixResultTopTwips + 4 * lineHeight);
}

// Each intercept is the negated projection of the point (3 N, 4 W) on the azimuth, so every line
// passes through that point: at Zn 000, a = -3.0, 3 miles Toward. Minutes 0 to 9 make the tenth
// sight the latest, hence RefIndex 10, counted from one. The expected fix is 40°03' N, 70° +
// 4/60/cos 40° W, 5.0 miles from the DR at atan2(-4, 3) = 306.9°, printed 307.
TEST(LeastSquares, TenSightsThroughOnePointFindIt)
{
    // Ten lines through a point 3.0 miles north and 4.0 miles west of the DR,
    // azimuths 36 deg apart, intercepts rounded to 0.1 as saved.
    const double north = 3.0, east = -4.0;
    std::vector<sr::FixEntry> sights;
    for (int i = 0; i < 10; ++i) {
        const double zn = 36.0 * i;
        const double z = zn * std::numbers::pi / 180;
        sights.push_back(Sight(zn, sr::SavedIntercept(-(north * std::cos(z) + east * std::sin(z))), 40, 70, 12, i));
    }
    const sr::FixResult r = sr::ComputeFix(sights);
    ASSERT_EQ(r.status, sr::FixStatus::Fixed);
    EXPECT_EQ(r.SelCount, 10);
    EXPECT_EQ(r.RefIndex, 10);
    // A tolerance of 0.05/60 degrees is 0.05 minute of arc, matching the 0.05-mile rounding of
    // each intercept.
    EXPECT_NEAR(r.FixL, 40 + north / 60, 0.05 / 60);
    EXPECT_NEAR(r.FixLo, 70 - east / 60 / std::cos(40 * std::numbers::pi / 180), 0.05 / 60);
    // Compared exactly: the fit through tenth-rounded intercepts must still give 5.0 miles and
    // 307°.
    EXPECT_EQ(r.FixDist, 5.0);
    EXPECT_EQ(r.FixBrg, 307);
}

// Like FixCase but with no expected text, because every one of these must be refused.
struct ParallelCase {
    const char* label;
    std::vector<sr::FixEntry> sights;
    friend void PrintTo(const ParallelCase& c, std::ostream* os) { *os << c.label; }
};

// Lines that do not cut: the determinant is rounding residue (1e-16 to
// 1e-32), not 0, and would put the fix 10^15 degrees away.
const ParallelCase kParallel[] = {
    {"000/180", {Sight(0, 5.0, 40, 70), Sight(180, 3.0, 40, 70)}},
    {"090/270", {Sight(90, 5.0, 40, 70), Sight(270, -3.0, 40, 70)}},
    {"045/225", {Sight(45, 5.0, 40, 70), Sight(225, 3.0, 40, 70)}},
    {"135/315", {Sight(135, 0.5, 40, 70), Sight(315, 0.2, 40, 70)}},
    {"equal 045", {Sight(45, 5.0, 40, 70), Sight(45, 2.0, 40, 70)}},
    {"equal 000", {Sight(0, 6.0, 40, 70), Sight(0, 6.0, 40, 70)}},
    {"three on one line", {Sight(10, 1.0, 40, 70), Sight(190, 1.0, 40, 70), Sight(10, 2.0, 40, 70)}},
};

class NearParallel : public ::testing::TestWithParam<ParallelCase> {};

// A refusal reads back as exactly two lines: kFixCannotBeEstablished at kFixFailureTopTwips, then
// kUnacceptableCuts. The second line's position is not checked.
TEST_P(NearParallel, IsRefusedWithTheFailureLines)
{
    const sr::FixResult r = sr::ComputeFix(GetParam().sights);
    EXPECT_EQ(r.status, sr::FixStatus::CannotEstablish);

    Canvas canvas(kFormWidthTwips, kFormHeightTwips);
    sr::WriteFixResult(r, canvas);
    const std::vector<TextLine> lines = canvas.TextLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (TextLine{sr::kFixFailureTopTwips, std::string(sr::kFixCannotBeEstablished)}));
    EXPECT_EQ(lines[1].text, sr::kUnacceptableCuts);
}

INSTANTIATE_TEST_SUITE_P(Cases, NearParallel, ::testing::ValuesIn(kParallel));

// These are the narrowest cuts that must still fix: 000/001, 359/000 across north, and 045/224,
// one degree short of reciprocal. Together with kParallel, this places the refusal between
// rounding residue and a 1° cut.
TEST(LeastSquares, ACutOfOneDegreeIsAccepted)
{
    for (const auto& pair : {std::pair{0.0, 1.0}, std::pair{359.0, 0.0}, std::pair{45.0, 224.0}}) {
        const sr::FixResult r =
            sr::ComputeFix(std::vector{Sight(pair.first, 0.5, 40, 70), Sight(pair.second, 0, 40, 70)});
        EXPECT_EQ(r.status, sr::FixStatus::Fixed) << pair.first << "/" << pair.second;
    }
}

// 900 miles is 15° of latitude, which would put the fix at 95° N, past the pole.
TEST(LeastSquares, AFixBeyondThePoleIsRefused)
{
    // 900 miles toward a body due north of 80 N.
    const sr::FixResult r = sr::ComputeFix(std::vector{Sight(0, -900, 80, 70), Sight(90, 0, 80, 70)});
    EXPECT_EQ(r.status, sr::FixStatus::CannotEstablish);
}

TEST(LeastSquares, AHugeLongitudeStepIsFoldedNotOverflowed)
{
    // Close to the pole, 600 miles east is thousands of degrees of longitude.
    const double drl = 89 + 59.9 / 60;
    // At 0.1' from the pole, cos L is about 2.9e-5, so 600 miles (10°) east is roughly 344,000° of
    // longitude. The result must still fold into ±180 with LoDeg from 0 to 180. The distance,
    // 600.0, comes from the miles and not from the longitude.
    const sr::FixResult r = sr::ComputeFix(std::vector{Sight(0, 0, drl, 70), Sight(90, -600, drl, 70)});
    ASSERT_EQ(r.status, sr::FixStatus::Fixed);
    EXPECT_LE(std::fabs(r.FixLo), 180);
    EXPECT_GE(r.LoDeg, 0);
    EXPECT_LE(r.LoDeg, 180);
    EXPECT_EQ(r.FixDist, 600.0);
}

TEST(LeastSquares, FewerThanTwoSightsComputeNothing)
{
    // The empty list and a single sight both stop at TooFewSights.
    EXPECT_EQ(sr::ComputeFix({}).status, sr::FixStatus::TooFewSights);
    EXPECT_EQ(sr::ComputeFix(std::vector{Sight(0, 1, 40, 70)}).status, sr::FixStatus::TooFewSights);
}

// ---- The window's text: the list, and "Calculate Fix" over a store ----------

/// A store as three saves leave it.
sr::SavedSights ThreeSaved()
{
    // One store shared by every save, so the rows build up in call order.
    sr::SavedSights store;
    // Mirrors the reduction window. The typed DR boxes go into Form1Controls as text, and the
    // reduced numbers (zone time, intercept, Zn, DR degrees) go into Form1Variables.
    // SightOfReduction turns the pair into the sight that SaveForFix stores.
    const auto save = [&store](const char* body, int h, int m, int s, double a, double zn, const char* lDeg,
                               const char* lMin, const char* ns, const char* loDeg, const char* loMin, const char* ew,
                               double drl, double drlo) {
        sr::Form1Controls c;
        c.cboBody = body;
        c.txtLDeg = lDeg;
        c.txtLMin = lMin;
        c.cboL = ns;
        c.txtLoDeg = loDeg;
        c.txtLoMin = loMin;
        c.cboLo = ew;
        sr::Form1Variables v;
        v.ZTh = static_cast<std::int16_t>(h);
        v.ZTm = static_cast<std::int16_t>(m);
        v.ZTs = static_cast<std::int16_t>(s);
        v.a = a;
        v.ZN = zn;
        v.Lat = drl;
        v.Lo = drlo;
        sr::SaveForFix(store, sr::SightOfReduction(c, v));
    };
    // Vega's 6.0 Away is listed as "6.0 A", Arcturus's -2.3 as "2.3 T", and the Sun's 0.0 gets no
    // letter. The Sun's DR is south and east, so its numeric latitude and longitude are negative;
    // its minute boxes are typed "30,5" and "2.5", yet the list shows 30.5' and 02.5'.
    save("Vega", 19, 5, 30, 6.0, 0, "40", "00.0", "N", "70", "00.0", "W", 40, 70);
    save("Arcturus", 19, 12, 4, -2.3, 245, "40", "00.0", "N", "70", "00.0", "W", 40, 70);
    save("Sun L.L.", 7, 0, 0, 0.0, 90, "5", "30,5", "S", "151", "2.5", "E", -(5 + 30.5 / 60), -(151 + 2.5 / 60));
    return store;
}

// Columns: body 9, zone time 27, intercept 44, Zn 56, the degree signs of
// the DR in 69 and 85.
const std::vector<std::string> kThreeRows = {
    "        Vega              19-05-30         6.0 A       000°       40°00.0'N       70°00.0'W",
    "        Arcturus          19-12-04         2.3 T       245°       40°00.0'N       70°00.0'W",
    "        Sun L.L.          07-00-00         0.0         090°        5°30.5'S      151°02.5'E",
};

TEST(WriteFixScreen, ListsOneRowPerSavedSightTwoLinesApart)
{
    const sr::SavedSights store = ThreeSaved();
    Canvas canvas(kFormWidthTwips, kFormHeightTwips);
    // Earlier text is printed first, and only the three rows read back, so WriteFixScreen clears
    // the canvas before it lists the rows.
    canvas.Print({core::frame::Text("earlier text")});
    sr::WriteFixScreen(store, canvas);

    const std::vector<TextLine> lines = canvas.TextLines();
    ASSERT_EQ(lines.size(), 3u);
    const double lineHeight = canvas.Cell().lineHeightTwips;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, kThreeRows[i]);
        // Rows start at kFixListTopTwips and step down two line heights each.
        EXPECT_EQ(lines[i].yTwips, sr::kFixListTopTwips + 2 * lineHeight * static_cast<double>(i));
    }
}

TEST(LeastSquaresFix, FewerThanTwoTicksReprintTheListAndAsk)
{
    sr::SavedSights store = ThreeSaved();
    // FixData takes the store's sights as the entries that LeastSquaresFix later works on.
    sr::FixData(store);
    Canvas canvas(kFormWidthTwips, kFormHeightTwips);
    // An earlier result is erased.
    sr::LeastSquaresFix(store, {true, true}, canvas);
    // Neither no ticks at all nor only the second of ten ticks reaches two sights. Each call
    // therefore returns kSelectTwoSights with TooFewSights and leaves only the re-listed rows on
    // the canvas.
    for (const std::array<bool, 10>& ticks : {std::array<bool, 10>{}, std::array<bool, 10>{false, true}}) {
        const sr::FixOutcome out = sr::LeastSquaresFix(store, ticks, canvas);
        EXPECT_EQ(out.message, sr::kSelectTwoSights);
        EXPECT_EQ(out.result.status, sr::FixStatus::TooFewSights);
        EXPECT_EQ(LinesFrom(canvas, 0), kThreeRows);
    }
}

TEST(LeastSquaresFix, TicksTakeTheEntriesAndTheListShowsTheStoreNow)
{
    sr::SavedSights store = ThreeSaved();
    sr::FixData(store);
    // A sight saved after "Establish Fix" is listed but not in the entries.
    sr::Form1Controls c;
    c.cboBody = "Deneb";
    sr::Form1Variables v;
    v.ZTh = 23;
    v.ZN = 10;
    sr::SaveForFix(store, sr::SightOfReduction(c, v));

    Canvas canvas(kFormWidthTwips, kFormHeightTwips);
    // Ticks 1 and 3 pick Vega and the Sun from the three entries; Deneb, saved after FixData, is
    // the fourth row of the list but not an entry. Vega at 19-05-30 is later than the Sun at
    // 07-00-00, so Vega is the reference, RefIndex 1.
    const sr::FixOutcome out = sr::LeastSquaresFix(store, {true, false, true}, canvas);
    EXPECT_TRUE(out.message.empty());
    ASSERT_EQ(out.result.status, sr::FixStatus::Fixed);
    EXPECT_EQ(out.result.SelCount, 2);
    EXPECT_EQ(out.result.RefIndex, 1);
    const std::vector<std::string> lines = LinesFrom(canvas, 0);
    // Four list rows, then four result lines, so the result starts at lines[4].
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_NE(lines[3].find("Deneb"), std::string::npos);
    EXPECT_EQ(lines[4], "Fix at ZT = 19-05-30");
}

} // namespace
