#include "core/tools/noon/zone_time_of_lan.h"

#include "core/frame/angles.h"
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/noon/noon_inputs.h"
#include "core/tools/sight_reduction/date_zone.h"

#include <cmath>
#include <string_view>

namespace core::tools::noon {

using core::frame::Canvas;
using core::frame::FormatNumber;
using core::frame::Int;
using core::frame::Spc;
using core::frame::Tab;

namespace {

constexpr std::string_view kDeg = core::frame::kDegreeSign;
constexpr std::int32_t kNoonZoneSeconds = 43200;
constexpr std::int32_t kElevenZoneSeconds = 39600;
constexpr double kIncrementRate = 15;  // degrees of the Sun's GHA per hour of the increments table

/// Whole degrees and minutes rounded to 0.1', a minute of 60.0 carried.
void TabulatedParts(double angle, int& deg, double& min)
{
    double d = Int(angle);
    double m = Int((angle - d) * 60 * 10 + 0.5) / 10;
    if (m == 60.0) {
        m = 0;
        d = d + 1;
    }
    deg = static_cast<int>(d);
    min = m;
}

/// The Sun's GHA at the zone time set in ZTSeconds: Greenwich, Julian,
/// Nutation, Obliquity, Aries, Sun, GHADec.
void SunGHA(Form5Variables& v, const Form5Controls& c)
{
    v.controls.txtYear = c.txtYear;
    v.controls.cboMonthListIndex = c.cboMonth - 1;
    v.controls.cboDay = c.cboDay;
    v.Greenwich();
    v.Julian();
    v.Nutation();
    v.Obliquity();
    v.Aries();
    v.Sun();
    v.GHADec();
}

/// A whole number right-aligned in width characters (format "##0").
std::string RightAligned(int value, int width)
{
    const std::string text = FormatNumber(value, "##0");
    return std::string(text.size() < static_cast<std::size_t>(width) ? width - text.size() : 0, ' ') + text;
}

std::string Two(int value) { return FormatNumber(value, "00"); }

} // namespace

LANOutcome ZoneTimeOfLAN(const Form5Controls& c, Form5Variables& v)
{
    LANOutcome out;
    if (CheckDate(c) == DateCheck::Invalid) {
        out.messages.emplace_back(core::tools::sight_reduction::kInvalidDate);
        return out;
    }

    // 3-4: the zone of the DR longitude and the Sun's GHA at LAN.
    v.ZD = core::tools::sight_reduction::AutoZDCalc(c.txtLoDeg, c.txtLoMin, c.cboLo).ZD;
    v.Lo = Longitude(c);
    v.TargetGHA = c.cboLo == kWest ? v.Lo : 360 - std::fabs(v.Lo);

    // 5-6: the whole hour before LAN: noon, or 11:00 when LAN comes earlier.
    v.ZTSeconds = kNoonZoneSeconds;
    SunGHA(v, c);
    v.GHADifference = v.TargetGHA - v.GHA;
    if (v.GHADifference < 0)
        v.GHADifference += 360;
    if (v.GHADifference >= kIncrementRate) {
        v.ZTSeconds = kElevenZoneSeconds;
        SunGHA(v, c);
        v.GHADifference = v.TargetGHA - v.GHA;
        if (v.GHADifference < 0)
            v.GHADifference += 360;
    }

    // 7-8: the GHA as tabulated, and its UT hour.
    TabulatedParts(v.GHA, v.GHADeg, v.GHAMin);
    if (v.GHADeg == 360)
        v.GHADeg = 0;
    v.LANUTHour = v.UTh;

    // 9-10: the block's values and the box's text.
    LANTimeValues(c, v);
    out.computed = true;
    out.txtTime = Two(v.ZTOfLANHours) + Two(v.ZTOfLANMinutes) + Two(v.ZTOfLANSeconds);
    return out;
}

void LANTimeValues(const Form5Controls& c, Form5Variables& v)
{
    // 1-2: the timepiece's zone and the GHA at LAN.
    const TimepieceZones zones = BoxZones(c);
    v.ZD = zones.ZD;
    v.ZDWithMinutes = zones.ZDWithMinutes;
    const double lo = Longitude(c);
    v.TargetGHA = c.cboLo == kWest ? lo : 360 - std::fabs(lo);
    TabulatedParts(v.TargetGHA, v.TargetGHADeg, v.TargetGHAMin);

    // 4: the increment of the GHA difference as printed; a half second goes
    // to the later one, as the higher of two tabulated increments is taken.
    TabulatedParts(v.GHADifference, v.GHADifferenceDeg, v.GHADifferenceMin);
    v.IncrementTime = 4 * (v.GHADifferenceDeg + v.GHADifferenceMin / 60);
    v.IncrementMinutes = static_cast<int>(Int(v.IncrementTime));
    v.IncrementSeconds = static_cast<int>(Int((v.IncrementTime - v.IncrementMinutes) * 60 + 0.5));
    if (v.IncrementSeconds == 60) {
        v.IncrementSeconds = 0;
        v.IncrementMinutes += 1;
    }

    // 5: UT and zone time of LAN.
    v.LANUTSeconds = v.LANUTHour * 3600 + v.IncrementMinutes * 60 + v.IncrementSeconds;
    v.ZTOfLAN = (v.LANUTSeconds - v.ZDWithMinutes * 3600) / 3600;
    if (v.ZTOfLAN < 0)
        v.ZTOfLAN += 24;
    if (v.ZTOfLAN >= 24)
        v.ZTOfLAN -= 24;
    int h = static_cast<int>(Int(v.ZTOfLAN));
    const double secondsInHour = (v.ZTOfLAN - h) * 3600;
    int mm = static_cast<int>(Int(secondsInHour / 60));
    int s = static_cast<int>(std::lround(secondsInHour - mm * 60));
    if (s >= 60) {
        s -= 60;
        mm += 1;
    }
    if (mm >= 60) {
        mm -= 60;
        h += 1;
    }
    if (h == 24)
        h = 0;
    v.ZTOfLANHours = h;
    v.ZTOfLANMinutes = mm;
    v.ZTOfLANSeconds = s;
}

void DisplayLANTime(const Form5Controls& c, Form5Variables& v, Canvas& canvas)
{
    LANTimeValues(c, v);
    canvas.SetFontName("Courier New");
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kLANBlockTopTwips);

    const auto degMin = [](int deg, double min) {
        return RightAligned(deg, 3) + std::string(kDeg) + FormatNumber(min, "00.0") + "'";
    };
    canvas.Print({Tab(10), "TIME OF LAN"});
    if (c.cboLo != kEast)
        canvas.Print({"           LoW   ", degMin(v.TargetGHADeg, v.TargetGHAMin)});
    else
        canvas.Print({"    360", kDeg, " - LoE   ", degMin(v.TargetGHADeg, v.TargetGHAMin)});
    canvas.Print({"  GHA Sun ", Two(v.LANUTHour), " h   ", degMin(v.GHADeg, v.GHAMin)});
    canvas.Print({"GHA Difference   ", degMin(v.GHADifferenceDeg, v.GHADifferenceMin)});
    canvas.Print({"                m ", Two(v.IncrementMinutes), " s ", Two(v.IncrementSeconds)});

    const std::int32_t u = v.LANUTSeconds;
    const int uh = static_cast<int>(u / 3600);
    const int um = static_cast<int>((u - 3600 * uh) / 60);
    const int us = static_cast<int>(u - 3600 * uh - 60 * um);
    canvas.Print({Spc(5), "UT of LAN   ", Two(uh % 24), "-", Two(um), "-", Two(us)});

    const double signed_ = c.optZDManual ? v.ZDWithMinutes : v.ZD;
    const std::string_view sign = signed_ > 0 ? "+" : (signed_ < 0 ? "-" : " ");
    const std::string hours = FormatNumber(Int(std::fabs(v.ZD)), "#0");
    const std::string hoursText = std::string(hours.size() < 2 ? 2 - hours.size() : 0, ' ') + hours;
    const bool minutes = c.optZDManual && c.cboZDm != "00";
    canvas.Print({"          ZD", "(", sign, ")  ", hoursText,
                  minutes ? "-" + c.cboZDm + "   (rev)" : std::string("      (rev)")});
    canvas.Print({Spc(5), "ZT of LAN   ", Two(v.ZTOfLANHours), "-", Two(v.ZTOfLANMinutes), "-",
                  Two(v.ZTOfLANSeconds)});
}

} // namespace core::tools::noon
