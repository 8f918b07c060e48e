#pragma once

// The entry boxes of the piloting windows whose rules differ from their
// field family's: the bearing boxes of the distance problem (their range
// follows the bearing type), the run-distance group (one source of the run
// greys the others), the run-time boxes, the cruising speed and the apparent
// wind direction. Pure decisions over the boxes' texts; the windows apply them.

#include "core/frame/field_rules.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core::tools::piloting {

enum class BearingType { Relative, True, Magnetic, Compass };

/// txtBearing1 and txtBearing2 of the distance problem. A non-empty value
/// below 1 is out of range in every mode. Relative: red with "Out of Range"
/// below 1 or above 90. True, magnetic, compass: "Out of Range" below 1 or
/// above 359, but red only above 359 (a 0 is announced, not marked).
core::frame::ChangeOutcome BearingChangeCheck(BearingType type, std::string_view text);
/// Leaving is refused in the cases that show "Out of Range".
bool BearingLeaveAllowed(BearingType type, std::string_view text);

/// The boxes of the run-distance group, in the order of RunTexts.
enum class RunBox { Dist, Log1, Log2, Speed, Time1, Time2, Timeh, Timem };
inline constexpr std::size_t kRunBoxCount = 8;
using RunTexts = std::array<std::string, kRunBoxCount>;

/// What the change of one box does to the group: greyed boxes are disabled
/// with a grey background, restored ones enabled with the window's colour.
enum class RunBoxState { Greyed, Restored };
using RunGroupChange = std::vector<std::pair<RunBox, RunBoxState>>;

/// The group rule run first on every change of `changed`, before its own
/// range check: a source of the run that is filled greys the boxes of the
/// other sources (Distance; the logs; speed with times or run time; the
/// times; the run time), and emptying it restores them. The run time's
/// minutes above 59 grey its hours (the minutes alone then give the run).
/// Applied in the order listed.
RunGroupChange RunDistanceRule(RunBox changed, const RunTexts& texts);

/// txtTimem: red with "Out of Range" above 59 while the hours box holds a
/// value other than 0, above 99 otherwise; the window colour else. No leave
/// check.
core::frame::ChangeOutcome RunMinutesChangeCheck(std::string_view minutesText, std::string_view hoursText);

/// txtTimeh: no check on change; leaving is refused above 99.
bool RunHoursLeaveAllowed(std::string_view text);

/// txtCS of the current-and-leeway window: above 99.9 red with "Out of
/// Range"; from 0.1 to 99.9 the window colour; below 0.1 (the empty box
/// too) the colour stays as it was. Leaving is refused above 99.9.
core::frame::ChangeOutcome CruisingSpeedChangeCheck(std::string_view text);

/// txtWindDir of the maneuvering board: marked by its absolute value (above
/// 359.9), but held only while the signed value is above 359.9, so that a
/// large negative value can be left.
bool WindDirectionLeaveAllowed(std::string_view text);

} // namespace core::tools::piloting
