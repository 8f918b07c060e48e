#pragma once

// "Reduce Sight": the whole reduction of one sextant sight, in the order a
// student works the sight-reduction form. The window reads its controls into a
// Form1Controls, calls ReduceSight on its Form1Variables, shows the outcome's
// messages in order, applies its effects on the controls and prints the form
// from the variables.

#include "core/frame/field_rules.h"
#include "core/tools/sight_reduction/form1_controls.h"
#include "core/tools/sight_reduction/form1_variables.h"
#include "core/tools/sight_reduction/saved_sights.h"

#include <string>
#include <string_view>
#include <vector>

namespace core::tools::sight_reduction {

// Messages of the reduction (message boxes with an OK button).
inline constexpr std::string_view kIeOffTheArcZero = "For IE off the arc (rdg.), degree value cannot be zero.";
inline constexpr std::string_view kDsDistanceZero = "You must enter a non-zero value for Ds distance";
using core::frame::kOutOfRange;
inline constexpr std::string_view kLatitude90 = "DR latitude must be less than 90 degrees.";
inline constexpr std::string_view kHaBelowRefraction =
    "Apparent altitude (ha) is below about -4.3 degrees: refraction cannot be computed.";
inline constexpr std::string_view kPolarisNotHandled = "Polaris mode not handled here";

enum class ReductionStatus {
    Reduced,                    ///< every result was rewritten
    Refused,                    ///< a check stopped the run; the results are those of the run before
    PolarisLatitudeNotHandled,  ///< Polaris in "Latitude by altitude of Polaris": left to the Polaris procedure
};

/// What a run shows and what it does to the window's controls.
struct ReductionOutcome {
    ReductionStatus status = ReductionStatus::Refused;
    /// Message boxes in the order shown: "Invalid date", a refusal's text,
    /// the "Out of Range" warnings of the temperature and the pressure (the
    /// run goes on after them), the dip-short fall-back's message.
    std::vector<std::string> messages;
    bool focusDsDist = false;           ///< the Ds distance refusal puts the caret in txtDsDist
    bool temperatureRed = false;        ///< txtTemperature's background turns red
    bool pressureRed = false;           ///< txtPressure's background turns red
    bool secondsBoxesEmptied = false;   ///< DM.m mode: txtHsSec and txtIESec were emptied
    bool horizonFellBack = false;       ///< select optHorizonNatural (its Click runs) and empty txtDsDist
    bool showSaveAndMerDiag = false;    ///< cmdSave and cmdMerDiag visible, cmdMerDiag enabled
    /// Reduced: the sight as "Save for Fix" stores it (SightOfReduction);
    /// the window keeps it until the next completed reduction.
    SavedSight reducedSight;
    std::string note;                   ///< kPolarisNotHandled on that road
};

/// cmdReduce_Click's computation. Marks this window as the source of the last
/// reduction (FlagSRFLoCNASR = -1, even when the run stops; the window sets
/// Form8's to 0), then, in this order:
///  - the date check ("Invalid date"),
///  - IE "off the arc (rdg.)" with degree figure 0 (kIeOffTheArcZero),
///  - "Dip Short" with a distance of 0 (kDsDistanceZero, caret to the box),
///  - the temperature and pressure warnings ("Out of Range", box red, the run
///    goes on), except that a temperature of -273 C or below is refused there,
///  - Polaris in the latitude mode: handed over (not handled here),
///  - LatLong; a DR latitude of 90 (kLatitude90) or above it ("Out of Range") is refused,
///  - ZoneTime, Greenwich, Delta_T, Julian; a star's apparent place and SHA at
///    the instant; the whole-hour pass and, for the Sun, the Moon and the
///    planets, the next-hour pass,
///  - IandC; AltitudeCorrection, PA = HP cos ha, AltitudeCorrection again
///    (an ha past the refraction formula's pole is refused: kHaBelowRefraction),
///  - LawOfCosines; for the Moon the Earth's oblateness in PA, a third
///    AltitudeCorrection and a second LawOfCosines; EstimatedPosition.
/// A refused run changes nothing else in vars and computes nothing; every
/// refusal shows its message. Each run reads every entry afresh, so the same
/// entries give the same results (PA of the run before enters only the first
/// altitude pass, which serves to form ha).
ReductionOutcome ReduceSight(const Form1Controls& controls, Form1Variables& vars);

} // namespace core::tools::sight_reduction
