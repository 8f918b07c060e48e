#pragma once

// "Set & Drift of Tidal Current at Desired Time": the tidal-current worksheet.
// The reference station's times of slack before flood, maximum flood, slack
// before ebb and maximum ebb (Table 1 of the tidal-current tables) are
// corrected by a substation's Table 2 differences, and its maximum velocities
// by the Table 2 multipliers: the localised data. The student then selects
// the slack and the maximum that bracket the desired time, and the velocity
// factor follows from t, the interval from the selected slack to the desired
// time, and T, the interval from that slack to the selected maximum:
// sin(90 deg * t / T) by calculation, the same on 20-minute arguments for
// Table 3A, a step table for Table 3B's hydraulic currents, or 0, 0.5, 0.9
// and 1 at thirds of T by the 50-90 rule. Drift = maximum velocity * factor;
// set = the table's flood or ebb direction.
//
// The calculation runs in two phases with the selection between them:
// BeginCurrents (entry checks, localised data, line 1 of the work form) and
// FinishCurrents (the factor and the whole work form), once one slack and one
// maximum are selected. Times are minutes of the day, velocities knots.

#include "core/frame/canvas.h"

#include <string>
#include <string_view>

namespace core::tools::tides {

// Messages of the worksheet (message boxes with an OK button).
inline constexpr std::string_view kCurrentNoDesiredTime = "You must enter a Desired Time.";
inline constexpr std::string_view kNoSlackOrMaximum =
    "You must have at least one slack time and at least one flood or ebb time entered.";
inline constexpr std::string_view kNoVelocity = "At least one of the Flood or Ebb Velocities must be greater than zero.";
inline constexpr std::string_view kNotBetweenSlackAndMaximum =
    "Check the data.  Desired Time must be between Localized Time of selected Flood and Localized Time of selected "
    "Maximum.";
inline constexpr std::string_view kCurrentCheckData = "Check the data.";

/// Where the velocity factor comes from: the options of "Use Velocity Factor from".
enum class CurrentMethod {
    Calculation,  ///< optCalc
    Table3A,      ///< optA
    Table3B,      ///< optB
    Rule5090,     ///< optRule
};

/// The texts of the window's boxes that the worksheet reads or fills in.
struct Form24Entries {
    std::string txtDesTime;
    std::string txtTimeSlackBeforeFlood, txtTimeFlood, txtVelFlood;
    std::string txtTimeSlackBeforeEbb, txtTimeEbb, txtVelEbb;
    std::string txtTab2SlackFHour, txtTab2SlackFMin;
    std::string txtTab2FloodHour, txtTab2FloodMin, txtTab2FloodMult;
    std::string txtTab2SlackEHour, txtTab2SlackEMin;
    std::string txtTab2EbbHour, txtTab2EbbMin, txtTab2EbbMult;
    std::string txtSetFlood, txtSetEbb;
    std::string txtTab2Diff;  ///< the location, echoed
    CurrentMethod method = CurrentMethod::Calculation;
};

/// The four events of a tidal-current day, in the order of the window's
/// columns and check boxes.
struct CurrentEvents {
    bool slackBeforeFlood = false;  ///< chkSBF
    bool maxFlood = false;          ///< chkF
    bool slackBeforeEbb = false;    ///< chkSBE
    bool maxEbb = false;            ///< chkE
};

/// Which times were entered (their reference box is not empty).
CurrentEvents EnteredTimes(const Form24Entries& entries);

/// One slack and one maximum are selected: the selection is complete.
bool SelectionComplete(const CurrentEvents& ticked);

/// The window-level values of the worksheet; they keep their values from one
/// calculation to the next (zero before the first).
struct Form24Variables {
    int TimeSBF = 0, TimeF = 0, TimeSBE = 0, TimeE = 0;  ///< localised, within the day
    int DesTime = 0;
    float VelF = 0, VelE = 0;        ///< localised maximum velocities, rounded to 0.01
    int SlackTime = 0, MaxTime = 0;  ///< of the selected slack and maximum
    int IntSlackMax = 0;             ///< T, the short way round the clock; stepped for Tables 3A and 3B
    int IntSlackDes = 0;             ///< t, likewise
    int TMinutes = 0, tMinutes = 0;  ///< T and t before the step: these are printed
    double TimeRatio = 0;            ///< t / T
    double VelFactor = 0;            ///< in steps of 0.1
    float RuleStep = 0;              ///< the 50-90 rule's step between marks
    int RuleMark = 0;                ///< the 50-90 rule's nearest mark, 0 = the earlier event
    float PredictedDrift = 0;        ///< knots
};

/// What the first phase leaves for the window.
struct CurrentStart {
    bool proceed = false;         ///< the checks passed: show the boxes and wait for a selection
    std::string message;          ///< the refusal's message, empty when proceeding
    bool focusDesTime = false;    ///< the refusal puts the caret in txtDesTime
    CurrentEvents entered;        ///< the times entered: their check boxes are enabled
    bool autoSelect = false;      ///< exactly one slack and one maximum entered: both are ticked
};

/// The first phase of "&Calculate". Clears the surface, then:
///  - an empty desired time is refused (kCurrentNoDesiredTime, caret there);
///    no slack or no maximum time (kNoSlackOrMaximum); both velocity boxes
///    empty (kNoVelocity; a typed 0 passes);
///  - fill-ins written into `entries`: the four Table 2 differences as
///    Table2TimeDifference says, an empty multiplier becomes "1";
///  - the four localised times, each brought into the day once (an empty
///    time counts as 0000), the desired time, and the localised velocities
///    (multiplier * velocity, rounded to 0.01);
///  - line 1 of the work form, the localised data.
CurrentStart BeginCurrents(Form24Entries& entries, Form24Variables& vars, core::frame::Canvas& canvas);

/// The second phase, with the selection complete (SelectionComplete): the
/// selected slack and maximum; a desired time equal to either of their
/// localised times is refused (kNotBetweenSlackAndMaximum), and so is a T of
/// no length, exact or after the 20-minute step (kCurrentCheckData): line 1
/// stays. Otherwise the factor by the method, the drift, and the whole work
/// form printed anew (lines 1 to 11). Returns the refusal's message, empty
/// when the work form was printed.
///
/// The 50-90 rule places its marks from the earlier of the two events; when
/// they lie on either side of midnight the later clock time is the earlier
/// event, and a desired time after midnight is counted on from it.
std::string FinishCurrents(const Form24Entries& entries, const CurrentEvents& ticked, Form24Variables& vars,
                           core::frame::Canvas& canvas);

/// The factor of Table 3B for a ratio t / T of the stepped intervals.
double Table3BFactor(double timeRatio);

} // namespace core::tools::tides
