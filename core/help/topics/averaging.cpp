/*
 * Holds the on-screen help for sight averaging as a single string constant. It covers the purpose,
 * the entry of up to ten time and altitude pairs, the Analyze and Calculate Averages steps, and
 * the resolution of the results.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// The raw literal with the HELP delimiter keeps quotes, parentheses and line breaks exactly as
// typed, so nothing needs escaping and every line break is part of the value. A const object at
// namespace scope has internal linkage unless it is declared extern, so extern is what lets other
// translation units link to this name. Times are written as six digits in the text, so 12:05:30 is
// 120530; a run past midnight continues from 240000, up to the stated limit of 245959.
extern const std::string_view kAveraging = R"HELP(SIGHT AVERAGING

a. Purpose: Analyze a run of sights of one body and average their watch times and sextant altitudes. The differences
from one sight to the next and the rate of change of altitude make a poor sight stand out, so that it can be left out
before the averages are formed; the average time and altitude then go into a single reduction.

b. Operation: Enter up to ten sights, each as a pair on one line: the watch time (WT) as six digits hhmmss and the
sextant altitude hs. Choose the altitude form under "hs format": "DM.m" (the default), degrees (0 to 140) and decimal
minutes (0 to 59.9), or "DMS", degrees, whole minutes (0 to 59) and seconds (0 to 59). Changing the form empties every
minutes and seconds box. The first line is open at the start; each further line opens once the line above holds a
six-digit time. Enter the times in chronological order: a time not later than the one above turns red with "Out of
chronological order" and cannot be left until corrected. A run across midnight enters the later times with hour 24 (this
tool alone accepts times up to 245959); subtract 24 hours from the average time where needed. Fill the lines from the
top; a filled line should not be emptied again, which gives error messages.

"Analyze" prints, between the lines, the difference of watch time in seconds, of altitude in minutes of arc and the rate
hs/WT in minutes of arc per second, and shows a tick box beside each sight; all are ticked again at every press, and any
averages are cleared. Untick the sights to leave out and press "Calculate Averages": the average watch time and altitude
of the ticked sights are shown under "Average WT" and "Average hs". Both buttons need at least two sights. A different
number of times and altitudes gives "Data mismatch - number of times does not equal number of altitudes"; a line among
them without its time or its altitude gives "Missing data" from "Analyze" and "Missing data.  Use Analyze to eliminate a
line." from "Calculate Averages". "Clear All" empties every line.

c. Accuracy/Resolution: The average watch time to the second, the average altitude to 0.1'; both are averaged before
they are rounded. The differences are shown to the whole second and to 0.1', the rate to 0.01' per second.
)HELP";

} // namespace core::help::topics
