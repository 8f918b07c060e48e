#include "core/tools/piloting/bearings.h"

#include "core/frame/angles.h"
#include "core/frame/clock.h"
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace core::tools::piloting {

namespace {

using core::frame::FieldValue;
using core::frame::RoundHalfUp;

const double kPi = 4 * std::atan(1.0);
// Keeps a quotient defined where its denominator reaches zero.
constexpr double kTiny = 9.999999e-21;

double Radians(double deg) { return deg * kPi / 180; }
double Degrees(double rad) { return rad * 180 / kPi; }

/// The arccosine as the tool forms it, atan(-v / sqrt(1 - v^2)) + pi / 2.
/// Rounding can carry v a hair past 1, where the square root has no value:
/// there, and at |v| = 1 itself, the end of the range is taken.
double ArcCos(double v)
{
    if (v >= 1)
        return 0;
    if (v <= -1)
        return kPi;
    return std::atan(-v / std::sqrt(1 - v * v)) + kPi / 2;
}

/// The arcsine as the tool forms it, atan(v / (sqrt(1 - v^2) + tiny)), with
/// v held within -1 ... 1 for the same reason.
double ArcSin(double v)
{
    v = std::clamp(v, -1.0, 1.0);
    return std::atan(v / (std::sqrt(1 - v * v) + kTiny));
}

/// An angle brought into -pi ... pi: (a + pi) modulo 2 pi, less pi.
double Centred(double a)
{
    double m = std::fmod(a + kPi, 2 * kPi);
    if (m < 0)
        m += 2 * kPi;
    return m - kPi;
}

/// A value as a 16-bit whole number: ties go to the even neighbour, as the
/// whole-number conversion does; values beyond the range are held at its ends.
int WholeNumber(double x) { return static_cast<int>(std::nearbyint(std::clamp(x, -32768.0, 32767.0))); }

/// The angle on the bow of one bearing, whole degrees.
int AngleOnBow(double courseDeg, double bearingDeg)
{
    int a = WholeNumber(courseDeg - bearingDeg);
    if (a < 0)
        a += 360;
    if (a > 90)
        a = 360 - a;
    return a;
}

/// Short-way distance between two directions in whole degrees, 0 to 180.
int Apart(int a, int b)
{
    const int d = std::abs(a - b) % 360;
    return d > 180 ? 360 - d : d;
}

} // namespace

std::string FixCoordinateText(double deg, std::string_view positive, std::string_view negative)
{
    // Exactly 0 has no name: a blank stands in its place.
    const std::string_view name = deg > 0 ? positive : (deg < 0 ? negative : std::string_view(" "));
    return core::frame::DegMinText(core::frame::DegreesToDegMin(deg), name);
}

double Atan2(double y, double x)
{
    if (x > 0)
        return std::atan(y / x);
    if (x < 0) {
        const double sign = y > 0 ? 1.0 : (y < 0 ? -1.0 : 0.0);
        return (kPi - std::atan(std::fabs(y / x))) * sign;
    }
    if (y == 0)
        return 0;
    return y > 0 ? kPi / 2 : -kPi / 2;
}

// ---- Distance by two bearings ---------------------------------------------------

RunDistanceOutcome EvaluateRunDistance(const TwoBearingsEntries& e)
{
    RunDistanceOutcome out;
    RunDistance& run = out.run;
    run.T1 = core::frame::HhmmToMinutes(e.txtTime1);
    run.T2 = core::frame::HhmmToMinutes(e.txtTime2);
    run.R = run.T2 - run.T1;
    run.H = static_cast<int>(core::frame::Int(run.R / 60.0));
    run.M = run.R - 60 * run.H;
    if (run.R < 0) {
        out.message = kTime1LaterThanTime2;
        return out;
    }
    if (run.R == 0)
        run.R = WholeNumber(FieldValue(e.txtTimeh) * 60 + FieldValue(e.txtTimem));
    const double log1 = FieldValue(e.txtLog1);
    const double log2 = FieldValue(e.txtLog2);
    if (log1 > log2) {
        out.message = kLog1GreaterThanLog2;
        return out;
    }
    run.d = log2 - log1;
    if (e.txtLog1.empty() && e.txtLog2.empty())
        run.d = FieldValue(e.txtDist);
    if (run.d == 0)
        run.d = FieldValue(e.txtSpeed) * run.R / 60;
    return out;
}

TwoBearingsResult DistanceByTwoBearings(const TwoBearingsEntries& e)
{
    TwoBearingsResult r;
    const double course = FieldValue(e.txtCourse);
    r.A1 = AngleOnBow(course, FieldValue(e.txtBearing1));
    r.A2 = AngleOnBow(course, FieldValue(e.txtBearing2));
    // An angle above 90 lies abaft the beam: the vessel is already past the
    // object, whatever the order of the two angles.
    if (r.A1 > 90 || r.A2 > 90 || r.A1 >= r.A2) {
        r.message = kIncorrectBearings;
        return r;
    }
    const RunDistanceOutcome run = EvaluateRunDistance(e);
    if (!run.message.empty()) {
        r.message = run.message;
        return r;
    }
    r.run = run.run;
    const bool withSpeed = !e.txtSpeed.empty();
    const double speed = FieldValue(e.txtSpeed);
    if (withSpeed && speed == 0) {
        r.message = kSpeedZero;
        return r;
    }

    const double d = r.run.d;
    r.D2 = std::fabs(std::sin(Radians(r.A1)) * d / std::sin(Radians(r.A2 - r.A1)));
    const double p = std::fabs(std::sin(Radians(r.A2)) * r.D2);
    r.Q = std::sqrt(std::fabs(r.D2 * r.D2 - p * p));
    r.P = RoundHalfUp(p, 2);
    if (withSpeed) {
        double n = r.Q * 60 / speed;
        if (!e.txtTime2.empty()) {
            // The clock time from the unrounded minutes; the minutes printed
            // are rounded twice, to 0.1 and then to whole minutes.
            r.abeamTime = core::frame::MinutesToHhmm(r.run.T2 + n);
            n = RoundHalfUp(n, 1);
        }
        r.N = RoundHalfUp(n, 0);
    }
    r.runTimeLine = !e.txtTime1.empty() && e.txtTimeh.empty() && e.txtTimem.empty() && e.txtDist.empty();
    return r;
}

void PrintTwoBearings(const TwoBearingsResult& r, core::frame::Canvas& canvas)
{
    using core::frame::FormatNumber;
    using core::frame::Tab;
    using core::frame::Text;
    canvas.Clear();
    canvas.SetCurrentY(4500);
    const auto line = [&canvas](const std::string& text) { canvas.Print({Tab(15), Text(text)}); };
    line("Distance of object at second bearing " + FormatNumber(r.D2, "0.00") + " nm");
    line("Distance of object when abeam " + FormatNumber(r.P, "0.00") + " nm");
    line("Distance until object is abeam " + FormatNumber(r.Q, "0.00") + " nm");
    if (r.runTimeLine)
        line("Run Time " + FormatNumber(r.run.H, "##0") + "h" + FormatNumber(r.run.M, "00") + "m");
    if (r.N)
        line("Time from second bearing to object abeam " + FormatNumber(*r.N, "0") + " min.");
    if (r.abeamTime)
        line("Time of object abeam " + *r.abeamTime);
}

// ---- Fix by cross bearings ------------------------------------------------------

ObjectPositions LatLong(const CrossBearingsEntries& e)
{
    using core::frame::CommaSetting;
    using core::frame::DegMinToDegrees;
    return {DegMinToDegrees(e.txtL1Deg, e.txtL1Min, e.cboL1, CommaSetting::ReadAsPoint),
            DegMinToDegrees(e.txtLo1Deg, e.txtLo1Min, e.cboLo1, CommaSetting::ReadAsPoint),
            DegMinToDegrees(e.txtL2Deg, e.txtL2Min, e.cboL2, CommaSetting::ReadAsPoint),
            DegMinToDegrees(e.txtLo2Deg, e.txtLo2Min, e.cboLo2, CommaSetting::ReadAsPoint)};
}

CrossBearingsResult FixByCrossBearings(const CrossBearingsEntries& e)
{
    CrossBearingsResult out;
    const double bg1 = FieldValue(e.txtBg1);
    const double bg2 = FieldValue(e.txtBg2);
    float separation = static_cast<float>(std::fabs(bg1 - bg2));
    if (separation >= 225)
        separation = 360 - separation;
    const double r = e.chkReciprocal ? 0 : 180;

    ObjectPositions pos = LatLong(e);
    if (std::fabs(pos.L1) >= 90 || std::fabs(pos.L2) >= 90) {
        out.message = kObjectAtPole;
        return out;
    }
    if (pos.Lo1 == pos.Lo2)
        pos.Lo1 += 0.00001;
    const double L1 = Radians(pos.L1), Lo1 = Radians(pos.Lo1);
    const double L2 = Radians(pos.L2), Lo2 = Radians(pos.Lo2);

    // Distance and the great-circle courses between the objects.
    const double x = std::sqrt(std::pow(std::sin((Lo1 - Lo2) / 2), 2) * std::cos(L2) * std::cos(L1) +
                               std::pow(std::sin((L1 - L2) / 2), 2));
    const double d12 = 2 * std::atan(x / (std::sqrt(std::max(0.0, 1 - x * x)) + kTiny));
    const double u = (std::sin(L2) - std::sin(L1) * std::cos(d12)) / (std::cos(L1) * std::sin(d12));
    const double w = (std::sin(L1) - std::sin(L2) * std::cos(d12)) / (std::cos(L2) * std::sin(d12));
    double crs12 = 0, crs21 = 0;
    if (std::sin(Lo2 - Lo1) < 0) {  // object 2 east of object 1
        crs12 = ArcCos(u);
        crs21 = 2 * kPi - ArcCos(w);
    } else {
        crs12 = 2 * kPi - ArcCos(u);
        crs21 = ArcCos(w);
    }
    // Courses from the objects to the vessel.
    const double crs13 = Radians(bg1 + r);
    const double crs23 = Radians(bg2 + r);

    double ang1 = Centred(crs13 - crs12);
    double ang2 = Centred(crs21 - crs23);
    if (std::sin(ang1) == 0 && std::sin(ang2) == 0) {
        out.message = kInfiniteIntersections;
        return out;
    }
    if (std::sin(ang1) * std::sin(ang2) < 0) {
        out.message = kAmbiguousIntersection;
        return out;
    }
    ang1 = std::fabs(ang1);
    ang2 = std::fabs(ang2);
    const double ang3 = ArcCos(-std::cos(ang1) * std::cos(ang2) + std::sin(ang1) * std::sin(ang2) * std::cos(d12));
    const double apex = std::sin(d12) * std::sin(ang1) * std::sin(ang2);
    const double dst13 = Atan2(apex, std::cos(ang2) + std::cos(ang1) * std::cos(ang3));
    const double dst23 = Atan2(apex, std::cos(ang1) + std::cos(ang2) * std::cos(ang3));
    // Lines that part from each other near the objects meet again only on
    // the far side of the earth: no bearing is taken across a quarter of it.
    if (dst13 >= kPi / 2 || dst23 >= kPi / 2) {
        out.message = kAmbiguousIntersection;
        return out;
    }

    const double v = std::sin(L1) * std::cos(dst13) + std::cos(L1) * std::sin(dst13) * std::cos(crs13);
    const double lat3 = ArcSin(v);
    const double dlon =
        Atan2(std::sin(crs13) * std::sin(dst13) * std::cos(L1), std::cos(dst13) - std::sin(L1) * std::sin(lat3));
    double lon3 = Lo1 - dlon + kPi;
    if (lon3 > 2 * kPi)
        lon3 -= 2 * kPi;
    lon3 -= kPi;

    out.latDeg = Degrees(lat3);
    out.lonDeg = Degrees(lon3);
    if (std::fabs(out.lonDeg) > 180)
        out.lonDeg = (360 - std::fabs(out.lonDeg)) * (out.lonDeg > 0 ? -1 : 1);
    out.txtFixL = FixCoordinateText(out.latDeg, "N", "S");
    out.txtFixLo = FixCoordinateText(out.lonDeg, "W", "E");
    out.separationWarning = separation > 135 || separation < 45;
    return out;
}

// ---- Course made good by three bearings -----------------------------------------

CmgResult CourseMadeGood(const ThreeBearingsEntries& e, bool outOfOrderConfirmed)
{
    CmgResult out;
    int b1 = WholeNumber(FieldValue(e.txtB1));
    int b2 = WholeNumber(FieldValue(e.txtB2));
    int b3 = WholeNumber(FieldValue(e.txtB3));
    const float i1 = static_cast<float>(FieldValue(e.txtI1));
    const float i2 = static_cast<float>(FieldValue(e.txtI2));
    if (i1 == 0 || i2 == 0) {
        out.message = kIntervalsZero;
        return out;
    }
    if (b1 == b2 || b2 == b3 || b1 == b3) {
        out.message = kSameBearings;
        return out;
    }
    const bool monotonic = (b1 < b2 && b2 < b3) || (b1 > b2 && b2 > b3);
    if (!monotonic && !outOfOrderConfirmed) {
        out.status = CmgStatus::AskOutOfOrder;
        out.message = kNotMonotonic;
        return out;
    }
    // The bearings on the far side of north are raised by 360.
    if (b2 < b3 && b3 < b1) {
        b2 += 360;
        b3 += 360;
    } else if (b3 < b1 && b1 < b2) {
        b3 += 360;
    } else if (b2 < b1 && b1 < b3) {
        b1 += 360;
        b2 += 360;
    } else if (b1 < b3 && b3 < b2) {
        b1 += 360;
    }

    // The vessel's distance from the object at the second bearing, by the
    // law of sines from each interval, on trial course g: the two agree on
    // the course made good (and on its reciprocal).
    std::array<double, 181> residuals{};
    for (int g = 0; g <= 180; ++g)
        residuals[g] = std::fabs(i1 * std::sin(Radians(g - b1)) / std::sin(Radians(b1 - b2)) -
                                 i2 * std::sin(Radians(b3 - g + 180)) / std::sin(Radians(b2 - b3)));
    double minimum = 1000.0;
    int best = 0;
    for (int g = 1; g <= 180; ++g) {
        if (residuals[g] < minimum) {
            minimum = residuals[g];
            best = g;
        }
    }
    if (best == 0) {
        out.message = kNoCourseFits;
        return out;
    }
    const int alt = best == 180 ? 0 : best + 180;
    // The object passes on the side the bearings move towards: the vessel's
    // course lies a right angle from the middle bearing, against its change.
    const int ref = (((b1 < b2 ? b2 - 90 : b2 + 90) % 360) + 360) % 360;
    out.course = Apart(alt, ref) < Apart(best, ref) ? alt : best;
    out.status = CmgStatus::Found;
    out.txtResultCourse = core::frame::FormatNumber(out.course, "000") + std::string(core::frame::kDegreeSign);
    return out;
}

} // namespace core::tools::piloting
