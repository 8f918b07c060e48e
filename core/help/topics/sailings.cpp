/*
 * Holds the sailings help topic as one text constant, defined here and declared extern in
 * topic_sources.h. The text describes the three rhumb-line sailings and great-circle sailing, the
 * functions each offers, the entry limits of each, and the messages shown for bad or inconsistent
 * input. It also covers the CLS SAPS mid-latitude option and the window of great-circle points at
 * each whole 5° of longitude.
 */
#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

// The distance limit of 10800 nautical miles is 180° × 60'. On the sphere the text assumes, one
// minute of arc is one mile, so that is half the circumference. This is why two antipodal points
// give exactly that distance. The latitude limits differ by sailing: 84°59.9', 89°59.9' and 90°. A
// position valid under one sailing can therefore be marked Out of Range after switching. The
// quoted messages use the character º where the rest of the text uses °, and several have two
// spaces after a full stop. An edit that normalizes either changes the bytes of those quotes. In
// the course example, 018.79 rounds to 019.
extern const std::string_view kSailings = R"HELP(THE SAILINGS

a. Purpose: The rhumb-line sailings (Mid-Latitude, Mercator and Accurate Rhumb Line) give the course and distance
between two positions; the destination from a first position, a true course and a distance run; and the set and drift of
the current from the DR position and the fix for the same time, with the time elapsed since the last fix, and the drift
angle when that prior fix is known. Great Circle sailing gives the initial course, the distance, the highest latitude
reached and the final course between two positions; the destination from a first position, an initial course and a
distance; and, in the window "Points on Great Circle Route", the points of the route at every whole 5° of longitude with
the rhumb-line legs between them.

Mid-latitude sailing treats the run as a plane triangle whose departure is measured at the mean of the two latitudes; it
is simple and good for short runs away from high latitudes. Mercator sailing uses the meridional parts of the two
latitudes (M1 and M2, and their difference m) and holds for a rhumb line of any length. Accurate rhumb-line sailing is
the most exact rhumb-line form. Great-circle sailing gives the shortest route between two points, which matters most on
long passages in high latitudes. Together they replace the traverse table; the set and drift function also gives drift
angles.

b. Operation: Choose the sailing under "Select Sailing" and the function under "Calculate" (the window opens with
Mid-Latitude and "Course and Distance"). Changing the sailing keeps the entries; changing the function empties every
box. Boxes that a function does not use are hidden, and in the run data the boxes that no longer apply are disabled as
others are filled. An empty box counts as zero.

Positions: latitudes up to 84°59.9' for Mid-Latitude, 89°59.9' for Mercator and Accurate Rhumb Line and 90° for Great
Circle, N or S; longitudes 0 to 180 degrees, W or E; minutes 0 to 59.9. A latitude left beyond the limit of a newly
chosen sailing is marked "Out of Range" when you press "Calculate", and nothing is computed.

Rhumb-line functions. "Course and Distance": L1, Lo1, L2 and Lo2. "Destination L and Lo": L1, Lo1, the true course (0 to
359.9, to 0.1°) and the run: a distance (0 to 10800 nautical miles), two log readings (0 to 9999.9), or a speed (0 to
99.9 knots) with a run time (hours 0 to 99 and minutes 0 to 59, or minutes alone up to 999) or two clock times (hhmm,
0000 to 2359, not across midnight). "Set and Drift": the DR position and the fix for the same time and the time elapsed
since the last fix (two clock times or a run time); tick "Prior fix available for drift angle calculation" and enter
that fix (latitude 0 to 89 degrees) to get the drift angle. Mercator also shows M1, M2 and m; to read the meridional
parts of one latitude, enter it as L1 and leave the second position empty.

The mid-latitude is the mean of the two latitudes, unless you tick "Use this mid-latitude for CLS SAPS plot" and give
the mid-latitude printed on a small-area plotting sheet: whole degrees from 0 to 55 and tens of minutes from the list
(none beyond 55°00'). The two positions must then lie within 1° of each other in latitude and in longitude, and the
mid-latitude within 0.5° of both latitudes; otherwise the messages are
"Maximum difference in latitude for CLS SAPS plot is 1º.", "Maximum difference in longitude for CLS SAPS plot is 1º.",
"Unacceptable mid-latitude.  Requires more than 1º of latitude for CLS SAPS.",
"Calculated L2 more than 1º from L1.  CLS SAPS cannot be used." or
"Calculated Lo2 more than 1º from Lo1.  CLS SAPS cannot be used."

Great Circle functions. "Initial Course and Distance": L1, Lo1, L2 and Lo2. "Destination L and Lo": L1, Lo1, the initial
course (0 to 359.9) and a distance (0 to 10800 nautical miles). Two antipodal points (other than the poles) give
"Distance 10800 nm.  Course between antipodal points is undefined." The initial course of the reverse route is the final
course plus or minus 180°.

Other messages: "Initial and final positions are the same.",
"Distance too large.  Cannot go this far along this rhumb line.", "Error:  Time1 later than Time2" and
"Error:  Log1 greater than Log2".

Press "Calculate". "Clear All" empties every box. "Clear But Use L2, Lo2 For New L1, Lo1" starts the next leg from the
second position (in the destination function, from the destination as shown); while the CLS box is ticked the
mid-latitude and the log readings stay. Because each function rounds its own results, working a problem forwards and
then backwards can disagree slightly.

"Points on Great Circle Route" is enabled after "Calculate" in Great Circle when the route has points to list (not for a
course of 0° or 180°, along one meridian or over a pole). It opens a window listing the latitudes at the two end
longitudes and at every whole 5° of longitude between them, with the rhumb-line course and distance from each point to
the next and their total. The button is then disabled until the next "Calculate", which also clears the list. In that
window "Point Latitude" gives the latitude of the great circle at any longitude you type (0 to 180 degrees and 0 to 59.9
minutes, W or E).

Further uses: estimated positions for the sight reduction methods; the position of the vessel from the range and bearing
of a charted object (the object's position as L1, the reciprocal bearing as the course); advancing an earlier line of
position or object for a running fix; the set and drift between two fixes.

c. Accuracy/Resolution: Courses to 0.01° and to whole degrees, shown both ways ("018.79° True => 019° True"); distances
and the total drift to 0.1 nautical mile; positions and the highest latitude to 0.1'; the set and the drift angle to the
whole degree; the drift to 0.1 knot; M1, M2 and m to 0.1 minute of arc, agreeing with Table 6 of the American Practical
Navigator. In the points list the latitudes are given to 0.1', the legs' courses to whole degrees and their distances to
0.1 nautical mile; a leg can differ by 0.1 nautical mile from the same leg worked alone by the accurate rhumb line, and
the total is the sum of the legs as shown. The great circle is worked on a sphere on which one minute of arc is one
nautical mile. Everything is computed at full precision and rounded only for display, so a hand calculation that rounds
its steps can differ slightly.
)HELP";

} // namespace core::help::topics
