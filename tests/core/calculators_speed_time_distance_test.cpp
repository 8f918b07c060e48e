// "60D = ST": the three buttons' results, their biased rounding where a
// product falls a hair below the half, the limits and the refusals.

#include "core/tools/calculators/speed_time_distance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace calc = core::tools::calculators;
using calc::Form16Entries;

using Texts = std::optional<std::string>;
using Messages = std::vector<std::string>;
// One vector per outcome: no message, the limit message, or the missing-inputs message.
const Messages kNone{};
const Messages kLimit{std::string(calc::kLimitExceeded)};
const Messages kInputs{std::string(calc::kNotEnoughInputs)};

TEST(SpeedTimeDistance, Distance)
{
    struct Case {
        const char* what;
        Form16Entries entries;
        Texts distance;
        Messages messages;
    };
    // Distance is speed × minutes / 60, shown to one decimal with halves rounded up. 4.5 × 30 / 60
    // = 2.25 gives 2.3. The binary product for 0.7 × 90 / 60 falls just under 1.05 yet still
    // prints 1.1. 99.9 × 6005 / 60 = 9998.33 is shown, while 99.9 × 59999 / 60 ≈ 99898 gives
    // hyphens and the limit message.
    const Case cases[] = {
        {"2.25 rounds half up", {.txtSpeed = "4.5", .txtTime = "30"}, "2.3", kNone},
        {"1.05 a hair below the half in binary", {.txtSpeed = "0.7", .txtTime = "90"}, "1.1", kNone},
        {"4.25 a hair below the half in binary", {.txtSpeed = "5.1", .txtTime = "50"}, "4.3", kNone},
        {"hours and minutes when txtTime is empty", {.txtSpeed = "6", .txth = "1", .txtm = "30"}, "9.0", kNone},
        {"every box empty", {}, "0.0", kNone},
        {"over the limit", {.txtSpeed = "99.9", .txtTime = "59999"}, "------", kLimit},
        {"just under the limit", {.txtSpeed = "99.9", .txtTime = "6005"}, "9998.3", kNone},
    };
    for (const auto& c : cases) {
        calc::Form16Variables v;
        const auto out = calc::DistanceClick(c.entries, v);
        EXPECT_EQ(out.txtDistance, c.distance) << c.what;
        EXPECT_EQ(out.messages, c.messages) << c.what;
        // DistanceClick fills only the distance box and leaves the other outputs unset.
        EXPECT_FALSE(out.txtSpeed || out.txtTime || out.txth || out.txtm) << c.what;
    }
}

TEST(SpeedTimeDistance, Speed)
{
    struct Case {
        const char* what;
        Form16Entries entries;
        Texts speed;
        Messages messages;
    };
    // Speed is distance × 60 / minutes: 4.1 × 60 / 40 = 6.15 rounds up to 6.2, and 10 nm in 6
    // minutes is 100 kn, past the limit. A time of zero, including a hyphen-filled box, gives no
    // speed and the missing-inputs message rather than a division.
    const Case cases[] = {
        {"4.1 nm in 40 minutes", {.txtTime = "40", .txtDistance = "4.1"}, "6.2", kNone},
        {"10 nm in 1 h 0 m", {.txth = "1", .txtm = "0", .txtDistance = "10"}, "10.0", kNone},
        {"10 nm in 6 minutes", {.txtTime = "6", .txtDistance = "10"}, "-----", kLimit},
        {"every box empty", {}, std::nullopt, kInputs},
        {"all three time values 0", {.txtTime = "0", .txtDistance = "5"}, std::nullopt, kInputs},
        {"a hyphen-filled time counts 0", {.txtTime = "-----", .txtDistance = "5"}, std::nullopt, kInputs},
        // Not reachable through the window's boxes (their coupling empties the
        // others), but no division by zero is made of it.
        {"txtTime holding 0 beside hours", {.txtTime = "0", .txth = "2", .txtDistance = "5"}, std::nullopt, kInputs},
    };
    for (const auto& c : cases) {
        calc::Form16Variables v;
        const auto out = calc::SpeedClick(c.entries, v);
        EXPECT_EQ(out.txtSpeed, c.speed) << c.what;
        EXPECT_EQ(out.messages, c.messages) << c.what;
    }
}

TEST(SpeedTimeDistance, Time)
{
    struct Case {
        const char* what;
        Form16Entries entries;
        Texts time, hours, minutes;
        Messages messages;
    };
    // Time is distance / speed, rounded to whole minutes and then split. 9.95 / 10 h is 59.7 min,
    // which shows as 60, then 1 h 0 m, and 100 / 6 h is 1000 min, or 16 h 40 m. 9999.9 / 0.1 is
    // 99999 h, past the limit, so each box is filled with its own number of hyphens.
    const Case cases[] = {
        {"9.95 nm at 10 kn", {.txtSpeed = "10", .txtDistance = "9.95"}, "60", "1", "0", kNone},
        {"100 nm at 6 kn", {.txtSpeed = "6", .txtDistance = "100"}, "1000", "16", "40", kNone},
        {"a speed of 0", {.txtDistance = "100"}, std::nullopt, std::nullopt, std::nullopt, kInputs},
        {"over the limit", {.txtSpeed = "0.1", .txtDistance = "9999.9"}, "-----", "---", "--", kLimit},
        {"no distance", {.txtSpeed = "5"}, "0", "0", "0", kNone},
    };
    for (const auto& c : cases) {
        calc::Form16Variables v;
        const auto out = calc::TimeClick(c.entries, v);
        EXPECT_EQ(out.txtTime, c.time) << c.what;
        EXPECT_EQ(out.txth, c.hours) << c.what;
        EXPECT_EQ(out.txtm, c.minutes) << c.what;
        EXPECT_EQ(out.messages, c.messages) << c.what;
    }
}

TEST(SpeedTimeDistance, TimeUsedByDistanceAndSpeed)
{
    // A non-empty txtTime wins over hours and minutes. Otherwise the result is hours × 60 +
    // minutes, so 2 × 60 + 5 = 125, and empty boxes count as 0.
    EXPECT_EQ(calc::TimeMinutes({.txtTime = "90", .txth = "2", .txtm = "5"}), 90);
    EXPECT_EQ(calc::TimeMinutes({.txth = "2", .txtm = "5"}), 125);
    EXPECT_EQ(calc::TimeMinutes({.txtm = "5"}), 5);
    EXPECT_EQ(calc::TimeMinutes({}), 0);
}

} // namespace
