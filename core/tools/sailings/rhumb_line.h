#pragma once

// The rhumb-line sailings of "The Sailings": mid-latitude, Mercator and
// accurate rhumb-line sailing for the three problems (destination, course and
// distance, set and drift), the meridional parts, and the drift angle.
// Everything in double precision; each procedure reads and writes the window
// variables as a student's worksheet would, and the problem ends with its
// display (sailings_displays.h).

#include "core/frame/canvas.h"
#include "core/tools/sailings/form12_state.h"

namespace core::tools::sailings {

/// Meridional parts of a latitude on the WGS 84 spheroid, minutes of arc:
/// 7915.704468 log10 tan(45 + |L|/2) - 23.0133633 sin|L| - 0.051353 sin^3|L|
/// - 0.000206 sin^5|L| (the series of the navigator's table, truncated after
/// e^6). Never negative; unrounded.
double MeridionalPartsOf(double latDeg);

/// MeridionalParts: M1 and M2 of L1 and L2; m = |M2 - M1| when the two have
/// the same sign (0 counting as its own sign), else |M1| + |M2|.
void MeridionalParts(Form12Variables& v);

/// The accurate rhumb-line rule from (La, Loa) to (Lb, Lob), degrees: writes
/// LatDiff, LoDiff (folded into -180..180), DPsi, DepFactor and CourseAngle
/// (radians, signed like LoDiff); returns the distance in degrees of arc and
/// sets trueCourseDeg (A eastward, 360 - A westward and on a meridian, so due
/// north is 360). An end at a pole gives the meridian's course (0 or 180)
/// and the difference of latitude as distance.
double AccurateRhumb(double La, double Loa, double Lb, double Lob, Form12Variables& v, double& trueCourseDeg);

/// RhumbCourseDistance: course and distance from (L1, Lo1) to (L2, Lo2) by the
/// selected sailing. Sets Course (unrounded; 360 for due north), Dist (nm,
/// signed: negative for a southerly course, or an easterly one along a
/// parallel), CourseAngle (radians), CourseAngleDeg, LatDiff, LoDiff and, in
/// Mercator, M1, M2, m. Returns false without a result after a failed CLS
/// check (CLSError) or for two identical positions (kSamePositions). With the
/// CLS mid-latitude in Mid-Latitude sailing it runs TestML again.
bool RhumbCourseDistance(const Form12Controls& c, Form12Variables& v, Messages& messages,
                         core::frame::Canvas& canvas);

/// RhumbLineSailing: the selected problem by the selected rhumb-line sailing,
/// printed by its display.
///  - Destination: run time and run distance (RunDistance; its refusals end
///    the problem), L2 from the typed course; |L2| above 90 is refused
///    (kDistanceTooLarge, canvas untouched); with the CLS mid-latitude a
///    destination more than 1 deg of latitude or longitude away is refused
///    (kCLSL2TooFar, kCLSLo2TooFar, canvas cleared); Lo2 folded into
///    -180..180; DisplayDestination.
///  - Course and Distance: RhumbCourseDistance, Course rounded to 0.1 deg,
///    DisplayCD.
///  - Set and Drift: the run time (RunDistance without distance),
///    RhumbCourseDistance from the DR position to the fix, the set rounded
///    to whole degrees (359.5 gives 360), the drift in knots when a run time
///    is known, DisplaySD.
void RhumbLineSailing(const Form12Controls& c, Form12Variables& v, Messages& messages, core::frame::Canvas& canvas);

/// DriftAngleCalc: the angle between the accurate rhumb-line courses from the
/// prior fix to the fix and to the DR position, at most 180, whole degrees.
/// Whatever sailing is selected.
void DriftAngleCalc(Form12Variables& v);

/// Lo2 after a destination: whole turns removed, then brought into -180..180.
double FoldDestinationLongitude(double lo);

} // namespace core::tools::sailings
