#pragma once

// H.O. 208: from an assumed position a perpendicular is dropped from the
// zenith to the body's hour circle; its foot b, the arc d+b, the logarithmic
// quantities A, B, C and D of the tables and the azimuth parts Z' and Z''
// are worked out by formula as the tables give them, then Hc, Z and the
// intercept. The assumed LHA may not be 0 or 180 degrees.
//
// An assumed latitude of 0 takes the declination's name for the rest of the
// method; the DR latitude box keeps the name the user chose.

#include "core/frame/canvas.h"
#include "core/tools/methods/method_chain.h"
#include "core/tools/methods/methods_controls.h"
#include "core/tools/methods/methods_variables.h"

#include <cstdint>
#include <string>

namespace core::tools::methods {

inline constexpr const char* kHO208LHAMessage =
    "For H.O. 208, LHA (GHA - LoW, GHA + LoE) to nearest whole degree cannot be 0\u00BA or 180\u00BA.";

/// What HO208 leaves for its work form.
struct HO208Values {
    double MerAngle = 0;            ///< whole degrees, 1 to 179
    std::int16_t AsmLoDeg = 0;
    double AsmLoMin = 0;            ///< 0.1'
    std::string latName;            ///< the latitude's name as the method uses it
    double DecMag = 0;              ///< signed after step 14 (negative for contrary names)
    std::int16_t bDeg = 0;
    double bMin = 0;
    double bArc = 0;
    std::string bName;
    double Perp = 0;                ///< radians
    float LogA = 0, LogC = 0;
    double ZPrime = 0;
    float Db = 0;
    std::int16_t DbDeg = 0;
    double DbMin = 0;
    std::string DbName;
    bool dbZero = false;            ///< d+b of 0: B, A+B, D and C+D are infinite and not printed
    float LogB = 0, LogAB = 0, LogD = 0, LogCD = 0;
    std::int16_t HcDeg = 0;
    double HcMin = 0;
    double ZSecond = 0;
    std::string ZSecondName;
};

struct HO208Outcome {
    HO208Values values;
    bool refused = false;
};

/// HO208, after DecimalDegrees. Writes vars' LHA (GHA - Lo unrounded),
/// AsmLHA, AsmLo, AsmL (1e-10 in place of 0), Hc, Htot (0.1', signed), Z,
/// ZN (with its tenths) and a. A body below the celestial horizon of the
/// assumed position (where the tables' naming rules give no azimuth) takes
/// Z from the spherical triangle of the assumed position instead.
HO208Outcome HO208(const MethodsControls& controls, MethodsVariables& vars);

/// Display208: the fourteen lines of the H.O. 208 work form from the work
/// area's top (the canvas prepared by BeginWorkForm), after the position step.
void Display208(const MethodsControls& controls, const MethodsVariables& vars, const HO208Values& values,
                core::frame::Canvas& canvas);

/// H.O. 208 as a step of the method chain (position from the assumed position).
class HO208Step : public MethodStep {
public:
    Method Id() const override { return Method::HO208; }
    std::vector<Shown> OptionControls() const override;
    MethodResult Reduce(const MethodsControls& controls, MethodsVariables& vars, core::frame::Canvas& canvas) override;
    std::vector<Shown> WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                 core::frame::Canvas& canvas) const override;

private:
    HO208Values values_;
};

} // namespace core::tools::methods
