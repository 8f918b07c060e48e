#pragma once

// "60D = ST": the relation 60 D = S T between a distance D in nautical miles,
// a speed S in knots and a time T in minutes. The user types two of the three
// and asks for the third, which is rounded (speed and distance to 0.1, time
// to whole minutes) and written into its box. Every rounding is half up with
// the bias 0.50000000000001, so that a product that should be an exact half
// but falls a hair below it in binary (0.7 kn for 90 minutes: 1.05 nm) still
// rounds up.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core::tools::calculators {

// Messages (message boxes with an OK button).
inline constexpr std::string_view kNotEnoughInputs = "Not enough or illegal inputs";
inline constexpr std::string_view kLimitExceeded = "Calculated value exceeds allowed limit.";

// The limits of the results, and what a box shows beyond them.
inline constexpr double kDistanceLimit = 9999.9;
inline constexpr double kSpeedLimit = 99.9;
inline constexpr double kTimeLimit = 59999;
inline constexpr std::string_view kDistanceHyphens = "------";
inline constexpr std::string_view kSpeedHyphens = "-----";
inline constexpr std::string_view kTimeHyphens = "-----";
inline constexpr std::string_view kHoursHyphens = "---";
inline constexpr std::string_view kMinutesHyphens = "--";

/// The texts of the five boxes; Val of each, an empty box or hyphens counting 0.
struct Form16Entries {
    std::string txtSpeed{}, txtTime{}, txth{}, txtm{}, txtDistance{};
};

/// The last computed value of each quantity, before rounding.
struct Form16Variables {
    double distance = 0;
    double speed = 0;
    double time = 0;
};

/// What a button's Click writes and shows: each set text replaces its box's
/// text (results always with "." as the point, since the boxes read them
/// back); the messages are shown in order after the writes.
struct Form16Outcome {
    std::optional<std::string> txtSpeed, txtTime, txth, txtm, txtDistance;
    std::vector<std::string> messages;
};

/// The minutes that Distance and Speed use: txtTime's value when txtTime
/// holds text, else txth's value times 60 plus txtm's.
double TimeMinutes(const Form16Entries& entries);

/// "&Distance": D = S minutes / 60, written "0.0"; above 9999.9 six hyphens
/// and kLimitExceeded. Empty boxes give 0.0.
Form16Outcome DistanceClick(const Form16Entries& entries, Form16Variables& vars);

/// "&Speed": kNotEnoughInputs when txtTime, txth and txtm are all 0 (or the
/// minutes used come to 0); else S = D 60 / minutes, written "0.0"; above
/// 99.9 five hyphens and kLimitExceeded.
Form16Outcome SpeedClick(const Form16Entries& entries, Form16Variables& vars);

/// "&Time": kNotEnoughInputs when the speed is 0; else T = D 60 / S; above
/// 59999 minutes hyphens in the three time boxes and kLimitExceeded; else the
/// whole minutes M into txtTime, Int(M / 60) into txth and the rest into txtm.
Form16Outcome TimeClick(const Form16Entries& entries, Form16Variables& vars);

} // namespace core::tools::calculators
