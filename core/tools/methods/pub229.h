#pragma once

// Pub. 229 (the sight reduction tables for marine navigation) worked as a
// student works them: the assumed position of Pub. 249, the table's values
// for the whole degree of declination (tabulated altitude and d to 0.1', Z to
// 0.1 degree) worked out by formula, then what the interpolation table does:
// the d correction in a tens part and a units-and-tenths part, the
// double-second-difference (DSD) correction where it matters, and Z
// interpolated for the minutes of declination. Altitudes of 86 degrees and
// more never get here (the window disables the method's button).

#include "core/frame/canvas.h"
#include "core/tools/methods/assumed_position.h"
#include "core/tools/methods/method_chain.h"
#include "core/tools/methods/methods_controls.h"
#include "core/tools/methods/methods_variables.h"

#include <cstdint>
#include <string>

namespace core::tools::methods {

/// The values of one Pub. 229 reduction, as the work form prints them, in the
/// worksheet's widths (float for the tabulated d and most corrections).
struct Pub229Values {
    AssumedPosition ap;               ///< the assumed longitude's degrees and minutes (0.1')
    float TabDec = 0;                 ///< whole degree of declination, negative for a contrary name
    float DecInc = 0;                 ///< the minutes of declination as typed
    std::int16_t DSDOmit = 0;         ///< -1: the DSD correction was left out
    std::int16_t TabAltDeg = 0;       ///< tabulated altitude: degrees toward minus infinity
    double TabAltMin = 0;             ///< and minutes to 0.1 (60.0 carried)
    std::int16_t DecStep = 1;         ///< +1 same name, -1 contrary: the next degree along the name
    double NextHc = 0, PrevHc = 0, Next2Hc = 0;                 ///< the neighbouring entries, unrounded
    std::int16_t NextAltDeg = 0, PrevAltDeg = 0, Next2AltDeg = 0;
    double NextAltMin = 0, PrevAltMin = 0, Next2AltMin = 0;
    float TabD = 0;                   ///< d to the next degree, 0.1', signed
    std::string TabDSign = "+";
    float d1Corr = 0;                 ///< tens part of the d correction, unsigned, 0.1'
    double d2Corr = 0;                ///< units-and-tenths part, unsigned, 0.1'
    float dPrev = 0, dNext = 0;       ///< the d before and after the tabulated one
    float DSD = 0;                    ///< double second difference, signed
    double DSDCorr = 0;               ///< its correction, 0.1', always added; 0 when left out
    float TotCorr = 0;                ///< the total correction, signed
    std::string TotCorrSign = "+";
    double HcFinal = 0;               ///< Hc in degrees
    std::int16_t HcFinalDeg = 0;      ///< toward minus infinity
    double HcFinalMin = 0;            ///< minutes to 0.1, 60.0 carried
    float TabZ = 0;                   ///< the entry's azimuth angle to 0.1
    double NextZ = 0;                 ///< the next degree's, to 0.1
    double ZDiff = 0;                 ///< NextZ - TabZ
    std::string ZDiffSign = " ";      ///< "+", "-", or a blank when it prints as 0.0
    float ZCorr = 0;                  ///< the Z correction, signed, 0.1
    double ZFinal = 0;                ///< the interpolated azimuth angle, 0.1
};

/// The DSD correction is used when it comes to more than this (0.3' and up)
/// or "Always use DSD" is ticked.
inline constexpr double kDSDCorrNeeded = 0.25;

/// HO229, after DecimalDegrees. Alt and the azimuth angle are TableAltitude
/// and TableAzimuthAngle of |AsmL| (table_entry.h); Int rounds toward minus
/// infinity; "split to tenths" is Deg = Int(h), Min = Int((h - Deg) 600 +
/// 0.5) / 10; "to 0.1" is Int(10 x + 0.5) / 10.
///  1-2. DSDOmit = 0; the assumed position of Pub. 249;
///  3. TabDec = Int(|Dec|), negated for a contrary name; DecInc = the typed
///     minutes;
///  4. the entry Alt(TabDec) split to tenths (60.0 carried);
///  5. the entries at TabDec + s, TabDec - s and TabDec + 2s (s = DecStep)
///     split to tenths; for TabDec 0 the previous lies across the equator;
///  6. d = next - tabulated (float);
///  7. d1Corr = the tens of |d| (Int of the float quotient) x 10 x DecInc /
///     60 to 0.1; d2Corr = the rest of |d| x DecInc / 60 to 0.1;
///  8. DSD = (d after) - (d before), float;
///  9. DSDCorr = |DSD| sin(3 DecInc degrees) 2.1 / 33 to 0.1; 0.25 or less
///     with "Always use DSD" unticked: 0 and DSDOmit = -1;
/// 10. TotCorr = DSDCorr + (d1Corr + d2Corr) Sgn(d), float;
/// 11. HcFinal = tabulated + TotCorr; Htot = HcFinal; split with Int, minutes
///     to 0.1, 60.0 carried;
/// 12. a = Hc - Ho in minutes (TableIntercept), positive away;
/// 13-15. TabZ = Z of the entry to 0.1 (float); NextZ = Z at TabDec + s with
///     the next altitude, to 0.1; ZDiff = NextZ - TabZ; ZCorr = DecInc / 60 x
///     ZDiff (a float) to 0.1; ZFinal = TabZ + ZCorr to 0.1;
/// 16. Zn from ZFinal by the latitude's name and the LHA, to the whole
///     degree; 360 is kept.
/// Writes LHA, AsmLHA, AsmLo, AsmL, Hc (the entry's), Htot, a, Z (the
/// entry's, unrounded), ZN. Never refuses a sight and shows no message.
Pub229Values HO229(const MethodsControls& controls, MethodsVariables& vars);

/// Display229: the fifteen lines of the three-column Pub. 229 work form from
/// the work area's top (BeginWorkForm first): the assumed longitude, LHA,
/// altitudes, Ho and intercept on the left; the declination, d, its
/// corrections and the DSD in the middle; the assumed latitude, the name
/// rule and the Z interpolation ending in Zn on the right; then the AP/EP,
/// the DR-LOP distance and the EP.
void Display229(const MethodsControls& controls, const MethodsVariables& vars, const Pub229Values& values,
                core::frame::Canvas& canvas);

/// Pub. 229 as a step of the method chain: "Always use DSD" shown, the other
/// options hidden; the work form draws no lines or boxes. The check box can be
/// changed only while the correction is not needed: the work form disables it
/// when the DSD correction is more than 0.25 (a tick it has stays).
class Pub229Step : public MethodStep {
public:
    Method Id() const override { return Method::Pub229; }
    std::vector<Shown> OptionControls() const override;
    MethodResult Reduce(const MethodsControls& controls, MethodsVariables& vars, core::frame::Canvas& canvas) override;
    std::vector<Shown> WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                 core::frame::Canvas& canvas) const override;
    std::vector<Enabled> EnabledControls() const override;

private:
    Pub229Values values_;
};

} // namespace core::tools::methods
