/*
 * Holds the tides help topic as one text constant, defined here and declared extern in
 * topic_sources.h. The text covers the height-of-tide worksheet for reference and subordinate
 * stations, the four ways of taking the correction, and the messages for missing or inconsistent
 * data. It also covers the vertical-clearances window, which starts from the last worksheet's
 * height of tide.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// The time differences trace as the text says. "-0" with 30 gives -(0 × 60 + 30) = -30 minutes,
// and "1" with 30 gives 60 + 30 = 90. That is why the sign sits on the hours even when they are
// zero. The clearance formulas can be traced with a mean range of 4.6, a mean tide level of 2.5, a
// charted height of 50.0, a tide of 3.0 and a mast of 40.0. These give a mean high water of 2.3 +
// 2.5 = 4.8, a vertical clearance of 50.0 + 4.8 - 3.0 = 51.8 and an actual clearance of 11.8. A
// depth of 10.0 with a draft of 5.5 leaves 7.5 under the keel.
extern const std::string_view kTides = R"HELP(TIDES

a. Purpose: The height of the tide at a desired time, at a reference station or at a subordinate station, worked on the
height-of-tide worksheet from the tide tables: Table 1 (the daily times and heights of high and low water at the
reference stations), Table 2 (the differences for the subordinate stations) and Table 3 (the height of the tide at any
time). The tool reproduces the worksheet method; it is not a tide prediction. Its "Vertical Clearances" window then
gives the clearance under a bridge or overhead cable and the depth under the keel at that height of tide.

b. Operation: Enter the desired time and, from Table 1, the times and heights of the high and the low water that bracket
it. Times are four digits hhmm (0000 to 2359) in the standard time of the tables, which the tool does not change for
daylight saving time. None of the three times may be left empty: "You must enter a Desired Time.", "You must enter a
time of high tide." or "You must enter a time of low tide.". Heights may be in any one unit (the form prints "ft"), the
same throughout; an empty height is taken as 0. The location, substation number, date and reference station are
optional: they make the printed worksheet a complete record, and no computation uses them.

For a subordinate station enter the Table 2 differences. A time difference is entered as hours and minutes (minutes 0 to
59) with its sign on the hours, as the tables print it, even for zero hours: "-0" and 30 subtracts 30 minutes, "1" and
30 adds 90. A plus sign and leading zeros may be left out. A height difference takes "-" when it is subtracted, and "*"
before a ratio (*0.92 multiplies the reference heights). Omitted zeros are filled in for the record. A high and a low
water on either side of midnight are recognized.

Press "Calculate" with the option chosen under "Use correction from": "Calculation" (the default) takes the correction
from the cosine curve; "Table 3" does the same on Table 3's rounded arguments (the duration of rise or fall to 20
minutes, the range to 0.5 unit); "Rule of  12ths" uses the simplified rule of twelfths, 10, 25, 50, 75, 95 and 100
percent of the range after 1 to 6 whole hours from the preceding tide (more than 6 hours take 100 percent); it is poor
when the rise or fall lasts far from six hours. "Alt.Rule of 12ths" takes the same percentages at sixths of the actual
duration and is advised when the duration differs from six hours by 60 minutes or more. Choosing another option
recomputes at once. The worksheet prints the localized high and low first, then the whole form, with the choices a
student makes on paper in bold. A desired time not strictly between the localized high and low gives "Check the data.
Desired Time must be between Localized Time of High and Localized Time of Low."; a high water not above the low water
gives "Check the tide heights."; a duration of rise or fall of no length (with Table 3, of less than 10 minutes) gives
"Check the data.". "Clear" empties every box.

The "Vertical Clearances" button opens the vertical clearances window with the height of tide of the last complete
worksheet in its first box (empty when there is none); it may be changed (-99.9 to 99.9). For the clearance under an
object enter its charted height above mean high water (0 to 999.9), the mean range and the mean tide level from Table 2
(0 to 99.9 each) and the boat's highest point (mast height, 0 to 999.9); for the depth under the keel enter the charted
depth and the boat's draft (0 to 99.9 each); use the unit of the tide heights. Either part or both may be filled in.
"Calculate Vertical Clearances" shows each result as its formula with the numbers put in: the height of mean high water
above the chart datum (mean lower low water) = half the mean range + the mean tide level, as an intermediate step; the
vertical clearance = charted height + that height - height of tide; the actual clearance = vertical clearance - mast
height; the depth under the keel = charted depth + height of tide - draft. A negative result is shown as it comes out.
"Clear" empties the boxes.

c. Accuracy/Resolution: The tide is taken to rise and fall along a cosine curve, so the heights are approximate.
"Calculation" is the most exact option; "Table 3" and the alternate rule add small errors (usually under half a unit),
and the simplified rule can err badly when the half cycle lasts far from six hours. Heights, range and correction to 0.1
unit; the predicted height is formed from the unrounded correction and rounded afterwards, so it can differ by 0.1 from
the sum of the printed lines. Times to the minute. The height of mean high water and the actual clearance to 0.1 unit;
the vertical clearance and the depth under the keel are not rounded.
)HELP";

} // namespace core::help::topics
