#pragma once

// The planner's buttons, each a fixed order of the computing and printing
// steps. Every display ("Star Finder Data", "View Visible Bodies", "List
// Visible Bodies/Sun-Moon Fix") first runs the twilight path, which
// recomputes the Sun's phenomena and the Moon's rising and setting from the
// current entries and reprints them at the top of the window; the display
// then computes every body at the planning time and prints its own output
// below. The window reads its controls into a Form2Controls, calls the path
// on its variables and canvas, and applies the outcome to its controls.

#include "core/frame/canvas.h"
#include "core/tools/planner/form2_controls.h"
#include "core/tools/planner/form2_variables.h"
#include "core/tools/planner/twilights.h"

#include <string>
#include <string_view>
#include <vector>

namespace core::tools::planner {

inline constexpr std::string_view kInvalidDate = "Invalid date";
inline constexpr std::string_view kEnterDesiredZT = "You must enter a desired ZT for body visibility.";

/// What a path shows and does to the window's controls, in the order the
/// window applies it: the box of the time class hidden, the messages, the
/// controls of the twilight stage, the planning time emptied, the fix box,
/// the time class.
struct PathOutcome {
    /// Message boxes in the order shown (at most one: "Invalid date" or
    /// kEnterDesiredZT); a path that shows one computed nothing.
    std::vector<std::string> messages;
    bool focusPlanningTime = false;   ///< kEnterDesiredZT: the caret goes to txtTime
    bool hideTimeClass = false;       ///< txtWarning hidden (the twilight path's first step)
    bool hideChartCheckBoxes = false; ///< the list path hides the chart's check boxes
    bool hideFixBox = false;          ///< Shape1 hidden (the chart path's first step)
    /// The table was printed: Shape1, the chart controls and read-out labels
    /// and the template frame are hidden; lblEnterTime, txtTime, FrameDisplay,
    /// CmdVisible, cmdData, lblMinimumAltitude, txtMinimumAltitude, lblAltDeg shown.
    bool twilightStage = false;
    bool clearPlanningTime = false;   ///< txtTime emptied (a second press of the twilight button)
    bool showFixBox = false;          ///< Shape1 shown around the Sun-Moon fix's lines
    WarningBox timeClass;             ///< the Day/Twilight/Night box at the end of a display
    bool computed = false;            ///< the path ran through
};

/// cmdTwilights_Click: BodyListMode off, RiseSetMode on; the date check
/// ("Invalid date" stops it, RiseSetMode staying on); LatLong; Twilights;
/// DisplayTwilights; the planning time emptied when a twilight run had
/// already finished (TwilightsShown); TwilightsShown := -1; MoonRiseSet
/// (which clears RiseSetMode); BodyListMode on.
PathOutcome TwilightPath(const Form2Controls& controls, Form2Variables& vars, core::frame::Canvas& canvas);

/// cmdData_Click ("Star Finder Data"): the common start of the displays (an
/// empty planning time shows kEnterDesiredZT, focus to txtTime; the canvas
/// back to twips; ChartShown := 0, TwilightsShown := 0; the date check), then
/// clears the canvas, StarMagnitudes for the UT year of the planning instant,
/// the twilight path, ComputeBodies, DisplayData and the time class.
PathOutcome DataPath(const Form2Controls& controls, Form2Variables& vars, core::frame::Canvas& canvas);

/// CmdView_Click ("View Visible Bodies") up to the chart: the common start
/// (TwilightsShown := 0 only), Shape1 hidden, ChartShown := -1,
/// StarMagnitudes, the twilight path and ComputeBodies. The window then draws
/// the chart of the selected view from the lists and helper stars, and the
/// chart classes the planning time first.
PathOutcome ChartPath(const Form2Controls& controls, Form2Variables& vars, core::frame::Canvas& canvas);

/// CmdVisible_Click ("List Visible Bodies/Sun-Moon Fix"): the common start
/// (ChartShown := 0, TwilightsShown := 0), then the hourglass, clears the
/// canvas, hides the chart's check boxes, StarMagnitudes, the twilight path,
/// ComputeBodies, SunMoonFix, the three lists, the fix box and the time class.
PathOutcome ListPath(const Form2Controls& controls, Form2Variables& vars, core::frame::Canvas& canvas);

} // namespace core::tools::planner
