/*
 * Reads and checks the noon-sight window's inputs: the date, the DR longitude and latitude, the
 * timepiece's zone, the typed observed time and the dip-short distance. The zone helpers give a
 * whole-hour ZD and a ZDWithMinutes. ObservedTimeCheck stores these in Form5Variables together
 * with Lo and the observed seconds. InObservedWindow moves the observed time by the gap between
 * the two zones, folds it into one day and compares it with a fixed window that DST moves one hour
 * later. Until LANComputed is set, only the clock format of the typed time matters; after that the
 * window must also hold.
 */
#include "core/tools/noon/noon_inputs.h"

#include "core/frame/angles.h"
#include "core/frame/field_value.h"

#include <algorithm>
#include <cmath>

namespace core::tools::noon {

using core::frame::CommaSetting;
using core::frame::DegMinToDegrees;
using core::frame::FieldValue;

namespace {

constexpr std::int32_t kDaySeconds = 86400;
constexpr std::int32_t kDaylightSavingSeconds = 3600;
// Six characters, the time typed as HHMMSS.
constexpr std::size_t kTimeLength = 6;

// An empty text counts as all digits.
bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool StartsWithMinus(std::string_view text) { return !text.empty() && text.front() == '-'; }

} // namespace

DateCheck CheckDate(const Form5Controls& c)
{
    const DateCheck check = core::tools::sight_reduction::CheckDate(c.cboDay, c.cboMonth, c.txtYear);
    // Refuses a year with a sign, point or other non-digit, even when the shared date check
    // accepts it.
    if (check == DateCheck::Valid && !AllDigits(c.txtYear))
        return DateCheck::Invalid;
    return check;
}

double Longitude(const Form5Controls& c)
{
    return DegMinToDegrees(c.txtLoDeg, c.txtLoMin, c.cboLo, CommaSetting::ReadAsPoint);
}

DRLatitude Latitude(const Form5Controls& c)
{
    DRLatitude result;
    // The minutes text is kept with "," made ".", so that the work form can print the DR latitude
    // minutes as typed.
    result.lat = DegMinToDegrees(c.txtDRLDeg, c.txtDRLMin, c.cboDRL, CommaSetting::ReadAsPoint);
    result.minutesText = c.txtDRLMin;
    std::replace(result.minutesText.begin(), result.minutesText.end(), ',', '.');
    return result;
}

TimepieceZones ObservedZones(const Form5Controls& c)
{
    TimepieceZones zones;
    // ZD comes from the longitude, not from the box. In Manual only ZDWithMinutes is taken from
    // the box, with the sign read from a leading minus: "-5" and 30 give -5.5.
    zones.ZD = core::tools::sight_reduction::AutoZDCalc(c.txtLoDeg, c.txtLoMin, c.cboLo).ZD;
    zones.ZDWithMinutes = zones.ZD;
    if (c.optZDManual) {
        zones.ZDWithMinutes = std::fabs(FieldValue(c.txtZDh)) + FieldValue(c.cboZDm) / 60;
        if (StartsWithMinus(c.txtZDh))
            zones.ZDWithMinutes = -zones.ZDWithMinutes;
    }
    if (c.chkDST) {
        zones.ZD -= 1;
        zones.ZDWithMinutes -= 1;
    }
    return zones;
}

TimepieceZones BoxZones(const Form5Controls& c)
{
    TimepieceZones zones;
    // Here both come from the box, and the minutes only in Manual. "-0" with 30 gives ZD -0 and
    // ZDWithMinutes -0.5, because the sign is read from the text rather than from the value.
    zones.ZD = std::fabs(FieldValue(c.txtZDh));
    zones.ZDWithMinutes = c.optZDManual ? zones.ZD + FieldValue(c.cboZDm) / 60 : zones.ZD;
    if (StartsWithMinus(c.txtZDh)) {
        zones.ZD = -zones.ZD;
        zones.ZDWithMinutes = -zones.ZDWithMinutes;
    }
    if (c.chkDST) {
        zones.ZD -= 1;
        zones.ZDWithMinutes -= 1;
    }
    return zones;
}

std::int32_t ObservedSeconds(std::string_view text)
{
    // Two-character pieces; absent ones read 0, so a partial "123" gives 12 x 3600 + 3 x 60 =
    // 43380.
    auto piece = [text](std::size_t at) { return at < text.size() ? FieldValue(text.substr(at, 2)) : 0.0; };
    const double seconds = piece(0) * 3600 + piece(2) * 60 + piece(4);
    // Six typed digits at most: the value stays far inside the type.
    return static_cast<std::int32_t>(std::lround(std::clamp(seconds, -1.0e6, 1.0e6)));
}

bool IsClockTime(std::string_view text)
{
    // "240000" and "125960" are refused; every check needs the full six digits.
    if (text.size() != kTimeLength || !AllDigits(text))
        return false;
    return FieldValue(text.substr(0, 2)) <= 23 && FieldValue(text.substr(2, 2)) <= 59 &&
           FieldValue(text.substr(4, 2)) <= 59;
}

bool InObservedWindow(std::int32_t observedSeconds, const TimepieceZones& zones, bool dst)
{
    // Manual 5h30m over a ZD of 5 gives a gap of -0.5 h, moving the time 1800 s later. fmod keeps
    // the sign, so -600 becomes 85800.
    const double shifted = observedSeconds - (zones.ZD - zones.ZDWithMinutes) * 3600;
    double t = std::fmod(std::round(shifted), kDaySeconds);
    if (t < 0)
        t += kDaySeconds;
    const std::int32_t offset = dst ? kDaylightSavingSeconds : 0;
    // Both ends are inclusive.
    return t >= kObservedTimeFirst + offset && t <= kObservedTimeLast + offset;
}

ObservedTimeOutcome ObservedTimeCheck(const Form5Controls& c, Form5Variables& v)
{
    ObservedTimeOutcome out;
    const bool full = c.txtTime.size() == kTimeLength;
    const bool clockBad = full && !IsClockTime(c.txtTime);
    out.outOfRange = clockBad;
    // Before LAN is computed, a complete time is judged only by its clock format, and the
    // variables are left unchanged.
    if (full && v.LANComputed == 0) {
        out.buttonShown = !clockBad;
        return out;
    }

    // Reached for a text shorter than six characters too, so the stored zones and seconds follow
    // every edit once LAN is computed or while the text is incomplete.
    const TimepieceZones zones = ObservedZones(c);
    v.Lo = core::tools::sight_reduction::AutoZDCalc(c.txtLoDeg, c.txtLoMin, c.cboLo).Lo;
    v.ZD = zones.ZD;
    v.ZDWithMinutes = zones.ZDWithMinutes;
    v.ObservedZTSeconds = ObservedSeconds(c.txtTime);
    // An incomplete text shows neither the button nor the out-of-range flag.
    if (!full || clockBad)
        return out;
    if (!InObservedWindow(v.ObservedZTSeconds, zones, c.chkDST)) {
        out.outOfRange = true;
        return out;
    }
    out.buttonShown = true;
    return out;
}

bool ObservedTimeLeaveAllowed(const Form5Controls& c, const Form5Variables& v)
{
    // Leaving the box is stopped only for a complete time, after LAN is computed, that lies
    // outside the window.
    if (c.txtTime.size() != kTimeLength || v.LANComputed == 0)
        return true;
    // The zones are formed afresh rather than taken from the last check: the
    // TIME OF LAN block writes ZD by the box's rule, which in Manual differs.
    return InObservedWindow(ObservedSeconds(c.txtTime), ObservedZones(c), c.chkDST);
}

bool ObservedTimeUsable(const Form5Controls& c, const Form5Variables& v)
{
    if (!IsClockTime(c.txtTime))
        return false;
    return v.LANComputed == 0 || InObservedWindow(ObservedSeconds(c.txtTime), ObservedZones(c), c.chkDST);
}

std::optional<std::string> DipShortDistanceText(std::string_view text)
{
    // Spaces are trimmed from both ends; a blank or empty text gives an empty string.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::string();
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const auto commas = std::count(text.begin(), text.end(), ',');
    if (commas == 0)
        return std::string(text);
    const auto points = std::count(text.begin(), text.end(), '.');
    const auto comma = text.find(',');
    const std::string_view after = text.substr(comma + 1);
    const bool thousands = after.size() == 3 && AllDigits(after);
    // "1,500" is refused as digit grouping, as are "1,2,3" and "1.2,3"; "2,5" gives "2.5" and
    // "12," gives "12.".
    if (commas > 1 || points > 0 || thousands)
        return std::nullopt;
    std::string read(text);
    read[comma] = '.';
    return read;
}

} // namespace core::tools::noon
