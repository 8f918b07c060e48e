#include "core/tools/noon/noon_sight.h"

#include "core/frame/angles.h"
#include "core/frame/field_value.h"
#include "core/frame/rounding.h"
#include "core/tools/noon/noon_inputs.h"
#include "core/tools/sight_reduction/altitude.h"
#include "core/tools/sight_reduction/form1_variables.h"
#include "core/tools/sight_reduction/increments.h"
#include "core/tools/sight_reduction/reduce_sight.h"

#include <cmath>
#include <utility>

namespace core::tools::noon {

namespace sr = core::tools::sight_reduction;
using core::frame::DegreesToDegMin;
using core::frame::FieldValue;
using core::frame::Int;
using core::frame::RoundHalfUp;
using core::frame::RoundHalfUpBiased;

namespace {

constexpr double kBackSightLimit = 5400;  // 90 deg: ha at or above is reflected

int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

NoonSightOutcome Refuse(NoonSightOutcome out, std::string_view message)
{
    out.status = NoonSightStatus::Refused;
    out.messages.emplace_back(message);
    return out;
}

/// The entries the sight-reduction window's altitude rules read, taken from
/// this window's boxes of the same names. dsDistance is the dip-short
/// distance as read (its "," already resolved).
sr::Form1Controls AltitudeEntries(const Form5Controls& c, const std::string& dsDistance)
{
    sr::Form1Controls e;
    e.optHsDMS = c.optHsDMS;
    e.txtHsDeg = c.txtHsDeg;
    e.txtHsMin = c.txtHsMin;
    e.txtHsSec = c.txtHsSec;
    e.txtIEdeg = c.txtIEdeg;
    e.txtIEmin = c.txtIEmin;
    e.txtIESec = c.txtIESec;
    e.cboIE = c.cboIE;
    e.horizon = c.horizon;
    e.txtHE = c.txtHE;
    e.cboHE = c.cboHE;
    e.txtDsDist = dsDistance;
    e.cboDsUnit = c.cboDsUnit;
    e.optStdTPYes = c.optStdTPYes;
    e.txtTemperature = c.txtTemperature;
    e.cboTemperature = c.cboTemperature;
    e.txtPressure = c.txtPressure;
    e.cboPressure = c.cboPressure;
    e.optHoSRForm = c.optHoSRForm;
    return e;
}

/// The zone date into the almanac's controls, the zone time into ZTSeconds.
void SetInstant(Form5Variables& v, const Form5Controls& c, std::int32_t ztSeconds)
{
    v.controls.txtYear = c.txtYear;
    v.controls.cboMonthListIndex = c.cboMonth - 1;
    v.controls.cboDay = c.cboDay;
    v.ZTSeconds = ztSeconds;
}

/// One whole-hour pass: the Sun at T.
void SunAt(Form5Variables& v, double t)
{
    v.T = t;
    v.Nutation();
    v.Obliquity();
    v.Aries();
    v.Sun();
    v.GHADec();
}

/// IandC, the declination part: d between the unrounded hourly values, its
/// correction for the whole minutes plus a half, and the Dec at the time.
void IandC(Form5Variables& v)
{
    v.Greenwich();  // UTm, UTMonth and UTYear of the observed time again (Julian moved the month)
    double d = (v.DecNext - v.DecHour) * 60;
    v.DSign = 1;
    if (std::fabs(v.DecHour) > std::fabs(v.DecNext))
        v.DSign = -1;
    if (v.DecHour != 0 && v.DecNext != 0 && Sgn(v.DecHour) != Sgn(v.DecNext))
        v.DSign = -1;  // the Sun crosses the equator in the hour
    d = std::fabs(d);
    if (d < 0.05)
        v.DSign = 0;
    v.HourlyD = RoundHalfUp(d, 1);
    v.DCorr = RoundHalfUpBiased(std::fabs(v.HourlyD * (v.UTm + 0.5) / 60), 1, sr::kVdCorrectionBias);
    v.SightDec = (std::fabs(v.DecHour) + v.DSign * v.DCorr / 60) * Sgn(v.DecHour);

    const auto hour = DegreesToDegMin(v.DecHour);
    v.DecHourDegrees = hour.deg;
    v.DecHourMinutes = hour.arcmin;
    const auto sight = DegreesToDegMin(v.SightDec);
    v.SightDecDegrees = sight.deg;
    v.SightDecMinutes = RoundHalfUp(sight.arcmin, 1);
}

/// hs to Ho for the Sun, with the sight-reduction window's rules for the
/// index correction, dip, refraction, parallax, semi-diameter and the
/// upper-limb term; the parts are summed unrounded. False (nothing more
/// formed) when ha lies past the refraction formula's pole.
bool AltitudeCorrection(sr::Form1Controls& e, const Form5Controls& c, Form5Variables& v,
                        std::vector<std::string>& messages)
{
    // The shared rules work on the sight-reduction window's records; this
    // window's altitude entries and almanac values are handed to them there.
    sr::Form1Variables w;
    w.UTYear = v.UTYear;
    w.UTMonth = v.UTMonth;

    // 1-3: hidden seconds never count; index correction and dip.
    if (!e.optHsDMS) {
        e.txtHsSec.clear();
        e.txtIESec.clear();
    }
    sr::IndexCorrection(e, w);
    v.IC = w.IC;
    v.IEMinutes = w.IEMin;
    v.Dip = sr::Dip(e, w, messages);
    v.HE = w.HE;
    v.HEFeet = w.HEFeet;
    v.DsMiles = w.DsDist;
    v.HsCorrection = v.IC - v.Dip;
    const auto corr = DegreesToDegMin(v.HsCorrection / 60);
    v.HsCorrDegrees = corr.deg;
    v.HsCorrMinutes = corr.arcmin;

    // 4-6: hs, ha (an artificial horizon halves the doubled altitude and has
    // no dip), back sight.
    v.HsMinutes = FieldValue(e.txtHsMin) + FieldValue(e.txtHsSec) / 60;
    v.Hs = FieldValue(e.txtHsDeg) * 60 + v.HsMinutes;
    v.Ha = e.horizon == Horizon::Artificial ? (v.Hs + v.IC) / 2 : v.Hs + v.HsCorrection;
    v.BackSight = 0;
    if (v.Ha >= kBackSightLimit) {
        v.BackSight = -1;
        v.Ha = 10800 - v.Ha;
    }
    if (!sr::RefractionDefined(v.Ha, v.UTYear))
        return false;

    // 7-8: refraction and parallax.
    w.Ha = v.Ha;
    sr::Refraction(e, w);
    v.TempC = w.TempC;
    v.PressureMbar = w.PressureMbar;
    v.R0 = w.R0;
    v.R = w.R;
    v.AddlRefraction = w.AddlRef;
    v.PA = sr::SunParallaxInAltitude(v.Ha, v.Pi);

    // 9-13: semi-diameter, limb, the two presentations' totals, Ho.
    if (c.optHoSRForm)
        v.SD = sr::SunMeanSemiDiameter(v.UTMonth);
    const double limb = c.optUpper ? -v.SD + sr::SunUpperLimbTerm(v.UTYear) : v.SD;
    v.HoCorrection = v.PA - v.R + limb;
    v.MainCorrection = -v.R0 + v.PA + limb;
    if (c.optHoSRForm)
        v.HoCorrection = v.MainCorrection - v.AddlRefraction;
    v.Ho = v.Ha + v.HoCorrection;

    // 14: display parts; minutes that print as 60.0 carry into the degrees.
    const auto ho = DegreesToDegMin(v.Ho / 60);
    v.HoDegrees = ho.deg;
    v.HoMinutes = ho.arcmin;
    const auto ha = DegreesToDegMin(v.Ha / 60);
    v.HaDegrees = ha.deg;
    v.HaMinutes = ha.arcmin;
    return true;
}

} // namespace

void LatCalc(const Form5Controls& c, Form5Variables& v)
{
    v.SunToNorth = c.atLAN == AtLAN::SunToNorth;
    v.SunToSouth = c.atLAN == AtLAN::SunToSouth;
    if (c.atLAN == AtLAN::DRLatitude) {
        const DRLatitude dr = Latitude(c);
        v.DRLat = dr.lat;
        v.DRLatMinutesText = dr.minutesText;
        v.SunToSouth = v.DRLat >= v.SightDec;
        v.SunToNorth = !v.SunToSouth;
    }

    // The table of the six cases: the latitude, its name, and whether z and
    // Dec were added.
    const double D = std::fabs(v.SightDec);
    const double z = v.ZenithDistance;
    const bool decNorth = v.SightDec >= 0;
    double lat = 0;
    std::string_view name;
    bool sum = false;
    if (v.SunToNorth && decNorth) {
        lat = D > z ? D - z : z - D;
        name = D > z ? kNorth : kSouth;
    } else if (v.SunToNorth) {
        lat = D + z;
        name = kSouth;
        sum = true;
    } else if (decNorth) {
        lat = D + z;
        name = kNorth;
        sum = true;
    } else {
        lat = D <= z ? z - D : D - z;
        name = D <= z ? kNorth : kSouth;
    }
    if (lat == 0)
        name = " ";
    v.NoonLat = name == kSouth ? -lat : lat;
    v.NoonLatName.assign(name);
    v.DecSignText.assign(sum ? "+" : "-");
    const auto parts = DegreesToDegMin(v.NoonLat);
    v.NoonLatDegrees = parts.deg;
    v.NoonLatMinutes = parts.arcmin;
    const bool sameSide = (v.NoonLat >= 0) == (v.DRLat >= 0);
    v.LDiff = (sameSide ? std::fabs(v.NoonLat - v.DRLat) : std::fabs(v.NoonLat) + std::fabs(v.DRLat)) * 60;
}

void LongitudeParts(double gha, Form5Variables& v)
{
    v.ObservedLongitude = gha > 180 ? 360 - gha : gha;
    v.ObservedLongitudeName = gha > 180 ? "E" : "W";
    double deg = Int(v.ObservedLongitude);
    double min = Int((v.ObservedLongitude - deg) * 60 * 10 + 0.5) / 10;
    if (min == 60.0) {
        min = 0;
        deg += 1;
    }
    v.ObservedLongitudeDeg = static_cast<int>(deg);
    v.ObservedLongitudeMin = min;
    if (min == 0 && (deg == 0 || deg == 180))
        v.ObservedLongitudeName.clear();
}

namespace {

/// LongitudeCalc: the Sun's GHA at the observed instant.
void LongitudeCalc(Form5Variables& v)
{
    v.Greenwich();
    v.Julian();
    v.Nutation();
    v.Obliquity();
    v.Sun();
    v.Aries();
    LongitudeParts(core::almanac::Reduce360(v.GAST - v.RA), v);
}

} // namespace

NoonSightOutcome NoonSight(const Form5Controls& controls, Form5Variables& vars)
{
    NoonSightOutcome out;

    // Refusals that need no almanac.
    if (CheckDate(controls) == DateCheck::Invalid)
        return Refuse(std::move(out), sr::kInvalidDate);
    if (!ObservedTimeUsable(controls, vars))
        return Refuse(std::move(out), kObservedTimeNeeded);
    if (controls.cboIE == sr::kIeOffTheArcReading && FieldValue(controls.txtIEdeg) == 0)
        return Refuse(std::move(out), sr::kIeOffTheArcZero);

    // The run works on a copy and commits only at the end, so that a refusal
    // found on the way leaves the window's variables as they were.
    Form5Variables v = vars;

    // 1, 3: the DR longitude; the observed ZT to UT with the timepiece's zone.
    v.Lo = Longitude(controls);
    const TimepieceZones zones = ObservedZones(controls);
    v.ZD = zones.ZD;
    v.ZDWithMinutes = zones.ZDWithMinutes;
    v.ObservedZTSeconds = ObservedSeconds(controls.txtTime);
    const auto zt = static_cast<std::int32_t>(std::lround(v.ObservedZTSeconds - (v.ZD - v.ZDWithMinutes) * 3600));
    SetInstant(v, controls, zt);
    v.Greenwich();
    v.Julian();

    // 4: the Sun at the whole hour and the next; SD of the next hour.
    SunAt(v, v.THour);
    v.DecHour = v.Dec;
    SunAt(v, v.TNext);
    v.DecNext = v.Dec;

    // 5: Dec at the observed time.
    IandC(v);
    v.SightUTHour = v.UTh;

    // 7: the sight's own entries.
    if (controls.atLAN == AtLAN::None)
        return Refuse(std::move(out), kNoAzimuth);
    std::string dsDistance = controls.txtDsDist;
    if (controls.horizon == Horizon::DipShort) {
        const auto read = DipShortDistanceText(controls.txtDsDist);
        out.focusDsDist = true;
        if (!read)
            return Refuse(std::move(out), kDsDistanceAmbiguous);
        if (FieldValue(*read) == 0)
            return Refuse(std::move(out), sr::kDsDistanceZero);
        out.focusDsDist = false;
        dsDistance = *read;
    }
    if (!(sr::TemperatureCelsius(AltitudeEntries(controls, dsDistance)) > -273))
        return Refuse(std::move(out), kTemperatureAbsoluteZero);

    // 8: hs to Ho.
    sr::Form1Controls entries = AltitudeEntries(controls, dsDistance);
    std::vector<std::string> passMessages;
    if (!AltitudeCorrection(entries, controls, v, passMessages))
        return Refuse(std::move(out), sr::kHaBelowRefraction);

    // 10: z as printed, to 0.1' (past the zenith it is negative).
    const double z = (5400 - v.Ho) / 60;
    const auto zParts = DegreesToDegMin(z);
    v.ZenithDegrees = zParts.deg;
    v.ZenithMinutes = RoundHalfUp(zParts.arcmin, 1);
    v.ZenithDistance = (v.ZenithMinutes / 60 + v.ZenithDegrees) * (z < 0 ? -1 : 1);

    // 11: latitude and longitude.
    LatCalc(controls, v);
    if (std::fabs(v.NoonLat) > 90)
        return Refuse(std::move(out), kLatitudeBeyondPole);
    // The almanac's run at the instant rewrites SD; the one the correction
    // used is kept for the work form.
    const double sd = v.SD;
    SetInstant(v, controls, zt);
    LongitudeCalc(v);
    v.SD = sd;

    vars = std::move(v);
    out.status = NoonSightStatus::Reduced;
    out.messages = std::move(passMessages);
    out.secondsBoxesEmptied = entries.txtHsSec != controls.txtHsSec || entries.txtIESec != controls.txtIESec;
    out.horizonFellBack = entries.horizon != controls.horizon;
    return out;
}

} // namespace core::tools::noon
