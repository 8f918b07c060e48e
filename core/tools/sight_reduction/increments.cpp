#include "core/tools/sight_reduction/increments.h"

#include "core/frame/rounding.h"
#include "core/tools/sight_reduction/form1_controls.h"
#include "core/tools/sight_reduction/whole_number.h"

#include <cmath>

namespace core::tools::sight_reduction {

using core::frame::Int;
using core::frame::RoundHalfUp;
using core::frame::RoundHalfUpBiased;

const std::array<VdOverride, 7> VdOverrideTable = {{
    {22, 2.8, 1.0},
    {22, 16.4, 6.1},
    {42, 15.6, 11.1},
    {52, 13.2, 11.6},
    {52, 17.2, 15.1},
    {55, 18.0, 16.7},
    {57, 13.2, 12.7},
}};

namespace {

/// Whole degrees and minutes of a non-negative angle. rounded: the minutes
/// are kept to 0.1'; otherwise unrounded. Either way minutes that print as
/// 60.0 become 0 with one degree more.
struct Parts {
    double deg;
    double min;
};

Parts Split(double x, bool rounded)
{
    Parts p{Int(x), 0};
    const double exact = (x - p.deg) * 60;
    p.min = rounded ? RoundHalfUp(exact, 1) : exact;
    if (RoundHalfUp(exact, 1) == 60) {
        p.min = 0;
        p.deg = p.deg + 1;
    }
    return p;
}

int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

bool IsMoon(int body) { return body == kMoonLowerLimb || body == kMoonUpperLimb; }
bool IsSun(int body) { return body == kSunLowerLimb || body == kSunUpperLimb; }

} // namespace

double IncrementRate(int body)
{
    if (body <= kLastStar)
        return kAriesRate;
    if (IsMoon(body))
        return kMoonRate;
    return kSunPlanetRate;
}

double Increment(int minutes, int seconds, double rate)
{
    return (minutes + seconds / 60.0) * rate / 60;
}

double VdCorrection(int minutes, double value)
{
    // (minutes + 0.5) * value / 60 in tenths, with the value's tenths taken
    // first: a v or d of the daily pages (one decimal) then gives whole
    // numbers, the product is exact and an exact half of a tenth (16.4 at
    // 52m: 14.35') stays a half, which the bias rounds up as the table does.
    const double tenths = value * 10 * (2 * minutes + 1) / 120;
    return Sgn(tenths) * Int(std::fabs(tenths) + kVdCorrectionBias) / 10;
}

double TableVdCorrection(int minutes, double value)
{
    double corr = VdCorrection(minutes, value);
    for (const VdOverride& row : VdOverrideTable) {
        if (minutes == row.minutes && value == row.v)
            corr = row.vCorr;
    }
    return corr;
}

void IandC(Form1Variables& s)
{
    const int body = s.Body;
    const bool star = body <= kLastStar;
    const bool moon = IsMoon(body);

    // 1-3: the rate and v. The Moon's change is taken between the tabulated
    // (rounded) values, as a student reads it off the daily page.
    s.IncrementRate = IncrementRate(body);
    if (moon) {
        const Parts hour = Split(s.GHAHour, true);
        const Parts next = Split(s.GHANext, true);
        s.GHAHourDeg = Whole<std::int16_t>(hour.deg);
        s.GHAHourMin = hour.min;
        s.GHANextDeg = Whole<std::int16_t>(next.deg);
        s.GHANextMin = next.min;
        s.GHAChange = (s.GHANextDeg + s.GHANextMin / 60) - (s.GHAHourDeg + s.GHAHourMin / 60);
    } else {
        s.GHAChange = s.GHANext - s.GHAHour;
    }
    if (s.GHAChange < 0)
        s.GHAChange = s.GHAChange + 360;
    s.v = RoundHalfUp((s.GHAChange - s.IncrementRate) * 60, 1);
    s.vSign = Whole<std::int16_t>(Sgn(s.v));

    // 4: the increment; no 60.0 carry (the printed table reads 2 deg 60.0').
    s.GHAIncrement = Increment(s.UTm, s.UTs, s.IncrementRate);
    s.GHAIncrementDeg = Whole<std::int16_t>(Int(s.GHAIncrement));
    s.GHAIncrementMin = RoundHalfUpBiased((s.GHAIncrement - s.GHAIncrementDeg) * 60, 1, kIncrementBias);

    // 5-6: the v correction, then the printed table's exceptions.
    s.vCorr = TableVdCorrection(s.UTm, s.v);

    // 7: the GHA at the hour as tabulated.
    const Parts hour = Split(s.GHAHour, true);
    s.GHAHourDeg = Whole<std::int16_t>(hour.deg);
    s.GHAHourMin = hour.min;

    // 8: Tot GHA from the printed parts, in the order the form adds them.
    if (star) {
        s.TotGHA = (s.SHAMin / 60 + s.SHADeg) + s.GHAHourDeg + s.GHAHourMin / 60 + s.GHAIncrementDeg
                   + s.GHAIncrementMin / 60;
    } else if (IsSun(body)) {
        s.TotGHA = s.GHAHourMin / 60 + s.GHAHourDeg + s.GHAIncrementDeg + s.GHAIncrementMin / 60;
    } else {
        s.TotGHA = s.GHAHourMin / 60 + s.GHAHourDeg + s.GHAIncrementDeg + s.GHAIncrementMin / 60 + s.vCorr / 60;
    }
    double totDeg = Int(s.TotGHA);
    s.TotGHAMin = RoundHalfUpBiased((s.TotGHA - totDeg) * 60, 1, kTotGHABias);
    if (s.TotGHAMin == 60) {
        s.TotGHAMin = 0;
        totDeg = totDeg + 1;
    }
    // Whole degrees: the same as subtracting 360 while they reach 360.
    if (totDeg >= 360)
        totDeg = totDeg - 360 * Int(totDeg / 360);
    s.TotGHADeg = Whole<int>(totDeg);

    // 9: LHA from the printed Tot GHA; its minutes stay unrounded.
    s.LHA = s.TotGHADeg + s.TotGHAMin / 60 - s.Lo;
    if (s.LHA >= 360)
        s.LHA = s.LHA - 360;
    if (s.LHA < 0)
        s.LHA = s.LHA + 360;
    const Parts lha = Split(s.LHA, false);
    s.LHADeg = Whole<int>(lha.deg);
    s.LHAMin = lha.min;

    // 10: d, for the Moon between the tabulated values.
    double rawD = 0;
    if (moon) {
        const Parts hourDec = Split(std::fabs(s.DecHour), true);
        const Parts nextDec = Split(std::fabs(s.DecNext), true);
        s.DecHourDeg = Whole<std::int16_t>(hourDec.deg);
        s.DecHourMin = hourDec.min;
        s.DecNextDeg = nextDec.deg;
        s.DecNextMin = nextDec.min;
        const double tabulatedHour = Sgn(s.DecHour) * (s.DecHourDeg + s.DecHourMin / 60);
        const double tabulatedNext = Sgn(s.DecNext) * (s.DecNextDeg + s.DecNextMin / 60);
        rawD = 60 * (tabulatedNext - tabulatedHour);
    } else {
        rawD = (s.DecNext - s.DecHour) * 60;
    }
    s.d = RoundHalfUp(std::fabs(rawD), 1);

    // 11: the sign of the d correction and the hour's Dec as printed.
    s.dSign = 1;
    if (std::fabs(s.DecHour) > std::fabs(s.DecNext))
        s.dSign = -1;
    const Parts hourDec = Split(std::fabs(s.DecHour), false);
    s.DecHourDeg = Whole<std::int16_t>(hourDec.deg);
    s.DecHourMin = hourDec.min;
    if (s.DecHour != 0 && s.DecNext != 0 && Sgn(s.DecHour) != Sgn(s.DecNext))
        s.dSign = -1;  // the body crosses the equator in the hour
    if (s.d < 0.05)
        s.dSign = 0;

    // 12: the d correction; the printed table has no exceptions for d.
    s.dCorr = std::fabs(VdCorrection(s.UTm, s.d));

    // 13: Dec at the instant.
    if (star) {
        s.TotDE = s.DecHour;
    } else {
        s.TotDE = Sgn(s.DecHour) * (Int(600 * std::fabs(s.DecHour) + 0.5) / 10 + s.dSign * s.dCorr) / 60;
    }
    const Parts tot = Split(std::fabs(s.TotDE), true);
    s.TotDEDeg = Whole<std::int16_t>(tot.deg);
    s.TotDEMin = tot.min;
}

} // namespace core::tools::sight_reduction
