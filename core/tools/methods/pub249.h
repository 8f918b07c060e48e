#pragma once

// Pub. 249 (Volumes 2 and 3, the sight reduction tables for air navigation)
// worked as a student works them: an assumed position that makes the LHA a
// whole degree, the table's three values for the whole degree of
// declination (tabulated altitude, d, Z) worked out by formula and rounded as
// the table prints them, the d correction for the minutes of declination,
// Hc, the intercept and Zn. The printed volumes cover declinations 0 to 29
// degrees and their own latitudes; the formulas are not bounded so, and any
// entry the boxes accept is reduced the same way.

#include "core/frame/canvas.h"
#include "core/tools/methods/assumed_position.h"
#include "core/tools/methods/method_chain.h"
#include "core/tools/methods/methods_controls.h"
#include "core/tools/methods/methods_variables.h"

#include <cstdint>
#include <string>

namespace core::tools::methods {

/// The values of one Pub. 249 reduction, as the work form prints them.
/// Widths as the worksheet keeps them: float for the table's minutes and
/// corrections, int16 for whole degrees.
struct Pub249Values {
    AssumedPosition ap;               ///< the assumed longitude's degrees and minutes (0.1')
    float TabDec = 0;                 ///< whole degree of declination, negative for a contrary name
    float DecInc = 0;                 ///< the typed minutes of declination to the whole minute, 0 to 60
    std::int16_t TabAltDeg = 0;       ///< tabulated altitude: degrees toward zero
    double TabAltMin = 0;             ///< and whole minutes with the same sign
    std::int16_t DecStep = 1;         ///< +1 same name, -1 contrary
    double NextHc = 0;                ///< altitude one degree of declination farther along its name, unrounded
    std::int16_t NextAltDeg = 0;      ///< its degrees toward minus infinity
    double NextAltMin = 0;            ///< and whole minutes
    float TabD = 0;                   ///< d, whole minutes, signed
    std::string TabDSign = "+";
    float dCorr = 0;                  ///< the d correction, whole minutes, signed
    std::string dCorrSign = "+";
    double HcFinal = 0;               ///< Hc in degrees (whole minutes)
    std::int16_t HcFinalDeg = 0;      ///< toward zero
    double HcFinalMin = 0;            ///< whole minutes with Hc's sign, 60 carried
};

/// HO249, after DecimalDegrees. Int rounds toward minus infinity, Fix toward
/// zero; Alt and the azimuth angle are TableAltitude and TableAzimuthAngle
/// of |AsmL| (table_entry.h).
///  1-4. the assumed position with the typed GHA's minutes and tenths
///     (ChooseAssumedPosition): LHA, AsmLHA, AsmLo to 0.1', AsmL;
///  5. TabDec = Int(|Dec|), negated for a contrary name; DecInc = Int(typed
///     minutes + 0.5) (59.5' and more give 60);
///  6. Hc = Alt(TabDec); TabAltDeg = Fix(Hc), TabAltMin = Int((Hc -
///     TabAltDeg) 60 + 0.50023), so a fraction from 0.49977 counts as a
///     whole minute; a minute count of +-60 is carried into the degrees;
///  7. NextHc = Alt(TabDec + DecStep) split by Int and plain half-up
///     minutes; d = the difference of the two in whole minutes;
///  8. dCorr = d DecInc / 60 (a float) to the whole minute, an exact half
///     away from zero;
///  9. HcFinal = tabulated altitude + dCorr; Htot = HcFinal; its degrees
///     toward zero and whole minutes;
/// 10. a = Hc - Ho in minutes (TableIntercept), positive away;
/// 11. Z = the azimuth angle of the unrounded Hc at TabDec (not interpolated)
///     to the whole degree;
/// 12. Zn from Z by the latitude's name and the LHA of step 1, to the whole
///     degree; 360 is kept.
/// Writes LHA, AsmLHA, AsmLo, AsmL, Hc (the table entry's), Htot, a, Z, ZN.
/// Never refuses a sight and shows no message.
Pub249Values HO249(const MethodsControls& controls, MethodsVariables& vars);

/// Display249: the fifteen lines of the Pub. 249 work form from the work
/// area's top (BeginWorkForm first): the assumed longitude and LHA, the
/// table values, the d correction, Hc, Ho and the intercept in whole
/// minutes, Zn, the working of the d correction, the AP/EP, the DR-LOP
/// distance and the EP.
void Display249(const MethodsControls& controls, const MethodsVariables& vars, const Pub249Values& values,
                core::frame::Canvas& canvas);

/// Pub. 249 as a step of the method chain: the option frames hidden; the
/// work form shows the box around the d-correction working (Shape3) and the
/// rule Line4.
class Pub249Step : public MethodStep {
public:
    Method Id() const override { return Method::Pub249; }
    std::vector<Shown> OptionControls() const override;
    MethodResult Reduce(const MethodsControls& controls, MethodsVariables& vars, core::frame::Canvas& canvas) override;
    std::vector<Shown> WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                 core::frame::Canvas& canvas) const override;

private:
    Pub249Values values_;
};

} // namespace core::tools::methods
