/*
 * Reduces a sight with the S-Table's logarithmic values and prints its work form. STable turns the
 * LHA, declination and latitude into whole-minute entries. It looks up S and C values kept to
 * 0.001 through CscS, SecS and KeepS, and uses AngleOfS to turn each summed value back into an
 * angle, working through R, K, K~L, Hc and Z in turn. Its results go into the shared variables,
 * and the table values come back as an STableValues. STableStep::Reduce clears the canvas, runs
 * STable and stores the values; WriteForm later passes those stored values to DisplaySTable, so
 * Reduce must run first.
 */
#include "core/tools/methods/s_table.h"

#include "core/frame/field_value.h"
#include "core/frame/rounding.h"
#include "core/tools/methods/ho211_form.h"
#include "core/tools/methods/work_form.h"
#include "core/tools/sight_reduction/whole_number.h"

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
// The two table scales: each value is log10 of a cosecant or secant times one of these, chosen by
// the Farley option.
constexpr double kPepperday = 94.2932531;
constexpr double kFarley = 100;
/// The LHA's minutes: a half that the subtraction left a hair below 0.5
/// still goes up.
constexpr double kLHABias = 0.50000001;

double Scale(bool farley) { return farley ? kFarley : kPepperday; }

float LogTimesScale(double ratio, bool farley)
{
    // The log is taken in float before scaling, so the result carries float precision until KeepS
    // rounds it; a ratio of 2 gives 0.30103 times 100, about 30.103 under Farley.
    const auto v = static_cast<float>(std::log10(ratio));
    return static_cast<float>(static_cast<double>(v) * Scale(farley));
}

/// x (0 or more) in whole degrees and whole minutes, a 60 carried.
TableEntry WholeMinutes(double x, double bias = 0.5)
{
    // Int rounds toward minus infinity, so x must not be negative. For 12.9999, d is 12 and m is
    // Int(59.994 + 0.5) = 60, which is carried to 13 degrees 0 minutes.
    double d = Int(x);
    double m = Int((x - d) * 60 + bias);
    if (m >= 60) {
        m -= 60;
        d += 1;
    }
    return {Whole<std::int16_t>(d), m};
}

} // namespace

float CscS(double x, bool farley)
{
    // The cosecant's magnitude is the same for x and 360 - x, so 300 reads as 60.
    if (x > 180)
        x = 360 - x;
    // Exactly 0 returns a fixed large value rather than dividing by sin 0.
    if (x == 0)
        return farley ? 1000.0F : 999.999F;
    return LogTimesScale(1 / std::sin(x * kToRad), farley);
}

float SecS(double x, bool farley)
{
    // Across 90 to 270 the cosine is zero or negative; shifting by 180 gives the same magnitude
    // with a positive sign. For example, 120 becomes -60, with sec 2.
    if (x >= 90 && x <= 270)
        x -= 180;
    return LogTimesScale(1 / std::cos(x * kToRad), farley);
}

// Half up to three decimals: 1.23456 gives Int(1234.56 + 0.5) / 1000 = 1.235, then back to float.
float KeepS(double value) { return static_cast<float>(Int(1000 * value + 0.5) / 1000); }

double AngleOfS(double s, bool farley)
{
    if (s <= 0)
        return 90;
    // This inverts CscS: csc x = 10^(s/k), so sin x = 10^(-s/k). Under Farley, s = 30.103 gives
    // sin 0.5, which is 30 degrees. An s of 0 or less would ask asin for 1 or more, so the branch
    // above returns 90 instead.
    return std::asin(std::pow(10.0, -s / Scale(farley))) / kToRad;
}

STableValues STable(const MethodsControls& c, MethodsVariables& v)
{
    STableValues s;
    const bool farley = c.optFarley;
    s.farley = farley;

    // The unrounded LHA stays in vars, and every later step uses its whole-minute entry.
    v.LHA = LocalHourAngle211(v.GHA, v.Lo);
    s.lha = WholeMinutes(v.LHA, kLHABias);
    s.LHAEntry = s.lha.Value();
    v.LHADeg = s.lha.deg;
    v.LHAMin = s.lha.min;
    // An LHA entry of 0 skips CscS and KeepS and gives 999.999 directly.
    s.S1 = s.LHAEntry == 0 ? 999.999F : KeepS(CscS(s.LHAEntry, farley));
    // An east LHA is folded to its meridian angle; at 90 or more, K is later taken from 180.
    s.tPrime = s.LHAEntry > 180 ? 360 - s.LHAEntry : s.LHAEntry;

    // The declination to whole minutes (a carry of the conversion kept).
    s.dec = {v.DecDeg, Int(v.DecMin + 0.5)};
    // Rounded minutes of 60 are carried: 20 degrees 59.6 minutes enters as 21 degrees 0 minutes.
    if (s.dec.min >= 60) {
        s.dec.min -= 60;
        s.dec.deg = static_cast<std::int16_t>(s.dec.deg + 1);
    }
    s.DecEntry = s.dec.Value();
    s.C2 = KeepS(SecS(s.DecEntry, farley));
    s.S2 = KeepS(CscS(s.DecEntry, farley));

    // S3 = S(LHA) + C(Dec) is the S value of R, and C3 is then read at R's whole-minute entry.
    s.S3 = s.C2 + s.S1;
    s.R = AngleOfS(s.S3, farley);
    s.REntry = WholeMinutes(s.R);
    s.C3 = KeepS(SecS(s.REntry.Value(), farley));
    // A negative difference is held at 0, which AngleOfS reads as 90.
    s.S4 = std::max(0.0F, s.S2 - s.C3);
    s.K = AngleOfS(s.S4, farley);
    // Inside 82 to 98, C3 is read again from the unrounded R and K is redone from it, and the form
    // marks this cell. Only here is S4 kept to 0.001 after K has been formed from its unrounded
    // value.
    if (s.K >= 82 && s.K <= 98) {
        // The weak zone: the C value of R itself.
        s.interpolated = true;
        s.C3 = KeepS(SecS(s.R, farley));
        s.S4 = std::max(0.0F, s.S2 - s.C3);
        s.K = AngleOfS(s.S4, farley);
        s.S4 = KeepS(s.S4);
    }
    // For a meridian angle of 90 or more, K lies beyond 90 and is taken as 180 - K.
    if (s.tPrime >= 90)
        s.K = 180 - s.K;
    s.KEntry = WholeMinutes(s.K);

    // The latitude degrees come from the box as typed and the minutes are rounded half up; Lat is
    // the unsigned decimal value.
    s.lat = {Whole<std::int16_t>(FieldValue(c.txtLDeg)), Int(FieldValue(c.txtLMin) + 0.5)};
    s.Lat = s.lat.Value();
    const double kPrime = s.KEntry.Value();
    // Same names subtract and contrary names add. With L 40 and K' 25, same names give 15 and
    // contrary names give 65.
    s.KL = c.cboL == c.cboDec ? std::fabs(s.Lat - kPrime) : kPrime + s.Lat;
    s.KLEntry = WholeMinutes(s.KL);
    s.C5 = KeepS(SecS(s.KLEntry.Value(), farley));

    s.SHc = s.C5 + s.C3;
    s.HcExact = AngleOfS(s.SHc, farley);
    s.HcAbs = WholeMinutes(s.HcExact);
    s.HcEntry = s.HcAbs.Value();
    v.Htot = s.HcExact;
    // A K~L above 90 puts the body below the horizon: Hc and Htot turn negative, while HcAbs keeps
    // the magnitude for printing.
    if (s.KL > 90) {
        s.HcEntry = -s.HcEntry;
        v.Htot = -s.HcExact;
    }
    v.Hc = v.Htot;
    s.C6 = KeepS(SecS(s.HcEntry, farley));

    const double hoDeg = FieldValue(c.txtHoDeg);
    // The Ho degrees and minutes are each rounded half up for the form; Ho itself keeps the typed
    // degrees.
    s.HoMin = Int(FieldValue(c.txtHoMin) + 0.5);
    s.HoDeg = Int(hoDeg + 0.5);
    s.Ho = hoDeg + s.HoMin / 60;
    const double sign = s.HcEntry > 0 ? 1 : (s.HcEntry < 0 ? -1 : 0);
    // The intercept is taken in minutes from the printed parts. Hc 30 degrees 15 minutes against
    // Ho 30 degrees 20 minutes gives 1815 - 1820 = -5, with Ho the greater.
    v.a = sign * (60 * s.HcAbs.deg + s.HcAbs.min) - (60 * s.HoDeg + s.HoMin);

    // S7 = S3 - C6 is the S value of Z; a value of 0 or less leaves Z at 90 and prints S7 as 0.
    const float s7 = s.S3 - s.C6;
    double z = 90;
    if (s7 <= 0) {
        s.S7 = 0;
    } else {
        z = AngleOfS(s7, farley);
        s.S7 = KeepS(s7);
    }
    // Only when K exceeds the latitude with same names is the angle kept as read; otherwise Z is
    // 180 minus it.
    if (!(s.K > s.Lat && c.cboL == c.cboDec))
        z = 180 - z;
    z = Int(z + 0.5);
    s.Z = z;
    v.Z = z;
    const bool east = v.LHA > 180;
    // South latitudes give 180 - Z east and 180 + Z west; north latitudes give Z east and 360 - Z
    // west, so a Z of 0 to the west gives 360.
    if (c.cboL == kSouth)
        v.ZN = east ? 180 - z : 180 + z;
    else
        v.ZN = east ? z : 360 - z;
    v.L = c.cboL == kSouth ? -s.Lat : s.Lat;
    return s;
}

namespace {

/// A value with three decimals at label column c: units digit in c + 6.
void ValueS(HO211FormWriter& f, int c, std::string_view label, double value)
{
    const std::string text = F(value, "0.000");
    f.Line().Add({Tab(c), label, Tab(c + 7 - WholeWidth(text)), text});
}

} // namespace

void DisplaySTable(const MethodsControls& c, const MethodsVariables& v, const STableValues& s, Canvas& canvas)
{
    // Every entry is in whole minutes: the Compact patterns of the H.O. 211 forms.
    HO211FormWriter f(false, canvas);
    const bool farley = s.farley;
    // Picks the Pepperday or the Farley name for each cell.
    const auto label = [farley](std::string_view pepperday, std::string_view farleyLabel) {
        return farley ? farleyLabel : pepperday;
    };
    // Farley prints the names of latitude and declination as signs, with south as minus.
    const auto plusMinus = [](const std::string& name) { return std::string_view(name == kSouth ? "-" : "+"); };

    f.Line().Add({Tab(36), "S TABLE SIGHT COMPUTATION"});
    f.End();

    f.Line().Add({"LHA*"});
    // Farley prints an east LHA as a minus sign and 360 - LHA, rounded with the same bias as the
    // entry.
    if (farley && v.LHA > 180) {
        // East of the meridian as a negative angle.
        const TableEntry east = WholeMinutes(360 - v.LHA, kLHABias);
        f.Line().Add({"    -"});
        f.Angle(12, east.deg, east.min);
    } else {
        f.Angle(12, s.lha.deg, s.lha.min);
    }
    ValueS(f, 25, label("S", "S1"), s.S1);
    f.End();

    if (farley)
        f.Line().Add({"DEC*    ", plusMinus(c.cboDec)});
    else
        f.Line().Add({"Dec*    ", c.cboDec});
    f.Angle(12, s.dec.deg, s.dec.min);
    ValueS(f, 25, label("C+", "C2"), s.C2);
    ValueS(f, 45, label("S", "S2"), s.S2);
    f.End();

    ValueS(f, 25, label("S", "S3"), s.S3);
    ValueS(f, 45, label("C-", "C3"), s.C3);
    if (s.KZone())
        f.Line().Add({"**"});
    ValueS(f, 65, label("C", "C3"), s.C3);
    ValueS(f, 85, label("S", "S3"), s.S3);
    f.End();

    f.Line().Add({"K"});
    f.Angle(12, s.KEntry.deg, s.KEntry.min);
    f.Line().Add({" <- <- <- <- <- <- <- <- <- "});
    ValueS(f, 45, label("S", "S4"), s.S4);
    f.End();

    if (farley)
        f.Line().Add({"LAT     ", plusMinus(c.cboL)});
    else
        f.Line().Add({"lat     ", c.cboL});
    f.Angle(12, s.lat.deg, s.lat.min);
    f.End();

    // The label is K-lat for same names and K+lat for contrary names, matching the subtraction or
    // sum that formed KL.
    f.Line().Add({"K", c.cboL == c.cboDec ? "-" : "+", label("lat", "lat(K')")});
    f.Angle(12, s.KLEntry.deg, s.KLEntry.min);
    f.Line().Add({"  -> -> -> -> -> -> -> -> -> -> -> -> -> ->"});
    ValueS(f, 65, label("C+", "C5"), s.C5);
    f.End();

    f.Line().Add({label("Comp. alt", "Hc")});
    f.Angle(12, s.HcAbs.deg, s.HcAbs.min, s.KL > 90);
    f.Line().Add({"  <- <- <- <- <- <- <- <- <- <- <- <- <- <- <- "});
    ValueS(f, 65, label("S", "C3"), s.SHc);
    ValueS(f, 85, label("C-", "C6"), s.C6);
    f.End();

    f.Line().Add({label("obs.alt", "Ho")});
    f.Angle(12, s.HoDeg, s.HoMin);
    f.End();

    const std::string a = F(std::fabs(v.a), "0");
    // The sign printed is the reverse of a's: an Hc above Ho prints a minus.
    const std::string_view sign = v.a > 0 ? "-" : (v.a < 0 ? "+" : " ");
    f.Line().Add({label("intercept", "Doffset"), Tab(15 - static_cast<int>(a.size())), sign, a});
    // Farley takes the side from a's sign. Pepperday compares the signed Hc entry with Ho in
    // degrees.
    if (farley)
        f.Line().Add({v.a > 0 ? "(Away)" : (v.a < 0 ? "(Toward)" : " "), Tab(30), "Zn"});
    else
        f.Line().Add({s.HcEntry < s.Ho ? " Toward" : (s.HcEntry > s.Ho ? " Away" : " "), Tab(25), "Azimuth"});
    f.Line().Add({Tab(33), F(v.ZN, "000"), kDeg, " <- <- <-", "  ", Tab(48), label("Mer. Bg. ", "Zo "), c.cboL, " ",
                  F(s.Z, "0"), kDeg, v.LHA <= 180 ? " W" : " E", " <- <- <- <- <- <- "});
    ValueS(f, 85, label("S", "S7"), s.S7);
    f.End();

    f.Line().Add({Tab(30), "EP L ", PositionText(v.EPLDeg, v.EPLMin, NorthSouth(v.EPL)), "      EP Lo ",
                  PositionText(v.EPLoDeg, v.EPLoMin, WestEast(v.EPLo), v.EPLoUndefined)});
    f.End();

    f.Line().Add({"*Table entry values"});
    if (s.KZone())
        f.Line().Add({Tab(23), "**If K is between 82", kDeg, " and 98", kDeg, " this C is interpolated."});
    f.End();
}

// Every option frame is hidden, then the S frame is shown again.
std::vector<Shown> STableStep::OptionControls() const
{
    std::vector<Shown> changes = HideAllOptions();
    changes.push_back({Control::frameS, true});
    return changes;
}

MethodResult STableStep::Reduce(const MethodsControls& controls, MethodsVariables& vars, Canvas& canvas)
{
    MethodResult result;
    canvas.Clear();
    // The H.O. 211 frame and the rules Line6 to Line11 are hidden while reducing; WriteForm shows
    // the rules again.
    result.controls = {{Control::frame211, false}, {Control::Line6, false},  {Control::Line7, false},
                       {Control::Line8, false},    {Control::Line9, false},  {Control::Line10, false},
                       {Control::Line11, false},   {Control::frameS, true}};
    // The values are kept for WriteForm, which is const and cannot recompute them.
    values_ = STable(controls, vars);
    result.position = PositionStep::FromDR;
    return result;
}

std::vector<Shown> STableStep::WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                         Canvas& canvas) const
{
    std::vector<Shown> changes = BeginWorkForm(canvas, false);
    for (const Control shown : {Control::Line6, Control::Line7, Control::Line8, Control::Line9, Control::Line10,
                                Control::Line11})
        changes.push_back({shown, true});
    DisplaySTable(controls, vars, values_, canvas);
    return changes;
}

} // namespace core::tools::methods
