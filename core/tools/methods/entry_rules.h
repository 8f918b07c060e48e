#pragma once

// The Ho boxes' own change rules: besides marking the boxes, they enable and
// disable the methods whose tables do not reach high altitudes. The net
// effect: the law of cosines up to Ho 88°00', NASR up to 75°00', Pub. 229
// while the degrees are at most 85; the other methods are never disabled. A
// negative Ho is typed as minutes only, which empties and disables the
// degrees box.

#include "core/frame/field_rules.h"

#include <optional>
#include <string_view>

namespace core::tools::methods {

/// Validation limits of the Ho boxes (the focus stays while a box exceeds them).
inline constexpr double kHoDegreesLimit = 90;
inline constexpr double kHoMinutesLimit = 59.9;

/// What a change of one Ho box does to the window, applied in this order:
/// the buttons and the minutes box (colour, enabled), "Out of Range" when
/// marked, the emptying of the degrees box (whose own rule runs then), the
/// degrees box (colour, enabled), and last the minutes box's red once more
/// when it was marked. Unset members are left as they are.
struct HoRuleOutcome {
    std::optional<bool> cmdLawOfCosinesEnabled, cmdNASREnabled, cmd229Enabled;
    core::frame::BoxColour degreesColour = core::frame::BoxColour::Keep;
    core::frame::BoxColour minutesColour = core::frame::BoxColour::Keep;
    std::optional<bool> degreesEnabled, minutesEnabled;
    /// The minutes rule only: empty the degrees box (its text change runs
    /// the degrees rule).
    bool emptyDegrees = false;
    bool showOutOfRange = false;  ///< "Out of Range", after the colours
};

/// txtHoDeg changed. degrees, minutes: the texts of the two Ho boxes.
///  1. the three buttons enabled, both boxes in the normal colour;
///  2. degrees > 88, or 88 with minutes not 0: degrees red, law of cosines
///     and NASR disabled, "Out of Range";
///  3. degrees = 88: minutes disabled and greyed, NASR disabled;
///  4. degrees < 88: minutes enabled in the normal colour;
///  5. degrees > 75, or 75 with minutes not 0: NASR disabled;
///  6. degrees > 85: Pub. 229 disabled (85°59.9' still allows it).
HoRuleOutcome HoDegreesChanged(std::string_view degrees, std::string_view minutes);

/// txtHoMin changed:
///  1. minutes in the normal colour;
///  2. NASR enabled when degrees < 75, or 75 with minutes 0, else disabled;
///  3. degrees = 88: law of cosines enabled when minutes = 0, else disabled;
///  4. |minutes| > 59.9: minutes red, "Out of Range";
///  5. minutes < 0: the degrees box emptied (its rule runs), greyed and
///     disabled; the minutes box keeps the red of step 4;
///  6. minutes >= 0: degrees enabled in the normal colour.
HoRuleOutcome HoMinutesChanged(std::string_view degrees, std::string_view minutes);

} // namespace core::tools::methods
