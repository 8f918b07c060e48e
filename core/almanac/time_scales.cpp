// Greenwich, Delta_T and Julian: zone time to UT, Delta T, Julian day and T.

#include "core/almanac/almanac_state.h"

#include "core/frame/field_value.h"
#include "core/frame/rounding.h"

#include <cmath>
#include <string_view>

namespace core::almanac {

using core::frame::FieldValue;
using core::frame::Int;

namespace {

constexpr std::string_view kCommonYearLengths = "312831303130313130313031";
constexpr std::string_view kLeapYearLengths = "312931303130313130313031";

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

/// Length of month m (1..12) from a two-digit-per-month text; 0 outside.
int MonthLength(std::string_view lengths, int m)
{
    if (m < 1 || m > 12 || lengths.size() < static_cast<std::size_t>(2 * m))
        return 0;
    return (lengths[2 * m - 2] - '0') * 10 + (lengths[2 * m - 1] - '0');
}

/// A control's number stored in a whole-number variable: rounded to the
/// nearest integer (a half to even).
int WholeNumber(std::string_view text)
{
    const double v = std::nearbyint(FieldValue(text));
    // The tools keep these fields to a few digits; the clamp only keeps an
    // absurd text from overflowing the conversion.
    return static_cast<int>(std::fmax(-1.0e6, std::fmin(1.0e6, v)));
}

/// Whole seconds of a zone description, rounded to the nearest second. The
/// tools keep ZD within -13..+13 hours; the clamp only keeps an absurd value
/// from overflowing the conversion.
std::int32_t ZoneSeconds(double zdHours)
{
    const double seconds = std::nearbyint(zdHours * 3600);
    return static_cast<std::int32_t>(std::fmax(-1.0e8, std::fmin(1.0e8, seconds)));
}

} // namespace

void AlmanacState::Greenwich()
{
    // 1-5: the zone date.
    MonthLengths = std::string(kCommonYearLengths);
    ZTYear = WholeNumber(controls.txtYear);
    ZTLeap = IsLeapYear(ZTYear);
    ZTMonth = controls.cboMonthListIndex + 1;
    int dayOfYear = 0;
    for (int m = 1; m <= ZTMonth - 1 && m <= 12; ++m)
        dayOfYear += MonthLength(MonthLengths, m);
    if (ZTMonth >= 3 && ZTLeap)
        dayOfYear += 1;
    ZTDayOfYear = dayOfYear + WholeNumber(controls.cboDay);

    // 6: the zone description.
    if (options_.zoneFromControls) {
        ZD = std::fabs(FieldValue(controls.txtZDh));
        if (controls.optZDManual)
            ZD = ZD + FieldValue(controls.cboZDm) / 60;
        // The sign comes from the text, so "-0" with 30 minutes gives -0.5.
        if (!controls.txtZDh.empty() && controls.txtZDh.front() == '-')
            ZD = -ZD;
        if (options_.daylightSaving && controls.chkDST && !(options_.honoursIgnoreDST && IgnoreDST))
            ZD = ZD - 1;
    }

    // 7-9: UT of the instant, not folded into the day.
    ZDSeconds = ZoneSeconds(ZD);
    UTSeconds = ZTSeconds + ZDSeconds;
    UTh = static_cast<int>(Int(UTSeconds / 3600.0));
    UTm = static_cast<std::int32_t>(Int((UTSeconds - 3600.0 * UTh) / 60));
    UTs = UTSeconds - 3600 * UTh - 60 * UTm;

    // 10-14: one roll-over of the date in each direction.
    UTYear = WholeNumber(controls.txtYear);
    UTDayOfYear = ZTDayOfYear;
    if (UTh >= 24) {
        UTh -= 24;
        UTDayOfYear += 1;
    }
    if ((UTDayOfYear == 366 && !ZTLeap) || UTDayOfYear == 367) {
        UTDayOfYear = 1;
        UTYear += 1;
    } else {
        if (UTh < 0) {
            UTh += 24;
            UTDayOfYear -= 1;
            if (UTDayOfYear == 0)
                UTYear -= 1;
        }
        if (UTDayOfYear == 0)
            UTDayOfYear = IsLeapYear(UTYear) ? 366 : 365;
    }
    UTLeap = IsLeapYear(UTYear);

    // 15-17: month and day of the UT date.
    if (UTLeap)
        MonthLengths = std::string(kLeapYearLengths);
    int r = UTDayOfYear;
    int m = 1;
    while (m < 12 && r - MonthLength(MonthLengths, m) > 0) {
        r -= MonthLength(MonthLengths, m);
        m += 1;
    }
    UTMonth = m;
    UTDay = r;
    const std::size_t at = static_cast<std::size_t>(3 * UTMonth - 3);
    UTMonthName = at < MonthNames.size() ? MonthNames.substr(at, 3) : std::string();
}

void AlmanacState::Delta_T()
{
    // y and t are single precision, as the published fits were used; the
    // powers are formed in double precision.
    DeltaTYear = static_cast<float>(UTYear + (UTMonth - 0.5) / 12);
    const double y = DeltaTYear;
    auto argument = [this](int baseYear) {
        DeltaTArgument = DeltaTYear - static_cast<float>(baseYear);
        return static_cast<double>(DeltaTArgument);
    };

    // The bands are chosen by the whole UT year. The first and last bands
    // reach beyond 1901 and 2099: the date roll-over of Greenwich gives UT
    // years 1900 and 2100 from the first and last days of the range, and
    // Delta T must not depend on what was computed before.
    if (UTYear <= 1920) {
        const double t = argument(1900);
        DeltaT = -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * t * t * t * t;
    } else if (UTYear <= 1941) {
        const double t = argument(1920);
        DeltaT = 21.2 + 0.84493 * t - 0.0761 * t * t + 0.0020936 * t * t * t;
    } else if (UTYear <= 1961) {
        const double t = argument(1950);
        DeltaT = 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    } else if (UTYear <= 1986) {
        const double t = argument(1975);
        DeltaT = 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    } else if (UTYear <= 2005) {
        const double t = argument(2000);
        DeltaT = 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * t * t * t * t
                 + 0.00002373599 * t * t * t * t * t;
    } else if (UTYear <= 2050) {
        const double t = argument(2000);
        DeltaT = 62.92 + 0.32217 * t + 0.005589 * t * t;
    } else {
        DeltaTArgument = 0;
        const double u = (y - 1820) / 100;
        DeltaT = -20 + 32 * (u * u) - 0.5628 * (2150 - y);
    }
}

void AlmanacState::Julian()
{
    JDDay = UTh / 24.0 + UTDay + UTm / 1440.0 + UTs / 86400.0;
    const double dayHour = UTh / 24.0 + UTDay;
    const double dayNext = UTDay + (UTh + 1) / 24.0;

    // January and February count as months 13 and 14 of the year before;
    // UTMonth keeps the shifted value (later readers rely on it).
    JDYear = UTYear;
    if (UTMonth < 3) {
        JDYear = UTYear - 1;
        UTMonth = UTMonth + 12;
    }

    // Gregorian dates from 1 March 1900 to 28 February 2100: the century
    // correction 2 - A + Int(A/4) is -13 throughout.
    const double whole = Int(365.25 * (JDYear + 4716)) + Int(30.6001 * (UTMonth + 1));
    JD = whole + JDDay - 1537.5;

    // Terrestrial time where the tool applies Delta T, universal time in the
    // noon sight (adding 0.0 leaves the difference exactly as it is).
    const double deltaTDays = options_.applyDeltaT ? DeltaT / 86400 : 0.0;
    auto centuries = [deltaTDays](double jd) { return (jd - 2451545 + deltaTDays) / 36525; };
    T = centuries(JD);
    if (options_.hourly) {
        JDHour = whole + dayHour - 1537.5;
        JDNext = whole + dayNext - 1537.5;
        THour = centuries(JDHour);
        TNext = centuries(JDNext);
    }
    if (options_.keepsTSight)
        TSight = T;
}

} // namespace core::almanac
