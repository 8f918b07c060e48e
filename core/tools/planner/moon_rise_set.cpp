/*
 * Finds the Moon's rising and setting for the zone day and prints them with its illumination.
 * MoonRiseSet fixes 0h UT of the entered date and turns it into the local sidereal angle at the
 * zone's midnight with MidnightLST. It tabulates LowPrecisionMoon at the zone day's start, middle
 * and end, then steps through 24 hours; TestMoonHour interpolates each hour's end with
 * Interpolate3 and prints any crossing, and NoMoonEvent closes the row. The Scan record carries
 * each hour's end values into the next hour's start, so the hours must be tested in order 0 to 23.
 * MoonEventCount, MoonriseFound and MoonsetFound are shared between the scan and the closing text.
 */
#include "core/tools/planner/moon_rise_set.h"

#include "core/frame/angles.h"
#include "core/frame/rounding.h"
#include "core/tools/planner/body_positions.h"
#include "core/tools/planner/planner_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace core::tools::planner {

using core::frame::Canvas;
using core::frame::Int;

namespace {

/// x - Int(x) of an argument in revolutions, as radians.
double Revolutions(double x, double pi) { return (x - Int(x)) * 2 * pi; }

/// The arc sine formed as the arc tangent; the argument stays inside -1..1
/// for every lunar place.
double ArcSine(double s) { return std::atan(s / std::sqrt(std::max(0.0, 1 - s * s))); }

int Sign(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

/// The quantities of one day's scan.
struct Scan {
    // The latitude terms and the cosine of the rising zenith distance stay fixed for the whole
    // day's scan.
    double sinLat = 0;
    double cosLat = 0;
    double cosZenith = 0;
    double a0 = 0, d0 = 0, v0 = 0;  // right ascension, declination, altitude function at the hour's start
    double a2 = 0, d2 = 0, v2 = 0;  // and at its end
};

/// The altitude function: positive while the Moon's centre is nearer the
/// zenith than the zenith distance of rising.
double AltitudeFunction(const Scan& s, double dec, double hourAngle)
{
    // Since sin(altitude) = sin Dec sin Lat + cos Dec cos Lat cos HA, this is sin(altitude) minus
    // the cosine of the rising zenith distance, and it crosses zero at each event.
    return std::sin(dec) * s.sinLat + std::cos(dec) * s.cosLat * std::cos(hourAngle) - s.cosZenith;
}

/// Where the event lines go: x 0, 2650, 5300 by the count printed so far;
/// a fourth and later event follows on the line below the previous one.
void EventPosition(Canvas& canvas, int count)
{
    if (count > 2)
        return;
    canvas.SetCurrentY(kMoonRowTwips);
    canvas.SetCurrentX(2650.0 * count);
}

void TestMoonHour(int hour, Form2Variables& v, Scan& s, Canvas& canvas)
{
    const double pi = v.Pi;
    // Hour angle gained per hour of the zone clock, in radians: 15 degrees times the
    // sidereal-to-solar ratio, about 0.2625.
    const double k = 15 * 1.0027379 * pi / 180;
    const double t0 = hour * k + v.LST0;
    const double t3 = t0 + k;
    // If the end's right ascension is below the start's, one turn is added so the midpoint and the
    // end's hour angle do not jump by a turn.
    if (s.a2 < s.a0)
        s.a2 = s.a2 + 2 * pi;
    const double h0 = t0 - s.a0;
    const double h2 = t3 - s.a2;
    const double h1 = (h0 + h2) / 2;
    const double d1 = (s.d0 + s.d2) / 2;
    // Only the first hour computes its start value; later hours get v0 from the previous hour's
    // v2, which the caller copies.
    if (hour == 0)
        s.v0 = AltitudeFunction(s, s.d0, h0);
    s.v2 = AltitudeFunction(s, s.d2, h2);
    // Equal signs at both ends count as no event, so two crossings inside one hour are not found.
    if (Sign(s.v0) == Sign(s.v2))
        return;

    const double v1 = AltitudeFunction(s, d1, h1);
    // Coefficients of the parabola a e² + b e + v0 through the samples at e = 0, 0.5 and 1; for
    // example v0 = -0.1, v1 = 0, v2 = 0.1 give a = 0 and b = 0.2, so the linear branch puts the
    // event at e = 0.5.
    const double a = 2 * s.v2 - 4 * v1 + 2 * s.v0;
    const double b = 4 * v1 - 3 * s.v0 - s.v2;
    double q = b * b - 4 * a * s.v0;
    // A negative discriminant means the fitted parabola has no root, and the hour is skipped even
    // though its ends differ in sign.
    if (q < 0)
        return;
    q = std::sqrt(q);

    // The event's line is printed as one piece once it is complete.
    std::string line;
    // A change from negative to positive is a rise and from positive to negative a set; the flags
    // are read later by NoMoonEvent.
    if (s.v0 < 0 && s.v2 > 0) {
        line = kMoonrise;
        v.MoonriseFound = 1;
    }
    if (s.v0 > 0 && s.v2 < 0) {
        line = kMoonset;
        v.MoonsetFound = 1;
    }

    double e = 0;
    if (a != 0) {
        // The +q root is tried first; if it lies outside the hour's 0..1, the other root is taken
        // without a further check.
        e = (-b + q) / (2 * a);
        if (e > 1 || e < 0)
            e = (-b - q) / (2 * a);
    } else {
        // Three samples on a line: the parabola is the chord, its root exact.
        e = -s.v0 / b;
    }

    // For example, hour 5 and e = 0.5 give t = 5.5083, so hh is 5 and mm is Int(30.5) = 30,
    // printed as 0530.
    const double t = hour + e + 1.0 / 120;  // 1/120 h rounds to the nearest minute
    const double hh = Int(t);
    const double mm = Int(60 * (t - hh));
    line += FixedDigits(100 * hh + mm, 4);

    // The hour angle at the event is interpolated linearly and the midpoint declination is used;
    // sn and cs are proportional to the sine and cosine of the true azimuth.
    const double h = h0 + e * (h2 - h0);
    const double sn = -std::cos(d1) * std::sin(h);
    const double cs = std::sin(d1) * s.cosLat - std::cos(d1) * s.sinLat * std::cos(h);
    // The arc tangent spans -90 to 90; cs < 0 moves it to the opposite half, and the result is
    // then wrapped into 0..360. For example, sn = 1 and cs = -1 give -45 + 180 = 135.
    double az = cs != 0 ? std::atan(sn / cs) * 180 / pi : (sn > 0 ? 90 : -90);
    if (cs < 0)
        az = az + 180;
    if (az < 0)
        az = az + 360;
    if (az > 360)
        az = az - 360;
    // Rounded half up to whole degrees; 359.6 becomes 360, and 360 is printed as is.
    az = Int(az + 0.5);
    line += ", Zn " + FixedDigits(az, 3) + std::string(core::frame::kDegreeSign);
    // The position is taken from the count before this event; the count then rises, so the next
    // event takes the next column.
    EventPosition(canvas, v.MoonEventCount);
    canvas.Print({line});
    v.MoonEventCount = static_cast<std::int16_t>(v.MoonEventCount + 1);
}

void NoMoonEvent(const Form2Variables& v, const Scan& s, Canvas& canvas)
{
    // After the 24 hours, s.v2 is the altitude function at the day's end: with no event, negative
    // means down all day and positive up all day, while exactly zero prints nothing.
    EventPosition(canvas, v.MoonEventCount);
    if (v.MoonriseFound != 1 && v.MoonsetFound != 1) {
        if (s.v2 < 0)
            canvas.Print({kMoonDownAllDay});
        else if (s.v2 > 0)
            canvas.Print({kMoonUpAllDay});
        return;
    }
    // When only one kind was found, the missing kind is named; when both were found, nothing is
    // printed here.
    if (v.MoonriseFound == 0)
        canvas.Print({kNoMoonrise});
    if (v.MoonsetFound == 0)
        canvas.Print({kNoMoonset});
}

} // namespace

LowPrecisionPlace LowPrecisionMoon(double d)
{
    // Pi is formed locally because this function takes no almanac state.
    const double pi = 4 * std::atan(1.0);
    // Each argument is a constant plus a daily rate times d, in revolutions, reduced to its
    // fraction and turned into radians.
    const double l = Revolutions(0.606434 + 0.03660110129 * d, pi);
    const double m = Revolutions(0.374897 + 0.03629164709 * d, pi);
    const double f = Revolutions(0.259091 + 0.0367481952 * d, pi);
    const double dd = Revolutions(0.827362 + 0.03386319198 * d, pi);
    const double n = Revolutions(0.347343 - 0.00014709391 * d, pi);
    const double g = Revolutions(0.993126 + 0.0027377785 * d, pi);

    double v = 0.39558 * std::sin(f + n);
    v = v + 0.082 * std::sin(f);
    v = v + 0.03257 * std::sin(m - f - n);
    v = v + 0.01092 * std::sin(m + f + n);
    v = v + 0.00666 * std::sin(m - f);
    v = v - 0.00644 * std::sin(m + f - 2 * dd + n);
    v = v - 0.00331 * std::sin(f - 2 * dd + n);
    v = v - 0.00304 * std::sin(f - 2 * dd);
    v = v - 0.0024 * std::sin(m - f - 2 * dd - n);
    v = v + 0.00226 * std::sin(m + f);
    v = v - 0.00108 * std::sin(m + f - 2 * dd);
    v = v - 0.00079 * std::sin(f - n);
    v = v + 0.00078 * std::sin(f + 2 * dd + n);

    double u = 1 - 0.10828 * std::cos(m);
    u = u - 0.0188 * std::cos(m - 2 * dd);
    u = u - 0.01479 * std::cos(2 * dd);
    u = u + 0.00181 * std::cos(2 * m - 2 * dd);
    u = u - 0.00147 * std::cos(2 * m);
    u = u - 0.00105 * std::cos(2 * dd - g);
    u = u - 0.00075 * std::cos(m - 2 * dd + g);

    double w = 0.10478 * std::sin(m);
    w = w - 0.04105 * std::sin(2 * f + 2 * n);
    w = w - 0.0213 * std::sin(m - 2 * dd);
    w = w - 0.01779 * std::sin(2 * f + n);
    w = w + 0.01774 * std::sin(n);
    w = w + 0.00987 * std::sin(2 * dd);
    w = w - 0.00338 * std::sin(m - 2 * f - 2 * n);
    w = w - 0.00309 * std::sin(g);
    w = w - 0.0019 * std::sin(2 * f);
    w = w - 0.00144 * std::sin(m + n);
    w = w - 0.00144 * std::sin(m - 2 * f - n);
    w = w - 0.00113 * std::sin(m + 2 * f + 2 * n);
    w = w - 0.00094 * std::sin(m - 2 * dd + g);
    w = w - 0.00092 * std::sin(2 * m - 2 * dd);

    LowPrecisionPlace place;
    // The declination is the arc sine of v over sqrt(u), and the distance scales 60.40974 Earth
    // radii by sqrt(u).
    place.RA = l + ArcSine(w / std::sqrt(u - v * v));
    place.Dec = ArcSine(v / std::sqrt(u));
    place.Distance = 60.40974 * std::sqrt(u);
    return place;
}

void MidnightLST(Form2Variables& v)
{
    // Julian centuries from JD 2451545.0. MoonDayNumber must still hold 0h UT of the date here,
    // before MoonRiseSet adds the zone fraction.
    const double t0 = v.MoonDayNumber / 36525;
    double s = 24110.5 + 8640184.813 * t0;
    // The sidereal seconds that pass in ZD solar hours (86636.6 per day) and the east longitude as
    // a fraction of a day are added; for example ZD 5 and Lo 75 W add 18049 s and subtract 18000
    // s, a net 49 s.
    s = s + 86636.6 * v.ZoneFraction + 86400 * v.LongitudeFraction;
    s = s / 86400;
    // Only the fraction of a day is kept, then it is turned into radians.
    s = s - Int(s);
    v.LST0 = s * 360 * v.Pi / 180;
}

double Interpolate3(double p, double f0, double f1, double f2)
{
    // A quadratic through (0, f0), (0.5, f1) and (1, f2): p = 0.5 gives f0 + a = f1, and p = 1
    // gives f0 + 2a + b = f2.
    const double a = f1 - f0;
    const double b = f2 - f1 - a;
    return f0 + p * (2 * a + b * (2 * p - 1));
}

bool MoonRiseSet(const Form2Controls& controls, Form2Variables& v, Canvas& canvas)
{
    if (DateIsInvalid(controls))
        return false;

    v.ZTSeconds = 0;
    LatLong(controls, v);
    v.LongitudeFraction = -v.Lo / 360;
    // For example, ZD +5 gives 0.2083 of a day, and Lo 75 W gives a LongitudeFraction of -0.2083.
    v.ZoneFraction = v.ZD / 24;

    // 0h UT of the entered date, whatever the zone: the day's sidereal angle
    // is counted from there.
    v.IgnoreDST = true;
    CopyDateControls(controls, v);
    v.Greenwich();
    // The UT date and time that Greenwich left are replaced by the entered date at 0h before
    // Julian runs.
    v.UTYear = WholeNumber(Num(controls.txtYear));
    v.UTMonth = controls.cboMonth;
    v.UTDay = WholeNumber(Num(controls.cboDay));
    v.UTh = 0;
    v.UTm = 0;
    v.UTs = 0;
    v.Julian();
    v.MoonDayNumber = v.JD - 2451545;
    v.IgnoreDST = false;
    MidnightLST(v);

    // 0h of the zone clock, on the UT scale.
    v.MoonDayNumber = v.MoonDayNumber + v.ZoneFraction;
    // Rows 1 to 3 fall at 0h, 12h and 24h of the zone clock; afterwards MoonDayNumber stands 1.5
    // days past the zone's 0h.
    for (std::size_t k = 1; k <= 3; ++k) {
        const LowPrecisionPlace p = LowPrecisionMoon(v.MoonDayNumber);
        v.MoonTableRA[k] = p.RA;
        v.MoonTableDec[k] = p.Dec;
        v.MoonTableDistance[k] = p.Distance;
        v.MoonDayNumber = v.MoonDayNumber + 0.5;
    }
    // Each later right ascension gains one turn if it is not above the one before, so Interpolate3
    // never runs across the 0/2π seam.
    if (v.MoonTableRA[2] <= v.MoonTableRA[1])
        v.MoonTableRA[2] = v.MoonTableRA[2] + 2 * v.Pi;
    if (v.MoonTableRA[3] <= v.MoonTableRA[2])
        v.MoonTableRA[3] = v.MoonTableRA[3] + 2 * v.Pi;
    // The zenith distance of rising comes from the middle row's distance; at 60.4 Earth radii it
    // is 90.567 - 0.690 = 89.877 degrees.
    v.MoonZenithDistance = (90.567 - 41.685 / v.MoonTableDistance[2]) * v.Pi / 180;

    Scan s;
    s.sinLat = std::sin(v.Lat * v.Pi / 180);
    s.cosLat = std::cos(v.Lat * v.Pi / 180);
    s.cosZenith = std::cos(v.MoonZenithDistance);
    v.MoonriseFound = 0;
    v.MoonsetFound = 0;
    s.a0 = v.MoonTableRA[1];
    s.d0 = v.MoonTableDec[1];
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kMoonRowTwips);
    v.MoonEventCount = 0;
    // Each hour's end lies at fraction (hour + 1)/24 of the table, and its values become the next
    // hour's start.
    for (int hour = 0; hour <= 23; ++hour) {
        const double p = (hour + 1) / 24.0;
        s.a2 = Interpolate3(p, v.MoonTableRA[1], v.MoonTableRA[2], v.MoonTableRA[3]);
        s.d2 = Interpolate3(p, v.MoonTableDec[1], v.MoonTableDec[2], v.MoonTableDec[3]);
        TestMoonHour(hour, v, s, canvas);
        s.a0 = s.a2;
        s.d0 = s.d2;
        s.v0 = s.v2;
    }
    NoMoonEvent(v, s, canvas);

    // The illumination at 0h UT of the date and about 32 seconds later.
    v.Moon();
    MoonIllumination(v);
    const double f1 = v.MoonIllumFraction;
    // T moves on before the second sample; an unchanged fraction counts as waxing.
    v.T = v.T + 1e-8;
    v.Moon();
    MoonIllumination(v);
    const double f2 = v.MoonIllumFraction;
    // The percentage is rounded half up from the first sample; for example 0.456 gives Int(46.1) =
    // 46.
    const double percent = Int(100 * f1 + 0.5);
    canvas.SetCurrentX(kIlluminationLeftTwips);
    canvas.SetCurrentY(kMoonRowTwips);
    canvas.Print({"Moon " + std::to_string(static_cast<int>(percent)) + "% illuminated, " +
                  (f2 >= f1 ? "waxing" : "waning")});

    // Only a completed run clears it; an invalid date returns earlier and leaves it as it was.
    v.RiseSetMode = false;
    return true;
}

} // namespace core::tools::planner
