/*
 * Holds the help topic for the 60 D = S T speed, time and distance tool as one text constant,
 * declared extern in topic_sources.h.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// The worked example traces as 60 D = 4.5 × 30 = 135, so D = 2.25 nautical miles, which rounds
// half up to 2.3. The printed table shows 2.2 for the same entries. The two time limits agree: 999
// hours 59 minutes is 999 × 60 + 59 = 59999 minutes.
extern const std::string_view k60DST = R"HELP(60D=ST

a. Purpose: Finds the speed, the time or the distance from the other two, by the relation 60 D = S T (D the distance in
nautical miles, S the speed in knots, T the time in minutes). It does the work of Table 11 (speed, time and distance) of
the American Practical Navigator.

b. Operation: Enter two of the three values and press the button of the one wanted: "Speed", "Time" or "Distance". A
value already in that box is overwritten by the new result, so any of the three can be recomputed. The time is entered
either in minutes or in whole hours and minutes: as soon as one form holds a value, the boxes of the other form are
disabled until it is emptied again; "Time" writes its result in both forms. The limits are 99.9 knots, 59999 minutes or
999 hours 59 minutes, and 9999.9 nautical miles; a typed value beyond its limit turns its box red with the message
"Out of Range". A result beyond its limit is shown as dashes with the message "Calculated value exceeds allowed limit."
"Speed" needs a time other than zero and "Time" a speed other than zero; otherwise the message is
"Not enough or illegal inputs". An empty box counts as zero. "Clear" empties all five boxes.

c. Accuracy/Resolution: Speed to 0.1 knot, time to the whole minute and distance to 0.1 nautical mile, each rounded half
up. The printed table can differ by its own rounding: for 4.5 knots and 30 minutes the tool gives 2.3 nautical miles,
where the table shows 2.2.
)HELP";

} // namespace core::help::topics
