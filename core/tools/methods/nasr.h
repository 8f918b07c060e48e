#pragma once

// The Nautical Almanac's concise sight reduction tables (NASR), worked as a
// student works them: the assumed position, the first entry (A, B, Z1 from
// the assumed LHA and latitude), F = B + Dec, the second entry (H, P, Z2 from
// A' and F'), the two corrections of the auxiliary table, Hc, Z, Zn and the
// intercept, every value rounded as the tables print it. The auxiliary table
// is the one of the almanacs before 1999 and after 2004 (the default) or the
// one of 1999 to 2004; they differ in the cells for P = 30 and for Z2 = 60.

#include "core/frame/canvas.h"
#include "core/tools/methods/assumed_position.h"
#include "core/tools/methods/method_chain.h"
#include "core/tools/methods/methods_controls.h"
#include "core/tools/methods/methods_variables.h"

#include <cstdint>
#include <string>

namespace core::tools::methods {

/// The values of one concise-table reduction, as the work form prints them.
struct NasrValues {
    AssumedPosition ap;            ///< Tot GHA (whole minutes) and the assumed longitude's parts
    std::int16_t ADeg = 0, AMin = 0;  ///< A, unsigned, whole degrees and minutes
    std::int16_t APrime = 0;       ///< A', A to the nearest degree
    float Z1 = 0;                  ///< Z1 to 0.1, signed (negative for 90 < LHA < 270)
    std::int16_t BDeg = 0, BMin = 0;  ///< B, unsigned
    double BMinutes = 0;           ///< B in whole minutes, signed
    std::int16_t DecMinI = 0;      ///< the declination's minutes rounded to a whole minute
    double DecMinutes = 0;         ///< the declination in whole minutes, negative when contrary
    double F = 0;                  ///< F = B + Dec, degrees (whole minutes)
    std::int16_t FDeg = 0, FMin = 0;  ///< F toward zero (signed) and the minutes of |F - FDeg|
    std::int16_t FPrime = 0;       ///< F', F to the nearest degree
    double H = 0;                  ///< H, unrounded, signed
    std::int16_t HDeg = 0, HMin = 0;  ///< H toward zero and whole minutes, both with H's sign
    float Z2Whole = 0;             ///< Z2 in whole degrees before the adjustment for a negative F
    float Z2 = 0;                  ///< Z2 to 0.1 after that adjustment
    std::int16_t PDeg = 0;         ///< P, whole degrees
    std::int16_t Z2Deg = 0;        ///< Z2 in whole degrees as the second correction takes it
    double Corr1 = 0, Corr2 = 0;   ///< the corrections, whole minutes, signed
    std::string BSign, Z1Sign, DecSign, FSign, Z2Sign, Corr1Sign, Corr2Sign;
    float ZTab = 0;                ///< Z = Z1 + Z2, to 0.1
    std::int16_t HtotSgn = 0;
    std::int16_t HcDegNA = 0, HcMinNA = 0;  ///< Hc toward zero and whole minutes, signed
    std::int16_t HoDegShown = 0, HoMinShown = 0;  ///< Ho in whole minutes as printed (60 carried)
};

/// NASR, after DecimalDegrees. The assumed position by the table rule with
/// the GHA's minutes rounded to whole minutes, then (angles to 0.1 or whole
/// minutes as the tables print them, every arcsine of |x| >= 1 taken as 90
/// with x's sign, a half always going up):
///  - A = arcsin(sin AsmLHA cos AsmL), Z1 = arcsin(cos AsmLHA / cos A),
///    B = arcsin(sin Z1 cos AsmL) (negative for 90 < LHA < 270);
///  - the declination to whole minutes (a 60 carried into DecDeg), negative
///    for a contrary name; F = B + Dec; F' and A' to the nearest degree;
///  - H = arcsin(sin|F'| cos A') (negative for a negative F), Z2 =
///    arcsin(cos F' / cos H) (180 - Z2 for a negative F), P = arcsin|sin Z2
///    cos A'|;
///  - corr 1 = F'' sin P, corr 2 = A'' cos Z2 (F'' and A'' the minutes F and
///    A were rounded by), each Int(x + 0.50000000000001) so that an exact
///    half goes up; the pre-1999/post-2004 table prints the cells of P = 30
///    (odd F minutes) and of Z2 = 60 (odd A minutes) one less; signs by the
///    tables' rules;
///  - Z = Z1 + Z2 and Zn by the latitude's name and the side of the meridian
///    (LHA 180 and more: east), to whole degrees (a Zn of 359.6 gives 360);
///  - Hc = H + corr 1 + corr 2, Ho to whole minutes (HoMin rounded in
///    place), a = Hc - Ho in whole minutes.
/// Writes LHA, AsmLHA, AsmLo, AsmL, DecDeg (carry), HoMin, Htot, ZN and a.
/// For a negative F (a body below the horizon at the AP, off the printed
/// tables) F'' is the minutes |F| was rounded by and the correction signs
/// follow the altitude's: Hc stays the sum of the printed parts.
NasrValues NASR(const MethodsControls& controls, MethodsVariables& vars);

/// DisplayNASR: the fifteen lines of the concise-table work form from the
/// work area's top (BeginWorkForm first): the assumed longitude and LHA, the
/// two entries, the corrections, Hc, Z, Ho, the intercept and Zn, the AP/EP,
/// the DR-LOP distance and the EP.
void DisplayNASR(const MethodsControls& controls, const MethodsVariables& vars, const NasrValues& values,
                 core::frame::Canvas& canvas);

/// NASR as a step of the method chain. Its work form shows the boxes around
/// the assumed position and the A'/F' line, the rule Line4 and the frame of
/// the auxiliary-table choice.
class NasrStep : public MethodStep {
public:
    Method Id() const override { return Method::NASR; }
    std::vector<Shown> OptionControls() const override;
    MethodResult Reduce(const MethodsControls& controls, MethodsVariables& vars, core::frame::Canvas& canvas) override;
    std::vector<Shown> WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                 core::frame::Canvas& canvas) const override;

private:
    NasrValues values_;
};

} // namespace core::tools::methods
