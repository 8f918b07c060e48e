/*
 * Turns the texts of the two Ho boxes into a HoRuleOutcome for the caller to apply. Each rule sets
 * only the colours, enabled states and flags it decides, and a later step in a rule overrides an
 * earlier one.
 */
#include "core/tools/methods/entry_rules.h"

#include "core/frame/field_value.h"

#include <cmath>

namespace core::tools::methods {

using core::frame::BoxColour;
using core::frame::FieldValue;

HoRuleOutcome HoDegreesChanged(std::string_view degreesText, std::string_view minutesText)
{
    const double degrees = FieldValue(degreesText);
    const double minutes = FieldValue(minutesText);
    HoRuleOutcome out;
    out.cmdLawOfCosinesEnabled = out.cmdNASREnabled = out.cmd229Enabled = true;
    out.degreesColour = out.minutesColour = BoxColour::Normal;
    // Degrees of 88 with minutes 0 skip this step, but the next step still disables NASR and locks
    // the minutes box.
    if (degrees > 88 || (degrees == 88 && minutes != 0)) {
        out.degreesColour = BoxColour::Red;
        out.cmdLawOfCosinesEnabled = out.cmdNASREnabled = false;
        out.showOutOfRange = true;
    }
    if (degrees == 88) {
        out.minutesEnabled = false;
        out.minutesColour = BoxColour::Locked;
        out.cmdNASREnabled = false;
    }
    // Degrees above 88 leave minutesEnabled unset, so the minutes box keeps whatever enabled state
    // it had.
    if (degrees < 88) {
        out.minutesColour = BoxColour::Normal;
        out.minutesEnabled = true;
    }
    if (degrees > 75 || (degrees == 75 && minutes != 0))
        out.cmdNASREnabled = false;
    if (degrees > 85)
        out.cmd229Enabled = false;
    return out;
}

HoRuleOutcome HoMinutesChanged(std::string_view degreesText, std::string_view minutesText)
{
    const double degrees = FieldValue(degreesText);
    const double minutes = FieldValue(minutesText);
    HoRuleOutcome out;
    out.minutesColour = BoxColour::Normal;
    // NASR is set either way here: 75 with 0 minutes enables it, 75 with 0.1 minutes disables it.
    out.cmdNASREnabled = degrees < 75 || (degrees == 75 && minutes == 0);
    if (degrees == 88)
        out.cmdLawOfCosinesEnabled = minutes == 0;
    if (std::fabs(minutes) > kHoMinutesLimit) {
        out.minutesColour = BoxColour::Red;
        out.showOutOfRange = true;
    }
    // Even minutes of -0.1 empty and lock the degrees box.
    if (minutes < 0) {
        out.emptyDegrees = true;
        out.degreesColour = BoxColour::Locked;
        out.degreesEnabled = false;
    } else {
        out.degreesColour = BoxColour::Normal;
        out.degreesEnabled = true;
    }
    return out;
}

} // namespace core::tools::methods
