#pragma once

// "Length of a degree": the length of one degree of latitude and of one
// degree of longitude at a latitude, in feet, metres, statute miles and
// nautical miles, on a sphere (a degree of any great circle is 60 nautical
// miles of 1852 m) and on the WGS84 spheroid by the series of the American
// Practical Navigator's Table 7:
//   latitude:  111132.92 - 559.82 cos 2L + 1.175 cos 4L - 0.0023 cos 6L  metres
//   longitude: 111412.84 cos L - 93.5 cos 3L + 0.118 cos 5L               metres
// Every value is single precision (IEEE 754 32-bit), stored as soon as it is
// formed, and the next value of its chain is computed from the stored one
// (3.2808399 ft to the metre, 5280 ft to the statute mile); so the spheroid's
// feet at latitude 0 are 362777 (110574.27 m gives 362776.5 in single
// precision), not 362776.

#include "core/frame/canvas.h"

#include <optional>
#include <string_view>

namespace core::tools::calculators {

/// One degree in the four units, rounded half up: feet and metres to whole
/// units, miles to 0.001 (the sphere's 60 nautical miles of latitude as they are).
struct DegreeLength {
    float feet = 0;
    float metres = 0;
    float statuteMiles = 0;
    float nauticalMiles = 0;
};

/// The sixteen results of the table.
struct DegreeLengths {
    DegreeLength sphereLatitude;
    DegreeLength spheroidLatitude;
    DegreeLength sphereLongitude;
    DegreeLength spheroidLongitude;
};

/// The lengths at latitude latDeg (decimal degrees; north or south give the
/// same). Meant for 0 to 90: beyond 90 the longitude lengths turn negative.
DegreeLengths LengthsAt(double latDeg);

/// LengthOfDegree: reads the latitude from the two boxes (Val, empty = 0),
/// clears the surface and prints the table from 720 twips down in the
/// canvas's current font. A latitude its boxes mark out of range (degrees
/// above 90, 90 with minutes other than 0, minutes above 59.9) prints
/// nothing and gives no lengths: the surface stays clear.
std::optional<DegreeLengths> LengthOfDegree(std::string_view txtLDeg, std::string_view txtLMin,
                                            core::frame::Canvas& canvas);

} // namespace core::tools::calculators
