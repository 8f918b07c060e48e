/*
 * Turns a sextant altitude hs into the observed altitude Ho for the sight-reduction form, with
 * every altitude quantity in minutes of arc. AltitudeCorrection drives the chain. It first calls
 * IndexCorrection and Dip to reach the apparent altitude Ha and reflects a back sight. It then
 * calls Refraction, sets HP by body, and builds TotalCorr either from the physical parameters or
 * from the "SR Form" main and additional corrections. Last, it splits Ho and Ha into degrees and
 * minutes. All results land in the shared Form1Variables. Dip may also change the horizon, empty
 * txtDsDist and append a message.
 */
#include "core/tools/sight_reduction/altitude.h"

#include "core/frame/field_value.h"
#include "core/frame/rounding.h"
#include "core/tools/sight_reduction/whole_number.h"

#include <cmath>

namespace core::tools::sight_reduction {

using core::frame::FieldValue;
using core::frame::Int;

namespace {

// Unit factors of the height of eye, the dip-short distance and the pressure.
constexpr double kFeetPerMetre = 3.28095;
constexpr double kFeetPerCentimetre = 0.0328095;
constexpr double kFeetPerNauticalMile = 6076.1;
constexpr double kMetresPerNauticalMile = 1852;
constexpr double kFeetPerStatuteMile = 5280;
constexpr double kMillibarsPerInchHg = 33.858532;

// Constants of the altitude box.
constexpr double kBackSightLimit = 5400;        // 90 deg: ha at or above is reflected
// With kKmPerAu, this gives a planet's HP as atan(Earth radius / distance in km), turned into
// arcmin.
constexpr double kEarthRadiusKm = 6378.16;       // planets' parallax
constexpr double kKmPerAu = 149597871;
constexpr double kSunMeanSDSummer = 15.859;     // UT months April to September
constexpr double kSunMeanSDWinter = 16.195;     // October to March
constexpr double kIrradiation = 1.2;            // Sun's upper limb, UT years 1954 to 1969
constexpr double kMoonRadiusRatio = 1738.0 / 6378;
// The Moon's main correction is built at this HP. The additional correction scales with (HP -
// 57.7) / 60 in degrees.
constexpr double kMoonTableHP = 57.7;
constexpr double kMoonTableConstant = 15.64247;
// Subtracted from the Moon's main correction and added back to the lower limb's additional one, so
// their sum is unchanged.
constexpr double kMoonTableSplit = 5;
constexpr double kLimbFactor = 0.2711;
constexpr double kUpperLimbConstant = 3.61506;
// Taken off the Moon's upper-limb total in "SR Form" only.
constexpr double kUpperLimbOffset = 30;

// Returns 0 for 0, so a zero TotalCorr stays 0 after the rounding that uses it.
int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

bool IsMoon(int body) { return body == kMoonLowerLimb || body == kMoonUpperLimb; }

/// The refraction formula's constants by year: k / (h + c).
struct RefractionFormula {
    double k;
    double c;
    bool oldForm;  // 2003 and before: the 0.06' sine term
};

// 2004 is the first year of the newer constants, which have no sine term.
RefractionFormula FormulaOf(int utYear)
{
    if (utYear > 2003)
        return {7.32, 4.32, false};
    return {7.31, 4.4, true};
}

} // namespace

// Rounds to 0.1 with halves up. For example, 75 inches becomes 75/12·10 + 0.5 = 63, which gives
// 6.3 ft. The larger bias for centimetres makes a value that lands just under a half after the
// division still round up.
double DipHeight(double typed, std::string_view unit)
{
    if (unit == kHeInches)
        return Int(typed / 12 * 10 + 0.5) / 10;
    if (unit == kHeCentimetres)
        return Int(typed / 100 * 10 + 0.50000001) / 10;
    return Int(typed * 10 + 0.5) / 10;
}

bool IsMetricHeight(std::string_view unit) { return unit == kHeMetres || unit == kHeCentimetres; }

// For example, h = 10 ft falls in the last feet band: 0.970003·√10 ≈ 3.067', which Dip rounds to
// 3.1'.
double NaturalDipArcmin(double h, bool metric)
{
    // h is a multiple of 0.1, so no height falls between two bands.
    if (metric) {
        if (h < 1)
            return 1.79 * h;
        if (h < 1.7)
            return 1.79 * std::sqrt(h);
        return 1.76 * std::sqrt(h);
    }
    if (h < 2)
        return 0.7 * h;
    if (h < 4)
        return 1.4 + 0.25 * (h - 2);
    if (h < 6)
        return 1.9 + 0.25 * (h - 4);
    if (h < 7.7)
        return 2.4 + 0.15 * (h - 6);
    return 0.970003 * std::sqrt(h);
}

// Any mode other than the two "off the arc" texts is treated as "on the arc", which gives a
// negative correction. For example, "off the arc (val.)" with 0° and 2.5' gives +2.5', while "on
// the arc" gives -2.5'.
IndexCorrectionParts IndexCorrectionOf(std::string_view mode, double degrees, double minutes)
{
    IndexCorrectionParts p{minutes, 0};
    if (mode == kIeOffTheArcReading) {
        p.ieArcmin = 60 - minutes;
        // A reading of 0.0' gives 60 here, which is shown as 0.
        if (p.ieArcmin == 60.0)
            p.ieArcmin = 0;
        // 60 d - m for every reading: with (d - 1) 60 + IEMin the wrap of 60.0
        // to 0 would make d deg 00.0' a whole degree smaller than d deg 00.1'.
        p.icArcmin = degrees * 60 - minutes;
    } else if (mode == kIeOffTheArcValue) {
        p.icArcmin = degrees * 60 + minutes;
    } else {
        p.icArcmin = -(degrees * 60 + minutes);
    }
    return p;
}

// For example, 50 °F becomes (50 - 32)·5/9 = 10 °C.
double TemperatureCelsius(const Form1Controls& controls)
{
    double t = FieldValue(controls.txtTemperature);
    if (controls.cboTemperature == kFahrenheit)
        t = (t - 32) * 5 / 9;
    return t;
}

double PressureMillibars(const Form1Controls& controls)
{
    double p = FieldValue(controls.txtPressure);
    // For example, 29.92 in Hg becomes about 1013.0 mbar.
    if (controls.cboPressure == kInchesHg)
        p = p * kMillibarsPerInchHg;
    return p;
}

// Both HEFeet and DsDist must be set before the fall-back test, because the test compares the
// natural-horizon range with the dip-short distance. For example, HEFeet = 9 gives a range of
// 1.169·3 ≈ 3.5 nmi, so a dip-short distance of 4 nmi falls back to the natural horizon. An
// artificial horizon takes neither branch, so its dip is 0.
double Dip(Form1Controls& c, Form1Variables& s, std::vector<std::string>& messages)
{
    // 1: height of eye; HE is printed in feet or metres, HEFeet unrounded.
    const double h = FieldValue(c.txtHE);
    if (c.cboHE == kHeMetres)
        s.HEFeet = h * kFeetPerMetre;
    else if (c.cboHE == kHeInches)
        s.HEFeet = h / 12;
    else if (c.cboHE == kHeCentimetres)
        s.HEFeet = h * kFeetPerCentimetre;
    else
        s.HEFeet = h;
    s.HE = DipHeight(h, c.cboHE);

    // 2: the dip-short distance in nautical miles.
    const double dist = FieldValue(c.txtDsDist);
    if (c.cboDsUnit == kDsFeet)
        s.DsDist = dist / kFeetPerNauticalMile;
    else if (c.cboDsUnit == kDsYards)
        s.DsDist = dist * 3 / kFeetPerNauticalMile;
    else if (c.cboDsUnit == kDsMeters)
        s.DsDist = dist / kMetresPerNauticalMile;
    else if (c.cboDsUnit == kDsStatuteMiles)
        s.DsDist = dist * kFeetPerStatuteMile / kFeetPerNauticalMile;
    else
        s.DsDist = dist;

    // 3: a shore line beyond the natural horizon cannot be the horizon seen.
    if (c.horizon == Horizon::DipShort && 1.169 * std::sqrt(s.HEFeet) < s.DsDist) {
        messages.emplace_back(kDipShortExceeded);
        c.horizon = Horizon::Natural;
        c.txtDsDist.clear();
    }

    double dip = 0;
    if (c.horizon == Horizon::DipShort) {
        dip = (10800 / s.Pi) * std::atan(s.HEFeet / (s.DsDist * kFeetPerNauticalMile) + s.DsDist * 0.8321 / 6880.2);
    } else if (c.horizon == Horizon::Natural) {
        dip = NaturalDipArcmin(s.HE, IsMetricHeight(c.cboHE));
    }
    return Int(10 * dip + 0.5) / 10;
}

bool RefractionDefined(double haArcmin, int utYear)
{
    const RefractionFormula f = FormulaOf(utYear);
    const double h = haArcmin / 60;
    // The negated test also returns false when the sum is NaN. For example, Ha = -300' after 2003
    // gives -5 + 4.32 < 0, so the result is false.
    if (!(h + f.c > 0))
        return false;
    const double x = h + f.k / (h + f.c);
    return x > 0 && x < 180;
}

void Refraction(const Form1Controls& controls, Form1Variables& s)
{
    // Temperature and pressure are written before the early return, so they are filled even for a
    // sight whose refraction is set to 0.
    s.TempC = TemperatureCelsius(controls);
    s.PressureMbar = PressureMillibars(controls);
    if (!RefractionDefined(s.Ha, s.UTYear) || !(s.TempC > -273)) {
        s.R0 = 0;
        s.R = 0;
        s.AddlRef = 0;
        return;
    }

    const RefractionFormula f = FormulaOf(s.UTYear);
    const double h = s.Ha / 60;
    const double toRad = s.Pi / 180;
    // For example, Ha = 0 after 2003 gives an argument of 7.32/4.32 ≈ 1.694°, so R0 = cot ≈ 33.8'.
    // At 10 °C and 1010 mbar the factor (283/1010)·1010/283 is 1, so R = R0 and AddlRef = 0.
    s.R0 = 1 / std::tan((h + f.k / (h + f.c)) * toRad);
    if (f.oldForm)
        s.R0 = s.R0 - 0.06 * std::sin((14.7 * s.R0 / 60 + 13) * toRad);
    // Near 90° the cotangent's argument passes 90° and R0 would turn slightly negative.
    if (s.R0 < 0)
        s.R0 = 0;
    s.R = s.R0 * (283.0 / 1010) * s.PressureMbar / (s.TempC + 273);
    s.AddlRef = s.R - s.R0;
}

void IndexCorrection(const Form1Controls& c, Form1Variables& s)
{
    const auto parts =
        IndexCorrectionOf(c.cboIE, FieldValue(c.txtIEdeg), FieldValue(c.txtIEmin) + FieldValue(c.txtIESec) / 60);
    s.IEMin = parts.ieArcmin;
    s.IC = parts.icArcmin;
}

double SunParallaxInAltitude(double haArcmin, double pi)
{
    return kSunHorizontalParallax * std::cos(haArcmin / 60 * pi / 180);
}

double SunMeanSemiDiameter(int utMonth)
{
    const int month = utMonth > 12 ? utMonth - 12 : utMonth;
    return (month >= 4 && month <= 9) ? kSunMeanSDSummer : kSunMeanSDWinter;
}

double SunUpperLimbTerm(int utYear) { return (utYear >= 1954 && utYear <= 1969) ? -kIrradiation : 0; }

void AltitudeCorrection(Form1Controls& c, Form1Variables& s, std::vector<std::string>& messages)
{
    const int body = s.Body;
    const bool srForm = c.optHoSRForm;
    const double toRad = s.Pi / 180;

    // 1: hidden seconds never count.
    if (!c.optHsDMS) {
        c.txtHsSec.clear();
        c.txtIESec.clear();
    }

    // 2-3: index correction and dip.
    IndexCorrection(c, s);
    s.dipArcmin = Dip(c, s, messages);
    // For example, IC -2.0' and a dip of 3.1' give an ICDip of -5.1'. That is 0° and 5.1'; the
    // parts are magnitudes, and the sign stays in ICDip.
    s.ICDip = s.IC - s.dipArcmin;
    s.ICDipDeg = Whole<std::int16_t>(Int(std::fabs(s.ICDip) / 60));
    s.ICDipMin = std::fabs(s.ICDip) - 60 * s.ICDipDeg;

    // 4-6: hs, ha (an artificial horizon doubles the altitude and has no dip), back sight.
    s.Hs = FieldValue(c.txtHsDeg) * 60 + FieldValue(c.txtHsMin) + FieldValue(c.txtHsSec) / 60;
    s.HsMin = FieldValue(c.txtHsMin) + FieldValue(c.txtHsSec) / 60;
    // The artificial horizon's hs is twice the altitude. For example, 3600' with IC +2' gives Ha =
    // 1801.0'.
    if (c.horizon == Horizon::Artificial)
        s.Ha = (s.Hs + s.IC) / 2;
    else
        s.Ha = s.Hs + s.ICDip;
    s.BackSight = 0;
    // A back sight is reflected about 180°. For example, 5500' becomes 5300'.
    if (s.Ha >= kBackSightLimit) {
        s.BackSight = -1;
        s.Ha = 10800 - s.Ha;
    }

    // 7-8: refraction and horizontal parallax.
    Refraction(c, s);
    if (body == kSunLowerLimb || body == kSunUpperLimb)
        s.HP = kSunHorizontalParallax;
    else if (body == kVenus || body == kMars)
        s.HP = (10800 / s.Pi) * std::atan(kEarthRadiusKm / (s.Distance * kKmPerAu));
    else if (!IsMoon(body))
        s.HP = 0;

    // 9-12: the "Parameters" total.
    s.TotalCorr = s.PA - s.R;
    if (body < kMoonLowerLimb)
        s.SD = 0;
    // "SR Form" replaces the driver's SD for the Sun with the seasonal mean.
    if ((body == kSunLowerLimb || body == kSunUpperLimb) && srForm)
        s.SD = SunMeanSemiDiameter(s.UTMonth);
    if (body == kMoonLowerLimb || body == kSunLowerLimb) {
        s.TotalCorr = s.TotalCorr + s.SD;
    } else if (body == kMoonUpperLimb || body == kSunUpperLimb) {
        s.TotalCorr = s.TotalCorr - s.SD;
        if (body == kSunUpperLimb)
            s.TotalCorr = s.TotalCorr + SunUpperLimbTerm(s.UTYear);
    }
    s.Augmentation = 0;
    if (IsMoon(body)) {
        // The topocentric semi-diameter less the almanac's geocentric one.
        const double aug = (kMoonRadiusRatio * s.HP / 60 / (1 - std::sin(s.HP / 60 * toRad) * std::sin(s.Ha / 60 * toRad))
                            - s.SD / 60)
                           * 60;
        if (body == kMoonLowerLimb)
            s.TotalCorr = s.TotalCorr + aug;
        else
            s.TotalCorr = s.TotalCorr - aug;
        // Only the printed value is rounded. TotalCorr above used the unrounded aug.
        s.Augmentation = Int(aug * 1000 + 0.5) / 1000;
    }

    // 13-14: the "SR Form" main and additional corrections.
    s.MainCorr = 0;
    s.AddlCorr = 0;
    // Stars, Jupiter and Saturn have refraction only. Venus and Mars carry PA as the additional
    // correction. The Sun has corrections here only in "SR Form", and in "Parameters" both stay 0.
    if (body <= kLastStar || body == kJupiter || body == kSaturn) {
        s.MainCorr = -s.R0;
    } else if (body == kVenus || body == kMars) {
        s.MainCorr = -s.R0;
        s.AddlCorr = s.PA;
    } else if (body == kSunLowerLimb) {
        if (srForm)
            s.MainCorr = -s.R0 + s.PA + s.SD;
    } else if (body == kSunUpperLimb) {
        if (srForm) {
            s.MainCorr = -s.R0 + s.PA - s.SD + SunUpperLimbTerm(s.UTYear);
        }
    } else if (IsMoon(body)) {
        const double x = (s.Ha - s.R0) / 60;
        const double H = x + (kMoonTableHP * std::cos(x * toRad) + kMoonTableConstant) / 60;
        // This is the centre of Ha's 5° band. For example, Ha = 2832' (47.2°) gives Int(9.44)·5 +
        // 2.5 = 47.5°.
        const double band = Int(s.Ha / 60 / 5) * 5 + 2.5;
        const double k = (s.HP - kMoonTableHP) / 60;
        const double w = kLimbFactor * k;
        const double vv = std::cos(band * toRad) * k + H;
        s.MainCorr = Int(((H - s.Ha / 60) * 60 - kMoonTableSplit) * 10 + 0.5) / 10;
        if (body == kMoonLowerLimb)
            s.AddlCorr = (vv + w - H) * 60 + kMoonTableSplit;
        else
            s.AddlCorr = (vv - w - H) * 60 + kUpperLimbConstant;
    }

    // 15-17: rounding of the parts and the total.
    s.AddlCorr = Int(s.AddlCorr * 10 + 0.5) / 10;
    s.AddlRef = Int(s.AddlRef * 10 + 0.5) / 10;
    if (srForm) {
        s.TotalCorr = s.AddlCorr + s.MainCorr - s.AddlRef;
        if (body == kMoonUpperLimb)
            s.TotalCorr = s.TotalCorr - kUpperLimbOffset;
    }
    // Rounds halves away from zero. For example, -2.25 becomes -(22.5 + 0.5 → 23)/10 = -2.3.
    s.TotalCorr = Sgn(s.TotalCorr) * Int(std::fabs(s.TotalCorr) * 10 + 0.5) / 10;

    // 18: Ho and its parts. Minutes that round to 60.0 carry away from zero,
    // so that a negative Ho never prints as -1 deg 60.0'.
    s.Ho = s.Ha + s.TotalCorr;
    s.HoDeg = std::trunc(s.Ho / 60);
    s.HoMin = Int((s.Ho - 60 * s.HoDeg) * 10 + 0.5) / 10;
    // For example, Ho = 2999.97' gives 49° and 59.97', whose minutes round to 60.0. They carry to
    // 50° 00.0'.
    if (s.HoMin == 60.0) {
        s.HoMin = 0;
        s.HoDeg = s.HoDeg + 1;
    } else if (s.HoMin == -60.0) {
        s.HoMin = 0;
        s.HoDeg = s.HoDeg - 1;
    }

    // 19: ha's display parts, the minutes unrounded.
    const double haDeg = std::trunc(s.Ha / 60);
    // HaMin is a magnitude, so the sign of Ha lies only in the degrees.
    s.HaMin = std::fabs(s.Ha - 60 * haDeg);
    double shownDeg = haDeg;
    if (Int(s.HaMin * 10 + 0.5) / 10 == 60.0) {
        s.HaMin = 0;
        // For example, Ha = 119.97' gives 1° and 59.97', which rounds to 60.0. It is shown as 2°
        // 00'; -119.97' is shown as -2°.
        shownDeg = s.Ha < 0 ? haDeg - 1 : haDeg + 1;
    }
    s.HaDeg = Whole<std::int16_t>(shownDeg);
}

} // namespace core::tools::sight_reduction
