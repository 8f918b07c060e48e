#pragma once

// "Increments and Corrections": the almanac's increments-and-corrections pages
// as a tool. Forwards, the GHA increment for the minutes and seconds past the
// whole UT hour and the v or d correction for a v or d from the daily pages;
// backwards, the minutes and seconds of time that belong to an increment.
// The rates, roundings and exceptions are those of the sight reduction's
// increments rule (core/tools/sight_reduction/increments.h).
//
// The window reads its entries into a Form19Entries, runs IncrementCalc on its
// Form19Variables after every entry change, object choice and activation,
// shows the outcome's message and replays the canvas.

#include "core/frame/canvas.h"

#include <string>
#include <string_view>

namespace core::tools::noon {

/// The object whose increments are read; none is chosen when the window opens.
enum class IncrementObject { None, SunPlanets, Aries, Moon };

inline constexpr std::string_view kSelectObject = "You must select an object.";
inline constexpr std::string_view kIllegalValue = "Illegal value";

// The limits of the entries (inclusive).
inline constexpr double kUTMinutesLimit = 59;
inline constexpr double kUTSecondsLimit = 60;  ///< the pages have a row for 60s
inline constexpr double kVdLimit = 18;
inline constexpr double kIncrementMinutesLimit = 59.9;

/// Where the results are printed, twips from the top of the window.
inline constexpr double kIncrementResultsTopTwips = 2400;

/// The largest whole degrees of a backwards increment: 14 for the Moon, 15
/// for the others and while no object is chosen.
double IncrementDegreesLimit(IncrementObject object);

/// The object limit of a backwards increment (checked when its minutes change
/// and when an object is chosen): beyond 15 deg 00.0' for the Sun and
/// planets, 14 deg 19.0' for the Moon, 15 deg 02.5' for Aries, only looking at
/// the minutes of the largest degree (larger degrees are out of range).
/// No object: never illegal.
bool IllegalIncrement(IncrementObject object, std::string_view txtDeg, std::string_view txtMin);

/// Degrees of hour angle per hour of time of the object, by the increments
/// rule: Sun/Planets 15, Aries 15.04106864, Moon 14 deg 19'. None: 0.
double ObjectRate(IncrementObject object);

/// The window's entries as typed.
struct Form19Entries {
    bool backwards = false;  ///< optBack chosen (else optFwd)
    IncrementObject object = IncrementObject::None;
    std::string txtUTm{};      ///< forwards: minutes past the hour
    std::string txtUTs{};      ///< forwards: seconds
    std::string txtvd{};       ///< forwards: v or d, arcmin
    std::string txtDeg{};      ///< backwards: increment degrees
    std::string txtMin{};      ///< backwards: increment minutes
};

/// The window-level variables, kept between computations.
struct Form19Variables {
    double ObjectRate = 0;          ///< deg/h; 0 until an object has been chosen
    double GHAIncrement = 0;        ///< forwards increment, degrees, unrounded
    int GHAIncrementDegrees = 0;    ///< Int(GHAIncrement)
    double GHAIncrementMinutes = 0; ///< arcmin to 0.1', never carried into the degrees
    double VdCorrection = 0;        ///< arcmin to 0.1', after the table's exceptions
    double TimeForIncrement = 0;    ///< backwards, minutes of time, unrounded
    int TimeMinutes = 0;            ///< Int(TimeForIncrement)
    double TimeSeconds = 0;         ///< whole seconds, never carried into the minutes
};

enum class IncrementStatus {
    Printed,   ///< the canvas was cleared and the results printed
    NoObject,  ///< kSelectObject: nothing computed, the canvas keeps what it had
    Refused,   ///< an entry of the shown mode is beyond its limit: canvas cleared, nothing printed
};

struct IncrementOutcome {
    IncrementStatus status = IncrementStatus::Refused;
    std::string message;  ///< shown in an OK box when not empty
};

/// IncrementCalc. In this order:
///  1. no object chosen and any entry of the shown mode not empty:
///     kSelectObject, stop;
///  2. vars.ObjectRate := the object's rate (kept when none is chosen);
///  3. an entry of the shown mode beyond its limit, or an illegal backwards
///     increment: the canvas is cleared and nothing is printed (the entry's
///     own check has shown its message);
///  4. forwards: GHAIncrement = (m + s/60) x rate / 60 degrees, its minutes
///     Int(10 x + 0.500000000001)/10 with no carry; VdCorrection = v (m + 0.5)/60
///     to 0.1' with the v/d bias, then the table's exceptions. Printed from y
///     2400 at tab column 19 "GHA Increment 2°37.5'" and on the next line at
///     column 30 "corr  0.4'";
///  5. backwards: TimeForIncrement = (d + n/60) x 60 / rate minutes, the
///     seconds Int(60 frac + 0.5) with no carry, printed at column 25
///     "Time 0m60s". While no object has ever been chosen (rate 0) the
///     entries are all empty, and the time of that zero increment is 0m00s
///     whatever the rate: it is printed without dividing.
/// Empty entries read 0. Columns are those of "Tahoma" 8.25, which the canvas
/// is set to.
IncrementOutcome IncrementCalc(const Form19Entries& entries, Form19Variables& vars, core::frame::Canvas& canvas);

} // namespace core::tools::noon
