/*
 * Converts the typed degree and minute boxes of GHA, declination, Ho, latitude and longitude into
 * signed decimal degrees. It also writes the rounded degree and minute parts the work forms print,
 * all into the shared variables block that the method steps read next.
 */
#include "core/tools/methods/decimal_degrees.h"

#include "core/frame/field_value.h"
#include "core/frame/rounding.h"
#include "core/tools/sight_reduction/whole_number.h"

#include <cmath>

namespace core::tools::methods {

using core::frame::FieldValue;
using core::frame::Int;
using core::frame::RoundHalfUp;
using core::tools::sight_reduction::Whole;

void DecimalDegrees(const MethodsControls& c, MethodsVariables& v)
{
    v.GHA = FieldValue(c.txtGHADeg) + FieldValue(c.txtGHAMin) / 60;

    v.DecCalc = RoundHalfUp(FieldValue(c.txtDecDeg) + FieldValue(c.txtDecMin) / 60, 5);
    v.Dec = c.cboDec == kSouth ? -v.DecCalc : v.DecCalc;
    v.DecDeg = Whole<std::int16_t>(Int(v.DecCalc));
    v.DecMin = (v.DecCalc - v.DecDeg) * 60;
    if (RoundHalfUp(v.DecMin, 1) == 60) {
        v.DecMin = 0;
        v.DecDeg = static_cast<std::int16_t>(v.DecDeg + 1);
    }

    v.Ho = RoundHalfUp(FieldValue(c.txtHoDeg) + FieldValue(c.txtHoMin) / 60, 5);
    v.HoMinutes = v.Ho * 60;
    // Truncation moves a negative Ho's degrees toward zero while HoMin takes the magnitude: Ho
    // -1.25 gives HoMinutes -75, HoDeg -1, HoMin 15.
    v.HoDeg = Whole<std::int16_t>(std::trunc(v.HoMinutes / 60));
    v.HoMin = std::fabs(v.HoMinutes - 60 * v.HoDeg);
    if (RoundHalfUp(v.HoMin, 1) == 60) {
        v.HoMin = 0;
        v.HoDeg = static_cast<std::int16_t>(v.HoDeg + 1);
    }

    v.L = RoundHalfUp(FieldValue(c.txtLDeg) + FieldValue(c.txtLMin) / 60, 5);
    if (c.cboL == kSouth)
        v.L = -v.L;
    v.Lo = FieldValue(c.txtLoDeg) + FieldValue(c.txtLoMin) / 60;
    if (c.cboLo == kEast)
        v.Lo = -v.Lo;

    // West longitudes are positive, so GHA 350 with Lo 20 E gives 370, which is brought to 10
    // below.
    v.LHA = RoundHalfUp(v.GHA - v.Lo, 5);
    // Typed values need at most two turns off; anything wilder is reduced at
    // once rather than looped over.
    if (v.LHA >= 4 * 360)
        v.LHA = std::fmod(v.LHA, 360);
    while (v.LHA >= 360)
        v.LHA -= 360;
    if (v.LHA < 0)
        v.LHA += 360;
    v.LHADeg = Whole<std::int16_t>(Int(v.LHA));
    // LHA 10.99999 gives minutes of 59.9994, which round to 60.0, so the carry makes 11 degrees
    // 0.0 minutes.
    v.LHAMin = RoundHalfUp((v.LHA - v.LHADeg) * 60, 1);
    if (v.LHAMin == 60) {
        v.LHAMin = 0;
        v.LHADeg = static_cast<std::int16_t>(v.LHADeg + 1);
    }
}

} // namespace core::tools::methods
