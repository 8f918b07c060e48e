#include "core/frame/field_rules.h"

#include "core/frame/angles.h"
#include "core/frame/field_value.h"

#include <algorithm>
#include <utility>

namespace core::frame {

namespace {

bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

bool HoldsPoint(std::string_view text) { return text.find('.') != std::string_view::npos; }

/// Hours, minutes and seconds of a complete clock text, each read by position.
bool ClockPartsInRange(const FieldSpec& spec, std::string_view text)
{
    const double hours = FieldValue(text.substr(0, 2));
    const double minutes = FieldValue(text.substr(2, 2));
    const double seconds = text.size() >= 6 ? FieldValue(text.substr(4, 2)) : 0.0;
    switch (spec.clockHours) {
    case ClockHours::UpTo23:
        if (hours > 23)
            return false;
        break;
    case ClockHours::UpTo24:
        if (hours > 24)
            return false;
        break;
    case ClockHours::NotTested:
        break;
    }
    return minutes <= 59 && seconds <= 59;
}

bool IsCompleteLength(std::string_view text, int length)
{
    return length > 0 && text.size() == static_cast<std::size_t>(length);
}

bool UnitOutOfRange(UnitCheck unitCheck, const std::string& unit, std::string_view text)
{
    const double value = FieldValue(text);
    if (unitCheck == UnitCheck::Pressure) {
        if (unit == "in Hg")
            return text.size() > 1 && (value < 28 || value > 32);
        if (unit == "mbar")
            return text.size() > 3 && (value < 950 || value > 1100);
    } else if (unitCheck == UnitCheck::Temperature) {
        if (unit == "F")
            return value < -40 || value > 130;
        if (unit == "C")
            return value < -40 || value > 55;
    }
    return false;
}

/// The number a box's range is checked on: the value its window reads.
double RangeValue(const FieldSpec& spec, std::string_view text)
{
    return MinutesValue(text, spec.pastedComma ? CommaSetting::ReadAsPoint : CommaSetting::EndsNumber);
}

double DmsMinutesLimit(const FieldOptions& options) { return options.dmsMode ? kDmsMinutesLimit : kDmMinutesLimit; }

} // namespace

bool DigitsFilter(char32_t code) { return IsDigit(code) || code == kBackspace; }

bool DecimalFilter(char32_t code, std::string_view text, bool pointAllowed)
{
    if (code == U'.')
        return pointAllowed && !HoldsPoint(text);
    return DigitsFilter(code);
}

bool MinutesFilter(char32_t code, std::string_view text, bool dmsMode) { return DecimalFilter(code, text, !dmsMode); }

bool SignedFilter(char32_t code, std::string_view text, int selectionStart, std::string_view signs,
                  bool decimalPoint)
{
    if (code == U'.')
        return decimalPoint && !HoldsPoint(text);
    if (code < 128 && code != 0 && signs.find(static_cast<char>(code)) != std::string_view::npos)
        return selectionStart == 0;
    return DigitsFilter(code);
}

bool FilterCouldProduce(const FieldSpec& spec, std::string_view text)
{
    if (!spec.keyFilter)
        return true;
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return true;
    bool pointAllowed = false;
    std::string_view signs;
    switch (spec.family) {
    case FieldFamily::IntegerField:
    case FieldFamily::DegreesField:
    case FieldFamily::ClockTimeField:
    case FieldFamily::YearField:
        break;
    case FieldFamily::DecimalField:
    case FieldFamily::DmsMinutesField:
        pointAllowed = true;
        break;
    case FieldFamily::SignedField:
        // A sign is typed with the caret at the start, but digits typed in
        // front of it afterwards carry it along: "-", Home, "3" gives "3-".
        pointAllowed = spec.decimalPoint;
        signs = spec.signs;
        break;
    }
    bool pointSeen = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        const bool separator = c == '.' || (c == ',' && spec.family == FieldFamily::DecimalField && spec.pastedComma);
        if (separator && pointAllowed && !pointSeen)
            pointSeen = true;
        else if (c == ',' && spec.family == FieldFamily::DecimalField && spec.commaAlso)
            continue;
        else if (signs.find(c) != std::string_view::npos)
            continue;
        else if (!IsDigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

bool KeyPasses(const FieldSpec& spec, const FieldOptions& options, char32_t code, std::string_view text,
               int selectionStart)
{
    if (!spec.keyFilter)
        return true;
    switch (spec.family) {
    case FieldFamily::IntegerField:
    case FieldFamily::DegreesField:
    case FieldFamily::ClockTimeField:
    case FieldFamily::YearField:
        return DigitsFilter(code);
    case FieldFamily::DecimalField:
        if (code == U',' && spec.commaAlso)
            return true;
        // A pressure in millibars is whole: its "." is refused.
        return DecimalFilter(code, text, !(spec.unitCheck == UnitCheck::Pressure && options.unit == "mbar"));
    case FieldFamily::DmsMinutesField:
        return MinutesFilter(code, text, options.dmsMode);
    case FieldFamily::SignedField:
        return SignedFilter(code, text, selectionStart, spec.signs, spec.decimalPoint);
    }
    return false;
}

ChangeOutcome ChangeCheck(const FieldSpec& spec, const FieldOptions& options, std::string_view text,
                          std::string_view pairedText)
{
    ChangeOutcome out;
    out.textRefused = !options.programText && !FilterCouldProduce(spec, text);
    if (out.textRefused) {
        out.colour = BoxColour::Red;
        out.showOutOfRange = true;
    }
    switch (spec.check) {
    case FieldCheck::None:
        return out;
    case FieldCheck::NormalColourOnly:
        if (!out.textRefused)
            out.colour = BoxColour::Normal;
        return out;
    case FieldCheck::HookOnly:
        out.runHook = true;
        return out;
    case FieldCheck::OwnRule:
        // The window's rule would judge, and recolour, a text the box cannot
        // hold; the mark above stands until the text is mended.
        out.runHook = !out.textRefused;
        return out;
    case FieldCheck::Range:
        break;
    }

    const double value = RangeValue(spec, text);
    const bool optionOn = !spec.checkOnlyWhileOption || options.optionSelected;
    bool marked = false;
    out.colour = BoxColour::Normal;
    if (spec.unitCheck != UnitCheck::None) {
        marked = UnitOutOfRange(spec.unitCheck, options.unit, text);
    } else {
        switch (spec.family) {
        case FieldFamily::IntegerField:
        case FieldFamily::DecimalField:
            marked = value > spec.limit && (!spec.markOnlyAtFullLength || IsCompleteLength(text, spec.length));
            break;
        case FieldFamily::DegreesField:
            if (!optionOn)
                break;
            // At the limit the minutes box is locked (its text stays); above it
            // the minutes box stays enabled and keeps its colour.
            out.pairedEnabled = value != spec.limit;
            if (value == spec.limit)
                out.pairedColour = BoxColour::Locked;
            else if (value < spec.limit)
                out.pairedColour = BoxColour::Normal;
            marked = value > spec.limit ||
                     (value == spec.limit && MinutesValue(pairedText, options.pairedComma) != 0);
            break;
        case FieldFamily::DmsMinutesField:
            marked = value > DmsMinutesLimit(options);
            break;
        case FieldFamily::SignedField:
            marked = optionOn && (value < spec.lowerBound || value > spec.limit);
            break;
        case FieldFamily::ClockTimeField:
            marked = IsCompleteLength(text, spec.length) && !ClockPartsInRange(spec, text);
            break;
        case FieldFamily::YearField:
            marked = IsCompleteLength(text, kYearLength) && (value < kFirstYear || value > kLastYear);
            break;
        }
    }
    marked = marked || out.textRefused;
    if (marked)
        out.colour = BoxColour::Red;
    out.showOutOfRange = marked;

    switch (spec.hookOrder) {
    case HookOrder::After:
        out.runHook = true;
        break;
    case HookOrder::ClearFirst:
        out.runClearHook = true;
        out.runHook = true;
        break;
    case HookOrder::RecomputeOrClear:
        out.runClearHook = marked;
        out.runHook = !marked;
        break;
    }
    return out;
}

bool LeaveAllowed(const FieldSpec& spec, const FieldOptions& options, std::string_view text)
{
    if (!options.programText && !FilterCouldProduce(spec, text))
        return false;
    const bool checked = spec.check == FieldCheck::Range || spec.check == FieldCheck::OwnRule;
    if (!checked || !spec.leaveCheck || spec.unitCheck != UnitCheck::None)
        return true;
    const double value = RangeValue(spec, text);
    switch (spec.family) {
    case FieldFamily::IntegerField:
    case FieldFamily::DecimalField:
        return value <= spec.leaveLimit.value_or(spec.limit);
    case FieldFamily::DegreesField:
        // A degrees box at its limit with non-zero minutes is red but may be left.
        return value <= spec.limit;
    case FieldFamily::DmsMinutesField:
        return value <= DmsMinutesLimit(options);
    case FieldFamily::SignedField:
        // Refused in either mode, even while the range is not being marked.
        return value >= spec.lowerBound && value <= spec.limit;
    case FieldFamily::ClockTimeField:
        return text.empty() || (IsCompleteLength(text, spec.length) && ClockPartsInRange(spec, text));
    case FieldFamily::YearField:
        return IsCompleteLength(text, kYearLength) && value >= kFirstYear && value <= kLastYear;
    }
    return true;
}

void TextOrigin::ProgramWrote(std::string_view text)
{
    text_ = text;
    refused_.assign(text.size(), false);
    shown_.assign(1, {text_, refused_});
}

void TextOrigin::StudentEdited(const FieldSpec& spec, const FieldOptions& options, std::string_view after)
{
    if (shown_.empty())
        return;  // never written: the text is judged as a whole
    const std::string before = std::exchange(text_, std::string(after));
    // A text shown before (an undo, a redo) is what it was then.
    const auto again =
        std::find_if(shown_.begin(), shown_.end(), [after](const auto& shown) { return shown.first == after; });
    if (again != shown_.end()) {
        refused_ = again->second;
        return;
    }
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;

    // The new characters, each tried as a key at the place it lands, with
    // what was replaced already gone.
    std::string typed = before.substr(0, head) + before.substr(before.size() - tail);
    std::vector<bool> brought;
    for (std::size_t i = head; i < after.size() - tail; ++i) {
        const auto code = static_cast<char32_t>(static_cast<unsigned char>(after[i]));
        // A control character is never typed as a character (8 is Backspace).
        brought.push_back(code < 32 || !KeyPasses(spec, options, code, typed, static_cast<int>(i)));
        typed.insert(i, 1, after[i]);
    }
    std::vector<bool> flags(refused_.begin(), refused_.begin() + static_cast<std::ptrdiff_t>(head));
    flags.insert(flags.end(), brought.begin(), brought.end());
    flags.insert(flags.end(), refused_.end() - static_cast<std::ptrdiff_t>(tail), refused_.end());
    refused_ = std::move(flags);
    if (shown_.size() == kShownKept)
        shown_.erase(shown_.begin() + 1);  // the program's own text is always kept
    shown_.emplace_back(text_, refused_);
}

bool TextOrigin::ProgramText() const
{
    return !shown_.empty() && std::none_of(refused_.begin(), refused_.end(), [](bool refused) { return refused; });
}

} // namespace core::frame
