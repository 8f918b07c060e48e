#include "core/tools/sight_reduction/law_of_cosines.h"

#include "core/frame/angles.h"
#include "core/frame/rounding.h"
#include "core/tools/sight_reduction/whole_number.h"

#include <cmath>

namespace core::tools::sight_reduction {

using core::frame::Int;
using core::frame::RoundHalfUp;

namespace {

int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

/// Whole degrees of |x| and its minutes, unrounded, with the 60.0 carry.
void MagnitudeParts(double x, double& deg, double& min)
{
    const double magnitude = std::fabs(x);
    deg = Int(magnitude);
    min = (magnitude - deg) * 60;
    if (RoundHalfUp(min, 1) == 60) {
        min = 0;
        deg = deg + 1;
    }
}

} // namespace

void LawOfCosines(const Form1Controls& controls, Form1Variables& s)
{
    const double toRad = s.Pi / 180;
    const bool south = controls.cboL == kSouth;

    // 1-2: the declination as printed, negative when of contrary name.
    double dec = std::fabs(s.TotDEMin / 60 + s.TotDEDeg);
    bool contrary = false;
    if (s.Lat != 0)
        contrary = Sgn(s.TotDE) * Sgn(s.Lat) < 0;
    else
        contrary = south ? s.TotDE > 0 : s.TotDE < 0;
    if (contrary)
        dec = -dec;
    const double lat = std::fabs(s.Lat);

    // 3: Hc.
    const double sinHc = std::sin(lat * toRad) * std::sin(dec * toRad)
                         + std::cos(lat * toRad) * std::cos(dec * toRad) * std::cos(s.LHA * toRad);
    if (std::fabs(sinHc) >= 1)
        s.Hc = 90 * Sgn(sinHc);
    else
        s.Hc = std::atan(sinHc / std::sqrt(1 - sinHc * sinHc)) / toRad;

    // 4: its parts.
    double hcDeg = std::trunc(s.Hc);
    s.HcMin = std::fabs(s.Hc - hcDeg) * 60;
    if (RoundHalfUp(s.HcMin, 1) == 60) {
        s.HcMin = 0;
        hcDeg = hcDeg >= 0 ? hcDeg + 1 : hcDeg - 1;
    }
    s.HcDeg = Whole<std::int16_t>(hcDeg);

    // 5: the intercept, signed: Hc from its parts, Ho as rounded to 0.1'.
    const double hcArcmin = (60 * std::fabs(static_cast<double>(s.HcDeg)) + s.HcMin) * (s.Hc < 0 ? -1 : 1);
    s.a = hcArcmin - (60 * s.HoDeg + s.HoMin);

    // 6: the azimuth angle.
    const double cosZ = (std::sin(dec * toRad) - std::sin(s.Hc * toRad) * std::sin(lat * toRad))
                        / (std::cos(s.Hc * toRad) * std::cos(lat * toRad));
    if (cosZ >= 1)
        s.Z = 0;
    else if (cosZ <= -1)
        s.Z = 180;
    else
        s.Z = std::atan(-cosZ / std::sqrt(1 - cosZ * cosZ)) / toRad + 90;

    // 7: Zn by the latitude's name and the side of the meridian.
    const bool east = s.LHA > 180;
    double zn = 0;
    if (!south)
        zn = east ? s.Z : 360 - s.Z;
    else
        zn = east ? 180 - s.Z : 180 + s.Z;
    s.ZN = Int(zn + 0.5);
    if (s.ZN == 360)
        s.ZN = 0;
}

void EstimatedPosition(Form1Variables& s)
{
    const double toRad = s.Pi / 180;
    s.a = Sgn(s.a) * Int(10 * std::fabs(s.a) + 0.5) / 10;
    s.EPL = s.Lat - (s.a / 60) * std::cos(s.ZN * toRad);
    s.EPLo = s.Lo + (s.a / 60) * std::sin(s.ZN * toRad) / std::cos(s.Lat * toRad);
    // Past 180 W it is east, past 180 E west.
    s.EPLo = core::frame::FoldLongitude(s.EPLo);
    MagnitudeParts(s.EPL, s.EPLDeg, s.EPLMin);
    MagnitudeParts(s.EPLo, s.EPLoDeg, s.EPLoMin);
}

} // namespace core::tools::sight_reduction
