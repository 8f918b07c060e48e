/*
 * Works out by formula the altitude and azimuth angle a sight-reduction table prints at one entry,
 * turns that angle into Zn and an interpolated altitude into an intercept, and formats the
 * altitudes and position lines of the method forms. No function keeps state: each reads only its
 * arguments or the passed controls and variables.
 */
#include "core/tools/methods/table_entry.h"

#include "core/frame/rounding.h"
#include "core/tools/methods/position.h"
#include "core/tools/methods/work_form.h"

#include <cmath>

namespace core::tools::methods {

using core::frame::Canvas;
using core::frame::Int;
using core::frame::RoundHalfUpSymmetric;
using core::frame::Tab;

double TableAltitude(double latDeg, double decDeg, double lhaDeg, double pi)
{
    const double toRad = pi / 180;
    const double x = std::cos(lhaDeg * toRad) * std::cos(latDeg * toRad) * std::cos(decDeg * toRad)
                     + std::sin(decDeg * toRad) * std::sin(latDeg * toRad);
    // Rounding can push x to 1 or just past it, where sqrt(1 - x * x) is 0 or of a negative
    // number; returning 90 with the sign of x avoids both.
    if (std::fabs(x) >= 1)
        return x > 0 ? 90.0 : -90.0;
    // For |x| below 1, arctan(x / sqrt(1 - x^2)) equals arcsin x; dividing by toRad turns radians
    // into degrees.
    return std::atan(x / std::sqrt(1 - x * x)) / toRad;
}

double TableAzimuthAngle(double latDeg, double decDeg, double hcDeg, double pi)
{
    const double toRad = pi / 180;
    const double divisor = std::cos(latDeg * toRad) * std::cos(hcDeg * toRad);
    if (divisor == 0)
        return 0;
    const double x = (std::sin(decDeg * toRad) - std::sin(latDeg * toRad) * std::sin(hcDeg * toRad)) / divisor;
    if (x >= 1)
        return 0;
    if (x <= -1)
        return 180;
    // arctan(-x / sqrt(1 - x^2)) + pi / 2 equals arccos x: x = 0 gives pi / 2, so 90.
    return (std::atan(-x / std::sqrt(1 - x * x)) + pi / 2) / toRad;
}

bool ContraryNames(const MethodsControls& c)
{
    return (c.cboL == kSouth && c.cboDec == kNorth) || (c.cboL == kNorth && c.cboDec == kSouth);
}

double ZnFromAzimuthAngle(double zDeg, std::string_view latitudeName, double lhaDeg)
{
    // An LHA of exactly 180 counts as west. For a north latitude with Z = 40, an LHA of 300 gives
    // Zn 40 and an LHA of 60 gives 320.
    const bool east = lhaDeg > 180;
    if (latitudeName == kSouth)
        return east ? 180 - zDeg : 180 + zDeg;
    return east ? zDeg : 360 - zDeg;
}

double TableIntercept(double hcArcmin, const MethodsVariables& v)
{
    // With a negative HoMinutes, HoDeg is left out and HoMin enters negated. Otherwise Ho of 45
    // and 7.3 becomes 2707.3.
    const double hoArcmin = v.HoMinutes >= 0 ? v.HoDeg * 60.0 + v.HoMin : -v.HoMin;
    return RoundHalfUpSymmetric(hcArcmin - hoArcmin, 1);
}

AsmLoSignName AsmLoSignAndName(const MethodsVariables& v)
{
    // Only the sign of AsmLoSigned is used.
    const double west = AsmLoSigned(v);
    if (west > 0)
        return {"-", "W"};
    if (west < 0)
        return {"+", "E"};
    return {" ", " "};
}

AltitudeText SplitAltitude(double arcmin, std::string_view minutesPattern)
{
    // A pattern with a point counts in tenths of a minute, one without in whole minutes.
    const double unit = minutesPattern.find('.') == std::string_view::npos ? 1 : 10;
    // Rounding the magnitude before the split carries 60: 59.96 with "00.0" gives 600 steps, so 1
    // degree and "00.0", not 0 and "60.0".
    const double steps = Int(std::fabs(arcmin) * unit + 0.5);
    const double perDegree = 60 * unit;
    const double deg = Int(steps / perDegree);
    const double min = (steps - deg * perDegree) / unit;
    AltitudeText t;
    // The minus is printed only when a nonzero value remains: -0.04 with "00.0" rounds to 0 steps
    // and prints "0" with no sign.
    t.degrees = (arcmin < 0 && steps > 0 ? "-" : "") + F(deg, "0");
    t.minutes = F(min, minutesPattern);
    return t;
}

void PrintPositionLines(const MethodsVariables& v, bool withAssumedPosition, Canvas& canvas)
{
    // One FormLine serves every line: End prints and empties it, so each Add and End pair is one
    // printed line.
    FormLine line;
    if (withAssumedPosition) {
        line.Add({Tab(35), "AP/EP L ", PositionText(v.APEPLDeg, v.APEPLMin, NorthSouth(v.APEPL)), "   AP/EP Lo ",
                  PositionText(v.APEPLoDeg, v.APEPLoMin, WestEast(v.APEPLo), v.APEPLoUndefined)})
            .End(canvas);
        line.Add({Tab(35), "DR-LOP Distance ", F(std::fabs(v.DRLOPDistance), "0.0"), " nm ",
                  AwayToward(v.DRLOPDistance)})
            .End(canvas);
    }
    line.Add({Tab(35), "   EP L ", PositionText(v.EPLDeg, v.EPLMin, NorthSouth(v.EPL)), "      EP Lo ",
              PositionText(v.EPLoDeg, v.EPLoMin, WestEast(v.EPLo), v.EPLoUndefined)})
        .End(canvas);
}

} // namespace core::tools::methods
