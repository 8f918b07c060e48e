#pragma once

// The "Law of Cosines" method: Hc and the azimuth angle Z from the spherical
// law of cosines of the navigational triangle, the intercept and Zn rounded as
// the student's worksheet rounds them, and its work form (decimal values and
// formulas beside the degrees and minutes). The only method whose sights can
// be saved for a fix.

#include "core/frame/canvas.h"
#include "core/tools/methods/method_chain.h"
#include "core/tools/methods/methods_controls.h"
#include "core/tools/methods/methods_variables.h"

#include <cstdint>
#include <string>

namespace core::tools::methods {

/// What LawOfCosines leaves for its work form besides the shared quantities.
struct LawOfCosinesValues {
    std::string DecSign = "+";  ///< "-" when the declination's name is contrary to the latitude's
    std::int16_t HcDeg = 0;     ///< whole degrees of Hc toward zero, after the carry
    double HcMin = 0;           ///< |minutes| of Hc, unrounded, 0 after the carry
};

/// LawOfCosines, after DecimalDegrees:
///  1. a contrary name (cboL against cboDec) negates DecCalc, DecSign "-";
///  2. s = cos LHA cos|L| cos DecCalc + sin|L| sin DecCalc;
///  3. Hc = arcsin s (90 with the sign of s once |s| >= 1); Htot = Hc;
///  4. the intercept from Hc to 0.1' (60 Fix(Hc) + RoundHalfUp(60 (Hc -
///     Fix(Hc)), 1)) less Ho in minutes (HoDeg 60 + HoMin; plus for a negative
///     Ho), rounded half away from zero to 0.1;
///  5. c = (sin DecCalc - sin|L| sin Hc) / (cos|L| cos Hc), clamped; Z =
///     arccos c rounded half up to 0.1 (0 when the divisor is exactly 0);
///  6. Zn by the latitude's name and the side of the meridian (LHA of exactly
///     180 counts as west), to whole degrees, 360 becoming 0;
///  7. the display parts of Hc, with the 60.0' carry away from zero.
/// Never refuses a sight.
LawOfCosinesValues LawOfCosines(const MethodsControls& controls, MethodsVariables& vars);

/// DisplayLOC: the twelve lines of the law-of-cosines work form from the
/// work area's top (the canvas must be prepared by BeginWorkForm): the title,
/// LHA, latitude (as typed) and declination in degrees and minutes and as
/// the decimal values fed to the formulas, the two formulas with Hc and Z,
/// Hc and Ho, the intercept ("Toward"/"Away" by the intercept as printed),
/// Zn, and the EP.
void DisplayLOC(const MethodsControls& controls, const MethodsVariables& vars, const LawOfCosinesValues& values,
                core::frame::Canvas& canvas);

/// The law of cosines as a step of the method chain.
class LawOfCosinesStep : public MethodStep {
public:
    Method Id() const override { return Method::LawOfCosines; }
    std::vector<Shown> OptionControls() const override;
    MethodResult Reduce(const MethodsControls& controls, MethodsVariables& vars, core::frame::Canvas& canvas) override;
    std::vector<Shown> WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                 core::frame::Canvas& canvas) const override;
    bool Savable() const override { return true; }

private:
    LawOfCosinesValues values_;
};

} // namespace core::tools::methods
