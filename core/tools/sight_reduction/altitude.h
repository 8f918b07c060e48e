#pragma once

// From the sextant altitude hs to the observed altitude Ho, worked as the
// altitude box of the sight-reduction form: index correction, dip, apparent
// altitude ha, then refraction, parallax, semi-diameter and the smaller
// corrections. Two presentations: "SR Form" (the almanac's tabular main and
// additional corrections) and "Parameters" (the physical quantities, summed at
// full precision and rounded once). All altitude quantities in minutes of arc.
// References: the altitude-correction tables and formulas of the Nautical
// Almanac (refraction after Bennett, the dip of the sea horizon, the Moon's
// main and additional corrections).

#include "core/tools/sight_reduction/form1_controls.h"
#include "core/tools/sight_reduction/form1_variables.h"

#include <string>
#include <string_view>
#include <vector>

namespace core::tools::sight_reduction {

/// The message of the dip-short fall-back (two blanks after the first full stop).
inline constexpr std::string_view kDipShortExceeded =
    "Dip short distance exceeded distance to natural horizon.  Natural horizon will be used.";

/// The air temperature of the boxes in degrees Celsius (converted from "F").
double TemperatureCelsius(const Form1Controls& controls);

/// The air pressure of the boxes in millibars (converted from "in Hg").
double PressureMillibars(const Form1Controls& controls);

/// The height of eye that enters the natural-horizon dip: a multiple of 0.1,
/// in feet for "ft" and "in", in metres for "m" and "cm". typed is the box's
/// value in its unit; inches are divided by 12 and centimetres by 100 first.
/// Halves round up; centimetres with the bias 0.50000001.
double DipHeight(double typed, std::string_view unit);

/// Whether a height-of-eye unit is metric ("m", "cm"): its DipHeight is in metres.
bool IsMetricHeight(std::string_view unit);

/// The dip of the natural horizon in arcmin, unrounded, for a DipHeight:
/// the almanac's dip table as a piecewise rule. Feet: 0.7 h below 2 ft, then
/// 1.4 + 0.25 (h - 2) to 3.9 ft, 1.9 + 0.25 (h - 4) to 5.9 ft, 2.4 + 0.15 (h - 6)
/// to 7.6 ft, 0.970003 sqrt(h) from 7.7 ft. Metres: 1.79 h below 1 m,
/// 1.79 sqrt(h) to 1.6 m, 1.76 sqrt(h) from 1.7 m.
double NaturalDipArcmin(double dipHeight, bool metric);

/// The index correction of the IE entries, arcmin (see IndexCorrection).
struct IndexCorrectionParts {
    double ieArcmin = 0;  ///< m, or 60 - m for an "off the arc (rdg.)" reading
    double icArcmin = 0;  ///< IC, the correction applied to hs
};
/// mode: the text of cboIE; degrees and minutes (seconds included) as entered.
IndexCorrectionParts IndexCorrectionOf(std::string_view mode, double degrees, double minutes);

/// Dip: the dip of the horizon in arcmin, rounded to 0.1' (0 for the
/// artificial horizon). Writes HE (the height of eye as printed: the box's
/// value to 0.1 in ft for "ft"/"in", in m for "m"/"cm"), HEFeet (unrounded)
/// and DsDist (nautical miles). Natural horizon: the almanac's dip table as a
/// piecewise rule of HE in feet or in metres. Dip short:
/// (10800/pi) arctan(HEFeet / (DsDist 6076.1) + DsDist 0.8321 / 6880.2).
/// When the dip-short distance lies beyond the natural horizon
/// (1.169 sqrt(HEFeet) nmi) the fall-back runs: kDipShortExceeded is appended
/// to messages, controls.horizon becomes Natural, txtDsDist is emptied, and
/// the natural dip is returned.
/// Precondition (kept by the driver): a dip-short distance that is not 0.
double Dip(Form1Controls& controls, Form1Variables& vars, std::vector<std::string>& messages);

/// Whether the mean-refraction formula of the year holds at an apparent
/// altitude: its cotangent's argument h + k / (h + c) (h in degrees) must lie
/// strictly between 0 and 180 degrees. It leaves that range just above the
/// formula's pole, at about -4.28 deg (years after 2003) or -4.36 deg (2003 and
/// before), and stays out below it.
bool RefractionDefined(double haArcmin, int utYear);

/// Refraction: writes TempC, PressureMbar, R0 (mean refraction at 10 C and
/// 1010 mbar: cot(h + 7.32/(h + 4.32)) after 2003, cot(h + 7.31/(h + 4.4))
/// less 0.06 sin(14.7 R0/60 + 13) in 2003 and before, never negative),
/// R = R0 (283/1010) P / (TempC + 273) and AddlRef = R - R0, from Ha and UTYear.
/// Where RefractionDefined is false, or the temperature is -273 C or below,
/// the formula has no value: R0, R and AddlRef are set to 0, and the driver
/// refuses such a sight.
void Refraction(const Form1Controls& controls, Form1Variables& vars);

/// The index correction in arcmin for the IE entries: "on the arc"
/// -(d 60 + m); "off the arc (val.)" d 60 + m; "off the arc (rdg.)" (the
/// sextant's reading right of the index mark) d 60 - m, so 2°22.3' gives
/// +97.7', 2°00.1' +119.9' and 2°00.0' +120.0'. Writes IEMin (m, or for a
/// reading 60 - m, with 60 taken as 0) and IC.
void IndexCorrection(const Form1Controls& controls, Form1Variables& vars);

/// The Sun's horizontal parallax, arcmin.
inline constexpr double kSunHorizontalParallax = 0.14656956;

/// The Sun's parallax in altitude at an apparent altitude ha (arcmin):
/// kSunHorizontalParallax cos ha.
double SunParallaxInAltitude(double haArcmin, double pi);

/// The Sun's mean semi-diameter of the "SR Form" presentation, arcmin:
/// 15.859' in UT months April to September, 16.195' in the others (13 and 14,
/// as Julian leaves January and February, count as January and February).
double SunMeanSemiDiameter(int utMonth);

/// The further correction of the Sun's upper limb, arcmin: -1.2' in UT years
/// 1954 to 1969, when the almanac's upper-limb table still held the
/// irradiation; 0 in the other years.
double SunUpperLimbTerm(int utYear);

/// AltitudeCorrection: hs to Ho for every body, horizon and presentation.
/// Reads Body, UTYear, UTMonth (13/14 taken as Jan/Feb), SD, HP, Distance, Pi
/// and PA (which the driver sets between passes); writes IEMin, IC, dipArcmin,
/// ICDip and its parts, Hs, HsMin, Ha, BackSight, HP (every body but the Moon),
/// SD (stars and planets 0; the Sun's mean value in "SR Form"), Augmentation,
/// MainCorr, AddlCorr, AddlRef (to 0.1'), TotalCorr (to 0.1', halves away from
/// zero), Ho, HoDeg (toward zero), HoMin (to 0.1', signed like Ho), HaDeg,
/// HaMin. In DM.m mode it empties txtHsSec and txtIESec first, so hidden
/// seconds never count; the dip-short fall-back may change the horizon.
/// Minutes that would print as 60.0 carry into the degrees, away from zero
/// for negative altitudes too.
void AltitudeCorrection(Form1Controls& controls, Form1Variables& vars, std::vector<std::string>& messages);

} // namespace core::tools::sight_reduction
