#include "core/tools/piloting/current_leeway.h"

#include "core/frame/angles.h"
#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"

#include <algorithm>
#include <cmath>

namespace core::tools::piloting {

namespace {

using core::frame::FieldValue;
using core::frame::FormatNumber;
using core::frame::Int;
using core::frame::Tab;
using core::frame::Text;

const double kPi = 4 * std::atan(1.0);

double Radians(double deg) { return deg * kPi / 180; }

/// A box's value as a whole number of degrees (the boxes take digits only).
int WholeDegrees(const std::string& text)
{
    return static_cast<int>(std::nearbyint(std::clamp(FieldValue(text), -32768.0, 32767.0)));
}

/// The value with leeway, rounded and brought into 0 to 359.
double Wrapped(double value)
{
    value = Int(value + 0.5);
    if (value < 0)
        value += 360;
    if (value >= 360)
        value -= 360;
    return value;
}

} // namespace

CurrentLeewayResult CurrentAndLeeway(const CurrentLeewayEntries& e)
{
    CurrentLeewayResult out;
    const int driftAngle = WholeDegrees(e.txtDriftAngle);
    const bool windChosen = e.cboWind >= 0 && e.cboWind < static_cast<int>(kWindFrom.size());
    if (driftAngle != 0 && !windChosen) {
        out.message = kWindFromBlank;
        return out;
    }
    const int set = WholeDegrees(e.txtSet);
    const float drift = static_cast<float>(FieldValue(e.txtDrift));
    const float cs = static_cast<float>(FieldValue(e.txtCS));
    if (cs == 0) {
        out.message = kCruisingSpeedZero;
        out.focusCruisingSpeed = true;
        return out;
    }
    const int dc = WholeDegrees(e.txtDC);
    out.track = e.optTRSOA;

    // base: the direction the leeway is judged from.
    int base = dc;
    if (!out.track) {
        int from = set + 180;  // where the current comes from
        if (from > 359)
            from = set - 180;
        const double theta = Radians(from - dc);
        const double x = static_cast<double>(drift / cs) * std::sin(theta);
        if (std::fabs(x) >= 1) {
            out.status = CurrentLeewayStatus::CannotAchieve;
            return out;
        }
        const double along = std::sqrt(1 - x * x);
        float cts = static_cast<float>(dc + std::atan(x / along) * 180 / kPi);
        if (cts < 0)
            cts += 360;
        if (cts >= 360)
            cts -= 360;
        const double soa = cs * along - drift * std::cos(theta);
        double required = (drift * std::cos(theta) + cs) / along;
        if (required <= 0) {
            // The current alone advances along the course as fast as planned
            // or faster: the vessel makes good the planned speed with the
            // planned velocity less the current's through the water.
            required = std::hypot(cs + drift * std::cos(theta), drift * std::sin(theta));
        }
        out.course = Int(cts + 0.5);
        out.soa = Int(soa * 10 + 0.5) / 10;
        out.speedRequired = Int(required * 10 + 0.5) / 10;
    } else {
        const double east = cs * std::sin(Radians(dc)) + drift * std::sin(Radians(set));
        const double north = cs * std::cos(Radians(dc)) + drift * std::cos(Radians(set));
        const double soa = std::sqrt(east * east + north * north);
        double tr = 0;
        if (east == 0) {
            // Due north or south over the ground (000 also when standing still).
            tr = north < 0 ? 180 : 0;
        } else {
            tr = 90 - std::atan(north / east) * 180 / kPi;
            if (east < 0)
                tr += 180;
        }
        if (tr < 0)
            tr += 360;
        if (tr >= 360)
            tr -= 360;
        out.soa = Int(soa * 10 + 0.5) / 10;
        out.course = Int(tr + 0.5);
        base = static_cast<int>(out.course);
    }

    double withLeeway = out.course;
    if (driftAngle != 0) {
        const WindFromEntry& wind = kWindFrom[static_cast<std::size_t>(e.cboWind)];
        int r = base - wind.degrees;
        if (r < 0)
            r += 360;
        // From 180 up the wind comes from starboard (dead astern included).
        const bool starboard = wind.name == "Starboard" || (wind.name != "Port" && r >= 180);
        // The course to steer turns towards the wind, the track falls away from it.
        const double towardsWind = starboard ? driftAngle : -driftAngle;
        withLeeway = out.track ? out.course - towardsWind : out.course + towardsWind;
    }
    out.courseLeeway = Wrapped(withLeeway);
    out.status = CurrentLeewayStatus::Computed;
    return out;
}

void PrintCurrentAndLeeway(const CurrentLeewayResult& r, core::frame::Canvas& canvas)
{
    canvas.Clear();
    if (r.status == CurrentLeewayStatus::CannotAchieve) {
        canvas.SetCurrentY(3500);
        canvas.Print({Tab(5), Text(kCannotAchieve)});
        return;
    }
    const std::string degree(core::frame::kDegreeSign);
    canvas.SetCurrentY(2900);
    if (r.track) {
        canvas.Print({Tab(32), Text("Intended Track (TR) without leeway " + FormatNumber(r.course, "000") + degree)});
        canvas.Print(
            {Tab(32), Text("Intended Track (TR) with leeway " + FormatNumber(r.courseLeeway, "000") + degree)});
        canvas.Print({Tab(32), Text("Speed of Advance (SOA)  " + FormatNumber(r.soa, "0.0") + " knots")});
        return;
    }
    canvas.Print({Tab(32), Text("Course to Steer (CTS) without leeway  " + FormatNumber(r.course, "000") + degree)});
    canvas.Print(
        {Tab(32), Text("Course to Steer (CTS) with leeway       " + FormatNumber(r.courseLeeway, "000") + degree)});
    canvas.Print({Tab(32), Text("Speed of Advance (SOA)  " + FormatNumber(r.soa, "0.0") + " knots")});
    canvas.Print({Tab(24), Text("Speed required to achieve planned cruising speed  " +
                                FormatNumber(r.speedRequired, "0.0") + " knots")});
}

} // namespace core::tools::piloting
