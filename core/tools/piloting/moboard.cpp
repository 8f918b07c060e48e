/*
 * Solves relative-motion problems: the CPA from two range-and-bearing observations of a contact,
 * the CPA from both vessels' courses and speeds and one observation, and the true wind from the
 * apparent wind. Each computation reads the entry texts with FieldValue and works in east and
 * north components, where a direction d and length r give x = r sin d and y = r cos d. It returns
 * a result rounded for display, and the matching Print function clears the canvas and writes its
 * lines at Tab(51) from 4400 twips. QuadrantSplit, VectorDirection and RelativeMotionDirection
 * convert between directions and signed components. The two-observation problem may first return
 * AskDayAfter, and the caller must then call again with the user's answer.
 */
#include "core/tools/piloting/moboard.h"

#include "core/frame/angles.h"
#include "core/frame/clock.h"
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"

#include <cmath>

namespace core::tools::piloting {

namespace {

using core::frame::FieldValue;
using core::frame::FormatNumber;
using core::frame::RoundHalfUp;
using core::frame::Tab;
using core::frame::Text;

const double kPi = 4 * std::atan(1.0);
// Keeps a quotient defined where its denominator reaches zero.
constexpr double kTiny = 9.999999e-21;

double Radians(double deg) { return deg * kPi / 180; }
double Degrees(double rad) { return rad * 180 / kPi; }
double Sin(double deg) { return std::sin(Radians(deg)); }
double Cos(double deg) { return std::cos(Radians(deg)); }

/// The angle, degrees, whose tangent is |numerator / denominator|: a zero
/// denominator gives the right angle (a motion along the other axis).
double AcuteAngle(double numerator, double denominator)
{
    if (denominator == 0)
        return numerator == 0 ? 0 : 90;
    return std::fabs(Degrees(std::atan(numerator / denominator)));
}

const std::string kDegree(core::frame::kDegreeSign);

// Leaves the current position at 4600, so the lines printed after the message start below it.
void PrintNoClosure(core::frame::Canvas& canvas)
{
    canvas.SetCurrentY(4400);
    canvas.Print({Tab(47), Text(kNoFurtherClosure)});
    canvas.SetCurrentY(4600);
}

} // namespace

// Returns the angle off the meridian and the signs of the east and north components: 200 gives
// {20, -1, -1}, and 300 gives {60, -1, 1}.
Quadrant QuadrantSplit(double d)
{
    // A direction of a full turn or more (or below zero) is first folded in.
    d = std::fmod(d, 360.0);
    if (d < 0)
        d += 360;
    if (d < 90)
        return {d, 1, 1};
    if (d < 180)
        return {180 - d, 1, -1};
    if (d < 270)
        return {d - 180, -1, -1};
    return {360 - d, -1, 1};
}

// kTiny keeps e = 0 defined: a is then 90 and the result is 000 or 180. A zero vector gives 090.
double VectorDirection(double e, double n)
{
    const double a = Degrees(std::atan(std::fabs(n) / (std::fabs(e) + kTiny)));
    if (n >= 0)
        return e >= 0 ? 90 - a : 270 + a;
    return e >= 0 ? 90 + a : 270 - a;
}

// A zero component counts as positive: e = 0 is taken as east, and n = 0 as north.
double RelativeMotionDirection(double a0, double e, double n)
{
    if (e >= 0)
        return n >= 0 ? a0 : 180 - a0;
    return n < 0 ? a0 + 180 : 360 - a0;
}

// ---- Type A -------------------------------------------------------------------

TwoObservationsResult CpaFromTwoObservations(const TwoObservationsEntries& e, DayAfter answer)
{
    TwoObservationsResult out;
    const double r1 = FieldValue(e.txtRange1);
    const double r2 = FieldValue(e.txtRange2);
    // A zero range in either observation is refused before the times are read.
    if (r1 == 0 || r2 == 0) {
        out.message = kRangesZero;
        return out;
    }
    const float time1 = core::frame::HhmmToMinutes(e.txtTime1);
    float time2 = core::frame::HhmmToMinutes(e.txtTime2);
    // Equal times also count as Time2 not after Time1, so the user is asked whether Time2 falls on
    // the next day.
    if (time2 <= time1) {
        if (answer == DayAfter::NotAnswered) {
            out.status = CpaStatus::AskDayAfter;
            out.message = kDayAfterQuestion;
            return out;
        }
        if (answer == DayAfter::No) {
            out.status = CpaStatus::Time2Refused;
            return out;
        }
        // On Yes, Time2 is taken to be on the next day: 1440 minutes are added.
        time2 += 1440;
    }
    const float interval = time2 - time1;
    const double b1 = FieldValue(e.txtBearing1);
    const double b2 = FieldValue(e.txtBearing2);

    // Vessel 2 plotted around Vessel 1 at the two times.
    const double x1 = r1 * Sin(b1), y1 = r1 * Cos(b1);
    const double x2 = r2 * Sin(b2), y2 = r2 * Cos(b2);
    const double dx = x2 - x1, dy = y2 - y1;
    const double run = std::sqrt(dx * dx + dy * dy);
    // The range still closes only while the relative motion heads against
    // the line of sight at Time2; a CPA passed before Time2 is behind it.
    out.closing = x2 * dx + y2 * dy < 0;

    // The numerator is dy and the denominator is -dx, so theta is the bearing of a normal to the
    // relative-motion line. p is the signed distance of that line from Vessel 1, and a negative p
    // turns theta half round so it points at the line and |p| is the CPA.
    double theta = std::atan((r2 * Cos(b2) - r1 * Cos(b1)) / (r1 * Sin(b1) - r2 * Sin(b2) + kTiny));
    const double p = r2 * std::cos(theta - Radians(b2));
    if (p < 0)
        theta += kPi;

    // Direction of relative motion, from its angle off the meridian.
    const double a0 = AcuteAngle(dx, dy);
    const double signE = dx >= 0 ? 1 : -1;
    const double signN = dy >= 0 ? 1 : -1;
    double drm = run == 0 ? 0 : RelativeMotionDirection(a0, dx, dy);

    // Run from the second position to the CPA: the sine rule gives the angle
    // at the second position between the line of sight and the motion.
    double beta = std::fabs(b1 - b2);
    if (beta > 180)
        beta = 360 - beta;
    double k = 0;
    if (run > 0) {
        // By the sine rule, s is the sine of the angle at the second position. Clamping s at 1
        // keeps the square root real, and k = r2 cos alpha is the run from the second position to
        // the CPA.
        const double s = r1 * Sin(beta) / run;
        const double alpha = s >= 1 ? kPi / 2 : std::atan(s / std::sqrt(1 - s * s));
        k = r2 * std::sin(kPi / 2 - alpha);
    }

    double thetaDeg = Degrees(theta);
    if (thetaDeg > 360)
        thetaDeg -= 360;
    if (thetaDeg < 0)
        thetaDeg += 360;
    if (drm > 360)
        drm -= 360;
    if (drm < 0)
        drm += 360;

    // The run in nm over the interval in minutes, times 60, gives knots.
    const float srm = static_cast<float>(run / interval * 60);
    const double s1 = FieldValue(e.txtV1Speed);
    const double c1 = FieldValue(e.txtV1Course);
    const Quadrant q1 = QuadrantSplit(c1);
    const double r1Deg = static_cast<float>(q1.r);
    // Vessel 2's own velocity is its relative motion plus Vessel 1's velocity. With Vessel 1
    // stopped, the course is simply the DRM.
    const double vx = signE * srm * Sin(a0) + q1.signE * s1 * Sin(r1Deg);
    const double vy = signN * srm * Cos(a0) + q1.signN * s1 * Cos(r1Deg);
    double c2 = s1 == 0 ? drm : VectorDirection(vx, vy);
    const double speed2 = std::sqrt(vx * vx + vy * vy);
    if (c2 >= 360)
        c2 -= 360;
    if (c2 < 0)
        c2 += 360;
    out.course2 = RoundHalfUp(c2, 1);
    out.speed2 = RoundHalfUp(speed2, 1);

    // For example, 10 nm and then 5 nm dead ahead 30 minutes apart give a run of 5, an SRM of 10
    // knots, beta 0 and k 5, so t is 30 minutes and the CPA comes 30 minutes after Time2.
    const float t = run > 0 ? static_cast<float>(interval * (k / run)) : 0.0F;
    out.timeOfCpa = core::frame::MinutesToHhmm(time2 + t);
    out.cpaNm = RoundHalfUp(std::fabs(p), 2);
    out.bearingAtCpa = RoundHalfUp(thetaDeg, 1);
    out.minutesToCpa = RoundHalfUp(t, 1);
    out.srm = RoundHalfUp(srm, 1);
    out.drm = RoundHalfUp(drm, 1);
    out.status = CpaStatus::Computed;
    return out;
}

void PrintTwoObservations(const TwoObservationsResult& r, core::frame::Canvas& canvas)
{
    canvas.Clear();
    if (r.closing) {
        canvas.SetCurrentY(4400);
        canvas.Print({Tab(51), Text("CPA = " + FormatNumber(r.cpaNm, "0.00") + " nm in " +
                                    FormatNumber(r.minutesToCpa, "0.0") + " minutes")});
        canvas.Print({Tab(51), Text("Bearing at CPA = " + FormatNumber(r.bearingAtCpa, "000.0") + kDegree)});
        canvas.Print({Tab(51), Text("Time of CPA = " + r.timeOfCpa)});
    } else {
        PrintNoClosure(canvas);
    }
    // The DRM and SRM lines follow the CPA lines or the no-closure message.
    canvas.Print({Tab(51), Text("DRM = " + FormatNumber(r.drm, "000.0") + kDegree)});
    canvas.Print({Tab(51), Text("SRM = " + FormatNumber(r.srm, "0.0") + " knots")});
    canvas.Print({Tab(51), Text("Vessel 2 Course = " + FormatNumber(r.course2, "000.0") + kDegree)});
    canvas.Print({Tab(51), Text("Vessel 2 Speed = " + FormatNumber(r.speed2, "0.0") + " knots")});
}

// ---- Type B -------------------------------------------------------------------

CoursesAndSpeedsResult CpaFromCoursesAndSpeeds(const CoursesAndSpeedsEntries& e)
{
    CoursesAndSpeedsResult out;
    const double c1 = FieldValue(e.txtCourse1), s1 = FieldValue(e.txtSpeed1);
    const double c2 = FieldValue(e.txtCourse2), s2 = FieldValue(e.txtSpeed2);
    const double range = FieldValue(e.txtRange), bearing = FieldValue(e.txtBearing);

    // The contact's position relative to the own ship, and its velocity relative to the own ship.
    const double xR = range * Sin(bearing), yR = range * Cos(bearing);
    const double vx = s2 * Sin(c2) - s1 * Sin(c1);
    const double vy = s2 * Cos(c2) - s1 * Cos(c1);
    const double q = xR * vx + yR * vy;
    out.closing = q < 0;
    // a is the squared relative speed. kTiny keeps t and the CPA defined when both vessels share
    // one velocity.
    const double a = vx * vx + vy * vy + kTiny;

    const double a0 = std::fabs(Degrees(std::atan(vx / (vy + kTiny))));
    out.drm = RelativeMotionDirection(a0, vx, vy);
    out.srm = RoundHalfUp(static_cast<float>(std::sqrt(a)), 1);

    const double b = 2 * q;
    // Minimising |R + v t|^2 gives t = -q / a hours. For example, a stationary own ship with a
    // contact 10 nm north steering 180 at 10 knots gives q = -100 and a = 100, so t is 60 minutes
    // and the CPA is 0. The fabs absorbs a slightly negative rounding.
    const double cpaSquared = std::fabs(range * range - b * b / (4 * a));
    const float t = static_cast<float>(-b / (2 * a) * 60);

    // Both vessels' places after t, and the contact's bearing from the own ship.
    const double d1 = s1 * t / 60, d2 = s2 * t / 60;
    const Quadrant qb = QuadrantSplit(bearing);
    const Quadrant q1 = QuadrantSplit(c1);
    const Quadrant q2 = QuadrantSplit(c2);
    const double r1 = static_cast<float>(q1.r), r2 = static_cast<float>(q2.r);
    const double xB = qb.signE * range * Sin(qb.r), yB = qb.signN * range * Cos(qb.r);
    const double x1 = q1.signE * d1 * Sin(r1), y1 = q1.signN * d1 * Cos(r1);
    const double x2 = q2.signE * d2 * Sin(r2) + xB, y2 = q2.signN * d2 * Cos(r2) + yB;
    // The bearing from the own ship's place after t to the contact's place after t.
    out.bearingAtCpa = RoundHalfUp(VectorDirection(x2 - x1, y2 - y1), 1);
    out.minutesToCpa = RoundHalfUp(t, 1);
    out.cpaNm = RoundHalfUp(std::sqrt(cpaSquared), 2);
    return out;
}

void PrintCoursesAndSpeeds(const CoursesAndSpeedsResult& r, core::frame::Canvas& canvas)
{
    canvas.Clear();
    if (r.closing) {
        canvas.SetCurrentY(4400);
        canvas.Print({Tab(51), Text("CPA = " + FormatNumber(r.cpaNm, "0.00") + " nm in " +
                                    FormatNumber(r.minutesToCpa, "0.0") + " minutes")});
        canvas.Print({Tab(51), Text("Bearing at CPA = " + FormatNumber(r.bearingAtCpa, "000.0") + kDegree)});
    } else {
        PrintNoClosure(canvas);
    }
    canvas.Print({Tab(51), Text("DRM = " + FormatNumber(r.drm, "000.0") + kDegree)});
    canvas.Print({Tab(51), Text("SRM = " + FormatNumber(r.srm, "0.0") + " knots")});
}

// ---- True wind ----------------------------------------------------------------

TrueWindResult TrueWind(const WindEntries& e)
{
    const double course = FieldValue(e.txtCourse);
    const double speed = FieldValue(e.txtSpeed);
    const double apparent = FieldValue(e.txtWindSpeed);
    // The apparent wind's direction relative to the bow, added to the course and wrapped once.
    float w0 = static_cast<float>(course + FieldValue(e.txtWindDir));
    if (w0 >= 360)
        w0 -= 360;

    // The apparent wind blows towards W0 - 180; adding the vessel's own
    // velocity leaves the wind over the ground.
    const Quadrant qc = QuadrantSplit(course);
    const double x = qc.signE * speed * Sin(qc.r) + apparent * Sin(w0 - 180.0);
    const double y = qc.signN * speed * Cos(qc.r) + apparent * Cos(w0 - 180.0);
    // For example, a course of 000 at 6 knots with the apparent wind from 090 at 8 knots gives x =
    // -8 and y = 6. The wind blows towards 306.9, so it is from 126.9 at 10.0 knots.
    const double a = AcuteAngle(std::fabs(y), std::fabs(x + kTiny));
    double towards = 0;
    if (y >= 0)
        towards = x >= 0 ? 90 - a : 270 + a;
    else
        towards = x >= 0 ? 90 + a : 270 - a;
    // The wind is named by where it comes from, the reverse of the direction it blows towards.
    double from = towards - 180;
    if (from < 0)
        from += 360;
    if (from >= 360)
        from -= 360;
    return {RoundHalfUp(from, 1), RoundHalfUp(std::sqrt(x * x + y * y), 1)};
}

void PrintTrueWind(const TrueWindResult& r, core::frame::Canvas& canvas)
{
    canvas.Clear();
    canvas.SetCurrentY(4400);
    canvas.Print({Tab(51), Text("True wind from " + FormatNumber(r.fromDeg, "000.0") + kDegree + " at " +
                                FormatNumber(r.speed, "0.0") + " knots")});
}

} // namespace core::tools::piloting
