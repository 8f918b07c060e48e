/*
 * Holds the help for the current-and-leeway triangle tool as one constant string. The text covers
 * both modes (course to steer, and intended track), each with its speed of advance. It defines
 * set, drift and leeway, lists the ranges of every entry and quotes the messages that the
 * Calculate button can show.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// The view refers to a string literal, which has static storage duration, so it remains valid for
// the whole run of the program whichever translation unit reads it. The quoted messages are kept
// character for character inside the raw literal, including their inner single quotes. The text
// states that an empty box counts as zero. An empty cruising-speed box therefore leads to
// "Cruising Speed cannot be 0.", and with a drift angle of 0 the "Wind from" list stays disabled.
extern const std::string_view kCTS_SOA = R"HELP(CTS/TR/SOA

a. Purpose: Works the current-and-leeway triangle both ways. "Course to Steer (CTS) and Speed of Advance (SOA)": from
the intended course, the planned cruising speed, the current's set and drift and the leeway, the course to steer without
and with leeway, the speed of advance made good along the intended course, and the speed through the water required to
make good the planned cruising speed. "Intended Track (TR) and Speed of Advance (SOA)": from the heading and the speed
through the water, the current and the leeway, the intended track over the ground without and with leeway, and the speed
of advance.

The current is given by its set, the direction toward which it flows, and its drift, its speed in knots. Leeway is the
motion of the vessel away from the wind; it is given as the drift angle between the heading and the track, with the
direction the wind comes from. The course to steer is therefore turned toward the wind by the drift angle, and the track
falls away from the wind by it. The set and drift of a current can be found from a DR position and a fix with The
Sailings ("Set and Drift").

b. Operation: Choose what to determine: "Course to Steer (CTS) and Speed of Advance (SOA)" (the default) or
"Intended Track (TR) and Speed of Advance (SOA)". Enter the "Intended Course" (for the track, the "Heading") and the
set, each in whole degrees from 0 to 359; the cruising speed, 0.1 to 99.9 knots; the average drift, 0 to 99.9 knots; and
the drift angle, in whole degrees from 0 to 90. The "Wind from" list is enabled only while the drift angle is not zero:
choose one of the eight principal points (N, NE, E, SE, S, SW, W, NW), or "Port" or "Starboard" when the wind is nearly
on the bow or the stern. Courses, heading and set must all be true, all magnetic or all compass. An empty box counts as
zero.

Press "Calculate". The messages: "'Wind from' cannot be blank if 'Drift Angle' is not zero." and
"Cruising Speed cannot be 0.". When the current across the intended course is as fast as the cruising speed or faster,
the window shows "You cannot achieve the desired course under these conditions."; a speed of advance of 0.0 knots or
less likewise means that the intended course cannot be made good at that cruising speed. "Clear" empties the boxes, the
"Wind from" list and the results.

c. Accuracy/Resolution: The courses to steer and the tracks to whole degrees, shown as three figures; the speed of
advance and the speed required to 0.1 knot. The triangle is solved in a plane, as it is drawn on the chart.
)HELP";

} // namespace core::help::topics
