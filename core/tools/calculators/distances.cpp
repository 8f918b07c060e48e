/*
 * Works the distance-off problems of one window and prints each result onto a Canvas: the distance
 * of the horizon, the geographical range, and three distances from a vertical angle. Calculate is
 * the path through them: it converts the heights into feet and rejects bad entries with a message
 * in DistancesOutcome. It then corrects the sextant angle for index error and, for the
 * sea-horizon-to-top problem alone, dip, and picks the formula by problem. Form14Variables carries
 * state between the steps, so HeightConversion must run before the checks and dipArcmin must be
 * set before AltitudeCorrection subtracts it.
 */
#include "core/tools/calculators/distances.h"

#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/rounding.h"
#include "core/tools/sight_reduction/altitude.h"

#include <cmath>

namespace core::tools::calculators {

namespace {

using core::frame::FieldValue;
using core::frame::FormatNumber;
using core::frame::Int;
using core::frame::Tab;
using core::frame::Text;

constexpr double kPi = 3.14159265358979323846;  // 4 arctan(1)
constexpr double kFeetPerMetre = 3.28095;
constexpr double kFeetPerCentimetre = 0.0328095;
// kYardsPerNm is kFeetPerNm divided by 3; kStatuteMilesPerNm turns nautical miles into the "mi"
// figures.
constexpr double kFeetPerNm = 6076.1154;
constexpr double kYardsPerNm = 2025.3718;
constexpr double kStatuteMilesPerNm = 1.1507765;
constexpr double kYardsPerStatuteMile = 1760;
constexpr double kEarthRadiusNm = 3440.1;
constexpr double kHorizonFactor = 1.169497;     // nm per sqrt(ft), refraction included
constexpr double kWaterlineRefraction = 0.8279;
constexpr double kSeaTopTangent = 0.0002419;
constexpr double kSeaTopHeight = 0.7349;
// The vertical print position that Heading sets for the first line of every result.
constexpr double kOutputTopTwips = 3850;

double Radians(double deg) { return deg * kPi / 180; }

/// The first line of a result: the surface cleared again, the print position
/// at the top of the output area.
void Heading(core::frame::Canvas& canvas, int column, std::string_view title)
{
    // Setting X and Y after the clear puts the title at the top of the output area, not below
    // whatever was printed last.
    canvas.Clear();
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kOutputTopTwips);
    canvas.Print({Tab(column), Text(title)});
}

/// "3.7 nm = 4.3 mi" with the pattern of both numbers.
std::string NauticalAndStatute(double nm, std::string_view pattern)
{
    return FormatNumber(nm, pattern) + " nm = " + FormatNumber(nm * kStatuteMilesPerNm, pattern) + " mi";
}

void PrintCorrectedAngle(core::frame::Canvas& canvas, const Form14Variables& v)
{
    int degrees = v.angleDeg;
    double minutes = v.angleArcmin;
    // Rounding to tenths in AltitudeCorrection can give 60.0', which is carried into the degrees:
    // 5°59.96' is printed as 6°00.0'.
    if (minutes == 60.0) {
        minutes = 0;
        ++degrees;
    }
    std::string line = "(Corrected Vertical Angle ";
    // angleDeg and angleArcmin hold the magnitude, so the sign comes from the signed angle: -0.25°
    // is printed as -0°15.0'.
    if (v.correctedAngleDeg < 0)
        line += "-";
    line += FormatNumber(degrees, "0") + "\u00B0" + FormatNumber(minutes, "00.0") + "')";
    canvas.Print({Tab(49), Text(line)});
}

} // namespace

bool IsVerticalAngle(DistanceProblem problem)
{
    return problem == DistanceProblem::VertWaterTop || problem == DistanceProblem::VertWaterSea
           || problem == DistanceProblem::VertSeaTop;
}

void HeightConversion(const Form14Entries& e, Form14Variables& v)
{
    v.heightOfEye = static_cast<float>(FieldValue(e.txtHE));
    const double typed = v.heightOfEye;
    // Any unit other than metres, inches and centimetres, feet included, is taken as feet.
    if (e.cboHE == sr::kHeMetres)
        v.heightOfEyeFeet = typed * kFeetPerMetre;
    else if (e.cboHE == sr::kHeInches)
        v.heightOfEyeFeet = typed / 12;
    else if (e.cboHE == sr::kHeCentimetres)
        v.heightOfEyeFeet = typed * kFeetPerCentimetre;
    else
        v.heightOfEyeFeet = typed;
    // Rounded after the conversion: the distances use the height as typed,
    // only the dip its tenths.
    if (e.cboHE == sr::kHeMetres || e.cboHE == sr::kHeFeet)
        v.heightOfEye = static_cast<float>(Int(typed * 10 + 0.5) / 10);

    // The object's height recognises only metres; any other unit is taken as feet.
    const double object = FieldValue(e.txtHO);
    v.heightOfObjectFeet = e.cboHO == sr::kHeMetres ? object * kFeetPerMetre : object;
}

double Dip(const Form14Entries& e)
{
    // Reads the box again through float, as HeightConversion does, instead of using the held
    // height, and leaves the units to DipHeight and IsMetricHeight.
    const double typed = static_cast<float>(FieldValue(e.txtHE));
    return sr::NaturalDipArcmin(sr::DipHeight(typed, e.cboHE), sr::IsMetricHeight(e.cboHE));
}

void AltitudeCorrection(Form14Entries& e, Form14Variables& v)
{
    // Without the seconds option, both seconds boxes are emptied in the entries themselves, so
    // they count zero here and stay empty in the entries afterwards.
    if (!e.optHsDMS) {
        e.txtHsSec.clear();
        e.txtIESec.clear();
    }
    v.icArcmin = sr::IndexCorrectionOf(e.cboIE, FieldValue(e.txtIEdeg),
                                       FieldValue(e.txtIEmin) + FieldValue(e.txtIESec) / 60)
                     .icArcmin;
    const double hsArcmin = 60 * FieldValue(e.txtHsDeg) + FieldValue(e.txtHsMin) + FieldValue(e.txtHsSec) / 60;
    // Arcmin back to degrees: Hs 2°10.0', IC +1.0' and dip 3.0' give (130 + 1 - 3) / 60 = 2.1333°.
    v.correctedAngleDeg = (hsArcmin + v.icArcmin - v.dipArcmin) / 60;

    const double magnitude = std::fabs(v.correctedAngleDeg);
    const double whole = Int(magnitude);
    v.angleDeg = static_cast<std::int16_t>(whole);
    // The magnitude is split into whole degrees and minutes to 0.1', rounded half up: 2.1333°
    // gives 2 and Int(80.5) / 10 = 8.0.
    v.angleArcmin = Int((magnitude - whole) * 60 * 10 + 0.5) / 10;
}

// 16 ft gives 1.169497 x 4 = 4.68 nm.
double HorizonDistanceNm(double heightOfEyeFeet) { return kHorizonFactor * std::sqrt(heightOfEyeFeet); }

double GeographicalRangeNm(double heightOfEyeFeet, double heightOfObjectFeet)
{
    // The two horizon distances added: eye 16 ft and object 100 ft give 1.169497 x (4 + 10) =
    // 16.37 nm.
    return kHorizonFactor * (std::sqrt(heightOfEyeFeet) + std::sqrt(heightOfObjectFeet));
}

double WaterlineToTopNm(double heightOfObjectFeet, double angleDeg)
{
    // A flat right triangle, height over the tangent of the angle, converted from feet into
    // nautical miles: 200 ft at 1° gives 11458 ft, or 1.89 nm. A zero angle would divide by zero;
    // Calculate refuses angles not above 0 for this problem.
    return heightOfObjectFeet / std::tan(Radians(angleDeg)) / kFeetPerNm;
}

std::optional<double> WaterlineToSeaHorizonYards(double heightOfEyeFeet, double angleDeg)
{
    const double h = heightOfEyeFeet / kFeetPerNm;
    // tan of the dip of the sea horizon, terrestrial refraction included.
    const double k = std::sqrt(2 * kWaterlineRefraction * h / kEarthRadiusNm);
    const double t = std::tan(Radians(angleDeg));
    // By the tangent addition two lines below, t k reaching 1 means the angle plus the dip reaches
    // 90°, where that denominator is zero or negative. No distance is returned, and Calculate
    // reports kAngleWithDipReaches90.
    if (t * k >= 1)
        return std::nullopt;
    const double T = (t + k) / (1 - t * k);  // tan(angle + dip)
    const double rt = kEarthRadiusNm * T;
    // With c the refraction factor and R the earth's radius, the smaller root of c d² - 2 R T d +
    // 2 h R = 0 is d = (R T - sqrt((R T)² - 2 h R c)) / c in nautical miles, then converted into
    // yards.
    return (rt - std::sqrt(rt * rt - 2 * h * kEarthRadiusNm * kWaterlineRefraction)) * kYardsPerNm
           / kWaterlineRefraction;
}

double SeaHorizonToTopNm(double heightOfEyeFeet, double heightOfObjectFeet, double angleDeg)
{
    const double x = std::tan(Radians(angleDeg)) / kSeaTopTangent;
    // The positive root of d² + 2 x d - (H - h) / kSeaTopHeight = 0. Calculate has already refused
    // an eye above the object, and a negative angle gives a negative x, which the root still
    // handles.
    return std::sqrt(x * x + (heightOfObjectFeet - heightOfEyeFeet) / kSeaTopHeight) - x;
}

DistancesOutcome Calculate(Form14Entries& e, Form14Variables& v, core::frame::Canvas& canvas)
{
    DistancesOutcome out;
    // Cleared first so that every message return leaves the surface empty.
    canvas.Clear();
    HeightConversion(e, v);

    if (e.problem == DistanceProblem::VertSeaTop && v.heightOfEyeFeet > v.heightOfObjectFeet) {
        out.message = kEyeAboveObject;
        return out;
    }
    const bool vertical = IsVerticalAngle(e.problem);
    // An off-the-arc index reading of zero degrees is refused before any angle is worked.
    if (vertical && e.cboIE == sr::kIeOffTheArcReading && FieldValue(e.txtIEdeg) == 0) {
        out.message = kIeOffTheArcZero;
        return out;
    }

    if (vertical) {
        v.dipArcmin = e.problem == DistanceProblem::VertSeaTop ? Dip(e) : 0;
        // Tells the caller that AltitudeCorrection is about to empty the seconds boxes.
        out.secondsEmptied = !e.optHsDMS;
        AltitudeCorrection(e, v);
        const double a = v.correctedAngleDeg;
        // Only the sea-horizon-to-top problem may go on with an angle at or below 0 after its dip
        // is taken off; the two waterline formulas need a positive angle. Above 90 is refused for
        // all three.
        if (e.problem != DistanceProblem::VertSeaTop && a <= 0) {
            out.message = kAngleNotPositive;
            return out;
        }
        if (a > 90) {
            out.message = kAngleAbove90;
            return out;
        }
    }

    switch (e.problem) {
    case DistanceProblem::DistHorizon:
        v.distance = HorizonDistanceNm(v.heightOfEyeFeet);
        Heading(canvas, 54, "Distance of the Horizon");
        canvas.Print({Tab(56), Text(NauticalAndStatute(v.distance, "#0.0"))});
        break;
    case DistanceProblem::GeogRange:
        v.distance = GeographicalRangeNm(v.heightOfEyeFeet, v.heightOfObjectFeet);
        Heading(canvas, 49, "Geographical Range of Visibility");
        canvas.Print({Tab(55), Text(NauticalAndStatute(v.distance, "#0.0"))});
        break;
    case DistanceProblem::VertWaterTop:
        v.distance = WaterlineToTopNm(v.heightOfObjectFeet, v.correctedAngleDeg);
        Heading(canvas, 55, "Distance to Object");
        canvas.Print({Tab(55), Text(NauticalAndStatute(v.distance, "#0.00"))});
        break;
    case DistanceProblem::VertWaterSea: {
        const auto yards = WaterlineToSeaHorizonYards(v.heightOfEyeFeet, v.correctedAngleDeg);
        // This result is in yards and is printed as yards, nautical miles and statute miles,
        // whereas the others print nautical and statute miles only.
        if (!yards) {
            out.message = kAngleWithDipReaches90;
            return out;
        }
        v.distance = *yards;
        Heading(canvas, 55, "Distance to Object");
        canvas.Print({Tab(49), Text(FormatNumber(v.distance, "#0") + " yards = "
                                    + FormatNumber(v.distance / kYardsPerNm, "#0.00") + " nm = "
                                    + FormatNumber(v.distance / kYardsPerStatuteMile, "#0.00") + " mi")});
        break;
    }
    case DistanceProblem::VertSeaTop:
        v.distance = SeaHorizonToTopNm(v.heightOfEyeFeet, v.heightOfObjectFeet, v.correctedAngleDeg);
        Heading(canvas, 55, "Distance to Object");
        canvas.Print({Tab(55), Text(NauticalAndStatute(v.distance, "#0.0"))});
        break;
    }
    // The corrected angle line follows the distance line for the three vertical-angle problems
    // only.
    if (vertical)
        PrintCorrectedAngle(canvas, v);
    return out;
}

} // namespace core::tools::calculators
