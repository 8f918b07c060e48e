#pragma once

// Great-circle sailing of "The Sailings" on a sphere whose minute of arc is
// one nautical mile: initial course and distance with the largest latitude
// reached and the final course, and the destination from a start, an initial
// course and a distance. The degenerate routes (same point, antipodes, one
// meridian, opposite meridians over a pole, a pole at an end) are settled
// before the spherical formulas.

#include "core/frame/canvas.h"
#include "core/tools/sailings/form12_state.h"

namespace core::tools::sailings {

/// Nautical miles to the radian in the destination problem.
inline constexpr double kNmPerRadian = 3437.75;

/// The two-argument arctangent of the sailings, radians: x > 0 arctan(y/x);
/// x = 0: 0 for y = 0, else sign(y) pi/2; x < 0: (pi - arctan|y/x|) sign(y),
/// so y = 0 with x < 0 gives 0, not pi (the pole passage relies on it).
double Atan2(double y, double x);

/// y - x Fix(y / x): the remainder with the sign of y (x must not be 0).
double ModFP(double y, double x);

/// The arccosine as the sailings form it, radians, with x held within -1..1
/// so that rounding just past 1 cannot make it undefined.
double ArcCos(double x);

/// Two longitudes (west positive) on one meridian: equal, or 180 W and 180 E.
bool SameMeridian(double lo1, double lo2);
/// Two longitudes on opposite meridians: |Lo1| + |Lo2| = 180 with different
/// signs (0 counting as its own sign).
bool OppositeMeridians(double lo1, double lo2);

/// GreatCircleSailing: the selected great-circle problem.
///
/// Initial Course and Distance, the first case that applies:
///  1. identical positions (a pole counts as one point whatever the
///     longitudes): kSamePositions, nothing computed or printed;
///  2. antipodes: canvas cleared, kAntipodes, nothing else;
///  3. one meridian: course 000 or 180 along it;
///  4. opposite meridians: over the pole of the common hemisphere, or of the
///     end of larger |L| (L1 on equal magnitudes);
///  5. a pole at an end;
///  6. in 3 to 5 VertexL is the latitude the route reaches farthest from the
///     equator and CourseAngleDeg 0;
///  7. otherwise the spherical triangle: Dist (nm), Course, CourseAngle
///     (radians, from the pole of the start's hemisphere), CourseAngleDeg,
///     GCDir, Quad1, then VertexL and FinalGCCourse.
/// Destination: L2 and Lo2 from L1, Lo1, the typed course and distance
/// (3437.75 nm to the radian), through a pole on a meridian course; Lo2 in
/// -180..180; then VertexL and FinalGCCourse (a distance of 0 arrives on the
/// initial course).
///
/// VertexL is the largest latitude reached between the two points, signed by
/// its own hemisphere: a vertex of either hemisphere that lies on the route,
/// else the end latitude of larger magnitude (L2 on equal magnitudes). Ends
/// with DisplayCD or DisplayDestination.
void GreatCircleSailing(const Form12Controls& c, Form12Variables& v, Messages& messages, core::frame::Canvas& canvas);

/// FinalGCCourse: FinalCourse (0 <= x < 360) and Quad2 as the initial course
/// of the reversed route plus 180. destinationCourse: in the destination
/// problem the typed course (its meridian courses settle the final course by
/// whether a pole was passed), else negative.
void FinalGCCourse(Form12Variables& v, double destinationCourse);

/// The largest latitude reached on the great circle from (l1Deg) with true
/// course courseDeg over distRad radians, whose far end is l2Deg: signed by
/// its hemisphere; a vertex within the route in the magnitude
/// arccos|cos L1 sin C|, else the end of larger magnitude (l2Deg on a tie).
double LargestLatitudeReached(double l1Deg, double courseDeg, double distRad, double l2Deg, double pi);

} // namespace core::tools::sailings
