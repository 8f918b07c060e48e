#include "core/tools/sight_reduction/reduce_sight.h"

#include "core/frame/field_value.h"
#include "core/tools/sight_reduction/altitude.h"
#include "core/tools/sight_reduction/date_zone.h"
#include "core/tools/sight_reduction/increments.h"
#include "core/tools/sight_reduction/law_of_cosines.h"
#include "core/tools/sight_reduction/position_time.h"

#include <cmath>
#include <utility>

namespace core::tools::sight_reduction {

using core::frame::FieldValue;

namespace {

bool IsMoon(int body) { return body == kMoonLowerLimb || body == kMoonUpperLimb; }

ReductionOutcome Refuse(ReductionOutcome out, std::string_view message)
{
    out.status = ReductionStatus::Refused;
    out.messages.emplace_back(message);
    return out;
}

/// The temperature warning: outside -40 to 130 F or -40 to 55 C (the bounds pass).
bool TemperatureOutOfRange(const Form1Controls& c)
{
    const double t = FieldValue(c.txtTemperature);
    if (c.cboTemperature == kFahrenheit)
        return t < -40 || t > 130;
    if (c.cboTemperature == kCelsius)
        return t < -40 || t > 55;
    return false;
}

/// The pressure warning: outside 28 to 32 in Hg or 950 to 1100 mbar.
bool PressureOutOfRange(const Form1Controls& c)
{
    const double p = FieldValue(c.txtPressure);
    if (c.cboPressure == kInchesHg)
        return p < 28 || p > 32;
    if (c.cboPressure == kMillibars)
        return p < 950 || p > 1100;
    return false;
}

/// The body's own almanac procedure at the T (and, for a planet, the JD) set.
void EvaluateBody(Form1Variables& s, double jd)
{
    const int body = s.Body;
    if (IsMoon(body)) {
        s.Moon();
    } else if (body == kSunLowerLimb || body == kSunUpperLimb) {
        s.Sun();
    } else if (body >= kVenus && body <= kSaturn) {
        s.JD = jd;
        s.Planets();
    }
}

} // namespace

ReductionOutcome ReduceSight(const Form1Controls& controls, Form1Variables& vars)
{
    ReductionOutcome out;

    // 1: this window made the last reduction, whatever follows.
    vars.FlagSRFLoCNASR = -1;

    // 2-4: refusals that leave everything as it was.
    vars.FlagInvalidDate = 0;
    if (CheckDate(controls.cboDay, controls.cboMonth, controls.txtYear) == DateCheck::Invalid)
        return Refuse(std::move(out), kInvalidDate);
    if (controls.cboIE == kIeOffTheArcReading && FieldValue(controls.txtIEdeg) == 0)
        return Refuse(std::move(out), kIeOffTheArcZero);
    if (controls.horizon == Horizon::DipShort && FieldValue(controls.txtDsDist) == 0) {
        out.focusDsDist = true;
        return Refuse(std::move(out), kDsDistanceZero);
    }

    // 6: warnings; the run goes on with the values as entered. At -273 C or
    // below the refraction has no value: that temperature is refused here,
    // with its warning as the message.
    if (TemperatureOutOfRange(controls)) {
        out.temperatureRed = true;
        out.messages.emplace_back(kOutOfRange);
    }
    if (!(TemperatureCelsius(controls) > -273)) {
        out.temperatureRed = true;
        if (out.messages.empty())
            out.messages.emplace_back(kOutOfRange);
        out.status = ReductionStatus::Refused;
        return out;
    }
    if (PressureOutOfRange(controls)) {
        out.pressureRed = true;
        out.messages.emplace_back(kOutOfRange);
    }

    // 7-8: the body; Polaris in the latitude mode takes its own road.
    const int body = controls.Body;
    if (body < kPolaris || body > kSunUpperLimb)
        return Refuse(std::move(out), kOutOfRange);
    if (body == kPolaris && controls.cboPolaris == kPolarisLatitude) {
        out.status = ReductionStatus::PolarisLatitudeNotHandled;
        out.note = std::string(kPolarisNotHandled);
        return out;
    }

    // From here on the run works on copies and commits only at the end, so
    // that a refusal found on the way leaves the window's variables as they were.
    Form1Controls c = controls;
    Form1Variables s = vars;
    s.Body = body;

    // 9: position and time. At the pole the EP's longitude step divides by
    // cos 90 deg and means nothing.
    LatLong(c, s);
    if (std::fabs(s.Lat) > 90)
        return Refuse(std::move(out), kOutOfRange);
    if (std::fabs(s.Lat) == 90)
        return Refuse(std::move(out), kLatitude90);
    ZoneTime(c, s);

    // 10: time scales.
    CopyDateControls(c, s);
    s.Greenwich();
    s.Delta_T();
    s.Julian();

    // 11: a star's apparent place and SHA at the instant.
    const bool star = body <= kLastStar;
    if (star) {
        s.Stars();
        s.DecHour = s.Dec;
        s.HourAngles();
    }

    // 12: the whole hour.
    s.T = s.THour;
    s.JDHourAngle = s.JDHour;
    s.Nutation();
    s.Obliquity();
    EvaluateBody(s, s.JDHour);
    s.DecHour = s.Dec;
    s.HourAnglesHour();
    s.GHAHour = s.GHA;

    // 13: the next hour, which gives v and d.
    if (!star) {
        s.T = s.TNext;
        s.JDHourAngle = s.JDNext;
        s.Nutation();
        s.Obliquity();
        EvaluateBody(s, s.JDNext);
        s.DecNext = s.Dec;
        s.HourAnglesHour();
        s.GHANext = s.GHA;
    }

    // 14-17: increments and corrections, then hs to Ho twice: the first pass
    // forms ha and HP for the parallax in altitude.
    IandC(s);
    std::vector<std::string> passMessages;
    AltitudeCorrection(c, s, passMessages);
    if (!RefractionDefined(s.Ha, s.UTYear))
        return Refuse(std::move(out), kHaBelowRefraction);
    const double toRad = s.Pi / 180;
    s.PA = s.HP * std::cos(s.Ha / 60 * toRad);
    AltitudeCorrection(c, s, passMessages);

    // 18-19: Hc, Zn and a; the Moon's parallax for the Earth's oblateness
    // needs Zn, so the Moon goes round once more (Hc and Zn do not change).
    LawOfCosines(c, s);
    if (IsMoon(body)) {
        const double ha = s.Ha / 60 * toRad;
        const double lat = s.Lat * toRad;
        s.PA = s.PA - 0.192 * std::sin(lat) * std::sin(lat) * std::cos(ha)
               + 0.192 * std::sin(2 * lat) * std::cos(s.ZN * toRad) * std::sin(ha);
        AltitudeCorrection(c, s, passMessages);
        LawOfCosines(c, s);
    }

    // 20: the estimated position.
    EstimatedPosition(s);

    vars = std::move(s);
    out.status = ReductionStatus::Reduced;
    out.messages.insert(out.messages.end(), passMessages.begin(), passMessages.end());
    out.secondsBoxesEmptied = c.txtHsSec != controls.txtHsSec || c.txtIESec != controls.txtIESec;
    out.horizonFellBack = c.horizon != controls.horizon;
    out.showSaveAndMerDiag = true;
    out.reducedSight = SightOfReduction(c, vars);
    return out;
}

} // namespace core::tools::sight_reduction
