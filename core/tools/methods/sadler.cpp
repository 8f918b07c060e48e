/*
 * Reduces a sight by Sadler's two-part altitude with the H.O. 211 A and B values, and prints its
 * work form. Sadler first takes the meridian angle and declination entries through H.O. 211's
 * entry helpers, refusing on their messages or on a t entry of 90. It then forms h1 from A(d) +
 * A(L), h2 from B sums less B of the mean of h1 and Ho, Hc = h1' + h2', and Z from B(d) + A(t) -
 * B(Hc). K comes from an H.O. 211 reduction run on a copy of the variables. SadlerStep::Reduce
 * stores the values only when the sight is not refused, and WriteForm prints them through
 * DisplaySadler.
 */
#include "core/tools/methods/sadler.h"

#include "core/frame/field_value.h"
#include "core/frame/rounding.h"
#include "core/tools/methods/ho211_form.h"
#include "core/tools/methods/work_form.h"
#include "core/tools/sight_reduction/whole_number.h"

#include <cmath>
#include <string_view>

namespace core::tools::methods {

using core::frame::Canvas;
using core::frame::FieldValue;
using core::frame::Int;
using core::frame::Tab;
using core::tools::sight_reduction::Whole;

namespace {

/// |x| in whole degrees and minutes rounded to whole minutes (Compact) or
/// tenths (Original), a 60 carried.
TableEntry MinutesOrTenths(double x, bool original)
{
    // The sign is dropped here and printed by the form. For 23.4995 degrees, m is 29.97: Original
    // gives Int(299.7 + 0.5) / 10 = 30.0, and Compact gives 30.
    const double magnitude = std::fabs(x);
    double d = Int(magnitude);
    const double m = (magnitude - d) * 60;
    double r = original ? Int(10 * m + 0.5) / 10 : Int(m + 0.5);
    // For 12.9999, Original rounds 59.994 to 60.0, which becomes 13 degrees 0.0 minutes.
    if (r >= 60) {
        r -= 60;
        d += 1;
    }
    return {Whole<std::int16_t>(d), r};
}

/// The sign of Ho - Hc. Ho is typed in decimals of a minute and Hc summed
/// from parts at the table's step, so a difference of less than a millionth
/// of a minute, far below anything a box can type, is left by the binary sums
/// alone: the two are equal.
int ObservedAgainstComputed(double ho, double hc)
{
    const double minutes = (ho - hc) * 60;
    if (std::fabs(minutes) < 1e-6)
        return 0;
    return minutes > 0 ? 1 : -1;
}

} // namespace

std::string SadlerTAt90(bool original)
{
    // The message gives 0.3' (Original) or 0.5' (Compact), while Sadler's check is the t entry
    // equal to 90.
    return original ? "For Sadler Technique using Original H.O. 211 without interpolation, meridian angle t must be at "
                      "least 0.3' away from 90\u00BA."
                    : "For Sadler Technique using Compact H.O. 211 without interpolation, meridian angle t must be at "
                      "least 0.5' away from 90\u00BA.";
}

SadlerOutcome Sadler(const MethodsControls& c, MethodsVariables& v)
{
    SadlerOutcome out;
    SadlerValues& s = out.values;
    const bool orig = c.optOriginal;
    s.original = orig;

    // On a non-empty message nothing further is computed and the sight is refused.
    out.message = EnterMeridianAngle211(v, s);
    if (!out.message.empty()) {
        out.refused = true;
        return out;
    }
    // A t entry of exactly 90 is refused with Sadler's own message, and handToHO211 makes the step
    // name H.O. 211 to run next.
    if (s.tEntry == 90) {
        out.refused = true;
        out.handToHO211 = true;
        out.message = SadlerTAt90(orig);
        return out;
    }
    // B takes 180 - t above 90, so t 120 looks up B(60); At takes the t entry unchanged.
    s.Bt = Sec211(s.tEntry < 90 ? s.tEntry : 180 - s.tEntry, orig);
    s.At = Csc211(s.tEntry, orig);

    out.message = EnterDeclination211(c, s);
    if (!out.message.empty()) {
        out.refused = true;
        return out;
    }

    // K of these entries, for the azimuth's side: an H.O. 211 reduction on a
    // copy, so that nothing of this run is disturbed.
    {
        MethodsVariables scratch = v;
        const HO211Outcome ho211 = HO211(c, scratch);
        // Only K is kept; every write into the copy is dropped at the closing brace.
        s.K = ho211.values.K;
    }

    // lat is |L| as DecimalDegrees left it, not the printed LatDeg and LatMin.
    const double lat = std::fabs(v.L);
    s.Ad = Csc211(s.DecEntry, orig);
    s.Bd = Sec211(s.DecEntry, orig);
    s.BL = Sec211(lat, orig);
    s.LatDeg = FieldValue(c.txtLDeg);
    s.LatMin = LatitudeMinutes211(c, orig);

    // h1: sin h1 = sin L sin d; a latitude of 0 has no A value and h1 is 0.
    s.latitudeZero = lat == 0;
    if (!s.latitudeZero) {
        s.AL = Csc211(lat, orig);
        // Ah1 is rounded to 0.1 before its angle is read; contrary names make h1 negative.
        s.Ah1 = Tenths211(static_cast<double>(s.Ad + s.AL));
        s.h1 = AngleOfA(s.Ah1);
        if (c.cboL != c.cboDec)
            s.h1 = -s.h1;
    }
    // |h1| is put at the version's step; h1's sign is applied again when Hc is formed.
    s.h1Abs = EntryAtStep211(std::fabs(s.h1), orig);

    // The mean of h1 and Ho stands in for the mean of h1 and Hc.
    s.h1Ho = s.h1 + v.Ho;
    s.h1HoAbs = MinutesOrTenths(s.h1Ho, orig);
    s.hMid = s.h1Ho / 2;
    s.hMidAbs = MinutesOrTenths(s.hMid, orig);
    // The sum and mean are rounded only for printing, and BhMid uses the unrounded mean.
    s.BhMid = Sec211(s.hMid, orig);

    // h2, below the horizon's side for t above 90.
    s.Ah2 = s.Bd + s.Bt + s.BL - s.BhMid;
    // Unlike Ah1, Ah2 is not rounded to 0.1 before its angle is read.
    s.h2 = AngleOfA(s.Ah2);
    if (s.tEntry > 90)
        s.h2 = -s.h2;
    s.h2Floor = EntryAtStep211(s.h2, orig);

    // Hc from the rounded parts.
    const double h1Rounded = (s.h1 < 0 ? -1 : 1) * s.h1Abs.Value();
    s.Hc = h1Rounded + s.h2Floor.deg + s.h2Floor.min / 60;
    const double hcAbs = std::fabs(s.Hc);
    double hcDeg = Int(hcAbs);
    double hcMin = (hcAbs - hcDeg) * 60;
    // A floating sum that gives 60.0 minutes is carried into the degrees.
    if (hcMin >= 60) {
        hcMin -= 60;
        hcDeg += 1;
    }
    s.HcDeg = Whole<std::int16_t>(hcDeg);
    s.HcMin = hcMin;
    v.Hc = s.Hc;
    v.Htot = s.Hc;
    // An |Hc| above 90 is folded to 180 - |Hc| for its B value.
    s.BHc = Sec211(hcAbs <= 90 ? hcAbs : 180 - hcAbs, orig);

    const ObservedAltitude211 ho = ReadHo211(c, orig);
    s.Ho = ho.Ho;
    s.HoDeg = ho.HoDeg;
    s.HoMin = ho.HoMin;
    const double sign = s.Hc > 0 ? 1 : (s.Hc < 0 ? -1 : 0);
    // a comes from the printed parts, positive when Hc is above Ho. Original keeps tenths: Hc 18
    // degrees 40.0 minutes against Ho 18 degrees 35.3 minutes gives 1120 - 1115.3 = 4.7.
    v.a = sign * (60 * s.HcDeg + s.HcMin) - (60 * s.HoDeg + s.HoMin);

    // Azimuth.
    const float az = s.Bd + s.At - s.BHc;
    double z = 90;
    // An az of 0 or less gives Z = 90 and prints AZ as 0; otherwise Z is the angle of the
    // unrounded az, and AZ is kept to tenths for the form.
    if (az <= 0) {
        s.AZ = 0;
    } else {
        z = AngleOfA(az);
        s.AZ = Tenths211(az);
    }
    // With K from the H.O. 211 copy, Z is kept as read only when K exceeds |L| with same names;
    // otherwise it is 180 - Z.
    if (!(s.K > lat && c.cboL == c.cboDec))
        z = 180 - z;
    // Z and ZN stay unrounded; only ZEntry is put at the step, for printing.
    v.Z = z;
    s.ZEntry = EntryAtStep211(z, orig);
    const bool east = v.LHA > 180;
    if (c.cboL == kSouth)
        v.ZN = east ? 180 - z : 180 + z;
    else
        v.ZN = east ? z : 360 - z;
    return out;
}

void DisplaySadler(const MethodsControls& c, const MethodsVariables& v, const SadlerValues& s, Canvas& canvas)
{
    HO211FormWriter f(s.original, canvas);
    const bool compact = !s.original;

    f.Line().Add({Tab(22), "INTERCEPT and AZIMUTH by SADLER'S TECHNIQUE (H.O. 211)"});
    f.End();

    f.Line().Add({"t*"});
    f.Angle(12, s.t.deg, s.t.min);
    // An LHA of 180 or less is west.
    f.Line().Add({v.LHA <= 180 ? "W" : "E", " -> -> -> -> -> -> -> -> "});
    f.ByTable(45, "B", s.Bt);
    f.ByTable(65, "A", s.At);
    f.End();

    f.Line().Add({"Dec*"});
    f.Angle(12, FieldValue(c.txtDecDeg), s.DecMin);
    f.Line().Add({c.cboDec});
    f.ByTable(25, "A", s.Ad);
    f.ByTable(45, "B+", s.Bd);
    // Bd is printed twice because it enters both the h2 sum and the azimuth sum.
    f.ByTable(65, "B+", s.Bd);
    f.End();

    // A latitude of 0 has no A value: its A cells stay empty.
    f.Line().Add({"DR L"});
    f.Angle(12, s.LatDeg, s.LatMin);
    f.Line().Add({c.cboL});
    if (s.latitudeZero)
        f.Line().Add({Tab(25), "A+"});
    else
        f.ByTable(25, "A+", s.AL);
    f.ByTable(45, "B+", s.BL);
    f.End();

    f.Line().Add({"h1"});
    f.Angle(12, s.h1Abs.deg, s.h1Abs.min, s.h1 < 0);
    f.Line().Add({"  <-  "});
    if (s.latitudeZero)
        f.Line().Add({Tab(25), "A"});
    else
        f.ByTable(25, "A", s.Ah1);
    f.End();

    f.Line().Add({"Ho"});
    f.Angle(12, s.HoDeg, s.HoMin);
    f.End();

    f.Line().Add({"h1+Ho"});
    f.Angle(12, s.h1HoAbs.deg, s.h1HoAbs.min, s.h1Ho < 0);
    f.End();

    f.Line().Add({"(h1+Ho)/2"});
    f.Angle(12, s.hMidAbs.deg, s.hMidAbs.min, s.hMid < 0);
    f.Line().Add({" -> -> -> -> -> -> -> -> "});
    f.ByTable(45, "B-", s.BhMid);
    f.End();

    {
        // h2 is printed from its rounded parts as a magnitude with a minus flag, so -2 degrees
        // with 30 minutes prints as 1 degree 30 minutes, negative.
        const double h2Rounded = std::fabs(s.h2Floor.deg + s.h2Floor.min / 60);
        const double deg = Int(h2Rounded);
        f.Line().Add({"h2"});
        f.Angle(12, deg, (h2Rounded - deg) * 60, s.h2 < 0);
        f.Line().Add({" <- <- <- <- <- <- <- <- "});
        f.ByTable(45, "A", s.Ah2);
        f.End();
    }

    f.Line().Add({"Hc(h1+h2)"});
    f.Angle(12, s.HcDeg, s.HcMin, s.Hc < 0);
    f.Line().Add({" -> -> -> -> -> -> -> -> -> -> -> -> -> -> -> "});
    f.ByTable(65, "B-", s.BHc);
    f.End();

    // The side is Ho as typed against Hc, not their printed minutes: an Ho
    // a few tenths above Hc is Toward over an intercept that prints 0.
    const int side = ObservedAgainstComputed(s.Ho, s.Hc);
    f.Line().Add({"Ho"});
    f.Angle(12, s.HoDeg, s.HoMin);
    if (side > 0)
        f.Line().Add({"    Observed greater - Toward"});
    else if (side < 0)
        f.Line().Add({"    Computed greater - Away"});
    f.End();

    const double magnitude = std::fabs(v.a);
    const std::string wholeBefore = F(Int(magnitude), "0");
    // The letter follows the same side as the line above, not a's rounded value.
    const std::string_view towardAway = side > 0 ? "T" : (side < 0 ? "A" : "");
    // The tab moves back by the width of a's whole part, so its units digit stays in column 15.
    f.Line().Add({"a", Tab(16 - static_cast<int>(wholeBefore.size())), F(magnitude, compact ? "0" : "0.0"), " miles ",
                  towardAway, Tab(28), "Zn", Tab(31), F(v.ZN, "000"), kDeg, " <- <- ", Tab(42), "Z ", c.cboL, " ",
                  F(s.ZEntry.deg, "0"), kDeg, F(s.ZEntry.min, f.MinPattern()), "'", v.LHA <= 180 ? " W" : " E",
                  " <- <- "});
    if (compact)
        f.Line().Add({"<-"});
    f.ByFraction(65, "A", s.AZ);
    f.End();

    f.Line().Add({Tab(25), "EP L ", PositionText(v.EPLDeg, v.EPLMin, NorthSouth(v.EPL)), "    EP Lo ",
                  PositionText(v.EPLoDeg, v.EPLoMin, WestEast(v.EPLo), v.EPLoUndefined)});
    f.End();
    f.End();
    f.Line().Add({Tab(25), "*Table entry values"});
    f.End();
}

std::vector<Shown> SadlerStep::OptionControls() const
{
    return {{Control::frame211, true},
            {Control::chkDSD, false},
            {Control::frameNASRUsing, false},
            {Control::frame214, false},
            {Control::Label9, false}};
}

MethodResult SadlerStep::Reduce(const MethodsControls& controls, MethodsVariables& vars, Canvas& canvas)
{
    MethodResult result;
    canvas.Clear();
    // On refusal the H.O. 211 frame stays hidden; it is shown again only after a successful
    // reduction.
    result.controls = {{Control::frame211, false}, {Control::Line6, false},  {Control::Line7, false},
                       {Control::Line8, false},    {Control::Line9, false},  {Control::Line10, false},
                       {Control::Line11, false}};
    SadlerOutcome out = Sadler(controls, vars);
    if (out.refused) {
        result.refused = true;
        result.messages.push_back(out.message);
        // t at 90: after the message, the chain goes on with H.O. 211.
        if (out.handToHO211)
            result.then = Method::HO211;
        return result;
    }
    result.controls.push_back({Control::frame211, true});
    values_ = out.values;
    result.position = PositionStep::FromDR;
    return result;
}

std::vector<Shown> SadlerStep::WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                         Canvas& canvas) const
{
    std::vector<Shown> changes = BeginWorkForm(canvas, false);
    // Rules Line14 to Line16 belong to this form and are shown after BeginWorkForm.
    for (const Control shown : {Control::Line14, Control::Line15, Control::Line16})
        changes.push_back({shown, true});
    DisplaySadler(controls, vars, values_, canvas);
    return changes;
}

} // namespace core::tools::methods
