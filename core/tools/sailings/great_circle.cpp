#include "core/tools/sailings/great_circle.h"

#include "core/frame/field_value.h"
#include "core/frame/rounding.h"
#include "core/tools/sailings/rhumb_line.h"
#include "core/tools/sailings/sailings_displays.h"

#include <algorithm>
#include <cmath>

namespace core::tools::sailings {

namespace {

using core::frame::FieldValue;

constexpr double kInverseTerm = 9.999999e-21;

int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

/// The argument of an inverse function held within -1..1 (a NaN, from a
/// vanishing denominator, counts as 1).
double Unit(double x) { return std::isnan(x) ? 1.0 : std::clamp(x, -1.0, 1.0); }

/// arctan(x / sqrt(1 - x^2)), x = +-1 giving +-pi/2.
double ArcSin(double x, double pi)
{
    x = Unit(x);
    if (std::fabs(x) == 1)
        return x * pi / 2;
    return std::atan(x / std::sqrt(1 - x * x));
}

struct LongitudeDifference {
    double loDiff;
    std::int16_t sense;  ///< 1 westward, -1 eastward along the shorter way
};

/// second - first, taken the shorter way round, with its sense.
LongitudeDifference Difference(double first, double second)
{
    double loDiff = second - first;
    std::int16_t sense = 1;
    if (loDiff < 0)
        sense = -1;
    if (loDiff > 180) {
        loDiff = 360 - loDiff;
        sense = -1;
    }
    if (loDiff < -180) {
        loDiff = 360 - std::fabs(loDiff);
        sense = 1;
    }
    return {loDiff, sense};
}

/// An angle from the pole of the start's hemisphere as a true course.
double FrameCourse(double angleDeg, bool southStart, int sense)
{
    if (!southStart)
        return sense == 1 ? 360 - angleDeg : angleDeg;
    return sense == 1 ? 180 + angleDeg : 180 - angleDeg;
}

std::int16_t Quadrant(double courseDeg) { return static_cast<std::int16_t>(core::frame::Int(courseDeg / 90) + 1); }

/// Initial Course and Distance. False when nothing is to be printed.
bool InitialCourseDistance(Form12Variables& v, Messages& messages, core::frame::Canvas& canvas)
{
    const double rad = v.Pi / 180;
    const double L1 = v.L1, L2 = v.L2, Lo1 = v.Lo1, Lo2 = v.Lo2;
    if (L1 == L2 && (SameMeridian(Lo1, Lo2) || std::fabs(L1) == 90)) {
        messages.emplace_back(kSamePositions);
        return false;
    }
    if (-L2 == L1 && OppositeMeridians(Lo1, Lo2)) {
        canvas.Clear();
        messages.emplace_back(kAntipodes);
        return false;
    }

    bool special = true;
    if (SameMeridian(Lo1, Lo2)) {
        v.Course = v.FinalCourse = L1 > L2 ? 180 : 0;
        v.Dist = std::fabs(L2 - L1) * 60;
        v.VertexL = std::fabs(L2) >= std::fabs(L1) ? L2 : L1;
    } else if (OppositeMeridians(Lo1, Lo2)) {
        const bool sameName = Sgn(L1) != 0 && Sgn(L1) == Sgn(L2);
        // Over the common pole, else the pole of the end farther from the
        // equator (L1 on equal magnitudes; the equator counts as north).
        const double high = std::fabs(L1) >= std::fabs(L2) ? L1 : L2;
        const double low = std::fabs(L1) >= std::fabs(L2) ? L2 : L1;
        const bool north = sameName ? L1 > 0 : high >= 0;
        v.Course = north ? 0 : 180;
        v.FinalCourse = north ? 180 : 0;
        v.VertexL = north ? 90 : -90;
        v.Dist = sameName ? (180 - std::fabs(L1) - std::fabs(L2)) * 60
                          : (180 - std::fabs(high) + std::fabs(low)) * 60;
    } else if (std::fabs(L1) == 90 || std::fabs(L2) == 90) {
        v.Course = v.FinalCourse = (L1 == -90 || L2 == 90) ? 0 : 180;
        v.VertexL = std::fabs(L1) == 90 ? L1 : L2;
        v.Dist = std::fabs(L1 - L2) * 60;
    } else {
        special = false;
    }
    if (special) {
        v.CourseAngleDeg = 0;
        return true;
    }

    const LongitudeDifference diff = Difference(Lo1, Lo2);
    v.LoDiff = diff.loDiff;
    v.GCDir = diff.sense;
    v.SgnL1 = static_cast<std::int16_t>(Sgn(L1));
    v.SgnL2 = static_cast<std::int16_t>(Sgn(L2));
    const bool south = L1 < 0;
    const double l1 = std::fabs(L1) * rad;
    const double l2 = L2 * (south ? -1 : 1) * rad;
    const double cosD = std::sin(l1) * std::sin(l2) + std::cos(l1) * std::cos(l2) * std::cos(v.LoDiff * rad);
    const double d = ArcCos(cosD);
    v.Dist = d / rad * 60;
    const double denominator = std::sin(d) * std::cos(l1);
    const double cosC = denominator == 0 ? 1.0 : (std::sin(l2) - cosD * std::sin(l1)) / denominator;
    v.CourseAngle = ArcCos(cosC);
    v.CourseAngleDeg = v.CourseAngle * 180 / v.Pi;
    v.Course = FrameCourse(v.CourseAngleDeg, south, v.GCDir);
    v.Quad1 = Quadrant(v.Course);
    v.VertexL = LargestLatitudeReached(L1, v.Course, d, L2, v.Pi);
    FinalGCCourse(v, -1);
    return true;
}

void Destination(const Form12Controls& c, Form12Variables& v)
{
    const double rad = v.Pi / 180;
    const double distNm = FieldValue(c.txtDist);
    const double d = distNm / kNmPerRadian;
    const double course = FieldValue(c.txtCourse);
    const double l1 = v.L1 * rad;
    const double cRad = course * rad;
    // On a meridian course the sine is exactly 0, as the pole passage below
    // needs (sin 180 deg in radians is not).
    const double sinC = course == 0 || course == 180 ? 0.0 : std::sin(cRad);
    const double l2 = ArcSin(std::sin(l1) * std::cos(d) + std::sin(d) * std::cos(l1) * std::cos(cRad), v.Pi);
    const double dLo = Atan2(sinC * std::sin(d) * std::cos(l1), std::cos(d) - std::sin(l1) * std::sin(l2));
    v.L2 = l2 / rad;
    v.Lo2 = (v.Lo1 * rad - dLo) / rad;
    // Through a pole on a meridian course: onto the opposite meridian.
    if ((course == 0 && (90 - v.L1) * 60 < distNm) || (course == 180 && (90 + v.L1) * 60 < distNm))
        v.Lo2 = -(180 - v.Lo2);
    v.Lo2 = FoldDestinationLongitude(v.Lo2);

    const LongitudeDifference diff = Difference(v.Lo1, v.Lo2);
    v.LoDiff = diff.loDiff;
    v.GCDir = diff.sense;
    v.Course = course;
    v.SgnL1 = static_cast<std::int16_t>(Sgn(v.L1));
    v.SgnL2 = static_cast<std::int16_t>(Sgn(v.L2));
    v.Quad1 = Quadrant(course);
    v.VertexL = LargestLatitudeReached(v.L1, course, d, v.L2, v.Pi);
    FinalGCCourse(v, course);
    if (d == 0) {  // no way made: the course on arrival is the course set
        v.FinalCourse = course;
        v.Quad2 = Quadrant(course);
    }
}

} // namespace

double Atan2(double y, double x)
{
    const double pi = 4 * std::atan(1.0);
    if (x > 0)
        return std::atan(y / x);
    if (x == 0)
        return y == 0 ? 0 : Sgn(y) * pi / 2;
    return (pi - std::atan(std::fabs(y / x))) * Sgn(y);
}

double ModFP(double y, double x) { return y - x * std::trunc(y / x); }

double ArcCos(double x)
{
    const double pi = 4 * std::atan(1.0);
    x = Unit(x);
    return std::atan(-x / (std::sqrt(1 - x * x) + kInverseTerm)) + pi / 2;
}

bool SameMeridian(double lo1, double lo2) { return lo1 == lo2 || (std::fabs(lo1) == 180 && std::fabs(lo2) == 180); }

bool OppositeMeridians(double lo1, double lo2)
{
    return std::fabs(lo1) + std::fabs(lo2) == 180 && Sgn(lo1) != Sgn(lo2);
}

double LargestLatitudeReached(double l1Deg, double courseDeg, double distRad, double l2Deg, double pi)
{
    const double rad = pi / 180;
    double best = std::fabs(l2Deg) >= std::fabs(l1Deg) ? l2Deg : l1Deg;
    const double sinL1 = std::sin(l1Deg * rad);
    const double cosL1 = std::cos(l1Deg * rad);
    const double cosC = std::cos(courseDeg * rad);
    // sin L(s) = sin L1 cos s + cos L1 sin s cos C is extreme where
    // tan s = cos L1 cos C / sin L1: the two vertices, half a turn apart.
    const double first = std::atan2(cosL1 * cosC, sinL1);
    for (int k = -1; k <= 2; ++k) {
        const double s = first + k * pi;
        if (s <= 0 || s >= distRad)
            continue;
        const double latDeg = ArcSin(sinL1 * std::cos(s) + cosL1 * std::sin(s) * cosC, pi) / rad;
        if (std::fabs(latDeg) <= std::fabs(best))
            continue;
        const double magnitude = ArcCos(std::fabs(cosL1 * std::sin(courseDeg * rad))) / rad;
        best = latDeg < 0 ? -magnitude : magnitude;
    }
    return best;
}

void FinalGCCourse(Form12Variables& v, double destinationCourse)
{
    const double rad = v.Pi / 180;
    LongitudeDifference diff = Difference(v.Lo2, v.Lo1);
    if (std::fabs(diff.loDiff) < 1e-6)
        diff = {0, 0};
    const bool south = v.L2 < 0;
    const double l2 = std::fabs(v.L2) * rad;
    const double l1 = v.L1 * (south ? -1 : 1) * rad;
    const double cosD = std::sin(l1) * std::sin(l2) + std::cos(l1) * std::cos(l2) * std::cos(diff.loDiff * rad);
    const double d = ArcCos(cosD);
    double angleDeg = 0;
    if (diff.loDiff != 0 && std::fabs(diff.loDiff) != 180) {
        const double denominator = std::sin(d) * std::cos(l2);
        const double cosC = denominator == 0 ? 1.0 : (std::sin(l1) - cosD * std::sin(l2)) / denominator;
        angleDeg = ArcCos(cosC) / rad;
    }
    v.FinalCourse = diff.sense == 0 ? angleDeg : FrameCourse(angleDeg, south, diff.sense);

    if (destinationCourse == 0 || destinationCourse == 180) {
        const double lo2 = std::fabs(v.Lo2) < 0.00001 ? 0 : v.Lo2;
        // A meridian course arrives on itself, or reversed after a pole.
        v.FinalCourse = Sgn(v.Lo1) == Sgn(lo2) ? destinationCourse + 180 : destinationCourse;
    }
    v.FinalCourse += 180;
    if (v.FinalCourse >= 360)
        v.FinalCourse -= 360;
    v.Quad2 = Quadrant(v.FinalCourse);
}

void GreatCircleSailing(const Form12Controls& c, Form12Variables& v, Messages& messages, core::frame::Canvas& canvas)
{
    if (c.calculation == Calculation::Destination) {
        Destination(c, v);
        DisplayDestination(c, v, canvas);
        return;
    }
    if (InitialCourseDistance(v, messages, canvas))
        DisplayCD(c, v, canvas);
}

} // namespace core::tools::sailings
