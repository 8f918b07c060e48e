/*
 * Works the law-of-cosines reduction and prints its work form. LawOfCosines takes the decimal
 * values already in MethodsVariables and writes Hc, Htot, the intercept, Z and Zn back into them.
 * It returns only the display parts the shared variables lack, and DisplayLOC prints from both.
 * LawOfCosinesStep joins the two to the method chain: Reduce keeps the returned values in values_
 * and asks for the position step from the DR. WriteForm, which needs those values, prepares the
 * canvas with BeginWorkForm before printing.
 */
#include "core/tools/methods/law_of_cosines.h"

#include "core/frame/field_value.h"
#include "core/frame/rounding.h"
#include "core/tools/methods/work_form.h"
#include "core/tools/sight_reduction/fix.h"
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

// Returns 0 for 0, so an intercept of exactly 0 stays 0 after the rounding below.
int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// Only these two opposite pairings count as contrary; any other pair of box values is treated as
// same name.
bool ContraryNames(const MethodsControls& c)
{
    return (c.cboL == kSouth && c.cboDec == kNorth) || (c.cboL == kNorth && c.cboDec == kSouth);
}

constexpr std::string_view kFormula1 = "(cos LHA x cos Lat x cos Dec) + (sin Lat x sin Dec) = sin Hc ---->";
constexpr std::string_view kFormula2 = "(sin Dec - (sin Lat x sin Hc)) / (cos Lat x cos Hc) = cos Z ----->";
// Both formula texts are 66 characters long, so the Hc and Z values printed after them start in
// the same column.
static_assert(kFormula1.size() == 66 && kFormula2.size() == 66);

} // namespace

LawOfCosinesValues LawOfCosines(const MethodsControls& c, MethodsVariables& v)
{
    LawOfCosinesValues out;
    const double toRad = v.Pi / 180;
    // The negation is written back into v.DecCalc, so the work form sees the signed declination.
    // The latitude is always used as |L|, so only the relative name matters.
    if (ContraryNames(c)) {
        v.DecCalc = -v.DecCalc;
        out.DecSign = "-";
    }
    const double lat = std::fabs(v.L);
    const double s = std::cos(v.LHA * toRad) * std::cos(lat * toRad) * std::cos(v.DecCalc * toRad)
                     + std::sin(lat * toRad) * std::sin(v.DecCalc * toRad);
    // Rounding can put s slightly outside -1..1, where arcsin has no value, so Hc clamps to 90
    // with the sign of s. Otherwise arcsin is taken as atan(s / sqrt(1 - s²)); for example, s =
    // 0.5 gives atan(0.5 / 0.866) = 30 degrees.
    if (std::fabs(s) >= 1)
        v.Hc = 90 * Sgn(s);
    else
        v.Hc = std::atan(s / std::sqrt(1 - s * s)) / toRad;
    v.Htot = v.Hc;

    // The intercept from Hc at 0.1' (minutes signed with Hc) and Ho.
    const double hcArcmin = 60 * std::trunc(v.Hc) + RoundHalfUp(60 * (v.Hc - std::trunc(v.Hc)), 1);
    const double hoArcmin = 60 * v.HoDeg + v.HoMin;
    double a = hcArcmin - hoArcmin;
    if (v.HoMinutes < 0)
        a = hcArcmin + hoArcmin;
    // Rounds half away from zero to 0.1. For a = -12.25, Int(122.5 + 0.5) = 123, so a becomes
    // -12.3.
    v.a = Sgn(a) * Int(10 * std::fabs(a) + 0.5) / 10;

    const double divisor = std::cos(lat * toRad) * std::cos(v.Hc * toRad);
    if (divisor == 0) {
        // Only where cos 90 would be exactly 0: the zenith or a pole.
        v.Z = 0;
    } else {
        const double cosZ = (std::sin(v.DecCalc * toRad) - std::sin(lat * toRad) * std::sin(v.Hc * toRad)) / divisor;
        // Rounding can also push cos Z past ±1, so it clamps to Z = 0 or 180. Otherwise arccos is
        // atan(-c / sqrt(1 - c²)) + 90; for c = 0.5, atan(-0.577) = -30, giving 60.
        if (cosZ >= 1)
            v.Z = 0;
        else if (cosZ <= -1)
            v.Z = 180;
        else
            v.Z = std::atan(-cosZ / std::sqrt(1 - cosZ * cosZ)) / toRad + 90;
        // Z is rounded before Zn is derived, so Zn follows the Z the form prints.
        v.Z = RoundHalfUp(v.Z, 1);
    }

    // An LHA of exactly 180 counts as west. With a north latitude and LHA 300 (east), Z 120.4
    // gives Zn 120; with a south latitude and LHA 30 (west), Z 45 gives 225.
    const bool east = v.LHA > 180;
    double zn = 0;
    if (c.cboL == kSouth)
        zn = east ? 180 - v.Z : 180 + v.Z;
    else
        zn = east ? v.Z : 360 - v.Z;
    // Rounds half up to whole degrees; 359.5 becomes 360, which is then shown as 0.
    v.ZN = Int(zn + 0.5);
    if (v.ZN == 360)
        v.ZN = 0;

    // When the unrounded minutes would print as 60.0, the degree steps away from zero instead. For
    // example, Hc 41.99999 prints as 42°00.0', and -3.99999 as -4°00.0'.
    double hcDeg = std::trunc(v.Hc);
    out.HcMin = std::fabs((v.Hc - hcDeg) * 60);
    if (RoundHalfUp(out.HcMin, 1) == 60) {
        out.HcMin = 0;
        hcDeg += hcDeg >= 0 ? 1 : -1;
    }
    out.HcDeg = Whole<std::int16_t>(hcDeg);
    return out;
}

void DisplayLOC(const MethodsControls& c, const MethodsVariables& v, const LawOfCosinesValues& values, Canvas& canvas)
{
    FormLine line;
    line.Add({Tab(23), "INTERCEPT and AZIMUTH by the LAW of COSINES METHOD"}).End(canvas);

    // The arguments in degrees and minutes (degree signs in column 52) and
    // as the decimal degrees of the formulas (points in column 80).
    line.Add({Tab(45), "LHA", Tab(53 - StrWidth(v.LHADeg)), F(v.LHADeg, "0"), kDeg, F(v.LHAMin, "00.0"), "'",
              Tab(60), "-------> LHA", Tab(81 - StrWidth(v.LHADeg)), F(v.LHA, "0.00000"), kDeg})
        .End(canvas);

    // The latitude's degrees and minutes come from the typed boxes with their name, while the
    // decimal column shows the |L| the formulas used.
    const double latDeg = FieldValue(c.txtLDeg);
    line.Add({Tab(45), "Lat", Tab(53 - StrWidth(latDeg)), F(latDeg, "0"), kDeg, F(FieldValue(c.txtLMin), "00.0"),
              "'", c.cboL, Tab(60), "-------> Lat (+)", Tab(81 - StrWidth(latDeg)), F(std::fabs(v.L), "0.00000"),
              kDeg})
        .End(canvas);

    // The declination's name is left off when DecCalc is 0. The decimal column prints |DecCalc|
    // with DecSign beside it, because DecCalc may already be negated.
    line.Add({Tab(45), "Dec", Tab(53 - StrWidth(v.DecDeg)), F(v.DecDeg, "0"), kDeg, F(v.DecMin, "00.0"), "'",
              v.DecCalc != 0 ? c.cboDec : std::string(), Tab(60), "-------> Dec (", values.DecSign, ")",
              Tab(81 - StrWidth(v.DecDeg)), F(std::fabs(v.DecCalc), "0.00000"), kDeg})
        .End(canvas);

    line.Add({kFormula1, "   Hc ", F(RoundHalfUp(v.Hc, 5), "0.00000"), kDeg}).End(canvas);
    // W or E comes from the same LHA test as Zn, so an LHA of exactly 180 prints W.
    line.Add({kFormula2, "   Z  ", c.cboL, " ", F(v.Z, "0.0"), kDeg, v.LHA <= 180 ? " W" : " E"}).End(canvas);

    // Hc and Ho with their degree signs in column 7, a minus just before
    // the degrees.
    line.Add({"Hc "});
    // The minus is tested on Hc itself, so an altitude between 0 and -1 degree still shows it
    // although HcDeg is 0.
    if (v.Hc < 0)
        line.Add({Tab(7 - StrWidth(values.HcDeg)), "-"});
    line.Add({Tab(8 - StrWidth(values.HcDeg)), F(std::abs(values.HcDeg), "0"), kDeg, F(values.HcMin, "00.0"), "'"})
        .End(canvas);
    line.Add({"Ho "});
    // Ho's sign comes from HoMinutes, while its degrees print as a magnitude.
    if (v.HoMinutes < 0)
        line.Add({Tab(7 - StrWidth(v.HoDeg)), "-"});
    line.Add({Tab(8 - StrWidth(v.HoDeg)), F(std::abs(v.HoDeg), "0"), kDeg, F(v.HoMin, "00.0"), "'"}).End(canvas);

    // The intercept with its tenths in column 11 (a value below one mile
    // prints a leading zero that Str has not).
    const double magnitude = std::fabs(v.a);
    const int width = StrWidth(Int(10 * magnitude + 0.5)) + (magnitude < 1 ? 1 : 0);
    line.Add({" a", Tab(12 - width), F(magnitude, "0.0"), " nm ", TowardAwayText(v.a, "0.0")}).End(canvas);
    line.Add({Tab(70), "Zn ", F(v.ZN, "000"), kDeg}).End(canvas);

    line.Add({"EP L  ", Tab(11 - StrWidth(v.EPLDeg)), F(v.EPLDeg, "0"), kDeg, F(v.EPLMin, "00.0"), "'",
              NorthSouth(v.EPL)})
        .End(canvas);
    line.Add({"EP Lo "});
    // An undefined EP longitude prints the shared undefined text in place of the degrees.
    if (v.EPLoUndefined)
        line.Add({Tab(8), core::tools::sight_reduction::kUndefined});
    else
        line.Add({Tab(11 - StrWidth(v.EPLoDeg)), F(v.EPLoDeg, "0"), kDeg, F(v.EPLoMin, "00.0"), "'",
                  WestEast(v.EPLo)});
    line.End(canvas);
}

std::vector<Shown> LawOfCosinesStep::OptionControls() const { return HideAllOptions(); }

MethodResult LawOfCosinesStep::Reduce(const MethodsControls& controls, MethodsVariables& vars, Canvas&)
{
    values_ = LawOfCosines(controls, vars);
    MethodResult result;
    // The chain then works the EP from the DR rather than from an assumed position.
    result.position = PositionStep::FromDR;
    return result;
}

std::vector<Shown> LawOfCosinesStep::WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                               Canvas& canvas) const
{
    // The visibility changes BeginWorkForm reports go back to the chain with the form.
    std::vector<Shown> changes = BeginWorkForm(canvas, true, true);
    DisplayLOC(controls, vars, values_, canvas);
    return changes;
}

} // namespace core::tools::methods
