/*
 * Table tests for the clock-text helpers. They read "hhmmss" and "hhmm" strings into seconds,
 * minutes or decimal hours, reading missing trailing parts and empty text as zero. They also print
 * a minute count as a four-digit "hhmm" that rounds to the nearest minute and wraps into one day.
 */
#include "core/frame/clock.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct SecondsCase {
    const char* text;
    std::int32_t seconds;
};

class HhmmssToSecondsTest : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(HhmmssToSecondsTest, Reads)
{
    const auto& c = GetParam();
    EXPECT_EQ(core::frame::HhmmssToSeconds(c.text), c.seconds) << "text \"" << c.text << "\"";
}

// Fields are read by position: "1234" has no seconds, so it gives 12 h 34 min, and "12" gives 12
// h.
INSTANTIATE_TEST_SUITE_P(Table, HhmmssToSecondsTest, ::testing::Values(
    SecondsCase{"123456", 12 * 3600 + 34 * 60 + 56},
    SecondsCase{"", 0},
    SecondsCase{"000000", 0},
    SecondsCase{"235959", 86399},
    SecondsCase{"1234", 12 * 3600 + 34 * 60},  // missing seconds read 0
    SecondsCase{"12", 12 * 3600}));

TEST(ClockSettings, DecimalHoursAndPlannerSeconds)
{
    EXPECT_DOUBLE_EQ(core::frame::HhmmssToDecimalHours("123000"), 12.5);
    // 36 seconds is 36 / 3600 = 0.01 hours.
    EXPECT_DOUBLE_EQ(core::frame::HhmmssToDecimalHours("000036"), 0.01);
    EXPECT_DOUBLE_EQ(core::frame::HhmmssToDecimalHours(""), 0.0);
    EXPECT_EQ(core::frame::HhmmToSeconds("0930"), 9 * 3600 + 30 * 60);
    EXPECT_EQ(core::frame::HhmmToSeconds(""), 0);
}

struct MinutesCase {
    const char* text;
    std::int16_t minutes;
};

class HhmmToMinutesTest : public ::testing::TestWithParam<MinutesCase> {};

TEST_P(HhmmToMinutesTest, Reads)
{
    const auto& c = GetParam();
    EXPECT_EQ(core::frame::HhmmToMinutes(c.text), c.minutes) << "text \"" << c.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(Table, HhmmToMinutesTest, ::testing::Values(
    MinutesCase{"0930", 570},
    MinutesCase{"", 0},
    MinutesCase{"2359", 1439},
    MinutesCase{"0000", 0},
    MinutesCase{"930", 93 * 60 + 30}));  // characters 1-2 and the last two: the field refuses three digits

struct HhmmCase {
    const char* note;
    double minutes;
    const char* text;
};

class MinutesToHhmmTest : public ::testing::TestWithParam<HhmmCase> {};

TEST_P(MinutesToHhmmTest, Prints)
{
    const auto& c = GetParam();
    EXPECT_EQ(core::frame::MinutesToHhmm(c.minutes), c.text) << c.note << ": minutes " << c.minutes;
}

// Worked: 10 h 59.6 min rounds to 660 minutes, which prints "1100". 25 h is 1500 minutes, and 1500
// − 1440 = 60, so "0100". −30 wraps to 1410, "2330". 23 h 59.5 min rounds up to 1440, which wraps
// to "0000". Non-finite input gives an empty string.
INSTANTIATE_TEST_SUITE_P(Table, MinutesToHhmmTest, ::testing::Values(
    HhmmCase{"zero", 0, "0000"},
    HhmmCase{"10 h 59.6 min carries into the hour", 10 * 60 + 59.6, "1100"},
    HhmmCase{"10 h 59.4 min", 10 * 60 + 59.4, "1059"},
    HhmmCase{"above the half minute goes up", 9 * 60 + 30.51, "0931"},
    HhmmCase{"below the half minute stays", 9 * 60 + 30.49, "0930"},
    HhmmCase{"25 h", 25 * 60, "0100"},
    HhmmCase{"23 h 59.5 min carries past midnight", 23 * 60 + 59.5, "0000"},
    HhmmCase{"48 h", 48 * 60, "0000"},
    HhmmCase{"48 h 30 min, not 2430", 48 * 60 + 30, "0030"},
    HhmmCase{"five days and 1 h 15 min", 5 * 1440 + 75, "0115"},
    HhmmCase{"half an hour before midnight", -30, "2330"},
    HhmmCase{"one day back", -1440, "0000"},
    HhmmCase{"not finite", std::numeric_limits<double>::quiet_NaN(), ""},
    HhmmCase{"infinite", std::numeric_limits<double>::infinity(), ""}));

TEST(MinutesToHhmm, AHugeTimeStillPrintsAClockTime)
{
    // At 1e12 and beyond, the result only has to be some valid clock time. These magnitudes check
    // that reducing to a day keeps the four-digit, in-range form instead of overflowing.
    for (const double m : {1e12, -1e12, 1e300, -1e300}) {
        const std::string text = core::frame::MinutesToHhmm(m);
        ASSERT_EQ(text.size(), 4u) << "minutes " << m << " gave \"" << text << "\"";
        // stoi stands in for reading the two fields back, since the size check above already
        // proved there are four characters.
        EXPECT_LE(std::stoi(text.substr(0, 2)), 23) << "minutes " << m;
        EXPECT_LE(std::stoi(text.substr(2)), 59) << "minutes " << m;
    }
}

} // namespace
