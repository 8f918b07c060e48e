// Saved law-of-cosines sights and their fix ("Establish LoC Fix"): the
// store of the ten most recent, the list's text, and the fix's worked
// examples as printed.

#include "core/tools/methods/loc_fix.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace m = core::tools::methods;
namespace sr = core::tools::sight_reduction;
using core::frame::Canvas;
using core::frame::TextLine;

// Canvas size in twips for the fix form's list and result.
constexpr double kFormWidthTwips = 5715;
constexpr double kFormHeightTwips = 6645;

// Texts of DR 40°00.0' N 70°00.0' W, saved with each sight next to its numbers. time is an
// optional four-digit HHMM.
m::LoCSaveTexts DrTexts(const char* time = "")
{
    return {time, "40", "00.0", "N", "70", "00.0", "W"};
}

/// A store with the sights saved in order, each from DR 40°00.0' N 70°00.0' W.
struct Saved {
    m::LoCSightStore store = m::MakeLoCSightStore();
    // The numbers are given in the order intercept, Zn, DR latitude, DR longitude, all in degrees
    // except the intercept in miles.
    sr::SaveOutcome Save(double zn, double a, const char* time = "")
    {
        return m::SaveLoCSight(store, {a, zn, 40, 70}, DrTexts(time));
    }
};

// Lines above fromTwips are dropped, so a test can read the fix result without the sight list
// above it.
std::vector<std::string> Lines(const Canvas& canvas, double fromTwips = 0)
{
    std::vector<std::string> out;
    for (const TextLine& line : canvas.TextLines())
        if (line.yTwips >= fromTwips)
            out.push_back(line.text);
    return out;
}

// Rows are numbered 1 to 10 as on screen and become zero-based ticks. A row outside that range
// indexes past the array.
std::array<bool, 10> Ticks(std::initializer_list<int> rows)
{
    std::array<bool, 10> t{};
    for (const int r : rows)
        t[static_cast<std::size_t>(r - 1)] = true;
    return t;
}

// Time "0930" splits into "09" and "30". The intercept −2.25 is stored as −2.3 with TA "T", since
// a negative intercept is toward. Zn 359.4 is kept as 359, while L and Lo keep their full values
// beside their texts. The first save hides Save and does not yet offer the fix.
TEST(SaveLoCSight, StoresTheReductionWithTheTextsOfTheMoment)
{
    Saved s;
    const sr::SaveOutcome first = m::SaveLoCSight(s.store, {-2.25, 359.4, -12.5, -150.25},
                                                  {"0930", "12", "30", "S", "150", "15", "E"});
    EXPECT_TRUE(first.saved);
    EXPECT_TRUE(first.hideSave);
    EXPECT_FALSE(first.showFix);
    const m::SavedLoCSight& x = s.store.Kept()[0];
    EXPECT_EQ(x.TimeHH, "09");
    EXPECT_EQ(x.TimeMM, "30");
    EXPECT_EQ(x.a, -2.3);
    EXPECT_EQ(x.TA, "T");
    EXPECT_EQ(x.Zn, 359);
    EXPECT_EQ(x.L, -12.5);
    EXPECT_EQ(x.Lo, -150.25);
    EXPECT_EQ(x.LDegText, "12");
    EXPECT_EQ(x.LName, "S");
    EXPECT_EQ(x.LoName, "E");
    // The second save offers the fix. A zero intercept stores TA as one space, and an empty time
    // stores an empty HH.
    EXPECT_TRUE(s.Save(0, 0).showFix);
    EXPECT_EQ(s.store.Kept()[1].TA, " ");
    EXPECT_EQ(s.store.Kept()[1].TimeHH, "");
}

// SaveCount counts all eleven saves, but FixData lists only the ten most recent in saving order.
// Zn 1, the oldest, is gone.
TEST(SaveLoCSight, TheEleventhSaveDropsTheOldest)
{
    Saved s;
    for (int n = 1; n <= 11; ++n)
        EXPECT_TRUE(s.Save(n, 1.0).saved);
    EXPECT_EQ(s.store.SaveCount(), 11);
    const m::LoCFixList list = m::FixData(s.store);
    ASSERT_EQ(list.rows.size(), 10u);
    EXPECT_EQ(list.rows.front().Zn, 2);
    EXPECT_EQ(list.rows.back().Zn, 11);
    EXPECT_EQ(list.FixData[0].Zn, 2);
    EXPECT_EQ(list.FixData[9].Zn, 11);
    for (int k = 1; k <= 10; ++k)
        EXPECT_TRUE(sr::FixBoxShown(list.saveCount, k)) << k;
}

// Entries past the third keep their defaults. A box is shown only for a stored sight, and with a
// single sight not even the first box is shown.
TEST(FixData, EntriesBeyondTheStoredSightsAreEmpty)
{
    Saved s;
    s.Save(10, 1.5, "1200");
    s.Save(20, -2.5);
    s.Save(30, 0);
    const m::LoCFixList list = m::FixData(s.store);
    EXPECT_EQ(list.FixData[2].Zn, 30);
    EXPECT_EQ(list.FixData[0].TimeHH, "12");
    for (std::size_t k = 3; k < 10; ++k) {
        EXPECT_EQ(list.FixData[k].Zn, 0);
        EXPECT_TRUE(list.FixData[k].TimeHH.empty());
    }
    EXPECT_TRUE(sr::FixBoxShown(3, 3));
    EXPECT_FALSE(sr::FixBoxShown(3, 4));
    EXPECT_FALSE(sr::FixBoxShown(1, 1));
}

TEST(WriteLoCFixScreen, OneRowPerSightTwoLinesApart)
{
    Saved s;
    s.Save(0, 6.0, "1230");
    s.Save(245, -12.3, "1241");
    // A sight saved after "Clear All": empty texts, the names of the lists.
    m::SaveLoCSight(s.store, {0, 90, 0, 0}, {"", "", "", "N", "", "", "W"});
    const m::LoCFixList list = m::FixData(s.store);
    Canvas canvas(kFormWidthTwips, kFormHeightTwips);
    // This line does not appear among the three lines checked below, so WriteLoCFixScreen clears
    // the canvas before writing.
    canvas.Print({core::frame::Text("earlier text")});
    m::WriteLoCFixScreen(list.rows, canvas);

    const std::vector<TextLine> lines = canvas.TextLines();
    ASSERT_EQ(lines.size(), 3u);
    const std::string gap8(8, ' '), gap6(6, ' ');
    EXPECT_EQ(lines[0].text, std::string(12, ' ') + "6.0 A" + gap8 + "000°" + gap6 + "40°00.0'N" + gap8 +
                                 "70°00.0'W" + gap6 + "1230");
    // The intercept starts in column 13 whatever its width.
    EXPECT_EQ(lines[1].text, std::string(12, ' ') + "12.3 T" + std::string(7, ' ') + "245°" + gap6 + "40°00.0'N" + gap8 +
                                 "70°00.0'W" + gap6 + "1241");
    // A sight with empty texts prints its DR as 0°00.0' with the names from the list boxes. It has
    // no time, and its blank TA keeps the Zn column in place. A one-digit latitude degree takes
    // one more leading space.
    EXPECT_EQ(lines[2].text, std::string(12, ' ') + "0.0  " + gap8 + "090°" + std::string(7, ' ') + "0°00.0'N" +
                                 std::string(9, ' ') + "0°00.0'W");
    // Row i starts at kFixListTopTwips plus 2·i line heights.
    const double lineHeight = canvas.Cell().lineHeightTwips;
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].yTwips, sr::kFixListTopTwips + 2 * lineHeight * static_cast<double>(i));
}

// One worked fix: sights holds the Zn and a saved in order, times is matched by index (missing
// entries save untimed), and printed holds the lines expected from kFixResultTopTwips down.
struct FixCase {
    const char* label;
    std::vector<std::pair<double, double>> sights;  // Zn, a
    std::vector<const char*> times;
    std::vector<std::string> printed;
    friend void PrintTo(const FixCase& x, std::ostream* os) { *os << x.label; }
};

// The worked examples of the fix, DR 40°00.0' N 70°00.0' W.
const FixCase kFixes[] = {
    {"000 and 090, 6.0 away", {{0, 6.0}, {90, 6.0}}, {},
     {"Fix L  =  39°54.0'N", "Fix Lo = 70°07.8'W", "Fix is 8.5 nautical miles from DR, at a bearing of 225° True"}},
    {"000 and 090, 6.0 toward", {{0, -6.0}, {90, -6.0}}, {},
     {"Fix L  =  40°06.0'N", "Fix Lo = 69°52.2'W", "Fix is 8.5 nautical miles from DR, at a bearing of 045° True"}},
    {"three zero intercepts", {{0, 0}, {120, 0}, {240, 0}}, {},
     {"Fix L  =  40°00.0'N", "Fix Lo = 70°00.0'W", "Fix is 0.0 nautical miles from DR"}},
    {"timed across midnight: the greatest time", {{0, 6.0}, {90, 6.0}}, {"2350", "0010"},
     {"Fix at Time = 2350", "Fix L  =  39°54.0'N", "Fix Lo = 70°07.8'W",
      "Fix is 8.5 nautical miles from DR, at a bearing of 225° True"}},
};

class LoCFix : public ::testing::TestWithParam<FixCase> {};

// First case: 6.0 away from Zn 000 moves the latitude 6' south to 39°54.0'. 6.0 away from 090 is 6
// / cos 40° ≈ 7.8' of longitude west. The distance is √72 ≈ 8.5 nm at 225°. In the timed case the
// fix takes the numerically greatest time, 2350, although 0010 follows it across midnight.
TEST_P(LoCFix, PrintsTheWorkedFix)
{
    const FixCase& x = GetParam();
    Saved s;
    for (std::size_t i = 0; i < x.sights.size(); ++i)
        s.Save(x.sights[i].first, x.sights[i].second, i < x.times.size() ? x.times[i] : "");
    const m::LoCFixList list = m::FixData(s.store);
    Canvas canvas(kFormWidthTwips, kFormHeightTwips);
    // Every saved sight is ticked.
    std::array<bool, 10> ticks{};
    for (std::size_t i = 0; i < x.sights.size(); ++i)
        ticks[i] = true;
    const m::LoCFixOutcome out = m::LoCLeastSquaresFix(list, ticks, canvas);
    EXPECT_TRUE(out.message.empty());
    ASSERT_EQ(out.result.status, sr::FixStatus::Fixed);
    EXPECT_EQ(Lines(canvas, sr::kFixResultTopTwips), x.printed);
    // No time: the result starts with the empty line at 5500.
    const double lineHeight = canvas.Cell().lineHeightTwips;
    const std::vector<TextLine> lines = canvas.TextLines();
    // The first expected line is found by counting back from the last line on the canvas.
    const double first = lines[lines.size() - x.printed.size()].yTwips;
    EXPECT_EQ(first, sr::kFixResultTopTwips + (x.times.empty() ? lineHeight : 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, LoCFix, ::testing::ValuesIn(kFixes));

TEST(LoCFix, UntickedSightsAreLeftOutAndEachKeepsItsOwnDR)
{
    Saved s;
    s.Save(45, 50.0);
    // The second sight has its own DR, 41 N 71 W, saved with texts that have empty minutes.
    m::SaveLoCSight(s.store, {6.0, 0, 41, 71}, {"", "41", "", "N", "71", "", "W"});
    m::SaveLoCSight(s.store, {6.0, 90, 40, 70}, DrTexts());
    const m::LoCFixList list = m::FixData(s.store);
    Canvas canvas(kFormWidthTwips, kFormHeightTwips);
    // Only rows 2 and 3 are ticked, so SelCount is 2.
    const m::LoCFixOutcome out = m::LoCLeastSquaresFix(list, Ticks({2, 3}), canvas);
    ASSERT_EQ(out.result.status, sr::FixStatus::Fixed);
    EXPECT_EQ(out.result.SelCount, 2);
    // Untimed: the last ticked sight is the reference; the first sight's
    // 50-mile intercept plays no part.
    EXPECT_EQ(out.result.RefIndex, 2);
    EXPECT_EQ(out.result.LRef, 40);
    EXPECT_EQ(Lines(canvas, sr::kFixResultTopTwips).front(), "Fix L  =  39°54.0'N");
}

TEST(LoCFix, RefusalsLeaveTheListAndNoResult)
{
    Saved s;
    s.Save(0, 6.0, "1200");
    s.Save(90, 6.0);
    s.Save(0, 3.0);
    const m::LoCFixList list = m::FixData(s.store);
    Canvas canvas(kFormWidthTwips, kFormHeightTwips);
    // Reference text: the list alone, written on a separate canvas.
    const std::vector<std::string> rows = [&] {
        Canvas c(kFormWidthTwips, kFormHeightTwips);
        m::WriteLoCFixScreen(list.rows, c);
        return Lines(c);
    }();

    // A valid fix from rows 2 and 3 leaves a result on the canvas that each refusal below has to
    // erase.
    m::LoCLeastSquaresFix(list, Ticks({2, 3}), canvas);  // an earlier result is erased
    // A single tick is refused. The canvas must then hold exactly the list rows.
    m::LoCFixOutcome out = m::LoCLeastSquaresFix(list, Ticks({1}), canvas);
    EXPECT_EQ(out.message, sr::kSelectTwoSights);
    EXPECT_EQ(Lines(canvas), rows);
    // Row 1 is timed and row 2 is not, and the two kinds cannot be mixed in one fix.
    out = m::LoCLeastSquaresFix(list, Ticks({1, 2}), canvas);
    EXPECT_EQ(out.message, m::kDoNotMixTimes);
    EXPECT_EQ(Lines(canvas), rows);
}

TEST(LoCFix, ParallelLinesCannotBeEstablished)
{
    // Zn 0 with 0, and Zn 0 with 180, both give parallel lines of position. The canvas holds the
    // two list rows, then the refusal at kFixResultTopTwips and the cuts message.
    for (const double second : {0.0, 180.0}) {
        Saved s;
        s.Save(0, 6.0);
        s.Save(second, 3.0);
        Canvas canvas(kFormWidthTwips, kFormHeightTwips);
        const m::LoCFixOutcome out = m::LoCLeastSquaresFix(m::FixData(s.store), Ticks({1, 2}), canvas);
        EXPECT_EQ(out.result.status, sr::FixStatus::CannotEstablish) << second;
        const std::vector<TextLine> lines = canvas.TextLines();
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[2], (TextLine{sr::kFixResultTopTwips, std::string(sr::kFixCannotBeEstablished)}));
        EXPECT_EQ(lines[3].text, sr::kUnacceptableCuts);
    }
}

TEST(LoCFix, ADRAtThePoleHasNoFixLongitude)
{
    m::LoCSightStore store = m::MakeLoCSightStore();
    // Both DRs are at 90 N. The first line lies 3 nm south of the pole, and the second lies 4 nm
    // off along its Zn of 90. The fix is at 89°57.0' N, √(3² + 4²) = 5.0 nm from the DR. It has no
    // longitude and no bearing, and the outcome carries kLongitudeUndefined.
    m::SaveLoCSight(store, {3.0, 0, 90, 0}, {"", "90", "", "N", "", "", "W"});
    m::SaveLoCSight(store, {4.0, 90, 90, 0}, {"", "90", "", "N", "", "", "W"});
    Canvas canvas(kFormWidthTwips, kFormHeightTwips);
    const m::LoCFixOutcome out = m::LoCLeastSquaresFix(m::FixData(store), Ticks({1, 2}), canvas);
    ASSERT_EQ(out.result.status, sr::FixStatus::Fixed);
    EXPECT_TRUE(out.result.longitudeUndefined);
    EXPECT_EQ(out.message, sr::kLongitudeUndefined);
    EXPECT_EQ(Lines(canvas, sr::kFixResultTopTwips),
              (std::vector<std::string>{"Fix L  =  89°57.0'N", "Fix Lo = undefined",
                                        "Fix is 5.0 nautical miles from DR"}));
}

} // namespace
