#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core::frame {

/// Seconds of the day from a six-digit clock text "hhmmss":
/// FieldValue(characters 1-2) * 3600 + FieldValue(3-4) * 60 + FieldValue(5-6),
/// rounded to a whole number. Missing characters read 0, so an empty text is 0.
/// No range check: the clock-time field refuses 2360 and the like before this.
std::int32_t HhmmssToSeconds(std::string_view text);

/// The decimal-hours setting of the same split (the arc-time and
/// navigation-math conversions): hh + mm / 60 + ss / 3600, unrounded.
double HhmmssToDecimalHours(std::string_view text);

/// The four-digit planner setting: seconds = hh * 3600 + mm * 60 from "hhmm"
/// (characters 1-2 and 3-4). An empty text is 0.
std::int32_t HhmmToSeconds(std::string_view text);

/// Minutes of the day from a four-digit clock text "hhmm":
/// FieldValue(characters 1-2) * 60 + FieldValue(the last two characters),
/// rounded to a whole number. "0930" gives 570; an empty text is 0.
std::int16_t HhmmToMinutes(std::string_view text);

/// The four-digit clock time "hhmm" of a time given in minutes (fractions
/// allowed): whole hours, then the minutes rounded half up to whole minutes,
/// a 60 carried into the hour, then the hours taken modulo 24, printed "0000".
/// 659.6 (10 h 59.6 min) gives "1100", 1500 (25 h) "0100", 0 "0000", and any
/// number of whole days drops out (2880 + 75 gives "0115").
/// A negative time counts back from midnight into the day before: -30 gives
/// "2330", -1440 gives "0000". A non-finite time gives an empty text.
std::string MinutesToHhmm(double minutes);

} // namespace core::frame
