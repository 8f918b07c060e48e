// "Navigation Math": interpolation (its checks, its kinds and its rounding),
// the sexagesimal converter's printed lines and the angle addition, with the
// worked examples of the tools' descriptions and hand-worked rows.

#include "calculators_test_support.h"
#include "core/tools/calculators/navigation_math.h"
#include "core/tools/calculators/short_number.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace calc = core::tools::calculators;
using calc::InterpolationEntries;
using calc::InterpolationKind;
using calculators_test::Lines;

// The expected texts show the rules: a blank before non-negative values and a minus sign before
// negative ones, and no zero before the point. Up to seven significant digits are shown, with E
// notation and a two-digit exponent past seven digits or below 0.0001. Negative zero prints as "
// 0", and infinity gives an empty text.
TEST(ShortNumberText, SevenDigitsWithoutLeadingZero)
{
    struct Case {
        float x;
        const char* text;
    };
    const Case cases[] = {
        {0.5f, " .5"},       {26.0f, " 26"},      {-0.25f, "-.25"},        {0.0f, " 0"},
        {-0.0f, " 0"},       {107.6f, " 107.6"},  {0.33333f, " .33333"},   {-0.33333f, "-.33333"},
        {123456.7f, " 123456.7"}, {9999999.0f, " 9999999"}, {12345678.0f, " 1.234568E+07"},
        {0.0001f, " .0001"}, {0.00005f, " 5E-05"}, {-3.4e38f, "-3.4E+38"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc::ShortNumberText(c.x), c.text) << c.x;
    EXPECT_EQ(calc::ShortNumberText(std::numeric_limits<float>::infinity()), "");
}

// Copies the ten box texts in the order C1 C2 C3, R1 R2 R3, K1 K2 K3 K4, which is the order of the
// case arrays below.
InterpolationEntries Table(std::array<const char*, 10> boxes)
{
    InterpolationEntries e;
    e.txtC1 = boxes[0], e.txtC2 = boxes[1], e.txtC3 = boxes[2];
    e.txtR1 = boxes[3], e.txtR2 = boxes[4], e.txtR3 = boxes[5];
    e.txtK1 = boxes[6], e.txtK2 = boxes[7], e.txtK3 = boxes[8], e.txtK4 = boxes[9];
    return e;
}

TEST(Interpolation, Results)
{
    struct Case {
        const char* what;
        std::array<const char*, 10> boxes;  // C1 C2 C3 R1 R2 R3 K1 K2 K3 K4
        InterpolationKind kind;
        std::array<const char*, 5> texts;  // txtU1 to txtU5
    };
    // In the first case, K1 sits at (C1,R1), K2 at (C1,R3), K3 at (C3,R1) and K4 at (C3,R3). U1 =
    // 100 + (12-10)/(20-10)·(120-100) = 104 along the top row, and U2 = 110 + 0.2·30 = 116 along
    // the bottom. U3 = 100 + 0.3·10 = 103 down the left column, U4 = 120 + 0.3·20 = 126 down the
    // right, and the centre U5 = 104 + 0.3·12 = 107.6. With K4 empty it counts as 0: U2 = 5 +
    // 0.5·(0-5) = 2.5.
    const Case cases[] = {
        {"double, the description's table", {"10", "12", "20", "0", "3", "10", "100", "110", "120", "140"},
         InterpolationKind::Double, {" 104", " 116", " 103", " 126", " 107.6"}},
        {"single along the row", {"0", "1", "3", "", "", "", "0", "", "1", ""}, InterpolationKind::Single,
         {" .33333", "", "", "", ""}},
        {"single along the row, falling", {"0", "1", "3", "", "", "", "0", "", "-1", ""}, InterpolationKind::Single,
         {"-.33333", "", "", "", ""}},
        {"descending arguments", {"20", "12", "10", "", "", "", "100", "", "120", ""}, InterpolationKind::Single,
         {" 116", "", "", "", ""}},
        {"single down the column", {"", "", "", "5", "6", "10", "20", "10", "", ""}, InterpolationKind::Single,
         {"", "", " 18", "", ""}},
        {"three empty C boxes pass for a column", {"", "", "", "0", "1", "3", "2", "3", "", ""},
         InterpolationKind::Single, {"", "", " 2.33333", "", ""}},
        {"K4 empty with K2 and K3 given is double, K4 = 0", {"0", "1", "2", "0", "1", "2", "10", "5", "5", ""},
         InterpolationKind::Double, {" 7.5", " 2.5", " 7.5", " 2.5", " 5"}},
        {"rising along rows and falling down columns", {"0", "1", "2", "0", "1", "2", "10", "5", "20", "15"},
         InterpolationKind::Double, {" 15", " 10", " 7.5", " 17.5", " 12.5"}},
        {"rounding up to five decimals", {"0", "2", "3", "", "", "", "0", "", "1", ""}, InterpolationKind::Single,
         {" .66667", "", "", "", ""}},
        {"a negative result rounds half up too", {"0", "2", "3", "", "", "", "0", "", "-1", ""},
         InterpolationKind::Single, {"-.66667", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        // The kind follows from which K boxes are filled. K1 with K3 gives a single interpolation
        // along the row into U1, K1 with K2 a single one down the column into U3, and K2 with K3 a
        // double one.
        const auto out = calc::Interpolate(Table(c.boxes));
        EXPECT_EQ(out.message, "") << c.what;
        EXPECT_EQ(out.kind, c.kind) << c.what;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(out.texts[i], c.texts[i]) << c.what << ": txtU" << i + 1;
    }
}

TEST(Interpolation, Refusals)
{
    struct Case {
        const char* what;
        std::array<const char*, 10> boxes;  // C1 C2 C3 R1 R2 R3 K1 K2 K3 K4
        std::string_view message;
    };
    // C2 must lie strictly between C1 and C3, in either direction, and partly filled C boxes are
    // refused when a column is interpolated. The case with rows running opposite ways has its top
    // row falling from K1 20 to K3 10 while the bottom row rises from K2 30 to K4 40. 1e40 exceeds
    // the largest float, about 3.4e38.
    const Case cases[] = {
        {"K1 empty with every other box filled", {"10", "12", "20", "0", "3", "10", "", "110", "120", "140"},
         calc::kNotEnoughData},
        {"K2 and K3 empty", {"10", "12", "20", "", "", "", "100", "", "", "140"}, calc::kNotEnoughData},
        {"C2 equal to C1", {"10", "10", "20", "", "", "", "100", "", "120", ""}, calc::kIncorrectC},
        {"C2 equal to C3", {"10", "20", "20", "", "", "", "100", "", "120", ""}, calc::kIncorrectC},
        {"C3 equal to C1", {"10", "15", "10", "", "", "", "100", "", "120", ""}, calc::kIncorrectC},
        {"C2 outside, descending", {"20", "25", "10", "", "", "", "100", "", "120", ""}, calc::kIncorrectC},
        {"a lone C1 in a column interpolation", {"5", "", "", "0", "1", "2", "1", "2", "", ""}, calc::kIncorrectC},
        {"R2 outside", {"", "", "", "0", "5", "3", "1", "2", "", ""}, calc::kIncorrectR},
        {"top row falls, bottom row rises", {"0", "1", "2", "0", "1", "2", "20", "30", "10", "40"},
         calc::kIncorrectK},
        {"double with an empty R box", {"10", "12", "20", "", "3", "10", "100", "110", "120", "140"},
         calc::kNotEnoughData},
        {"row case with an empty C box", {"", "1", "3", "", "", "", "0", "", "1", ""}, calc::kNotEnoughData},
        {"column case with an empty R box", {"", "", "", "", "1", "2", "1", "2", "", ""}, calc::kNotEnoughData},
        {"beyond single precision",
         {"0", "1", "2", "", "", "", "0", "", "9999999999999999999999999999999999999999", ""},
         calc::kResultTooLarge},
    };
    for (const auto& c : cases) {
        const auto out = calc::Interpolate(Table(c.boxes));
        EXPECT_EQ(out.message, c.message) << c.what;
        // A refusal leaves all five result texts empty, never a partial result.
        for (const auto& t : out.texts)
            EXPECT_EQ(t, "") << c.what;
    }
}

TEST(Converter, PrintedLines)
{
    struct Case {
        calc::ConverterEntries entries;
        double angle, hours, minutes;
        std::vector<std::string> lines;
    };
    // The angle is degrees plus minutes/60, plus seconds/3600 when optHsDMS is set: 12 + 30/60 +
    // 36/3600 = 12.51. txtTime is read as hhmmss. For 235959 the minutes are 59 + 59/60 = 59.98333
    // and the hours 23 + 59.98333/60 = 23.99972. Hours up to 99 are accepted.
    const Case cases[] = {
        {{}, 0, 0, 0, {"0  degrees", "0 h or 0 h 0 m"}},
        {{.txtHsDeg = "12", .txtHsMin = "30"}, 12.5, 0, 0, {"12.5  degrees", "0 h or 0 h 0 m"}},
        {{.optHsDMS = true, .txtHsDeg = "12", .txtHsMin = "30", .txtHsSec = "36"}, 12.51, 0, 0,
         {"12.51  degrees", "0 h or 0 h 0 m"}},
        {{.txtTime = "013000"}, 0, 1.5, 30, {"0  degrees", "1.5 h or 1 h 30 m"}},
        {{.txtTime = "235959"}, 0, 23.99972, 59.98333, {"0  degrees", "23.99972 h or 23 h 59.98333 m"}},
        {{.txtTime = "995959"}, 0, 99.99972, 59.98333, {"0  degrees", "99.99972 h or 99 h 59.98333 m"}},
    };
    for (const auto& c : cases) {
        calc::ConverterValues v;
        core::frame::Canvas canvas(6300, 7995);
        calc::Convert(c.entries, v, canvas);
        // EXPECT_DOUBLE_EQ against five-decimal numbers shows that Convert stores the values
        // already rounded to five decimals, not as the exact fractions.
        EXPECT_DOUBLE_EQ(v.ConvertedAngle, c.angle) << c.entries.txtHsDeg;
        EXPECT_DOUBLE_EQ(v.ConvertedHours, c.hours) << c.entries.txtTime;
        EXPECT_DOUBLE_EQ(v.ConvertedMinutes, c.minutes) << c.entries.txtTime;
        EXPECT_EQ(Lines(canvas), c.lines) << c.entries.txtTime;
    }
}

TEST(Converter, LinesStandWhereTheFormPutsThem)
{
    calc::ConverterValues v;
    core::frame::Canvas canvas(6300, 7995);
    // The angle's line starts at (3500, 4950) and the hours line sits 480 twips lower, at 5430.
    // The number text carries a blank on each side.
    calc::Convert({.txtHsDeg = "12", .txtHsMin = "30", .txtTime = "013000"}, v, canvas);
    const auto texts = canvas.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_DOUBLE_EQ(texts.front().xTwips, 3500);
    EXPECT_DOUBLE_EQ(texts.front().yTwips, 4950);
    EXPECT_EQ(texts.front().text, " 12.5 ");  // a number as the surface prints it
    EXPECT_DOUBLE_EQ(texts.back().yTwips, 5430);

    // After a format switch only the hours, 100 twips higher; nothing when 0.
    calc::PrintConvertedHours(v, canvas);
    // The hours line is two texts, the number and the word, which Lines joins into one line.
    ASSERT_EQ(canvas.Texts().size(), 2u);
    EXPECT_DOUBLE_EQ(canvas.Texts()[0].yTwips, 5330);
    EXPECT_EQ(Lines(canvas), std::vector<std::string>{"1.5  hours"});
    calc::PrintConvertedHours(calc::ConverterValues{}, canvas);
    EXPECT_TRUE(canvas.Ops().empty());
}

// The result returned is the sum or difference reduced into 0–360 degrees, with minutes to one
// decimal and two digits. For example, 350°30' + 20°45.5' = 371°15.5', which becomes 11°15.5', and
// 10 − 20 gives 350°. With 999°9999' twice, 9999' is 166°39', so the sum is 2331°18' and reduces
// to 171°18'.
TEST(AngleAddition, Results)
{
    struct Case {
        calc::AngleAdditionEntries entries;
        const char* text;
    };
    const Case cases[] = {
        {{.txtDeg1 = "350", .txtMin1 = "30.0", .txtDeg2 = "20", .txtMin2 = "45.5"}, " 11\u00B015.5'"},
        {{.txtDeg1 = "10", .txtDeg2 = "20", .optSubtract = true}, " 350\u00B000.0'"},
        {{.txtDeg1 = "359", .txtMin1 = "59.9", .txtMin2 = "0.1"}, " 0\u00B000.0'"},
        {{.txtDeg1 = "10", .txtMin1 = "0.0", .txtMin2 = "0.04", .optSubtract = true}, " 9\u00B060.0'"},
        {{}, " 0\u00B000.0'"},
        {{.txtDeg1 = "999", .txtMin1 = "9999", .txtDeg2 = "999", .txtMin2 = "9999"}, " 171\u00B018.0'"},
        {{.txtDeg2 = "999", .txtMin2 = "9999", .optSubtract = true}, " 274\u00B021.0'"},
    };
    for (const auto& c : cases) {
        core::frame::Canvas canvas(6300, 7995);
        canvas.Print({core::frame::Text("converter line")});
        // The result comes back as text for a box; the canvas is cleared rather than printed on.
        EXPECT_EQ(calc::AddSubtractAngles(c.entries, canvas), c.text) << c.entries.txtDeg1;
        EXPECT_TRUE(canvas.Ops().empty());  // the converter's lines go
    }
}

} // namespace
