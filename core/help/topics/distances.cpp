/*
 * Holds the help for five coastal-piloting distance problems as one constant string. It ties each
 * function to the table of the American Practical Navigator whose method it follows. The text then
 * describes the units and format choices, the index-error kinds and the messages, and ends with
 * the assumptions and resolution of each result.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// The literal contains non-ASCII signs such as the degree sign. Their bytes depend on the
// execution character set the source is compiled with, so size() of this view counts bytes, not
// displayed characters. Height boxes take at most four characters, so a height such as 1250 feet
// fits but 12500 does not. The largest vertical angle in DM.m form is 89 degrees and 59.9 minutes,
// which the text writes as 89°59.9'.
extern const std::string_view kDistances = R"HELP(DISTANCES

a. Purpose: Five distance problems of coastal piloting, each worked as the distance tables of the American Practical
Navigator give it: the distance of the natural horizon from the height of eye (Table 12); the geographic range of
visibility of an object from the heights of eye and object (Table 13); and the distance to an object by a vertical
sextant angle measured three ways: between the waterline at the object and its top, for an object nearer than the
horizon (Table 16); between the waterline at the object and the sea horizon beyond it (Table 17); and between the sea
horizon and the top of an object beyond the horizon (Table 15).

b. Operation: Choose the function under "Select function": only its entries are shown, and choosing a function empties
every box and the results. Heights are measured above the waterline: the height of eye in feet ("ft", the default),
inches ("in"), metres ("m") or centimetres ("cm"), and the height of the object in feet (the default) or metres, each at
most four characters.

For the three vertical-angle functions choose the "hs/IE format": "DM.m" (degrees and decimal minutes, the default) or
"DMS" (degrees, minutes and seconds). Enter the uncorrected vertical angle hs, 0 to 89 degrees and up to 59.9 minutes,
so at most 89°59.9' (in the DMS format up to 59 minutes and 59 seconds); and the index error, 0 to 9 degrees and its
minutes, with its kind: "on the arc" (the default), "off the arc (val.)" when you enter the value of the error, or
"off the arc (rdg.)" when you enter the sextant's reading off the arc. For the sea horizon to the top of an object the
angle is corrected for the dip of the natural horizon as well as the index error.

Press "Calculate". The results are given in nautical and statute miles (and in yards for the waterline to the sea
horizon), with the corrected vertical angle, "(Corrected Vertical Angle ...)", so that you can enter the printed table
with it and compare. The messages: "Height of Eye cannot be greater than height of object." (sea horizon to top);
"For IE off the arc (rdg.), degree value cannot be zero."; "Corrected altitude must be greater than zero" (the two
waterline functions); "Corrected altitude cannot exceed 90º"; "Corrected altitude plus dip must be less than 90º"
(waterline to sea horizon, where the angle and the dip of the sea horizon together reach 90°). An empty box counts as
zero.

c. Accuracy/Resolution: The distance of the horizon and the geographic range to 0.1 mile, refraction included. Waterline
to top: a flat sea and a zero height of eye are assumed; distance to 0.01 mile. Waterline to sea horizon: mean
terrestrial refraction and a mean earth radius are assumed; distance to whole yards and 0.01 mile. Sea horizon to top:
standard refraction is assumed; distance to 0.1 mile. The corrected vertical angle to 0.1'. The results may differ
slightly from the printed tables, which are rounded and entered with rounded arguments.
)HELP";

} // namespace core::help::topics
