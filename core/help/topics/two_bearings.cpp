/*
 * Holds the help topic of the bearings window as one raw string covering three problems: distance
 * by two bearings, position from cross bearings, and course made good by three bearings. Like the
 * other topic files, it is a title line followed by lettered sections for purpose, operation and
 * accuracy, with each problem given its own paragraph inside a section. The quoted messages and
 * button captions are written out in full, including the two spaces after each full stop inside a
 * message.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// The raw literal keeps the double quotes, the double spaces inside the quoted messages and the
// paragraph breaks as typed, with no escapes. Non-ASCII signs such as the degree sign are stored
// in the execution character set of the build, so the bytes the view holds for them depend on that
// setting. The view refers to a literal of static storage, so it stays valid however long it is
// kept. The extern gives the const the external linkage it would otherwise lack.
extern const std::string_view kTwoBearings = R"HELP(DISTANCE BY TWO BEARINGS/FIX BY CROSS BEARINGS/COURSE MADE GOOD BY THREE BEARINGS

a. Purpose: Three problems of piloting by bearings.

Distance by two bearings: two bearings on one fixed object taken while under way, and the run between them, give the
distance of the object at the second bearing, its distance when abeam and the distance still to run until it is abeam
and, with a speed, the time from the second bearing to abeam and the time of abeam. This does for any pair of bearings
what the special cases worked by hand do, such as doubling the angle on the bow. The vessel is taken to hold its course
and speed and to be moving toward the object.

Fix by cross bearings: the fix from two true bearings on two charted objects, where the two bearing lines cross. For a
running fix, first advance the position of the object observed earlier by the run between the bearings with The Sailings
("Destination L and Lo"), then enter that advanced position.

Course made good by three bearings: the course made good from three bearings on one object and the intervals between
them.

b. Operation: Distance by two bearings. Choose what the bearings are: "Relative (bow)" (the default), "True", "Magnetic"
or "Compass"; for the last three enter the vessel's course, 0 to 359, of the same kind. Relative bearings are taken from
the bow, 1 to 90 (the object forward of the beam, on either bow); the other kinds 1 to 359; bearings are rounded to
whole degrees. Give the run between the bearings as a distance (0 to 99.9 nautical miles), as two log readings (0 to
9999.9), or as a speed (0 to 99.9 knots) with the run time (hours 0 to 99 and minutes 0 to 59, or minutes alone up to
99) or with two clock times (hhmm, 0000 to 2359, not across midnight). Filling one way of giving the run disables the
boxes of the others. Press "Calculate Distance". The messages: "Incorrect bearings.  Not moving towards object." (the
second angle on the bow not larger than the first, or a bearing abaft the beam), "Error:  Time1 later than Time2",
"Error:  Log1 greater than Log2" and "Speed cannot be 0.". "Clear" empties this problem; changing the kind of bearings
clears it too.

Fix by cross bearings. Enter the true bearing of each object from the vessel, 0 to 359.9 in five characters, or, with
"Use reciprocal bearings" ticked, the bearings from the objects to the vessel; and the charted position of each object:
latitude 0 to 90 degrees and 0 to 59.9 minutes, N or S; longitude 0 to 180 degrees and 0 to 59.9 minutes, W or E. Press
"Calculate Fix from Cross Bearings". The ideal angle of cut is 90°; when the bearings lie less than 45° or more than
135° apart the window adds "Bearing angular separation outside recommended range." The messages:
"Check data.  Infinite number of intersections.", "Check data.  Ambiguous intersection." and
"Check data.  An object cannot be at a pole." "Clear" also unticks the reciprocal box.

Course made good. Enter three bearings on the same object in whole degrees, 0 to 359, all of one kind (the course made
good is then of that kind), and the two intervals between them, in time or in distance, in one unit, up to five
characters. The bearings should increase or decrease steadily; otherwise the window asks: "Bearing values are not
monotonically increasing or decreasing.  If correct (on both sides of 0º) press Yes.  If not, press No." Press
"Calculate CMG". The messages: "Intervals cannot be zero or blank.", "Check data.  No two bearings can be the same." and
"Check data.  No course fits these bearings and intervals." "Clear" empties this problem.

In all three problems an empty box counts as zero.

c. Accuracy/Resolution: Distances to 0.01 nautical mile; the run time, the time from the second bearing to abeam and the
time of abeam to the minute; the fix's latitude and longitude to 0.1'; the course made good to the whole degree. The
distance by two bearings and the course made good are worked in a plane, the fix by cross bearings on the sphere, where
the bearing lines are great circles.
)HELP";

} // namespace core::help::topics
