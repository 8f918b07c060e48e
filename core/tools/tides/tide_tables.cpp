/*
 * Converts entered text into minutes and clock readings for the tide worksheets. Sign fill-ins and
 * Table 2 differences, the midnight adjustment, 20-minute argument steps, nearest-mark search and
 * hhmm formatting are each independent free functions. Shared state: none.
 */
#include "core/tools/tides/tide_tables.h"

#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace core::tools::tides {

namespace {

bool IsSign(char c) { return c == '-' || c == '+'; }

// True only for text of one or more characters, each of them '+' or '-'.
bool SignsOnly(std::string_view text)
{
    for (const char c : text)
        if (!IsSign(c))
            return false;
    return !text.empty();
}

} // namespace

double Val(std::string_view text) { return core::frame::FieldValue(text); }

int HhmmToMinutes(std::string_view text)
{
    // For a four-digit entry such as "0945", the hours are "09" and the minutes "45", giving 585.
    const std::string_view hours = text.substr(0, 2);
    const std::string_view minutes = text.size() > 2 ? text.substr(text.size() - 2) : text;
    return static_cast<int>(Val(hours)) * 60 + static_cast<int>(Val(minutes));
}

Table2Result Table2TimeDifference(std::string_view hourText, std::string_view minutesText, int referenceMinutes)
{
    Table2Result r{referenceMinutes, std::string(hourText), std::string(minutesText)};
    // "-" alone is minus no hours; two signs (the key filter lets a second
    // one in at the start) are read the same way by the first of them.
    if (r.hourText == "-" || (r.hourText.size() > 1 && SignsOnly(r.hourText)))
        r.hourText = std::string(1, r.hourText.front()) + "0";
    // Assigned as strings: GCC 12 takes a literal assigned here for an
    // overlapping copy and warns.
    if (r.hourText.empty())
        r.hourText = std::string("+0");
    if (r.minutesText.empty())
        r.minutesText = std::string("0");

    // The hour's absolute value carries the size and its first character the sign, so "-0" with 30
    // still subtracts. For example, "-1" with 30 at 600 gives 510.
    const int magnitude = static_cast<int>(std::fabs(Val(r.hourText))) * 60 + static_cast<int>(Val(r.minutesText));
    r.minutes = r.hourText.front() == '-' ? referenceMinutes - magnitude : referenceMinutes + magnitude;
    return r;
}

void LocalizeAcrossMidnight(int& highMinutes, int& lowMinutes)
{
    // Exactly 720 apart is left alone.
    if (std::abs(highMinutes - lowMinutes) <= 720)
        return;
    if (highMinutes < lowMinutes)
        highMinutes += 1440;
    else
        lowMinutes += 1440;
}

int TwentyMinuteStep(int minutes)
{
    // Example: 115 is 1 h 55; a rest of 55 takes the 60 step, giving 120.
    const int hours = minutes / 60;
    const int rest = minutes - 60 * hours;
    int step = 60;
    if (rest <= 9)
        step = 0;
    else if (rest <= 29)
        step = 20;
    else if (rest <= 49)
        step = 40;
    return 60 * hours + step;
}

int NearestMark(float start, float step, float t, int n)
{
    float mark = start;
    float distance = std::fabs(mark - t);
    // Example: with start 0, step 60 and t = 90, the distances run 90, 30, 30, then 90 at mark 3,
    // so 2 is returned; the tie between 60 and 120 goes to the later mark.
    for (int k = 1; k <= n; ++k) {
        mark = mark + step;
        const float next = std::fabs(mark - t);
        if (next > distance)
            return k - 1;
        distance = next;
    }
    return n;
}

std::string LocalTimeHhmm(int minutes)
{
    // Flooring keeps the remainder in 0 to 59 for negative times; -20 gives hours -1 and rest 40.
    int hours = static_cast<int>(std::floor(minutes / 60.0));
    const int rest = minutes - 60 * hours;
    if (hours > 23)
        hours -= 24;
    else if (hours < 0)
        hours += 24;
    return core::frame::FormatNumber(hours, "00") + core::frame::FormatNumber(rest, "00");
}

double SingleShown(float value)
{
    if (!std::isfinite(value))
        return value;
    char buffer[32];
    // Formats to seven significant digits and parses the text back, so the double carries the
    // decimal digits a float shows.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    double shown = 0;
    std::from_chars(buffer, written.ptr, shown);
    return shown;
}

} // namespace core::tools::tides
