/*
 * Holds the help topic of the increments and corrections window as one raw string: a title line,
 * then lettered sections for purpose, operation and accuracy. The last section ends with a small
 * table of the places where the printed almanac table departs from its rule and what the tool
 * gives there. The string holds only text; no value in it is read or parsed by the code shown.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// The rows of the departures table begin with, and are separated by, tab characters, which the raw
// literal keeps as they are. Their columns line up only as far as the tab stops of whatever
// displays the text allow, so edits there should keep tabs rather than spaces. The prime and
// degree signs are non-ASCII, so their bytes follow the build's execution character set.
extern const std::string_view kYellow = R"HELP(YELLOW PAGES (INCREMENTS AND CORRECTIONS)

a. Purpose: This tool reproduces the almanac's increments and corrections table, the "yellow pages". For one entry it
shows the value the table holds, so that a look-up error in hand work (the right page but the wrong column, say) is
found quickly. Forwards it gives the increment of GHA for the minutes and seconds past the whole hour of UT, for the Sun
and planets, for Aries or for the Moon, and the v or d correction for a v or d taken from the daily pages. Backwards it
gives the minutes and seconds of time that belong to a given GHA increment.

b. Operation: Choose "Forwards" (the default) or "Backwards" under "Enter table", and the object under "Select object":
Sun/Planets, Aries or Moon. No object is chosen when the window opens, and neither mode has a default object: while none
is chosen, any entry gives the message "You must select an object."

Forwards: enter the UT minutes (0 to 59), the seconds (0 to 60; the table has a row for 60s) and the v or d from the
daily pages, without its sign (0 to 18.0). The results, "GHA Increment" in degrees and minutes and "corr" (the v or d
correction), are shown below the line and updated as you type. An empty box counts as zero. A value beyond its range
turns its box red with "Out of Range" and clears the results; the box cannot be left until it is corrected.

Backwards: enter the GHA increment in degrees and minutes (minutes 0 to 59.9); the time is shown as "Time" in minutes
and seconds. The largest increments are 15°00.0' for the Sun and planets, 15°02.5' for Aries and 14°19.0' for the Moon:
degrees above 15 (above 14 for the Moon) are "Out of Range", and minutes beyond the object's limit in its last degree
give "Illegal value".

Switching between "Forwards" and "Backwards" clears the results; they come back at the next entry or when the window is
activated again. Choosing another object recomputes at once.

c. Accuracy/Resolution: Increments and corrections to 0.1', times to the whole second; the printed table's own stated
accuracy is 0.1'. The increments are worked at 15° an hour for the Sun and planets, 15°02.46' an hour for Aries (the
rate of sidereal time) and 14°19.0' an hour for the Moon. The v or d correction is the one for the middle of the minute,
v x (minutes + 0.5) / 60, an exact half rounded up. As in the table, the minutes of an increment are not carried into
the degrees, so 2°60.0' can appear (Aries, 11m58s); backwards, 0m60s can appear (Sun/Planets, 0°14.9'). A backward time
is rounded to the nearest second, the later second when the increment lies exactly between two. Every forward value of
the table has been checked against an independent computation of it.

The printed table departs from its rule in two places, and the tool gives the table's values there, those of the
editions from 2001 on:
	Minute	v or d	By the rule	Table and tool
	22	2.8	1.1'		1.0'
	22	16.4	6.2'		6.1'

At minute 52 the tool keeps the rule's values, 8.1' for a v or d of 9.2 and 14.4' for 16.4 (exact halves rounded up).
Editions from 2001 on are reported to print 8.0' and 14.3' there; a student working from such an edition will find the
tool 0.1' higher in those two places.
)HELP";

} // namespace core::help::topics
