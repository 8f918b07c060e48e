/*
 * Works a sight by Ageton's method in two table forms chosen by optOriginal. The original form
 * uses half-minute entries and tenths of table units below 239; the compact form uses whole
 * minutes and tenths below 166. HO211 enters t and Dec at the table step, then adds and subtracts
 * the cosecant-based A and secant-based B values, turning A back into an angle through AngleOfA,
 * to reach R, K, K~L, Hc and Z. Display211 prints the stored values through HO211FormWriter, and
 * HO211Step keeps them from Reduce for WriteForm, which must follow.
 */
#include "core/tools/methods/ho211.h"

#include "core/frame/field_value.h"
#include "core/frame/rounding.h"
#include "core/tools/methods/ho211_form.h"
#include "core/tools/methods/work_form.h"
#include "core/tools/sight_reduction/whole_number.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core::tools::methods {

using core::frame::Canvas;
using core::frame::FieldValue;
using core::frame::Int;
using core::frame::Tab;
using core::tools::sight_reduction::Whole;

namespace {

constexpr double kToRad = std::numbers::pi / 180;

/// The Compact tables' t minutes: a half that the subtraction left a hair
/// below 0.5 still goes up.
constexpr double kCompactTBias = 0.50000001;

// Rounds after the float cast: tenths while TableTenths211 holds, whole units from there on, so
// original 238.46 prints as 238.5 and 300.4 as 300.
float TableValue(double logValue, bool original)
{
    const auto v = static_cast<float>(logValue);
    if (TableTenths211(v, original))
        return static_cast<float>(Int(static_cast<double>(10.0F * v) + 0.5) / 10);
    return static_cast<float>(Int(static_cast<double>(v) + 0.5));
}

bool SameNames(const MethodsControls& c) { return c.cboL == c.cboDec; }

} // namespace

float Tenths211(double x) { return static_cast<float>(Int(10 * x + 0.5) / 10); }

// Original minutes go to the half minute, compact minutes to the whole: original 20.4958 degrees
// has 29.75', stepped to 30.0'; compact 20.9958 has 59.75', stepped to 60 and carried to 21
// degrees 0'.
TableEntry EntryAtStep211(double degrees, bool original)
{
    TableEntry e;
    double d = Int(degrees);
    const double m = (degrees - d) * 60;
    double step = original ? Int(2 * m + 0.5) / 2 : Int(m + 0.5);
    if (step >= 60) {
        step -= 60;
        d += 1;
    }
    e.deg = Whole<std::int16_t>(d);
    e.min = step;
    return e;
}

// Compact t minutes are rounded with kCompactTBias in place of 0.5; the original tables use
// EntryAtStep211 as it is.
TableEntry TEntry211(double meridianAngle, bool original)
{
    if (original)
        return EntryAtStep211(meridianAngle, true);
    TableEntry e;
    double d = Int(meridianAngle);
    double step = Int((meridianAngle - d) * 60 + kCompactTBias);
    if (step >= 60) {
        step -= 60;
        d += 1;
    }
    e.deg = Whole<std::int16_t>(d);
    e.min = step;
    return e;
}

// Ho stays exact while HoDeg and HoMin are rounded, the minutes keeping their sign: compact -12.4'
// gives HoMin -12.
ObservedAltitude211 ReadHo211(const MethodsControls& c, bool original)
{
    ObservedAltitude211 o;
    const double deg = FieldValue(c.txtHoDeg);
    const double min = FieldValue(c.txtHoMin);
    o.Ho = deg + min / 60;
    o.HoDeg = Int(deg + 0.5);
    const double magnitude = original ? Int(10 * std::fabs(min) + 0.5) / 10 : Int(std::fabs(min) + 0.5);
    o.HoMin = min < 0 ? -magnitude : magnitude;
    return o;
}

// Adds 360 in a loop and tests |lha| for the fmod, so large negative differences come back too:
// GHA 10 with Lo 355 E (-355) gives 365, then 5.
double LocalHourAngle211(double gha, double lo)
{
    double lha = gha - lo;
    if (std::fabs(lha) >= 4 * 360)
        lha = std::fmod(lha, 360);
    while (lha >= 360)
        lha -= 360;
    while (lha < 0)
        lha += 360;
    return lha;
}

bool TableTenths211(double value, bool original) { return original ? value < 239 : value < 166; }

// A of the tables, 100000 log csc x. Callers refuse a t or Dec entry of 0 first, since csc 0 has
// no value.
float Csc211(double x, bool original) { return TableValue(100000 * std::log10(1 / std::sin(x * kToRad)), original); }

float Sec211(double x, bool original) { return TableValue(100000 * std::log10(1 / std::cos(x * kToRad)), original); }

// Inverse of A: x = asin(10^(-A/100000)), so A 30103 gives a sine of 0.5 and 30 degrees; an A of 0
// or less gives 90.
double AngleOfA(double a)
{
    if (a <= 0)
        return 90;
    return std::asin(std::pow(10.0, -a / 100000)) / kToRad;
}

double RoundToStep211(double minutes, bool original)
{
    return original ? Int(2 * minutes + 0.5) / 2 : Int(minutes + 0.5);
}

std::string HO211TooSmallT(bool original)
{
    return original ? "For Original H.O. 211 without interpolation, meridian angle t must be at least 0.3'."
                    : "For Compact H.O. 211 without interpolation, meridian angle t must be at least 0.5'.";
}

std::string HO211TooSmallDec(bool original)
{
    return original ? "For Original H.O. 211 without interpolation, Dec must be at least 0.3'."
                    : "For Compact H.O. 211 without interpolation, Dec must be at least 0.5'.";
}

// Writes vars' LHA and the t entry, t being LHA or 360 - LHA. Returns the refusal message when t
// steps to 0, and an empty string otherwise.
std::string EnterMeridianAngle211(MethodsVariables& v, Entries211& e)
{
    v.LHA = LocalHourAngle211(v.GHA, v.Lo);
    e.MerAngle = v.LHA <= 180 ? v.LHA : 360 - v.LHA;
    e.t = TEntry211(e.MerAngle, e.original);
    e.tEntry = e.t.Value();
    return e.tEntry == 0 ? HO211TooSmallT(e.original) : std::string();
}

// Only the minutes are stepped; the degrees go in as typed, and the name is left out.
std::string EnterDeclination211(const MethodsControls& c, Entries211& e)
{
    e.DecMin = RoundToStep211(FieldValue(c.txtDecMin), e.original);
    e.DecEntry = FieldValue(c.txtDecDeg) + e.DecMin / 60;
    return e.DecEntry == 0 ? HO211TooSmallDec(e.original) : std::string();
}

double LatitudeMinutes211(const MethodsControls& c, bool original)
{
    return original ? FieldValue(c.txtLMin) : Int(FieldValue(c.txtLMin) + 0.5);
}

HO211Outcome HO211(const MethodsControls& c, MethodsVariables& v)
{
    HO211Outcome out;
    HO211Values& h = out.values;
    const bool orig = c.optOriginal;
    h.original = orig;

    // Meridian angle t as the entry.
    out.message = EnterMeridianAngle211(v, h);
    if (!out.message.empty()) {
        out.refused = true;
        return out;
    }
    h.At = Csc211(h.tEntry, orig);

    // Declination entry, without its name.
    out.message = EnterDeclination211(c, h);
    if (!out.message.empty()) {
        out.refused = true;
        return out;
    }
    h.Bd = Sec211(h.DecEntry, orig);
    h.Ad = Csc211(h.DecEntry, orig);

    // R and K.
    h.AR = Tenths211(h.At + h.Bd);
    h.AR2 = h.AR;
    h.R = AngleOfA(h.AR);
    h.REntry = EntryAtStep211(h.R, orig);
    h.BR = Sec211(h.REntry.Value(), orig);
    h.BR2 = h.BR;
    // A(K) = A(d) - B(R), floored at 0, where AngleOfA gives a K of 90.
    h.AK = std::max(0.0F, Tenths211(static_cast<double>(h.Ad) - h.BR));
    h.K = AngleOfA(h.AK);
    // The band is tested on K before its supplement is taken for a t above 90.
    if (h.K >= 82 && h.K <= 98) {
        // The weak zone: the B value of R itself, not of its entry.
        h.interpolated = true;
        h.BR = Sec211(h.R, orig);
        h.BR2 = h.BR;
        h.AK = std::max(0.0F, Tenths211(static_cast<double>(h.Ad) - h.BR));
        h.K = AngleOfA(h.AK);
    }
    if (h.tEntry > 90)
        h.K = 180 - h.K;
    h.KEntry = EntryAtStep211(h.K, orig);

    // K ~ L.
    h.LatDeg = FieldValue(c.txtLDeg);
    h.LatMin = LatitudeMinutes211(c, orig);
    h.Lat = h.LatDeg + h.LatMin / 60;
    const double kPrime = h.KEntry.Value();
    // Same names give |L - K|, contrary names K + L: K 40 S with L 30 N gives 70.
    h.KL = SameNames(c) ? std::fabs(h.Lat - kPrime) : kPrime + h.Lat;
    h.KLEntry = EntryAtStep211(h.KL, orig);
    const double e = h.KLEntry.Value();
    // A K~L above 90 is read in the B table at its supplement.
    h.BKL = Sec211(e <= 90 ? e : 180 - e, orig);

    // Hc.
    h.AHc = Tenths211(static_cast<double>(h.BR2) + h.BKL);
    h.HcExact = AngleOfA(h.AHc);
    h.HcAbs = EntryAtStep211(h.HcExact, orig);
    h.HcEntry = h.HcAbs.Value();
    v.Htot = h.HcExact;
    if (h.KL > 90) {
        // Below the celestial horizon.
        h.HcEntry = -h.HcEntry;
        v.Htot = -h.HcExact;
    }
    v.Hc = v.Htot;
    h.BHc = Sec211(h.HcEntry, orig);

    // Ho as typed and the intercept from the printed parts.
    const ObservedAltitude211 ho = ReadHo211(c, orig);
    h.Ho = ho.Ho;
    h.HoDeg = ho.HoDeg;
    h.HoMin = ho.HoMin;
    // Intercept in minutes from the stepped Hc and the rounded Ho, positive when Hc is greater: Hc
    // 35 12', Ho 35 05' gives 7.
    const double s = h.HcEntry > 0 ? 1 : (h.HcEntry < 0 ? -1 : 0);
    v.a = s * (60 * h.HcAbs.deg + h.HcAbs.min) - (60 * h.HoDeg + h.HoMin);

    // Azimuth.
    const float az = h.AR2 - h.BHc;
    // A(Z) = A(R) - B(Hc); zero or less leaves Z at 90, with AZ printed as 0.
    double z = 90;
    if (az <= 0) {
        h.AZ = 0;
    } else {
        z = AngleOfA(az);
        h.AZ = Tenths211(az);
    }
    // Z stands only when K exceeds L with the same names; otherwise its supplement is taken, so Z
    // 50 becomes 130.
    if (!(h.K > h.Lat && SameNames(c)))
        z = 180 - z;
    v.Z = z;
    h.ZEntry = EntryAtStep211(z, orig);
    // North: Z 50 gives Zn 50 east or 310 west. South: Z 50 gives 130 east or 230 west.
    const bool east = v.LHA > 180;
    if (c.cboL == kSouth)
        v.ZN = east ? 180 - z : 180 + z;
    else
        v.ZN = east ? z : 360 - z;

    // L becomes the latitude as entered into the tables (compact minutes rounded), negative for
    // south.
    v.L = c.cboL == kSouth ? -h.Lat : h.Lat;
    return out;
}

void Display211(const MethodsControls& c, const MethodsVariables& v, const HO211Values& h, Canvas& canvas)
{
    // HO211FormWriter places each value by column through Angle, ByTable and ByFraction. The
    // compact layout adds extra arrow text, and the ** note and the two rule lines appear only
    // when KZone holds.
    HO211FormWriter f(h.original, canvas);
    const bool zone = h.KZone();
    const bool compact = !h.original;
    const std::string_view side = v.LHA <= 180 ? "W" : "E";

    f.Line().Add({Tab(24), "INTERCEPT and AZIMUTH by AGETON'S METHOD (H.O. 211)"});
    f.End();

    f.Line().Add({"t*"});
    f.Angle(11, h.t.deg, h.t.min);
    f.Line().Add({side});
    f.ByTable(25, "A", h.At);
    f.End();

    f.Line().Add({"Dec*"});
    f.Angle(11, FieldValue(c.txtDecDeg), h.DecMin);
    f.Line().Add({c.cboDec});
    f.ByTable(25, "B+", h.Bd);
    f.ByTable(45, "A", h.Ad);
    f.End();

    f.ByFraction(25, "A", h.AR);
    f.ByTable(45, "B-", h.BR);
    if (zone)
        f.Line().Add({"**"});
    f.ByTable(65, "B", h.BR2);
    f.ByFraction(85, "A", h.AR2);
    f.End();

    f.Line().Add({"K"});
    f.Angle(11, h.KEntry.deg, h.KEntry.min);
    f.Line().Add({c.cboDec, "  <- <- <- <- <- <- <-"});
    if (compact)
        f.Line().Add({" <- "});
    f.ByFraction(45, "A", h.AK);
    f.End();

    f.Line().Add({"DR L"});
    f.Angle(11, h.LatDeg, h.LatMin);
    f.Line().Add({c.cboL});
    f.End();

    f.Line().Add({"K ~ L"});
    f.Angle(11, h.KLEntry.deg, h.KLEntry.min);
    f.Line().Add({"  -> -> -> -> -> -> -> -> -> -> -> -> -> ->"});
    if (compact)
        f.Line().Add({" -> "});
    f.ByTable(65, "B+", h.BKL);
    f.End();

    f.Line().Add({"Hc"});
    f.Angle(11, h.HcAbs.deg, h.HcAbs.min, h.KL > 90);
    f.Line().Add({"  <- <- <- <- <- <- <- <- <- <- <- <- <- <- "});
    if (compact)
        f.Line().Add({"<- "});
    f.ByFraction(65, "A", h.AHc);
    f.ByTable(85, "B-", h.BHc);
    f.End();

    f.Line().Add({"Ho"});
    f.Angle(11, h.HoDeg, h.HoMin);
    // Toward and Away compare the exact Ho with the signed Hc entry, not v.a.
    if (h.Ho > h.HcEntry)
        f.Line().Add({"    Observed greater - Toward"});
    else if (h.Ho < h.HcEntry)
        f.Line().Add({"    Computed greater - Away"});
    f.End();

    // a prints whole for compact and to 0.1 for original; its T or A comes from the same
    // comparison as above.
    const std::string a = F(std::fabs(v.a), compact ? "0" : "0.0");
    const std::string_view towardAway = h.HcEntry < h.Ho ? "T" : (h.HcEntry > h.Ho ? "A" : " ");
    f.Line().Add({"a", Tab(15 - WholeWidth(a)), a, " miles ", towardAway, Tab(30), "Zn", Tab(33), F(v.ZN, "000"), kDeg,
                  " <- <- <- <- <- ", Tab(53), "Z ", c.cboL, " ", F(h.ZEntry.deg, "0"), kDeg,
                  F(h.ZEntry.min, f.MinPattern()), "'", v.LHA <= 180 ? " W" : " E", " <- <- <- <- <- "});
    if (compact)
        f.Line().Add({"<-"});
    f.ByFraction(85, "A", h.AZ);
    f.End();

    f.Line().Add({Tab(30), "EP L ", PositionText(v.EPLDeg, v.EPLMin, NorthSouth(v.EPL)), "      EP Lo ",
                  PositionText(v.EPLoDeg, v.EPLoMin, WestEast(v.EPLo), v.EPLoUndefined)});
    f.End();

    f.Line().Add({"*Table entry values"});
    if (zone)
        f.Line().Add({Tab(23), "**If K is between 82", kDeg, " and 98", kDeg, " this B is interpolated."});
    f.End();
    if (zone) {
        f.Line().Add({Tab(25), "YELM rule:  Discard the sight if K is between 82", kDeg, " and 98", kDeg});
        f.End();
        f.Line().Add({Tab(36), " or use Sadler Technique."});
        f.End();
    }
}

std::vector<Shown> HO211Step::OptionControls() const
{
    std::vector<Shown> changes = HideAllOptions();
    changes.push_back({Control::frame211, true});
    return changes;
}

// Both refusal messages come from HO211's entry steps. On success a second frame211 entry, set to
// shown, follows the hiding one, and the position step starts from the DR.
MethodResult HO211Step::Reduce(const MethodsControls& controls, MethodsVariables& vars, Canvas& canvas)
{
    MethodResult result;
    canvas.Clear();
    result.controls = {{Control::frame211, false}, {Control::Line6, false},  {Control::Line7, false},
                       {Control::Line8, false},    {Control::Line9, false},  {Control::Line10, false},
                       {Control::Line11, false}};
    HO211Outcome out = HO211(controls, vars);
    if (out.refused) {
        result.refused = true;
        result.messages.push_back(out.message);
        return result;
    }
    result.controls.push_back({Control::frame211, true});
    values_ = out.values;
    result.position = PositionStep::FromDR;
    return result;
}

std::vector<Shown> HO211Step::WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                        Canvas& canvas) const
{
    // chkSadler is shown only for the K band that Display211 marks with its notes.
    std::vector<Shown> changes = BeginWorkForm(canvas, false);
    for (const Control shown : {Control::Line6, Control::Line7, Control::Line8, Control::Line9, Control::Line10,
                                Control::Line11})
        changes.push_back({shown, true});
    Display211(controls, vars, values_, canvas);
    if (values_.KZone())
        changes.push_back({Control::chkSadler, true});
    return changes;
}

} // namespace core::tools::methods
