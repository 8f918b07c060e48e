/*
 * Decides, from the texts of the piloting windows' entry boxes, each box's colour, whether it
 * announces "Out of Range", whether the focus may leave it, and which boxes of the run-distance
 * group are greyed or restored. Values are read through FieldValue, but emptiness is tested on the
 * raw text, so an empty box and "0" can differ. Every change outcome asks for the clear hook and
 * then the change hook. The group rule's list is applied front to back, so a later entry for the
 * same box wins.
 */
#include "core/tools/piloting/piloting_fields.h"

#include "core/frame/field_value.h"

#include <initializer_list>

namespace core::tools::piloting {

namespace {

using core::frame::BoxColour;
using core::frame::ChangeOutcome;
using core::frame::FieldValue;

// Indexes by the enum's underlying value, so RunBox's order must match the order of RunTexts.
const std::string& Of(const RunTexts& texts, RunBox box) { return texts[static_cast<std::size_t>(box)]; }

// A box counts as filled by its raw text: "0" is filled, an empty box is not.
bool AnyFilled(const RunTexts& texts, std::initializer_list<RunBox> boxes)
{
    for (const RunBox box : boxes)
        if (!Of(texts, box).empty())
            return true;
    return false;
}

void Set(RunGroupChange& change, std::initializer_list<RunBox> boxes, bool greyed)
{
    for (const RunBox box : boxes)
        change.emplace_back(box, greyed ? RunBoxState::Greyed : RunBoxState::Restored);
}

ChangeOutcome Marked(bool red, bool announce)
{
    ChangeOutcome out;
    out.colour = red ? BoxColour::Red : BoxColour::Normal;
    out.showOutOfRange = announce;
    out.runClearHook = true;  // the group rule (where there is one) runs first
    out.runHook = true;
    return out;
}

} // namespace

ChangeOutcome BearingChangeCheck(BearingType type, std::string_view text)
{
    const double value = FieldValue(text);
    // Tested on the text, so an empty box (which reads 0) is never below one, while "0" is.
    const bool belowOne = !text.empty() && value < 1;
    if (type == BearingType::Relative) {
        const bool out = belowOne || value > 90;
        return Marked(out, out);
    }
    // Example: "0" in True mode announces Out of Range but keeps the normal colour; "400" is red
    // and announced.
    return Marked(value > 359, belowOne || value > 359);
}

bool BearingLeaveAllowed(BearingType type, std::string_view text)
{
    const double value = FieldValue(text);
    const bool belowOne = !text.empty() && value < 1;
    return !(belowOne || value > (type == BearingType::Relative ? 90 : 359));
}

RunGroupChange RunDistanceRule(RunBox changed, const RunTexts& texts)
{
    using enum RunBox;
    RunGroupChange change;
    switch (changed) {
    case Dist:
        Set(change, {Speed, Timeh, Timem, Log1, Log2, Time1, Time2}, AnyFilled(texts, {Dist}));
        break;
    case Log1:
    case Log2:
        Set(change, {Speed, Timeh, Timem, Time1, Time2, Dist}, AnyFilled(texts, {changed}));
        // The first Set never names the logs, and this one always restores both, so one log never
        // greys the other.
        Set(change, {Log1, Log2}, false);
        break;
    case Speed:
        Set(change, {Dist, Log1, Log2}, AnyFilled(texts, {Speed, Time1}));
        break;
    case Time1:
    case Time2:
        Set(change, {Dist, Timeh, Timem, Log1, Log2}, AnyFilled(texts, {Time1, Time2, Speed}));
        // Runs after the greying above, so speed alone greys Dist and the logs but leaves the
        // run-time boxes enabled.
        if (!AnyFilled(texts, {Time1, Time2}))
            Set(change, {Timeh, Timem}, false);
        break;
    case Timeh:
        Set(change, {Dist, Log1, Log2}, AnyFilled(texts, {Timeh, Timem, Speed}));
        Set(change, {Time1, Time2}, AnyFilled(texts, {Timeh, Timem}));
        break;
    case Timem:
        Set(change, {Dist, Log1, Log2, Time1, Time2}, AnyFilled(texts, {Timeh, Timem, Speed}));
        // Minutes past the hour stand for the whole run: the hours box is
        // greyed while they do.
        Set(change, {Timeh}, FieldValue(Of(texts, Timem)) > 59);
        break;
    }
    return change;
}

ChangeOutcome RunMinutesChangeCheck(std::string_view minutesText, std::string_view hoursText)
{
    // Example: minutes "75" pass with hours empty or "0" (limit 99) but are red with hours "1"
    // (limit 59).
    const double limit = FieldValue(hoursText) != 0 ? 59 : 99;
    const bool out = FieldValue(minutesText) > limit;
    return Marked(out, out);
}

bool RunHoursLeaveAllowed(std::string_view text) { return FieldValue(text) <= 99; }

ChangeOutcome CruisingSpeedChangeCheck(std::string_view text)
{
    const double value = FieldValue(text);
    if (value > 99.9)
        return Marked(true, true);
    ChangeOutcome out = Marked(false, false);
    // Covers 0 and the empty box, which reads 0: the colour stays as it was.
    if (value < 0.1)
        out.colour = BoxColour::Keep;
    return out;
}

// Only the signed value is compared, so any negative direction may be left.
bool WindDirectionLeaveAllowed(std::string_view text) { return FieldValue(text) <= 359.9; }

} // namespace core::tools::piloting
