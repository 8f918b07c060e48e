#include "core/frame/field_rules.h"

#include "core/frame/angles.h"
#include "core/frame/field_value.h"

#include <algorithm>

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

bool KeysCouldMake(const FieldSpec& spec, const FieldOptions& options, std::string_view text)
{
    if (!spec.keyFilter)
        return true;
    // A clock-time box reads its parts by position: a blank there is no padding.
    const std::size_t i = spec.family == FieldFamily::ClockTimeField ? 0 : text.find_first_not_of(' ');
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
        pointAllowed = true;
        break;
    case FieldFamily::DmsMinutesField:
        // In DMS mode the filter drops "."; the switch emptied the box.
        pointAllowed = !options.dmsMode;
        break;
    case FieldFamily::SignedField:
        pointAllowed = spec.decimalPoint;
        signs = spec.signs;
        break;
    }
    const std::string_view rest = text.substr(i);
    const auto points = std::count(rest.begin(), rest.end(), '.');
    // One "." is typed anywhere; beside a "." kept from the write none can be,
    // so of two or more every one was kept.
    const bool pointTyped = pointAllowed && points <= 1;
    // A pasted "," stands for the point of a text that has none; any other
    // "," without the comma key was kept from the write.
    const auto commas = std::count(rest.begin(), rest.end(), ',');
    const bool commaTyped = spec.family == FieldFamily::DecimalField &&
                            (spec.commaAlso || (spec.pastedComma && points == 0 && commas == 1));
    const std::string_view from = options.lastWrite;
    // How far into the write the characters kept from it have been found; 0
    // while every character so far could have been typed.
    std::size_t kept = 0;
    for (const char c : rest) {
        if (IsDigit(static_cast<unsigned char>(c)) || (c == ',' && commaTyped) || (c == '.' && pointTyped))
            continue;
        // A sign is typed at the start, and digits typed in front of it later
        // leave it behind them; behind a kept character it was kept too.
        if (kept == 0 && signs.find(c) != std::string_view::npos)
            continue;
        const std::size_t at = from.find(c, kept);
        if (at == std::string_view::npos)
            return false;
        kept = at + 1;
    }
    return true;
}

bool TextRefused(const FieldSpec& spec, const FieldOptions& options, std::string_view text)
{
    if (text == options.lastWrite)
        return false;
    if (!KeysCouldMake(spec, options, text))
        return true;
    const bool minusKey = !spec.keyFilter ||
                          (spec.family == FieldFamily::SignedField && spec.signs.find('-') != std::string_view::npos);
    return !minusKey && RangeValue(spec, text) < 0;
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
    out.textRefused = TextRefused(spec, options, text);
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
    if (TextRefused(spec, options, text))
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

} // namespace core::frame
