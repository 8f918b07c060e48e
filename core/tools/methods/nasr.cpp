/*
 * Works the Nautical Almanac concise sight reduction tables the way the printed tables round them,
 * and prints the matching work form. NasrStep::Reduce calls NASR, which reads the controls and the
 * DecimalDegrees results in MethodsVariables. NASR writes the assumed position, Htot, ZN and the
 * intercept back into the variables and returns every printed part in a NasrValues, which the step
 * keeps in values_. Between Reduce and WriteForm the chain's position step fills the AP/EP, DR-LOP
 * and EP fields. WriteForm then prints values_ together with those fields through DisplayNASR, so
 * it relies on the last Reduce having run.
 */
#include "core/tools/methods/nasr.h"

#include "core/frame/field_value.h"
#include "core/frame/rounding.h"
#include "core/tools/methods/position.h"
#include "core/tools/methods/work_form.h"
#include "core/tools/sight_reduction/whole_number.h"

#include <cmath>

namespace core::tools::methods {

using core::frame::Canvas;
using core::frame::FieldValue;
using core::frame::Int;
using core::frame::Spc;
using core::frame::Tab;
using core::tools::sight_reduction::Whole;

namespace {

// Zero gives 0, so ArcsinOfRatio(0, 0) yields 0 degrees rather than 90.
int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

/// An exact half of the printed tables goes up, though sin 30 and cos 60
/// come out a hair below it.
constexpr double kHalfUpBias = 0.50000000000001;

std::int16_t I16(double x) { return Whole<std::int16_t>(x); }

// Every angle passed in or returned is in degrees; toRad is built from MethodsVariables::Pi / 180.
struct Trig {
    double toRad;
    double Sin(double deg) const { return std::sin(deg * toRad); }
    double Cos(double deg) const { return std::cos(deg * toRad); }
    /// Degrees; 90 with x's sign once |x| reaches 1.
    double Arcsin(double x) const
    {
        // Rounding can push a product of sines and cosines to 1 or just past it, where the square
        // root below would be zero or NaN.
        if (std::fabs(x) >= 1)
            return Sgn(x) * 90.0;
        // Arcsine written as atan(x / sqrt(1 - x^2)).
        return std::atan(x / std::sqrt(1 - x * x)) / toRad;
    }
    /// Arcsin(num / den); a divisor of exactly 0 (a cosine of 90 that came
    /// out 0) counts as a ratio beyond 1.
    double ArcsinOfRatio(double num, double den) const
    {
        // Dividing by an exact zero would give an infinite ratio, so the sign of the numerator
        // decides the result at once.
        if (den == 0)
            return Sgn(num) * 90.0;
        return Arcsin(num / den);
    }
};

/// Whole degrees of |x| and its minutes rounded to a whole minute, a 60
/// carried into the degrees.
void WholeDegMin(double x, std::int16_t& deg, std::int16_t& min)
{
    // Example: x = -12.9958 gives magnitude 12.9958, d = 12, 0.9958 * 60 + 0.5 = 60.25, so m = 60,
    // which carries to 13 deg 00'.
    const double magnitude = std::fabs(x);
    double d = Int(magnitude);
    double m = Int((magnitude - d) * 60 + 0.5);
    if (m >= 60) {
        m = 0;
        d += 1;
    }
    deg = I16(d);
    min = I16(m);
}

/// Degrees toward zero and whole minutes of x, both with x's sign; a
/// minute value of 60 is carried away from zero.
void SignedDegMin(double x, std::int16_t& deg, std::int16_t& min, bool nearest)
{
    // Example: x = -5.9999 gives d = -5, m = round(-59.994) = -60, which carries to d = -6, m = 0.
    // With nearest set, std::round sends halves away from zero.
    double d = std::trunc(x);
    double m = nearest ? std::round((x - d) * 60) : Int((x - d) * 60 + 0.5);
    if (std::fabs(m) >= 60) {
        m = 0;
        d += x < 0 ? -1 : 1;
    }
    deg = I16(d);
    min = I16(m);
}

bool ContraryNames(const MethodsControls& c)
{
    // Only N/S pairs count as contrary; same names or any other text give false.
    return (c.cboL == kSouth && c.cboDec == kNorth) || (c.cboL == kNorth && c.cboDec == kSouth);
}

} // namespace

NasrValues NASR(const MethodsControls& c, MethodsVariables& v)
{
    NasrValues n;
    const Trig t{v.Pi / 180};

    // Assumed position; the GHA to whole minutes.
    n.ap = ChooseAssumedPosition(v, FieldValue(c.txtGHADeg), Int(FieldValue(c.txtGHAMin) + 0.5));

    // First entry: LHA and latitude.
    const double a = t.Arcsin(t.Sin(v.AsmLHA) * t.Cos(v.AsmL));
    WholeDegMin(a, n.ADeg, n.AMin);
    const double z1 = t.ArcsinOfRatio(t.Cos(v.AsmLHA), t.Cos(a));
    n.Z1 = static_cast<float>(Int(z1 * 10 + 0.5) / 10);
    const double b = t.Arcsin(t.Sin(z1) * t.Cos(v.AsmL));
    WholeDegMin(b, n.BDeg, n.BMin);
    // B and Z1 are printed "+" when the LHA lies within 90 degrees of the meridian, and "-"
    // otherwise.
    const bool meridianSide = v.LHA <= 90 || v.LHA >= 270;
    n.BSign = n.Z1Sign = std::string(meridianSide ? "+" : "-");
    n.DecSign = std::string("+");

    // F = B + Dec in whole minutes.
    n.DecMinI = I16(Int(FieldValue(c.txtDecMin) + 0.5));
    // A declination of, say, 59.7' rounds to 60, so the carry goes into vars.DecDeg, which the
    // form also prints.
    if (n.DecMinI == 60) {
        n.DecMinI = 0;
        v.DecDeg = I16(v.DecDeg + 1);
    }
    n.BMinutes = Int(b * 60 + 0.5);
    n.DecMinutes = v.DecDeg * 60.0 + n.DecMinI;
    // With contrary names the declination is subtracted from B.
    if (ContraryNames(c)) {
        n.DecMinutes = -n.DecMinutes;
        n.DecSign = std::string("-");
    }
    // F is in degrees but made of whole minutes. Example: B = 1215', Dec 650' contrary gives 565 /
    // 60 = 9.4167, so F' = 9, FDeg = 9, FMin = 25.
    n.F = (n.BMinutes + n.DecMinutes) / 60;
    n.FPrime = I16(Int(n.F + 0.5));
    // The minutes are taken from |F - FDeg| so that FMin stays unsigned, and a 60 carries away
    // from zero.
    double fDeg = std::trunc(n.F);
    double fMin = Int(std::fabs(n.F - fDeg) * 60 + 0.5);
    if (fMin >= 60) {
        fMin = 0;
        fDeg += n.F < 0 ? -1 : 1;
    }
    n.FDeg = I16(fDeg);
    n.FMin = I16(fMin);
    n.FSign = std::string(SignText(n.F));
    // A' is rebuilt from the printed degrees and minutes; 35 deg 30' gives 36.
    n.APrime = I16(Int(n.AMin / 60.0 + n.ADeg + 0.5));

    // Second entry: A' and F'.
    const bool belowHorizon = n.F < 0;
    // H is taken from |F'| and then given F's sign.
    n.H = t.Arcsin(t.Sin(std::abs(n.FPrime)) * t.Cos(n.APrime));
    if (belowHorizon)
        n.H = -n.H;
    SignedDegMin(n.H, n.HDeg, n.HMin, false);
    // Z2Whole keeps Z2 before the supplement below, for the second correction and its printed
    // argument.
    double z2 = t.ArcsinOfRatio(t.Cos(n.FPrime), t.Cos(n.H));
    n.Z2Whole = static_cast<float>(Int(z2 + 0.5));
    if (belowHorizon)
        z2 = 180 - z2;
    n.Z2 = static_cast<float>(Int(z2 * 10 + 0.5) / 10);
    // The fabs keeps P positive whatever the sign of Z2's sine.
    const double p = t.Arcsin(std::fabs(t.Sin(z2) * t.Cos(n.APrime)));
    n.PDeg = I16(Int(p + 0.5));
    n.Z2Sign = std::string(n.F > 90 ? "-" : "+");

    // Auxiliary table. The corrections are those of |F|; below the horizon
    // they turn with the altitude's sign.
    const double fMagnitude = std::fabs(n.F);
    // When F' lies above |F|, F was rounded up, and the correction uses the minutes it gained.
    // Example: 9 deg 40' gives F' = 10 and fSecond = 20; 9 deg 25' gives 25.
    const bool fRoundedUp = std::abs(n.FPrime) > fMagnitude;
    const double fSecond = fRoundedUp ? 60 - n.FMin : n.FMin;
    n.Corr1 = Int(fSecond * t.Sin(n.PDeg) + kHalfUpBias);
    // optNATable selects the pre-1999/post-2004 table, whose cell for odd F minutes at P = 30 is
    // one minute smaller.
    if (c.optNATable && n.FMin % 2 != 0 && n.PDeg == 30)
        n.Corr1 -= 1;
    if ((fMagnitude < 90 && fRoundedUp) || (fMagnitude > 90 && !fRoundedUp))
        n.Corr1 = -n.Corr1;

    n.Z2Deg = belowHorizon ? I16(n.Z2Whole) : I16(Int(z2 + 0.5));
    // If |A| is at least A', A was rounded down and its own minutes are used; otherwise the
    // minutes it was rounded up by. AMin of 0 is forced to 0, not 60.
    double aSecond = std::fabs(a) - n.APrime >= 0 ? n.AMin : 60 - n.AMin;
    if (n.AMin == 0)
        aSecond = 0;
    n.Corr2 = Int(aSecond * t.Cos(n.Z2Deg) + kHalfUpBias);
    if (c.optNATable && n.AMin % 2 != 0 && std::fabs(n.Z2Whole) == 60)
        n.Corr2 -= 1;
    if (n.AMin < 30)
        n.Corr2 = -n.Corr2;
    // Below the horizon both corrections follow the negative altitude.
    if (belowHorizon) {
        n.Corr1 = -n.Corr1;
        n.Corr2 = -n.Corr2;
    }
    n.Corr1Sign = std::string(SignText(n.Corr1));
    n.Corr2Sign = std::string(SignText(n.Corr2));

    // Azimuth.
    n.ZTab = static_cast<float>(Int(static_cast<double>(n.Z1 + n.Z2) * 10 + 0.5) / 10);
    // The Zn rules are applied to the unrounded Z and wrapped before rounding. So a Zn of 359.6
    // becomes Int(360.1) = 360, not 0.
    const bool east = v.LHA >= 180;
    double zn = 0;
    if (c.cboL == kSouth)
        zn = east ? 180 - n.ZTab : 180 + n.ZTab;
    else
        zn = east ? n.ZTab : 360 - n.ZTab;
    if (zn < 0)
        zn += 360;
    if (zn >= 360)
        zn -= 360;
    v.ZN = Int(zn + 0.5);

    // Altitude and intercept, in whole minutes.
    v.Htot = (n.HDeg * 60.0 + n.HMin + n.Corr1 + n.Corr2) / 60;
    n.HtotSgn = static_cast<std::int16_t>(Sgn(v.Htot));
    SignedDegMin(v.Htot, n.HcDegNA, n.HcMinNA, true);
    // HoMin is rounded in place, so anything reading vars afterward sees whole minutes.
    v.HoMin = Int(v.HoMin + 0.5);
    // A negative Ho is typed as minutes only, so -HoMin is already its whole value in minutes.
    const double hoArcmin = v.HoMinutes >= 0 ? v.HoDeg * 60 + v.HoMin : -v.HoMin;
    // Minutes of arc equal nautical miles; a is positive (away) when Hc exceeds Ho.
    v.a = (n.HcDegNA * 60.0 + n.HcMinNA) - hoArcmin;

    // Ho as printed: its whole minutes with a 60 carried.
    n.HoDegShown = v.HoDeg;
    n.HoMinShown = I16(v.HoMin);
    // A rounded HoMin of 60 carries into the printed degrees, away from zero, and leaves vars
    // untouched.
    if (n.HoMinShown >= 60) {
        n.HoMinShown = I16(n.HoMinShown - 60);
        n.HoDegShown = I16(n.HoDegShown + (v.HoMinutes < 0 ? -1 : 1));
    }
    return n;
}

void DisplayNASR(const MethodsControls& c, const MethodsVariables& v, const NasrValues& n, Canvas& canvas)
{
    FormLine line;
    const auto number = [](double x, std::string_view pattern) { return F(x, pattern); };
    // A whole number with its last digit in column `end`.
    const auto at = [](int end, const std::string& text) { return Tab(RightAlignedColumn(end, text)); };

    line.Add({Tab(15), "INTERCEPT and AZIMUTH by the NAUTICAL ALMANAC SIGHT REDUCTION TABLES"}).End(canvas);

    // The latitude name is left blank for an assumed latitude of 0.
    line.Add({"Calc. of Asm Lo and Asm LHA", Spc(20), "Asm L ", number(std::fabs(v.AsmL), "0"), kDeg,
              v.AsmL == 0 ? std::string(" ") : c.cboL, "    Asm LHA ", number(v.AsmLHA, "0"), kDeg})
        .End(canvas);

    const std::string ghaDeg = number(n.ap.GHADegI, "0");
    const std::string aDeg = number(n.ADeg, "0");
    const std::string bDeg = number(n.BDeg, "0");
    const std::string z1 = number(std::fabs(n.Z1), "0.0");
    line.Add({"   Tot GHA", at(16, ghaDeg), ghaDeg, kDeg, number(n.ap.GHAMinI, "00"), "'", Spc(14), "A ",
              at(38, aDeg), aDeg, kDeg, number(n.AMin, "00"), "'", Spc(12), "B (", n.BSign, ")", at(62, bDeg), bDeg,
              kDeg, number(n.BMin, "00"), "'", Spc(10), "Z1 (", n.Z1Sign, ")", at(87, z1), z1, kDeg})
        .End(canvas);

    // The assumed longitude: "-" and "W" for a west one (LHA = GHA - Lo W),
    // "+" and "E" for an east one, blanks on the prime meridian.
    const double asmLo = AsmLoSigned(v);
    // Example: an assumed longitude of 12 deg W is printed "(-)" and W, because LHA = GHA - Lo W.
    const std::string_view asmLoSign = asmLo > 0 ? "-" : (asmLo < 0 ? "+" : " ");
    const std::string asmLoDeg = number(n.ap.AsmLoDeg, "0");
    const std::string decDeg = number(v.DecDeg, "0");
    line.Add({"   Asm Lo (", asmLoSign, ")", at(16, asmLoDeg), asmLoDeg, kDeg, number(n.ap.AsmLoMin, "00"), "'",
              WestEast(asmLo), Spc(31), "Dec (", n.DecSign, ")", at(62, decDeg), decDeg, kDeg,
              number(n.DecMinI, "00"), "'", c.cboDec})
        .End(canvas);

    const std::string asmLHA = number(v.AsmLHA, "0");
    const std::string fDeg = number(std::abs(n.FDeg), "0");
    line.Add({"   Asm LHA", at(16, asmLHA), asmLHA, kDeg, Spc(37), "F (", n.FSign, ")", at(62, fDeg), fDeg, kDeg,
              number(n.FMin, "00"), "'"})
        .End(canvas);

    line.Add({Spc(50), "A ", number(std::abs(n.APrime), "0"), kDeg, Spc(10), "F ", number(std::abs(n.FPrime), "0"),
              kDeg})
        .End(canvas);

    const std::string hDeg = number(std::abs(n.HDeg), "0");
    const std::string z2 = number(std::fabs(n.Z2), "0.0");
    // The printed numbers are magnitudes, so a negative H gets its minus sign as separate text.
    line.Add({Spc(34), "H  "});
    if (n.H < 0)
        line.Add({"    -"});
    line.Add({at(44, hDeg), hDeg, kDeg, number(std::abs(n.HMin), "00"), "'", Tab(59), "P ", number(n.PDeg, "0"), kDeg,
              Tab(77), "Z2 (", n.Z2Sign, ")", at(87, z2), z2, kDeg})
        .End(canvas);

    line.Add({Spc(34), "corr 1 (", n.Corr1Sign, ")", Tab(46), number(std::fabs(n.Corr1), "00"), "'", Tab(54), "(F' ",
              number(n.FMin, "00"), ", P", kOrdinal, Tab(66), number(n.PDeg, "00"), ")"});
    // 180 - Z2 brings back the Z2 from before the supplement taken for a negative F.
    if (n.H < 0)
        line.Add({Tab(75), "(supplement of ", number(180 - static_cast<double>(n.Z2), "0.0"), kDeg, ")"});
    line.End(canvas);

    const std::string z2Whole = number(std::fabs(n.Z2Whole), "0");
    line.Add({Spc(34), "corr 2 (", n.Corr2Sign, ")", Tab(46), number(std::fabs(n.Corr2), "00"), "'", Tab(54), "(A' ",
              number(n.AMin, "00"), ", Z2", kOrdinal, at(67, z2Whole), z2Whole, ")"})
        .End(canvas);

    const std::string hcDeg = number(std::abs(n.HcDegNA), "0");
    const std::string zTab = number(std::fabs(n.ZTab), "0.0");
    line.Add({Spc(34), "Hc"});
    if (n.HtotSgn == -1)
        line.Add({"     -"});
    // Z is labelled with the latitude's name and W for an LHA up to 180, E above.
    line.Add({at(44, hcDeg), hcDeg, kDeg, number(std::abs(n.HcMinNA), "00"), "'", Tab(77), "Z   ", c.cboL, at(87, zTab),
              zTab, kDeg, v.LHA <= 180 ? " W" : " E"})
        .End(canvas);

    const std::string hoDeg = number(std::abs(n.HoDegShown), "0");
    line.Add({Spc(34), "Ho "});
    if (v.HoMinutes < 0)
        line.Add({"    -"});
    line.Add({at(44, hoDeg), hoDeg, kDeg, number(n.HoMinShown, "00"), "'"}).End(canvas);

    // The intercept in whole miles, a plain number with its last digit in
    // column 47; Toward or Away by that number.
    const double interceptNm = Int(std::fabs(v.a) + 0.5);
    line.Add({Spc(34), "a", Tab(48 - StrWidth(interceptNm)), core::frame::Num(interceptNm), "nm ",
              TowardAwayText(v.a, "0"), Tab(81), "Zn ", number(v.ZN, "000"), kDeg})
        .End(canvas);

    line.Add({Spc(34), "AP/EP L ", PositionText(v.APEPLDeg, v.APEPLMin, NorthSouth(v.APEPL)), "   AP/EP Lo ",
              PositionText(v.APEPLoDeg, v.APEPLoMin, WestEast(v.APEPLo), v.APEPLoUndefined)})
        .End(canvas);

    const double distance = v.DRLOPDistance;
    // DRLOPDistance comes from the position step; its direction is left blank when it prints as
    // 0.0.
    line.Add({Spc(34), "DR-LOP Distance ", number(std::fabs(distance), "0.0"), " nm ",
              PrintsAsZero(distance, "0.0") ? std::string_view(" ") : AwayToward(distance)})
        .End(canvas);

    line.Add({Spc(34), "   EP L ", PositionText(v.EPLDeg, v.EPLMin, NorthSouth(v.EPL)), "      EP Lo ",
              PositionText(v.EPLoDeg, v.EPLoMin, WestEast(v.EPLo), v.EPLoUndefined)})
        .End(canvas);
}

std::vector<Shown> NasrStep::OptionControls() const { return HideAllOptions(); }

// The canvas is unused and the run never refuses. values_ keeps the reduction for WriteForm, and
// the result asks for the assumed-position step.
MethodResult NasrStep::Reduce(const MethodsControls& controls, MethodsVariables& vars, Canvas&)
{
    values_ = NASR(controls, vars);
    MethodResult result;
    result.position = PositionStep::FromAssumedPosition;
    return result;
}

std::vector<Shown> NasrStep::WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                       Canvas& canvas) const
{
    std::vector<Shown> changes = BeginWorkForm(canvas, true);
    // These are added after BeginWorkForm's changes, so they come last in the returned order.
    for (const Control shown : {Control::Shape1, Control::Shape2, Control::Line4, Control::frameNASRUsing})
        changes.push_back({shown, true});
    DisplayNASR(controls, vars, values_, canvas);
    return changes;
}

} // namespace core::tools::methods
