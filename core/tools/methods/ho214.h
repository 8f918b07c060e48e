#pragma once

// H.O. 214 (tables of computed altitude and azimuth) worked as a student
// works them: the tabulated declination on the table's half-degree (and,
// beyond 29.5 degrees, wider) columns, the tabulated altitude and azimuth at
// the assumed LHA and latitude, and the corrections the multiplication table
// gives for the declination difference (delta d), and by the chosen solution
// for the LHA difference (delta t) and the latitude difference (delta L):
//  - optd: delta d only; the altitude belongs to the assumed position;
//  - optdt: delta d and delta t; it belongs to the assumed latitude and the
//    DR longitude;
//  - optdtL: all three; it belongs to the DR.

#include "core/frame/canvas.h"
#include "core/tools/methods/assumed_position.h"
#include "core/tools/methods/method_chain.h"
#include "core/tools/methods/methods_controls.h"
#include "core/tools/methods/methods_variables.h"

#include <cstdint>
#include <string>

namespace core::tools::methods {

/// The values of one H.O. 214 reduction, as the work form prints them, in
/// the worksheet's widths (several are kept and compared as 32-bit floats).
struct HO214Values {
    HO214Solution solution = HO214Solution::d;
    AssumedPosition ap;               ///< the assumed longitude's degrees and minutes (0.1')
    double AsmHA = 0;                 ///< meridian angle t of the assumed LHA, 0 to 180
    float TabDec = 0;                 ///< tabulated declination, negative for a contrary name
    std::int16_t TabDecDeg = 0;       ///< of its magnitude: whole degrees
    float TabDecMin = 0;              ///< and minutes, 0 or 30
    float DecInc = 0;                 ///< |Dec| - tabulated declination, minutes to 0.1, signed
    float LHAInc = 0;                 ///< |LHA - AsmLHA| in minutes, unrounded
    float LInc = 0;                   ///< |L - AsmL| in minutes to 0.1
    std::int16_t TabAltDeg = 0;       ///< tabulated altitude: degrees toward minus infinity
    double TabAltMin = 0;             ///< and minutes to 0.1 (60.0 carried)
    float DeltaDec = 0;               ///< delta d: minutes of altitude per minute of declination, 0.01
    double DeltaHA = 0;               ///< delta t: per minute of meridian angle, 0.01; 0 under optd
    double CosZn = 0;                 ///< |cos Zn| of the delta L correction (optdtL)
    float dCorr = 0;                  ///< the corrections in minutes, signed, 0.1
    double tCorr = 0;
    float LCorr = 0;
    float TotCorr = 0;
    std::string dCorrSign = "+", tCorrSign = "+", LCorrSign = "+", TotCorrSign = "+";
    float TabAz = 0;                  ///< azimuth angle to 0.1
    double HcFinal = 0;               ///< Hc in degrees
    std::int16_t HcFinalDeg = 0;      ///< toward minus infinity
    double HcFinalMin = 0;            ///< minutes to 0.1, 60.0 carried
};

/// The tabulated declination of |Dec| (degrees, 0 to 90): the nearest half
/// degree (a quarter going up), then the table's own columns beyond 29.5
/// degrees, each of the 36 ranges overwriting the one before where they
/// overlap (so 35.6 takes 36.0, 36.2 takes 37.0, 29.6 takes 30.0 and 80
/// takes 74.5).
double HO214TabulatedDeclination(double decAbsDeg);

/// HO214, after DecimalDegrees. Alt and the azimuth angle are TableAltitude
/// and TableAzimuthAngle of |AsmL| (table_entry.h); Int rounds toward minus
/// infinity.
///  1-4. the assumed position with the typed GHA's minutes and tenths
///     (ChooseAssumedPosition); AsmHA = AsmLHA, or 360 - AsmLHA for an LHA
///     above 180;
///  5. TabDec (HO214TabulatedDeclination); DecInc = (|Dec| - TabDec) 60 held
///     as a float, to 0.1;
///  6. LHAInc = |LHA - AsmLHA| 60; LInc = |L - AsmL| 60 to 0.1;
///  7. a contrary name negates TabDec and DecCalc (DecCalc stays negated);
///  8. Hc = Alt(TabDec) split into Int degrees and minutes to 0.1;
///  9. delta d = |Alt(TabDec + s/60) - Alt(TabDec - s/60)| / (2/60) as a
///     float, to 0.01 (s the sign of TabDec, +1 for 0);
/// 10. the d correction as the multiplication table gives it, for I =
///     |DecInc|: a tens part of 30' when I > 30.9 (as floats), the whole
///     minutes left and the tenths, each times delta d to 0.1 (the first two
///     a hair above half up, bias 0.50001), summed as floats; negative when
///     the altitude at the true declination is lower than Hc;
/// 11. optdt and optdtL: delta t = |Alt(AsmLHA + s) - Hc| to 0.01 (s = +1
///     for an LHA up to 180, else -1: the meridian angle one degree larger);
///     the t correction for LHAInc by whole minutes and tenths, negative
///     when the altitude at the true LHA is lower than Hc; else both 0;
/// 12-13. TabAz = the azimuth angle to 0.1 (float); Zn from it by the
///     latitude's name and the LHA;
/// 14. optdtL: the L correction |cos Zn| x LInc (whole minutes and tenths,
///     each to 0.1), negative when the DR is poleward of the AP with TabAz
///     above 90 or equatorward with TabAz below 90; else 0;
/// 15. ZN = Zn to the whole degree (360 kept);
/// 16. TotCorr = the sum (float); HcFinal = Hc + TotCorr; Htot = HcFinal;
///     split with Int, minutes to 0.1, 60.0 carried;
/// 17. a = Hc - Ho in minutes (TableIntercept), positive away.
/// Writes LHA, AsmLHA, AsmLo, AsmL, DecCalc, Hc (the tabulated altitude),
/// Htot, a, Z (unrounded), ZN. Never refuses a sight and shows no message.
HO214Values HO214(const MethodsControls& controls, MethodsVariables& vars);

/// Display214: the H.O. 214 work form from the work area's top
/// (BeginWorkForm first), by the solution: the assumed longitude (optd) or
/// the DR longitude and LHA, the altitude and its corrections on the left and
/// right, the intercept and Zn, what to plot the line of position from, and
/// the AP/EP and DR-LOP distance (not for optdtL) and the EP. The tabulated
/// and the computed altitude print as SplitAltitude gives them (below the
/// horizon the sign, then the degrees and minutes of the magnitude, the
/// minus just before the degrees that end in column 16). The Greek delta is
/// printed as the character itself.
void Display214(const MethodsControls& controls, const MethodsVariables& vars, const HO214Values& values,
                core::frame::Canvas& canvas);

/// H.O. 214 as a step of the method chain: the "Solution using" frame (and
/// its middle delta, Label9) shown, the other options hidden; the position
/// step by the solution (AP, assumed latitude with the DR longitude, or DR).
class HO214Step : public MethodStep {
public:
    Method Id() const override { return Method::HO214; }
    std::vector<Shown> OptionControls() const override;
    MethodResult Reduce(const MethodsControls& controls, MethodsVariables& vars, core::frame::Canvas& canvas) override;
    std::vector<Shown> WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                 core::frame::Canvas& canvas) const override;

private:
    HO214Values values_;
};

} // namespace core::tools::methods
