#pragma once

// "Height of Tide at Desired Time": the height-of-tide worksheet. From the
// Table 1 times and heights of the high and low tide at a reference station
// and a substation's Table 2 differences it forms the localised tides, checks
// that the desired time lies between them, finds the height-of-tide
// correction by one of four methods and prints the worked worksheet on the
// window's surface, the entries a student would circle on paper in bold.
//
// Heights are in any one linear unit (the form says "ft"); times are minutes
// of the day. Vocabulary: H, L = localised high and low tide times; HH, HL =
// their heights; T = desired time; tH, tL = |T - H|, |T - L|; D = tH + tL, the
// duration of rise or fall; R = range; F = fraction of the range; C = the
// correction.

#include "core/frame/canvas.h"

#include <array>
#include <string>
#include <string_view>

namespace core::tools::tides {

// Messages of the worksheet (message boxes with an OK button).
inline constexpr std::string_view kNoDesiredTime = "You must enter a Desired Time.";
inline constexpr std::string_view kNoHighTide = "You must enter a time of high tide.";
inline constexpr std::string_view kNoLowTide = "You must enter a time of low tide.";
inline constexpr std::string_view kCheckHeights = "Check the tide heights.";
inline constexpr std::string_view kCheckData = "Check the data.";
inline constexpr std::string_view kNotBetweenTides =
    "Check the data.  Desired Time must be between Localized Time of High and Localized Time of Low.";

/// Where the correction comes from: the options of "Use correction from".
enum class TideMethod {
    Calculation,  ///< optCalc: the cosine rule, from the nearer tide
    Table3,       ///< optTable3: the same on Table 3's rounded arguments
    AltRule,      ///< optAltRule: the rule of twelfths at the nearest sixth of D
    Rule,         ///< optRule: the rule of twelfths by whole hours
};

/// The texts of the window's boxes that the worksheet reads or fills in.
struct Form23Entries {
    std::string txtDesTime;
    std::string txtTimeHigh, txtHtHigh, txtTimeLow, txtHtLow;
    std::string txtTab2HighHour, txtTab2HighMin, txtTab2HtHigh;
    std::string txtTab2LowHour, txtTab2LowMin, txtTab2HtLow;
    std::string txtTab2Diff;  ///< the location, echoed
    TideMethod method = TideMethod::Calculation;
};

/// The fractions of the range by whole hours (or sixths) 0 to 6 of the two
/// rules of twelfths: 0.10 and 0.95, not 1/12 and 11/12.
inline constexpr std::array<float, 7> kTwelfthsFractions{0.0f, 0.10f, 0.25f, 0.50f, 0.75f, 0.95f, 1.00f};

/// The window-level values of the worksheet. They keep their values between
/// runs; a run that stops early leaves those it did not reach.
struct Form23Variables {
    int refHigh = 0, refLow = 0;  ///< Table 1 times after LocalizeAcrossMidnight
    int H = 0, L = 0;             ///< localised times
    double HH = 0, HL = 0;        ///< localised heights, rounded to 0.1
    int T = 0;
    int tH = 0, tL = 0;
    int D = 0;                    ///< the Table 3 method replaces it by its 20-minute step
    int DHours = 0, DMinutes = 0; ///< of the unstepped D, for printing
    float R = 0;                  ///< Table 3: rounded to 0.5
    float printedRange = 0;       ///< never rounded
    float F = 0;
    float C = 0;                  ///< rounded to 0.1 once the height is formed
    int ruleInterval = 0;         ///< the two rules: minutes from the preceding tide
    int ruleHours = 0;
    float step = 0;               ///< the alternate rule's D / 6
    int mark = 0;                 ///< the alternate rule's nearest mark

    /// Public: the predicted height at the desired time, rounded to 0.1;
    /// written by every run that gets as far as the height.
    float TideHeight = 0;
    /// Public: -1 from a run that passed every check until the next run
    /// starts or the form is cleared, 0 otherwise.
    int Flag = 0;
};

/// The box a refusal puts the caret in.
enum class TideFocus { None, DesTime, TimeHigh, TimeLow };

/// What a run shows besides the surface.
struct TideOutcome {
    bool complete = false;       ///< every check passed; the worksheet is printed in full
    std::string message;         ///< the refusal's message, empty when complete
    TideFocus focus = TideFocus::None;
};

/// The "&Calculate" Click (and each method option's Click). In this order:
///  - Flag = 0 and the surface cleared;
///  - an empty desired, high or low time is refused (kNoDesiredTime,
///    kNoHighTide, kNoLowTide; the caret goes to the box);
///  - the Table 1 times across midnight (LocalizeAcrossMidnight);
///  - fill-ins written into `entries`: empty heights become "0", a "-" alone
///    "-0", and the Table 2 boxes as Table2TimeDifference says;
///  - H and L by their Table 2 differences; HH and HL by their Table 2
///    differences, or by a ratio written "*r", rounded to 0.1;
///  - HH not above HL: kCheckHeights; D = 0: kCheckData; with Table 3 a
///    duration that steps to 0 (1 to 9 minutes) is refused the same way;
///  - the correction by the method; the predicted height, formed from the
///    unrounded correction, rounded to 0.1 into TideHeight;
///  - line 1 (the localised data) printed;
///  - T not strictly between H and L: kNotBetweenTides, line 1 stays;
///  - Flag = -1 and lines 2 to 13 printed.
/// The two rules of twelfths look up their fraction only for a desired time
/// between the tides (otherwise the run stops at the between check with
/// TideHeight untouched); an interval that rounds to 7 hours or more takes
/// the fraction of 6 hours, 1.00.
TideOutcome HeightOfTide(Form23Entries& entries, Form23Variables& vars, core::frame::Canvas& canvas);

} // namespace core::tools::tides
