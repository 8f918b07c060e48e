#pragma once

// The S-Table: a smaller cousin of the H.O. 211 tables holding k log10(csc x)
// (S values) and k log10(sec x) (C values) to three decimals, every entry in
// whole minutes. Two versions: "Pepperday" (k = 94.2932531, the default) and
// "Farley" (k = 100), which differ in scale and, on the work form, in the
// names of the values and the signs of latitude, declination and an east
// LHA. The reduction follows H.O. 211's steps: R from S(LHA) + C(Dec), K from
// S(Dec) - C(R), Hc from C(K ~ L) + C(R), Z from S(R) - C(Hc). It never
// refuses a sight.

#include "core/frame/canvas.h"
#include "core/tools/methods/ho211.h"
#include "core/tools/methods/method_chain.h"
#include "core/tools/methods/methods_controls.h"
#include "core/tools/methods/methods_variables.h"

namespace core::tools::methods {

/// The S value of x degrees (360 - x above 180); an angle of 0 gives
/// 999.999 (Pepperday) or 1000 (Farley). Not rounded.
float CscS(double x, bool farley);
/// The C value of x degrees (x - 180 from 90 to 270, the secant's
/// magnitude); 90 gives a large finite value. Not rounded.
float SecS(double x, bool farley);
/// A table value kept to 0.001.
float KeepS(double value);
/// The angle of an S value in degrees (90 for 0 or less).
double AngleOfS(double s, bool farley);

/// What STable leaves for its work form.
struct STableValues {
    bool farley = false;
    TableEntry lha;           ///< the LHA entry, whole minutes
    double LHAEntry = 0;
    double tPrime = 0;        ///< the meridian angle of the entry
    TableEntry dec;           ///< the declination entry, whole minutes
    double DecEntry = 0;
    float S1 = 0, C2 = 0, S2 = 0, S3 = 0;
    double R = 0;
    TableEntry REntry;
    float C3 = 0, S4 = 0;
    double K = 0;
    TableEntry KEntry;
    bool interpolated = false;  ///< K fell in 82..98: C3 is the C value of R itself
    TableEntry lat;           ///< latitude, degrees typed and minutes rounded
    double Lat = 0;
    double KL = 0;
    TableEntry KLEntry;
    float C5 = 0, SHc = 0;
    double HcExact = 0;
    TableEntry HcAbs;
    double HcEntry = 0;       ///< signed
    float C6 = 0;
    double Ho = 0, HoDeg = 0, HoMin = 0;
    float S7 = 0;
    double Z = 0;             ///< whole degrees

    bool KZone() const { return K >= 82 && K <= 98; }
};

/// STable, after DecimalDegrees (the version from controls.optFarley).
/// Writes vars' LHA (unrounded), LHADeg and LHAMin (the entry), L (to whole
/// minutes, signed), Hc, Htot, a, Z and ZN (whole degrees; a north latitude,
/// a body west and Z of 0 give 360).
STableValues STable(const MethodsControls& controls, MethodsVariables& vars);

/// DisplaySTable: the twelve lines of the S-Table work form from the work
/// area's top (the canvas prepared by BeginWorkForm).
void DisplaySTable(const MethodsControls& controls, const MethodsVariables& vars, const STableValues& values,
                   core::frame::Canvas& canvas);

/// The S-Table as a step of the method chain.
class STableStep : public MethodStep {
public:
    Method Id() const override { return Method::STable; }
    std::vector<Shown> OptionControls() const override;
    MethodResult Reduce(const MethodsControls& controls, MethodsVariables& vars, core::frame::Canvas& canvas) override;
    std::vector<Shown> WriteForm(const MethodsControls& controls, const MethodsVariables& vars,
                                 core::frame::Canvas& canvas) const override;

private:
    STableValues values_;
};

} // namespace core::tools::methods
