/*
 * Reduces a sight by Pub. 229, computing each table value by formula. HO229 fills a Pub229Values
 * and writes Hc, Htot, a, Z and ZN into the shared variables. Display229 later prints the work
 * form from those values. Pub229Step keeps the values from Reduce in values_, so WriteForm and
 * EnabledControls reflect the last reduction. Reduce reports FromAssumedPosition so that the chain
 * then runs the assumed-position results of position.cpp.
 */
#include "core/tools/methods/pub229.h"

#include "core/frame/field_value.h"
#include "core/frame/rounding.h"
#include "core/tools/methods/table_entry.h"
#include "core/tools/methods/work_form.h"
#include "core/tools/sight_reduction/whole_number.h"

#include <cmath>

namespace core::tools::methods {

using core::frame::Canvas;
using core::frame::FieldValue;
using core::frame::Int;
using core::frame::RoundHalfUp;
using core::frame::Tab;
using core::tools::sight_reduction::Whole;

namespace {

std::int16_t I16(double x) { return Whole<std::int16_t>(x); }

double Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

/// An altitude as the table prints it: degrees toward minus infinity and
/// minutes to 0.1 (which may come to 60.0; the caller carries where it must).
void SplitToTenths(double h, std::int16_t& deg, double& min)
{
    const double d = Int(h);
    deg = I16(d);
    min = Int((h - d) * 600 + 0.5) / 10;
}

// Undoes SplitToTenths: the result is signed arc minutes.
double Arcmin(std::int16_t deg, double min) { return deg * 60.0 + min; }

// Right-aligns the degrees so they end just before column n, where the degree sign then goes.
core::frame::PrintItem DegreesBefore(int n, const std::string& degrees)
{
    return Tab(RightAlignedColumn(n - 1, degrees));
}

/// Tab to the column that ends `text` in column n.
core::frame::PrintItem EndingIn(int n, const std::string& text) { return Tab(RightAlignedColumn(n, text)); }

} // namespace

Pub229Values HO229(const MethodsControls& c, MethodsVariables& v)
{
    Pub229Values p;
    p.DSDOmit = 0;
    p.ap = ChooseAssumedPosition(v, FieldValue(c.txtGHADeg), FieldValue(c.txtGHAMin), 1);
    const double lat = std::fabs(v.AsmL);

    const bool contrary = ContraryNames(c);
    // The whole degree of |Dec| is the table's entry. The minutes are kept unrounded for
    // interpolation, unlike Pub. 249.
    p.TabDec = static_cast<float>(Int(std::fabs(v.Dec)));
    p.DecInc = static_cast<float>(FieldValue(c.txtDecMin));
    if (contrary)
        p.TabDec = -p.TabDec;
    const double decInc = p.DecInc;

    // Hc stays unrounded here; the azimuth below is taken from this value.
    v.Hc = TableAltitude(lat, p.TabDec, v.AsmLHA, v.Pi);
    SplitToTenths(v.Hc, p.TabAltDeg, p.TabAltMin);
    if (p.TabAltMin == 60) {
        p.TabAltMin = 0;
        p.TabAltDeg = I16(p.TabAltDeg + 1);
    }

    // The neighbouring entries along the declination's own name.
    p.DecStep = contrary ? -1 : 1;
    const double s = p.DecStep;
    // Next, previous and second-next entries are all needed for the second differences. Each is
    // split to tenths so that the differences match the printed table.
    p.NextHc = TableAltitude(lat, p.TabDec + s, v.AsmLHA, v.Pi);
    SplitToTenths(p.NextHc, p.NextAltDeg, p.NextAltMin);
    p.PrevHc = TableAltitude(lat, p.TabDec - s, v.AsmLHA, v.Pi);
    SplitToTenths(p.PrevHc, p.PrevAltDeg, p.PrevAltMin);
    p.Next2Hc = TableAltitude(lat, p.TabDec + 2 * s, v.AsmLHA, v.Pi);
    SplitToTenths(p.Next2Hc, p.Next2AltDeg, p.Next2AltMin);

    const double tab = Arcmin(p.TabAltDeg, p.TabAltMin);
    const double next = Arcmin(p.NextAltDeg, p.NextAltMin);
    // d comes from the rounded tabulated values, so it is always a whole number of tenths of a
    // minute.
    p.TabD = static_cast<float>(next - tab);
    p.TabDSign = p.TabD < 0 ? "-" : "+";
    const double d = p.TabD;

    // The interpolation table: the tens of d, then its units and tenths.
    const double tens = Int(static_cast<float>(std::fabs(d) / 10));
    p.d1Corr = static_cast<float>(Int(tens * decInc / 60 * 100 + 0.5) / 10);
    p.d2Corr = RoundHalfUp((std::fabs(d) - 10 * tens) * decInc / 60, 1);

    p.dPrev = static_cast<float>(tab - Arcmin(p.PrevAltDeg, p.PrevAltMin));
    p.dNext = static_cast<float>(Arcmin(p.Next2AltDeg, p.Next2AltMin) - next);
    // Sums the two second differences around the entry, which comes to dNext - dPrev.
    p.DSD = static_cast<float>((static_cast<double>(p.dNext) - d) + (d - static_cast<double>(p.dPrev)));
    p.DSDCorr = RoundHalfUp(std::fabs(static_cast<double>(p.DSD)) * (std::sin(3 * decInc * v.Pi / 180) * 2.1) / 33, 1);
    // A small correction is dropped unless the box is ticked. DSDOmit then tells Display229 to
    // leave the DSD fields blank.
    if (p.DSDCorr <= kDSDCorrNeeded && !c.chkDSD) {
        p.DSDCorr = 0;
        p.DSDOmit = -1;
    }

    // The DSD correction is always added. The two d parts take the sign of d, and a d of zero adds
    // nothing from them.
    p.TotCorr = static_cast<float>(std::fabs(p.DSDCorr) + (static_cast<double>(p.d1Corr) + p.d2Corr) * Sgn(d));
    p.TotCorrSign = p.TotCorr < 0 ? "-" : "+";

    p.HcFinal = (tab + p.TotCorr) / 60;
    v.Htot = p.HcFinal;
    // Hc is split the same way as the tabulated entries, so the intercept below starts from the
    // printed value.
    double finalDeg = Int(p.HcFinal);
    double finalMin = Int((p.HcFinal - finalDeg) * 600 + 0.5) / 10;
    if (finalMin == 60) {
        finalMin = 0;
        finalDeg += 1;
    }
    p.HcFinalDeg = I16(finalDeg);
    p.HcFinalMin = finalMin;
    // The intercept is taken from the rounded, printed Hc, not from HcFinal.
    v.a = TableIntercept(Arcmin(p.HcFinalDeg, p.HcFinalMin), v);

    // Z at the entry and at the next degree, interpolated for the minutes.
    v.Z = TableAzimuthAngle(lat, p.TabDec, v.Hc, v.Pi);
    p.TabZ = static_cast<float>(RoundHalfUp(v.Z, 1));
    // The next entry's Z uses that entry's own altitude. ZDiff is therefore the table's change in
    // Z per degree of declination.
    p.NextZ = RoundHalfUp(TableAzimuthAngle(lat, p.TabDec + s, p.NextHc, v.Pi), 1);
    p.ZDiff = p.NextZ - static_cast<double>(p.TabZ);
    // The sign of the difference as printed: the float TabZ leaves a trace
    // of its last bits in a difference that is 0.0.
    p.ZDiffSign = PrintsAsZero(p.ZDiff, "0.0") ? " " : (p.ZDiff > 0 ? "+" : "-");
    const float product = static_cast<float>(decInc / 60 * p.ZDiff);
    p.ZCorr = static_cast<float>(Int(static_cast<double>(product) * 10 + 0.5) / 10);
    p.ZFinal = RoundHalfUp(static_cast<double>(p.TabZ) + p.ZCorr, 1);

    // Rounds to the whole degree; an interpolated Z can give 360.
    v.ZN = Int(ZnFromAzimuthAngle(p.ZFinal, c.cboL, v.LHA) + 0.5);
    return p;
}

// Each Add collects the items of one printed line, and End writes them to the canvas and starts
// the next. An End with nothing added prints a blank line.
void Display229(const MethodsControls& c, const MethodsVariables& v, const Pub229Values& p, Canvas& canvas)
{
    FormLine line;
    line.Add({Tab(45), "Pub 229"}).End(canvas);

    const std::string asmL = F(std::fabs(v.AsmL), "#0");
    line.Add({"Calc. of Asm Lo and LHA", Tab(83), "Asm L ", DegreesBefore(91, asmL), asmL, kDeg,
              v.AsmL != 0 ? c.cboL : std::string(" ")})
        .End(canvas);

    const std::string ghaDeg = F(FieldValue(c.txtGHADeg), "##0");
    line.Add({"Tot GHA", DegreesBefore(17, ghaDeg), ghaDeg, kDeg, F(FieldValue(c.txtGHAMin), "00.0"), "'", Tab(83),
              "DEC and LAT "})
        .End(canvas);

    const AsmLoSignName asmLo = AsmLoSignAndName(v);
    const std::string asmLoDeg = F(p.ap.AsmLoDeg, "0");
    const std::string decDeg = F(v.DecDeg, "#0");
    line.Add({"Asm Lo (", asmLo.sign, ")", DegreesBefore(17, asmLoDeg), asmLoDeg, kDeg, F(p.ap.AsmLoMin, "00.0"), "'",
              asmLo.name, Tab(30), "Dec", DegreesBefore(36, decDeg), decDeg, kDeg, c.cboDec, Tab(48), "Dec Incr ",
              F(p.DecInc, "00.0"), "'"});
    // The name rule is decided by comparing the two name texts directly.
    if (c.cboDec == c.cboL)
        line.Add({Tab(84), "SAME NAME"});
    else
        line.Add({Tab(82), "CONTRARY NAME"});
    line.End(canvas);

    const std::string asmLHA = F(v.AsmLHA, "0");
    const std::string tabZ = F(p.TabZ, "0.0");
    line.Add({"LHA", DegreesBefore(17, asmLHA), asmLHA, kDeg, Tab(30), "d (", p.TabDSign, ") ",
              F(std::fabs(p.TabD), "0.0"), "'", Tab(45), "DSD "});
    // The DSD value and its correction are left blank when HO229 left the correction out.
    if (p.DSDOmit == 0)
        line.Add({F(std::fabs(p.DSD), "00.0"), "'"});
    else
        line.Add({"    '"});
    line.Add({Tab(62), "Z diff (", p.ZDiffSign, ") ", F(std::fabs(p.ZDiff), "0.0"), kDeg, Tab(83), "Tab Z ",
              EndingIn(93, tabZ), tabZ, kDeg})
        .End(canvas);

    const AltitudeText tabAlt = SplitAltitude(Arcmin(p.TabAltDeg, p.TabAltMin), "00.0");
    const std::string d1 = F(p.d1Corr, "0.0");
    line.Add({"Tab Hc ", DegreesBefore(17, tabAlt.degrees), tabAlt.degrees, kDeg, tabAlt.minutes, "'", Tab(40),
              "d1 corr. (", p.TabDSign, ") ", EndingIn(56, d1), d1, "'", Tab(80), "Z corr (", p.ZDiffSign, ") ",
              F(std::fabs(p.ZCorr), "0.0"), kDeg})
        .End(canvas);

    const std::string totCorr = F(std::fabs(p.TotCorr), "0.0");
    const std::string d2 = F(p.d2Corr, "0.0");
    line.Add({"Tot corr", Tab(13), " (", p.TotCorrSign, ") ", EndingIn(21, totCorr), totCorr, "'", Tab(40),
              "d2 corr. (", p.TabDSign, ") ", EndingIn(56, d2), d2, "'"})
        .End(canvas);

    const AltitudeText hc = SplitAltitude(Arcmin(p.HcFinalDeg, p.HcFinalMin), "00.0");
    const std::string zFinal = F(std::fabs(p.ZFinal), "0.0");
    line.Add({"Hc ", DegreesBefore(17, hc.degrees), hc.degrees, kDeg, hc.minutes, "'", Tab(40), "DSD corr (+) "});
    if (p.DSDOmit == 0) {
        const std::string dsdCorr = F(std::fabs(p.DSDCorr), "0.0");
        line.Add({EndingIn(56, dsdCorr), dsdCorr, "'"});
    } else {
        line.Add({Tab(54), "   '"});
    }
    line.Add({Tab(85), "Z ", c.cboL, EndingIn(93, zFinal), zFinal, kDeg, v.LHA <= 180 ? " W" : " E"}).End(canvas);

    const std::string hoDeg = F(std::abs(v.HoDeg), "0");
    line.Add({"Ho "});
    // The minus sign sits in its own column before the degrees, which are printed from |HoDeg|.
    if (v.HoMinutes < 0)
        line.Add({Tab(15), "-"});
    line.Add({DegreesBefore(17, hoDeg), hoDeg, kDeg, F(v.HoMin, "00.0"), "'", Tab(40), "Tot corr (", p.TotCorrSign,
              ") ", EndingIn(56, totCorr), totCorr, "'"})
        .End(canvas);

    const std::string intercept = F(std::fabs(v.a), "0.0");
    line.Add({Tab(14), "a ", EndingIn(21, intercept), intercept, " miles "});
    // Toward or away is printed only when the intercept shows as something other than 0.0.
    if (!PrintsAsZero(v.a, "0.0"))
        line.Add({v.a < 0 ? "T  Observed greater - Toward" : "A  Computed greater - Away"});
    line.Add({Tab(85), "Zn    ", F(v.ZN, "000"), kDeg}).End(canvas);
    line.End(canvas);
    line.End(canvas);

    // The AP/EP, the DR-LOP distance and the EP follow. These are printed from the values that
    // AssumedPositionResults put in vars.
    PrintPositionLines(v, true, canvas);
}

std::vector<Shown> Pub229Step::OptionControls() const
{
    // Of these options only "Always use DSD" is shown.
    return {{Control::chkDSD, true},     {Control::chkSadler, false}, {Control::frameNASRUsing, false},
            {Control::frame211, false},  {Control::frame214, false},  {Control::Label9, false},
            {Control::frameS, false}};
}

MethodResult Pub229Step::Reduce(const MethodsControls& controls, MethodsVariables& vars, Canvas&)
{
    // WriteForm and EnabledControls both read the stored values, so they must come after this
    // call.
    values_ = HO229(controls, vars);
    MethodResult result;
    result.position = PositionStep::FromAssumedPosition;
    return result;
}

std::vector<Shown> Pub229Step::WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                         Canvas& canvas) const
{
    std::vector<Shown> changes = BeginWorkForm(canvas, true);
    Display229(controls, vars, values_, canvas);
    return changes;
}

std::vector<Enabled> Pub229Step::EnabledControls() const
{
    // Enabled, then disabled again while the correction is needed.
    return {{Control::chkDSD, true}, {Control::chkDSD, values_.DSDCorr <= kDSDCorrNeeded}};
}

} // namespace core::tools::methods
