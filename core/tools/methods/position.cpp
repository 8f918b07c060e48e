/*
 * Moves a DR or assumed position a given distance along the azimuth ZN to get an estimated
 * position, and splits each result into whole degrees and minutes. Every step reads and writes the
 * shared MethodsVariables in place. AssumedPositionResults runs its three steps in a fixed order
 * because EPNASR reads the DRLOPDistance that KPLOPNASR has just written. Each longitude formula
 * divides by the cosine of a latitude, so the pole is checked first and that longitude is marked
 * undefined instead.
 */
#include "core/tools/methods/position.h"

#include "core/frame/rounding.h"
#include "core/tools/sight_reduction/whole_number.h"

#include <cmath>

namespace core::tools::methods {

using core::frame::Int;
using core::tools::sight_reduction::Whole;

namespace {

int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

bool AtPole(double latitudeDeg) { return std::fabs(latitudeDeg) >= 90; }

} // namespace

// The sign of x is dropped. For example, 12.9999 gives minutes of 59.994, which print as 60.0, so
// the result becomes 13 degrees 0 minutes.
SplitAngle Split(double x)
{
    const double magnitude = std::fabs(x);
    SplitAngle s;
    double deg = Int(magnitude);
    s.min = (magnitude - deg) * 60;
    if (Int(s.min * 10 + 0.5) / 10 == 60) {
        s.min = 0;
        deg += 1;
    }
    s.deg = Whole<std::int16_t>(deg);
    return s;
}

// Folds only once. For example, 190 gives (360 - 190) x -1 = -170.
double FoldLongitude(double x)
{
    if (std::fabs(x) > 180)
        return (360 - std::fabs(x)) * -Sgn(x);
    return x;
}

// Dividing a by 60 turns nautical miles into degrees of latitude. The division by cos L turns the
// east-west departure into a change of longitude.
void EstimatedPosition(MethodsVariables& v)
{
    const double toRad = v.Pi / 180;
    v.EPL = v.L - (v.a / 60) * std::cos(v.ZN * toRad);
    // The latitude is still set at the pole; only the longitude is skipped there.
    const SplitAngle lat = Split(v.EPL);
    v.EPLDeg = lat.deg;
    v.EPLMin = lat.min;

    v.EPLoUndefined = AtPole(v.L);
    if (v.EPLoUndefined) {
        v.EPLo = v.EPLoMin = 0;
        v.EPLoDeg = 0;
        return;
    }
    v.EPLo = FoldLongitude(v.Lo + (v.a / 60) * std::sin(v.ZN * toRad) / std::cos(v.L * toRad));
    const SplitAngle lo = Split(v.EPLo);
    v.EPLoDeg = lo.deg;
    v.EPLoMin = lo.min;
}

// Gives the assumed longitude the sign of the DR's side: a negative Lo makes it negative.
double AsmLoSigned(const MethodsVariables& v) { return v.Lo >= 0 ? v.AsmLo : -v.AsmLo; }

namespace {

// Same formulas as EstimatedPosition, but applied to the assumed position (AsmL and the signed
// AsmLo) instead of the DR.
void APEPNASR(MethodsVariables& v)
{
    const double toRad = v.Pi / 180;
    v.APEPL = v.AsmL - (v.a / 60) * std::cos(v.ZN * toRad);
    const SplitAngle lat = Split(v.APEPL);
    v.APEPLDeg = lat.deg;
    v.APEPLMin = lat.min;

    v.APEPLoUndefined = AtPole(v.AsmL);
    if (v.APEPLoUndefined) {
        v.APEPLo = v.APEPLoMin = 0;
        v.APEPLoDeg = 0;
        return;
    }
    v.APEPLo = FoldLongitude(AsmLoSigned(v) + (v.a / 60) * std::sin(v.ZN * toRad) / std::cos(v.AsmL * toRad));
    const SplitAngle lo = Split(v.APEPLo);
    v.APEPLoDeg = lo.deg;
    v.APEPLoMin = lo.min;
}

void KPLOPNASR(MethodsVariables& v)
{
    const double toRad = v.Pi / 180;
    const double asmLo = AsmLoSigned(v);
    // DR minus AP in longitude the short way: near the 180th meridian the
    // two lie on either side of it, less than a degree apart.
    const double dLo = FoldLongitude(v.Lo - asmLo);
    // Both DLat and Dep are in minutes of arc, so they equal nautical miles. The departure is
    // scaled by the cosine of the DR latitude.
    v.DLat = static_cast<float>(std::fabs(v.L - v.AsmL) * 60);
    v.Dep = static_cast<float>(std::fabs(dLo) * std::cos(v.L * toRad) * 60);
    v.DLatCorr = static_cast<float>(std::fabs(v.DLat * std::cos(v.ZN * toRad)));
    v.DepCorr = static_cast<float>(std::fabs(v.Dep * std::sin(v.ZN * toRad)));

    // Negative where the DR lies farther from the body than the AP.
    const double zn = v.ZN;
    // A ZN of exactly 270 fails both tests, as does one outside 0 to 360, so DLatCorr then stays
    // positive.
    if (((zn >= 0 && zn < 90) || (zn > 270 && zn <= 360)) ? v.L < v.AsmL : (zn >= 90 && zn < 270 && v.L >= v.AsmL))
        v.DLatCorr = -v.DLatCorr;
    if ((zn >= 0 && zn < 180) ? dLo >= 0 : (zn >= 180 && zn < 360 && dLo < 0))
        v.DepCorr = -v.DepCorr;

    v.HcDR = static_cast<float>(v.Htot * 60 + v.DLatCorr + v.DepCorr);
    // Whole degrees are dropped for a negative Ho, so only its minutes count, negated.
    const double hoArcmin = v.HoMinutes >= 0 ? v.HoDeg * 60 + v.HoMin : -v.HoMin;
    const float difference = static_cast<float>(v.HcDR - hoArcmin);
    const float tenths = difference * 10.0F;
    // Rounds to 0.1 toward plus infinity on halves, because Int floors. For example, -3.46 becomes
    // -34.6 + 0.5, which floors to -35, giving -3.5.
    v.DRLOPDistance = static_cast<float>(Int(static_cast<double>(tenths) + 0.5) / 10);
}

// Moves the DR, not the AP, by the DR-LOP distance just computed.
void EPNASR(MethodsVariables& v)
{
    const double toRad = v.Pi / 180;
    const double distanceNm = v.DRLOPDistance;
    v.EPL = v.L - (distanceNm / 60) * std::cos(v.ZN * toRad);
    const SplitAngle lat = Split(v.EPL);
    v.EPLDeg = lat.deg;
    v.EPLMin = lat.min;

    v.EPLoUndefined = AtPole(v.L);
    if (v.EPLoUndefined) {
        v.EPLo = v.EPLoMin = 0;
        v.EPLoDeg = 0;
        return;
    }
    v.EPLo = FoldLongitude(v.Lo + (distanceNm / 60) * std::sin(v.ZN * toRad) / std::cos(v.L * toRad));
    const SplitAngle lo = Split(v.EPLo);
    v.EPLoDeg = lo.deg;
    v.EPLoMin = lo.min;
}

} // namespace

void AssumedPositionResults(MethodsVariables& v)
{
    APEPNASR(v);
    KPLOPNASR(v);
    EPNASR(v);
}

} // namespace core::tools::methods
