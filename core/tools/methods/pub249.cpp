/*
 * Reduces a sight by Pub. 249: the declination is entered to the whole minute, the d correction is
 * rounded to a whole minute, and Z is taken uninterpolated from the entry. HO249 writes Hc, Htot,
 * a, Z and ZN into the shared variables and returns the printed values. Pub249Step stores them in
 * values_ for WriteForm. WriteForm also shows Shape3 and Line4 on top of BeginWorkForm's changes.
 * Reduce reports FromAssumedPosition, so the chain then runs the assumed-position results.
 */
#include "core/tools/methods/pub249.h"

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
using core::frame::Num;
using core::frame::Tab;
using core::tools::sight_reduction::Whole;

namespace {

std::int16_t I16(double x) { return Whole<std::int16_t>(x); }

/// The printed table's whole minute: a fraction from 0.49977 counts up.
constexpr double kTableMinuteBias = 0.50023;

/// Tab to the column that puts the degree sign after `degrees` in column n.
core::frame::PrintItem DegreesBefore(int n, const std::string& degrees)
{
    return Tab(RightAlignedColumn(n - 1, degrees));
}

} // namespace

Pub249Values HO249(const MethodsControls& c, MethodsVariables& v)
{
    Pub249Values p;
    p.ap = ChooseAssumedPosition(v, FieldValue(c.txtGHADeg), FieldValue(c.txtGHAMin), 1);
    const double lat = std::fabs(v.AsmL);

    // The entry: the whole degree of declination, its minutes to the whole minute.
    const bool contrary = ContraryNames(c);
    p.TabDec = static_cast<float>(Int(std::fabs(v.Dec)));
    // Rounds the typed minutes to the nearest whole minute. For example, 24.5 becomes 25.
    p.DecInc = static_cast<float>(Int(FieldValue(c.txtDecMin) + 0.5));
    if (contrary)
        p.TabDec = -p.TabDec;

    v.Hc = TableAltitude(lat, p.TabDec, v.AsmLHA, v.Pi);
    // Truncating toward zero leaves negative minutes for a negative Hc, hence the -60 carry. For
    // example, -0.9999 gives 0 degrees and Int(-59.994 + 0.50023) = -60, which becomes -1 degree 0
    // minutes.
    double tabDeg = std::trunc(v.Hc);
    double tabMin = Int((v.Hc - tabDeg) * 60 + kTableMinuteBias);
    if (tabMin == 60) {
        tabMin = 0;
        tabDeg += 1;
    } else if (tabMin == -60) {
        tabMin = 0;
        tabDeg -= 1;
    }
    p.TabAltDeg = I16(tabDeg);
    p.TabAltMin = tabMin;

    // d: to the next degree along the declination's own name (for a contrary
    // declination of 0 that is 1 degree contrary).
    p.DecStep = contrary ? -1 : 1;
    p.NextHc = TableAltitude(lat, p.TabDec + p.DecStep, v.AsmLHA, v.Pi);
    // The next entry is split with Int and plain half rounding, not the tabulated entry's
    // truncation and bias.
    p.NextAltDeg = I16(Int(p.NextHc));
    p.NextAltMin = Int((p.NextHc - p.NextAltDeg) * 60 + 0.5);
    // d is in whole minutes, so TabD is always an integer.
    p.TabD = static_cast<float>((p.NextAltDeg * 60.0 + p.NextAltMin) - (p.TabAltDeg * 60.0 + p.TabAltMin));
    p.TabDSign = p.TabD < 0 ? "-" : "+";

    // The magnitude is rounded and the sign restored, so halves go away from zero. For example,
    // TabD -37 with DecInc 25 gives q = -15.42, and dCorr = -15.
    const float q = static_cast<float>(static_cast<double>(p.TabD) * p.DecInc / 60);
    const double sgn = p.TabD > 0 ? 1 : (p.TabD < 0 ? -1 : 0);
    p.dCorr = static_cast<float>(sgn * Int(std::fabs(static_cast<double>(q)) + 0.5));
    p.dCorrSign = p.dCorr < 0 ? "-" : "+";

    p.HcFinal = (p.TabAltDeg * 60.0 + p.TabAltMin + p.dCorr) / 60;
    v.Htot = p.HcFinal;
    // Split like the tabulated entry, but with plain half rounding and only the +60 carry.
    double finalDeg = std::trunc(p.HcFinal);
    double finalMin = Int((p.HcFinal - finalDeg) * 60 + 0.5);
    if (finalMin == 60) {
        finalMin = 0;
        finalDeg += 1;
    }
    p.HcFinalDeg = I16(finalDeg);
    p.HcFinalMin = finalMin;
    // The intercept comes from the whole-minute Hc that the form prints.
    v.a = TableIntercept(p.HcFinalDeg * 60.0 + p.HcFinalMin, v);

    // Z of the entry itself: the table does not interpolate it.
    v.Z = Int(TableAzimuthAngle(lat, p.TabDec, v.Hc, v.Pi) + 0.5);
    v.ZN = Int(ZnFromAzimuthAngle(v.Z, c.cboL, v.LHA) + 0.5);
    return p;
}

void Display249(const MethodsControls& c, const MethodsVariables& v, const Pub249Values& p, Canvas& canvas)
{
    FormLine line;
    line.Add({Tab(19), "INTERCEPT and AZIMUTH by Pub. 249 SIGHT REDUCTION TABLES"}).End(canvas);
    line.Add({"Calc. of Asm Lo and Asm LHA"}).End(canvas);

    const std::string ghaDeg = F(FieldValue(c.txtGHADeg), "##0");
    const AltitudeText tabAlt = SplitAltitude(p.TabAltDeg * 60.0 + p.TabAltMin, "00");
    const std::string z = F(v.Z, "0");
    line.Add({"GHA", DegreesBefore(21, ghaDeg), ghaDeg, kDeg, F(FieldValue(c.txtGHAMin), "00.0"), "'", Tab(30),
              "Tab Hc ", DegreesBefore(41, tabAlt.degrees), tabAlt.degrees, kDeg, tabAlt.minutes, "'", Tab(56), "d (",
              p.TabDSign, ") ", F(std::fabs(p.TabD), "00"), "'", Tab(77), "Tab Z ", c.cboL, DegreesBefore(88, z), z,
              kDeg, v.LHA <= 180 ? " W" : " E"})
        .End(canvas);

    const AsmLoSignName asmLo = AsmLoSignAndName(v);
    const std::string asmLoDeg = F(p.ap.AsmLoDeg, "0");
    line.Add({"Asm Lo (", asmLo.sign, ")", DegreesBefore(21, asmLoDeg), asmLoDeg, kDeg, F(p.ap.AsmLoMin, "00.0"), "'",
              asmLo.name, Tab(30), "d corr. (", p.dCorrSign, ") ", F(std::fabs(p.dCorr), "00"), "'"})
        .End(canvas);

    const std::string asmLHA = F(v.AsmLHA, "0");
    const AltitudeText hc = SplitAltitude(p.HcFinalDeg * 60.0 + p.HcFinalMin, "00");
    line.Add({"LHA", DegreesBefore(21, asmLHA), asmLHA, kDeg, Tab(30), "Hc ", DegreesBefore(41, hc.degrees),
              hc.degrees, kDeg, hc.minutes, "'"})
        .End(canvas);

    // Ho to the whole minute as the table works it.
    double hoDeg = std::abs(v.HoDeg);
    // Rounding can reach 60, which carries into the degree. For example, 59.6 becomes 0 minutes
    // and one more degree.
    double hoMin = Int(v.HoMin + 0.5);
    if (hoMin >= 60) {
        hoMin = 0;
        hoDeg += 1;
    }
    const std::string asmL = F(std::fabs(v.AsmL), "#0");
    const std::string hoDegText = F(hoDeg, "0");
    line.Add({"Asm L ", DegreesBefore(21, asmL), asmL, kDeg, v.AsmL != 0 ? c.cboL : std::string(" "), Tab(30), "Ho "});
    if (v.HoMinutes < 0)
        line.Add({Tab(39), "-"});
    line.Add({DegreesBefore(41, hoDegText), hoDegText, kDeg, F(hoMin, "00"), "'"}).End(canvas);

    // The intercept in whole miles, a plain number ending in column 43.
    const std::string decDeg = F(v.DecDeg, "#0");
    const double interceptNm = Int(std::fabs(v.a) + 0.5);
    // The tab column depends on the number's printed width, so the intercept is right-aligned.
    line.Add({"Asm Dec", DegreesBefore(21, decDeg), decDeg, kDeg, c.cboDec, core::frame::Spc(7), Tab(30), "a ",
              Tab(44 - StrWidth(interceptNm)), Num(interceptNm), "nm ", TowardAwayText(v.a, "0.0")})
        .End(canvas);

    const std::string decInc = F(p.DecInc, "00");
    line.Add({"Dec Incr", Tab(RightAlignedColumn(20, decInc)), decInc, "'", Tab(58), "Zn  ", F(v.ZN, "000"), kDeg})
        .End(canvas);
    line.End(canvas);

    line.Add({Tab(34), "d corr. Interpolation"}).End(canvas);
    // Prints the d correction's inputs as plain numbers, followed by its rounded, signed result.
    line.Add({Tab(30), "d corr. =", Num(p.DecInc), "x ", Num(p.TabD), "/ 60 => ", p.dCorrSign,
              F(std::fabs(p.dCorr), "00")})
        .End(canvas);
    line.End(canvas);

    PrintPositionLines(v, true, canvas);
}

// Pub. 249 has no options of its own, so every option control is hidden.
std::vector<Shown> Pub249Step::OptionControls() const { return HideAllOptions(); }

MethodResult Pub249Step::Reduce(const MethodsControls& controls, MethodsVariables& vars, Canvas&)
{
    // WriteForm prints from these stored values, so it must follow this call.
    values_ = HO249(controls, vars);
    MethodResult result;
    result.position = PositionStep::FromAssumedPosition;
    return result;
}

std::vector<Shown> Pub249Step::WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                         Canvas& canvas) const
{
    std::vector<Shown> changes = BeginWorkForm(canvas, true);
    changes.push_back({Control::Shape3, true});
    changes.push_back({Control::Line4, true});
    Display249(controls, vars, values_, canvas);
    return changes;
}

} // namespace core::tools::methods
