/*
 * Holds the help for the length-of-a-degree tool, on a sphere and on the WGS84 spheroid, as one
 * constant string.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// On the sphere a degree of latitude is 60 nautical miles, that is 60 × 1852 = 111120 metres. With
// the stated factor of 3.2808399 feet per metre, one nautical mile is about 6076.1 feet. Since a
// degree of longitude on the sphere scales with the cosine of the latitude, at 60° it is 30
// nautical miles. The figures quoted for 0°, 110574 metres and 362777 feet, are spheroid values
// taken from the text's single-precision working.
extern const std::string_view kLength = R"HELP(LENGTH OF DEGREE

a. Purpose: The length of one degree of latitude and of one degree of longitude at a given latitude, north or south, in
feet, metres, statute miles and nautical miles, for two figures of the earth: a sphere on which one degree of any great
circle is 60 nautical miles, and the WGS84 spheroid, whose lengths match Table 7 of the American Practical Navigator. It
serves for laying down the scale of a plotting sheet and for seeing how the length of a degree of longitude shrinks
toward the poles.

b. Operation: Enter the latitude in degrees (0 to 90) and minutes (0 to 59.9); north and south give the same lengths, so
no name is entered. The table of lengths is shown and updated as the latitude is typed: there is no button to press. An
empty box counts as zero; at 90 degrees the minutes box is disabled. A latitude beyond 90° turns the box red with "Out
of Range" and clears the table until it is corrected. On the spheroid the degree of latitude is the meridian arc from
half a degree below to half a degree above the given latitude.

c. Accuracy/Resolution: Nautical and statute miles to three decimals, feet and metres to the whole unit, as in Table 7,
with 1 nautical mile = 1852 metres, 1 metre = 3.2808399 feet and 1 statute mile = 5280 feet. Like the table, each value
is worked from the one before it in single precision, so a last digit can differ by one from a computation carried at
full precision: at 0° the spheroid's degree of latitude is 110574 metres and 362777 feet.
)HELP";

} // namespace core::help::topics
