/*
 * Checks the pattern formatter FormatNumber and the unpatterned PlainNumberText against tables of
 * value, pattern and expected text. Each table is instantiated as its own parameterised suite of
 * the one fixture for that function. The tables pin rounding half away from zero on the decimal
 * value as it is written, carries that lengthen the integer part, padding by "0" places, optional
 * "#" places, and no negative zero. Other tests cover the decimal separator, taken either from an
 * explicit argument or from the one test::DecimalSeparatorScope sets for its block, and the empty
 * text given for NaN and the infinities.
 */
#include "core/frame/number_format.h"

#include "decimal_separator_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using core::frame::FormatNumber;
using core::frame::PlainNumberText;

// One row of a FormatNumber table: note names the case in a failure message, and text is the exact
// string expected from value under pattern.
struct FormatCase {
    const char* note;
    double value;
    const char* pattern;
    const char* text;
};

// Holds no state; each INSTANTIATE_TEST_SUITE_P below feeds it one table of FormatCase rows.
class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, Prints)
{
    const auto& c = GetParam();
    // The value is printed with 17 significant digits, so that a binary residue such as
    // 2.2499999999999996 shows in the failure message.
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text)
        << c.note << ": " << std::setprecision(17) << c.value << " with \"" << c.pattern << "\"";
}

// Values whose binary form lies just below the half, such as 1.005 stored as 1.00499..., must
// still round up, as the decimal text the user typed would.
INSTANTIATE_TEST_SUITE_P(HalfAwayFromZero, FormatNumberTest, ::testing::Values(
    FormatCase{"a half goes up (printf gives 2.2)", 2.25, "0.0", "2.3"},
    FormatCase{"a negative half goes away from zero", -2.25, "0.0", "-2.3"},
    FormatCase{"0.15 as the user sees it, not its binary 0.1499...", 0.15, "0.0", "0.2"},
    FormatCase{"-0.15", -0.15, "0.0", "-0.2"},
    FormatCase{"1.005 (binary 1.00499...)", 1.005, "0.00", "1.01"},
    FormatCase{"2.675 (binary 2.67499...)", 2.675, "0.00", "2.68"},
    FormatCase{"whole half", 0.5, "0", "1"},
    FormatCase{"negative whole half", -0.5, "0", "-1"},
    FormatCase{"2.5 to a whole", 2.5, "0", "3"},
    FormatCase{"sum with binary residue 0.30000000000000004", 0.1 + 0.2, "0.0", "0.3"}));

INSTANTIATE_TEST_SUITE_P(FlipPoints, FormatNumberTest, ::testing::Values(
    FormatCase{"just below the half", 2.25 - 1e-9, "0.0", "2.2"},
    FormatCase{"just above the half", 2.25 + 1e-9, "0.0", "2.3"},
    FormatCase{"one binary step below the half: residue ignored", std::nextafter(2.25, 0.0), "0.0", "2.3"},
    FormatCase{"14 nines below the half still counts", 2.2499999999999, "0.0", "2.2"},
    FormatCase{"negative just inside", -2.25 + 1e-9, "0.0", "-2.2"},
    FormatCase{"negative just outside", -2.25 - 1e-9, "0.0", "-2.3"},
    FormatCase{"minutes just below the carry", 59.95 - 1e-9, "00.0", "59.9"},
    FormatCase{"minutes at the carry (the formatter does not carry into degrees)", 59.95, "00.0", "60.0"},
    FormatCase{"carry adds a digit", 99.96, "00.0", "100.0"},
    FormatCase{"carry through every place", 9.9996, "0.000", "10.000"},
    FormatCase{"carry from below the first digit", 0.0096, "0.00", "0.01"}));

// "0" places pad the integer part to at least their count, "#" places add nothing, and a value
// wider than the pattern is never cut (12345 under "0000"). "#.00" prints no integer zero, and
// "0.##" drops the point along with unused optional decimals.
INSTANTIATE_TEST_SUITE_P(Patterns, FormatNumberTest, ::testing::Values(
    FormatCase{"leading zero", 5, "00", "05"},
    FormatCase{"no leading zero", 5, "0", "5"},
    FormatCase{"zero", 0, "0", "0"},
    FormatCase{"rounds to a whole", 123.456, "0", "123"},
    FormatCase{"00.0 pads", 5.3, "00.0", "05.3"},
    FormatCase{"0000 pads", 7, "0000", "0007"},
    FormatCase{"longer than the pattern", 12345, "0000", "12345"},
    FormatCase{"000", 12.5, "000", "013"},
    FormatCase{"##0 below one", 0.4, "##0", "0"},
    FormatCase{"##0 no padding", 7, "##0", "7"},
    FormatCase{"##0.0", 5.25, "##0.0", "5.3"},
    FormatCase{"#0.0", 0.25, "#0.0", "0.3"},
    FormatCase{"#0", 0, "#0", "0"},
    FormatCase{"no integer digit asked for", 0.123, "#.00", ".12"},
    FormatCase{"optional decimals kept", 0.5, "0.##", "0.5"},
    FormatCase{"optional decimals dropped with the point", 2, "0.##", "2"},
    FormatCase{"five decimals", 3.14159, "0.00000", "3.14159"},
    FormatCase{"five decimals, tiny", 1.2345e-5, "0.00000", "0.00001"},
    FormatCase{"00.000", 7.0005, "00.000", "07.001"},
    FormatCase{"15 significant digits", 123456789.987654321, "0.0", "123456790.0"},
    FormatCase{"huge", 1e20, "0", "100000000000000000000"},
    FormatCase{"tiny", 1e-20, "0.0", "0.0"}));

// A negative value that rounds to zero prints without a minus sign, while -0.05 rounds away from
// zero to "-0.1" and keeps it.
INSTANTIATE_TEST_SUITE_P(NoNegativeZero, FormatNumberTest, ::testing::Values(
    FormatCase{"small negative", -0.04, "0.0", "0.0"},
    FormatCase{"negative below a half of a whole", -0.4, "0", "0"},
    FormatCase{"minus zero", -0.0, "00.0", "00.0"},
    FormatCase{"negative that does not round to zero", -0.05, "0.0", "-0.1"}));

TEST(FormatNumber, DecimalSeparatorOfTheLocale)
{
    // The third argument replaces the point; when no decimals are printed, as for 2 under "0.##",
    // no separator appears at all.
    EXPECT_EQ(FormatNumber(2.25, "0.0", ","), "2,3");
    EXPECT_EQ(FormatNumber(5, "0", ","), "5");
    EXPECT_EQ(FormatNumber(2, "0.##", ","), "2");
}

// The default separator is the one the program read from the user's locale
// at start; a text for an entry box or a file asks for "." itself.
TEST(FormatNumber, DefaultSeparatorIsTheUsersLocale)
{
    // Outside any scope the default is "."; the same check after the scopes shows each scope puts
    // the separator back when it ends.
    EXPECT_EQ(FormatNumber(5.25, "00.0"), "05.3");
    {
        test::DecimalSeparatorScope comma(",");
        EXPECT_EQ(core::frame::LocaleDecimalSeparator(), ",");
        EXPECT_EQ(FormatNumber(5.25, "00.0"), "05,3");
        EXPECT_EQ(FormatNumber(5.25, "00.0", "."), "05.3");
        EXPECT_EQ(FormatNumber(5, "0"), "5");
    }
    {
        // A separator of two bytes is inserted whole between the integer and decimal digits.
        test::DecimalSeparatorScope arabic("\u066B");  // two bytes in UTF-8
        EXPECT_EQ(FormatNumber(-0.5, "0.00"), "-0\u066B50");
    }
    {
        // The expected text shows that an empty separator falls back to ".".
        test::DecimalSeparatorScope none("");  // never runs the digits together
        EXPECT_EQ(FormatNumber(5.25, "00.0"), "05.3");
    }
    EXPECT_EQ(FormatNumber(5.25, "00.0"), "05.3");
}

TEST(FormatNumber, NonFiniteValuesPrintNothing)
{
    // NaN and both infinities give an empty text, not a word such as "nan".
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "0.0"), "");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "0.0"), "");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "0"), "");
}

TEST(FormatNumber, RefusesAMalformedPattern)
{
    // Two points, a comma, or a character that is not a pattern place each throw
    // std::invalid_argument.
    EXPECT_THROW(FormatNumber(1, "0.0.0"), std::invalid_argument);
    EXPECT_THROW(FormatNumber(1, "0,0"), std::invalid_argument);
    EXPECT_THROW(FormatNumber(1, "x"), std::invalid_argument);
}

// One row of the PlainNumberText table: the value and its exact text under the default separator.
struct PlainCase {
    double value;
    const char* text;
};

class PlainNumberTextTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainNumberTextTest, Writes)
{
    const auto& c = GetParam();
    // PlainWidth must equal the character count of the text, sign column included.
    EXPECT_EQ(PlainNumberText(c.value), c.text) << std::setprecision(17) << c.value;
    EXPECT_EQ(core::frame::PlainWidth(c.value), static_cast<int>(std::string(c.text).size())) << c.value;
}

// A non-negative value takes a leading space and a negative one a minus sign. No zero is printed
// before the point, and at most 15 significant digits are kept (1/3 gives fifteen threes). The
// exponent form appears for 1.5e-5 and for 1e15, while 0.0001 and the fifteen-digit
// 123456789012345 stay plain.
INSTANTIATE_TEST_SUITE_P(Table, PlainNumberTextTest, ::testing::Values(
    PlainCase{45, " 45"},
    PlainCase{5, " 5"},
    PlainCase{-1, "-1"},
    PlainCase{0, " 0"},
    PlainCase{-0.0, " 0"},
    PlainCase{12.3, " 12.3"},
    PlainCase{0.5, " .5"},
    PlainCase{-0.25, "-.25"},
    PlainCase{123, " 123"},
    PlainCase{1.0 / 3, " .333333333333333"},
    PlainCase{2.0 / 3, " .666666666666667"},
    PlainCase{0.1 + 0.2, " .3"},
    PlainCase{0.0001, " .0001"},
    PlainCase{1.5e-5, " 1.5E-05"},
    PlainCase{123456789012345, " 123456789012345"},
    PlainCase{1e15, " 1E+15"},
    PlainCase{-2.5e20, "-2.5E+20"}));

// A number printed without a pattern takes the user's decimal separator as the
// patterns do; its width stays the count of characters, so that Tab and Spc
// line up as with ".", also for a separator of two bytes.
TEST(PlainNumberText, DefaultSeparatorIsTheUsersLocale)
{
    // Each row gives the expected text under a comma and under the two-byte U+066B separator.
    const struct {
        double value;
        const char* comma;
        const char* arabic;
    } rows[] = {
        {12.5, " 12,5", " 12\u066B5"},
        {-0.25, "-,25", "-\u066B25"},
        {1.5e-5, " 1,5E-05", " 1\u066B5E-05"},
        {-2.5e20, "-2,5E+20", "-2\u066B5E+20"},
        {45, " 45", " 45"},
    };
    for (const auto& r : rows) {
        // The text and the width are taken first under the default ".", as the reference for both
        // scopes.
        const std::string point = PlainNumberText(r.value);
        const int width = core::frame::PlainWidth(r.value);
        {
            test::DecimalSeparatorScope comma(",");
            EXPECT_EQ(PlainNumberText(r.value), r.comma);
            EXPECT_EQ(PlainNumberText(r.value, "."), point);
            EXPECT_EQ(core::frame::PlainWidth(r.value), width) << r.comma;
        }
        {
            test::DecimalSeparatorScope arabic("\u066B");
            EXPECT_EQ(PlainNumberText(r.value), r.arabic);
            EXPECT_EQ(core::frame::PlainWidth(r.value), width) << r.comma;
        }
    }
}

TEST(PlainNumberText, NonFiniteIsEmpty)
{
    EXPECT_EQ(PlainNumberText(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(PlainNumberText(-std::numeric_limits<double>::infinity()), "");
}

TEST(RightAlignColumn, EndColumnLessThePlainWidth)
{
    // The column is the end column less PlainWidth: " 5" is 2 wide so 92 gives 90, " 45" gives 89,
    // " 123" gives 88, and "-1" is 2 wide so gives 90.
    EXPECT_EQ(core::frame::RightAlignColumn(92, 5), 90);
    EXPECT_EQ(core::frame::RightAlignColumn(92, 45), 89);
    EXPECT_EQ(core::frame::RightAlignColumn(92, 123), 88);
    EXPECT_EQ(core::frame::RightAlignColumn(92, -1), 90);
}

} // namespace
