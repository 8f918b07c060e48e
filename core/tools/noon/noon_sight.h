#pragma once

// "Noon Sight": the latitude from the Sun's altitude on the meridian, and the
// longitude from the time it was observed. The window reads its controls into
// a Form5Controls, calls NoonSight on its Form5Variables, shows the outcome's
// messages in order, applies its effects on the controls and prints the work
// form, the meridian diagram and the longitude line from the variables.

#include "core/tools/noon/form5_controls.h"
#include "core/tools/noon/form5_variables.h"

#include <string>
#include <string_view>
#include <vector>

namespace core::tools::noon {

// Messages of the reduction (message boxes with an OK button); the dip-short
// refusals and fall-back, "For IE off the arc (rdg.)...", "Invalid date" and
// the refraction's pole are the sight-reduction window's texts.
inline constexpr std::string_view kNoAzimuth = "You must select a sun azimuth or DR L at LAN.";
inline constexpr std::string_view kObservedTimeNeeded =
    "Enter the observed ZT of LAN as hhmmss, a time of day within its range.";
inline constexpr std::string_view kDsDistanceAmbiguous =
    "Ds distance is ambiguous: type it without a thousands separator, with \".\" as the decimal point.";
inline constexpr std::string_view kTemperatureAbsoluteZero =
    "Temperature at or below absolute zero: refraction cannot be computed.";
inline constexpr std::string_view kLatitudeBeyondPole =
    "The sight gives a latitude beyond 90 degrees: check hs and the Sun's bearing at LAN.";

enum class NoonSightStatus {
    Reduced,  ///< every result was rewritten
    Refused,  ///< a check stopped the run; the variables are those of the run before
};

/// What a run shows and what it does to the window's controls.
struct NoonSightOutcome {
    NoonSightStatus status = NoonSightStatus::Refused;
    /// Message boxes in the order shown: a refusal's text, or the dip-short
    /// fall-back's message of a run that went on.
    std::vector<std::string> messages;
    bool focusDsDist = false;          ///< the Ds distance refusals put the caret in txtDsDist
    bool secondsBoxesEmptied = false;  ///< DM.m mode: txtHsSec and txtIESec were emptied
    bool horizonFellBack = false;      ///< select optHorizonNatural (its Click runs) and empty txtDsDist
};

/// cmdNoonSight_Click's computation, in this order:
///  - the date check ("Invalid date"),
///  - the observed time: six digits, a time of day, and after the zone time
///    of LAN within its window (kObservedTimeNeeded),
///  - IE "off the arc (rdg.)" with degree figure 0,
///  - the Sun's Dec at the whole UT hour before the observed time and at the
///    next hour (the observed ZT + ZDWithMinutes, no Delta T), SD at the next
///    hour; the Dec at the observed time from the unrounded Dec of the hour
///    and the d correction for the whole minutes plus a half (IandC),
///  - no "At LAN" option (kNoAzimuth); Dip Short with a distance of 0, or one
///    whose "," has no single reading (kDsDistanceAmbiguous), caret to the box;
///    a temperature at or below -273 C (kTemperatureAbsoluteZero),
///  - hs to Ho for the Sun: the sight-reduction window's index correction,
///    dip (its dip-short fall-back may choose the natural horizon), refraction,
///    parallax, mean or almanac semi-diameter and upper-limb term, summed
///    unrounded; an ha past the refraction formula's pole is refused,
///  - z = 90 deg - Ho to 0.1', the latitude as z and Dec combine by the Sun's
///    bearing (or the DR latitude against Dec); one beyond 90 deg is refused,
///  - the longitude: the Sun's GHA at the observed instant (GAST - RA), named
///    W below 180 deg and E above, no name at 0 and 180 deg.
/// A refused run changes nothing in vars and computes nothing; every refusal
/// shows its message. The same entries give the same results.
NoonSightOutcome NoonSight(const Form5Controls& controls, Form5Variables& vars);

/// LatCalc: reads ZenithDistance, SightDec, the "At LAN" option and, with "DR
/// L was", the DR latitude (writing DRLat and DRLatMinutesText; the Sun bore
/// south when DRLat >= SightDec). With D = |SightDec| and z: Sun to the north
/// and Dec north: D - z "N" when D > z, else z - D "S"; Sun to the north and
/// Dec south: D + z "S"; Sun to the south and Dec north: D + z "N"; Sun to the
/// south and Dec south: z - D "N" when D <= z, else D - z "S". DecSignText is
/// "+" for a sum, "-" for a difference; a latitude of 0 is named " ". Writes
/// SunToNorth, SunToSouth, NoonLat (south negative) with its name and parts
/// (minutes unrounded, 60.0 carried) and LDiff, the minutes between NoonLat
/// and DRLat.
void LatCalc(const Form5Controls& controls, Form5Variables& vars);

/// The longitude of a GHA (0 to 360): W up to 180 deg, E beyond as 360 less
/// it; whole degrees and minutes to 0.1' (60.0 carried); no name at 0 deg
/// 00.0' and 180 deg 00.0'.
void LongitudeParts(double ghaDeg, Form5Variables& vars);

} // namespace core::tools::noon
