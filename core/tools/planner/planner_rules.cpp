/*
 * Turns the planner window's text boxes into numbers, and numbers back into the short texts its
 * tables print. LatLong and ReadPosition both pass the minutes through CommaAsPoint and then
 * Coordinate, so the window variables and a plain Position always agree. CopyDateControls and
 * DateIsInvalid hand the date fields on to the almanac record and to the shared date check. The
 * text helpers and WholeNumber keep no state and can be called in any order.
 */
#include "core/tools/planner/planner_rules.h"

#include "core/almanac/tables.h"
#include "core/frame/angles.h"
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/sight_reduction/date_zone.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace core::tools::planner {

namespace {

// Indexed by month - 1, so MonthText must range-check before indexing.
constexpr std::array<std::string_view, 12> kMonthTexts = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Works on its own copy of the text, so "12,5" becomes "12.5" and FieldValue then reads the
// decimal part.
std::string CommaAsPoint(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

/// Latitude or longitude from degrees and normalised minutes, the pole held
/// off exactly 90 before the name's sign is applied.
double Coordinate(std::string_view degrees, std::string_view minutes, std::string_view name, bool latitude)
{
    // Degrees "45" with minutes "30" give 45.5; minutes of 60 or more are not carried or rejected.
    double size = core::frame::FieldValue(degrees) + core::frame::FieldValue(minutes) / 60;
    // Only an exact 90 is moved off the pole, and this happens before the sign, so both poles are
    // covered.
    if (latitude && size == 90)
        size = kPoleLatitude;
    // South latitudes and east longitudes come out negative; any other name text leaves the value
    // positive.
    const bool negative = latitude ? name == kSouth : name == kEast;
    return negative ? -size : size;
}

} // namespace

void LatLong(const Form2Controls& controls, Form2Variables& vars)
{
    // The normalised minutes texts are stored first and then read back, so the stored text and the
    // value agree.
    vars.LatMinText = CommaAsPoint(controls.txtLMin);
    vars.LoMinText = CommaAsPoint(controls.txtLoMin);
    vars.Lat = Coordinate(controls.txtLDeg, vars.LatMinText, controls.cboL, true);
    vars.Lo = Coordinate(controls.txtLoDeg, vars.LoMinText, controls.cboLo, false);
}

Position ReadPosition(const Form2Controls& controls)
{
    return {Coordinate(controls.txtLDeg, CommaAsPoint(controls.txtLMin), controls.cboL, true),
            Coordinate(controls.txtLoDeg, CommaAsPoint(controls.txtLoMin), controls.cboLo, false)};
}

void CopyDateControls(const Form2Controls& c, Form2Variables& s)
{
    s.controls.txtYear = c.txtYear;
    // The month list is zero-based, so month 3 (March) becomes index 2.
    s.controls.cboMonthListIndex = c.cboMonth - 1;
    s.controls.cboDay = c.cboDay;
    s.controls.txtZDh = c.txtZDh;
    s.controls.cboZDm = c.cboZDm;
    s.controls.optZDManual = c.optZDManual;
    s.controls.chkDST = c.chkDST;
}

bool DateIsInvalid(const Form2Controls& controls)
{
    // Only an Invalid result counts; any other CheckDate result returns false.
    return core::tools::sight_reduction::CheckDate(controls.cboDay, controls.cboMonth, controls.txtYear) ==
           core::tools::sight_reduction::DateCheck::Invalid;
}

std::string_view MonthText(int month)
{
    // Months 0 or 13 give an empty view; the range check keeps the index inside the array.
    return month >= 1 && month <= 12 ? kMonthTexts[static_cast<std::size_t>(month - 1)] : std::string_view();
}

double Num(std::string_view text) { return core::frame::FieldValue(text); }

std::string_view Left(std::string_view text, std::size_t n) { return text.substr(0, std::min(n, text.size())); }

std::string_view Right(std::string_view text, std::size_t n)
{
    // When n reaches past the start, the whole text is returned.
    return text.size() <= n ? text : text.substr(text.size() - n);
}

std::string TwoDigits(double n)
{
    // Each value takes two characters of the table, so 7 reads the pair at offset 14.
    if (n >= 0 && n <= 59 && n == std::floor(n)) {
        const auto at = static_cast<std::size_t>(2 * n);
        return std::string(core::almanac::MinuteText.substr(at, 2));
    }
    // Fractions, negatives and values above 59 skip the table.
    return core::frame::FormatNumber(n, "00");
}

std::string FixedDigits(double n, int digits)
{
    // With digits 3 and n 5, the sum is 1005, printed "1005" and cut to "005"; n 360 gives 1360
    // and then "360".
    const double power = std::pow(10.0, digits);
    // The values printed so are small whole numbers; a wild one is held so
    // that the text stays a number.
    const double value = std::clamp(power + n, -1.0e15, 1.0e15);
    // Floor rather than round, so 4.7 with digits 3 gives 1004 and then "004".
    const std::string text = std::to_string(static_cast<long long>(std::floor(value)));
    return std::string(Right(text, static_cast<std::size_t>(digits)));
}

int WholeNumber(double x)
{
    // NaN is the only value unequal to itself, and it reads 0.
    if (!(x == x))
        return 0;
    // Clamping first keeps the cast in range; nearbyint in the default mode rounds 2.5 to 2 and
    // 3.5 to 4.
    return static_cast<int>(std::nearbyint(std::clamp(x, -32768.0, 32767.0)));
}

} // namespace core::tools::planner
