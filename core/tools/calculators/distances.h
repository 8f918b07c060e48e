#pragma once

// "Distances": five distance problems of coastal piloting, each printed as
// the published distance tables give it: the distance of the natural horizon
// from a height of eye, the geographical range of visibility of an object of
// known height, and the distance to an object from a sextant's vertical angle
// measured waterline to top (object nearer than the horizon), waterline to the
// sea horizon beyond it (yards), or sea horizon to the top of an object beyond
// the horizon. For the three vertical-angle problems the sextant angle hs is
// first corrected for index error (and, sea horizon to top, for the dip of the
// natural horizon) and that corrected angle is printed too, so that a student
// can enter the tables with it.
//
// Units: heights in feet, angles in arcmin while being corrected and in
// degrees once corrected, distances in nautical miles (nm; 6076.1154 ft,
// 2025.3718 yards, 1.1507765 statute miles) or yards. The earth's radius is
// 3440.1 nm; terrestrial refraction enters as the factor 0.8279 (waterline to
// sea horizon) and through the constants 0.0002419 and 0.7349 (sea horizon to
// top), which are the tables' own.

#include "core/frame/canvas.h"
#include "core/tools/sight_reduction/form1_controls.h"
#include "core/tools/sight_reduction/reduce_sight.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core::tools::calculators {

namespace sr = core::tools::sight_reduction;

// Messages of "&Calculate" (message boxes with an OK button).
inline constexpr std::string_view kEyeAboveObject = "Height of Eye cannot be greater than height of object.";
using sr::kIeOffTheArcZero;  // "off the arc (rdg.)" with 0 degrees, as the sight reduction refuses it
inline constexpr std::string_view kAngleNotPositive = "Corrected altitude must be greater than zero";
inline constexpr std::string_view kAngleAbove90 = "Corrected altitude cannot exceed 90\u00BA";
/// Waterline to sea horizon: the corrected angle and the dip together reach
/// 90 degrees, where the sea horizon's construction has no distance.
inline constexpr std::string_view kAngleWithDipReaches90 = "Corrected altitude plus dip must be less than 90\u00BA";

/// The lists of the window, in their order.
inline constexpr std::array<std::string_view, 4> kEyeHeightUnits{sr::kHeFeet, sr::kHeInches, sr::kHeMetres,
                                                                 sr::kHeCentimetres};
inline constexpr std::array<std::string_view, 2> kObjectHeightUnits{sr::kHeFeet, sr::kHeMetres};
inline constexpr std::array<std::string_view, 3> kIndexErrorModes{sr::kIeOnTheArc, sr::kIeOffTheArcValue,
                                                                  sr::kIeOffTheArcReading};

/// The five problems, one option each.
enum class DistanceProblem {
    DistHorizon,   ///< optDistHorizon: distance of the horizon
    GeogRange,     ///< optGeogRange: geographical range of visibility
    VertWaterTop,  ///< optVertWaterTop: waterline at the object to its top
    VertWaterSea,  ///< optVertWaterSea: waterline at the object to the sea horizon beyond it
    VertSeaTop,    ///< optVertSeaTop: sea horizon to the top of an object beyond the horizon
};

/// Whether a problem measures a vertical angle (and so reads hs and IE).
bool IsVerticalAngle(DistanceProblem problem);

/// The texts of the window's boxes and lists; each box is read with Val, an
/// empty box counting as 0.
struct Form14Entries {
    DistanceProblem problem = DistanceProblem::DistHorizon;
    std::string txtHE{}, cboHE{sr::kHeFeet};
    std::string txtHO{}, cboHO{sr::kHeFeet};
    bool optHsDMS = false;  ///< else DM.m: the seconds boxes are emptied before use
    std::string txtHsDeg{}, txtHsMin{}, txtHsSec{};
    std::string txtIEdeg{}, txtIEmin{}, txtIESec{}, cboIE{sr::kIeOnTheArc};
};

/// The window's state, set by each "&Calculate" as far as it gets.
struct Form14Variables {
    float heightOfEye = 0;         ///< Val(txtHE) in its unit, single; for "ft" and "m" rounded to 0.1
    double heightOfEyeFeet = 0;    ///< from the unrounded value (3.28095 ft to the metre)
    double heightOfObjectFeet = 0; ///< never rounded
    double dipArcmin = 0;          ///< 0 except sea horizon to top: the natural-horizon dip, unrounded
    double icArcmin = 0;           ///< index correction
    double correctedAngleDeg = 0;  ///< (hs + IC - dip) / 60, unrounded
    std::int16_t angleDeg = 0;     ///< display form: whole degrees of |angle|
    double angleArcmin = 0;        ///< display form: minutes of |angle| to 0.1 (60.0 possible; the line carries it)
    double distance = 0;           ///< nm, or yards for waterline to sea horizon
};

/// HeightConversion: the three heights from txtHE, cboHE, txtHO and cboHO.
void HeightConversion(const Form14Entries& entries, Form14Variables& vars);

/// This window's natural-horizon dip in arcmin, unrounded, from the height of
/// eye as typed (the shared dip rule; no dip-short or artificial horizon here).
double Dip(const Form14Entries& entries);

/// AltitudeCorrection: index correction and the caller's vars.dipArcmin
/// applied to hs, nothing else. In DM.m mode it first empties txtHsSec and
/// txtIESec. Sets icArcmin, correctedAngleDeg and its display form.
void AltitudeCorrection(Form14Entries& entries, Form14Variables& vars);

// The tables' formulas, for a corrected angle in degrees and heights in feet.
/// Distance of the horizon, nm: 1.169497 sqrt(h).
double HorizonDistanceNm(double heightOfEyeFeet);
/// Geographical range, nm: the sum of the horizon distances of eye and object.
double GeographicalRangeNm(double heightOfEyeFeet, double heightOfObjectFeet);
/// Waterline to top, nm: H / tan(a) / 6076.1154. a in (0, 90].
double WaterlineToTopNm(double heightOfObjectFeet, double angleDeg);
/// Waterline to the sea horizon beyond, yards; none when the angle and the
/// dip together reach 90 degrees (tan a * tan dip >= 1). a > 0.
std::optional<double> WaterlineToSeaHorizonYards(double heightOfEyeFeet, double angleDeg);
/// Sea horizon to top, nm: sqrt((t / 0.0002419)^2 + (H - h) / 0.7349) - t / 0.0002419,
/// t = tan(a). a <= 90 (a zero or negative angle is computed with); H >= h.
double SeaHorizonToTopNm(double heightOfEyeFeet, double heightOfObjectFeet, double angleDeg);

/// What a "&Calculate" showed: the refusal's message, or empty when the
/// problem was computed and printed.
struct DistancesOutcome {
    std::string message{};
    bool secondsEmptied = false;  ///< DM.m: txtHsSec and txtIESec were emptied (entries holds them empty)
};

/// "&Calculate": clears the surface; HeightConversion; then, in this order,
/// refuses with kEyeAboveObject (sea horizon to top, eye above object in
/// feet; equal heights pass), kIeOffTheArcZero (a vertical-angle problem
/// with "off the arc (rdg.)" and 0 degrees), then for the vertical-angle
/// problems corrects the angle and refuses kAngleNotPositive (the two
/// waterline problems, a <= 0), kAngleAbove90 (a > 90; exactly 90 passes) or
/// kAngleWithDipReaches90. Otherwise prints the problem's two lines from 3850
/// twips down in the canvas's current font, and for the vertical-angle
/// problems the line "(Corrected Vertical Angle -1°30.0')". After a refusal
/// the surface stays empty.
DistancesOutcome Calculate(Form14Entries& entries, Form14Variables& vars, core::frame::Canvas& canvas);

} // namespace core::tools::calculators
