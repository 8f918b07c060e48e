#include "core/tools/methods/assumed_position.h"

#include "core/frame/rounding.h"
#include "core/tools/sight_reduction/whole_number.h"

#include <cmath>

namespace core::tools::methods {

using core::frame::Int;
using core::frame::RoundHalfUp;
using core::tools::sight_reduction::Whole;

AssumedPosition ChooseAssumedPosition(MethodsVariables& v, double ghaWholeDegrees, double ghaMinutes,
                                      int minuteDecimals)
{
    AssumedPosition p;
    v.LHA = v.GHA - v.Lo;
    if (v.LHA >= 4 * 360)
        v.LHA = std::fmod(v.LHA, 360);
    while (v.LHA >= 360)
        v.LHA -= 360;
    if (v.LHA < 0)
        v.LHA += 360;
    v.AsmLHA = Int(v.LHA + 0.5);

    // A GHA typed with 59.5' or more rounds to the next whole degree; the
    // form never shows 60'.
    double deg = ghaWholeDegrees;
    double min = ghaMinutes;
    if (min >= 60) {
        min -= 60;
        deg += 1;
    }
    p.GHADegI = Whole<std::int16_t>(deg);
    p.GHAMinI = Whole<std::int16_t>(min);
    p.GHARnd = p.GHADegI + min / 60;

    v.AsmLo = v.Lo >= 0 ? p.GHARnd - v.AsmLHA : v.AsmLHA - p.GHARnd;
    // A whole turn comes off either way: a west DR with an unreduced GHA
    // above 360 gives one too many, an east DR with one above 540 one too few.
    if (v.AsmLo >= 360)
        v.AsmLo -= 360;
    else if (v.AsmLo <= -360)
        v.AsmLo += 360;
    if (std::fabs(v.AsmLo) >= 180)
        v.AsmLo = 360 - std::fabs(v.AsmLo);

    const double magnitude = std::fabs(v.AsmLo);
    double loDeg = Int(magnitude);
    double loMin = RoundHalfUp((magnitude - loDeg) * 60, minuteDecimals);
    if (loMin >= 60) {
        loMin = 0;
        loDeg += 1;
    }
    p.AsmLoDeg = Whole<std::int16_t>(loDeg);
    p.AsmLoMin = static_cast<float>(loMin);

    v.AsmL = Int(v.L + 0.5);
    return p;
}

} // namespace core::tools::methods
