#include "core/frame/clock.h"

#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"

#include <cmath>

namespace core::frame {

namespace {

// Characters first..first+count-1 (counted from 1) of a text; what lies
// beyond its end is empty, as the old Mid$ gives it.
std::string_view Chars(std::string_view text, std::size_t first, std::size_t count)
{
    return first - 1 < text.size() ? text.substr(first - 1, count) : std::string_view{};
}

// A value bound for a whole-number variable is rounded to the nearest integer.
// Each part is at most two characters, so the sums stay far inside the range.
double Whole(double x) { return std::round(x); }

} // namespace

std::int32_t HhmmssToSeconds(std::string_view text)
{
    return static_cast<std::int32_t>(Whole(FieldValue(Chars(text, 1, 2)) * 3600 + FieldValue(Chars(text, 3, 2)) * 60 +
                                           FieldValue(Chars(text, 5, 2))));
}

double HhmmssToDecimalHours(std::string_view text)
{
    return FieldValue(Chars(text, 1, 2)) + FieldValue(Chars(text, 3, 2)) / 60 + FieldValue(Chars(text, 5, 2)) / 3600;
}

std::int32_t HhmmToSeconds(std::string_view text)
{
    return static_cast<std::int32_t>(Whole(FieldValue(Chars(text, 1, 2)) * 3600 + FieldValue(Chars(text, 3, 2)) * 60));
}

std::int16_t HhmmToMinutes(std::string_view text)
{
    const std::string_view lastTwo = text.size() >= 2 ? text.substr(text.size() - 2) : text;
    return static_cast<std::int16_t>(Whole(FieldValue(Chars(text, 1, 2)) * 60 + FieldValue(lastTwo)));
}

std::string MinutesToHhmm(double minutes)
{
    if (!std::isfinite(minutes))
        return {};
    double hours = Int(minutes / 60);
    double wholeMinutes = Int((minutes / 60 - hours) * 60 + 0.5);
    if (wholeMinutes >= 60) {
        wholeMinutes = 0;
        hours = hours + 1;
    }
    // Modulo 24 rather than one subtraction of 24, so that two days and more
    // still give a clock time; the floored modulo also maps a negative hour
    // into the day before.
    hours = std::fmod(hours, 24.0);  // exact for every finite double
    if (hours < 0)
        hours += 24;
    return FormatNumber(hours * 100 + wholeMinutes, "0000");
}

} // namespace core::frame
