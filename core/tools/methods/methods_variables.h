#pragma once

// The window-level quantities of the methods workbench (Form8): the inputs
// as DecimalDegrees converts them, what every method leaves (Hc, Zn, the
// intercept), the assumed position of the table methods, the estimated
// positions, and the public flags the Sight Reduction window and the
// meridian diagram read. The record lives as long as the window object.
//
// Vocabulary, once: GHA Greenwich hour angle, LHA local hour angle (both
// westward, degrees), Dec declination, Ho observed altitude, Hc computed
// altitude, Z azimuth angle, Zn true azimuth, a intercept (nautical miles =
// minutes of arc, positive away: Hc above Ho), DR dead-reckoning position, AP
// assumed position, EP estimated position, AP/EP the end of the intercept
// drawn from the AP, LOP line of position. Latitudes and declinations are
// north positive, longitudes west positive, angles decimal degrees unless
// a name says otherwise.

#include <cstdint>
#include <numbers>

namespace core::tools::methods {

struct MethodsVariables {
    // ---- DecimalDegrees
    double GHA = 0;           ///< GHA or LHA as typed, not rounded, 0 up to 720
    double DecCalc = 0;       ///< |Dec| to 0.00001 (the law of cosines negates it for a contrary name)
    double Dec = 0;           ///< the same, negative for "S" (public)
    std::int16_t DecDeg = 0;  ///< whole degrees of DecCalc
    double DecMin = 0;        ///< its minutes, unrounded, 0 after a carry
    double Ho = 0;            ///< to 0.00001, signed
    double HoMinutes = 0;     ///< Ho * 60, signed
    std::int16_t HoDeg = 0;   ///< whole degrees of Ho toward zero, signed
    double HoMin = 0;         ///< |minutes| of Ho, unrounded, 0 after a carry (NASR rounds it to whole minutes)
    double L = 0;             ///< DR latitude to 0.00001 (public)
    double Lo = 0;            ///< DR longitude, not rounded
    double LHA = 0;           ///< 0 up to 360 (public; NASR re-forms it unrounded)
    std::int16_t LHADeg = 0;
    double LHAMin = 0;        ///< rounded to 0.1, carry applied

    // ---- Every method
    double Hc = 0;            ///< computed altitude, unrounded, signed (law of cosines)
    double Htot = 0;          ///< the computed altitude of every method (public)
    double a = 0;             ///< intercept, nautical miles
    double Z = 0;             ///< azimuth angle, 0 to 180
    double ZN = 0;            ///< Zn (public)

    // ---- Assumed position (table methods)
    double AsmL = 0;          ///< assumed latitude, whole degrees, signed
    double AsmLo = 0;         ///< assumed longitude in the DR longitude's frame (west positive for a DR
                              ///< of zero or west, east positive for an east DR)
    double AsmLHA = 0;        ///< assumed LHA, whole degrees

    // ---- The position step (EstimatedPosition or the assumed-position trio)
    double EPL = 0, EPLo = 0;
    std::int16_t EPLDeg = 0;
    double EPLMin = 0;
    std::int16_t EPLoDeg = 0;
    double EPLoMin = 0;
    bool EPLoUndefined = false;    ///< the DR latitude is 90: EPLo and its parts mean nothing
    double APEPL = 0, APEPLo = 0;
    std::int16_t APEPLDeg = 0;
    double APEPLMin = 0;
    std::int16_t APEPLoDeg = 0;
    double APEPLoMin = 0;
    bool APEPLoUndefined = false;  ///< the assumed latitude is 90
    float DLat = 0, Dep = 0;            ///< DR to AP, minutes, unsigned
    float DLatCorr = 0, DepCorr = 0;    ///< the altitude changes they cause, minutes, signed
    float HcDR = 0;                     ///< the computed altitude carried to the DR, minutes
    float DRLOPDistance = 0;            ///< nautical miles to 0.1, positive away

    // ---- Flags
    std::int16_t FlagMD = 0;          ///< -1: the meridian diagram draws this window's sight (public)
    std::int16_t FlagSRFLoCNASR = 0;  ///< -1: this window made the last reduction (public)

    double Pi = std::numbers::pi;  ///< 4 Atn(1)
};

} // namespace core::tools::methods
