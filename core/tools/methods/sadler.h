#pragma once

// The Sadler technique: a second solution with the H.O. 211 tables for the
// sights whose K falls in the tables' weak zone (82 to 98 degrees). The
// computed altitude is split in two parts, each from the tables without
// interpolation in the version chosen for H.O. 211:
//   A(h1) = A(d) + A(L)                       (sin h1 = sin L sin d)
//   A(h2) = B(d) + B(t) + B(L) - B((h1+Ho)/2) (Ho standing in for Hc)
//   Hc = h1 + h2,  A(Z) = B(d) + A(t) - B(Hc).
// Z is taken from the elevated pole by K, which the technique takes from an
// H.O. 211 reduction of the same entries.

#include "core/frame/canvas.h"
#include "core/tools/methods/ho211.h"
#include "core/tools/methods/method_chain.h"
#include "core/tools/methods/methods_controls.h"
#include "core/tools/methods/methods_variables.h"

#include <string>

namespace core::tools::methods {

/// The refusal of a meridian angle at 90 degrees as the table entry.
std::string SadlerTAt90(bool original);

/// What Sadler leaves for its work form.
struct SadlerValues : Entries211 {
    float Bt = 0, At = 0;
    float Ad = 0, Bd = 0;
    bool latitudeZero = false;  ///< no A value of L: AL and Ah1 not formed, h1 = 0
    float AL = 0, BL = 0;
    double LatDeg = 0, LatMin = 0;  ///< the latitude as printed (minutes whole Compact, as typed Original)
    float Ah1 = 0;
    double h1 = 0;              ///< signed, negative for contrary names
    TableEntry h1Abs;           ///< |h1| at the version's step
    double h1Ho = 0;
    TableEntry h1HoAbs;         ///< |h1 + Ho|, minutes whole (Compact) or tenths (Original)
    double hMid = 0;
    TableEntry hMidAbs;
    float BhMid = 0;
    float Ah2 = 0;
    double h2 = 0;              ///< signed, negative for t above 90
    TableEntry h2Floor;         ///< h2's next lower whole degree and the minutes above it
    double Hc = 0;              ///< h1' + h2', signed
    std::int16_t HcDeg = 0;
    double HcMin = 0;
    float BHc = 0;
    double Ho = 0, HoDeg = 0, HoMin = 0;  ///< as in H.O. 211
    float AZ = 0;
    TableEntry ZEntry;
    double K = 0;               ///< K of the H.O. 211 reduction of the same entries
};

struct SadlerOutcome {
    SadlerValues values;
    bool refused = false;
    std::string message;
    bool handToHO211 = false;   ///< t at 90: the H.O. 211 chain runs after the message
};

/// Sadler, after DecimalDegrees:
///  1. LHA, t and the t entry as H.O. 211 forms them; refused at 0 with
///     H.O. 211's message, and at 90 with its own (then H.O. 211 runs);
///  2. Bt (of 180 - t above 90), At; the declination entry, refused at 0;
///  3. Ad, Bd, AL, BL (of |L| as DecimalDegrees left it); Ah1 = Ad + AL to
///     0.1, h1 its angle (negative for contrary names; 0 at a latitude of 0);
///  4. h1 + Ho, their mean, BhMid of the unrounded mean;
///  5. Ah2 = Bd + Bt + BL - BhMid, h2 its angle (negative for t above 90),
///     rounded at the step from its next lower degree;
///  6. Hc = h1' + h2', BHc, Ho from the boxes, a from the printed parts;
///  7. AZ = Bd + At - BHc (Z = 90 at 0 or less), Z from the elevated pole
///     unless K > |L| with the same names, ZN unrounded.
/// K comes from an H.O. 211 reduction of these same entries, never from an
/// earlier sight. Writes vars' LHA, Hc, Htot, a, Z and ZN (L and Dec stay
/// as DecimalDegrees left them).
SadlerOutcome Sadler(const MethodsControls& controls, MethodsVariables& vars);

/// DisplaySadler: the fifteen lines of the Sadler work form from the work
/// area's top (the canvas prepared by BeginWorkForm).
void DisplaySadler(const MethodsControls& controls, const MethodsVariables& vars, const SadlerValues& values,
                   core::frame::Canvas& canvas);

/// The Sadler technique as the step of the ticked check box.
class SadlerStep : public MethodStep {
public:
    Method Id() const override { return Method::Sadler; }
    std::vector<Shown> OptionControls() const override;
    MethodResult Reduce(const MethodsControls& controls, MethodsVariables& vars, core::frame::Canvas& canvas) override;
    std::vector<Shown> WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                 core::frame::Canvas& canvas) const override;

private:
    SadlerValues values_;
};

} // namespace core::tools::methods
