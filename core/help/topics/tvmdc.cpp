/*
 * Holds the help topic of the TVMDC window as one raw string constant: a title line, then lettered
 * sections for purpose, operation and accuracy. Its ranges and display rules restate compass.cpp:
 * three, two and one digits as in MaxCharacters, 0 shown as "00" as in DirectionText, and one step
 * of 360 each way as in Wrapped. A change on either side needs the other changed to match.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// The extern gives this namespace-scope const external linkage, which a const would otherwise
// lack, so other files can refer to it by name. The view points at a literal of static storage, so
// it stays valid for the whole run. The raw delimiter keeps the embedded double quotes and the
// line breaks as typed, and the text must never contain )HELP" itself.
extern const std::string_view kTVMDC = R"HELP(TVMDC

a. Purpose: Keeps the five values of a compass conversion consistent while any one of them is typed or changed: true
(T), variation (V), magnetic (M), deviation (D) and compass (C), by M = T + V and C = M + D, a westerly variation or
deviation counting positive and an easterly one negative (backwards, T = M - V and M = C - D). A second section brings
the variation printed on a chart's compass rose up to a year of interest.

b. Operation: The left section updates as you type; there is no button to press. Changing T, M or C updates the other
two. Changing V or D updates the values below it or above it, as the direction option says: the arrow pointing down
(true to compass, the default) recomputes the values below the correction, the arrow pointing up (compass to true) those
above it. Choose "W" or "E" beside the variation and the deviation (both "W" at first); changing a name recomputes at
once. All values are whole degrees and need no leading zeros: T, M and C from 0 to 359 (three digits), the variation
from 0 to 99 (two digits) and the deviation from 0 to 9 (one digit). A digit beyond a box's number of digits, and any
key but a digit or Backspace, is refused with a beep. Each digit typed is added to the end of the value already in the
box, so typing over a highlighted value does not work: delete or backspace over the existing value first. "Clear"
empties the five boxes and sets every value to zero.

The right section ("Chart Data") takes the variation printed on the chart, 0 to 99 degrees and 0 to 59 minutes, with its
name "W" (the default) or "E"; the year of that variation; the annual change in minutes, 0 to 59, "Increasing" (the
default) or "Decreasing"; and the year of interest, which is the current year of the system when the window opens. Years
take up to four digits. The corrected variation and its name are updated as the values are typed; an empty box counts as
zero. A variation that decreases through zero changes its name. A corrected variation above 99° is marked with a yellow
background in both result boxes.

c. Accuracy/Resolution: T, M and C are shown as three figures with leading zeros (005, 359), 0 as "00"; a value that
passes 359 or 0 is brought back into 0 to 359 by taking away or adding 360. The corrected variation is rounded to whole
degrees.
)HELP";

} // namespace core::help::topics
