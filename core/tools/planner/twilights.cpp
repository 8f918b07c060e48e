#include "core/tools/planner/twilights.h"

#include "core/frame/angles.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/planner/body_positions.h"
#include "core/tools/planner/planner_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace core::tools::planner {

using core::frame::Canvas;
using core::frame::FormatNumber;
using core::frame::Int;
using core::frame::Tab;

namespace {

constexpr double kConverged = 0.008000001;  // hours
constexpr int kMaxPasses = 4;

/// A time of the zone clock brought into the entered date, 0 <= hours < 24.
double IntoZoneDay(double hours)
{
    double h = std::fmod(hours, 24);
    if (h < 0)
        h = h + 24;
    return h < 24 ? h : 0;  // -1e-17 + 24 rounds to 24
}

/// An hour-angle difference as hours to the nearest occurrence of the
/// phenomenon, -12 <= hours < 12.
double ToNearestOccurrence(double hours) { return hours - 24 * std::floor((hours + 12) / 24); }

/// Whole seconds of an hour value; the estimates stay within a day or two.
std::int32_t Seconds(double hours)
{
    return static_cast<std::int32_t>(std::nearbyint(std::clamp(hours * 3600, -1.0e8, 1.0e8)));
}

void EvaluateSun(Form2Variables& v)
{
    v.Greenwich();
    v.Delta_T();
    v.Julian();
    v.Nutation();
    v.Obliquity();
    v.Aries();
    v.Sun();
}

struct HourAngle {
    double deg = 0;
    HourAngleClamp clamp = HourAngleClamp::None;
};

/// The hour angle (degrees) at which the Sun's centre stands at h0, held at
/// a transit when the Sun does not reach h0 that day.
HourAngle HourAngleAt(double h0Deg, double decDeg, double latDeg, double pi)
{
    const double toRad = pi / 180;
    const double x = (std::sin(h0Deg * toRad) - std::sin(decDeg * toRad) * std::sin(latDeg * toRad)) /
                     (std::cos(decDeg * toRad) * std::cos(latDeg * toRad));
    // Never climbs to h0 (a quotient that is not a number counts so too).
    if (!(x < 1))
        return {0, HourAngleClamp::UpperTransit};
    if (x <= -1)
        return {180, HourAngleClamp::LowerTransit};
    return {90 - std::atan(x / std::sqrt(1 - x * x)) / toRad, HourAngleClamp::None};
}

/// The text of one table entry: the time, with the sunrise or sunset azimuth
/// when the time is not "----".
std::string WithAzimuth(const std::string& time, const std::string& azimuth)
{
    if (time == kNoPhenomenon)
        return time;
    return time + " (Zn " + azimuth + "\u00BA)";
}

/// Minutes of the day of an "hhmm" entry ("----" reads 0).
int EntryMinutes(std::string_view entry) { return WholeNumber(Num(Left(entry, 2)) * 60 + Num(Right(entry, 2))); }

/// The Sun's altitude (degrees) at the planning instant of the entries.
double SunAltitudeAtPlanningTime(const Form2Controls& controls)
{
    Form2Variables s;
    CopyDateControls(controls, s);
    const std::string_view time = controls.txtTime;
    s.ZTSeconds = static_cast<std::int32_t>(std::nearbyint(Num(Left(time, 2)) * 3600 + Num(Right(time, 2)) * 60));
    s.Body = kSun;
    const Position p = ReadPosition(controls);
    s.Lo = p.Lo;
    EvaluateSun(s);
    const double toRad = s.Pi / 180;
    const double lha = (s.GAST - p.Lo - s.RA) * toRad;
    const double sinH = std::sin(p.Lat * toRad) * std::sin(s.Dec * toRad) +
                        std::cos(p.Lat * toRad) * std::cos(s.Dec * toRad) * std::cos(lha);
    return std::asin(std::clamp(sinH, -1.0, 1.0)) / toRad;
}

} // namespace

void Times(Form2Variables& v)
{
    double g = v.TimeEstimate;
    v.TimesPass = 0;
    for (;;) {
        if (v.TimesPass == kMaxPasses) {
            v.PhenomenonText = std::string(kNoPhenomenon);
            return;
        }
        // Every pass evaluates the Sun at a zone time of the entered date:
        // the first at the carried estimate, every later one at the zone
        // time of the previous pass's UT estimate.
        const double zoneHours = IntoZoneDay(v.TimesPass == 0 ? g : g - v.ZD);
        v.ZTSeconds = Seconds(zoneHours);
        EvaluateSun(v);

        const HourAngle h = HourAngleAt(v.PhenomenonAltitude, v.Dec, v.Lat, v.Pi);
        v.EventClamp = h.clamp;
        const double evaluatedUT = zoneHours + v.ZD;
        const double c = ToNearestOccurrence((v.PhenomenonSide * h.deg + v.Lo - v.GAST + v.RA) / 15);
        const double t = evaluatedUT + c;
        v.EventUT = t;

        // Only an occurrence on the entered zone date converges. Near 0 h the
        // one found may belong to the day before or after: the next pass
        // then evaluates the other end of the day, and a day without one
        // runs out of passes.
        const double z = t - v.ZD;
        if (std::fabs(c) <= kConverged && z >= 0 && z < 24) {
            v.EventZT = z;
            v.EventHour = std::floor(z);
            v.EventMinute = std::floor((z - std::floor(z)) * 60 + 0.5);
            if (v.EventMinute == 60) {
                v.EventMinute = 0;
                v.EventHour = v.EventHour + 1;
            }
            v.PhenomenonText = TwoDigits(v.EventHour) + TwoDigits(v.EventMinute);
            v.TimeEstimate = g;
            return;
        }
        g = t;
        v.TimeEstimate = g;
        ++v.TimesPass;
    }
}

void SRSSAz(Form2Variables& v)
{
    EvaluateSun(v);
    AltAz(v);
}

void Twilights(Form2Variables& v)
{
    constexpr std::array<double, 3> kTwilightAltitudes = {-18, -12, -6};

    v.PhenomenonSide = -1;
    v.TimeEstimate = 6;
    for (int k = 1; k <= 4; ++k) {
        v.PhenomenonAltitude = k <= 3 ? kTwilightAltitudes[static_cast<std::size_t>(k - 1)] : kSunriseAltitude;
        Times(v);
        v.PhenomenonTimes[static_cast<std::size_t>(k)] = v.PhenomenonText;
        v.PhenomenonClamps[static_cast<std::size_t>(k)] = v.EventClamp;
    }
    v.ZTSeconds = static_cast<std::int32_t>(v.EventHour * 3600 + v.EventMinute * 60);
    SRSSAz(v);
    v.SunriseAzText = FixedDigits(std::floor(v.BodyZn + 0.5), 3);

    v.TimeEstimate = 18;
    v.PhenomenonAltitude = kSunriseAltitude;
    v.PhenomenonSide = 1;
    Times(v);
    v.PhenomenonTimes[5] = v.PhenomenonText;
    v.PhenomenonClamps[5] = v.EventClamp;
    v.ZTSeconds = static_cast<std::int32_t>(v.EventHour * 3600 + v.EventMinute * 60);
    SRSSAz(v);
    v.SunsetAzText = FixedDigits(std::floor(v.BodyZn + 0.5), 3);

    for (int k = 6; k <= 8; ++k) {
        v.PhenomenonAltitude = kTwilightAltitudes[static_cast<std::size_t>(8 - k)];
        Times(v);
        v.PhenomenonTimes[static_cast<std::size_t>(k)] = v.PhenomenonText;
        v.PhenomenonClamps[static_cast<std::size_t>(k)] = v.EventClamp;
    }

    // Neighbours held at one transit mark phenomena that do not occur: a Sun
    // that never reaches an altitude never reaches the deeper (or higher)
    // ones either. A lone one (sunrise and sunset of a Sun that culminates
    // just below the horizon) keeps its transit time. The hour angles decide,
    // not the printed minutes: two searches of one transit that end either
    // side of a half minute print different minutes.
    v.RawPhenomenonTimes = v.PhenomenonTimes;
    constexpr std::array<std::pair<int, int>, 7> kPairs = {
        std::pair{2, 1}, std::pair{3, 2}, std::pair{4, 3}, std::pair{7, 8},
        std::pair{6, 7}, std::pair{5, 6}, std::pair{8, 1}};
    for (const auto& [a, b] : kPairs) {
        const auto i = static_cast<std::size_t>(a);
        const auto j = static_cast<std::size_t>(b);
        const HourAngleClamp clamp = v.PhenomenonClamps[i];
        if (clamp != HourAngleClamp::None && clamp == v.PhenomenonClamps[j]) {
            v.PhenomenonTimes[i] = std::string(kNoPhenomenon);
            v.PhenomenonTimes[j] = std::string(kNoPhenomenon);
        }
    }
}

void DisplayTwilights(const Form2Controls& c, const Form2Variables& v, Canvas& canvas)
{
    const std::string deg(core::frame::kDegreeSign);
    const auto& t = v.PhenomenonTimes;

    canvas.Clear();
    canvas.SetFontName("Arial");
    canvas.SetCurrentY(kTableTopTwips);
    canvas.SetFontBold(true);
    // Each run of text between tab columns is one item, so that the window's
    // proportional face sets it as one piece.
    const std::string heading = "Sun Rising and Setting Phenomena and Moon Data for " + c.cboDay + " " +
                                std::string(MonthText(c.cboMonth)) + " " + c.txtYear + " at L " +
                                FormatNumber(Num(c.txtLDeg), "0") + deg + FormatNumber(Num(v.LatMinText), "00.0") +
                                "'" + c.cboL + ", Lo " + FormatNumber(Num(c.txtLoDeg), "0") + deg +
                                FormatNumber(Num(v.LoMinText), "00.0") + "'" + c.cboLo;
    canvas.Print({Tab(19), heading});
    canvas.Print({"Morning Phenomena", Tab(41), "Approx. ZT", Tab(81), "Evening Phenomena", Tab(122), "Approx. ZT"});
    canvas.SetFontBold(false);
    canvas.Print({"Start of AM Astronomical Twilight", Tab(44), t[1], Tab(81), "Sunset", Tab(125),
                  WithAzimuth(t[5], v.SunsetAzText)});
    canvas.Print({"Start of AM Nautical Twilight", Tab(44), t[2], Tab(81), "End of PM Civil Twilight", Tab(125), t[6]});
    canvas.Print({"Start of AM Civil Twilight", Tab(44), t[3], Tab(81), "End of PM Nautical Twilight", Tab(125), t[7]});
    canvas.Print({"Sunrise", Tab(44), WithAzimuth(t[4], v.SunriseAzText), Tab(81), "End of PM Astronomical Twilight",
                  Tab(125), t[8]});
    canvas.SetCurrentY(kAfterTableTwips);
}

std::string_view TimeClassText(TimeClass timeClass)
{
    switch (timeClass) {
    case TimeClass::Night: return "Night";
    case TimeClass::Twilight: return "Twilight";
    case TimeClass::Day: return "Day";
    case TimeClass::Unchanged: break;
    }
    return {};
}

WarningBox Warning(const Form2Controls& controls, const Form2Variables& v)
{
    const std::string_view time = controls.txtTime;
    if (time.empty())
        return {};
    WarningBox box;
    box.show = true;

    const auto& e = v.PhenomenonTimes;
    const bool incomplete = e[2] == kNoPhenomenon || e[4] == kNoPhenomenon || e[5] == kNoPhenomenon ||
                            e[7] == kNoPhenomenon;
    if (incomplete) {
        // A phenomenon that does not occur has no time to compare with: under
        // the midnight sun every time would read as night. The Sun's own
        // altitude says what the sky is like.
        const double h = SunAltitudeAtPlanningTime(controls);
        box.timeClass = h >= kSunriseAltitude ? TimeClass::Day : (h >= -12 ? TimeClass::Twilight : TimeClass::Night);
        return box;
    }

    const int offset = WholeNumber((std::floor(v.Lo / 15 + 0.5) - v.ZD) * 60);
    int t = WholeNumber(Num(Left(time, 2)) * 60 + Num(Right(time, 2))) - offset;
    if (t < 0)
        t = t + 1440;
    if (t > 1440)
        t = t - 1440;
    int m2 = EntryMinutes(e[2]) - offset;
    int m4 = EntryMinutes(e[4]) - offset;
    int m5 = EntryMinutes(e[5]) - offset;
    int m7 = EntryMinutes(e[7]) - offset;
    if (m2 > 1440)
        m2 = m2 - 1440;
    if (m4 > 1440)
        m4 = m4 - 1440;
    if (m5 < 0)
        m5 = m5 + 1440;
    if (m7 < 0)
        m7 = m7 + 1440;

    if (t < m2 || t >= m7)
        box.timeClass = TimeClass::Night;
    if (m4 <= t && t < m5)
        box.timeClass = TimeClass::Day;
    if ((m2 <= t && t < m4) || (m5 <= t && t < m7))
        box.timeClass = TimeClass::Twilight;
    return box;
}

} // namespace core::tools::planner
