#include "core/tools/sight_reduction/position_time.h"

#include "core/frame/angles.h"
#include "core/frame/field_value.h"
#include "core/frame/rounding.h"
#include "core/tools/sight_reduction/whole_number.h"

#include <algorithm>
#include <cmath>

namespace core::tools::sight_reduction {

using core::frame::FieldValue;
using core::frame::Int;

namespace {

std::string CommaAsPoint(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

/// The number of a text stored in a whole-number variable. The boxes hold a
/// few digits; the clamp only keeps an absurd text from overflowing.
std::int32_t WholeSeconds(double value)
{
    return static_cast<std::int32_t>(std::lround(std::clamp(value, -1.0e8, 1.0e8)));
}

/// Characters [first, first + count) of a text, as far as they exist (Mid).
std::string_view Mid(std::string_view text, std::size_t first, std::size_t count)
{
    return first < text.size() ? text.substr(first, count) : std::string_view();
}

} // namespace

void LatLong(const Form1Controls& controls, Form1Variables& vars)
{
    vars.LMinNormalized = CommaAsPoint(controls.txtLMin);
    vars.LoMinNormalized = CommaAsPoint(controls.txtLoMin);
    vars.Lat = core::frame::DegMinToDegrees(controls.txtLDeg, vars.LMinNormalized, controls.cboL,
                                            core::frame::CommaSetting::EndsNumber);
    vars.Lo = core::frame::DegMinToDegrees(controls.txtLoDeg, vars.LoMinNormalized, controls.cboLo,
                                           core::frame::CommaSetting::EndsNumber);
}

void ZoneTime(const Form1Controls& controls, Form1Variables& vars)
{
    const std::string_view time = controls.txtTime;
    const std::string_view lastTwo = time.size() >= 2 ? time.substr(time.size() - 2) : time;
    vars.WTSeconds = WholeSeconds(FieldValue(Mid(time, 2, 2)) * 60 + FieldValue(Mid(time, 0, 2)) * 3600
                                  + FieldValue(lastTwo));

    std::int32_t we = WholeSeconds(FieldValue(controls.txtWEMin) * 60 + FieldValue(controls.txtWESec));
    if (controls.cboWE == kWeFast)
        we = -we;
    // One digit of minutes and two of seconds: within 16 bits by the boxes' lengths.
    vars.WESeconds = static_cast<std::int16_t>(std::clamp<std::int32_t>(we, -32768, 32767));

    vars.ZTSeconds = vars.WTSeconds + vars.WESeconds;
    std::int32_t day = vars.ZTSeconds;
    if (day >= 86400)
        day -= 86400;
    if (day < 0)
        day += 86400;
    vars.ZTDaySeconds = day;
    vars.ZTh = Whole<std::int16_t>(Int(day / 3600.0));
    vars.ZTm = Whole<std::int16_t>(Int((day - 3600.0 * vars.ZTh) / 60));
    vars.ZTs = Whole<std::int16_t>(day - 3600 * vars.ZTh - 60 * vars.ZTm);
}

void CopyDateControls(const Form1Controls& c, Form1Variables& s)
{
    s.controls.txtYear = c.txtYear;
    s.controls.cboMonthListIndex = c.cboMonth - 1;
    s.controls.cboDay = c.cboDay;
    s.controls.txtZDh = c.txtZDh;
    s.controls.cboZDm = c.cboZDm;
    s.controls.optZDManual = c.optZDManual;
    s.controls.chkDST = c.chkDST;
}

} // namespace core::tools::sight_reduction
