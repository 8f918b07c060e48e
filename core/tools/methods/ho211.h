#pragma once

// H.O. 211 (the log-cosecant/log-secant tables) worked as a student works
// them: every angle that enters a table is rounded to the table's step first,
// every A and B value is taken as the table prints it, and every value built
// from others is formed from those printed values, so the work form adds up.
// Two table versions: "Compact" (whole minutes, the default) and "Original"
// (half minutes).
//
// An A value is 100000 log10(csc x), a B value 100000 log10(sec x); both
// tables print values below 166 (Compact) or 239 (Original) with tenths and
// the rest whole. The angle of an A value A is arcsin(10^(-A/100000)), 90 for
// an A of 0. K between 82 and 98 degrees is the tables' weak zone: the second
// B value is taken for R itself there, and the work form offers the Sadler
// technique.

#include "core/frame/canvas.h"
#include "core/tools/methods/method_chain.h"
#include "core/tools/methods/methods_controls.h"
#include "core/tools/methods/methods_variables.h"

#include <cstdint>
#include <string>

namespace core::tools::methods {

/// The A value of x degrees as the chosen version prints it (32-bit, as the
/// tables are kept). Callers pass angles with a positive sine.
float Csc211(double x, bool original);
/// The B value; an angle of exactly 90 gives the large finite value of
/// cos(pi/2) in doubles (1621302).
float Sec211(double x, bool original);
/// Whether the version prints this table value with tenths.
bool TableTenths211(double value, bool original);
/// The angle of an A value in degrees (90 for 0 or less).
double AngleOfA(double a);

/// Minutes rounded to the version's step: whole minutes Int(m + 0.5) in the
/// Compact version, half minutes Int(2m + 0.5) / 2 in the Original.
double RoundToStep211(double minutes, bool original);

/// An angle as a table entry: whole degrees and minutes at a step, a 60
/// carried into the degrees.
struct TableEntry {
    std::int16_t deg = 0;
    double min = 0;
    double Value() const { return deg + min / 60; }
};

/// An angle as the entry at the version's step: its whole degrees toward
/// minus infinity and the minutes above them.
TableEntry EntryAtStep211(double degrees, bool original);
/// The meridian angle t as the entry: the Compact tables round its minutes
/// with a small bias, so that a half left a hair below 0.5 goes up.
TableEntry TEntry211(double meridianAngle, bool original);
/// GHA - Lo brought into 0 up to 360, not rounded.
double LocalHourAngle211(double gha, double lo);
/// A sum of table values to 0.1, as the tables' work is kept.
float Tenths211(double x);

/// Ho read again from the boxes: degrees + minutes / 60 not rounded, the
/// degrees rounded to a whole number, the minutes to whole minutes
/// (Compact) or tenths (Original) with their sign.
struct ObservedAltitude211 {
    double Ho = 0, HoDeg = 0, HoMin = 0;
};
ObservedAltitude211 ReadHo211(const MethodsControls& controls, bool original);

/// The refusals of the H.O. 211 tables (the Sadler technique shares them).
std::string HO211TooSmallT(bool original);
std::string HO211TooSmallDec(bool original);

/// The entries H.O. 211 and the Sadler technique both open the tables with.
struct Entries211 {
    bool original = false;
    double MerAngle = 0;      ///< t, 0..180, not rounded
    TableEntry t;             ///< t at the table's step
    double tEntry = 0;
    double DecMin = 0;        ///< the declination's minutes at the step (a 60 not carried)
    double DecEntry = 0;      ///< degrees typed + DecMin / 60, no sign
};

/// The meridian angle: vars' LHA = GHA - Lo into 0..360, not rounded; t =
/// LHA or 360 - LHA, and its entry at the step of e.original. Returns the
/// refusal's message for a t entry of 0, else an empty text.
std::string EnterMeridianAngle211(MethodsVariables& vars, Entries211& e);
/// The declination entry (typed degrees + minutes at the step, no name).
/// Returns the refusal's message for an entry of 0, else an empty text.
std::string EnterDeclination211(const MethodsControls& controls, Entries211& e);
/// The latitude's minutes as the tables take them: whole (Compact) or as
/// typed (Original).
double LatitudeMinutes211(const MethodsControls& controls, bool original);

/// What HO211 leaves for its work form and for the Sadler technique.
struct HO211Values : Entries211 {
    double At = 0;
    double Bd = 0;
    float Ad = 0;
    float AR = 0, AR2 = 0;
    double R = 0;
    TableEntry REntry;
    float BR = 0, BR2 = 0;
    bool interpolated = false;  ///< K fell in 82..98: BR is the B value of R itself
    float AK = 0;
    double K = 0;             ///< 0..180 (180 - K for t above 90)
    TableEntry KEntry;
    double LatDeg = 0;        ///< the latitude's degrees typed
    double LatMin = 0;        ///< its minutes as used (whole minutes Compact, as typed Original)
    double Lat = 0;           ///< the latitude as used, positive
    double KL = 0;            ///< K ~ L, not rounded
    TableEntry KLEntry;
    float BKL = 0;
    float AHc = 0;
    double HcExact = 0;
    TableEntry HcAbs;         ///< magnitude of Hc at the step
    double HcEntry = 0;       ///< signed, negative below the celestial horizon
    float BHc = 0;
    double Ho = 0;            ///< degrees typed + minutes typed / 60, not rounded
    double HoDeg = 0;         ///< degrees typed, rounded to an integer
    double HoMin = 0;         ///< minutes typed at the step, sign kept
    float AZ = 0;             ///< rounded to 0.1
    TableEntry ZEntry;        ///< Z at the step, for printing

    /// K lies in the weak zone (82 to 98 inclusive).
    bool KZone() const { return K >= 82 && K <= 98; }
};

/// What one HO211 run gave.
struct HO211Outcome {
    HO211Values values;
    bool refused = false;
    std::string message;  ///< the refusal's text
};

/// HO211, after DecimalDegrees (the version from controls.optOriginal):
///  1. LHA = GHA - Lo into 0..360, not rounded; t = LHA or 360 - LHA;
///  2. t at the step (Compact: Int(m + 0.50000001)), carry; refused at 0;
///  3. the declination entry (typed degrees + minutes at the step); refused at 0;
///  4. AR = At + Bd to 0.1; R its angle, at the step; BR = B(R entry);
///  5. AK = Ad - BR to 0.1 (0 at most 0), K its angle; in the weak zone BR is
///     taken for R itself and K formed again; K = 180 - K for t above 90;
///  6. L = typed degrees + minutes (whole minutes Compact, as typed Original);
///     K ~ L = |L - K'| for same names, K' + L for contrary ones, at the step;
///     BKL the B value of it (of 180 - it above 90);
///  7. AHc = BR2 + BKL to 0.1, Hc its angle at the step, negative for a K ~ L
///     above 90; BHc;
///  8. Ho from the boxes, a = s (60 HcDeg + HcMin) - (60 HoDeg + HoMin);
///  9. AZ = AR2 - BHc (Z = 90 at 0 or less), Z from the elevated pole unless K
///     > L with the same names, ZN unrounded by the latitude's name and side.
/// Writes vars' LHA, L (signed), Hc, Htot, a, Z and ZN when not refused; a
/// refusal writes only LHA.
HO211Outcome HO211(const MethodsControls& controls, MethodsVariables& vars);

/// Display211: the H.O. 211 work form (twelve lines, fourteen in the weak
/// zone) from the work area's top; the canvas must be prepared by BeginWorkForm.
void Display211(const MethodsControls& controls, const MethodsVariables& vars, const HO211Values& values,
                core::frame::Canvas& canvas);

/// H.O. 211 as a step of the method chain: refuses with its message, the
/// position from the DR, and a form that shows the rules Line6 to Line11 and,
/// in the weak zone, the "Use Sadler Technique" check box.
class HO211Step : public MethodStep {
public:
    Method Id() const override { return Method::HO211; }
    std::vector<Shown> OptionControls() const override;
    MethodResult Reduce(const MethodsControls& controls, MethodsVariables& vars, core::frame::Canvas& canvas) override;
    std::vector<Shown> WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                 core::frame::Canvas& canvas) const override;

    const HO211Values& Values() const { return values_; }

private:
    HO211Values values_;
};

} // namespace core::tools::methods
