#pragma once

// What the published-table methods (Pub. 249, Pub. 229, H.O. 214) share: the
// altitude and azimuth angle a table prints at one entry, worked out by
// formula as the tables were made; the names rule of the entry; Zn from the
// azimuth angle; the intercept from the interpolated altitude; and the lines
// of their work forms that name the assumed longitude and print the
// positions.
//
// A table is entered with the unsigned latitude (the elevated pole counts as
// north) and a declination signed by name: negative when contrary to the
// latitude's. Angles are decimal degrees and go to the trigonometric
// functions as degrees x Pi / 180.

#include "core/frame/canvas.h"
#include "core/tools/methods/methods_controls.h"
#include "core/tools/methods/methods_variables.h"

#include <string>
#include <string_view>

namespace core::tools::methods {

/// The altitude at a table entry, degrees: arcsin(cos lha cos lat cos dec +
/// sin dec sin lat), computed as arctan(x / sqrt(1 - x^2)); 90 with the sign
/// of x once |x| reaches 1 (a body in the zenith), so never NaN.
double TableAltitude(double latDeg, double decDeg, double lhaDeg, double pi);

/// The azimuth angle at a table entry, degrees from the elevated pole, 0 to
/// 180, unrounded: arccos((sin dec - sin lat sin hc) / (cos lat cos hc)),
/// 0 once the ratio reaches 1 and 180 once it reaches -1. A divisor of
/// exactly 0 (a cosine of 90 that came out 0) counts as a ratio of 1.
double TableAzimuthAngle(double latDeg, double decDeg, double hcDeg, double pi);

/// The declination's name is contrary to the latitude's: "S" against "N" or
/// "N" against "S" in the two name lists.
bool ContraryNames(const MethodsControls& controls);

/// Zn from an azimuth angle by the latitude's name and the side of the
/// meridian (an LHA above 180 is east): N: Z east, 360 - Z west; S: 180 - Z
/// east, 180 + Z west. Not rounded; an angle slightly outside 0 to 180 is
/// turned the same way.
double ZnFromAzimuthAngle(double zDeg, std::string_view latitudeName, double lhaDeg);

/// Hc less Ho in minutes of arc: hcArcmin less HoDeg 60 + HoMin, or plus
/// HoMin for an Ho below the horizon (typed as 0 degrees and negative
/// minutes). Both are in tenths, so the difference is taken to 0.1, which
/// drops the last bits of Ho's conversion: an Hc equal to Ho as typed gives
/// exactly 0 (neither Toward nor Away).
double TableIntercept(double hcArcmin, const MethodsVariables& vars);

/// The sign and name printed with the assumed longitude, by AsmLoSigned: a
/// west one "-" and "W" (LHA = GHA - Lo W), an east one "+" and "E", blanks
/// on the prime meridian.
struct AsmLoSignName {
    std::string_view sign;
    std::string_view name;
};
AsmLoSignName AsmLoSignAndName(const MethodsVariables& vars);

/// An altitude in minutes of arc as the forms print it: the degrees and
/// minutes of its magnitude, the minus sign before the degrees when it is
/// negative (-18.0 gives "-0" and "18.0"), the minutes by `minutesPattern`
/// ("00.0" or "00") after rounding the magnitude to that pattern, 60 carried.
struct AltitudeText {
    std::string degrees;  ///< "-0", "45"
    std::string minutes;  ///< "18.0", "07"
};
AltitudeText SplitAltitude(double arcmin, std::string_view minutesPattern);

/// The last lines of the AP methods' forms, from column 35: "AP/EP L",
/// "AP/EP Lo" (withAssumedPosition), "DR-LOP Distance" (withAssumedPosition)
/// and "EP L", "EP Lo", each name by the sign of its value.
void PrintPositionLines(const MethodsVariables& vars, bool withAssumedPosition, core::frame::Canvas& canvas);

} // namespace core::tools::methods
