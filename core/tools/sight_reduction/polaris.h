#pragma once

// Latitude by the altitude of Polaris, worked as with the Nautical Almanac's
// Polaris tables: latitude = Ho - 1 deg + a0 + a1 + a2. The three table values
// are computed from the tables' defining formulas with the year's mean place
// of Polaris (the mean of its apparent places on the 15th of every month):
//   a0 = 60 (q tan 50 deg - p cos th) + 58.8'
//   a1 = 60 q (tan L - tan 50 deg) + 0.6'
//   a2 = 60 (p cos th - p' cos th') + 0.6'
// with p = 90 - mean Dec, th = mean SHA + LHA of Aries, q = p sin p sin^2 th / 2
// (degrees), and p', th' the polar distance and SHA + LHA of Aries of the
// instant. Each value is rounded to 0.1' as the tables print it.
//
// Vocabulary: LHA local hour angle, SHA sidereal hour angle, GAST Greenwich
// apparent sidereal time (the GHA of Aries), Dec declination, Ho observed
// altitude, DR dead-reckoning position (latitude north positive, longitude
// west positive), Zn true azimuth.

#include "core/frame/canvas.h"
#include "core/tools/sight_reduction/form1_controls.h"
#include "core/tools/sight_reduction/form1_variables.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core::tools::sight_reduction {

/// The window-level quantities of the Polaris road (Form1 keeps them beside
/// its Form1Variables until the next Polaris latitude). Angles in degrees,
/// a0, a1, a2, the total and the correction in minutes of arc.
struct PolarisVariables {
    std::int16_t PolarisMonth = 0;      ///< month 1 ... 12 of the means loop
    double PolarisMeanSHA = 0;          ///< mean SHA over the twelve dates (plain mean, no wrap)
    double PolarisMeanDec = 0;          ///< mean Dec over the twelve dates
    double PolarisLHAAries = 0;         ///< 0 <= x < 360
    std::int16_t PolarisLHAAriesDeg = 0;
    double PolarisLHAAriesMin = 0;      ///< rounded to 0.1', 60.0 carried
    double a0 = 0;                      ///< a multiple of 0.1'
    std::int16_t A0Deg = 0;             ///< whole degrees of a0, toward zero, signed (see PolarisDegreesAndMinutes)
    double A0Min = 0;                   ///< the minutes left, 00.0 ... 59.9, signed like a0
    double a1 = 0;
    double a2 = 0;
    double ApproxLat = 0;               ///< latitude a1 was formed with: the DR's, or Ho / 60 without one
    double PolarisTotal = 0;            ///< a0 + a1 + a2
    std::int16_t PolarisTotalDeg = 0;   ///< whole degrees of the total, toward zero, signed
    double PolarisTotalMin = 0;         ///< the minutes left, 00.0 ... 59.9, signed like the total
    double PolarisCorr = 0;             ///< PolarisTotal - 60': from Ho to the latitude
    double PolarisLat = 0;              ///< the latitude found, north positive
    double PolarisLatDeg = 0;           ///< whole degrees toward zero, signed
    double PolarisLatMin = 0;           ///< rounded to 0.1', signed like the latitude, 60.0 carried
    std::string PolarisLatName;         ///< "N", "S" or " "
    double LatDiff = 0;                 ///< |PolarisLat - Lat|
    std::int16_t LatDiffDeg = 0;
    double LatDiffMin = 0;              ///< rounded to 0.1', 60.0 carried
};

/// Refusal of a sight whose latitude would come out past a pole (an altitude
/// or DR latitude of about 90 deg makes tan L, and with it a1, unbounded).
inline constexpr std::string_view kPolarisBeyondPole =
    "The latitude by Polaris comes out beyond 90 degrees: check the altitude and the DR latitude.";

/// What a Polaris latitude run did.
struct PolarisOutcome {
    bool found = false;                 ///< false: refused, variables unchanged
    /// Message boxes in order: the dip-short fall-back's, or a refusal's.
    std::vector<std::string> messages;
    bool secondsBoxesEmptied = false;   ///< DM.m mode: txtHsSec and txtIESec were emptied
    bool horizonFellBack = false;       ///< select optHorizonNatural and empty txtDsDist
    // When found, the window hides cmdSave and cmdMerDiag (a Polaris latitude
    // is neither saved for a fix nor drawn) and the time-diagram labels lblM
    // and lblSmallm, and prints the written form and then DisplayPolaris.
};

/// The display parts of a0 or of the total, from `arcmin` rounded to 0.1'
/// (half away from zero): whole degrees toward zero and the minutes left,
/// |minutes| from 00.0 to 59.9, both signed like the value. So 131.3' is
/// 2 deg 11.3', -13.7' is -0 deg 13.7' (deg 0, minutes -13.7), and a sum
/// of 59.99999...' is 1 deg 00.0', never 0 deg 60.0'.
void PolarisDegreesAndMinutes(double arcmin, std::int16_t& deg, double& minArcmin);

/// GreenwichForPolaris: the almanac's date quantities for the 15th of `month`
/// of `year`: ZTYear, UTYear, ZTLeap, UTLeap (Gregorian rule), MonthLengths,
/// ZTDayOfYear, UTDayOfYear, UTMonth, UTDay = 15, UTMonthName. The means are
/// taken at 0 h UT: UTh, UTm and UTs are set to 0, so that every run on the
/// same entries gives the same means.
void GreenwichForPolaris(Form1Variables& vars, int year, int month);

/// JulianForPolaris: JDDay, JDYear, JD and T (Delta T included) of the date
/// GreenwichForPolaris set, for month `month`; UTMonth becomes 13 or 14 in
/// January and February, as the almanac's Julian leaves it.
void JulianForPolaris(Form1Variables& vars, int month);

/// PolarisMeans: PolarisMeanSHA and PolarisMeanDec, the plain means of the
/// apparent SHA and Dec of Polaris on the 15th of each month of the year in
/// txtYear. Leaves the almanac as the twelfth date left it.
void PolarisMeans(const Form1Controls& controls, Form1Variables& vars, PolarisVariables& polaris);

/// LatByPolaris: the whole Polaris road after the driver's common checks
/// (date, index error, dip-short distance, temperature and pressure, which
/// ReduceSight makes before it hands Polaris over). Runs the means; the DR
/// and the instant; Polaris's apparent place, SHA and GAST at the instant;
/// the LHA of Aries; the whole-hour pass (GHA of Aries at the hour); the
/// increments; Ho with no parallax; Hc and Zn from the DR latitude (0 when
/// its boxes are empty); a0, a1 (from the DR latitude when either latitude box
/// holds text, else from Ho), a2; the latitude and its difference from the DR.
/// Refused, with vars and polaris unchanged: a DR latitude of 90 (kLatitude90)
/// or above ("Out of Range"), an apparent altitude below the refraction
/// formula's reach (kHaBelowRefraction), a latitude found beyond 90 degrees
/// (kPolarisBeyondPole). The controls may change as the altitude correction
/// changes them (hidden seconds emptied, the dip-short fall-back).
PolarisOutcome LatByPolaris(Form1Controls& controls, Form1Variables& vars, PolarisVariables& polaris);

/// The first line of the Polaris block, twips from the top of Form1's canvas.
inline constexpr double kPolarisBlockTopTwips = 6460;

/// DisplayPolaris: the block of three columns (LHA of Aries, the Polaris
/// correction, the latitude computation) and the estimated position, from
/// y 6460 at the left margin in the canvas's current font: the written form
/// sets "Courier New" before, whose character columns the layout counts. The
/// "DR Lat" and "l diff" lines appear only when a latitude box holds text.
/// a0 and the total print from their display parts, their degree sign in
/// column 50 and a "-" in column 48 when negative.
void DisplayPolaris(const Form1Controls& controls, const Form1Variables& vars, const PolarisVariables& polaris,
                    core::frame::Canvas& canvas);

} // namespace core::tools::sight_reduction
