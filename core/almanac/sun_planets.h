#pragma once

// Free helpers of the Sun, the planets and their magnitudes; the procedures
// themselves are members of AlmanacState.

#include <string>

namespace core::almanac {

/// A heliocentric longitude summed from the series, in radians, brought into
/// 0 <= l < 2 pi by l - Int(l / 2 pi) * 2 pi, but only when |l| > 2 pi: a value
/// within one turn either side of zero stays as it is, negative ones and
/// exactly 2 pi included (-1 stays -1, -7 gives -7 + 4 pi, 7 gives 7 - 2 pi).
/// pi: the state's Pi.
double FoldSeriesLongitude(double lRad, double pi);

/// The planner's four-character entry for a planet's magnitude: the magnitude
/// rounded to 0.1 by Int(10 m + 0.5) / 10 (a half goes up: -4.45 gives -4.4),
/// then a blank for a positive value or "-" for a negative one, the units digit,
/// "." and the tenths digit (" 1.2", "-4.4"); a value that rounds to 0 is " 0.0".
/// "." whatever the locale. |m| stays below 10 for every planet.
std::string MagnitudeEntry(double magnitude);

} // namespace core::almanac
