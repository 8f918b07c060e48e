#pragma once

// The planner window's copies of the shared input rules (position reader,
// date check, date and zone hand-over to its almanac) and the small text
// conventions its tables print with.

#include "core/tools/planner/form2_controls.h"
#include "core/tools/planner/form2_variables.h"

#include <string>
#include <string_view>

namespace core::tools::planner {

/// The latitude the planner computes with for either pole: the formulas
/// divide by the cosine of the latitude.
inline constexpr double kPoleLatitude = 89.999999999;

/// LatLong: the DR position from its boxes. Writes LatMinText and LoMinText
/// (the minutes texts with every "," read as "."), Lat (north positive; a
/// latitude of exactly 90 becomes kPoleLatitude before its sign is applied)
/// and Lo (west positive). Nothing is range-checked; an empty box reads 0.
void LatLong(const Form2Controls& controls, Form2Variables& vars);

/// The same reading without touching the window's variables: {Lat, Lo}.
struct Position {
    double Lat = 0;
    double Lo = 0;
};
Position ReadPosition(const Form2Controls& controls);

/// The date and zone entries that Greenwich reads, copied into the almanac's
/// control record.
void CopyDateControls(const Form2Controls& controls, Form2Variables& vars);

/// CheckDate: true when the day, month and four-digit year do not form a date
/// (the window then shows "Invalid date" and sets DateError to -1). An
/// incomplete date is not checked.
bool DateIsInvalid(const Form2Controls& controls);

/// The month list's text of a month number 1-12 ("Jan" ... "Dec"); empty otherwise.
std::string_view MonthText(int month);

/// Num: the number at the start of a text, 0 when it does not begin with one
/// ("----" and "" read 0).
double Num(std::string_view text);

/// The first and the last n characters of a text, as far as it reaches.
std::string_view Left(std::string_view text, std::size_t n);
std::string_view Right(std::string_view text, std::size_t n);

/// A whole number 0-59 as the two characters of the two-digit table
/// ("00" ... "59"); any other whole number as formatted "00".
std::string TwoDigits(double n);

/// The last `digits` characters of the decimal text of 10^digits + n: a
/// whole number with leading zeros ("005", "360", "0537").
std::string FixedDigits(double n, int digits);

/// The window's 16-bit whole numbers and its conversions from texts: the
/// nearest whole number (a half to the even one), held within 16 bits.
int WholeNumber(double x);

} // namespace core::tools::planner
