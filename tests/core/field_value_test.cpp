#include "core/frame/field_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

struct FieldValueCase {
    const char* text;
    double expected;
    friend void PrintTo(const FieldValueCase& c, std::ostream* os) { *os << '[' << c.text << ']'; }
};

class FieldValueTest : public ::testing::TestWithParam<FieldValueCase> {};

TEST_P(FieldValueTest, ReadsTheLeadingNumber)
{
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(core::frame::FieldValue(c.text), c.expected) << "text \"" << c.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(Texts, FieldValueTest, ::testing::Values(
    FieldValueCase{"", 0.0},
    FieldValueCase{"   ", 0.0},
    FieldValueCase{"abc", 0.0},
    FieldValueCase{".", 0.0},
    FieldValueCase{"-", 0.0},
    FieldValueCase{"41", 41.0},
    FieldValueCase{"  7", 7.0},
    FieldValueCase{"30.5", 30.5},
    FieldValueCase{".5", 0.5},
    FieldValueCase{"5.", 5.0},
    FieldValueCase{"30,5", 30.0},          // a comma ends the number in every locale
    FieldValueCase{"1.2.3", 1.2},          // the second point ends it
    FieldValueCase{"-13", -13.0},
    FieldValueCase{"+12", 12.0},
    FieldValueCase{"--5", 0.0},
    FieldValueCase{"12abc", 12.0},
    FieldValueCase{"0059.90", 59.9}));

TEST(FieldValue, AHugeRunOfDigitsStaysFinite)
{
    const double v = core::frame::FieldValue(std::string(400, '9'));
    EXPECT_EQ(v, std::numeric_limits<double>::max());
    EXPECT_EQ(core::frame::FieldValue("-" + std::string(400, '9')), -std::numeric_limits<double>::max());
}

// Numbers at the ends of the double's range: only a number too large for it
// saturates; one too small for it reads as 0, and long runs of zeros that
// leave the value in range change nothing.
struct RangeEndCase {
    const char* label;
    std::string text;
    double expected;
};

TEST(FieldValue, ReadsNumbersAtTheEndsOfTheRange)
{
    const std::string zeros330(330, '0');
    const RangeEndCase cases[] = {
        {"below the smallest double", "0." + zeros330 + "1", 0.0},
        {"below the smallest double, negative", "-0." + zeros330 + "1", 0.0},
        {"below it without a leading 0", "." + zeros330 + "5", 0.0},
        {"below it, then a non-digit", "+0." + zeros330 + "1,5", 0.0},
        {"a subnormal stays", "0." + std::string(310, '0') + "1", 1e-311},
        {"zeros in front of a whole number", zeros330 + "7", 7.0},
        {"zeros in front of an overflow", zeros330 + "1" + std::string(400, '0'), std::numeric_limits<double>::max()},
        {"a long fraction behind a whole part", "1." + zeros330 + "1", 1.0},
        {"only zeros", zeros330 + "." + zeros330, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::frame::FieldValue(c.text), c.expected) << c.label;
}

} // namespace
