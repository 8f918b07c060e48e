/*
 * Solves the rhumb-line problems of "The Sailings": course and distance, destination, set and
 * drift, and the drift angle between two rhumb lines from a prior fix. RhumbLineSailing picks the
 * problem from the calculation; Destination and RhumbCourseDistance then branch on the sailing
 * (mid-latitude, Mercator or accurate rhumb line). They write their results and working values
 * into the shared Form12Variables and print through DisplayCD, DisplayDestination or DisplaySD. A
 * refusal adds a message and returns before anything is printed.
 */
#include "core/tools/sailings/rhumb_line.h"

#include "core/frame/field_value.h"
#include "core/frame/rounding.h"
#include "core/tools/sailings/sailings_displays.h"
#include "core/tools/sailings/sailings_inputs.h"

#include <cmath>
#include <limits>

namespace core::tools::sailings {

namespace {

using core::frame::FieldValue;
using core::frame::RoundHalfUp;

/// Below this difference of latitude (degrees) the route counts as a parallel.
const double kParallel = std::sqrt(1e-15);
/// Keeps the course formula defined on a meridian.
constexpr double kMeridianTerm = 9.999999e-21;

int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

/// A difference of longitude of more than 180 taken the shorter way round.
double FoldDifference(double loDiff)
{
    // Example: -200 becomes (360 - 200) * 1 = 160, and 200 becomes -160; exactly 180 is kept.
    if (std::fabs(loDiff) > 180)
        return (360 - std::fabs(loDiff)) * -Sgn(loDiff);
    return loDiff;
}

/// ln( tan(pi/4 + Lb/2) / tan(pi/4 + La/2) ), radians; an end at a pole
/// gives an infinity of the sign of the way there.
double DifferenceOfIsometricLatitude(double laRad, double lbRad, double pi)
{
    const double halfPi = pi / 2;
    // At a pole tan(pi/4 + L/2) is infinite or 0, so the logarithm is replaced by a signed
    // infinity; both ends at the same pole give 0.
    if (std::fabs(lbRad) >= halfPi || std::fabs(laRad) >= halfPi) {
        if (lbRad == laRad)
            return 0;
        return lbRad > laRad ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    }
    return std::log(std::tan(pi / 4 + lbRad / 2) / std::tan(pi / 4 + laRad / 2));
}

/// The course angle of a typed true course: from the meridian, east negative.
double CourseAngleOfTypedCourse(double cn)
{
    // Examples: 045 gives -45, 135 gives -45, 225 gives 45, 315 gives 45. The sign tells east
    // (negative) from west; the north or south half is restored from the typed course in
    // Destination.
    if (cn < 90)
        return -cn;
    if (cn < 180)
        return -(180 - cn);
    if (cn < 270)
        return cn - 180;
    return 360 - cn;
}

void Destination(const Form12Controls& c, Form12Variables& v, Messages& messages, core::frame::Canvas& canvas)
{
    // A false return from RunDistance ends the destination problem with nothing computed or
    // printed.
    if (!RunDistance(c, v, true, messages))
        return;
    const double rad = v.Pi / 180;
    const double cn = FieldValue(c.txtCourse);
    v.CourseAngle = CourseAngleOfTypedCourse(cn);
    v.LatDiff = std::cos(v.CourseAngle * rad) * v.Dist / 60;
    // The cosine of a course angle within -90..90 is never negative, so the southern half of the
    // compass gets its sign here.
    if (cn > 90 && cn < 270)
        v.LatDiff = -v.LatDiff;
    v.L2 = v.L1 + v.LatDiff;
    // Example: L1 89, course 000, 120 nm gives L2 91, which is refused; the canvas keeps what it
    // showed.
    if (std::fabs(v.L2) > 90) {
        messages.emplace_back(kDistanceTooLarge);
        return;
    }

    switch (c.sailing) {
    case Sailing::MidLatitude:
        v.MidL = (v.L2 + v.L1) * 0.5;
        if (c.chkML) {
            // The CLS SAPS allows at most 1 degree of latitude; the refusal also clears the
            // canvas.
            if (std::fabs(v.L1 - v.L2) > 1) {
                messages.emplace_back(kCLSL2TooFar);
                canvas.Clear();
                return;
            }
            // With the CLS box ticked, the sheet's mid-latitude replaces the mean of L1 and L2.
            v.MidL = v.CLSMidLat;
        }
        // Departure over cos MidL, in degrees. Example: course 090, 60 nm, MidL 60 gives sin(-90)
        // * 60 / 0.5 / 60 = -2, that is 2 degrees east.
        v.LoDiff = std::sin(v.CourseAngle * rad) * v.Dist / std::cos(v.MidL * rad) / 60;
        if (c.chkML && std::fabs(v.LoDiff) > 1) {
            messages.emplace_back(kCLSLo2TooFar);
            canvas.Clear();
            return;
        }
        break;
    case Sailing::Mercator:
        MeridionalParts(v);
        // On a parallel m is 0 and tan 90 is undefined, so due east or west uses the departure
        // over cos L1.
        if (std::fabs(v.CourseAngle) != 90)
            v.LoDiff = std::tan(v.CourseAngle * rad) * v.m / 60;
        else  // due east or west: along the parallel
            v.LoDiff = std::sin(v.CourseAngle * rad) * v.Dist / std::cos(v.L1 * rad) / 60;
        break;
    case Sailing::AccurateRhumbLine: {
        v.Course = cn;
        const double distRad = v.Dist / 60 * rad;
        const double l1Rad = v.L1 * rad;
        const double l2Rad = distRad * std::cos(v.Course * rad) + l1Rad;
        // On a parallel DPsi is 0, so the departure factor is cos L1 instead of LatDiff / DPsi.
        if (std::fabs(v.LatDiff) < kParallel) {
            v.DepFactor = std::cos(l1Rad);
        } else {
            v.DPsi = DifferenceOfIsometricLatitude(l1Rad, l2Rad, v.Pi);
            v.DepFactor = v.LatDiff * rad / v.DPsi;
        }
        // Into a pole the longitude is undefined; the meridian's is kept.
        v.LoDiff = v.DepFactor == 0 ? 0 : -distRad * std::sin(v.Course * rad) / v.DepFactor / rad;
        v.L2 = l2Rad / rad;
        break;
    }
    case Sailing::GreatCircle:
        return;
    }

    // Lo1 + LoDiff folded into -180..180 before the destination is printed.
    v.Lo2 = FoldDestinationLongitude(v.Lo1 + v.LoDiff);
    DisplayDestination(c, v, canvas);
}

} // namespace

double MeridionalPartsOf(double latDeg)
{
    const double pi = 4 * std::atan(1.0);
    // Parts are formed from |L|, so they are never negative; MeridionalParts combines them by
    // hemisphere.
    const double l = std::fabs(latDeg) * pi / 180;
    const double s = std::sin(l);
    const double m = 7915.704468 * (std::log(std::tan(pi / 4 + l / 2)) / std::log(10.0)) - 23.0133633 * s -
                     0.051353 * s * s * s - 0.000206 * s * s * s * s * s;
    // tan 45 deg comes out a hair below 1: the equator's parts are 0, not -4e-13.
    return m > 0 ? m : 0.0;
}

void MeridionalParts(Form12Variables& v)
{
    v.M1 = MeridionalPartsOf(v.L1);
    v.M2 = MeridionalPartsOf(v.L2);
    // Same hemisphere: the difference of the parts; across the equator: their sum. Example: 10N
    // and 10S give m = 2 M(10). A latitude of 0 counts as its own sign, and its parts are 0.
    if (Sgn(v.L1) == Sgn(v.L2))
        v.m = std::fabs(v.M2 - v.M1);
    else
        v.m = std::fabs(v.M1) + std::fabs(v.M2);
}

// Fills LatDiff, LoDiff, DPsi, DepFactor and CourseAngle (radians, 0..pi from north) of v, which
// callers see afterwards. Returns the distance in degrees of arc and sets trueCourseDeg.
double AccurateRhumb(double La, double Loa, double Lb, double Lob, Form12Variables& v, double& trueCourseDeg)
{
    const double rad = v.Pi / 180;
    v.LatDiff = Lb - La;
    v.LoDiff = FoldDifference(Lob - Loa);
    v.DPsi = DifferenceOfIsometricLatitude(La * rad, Lb * rad, v.Pi);
    if (std::fabs(v.LatDiff) < kParallel)
        v.DepFactor = std::cos(La * rad);
    else
        v.DepFactor = v.LatDiff * rad / v.DPsi;
    const double distDeg = std::sqrt(v.LoDiff * v.LoDiff * v.DepFactor * v.DepFactor + v.LatDiff * v.LatDiff);
    // The small term keeps the division defined on a meridian. Northbound, DPsi > 0 makes the
    // numerator about 0 and the angle 0. Southbound, the quotient is huge and the angle is 2 *
    // pi/2 = pi, giving course 180.
    const double loRad = (v.LoDiff + kMeridianTerm) * rad;
    if (std::isinf(v.DPsi))  // a pole at an end: the meridian toward it
        v.CourseAngle = (v.DPsi > 0 ? 0 : v.Pi) * (loRad < 0 ? -1 : 1);
    else
        v.CourseAngle = 2 * std::atan((std::sqrt(v.LoDiff * rad * v.LoDiff * rad + v.DPsi * v.DPsi) - v.DPsi) / loRad);
    const double a = std::fabs(v.CourseAngle) / rad;
    // West is positive, so a negative LoDiff is eastward and gives the course a; westward gives
    // 360 - a.
    trueCourseDeg = v.LoDiff < 0 ? a : 360 - a;
    return distDeg;
}

bool RhumbCourseDistance(const Form12Controls& c, Form12Variables& v, Messages& messages,
                         core::frame::Canvas& canvas)
{
    if (v.CLSError == -1)
        return false;
    // Only exact equality of both coordinates counts as the same position.
    if (v.L1 == v.L2 && v.Lo1 == v.Lo2) {
        messages.emplace_back(kSamePositions);
        return false;
    }
    const double rad = v.Pi / 180;
    v.LatDiff = v.L2 - v.L1;
    v.LoDiff = FoldDifference(v.Lo2 - v.Lo1);

    switch (c.sailing) {
    case Sailing::MidLatitude:
        v.MidL = (v.L2 + v.L1) / 2;
        if (c.chkML) {
            v.MidL = v.CLSMidLat;
            TestML(c, v, messages, canvas);
        }
        // On a parallel the course angle is 90 degrees. Otherwise its magnitude is used, and the
        // quadrant comes from the signs below.
        if (v.LatDiff == 0)
            v.CourseAngle = v.Pi / 2;
        else
            v.CourseAngle = std::fabs(std::atan(v.LoDiff * 60 * std::cos(v.MidL * rad) / (v.LatDiff * 60)));
        break;
    case Sailing::Mercator:
        MeridionalParts(v);
        v.CourseAngle = v.m == 0 ? v.Pi / 2 : std::atan(v.LoDiff * 60 / v.m);
        break;
    case Sailing::AccurateRhumbLine: {
        double course = 0;
        v.Dist = AccurateRhumb(v.L1, v.Lo1, v.L2, v.Lo2, v, course);
        break;
    }
    case Sailing::GreatCircle:
        return false;
    }
    v.CourseAngleDeg = v.CourseAngle * 180 / v.Pi;

    const double a = std::fabs(v.CourseAngleDeg);
    const bool north = v.LatDiff >= 0;
    const bool east = v.LoDiff < 0;
    // The accurate rhumb line's angle is already measured from north. The others are measured from
    // the north or south meridian, so a southbound course is 180 - a or 180 + a.
    if (c.sailing == Sailing::AccurateRhumbLine)
        v.Course = east ? a : 360 - a;
    else if (north)
        v.Course = east ? a : 360 - a;
    else
        v.Course = east ? 180 - a : 180 + a;

    // CourseAngle is in radians here. On a parallel this divides by about cos 90 degrees, and the
    // next step replaces the result.
    if (c.sailing != Sailing::AccurateRhumbLine)
        v.Dist = v.LatDiff / std::cos(v.CourseAngle);
    if (v.L1 == v.L2)  // parallel sailing
        v.Dist = std::cos(v.L1 * rad) * v.LoDiff;
    // Degrees of arc to nautical miles, 60 to the degree.
    v.Dist *= 60;
    return true;
}

void RhumbLineSailing(const Form12Controls& c, Form12Variables& v, Messages& messages, core::frame::Canvas& canvas)
{
    switch (c.calculation) {
    case Calculation::Destination:
        Destination(c, v, messages, canvas);
        return;
    case Calculation::CourseAndDistance:
        if (!RhumbCourseDistance(c, v, messages, canvas))
            return;
        // Course and distance print the course to 0.1 degree; set and drift rounds it to whole
        // degrees.
        v.Course = RoundHalfUp(v.Course, 1);
        DisplayCD(c, v, canvas);
        return;
    case Calculation::SetAndDrift:
        if (!RunDistance(c, v, false, messages))
            return;
        if (!RhumbCourseDistance(c, v, messages, canvas))
            return;
        v.Course = RoundHalfUp(v.Course, 0);
        // Drift in knots, from Dist over RunTime in hours. Example: 12 nm over 90 minutes gives 8
        // kn. A RunTime of 0 leaves Drift as it was.
        if (v.RunTime != 0)
            v.Drift = std::fabs(v.Dist / (v.RunTime / 60.0));
        DisplaySD(c, v, canvas);
        return;
    }
}

void DriftAngleCalc(Form12Variables& v)
{
    // Both lines start at the prior fix: one goes to the fix (L2, Lo2) and one to the DR position
    // (L1, Lo1). The second call's working values remain in v.
    AccurateRhumb(v.PriorFixL, v.PriorFixLo, v.L2, v.Lo2, v, v.CourseToFix);
    AccurateRhumb(v.PriorFixL, v.PriorFixLo, v.L1, v.Lo1, v, v.CourseToDR);
    double angle = std::fabs(v.CourseToFix - v.CourseToDR);
    // Example: courses 350 and 010 give 340, which becomes 20.
    if (angle > 180)
        angle = 360 - angle;
    v.DriftAngle = RoundHalfUp(angle, 0);
}

double FoldDestinationLongitude(double lo)
{
    // Infinities and NaN are returned unchanged rather than passed to fmod.
    if (!std::isfinite(lo))
        return lo;
    // fmod keeps the sign of lo: 540 gives 180 and -370 gives -10. Then 200 folds to -160.
    lo = std::fmod(lo, 360.0);  // the whole turns, each way
    if (std::fabs(lo) > 180)
        lo = (360 - std::fabs(lo)) * -Sgn(lo);
    return lo;
}

} // namespace core::tools::sailings
