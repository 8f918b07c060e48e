#pragma once

// The three visible-body lists: filled while the bodies are computed, sorted
// by azimuth, and printed side by side below the twilight table by "List
// Visible Bodies/Sun-Moon Fix". The charts read the same lists.

#include "core/frame/canvas.h"
#include "core/tools/planner/form2_controls.h"
#include "core/tools/planner/form2_variables.h"

#include <string_view>

namespace core::tools::planner {

inline constexpr std::string_view kFirstListTitle = "1st Magnitude Stars and Solar System Objects";
inline constexpr std::string_view kSecondListTitle = "2nd Magnitude Stars";
inline constexpr std::string_view kThirdListTitle = "3rd Magnitude Stars";
inline constexpr std::string_view kMagnitudeNote = "Note:  Planetary magnitudes are approximate.";

/// The canvas height (twips) at which the lists, the data sheet and the
/// chart area begin.
inline constexpr double kBelowTableTwips = 3500;

/// First, Second, Third: append the current body (BodyNames[Body],
/// MagnitudeText[Body], BodyZn, BodyHc) to its list.
void First(Form2Variables& vars);
void Second(Form2Variables& vars);
void Third(Form2Variables& vars);

/// Sorting: each list by ascending Zn with a selection sort that exchanges
/// the whole entries (also an entry with itself), so that entries of equal Zn
/// may change their order (keys 5a, 5b, 1 come out 1, 5b, 5a); then every
/// entry's ZnText := Zn as three digits with leading zeros.
void Sorting(Form2Variables& vars);

/// The azimuth window of the displays from txtLowAz and txtHighAz: each the
/// nearest whole number of its text (empty 0). Writes LowAz and HighAz as
/// read; a window that crosses north (HighAz below LowAz) is handled by
/// InAzimuthWindow.
void ReadAzimuthWindow(const Form2Controls& controls, Form2Variables& vars);

/// Whether an azimuth (whole degrees) lies in the window LowAz..HighAz: an
/// azimuth below LowAz counts 360 more and a HighAz below LowAz counts 360
/// more, so 300 to 60 takes 300..360 and 0..60, and 360 to 0 takes 0 and 360.
bool InAzimuthWindow(int zn, int lowAz, int highAz);

/// DisplayFirst, DisplaySecond, DisplayThird: each prints its list's title and
/// header (underlined) from y = kBelowTableTwips in the canvas's current font,
/// then the entries inside the azimuth window in list order, bold where
/// 15 <= Hc <= 75. DisplayFirst adds the note on planetary magnitudes and
/// the rule after its column, DisplaySecond the rule after its column.
/// Each reads the azimuth window afresh.
void DisplayFirst(const Form2Controls& controls, Form2Variables& vars, core::frame::Canvas& canvas);
void DisplaySecond(const Form2Controls& controls, Form2Variables& vars, core::frame::Canvas& canvas);
void DisplayThird(const Form2Controls& controls, Form2Variables& vars, core::frame::Canvas& canvas);

} // namespace core::tools::planner
