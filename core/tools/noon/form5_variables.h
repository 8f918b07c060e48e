#pragma once

// The window-level variables of the "Noon Sight" window (Form5): its own copy
// of the almanac (noon-sight options: no Delta T, T on the UT scale, the Sun
// at the whole hour and the next hour, sidereal time from the hour of UT),
// and the quantities that the zone time of LAN, the observed-time check, the
// reduction and the longitude pass from step to step and to the work form.
// The record lives as long as the window object.
//
// Vocabulary, once: GHA Greenwich hour angle (west from Greenwich), Dec
// declination (north positive), d the hourly change of Dec, IC index
// correction, ha apparent altitude, Ho observed altitude, z zenith distance
// (90 deg - Ho), PA parallax in altitude, SD semi-diameter, R refraction. Angles
// are decimal degrees, and the altitude quantities minutes of arc, unless a
// line says otherwise.

#include "core/almanac/almanac_state.h"

#include <cstdint>
#include <string>

namespace core::tools::noon {

struct Form5Variables : core::almanac::AlmanacState {
    Form5Variables();

    // ---- Window state ------------------------------------------------------
    // Lo and ZD are the almanac's own: Lo the DR longitude (west positive),
    // ZD the whole-hour zone description that Greenwich adds (UT = ZT + ZD).
    double ZDWithMinutes = 0;           ///< the timepiece's zone with its Manual minutes, 1 less with DST
    std::int32_t ObservedZTSeconds = 0; ///< the typed observed time, seconds of the day
    std::int16_t LANComputed = 0;       ///< -1 once the zone time of LAN has been computed
    /// The printed TIME OF LAN block still belongs to the current inputs:
    /// set by the zone time of LAN, cleared by every change of its inputs.
    /// Only then does a reduction print the block again.
    bool LANBlockCurrent = false;
    double DRLat = 0;                   ///< DR latitude at LAN, north positive
    std::string DRLatMinutesText;       ///< its minutes text with "," read as "."

    // ---- Zone time of LAN ----------------------------------------------------
    double TargetGHA = 0;               ///< the Sun's GHA at LAN: Lo (W) or 360 - |Lo| (E)
    int TargetGHADeg = 0;
    double TargetGHAMin = 0;            ///< rounded to 0.1'
    int GHADeg = 0;                     ///< the Sun's GHA at the whole hour, as tabulated
    double GHAMin = 0;                  ///< rounded to 0.1'
    double GHADifference = 0;           ///< TargetGHA - GHA, 0 to 360
    int GHADifferenceDeg = 0;
    double GHADifferenceMin = 0;        ///< rounded to 0.1'
    double IncrementTime = 0;           ///< minutes of time of the printed GHA difference at 15 deg/h
    int IncrementMinutes = 0;
    int IncrementSeconds = 0;
    int LANUTHour = 0;                  ///< the whole UT hour the search ended on
    std::int32_t LANUTSeconds = 0;      ///< UT of LAN, seconds (not folded into one day)
    double ZTOfLAN = 0;                 ///< hours, 0 to under 24
    int ZTOfLANHours = 0;
    int ZTOfLANMinutes = 0;
    int ZTOfLANSeconds = 0;

    // ---- Almanac passes and declination (IandC) --------------------------------
    double DecHour = 0;                 ///< the Sun's Dec at the whole UT hour before the observed time
    double DecNext = 0;                 ///< at the next whole hour
    int DecHourDegrees = 0;             ///< of |DecHour|
    double DecHourMinutes = 0;          ///< unrounded
    double HourlyD = 0;                 ///< d, minutes, not negative, to 0.1'
    int DSign = 0;                      ///< +1 |Dec| grows, -1 it shrinks or changes name, 0 d below 0.05'
    double DCorr = 0;                   ///< the d correction, minutes, to 0.1'
    double SightDec = 0;                ///< Dec at the observed time (from the unrounded DecHour)
    int SightDecDegrees = 0;
    double SightDecMinutes = 0;         ///< rounded to 0.1'
    int SightUTHour = 0;                ///< the whole UT hour of DecHour, 0 to 23

    // ---- Altitude (hs to Ho), minutes of arc --------------------------------------
    double Hs = 0;
    double HsMinutes = 0;               ///< the minutes of hs as entered
    double IEMinutes = 0;               ///< IE minutes as printed (60 less them for a reading)
    double IC = 0;                      ///< signed, negative on the arc
    double Dip = 0;                     ///< a multiple of 0.1 (0 with the artificial horizon)
    double HsCorrection = 0;            ///< IC - dip
    int HsCorrDegrees = 0;              ///< whole degrees of |HsCorrection|
    double HsCorrMinutes = 0;           ///< unrounded
    double Ha = 0;
    std::int16_t BackSight = 0;         ///< -1 when ha reached 90 deg and was reflected
    int HaDegrees = 0;                  ///< toward zero
    double HaMinutes = 0;               ///< unrounded, not negative
    double HE = 0;                      ///< height of eye as printed: ft or m, a multiple of 0.1
    double HEFeet = 0;                  ///< unrounded
    double DsMiles = 0;                 ///< dip-short distance, nautical miles
    double TempC = 0;
    double PressureMbar = 0;
    double R0 = 0;                      ///< refraction at 10 C and 1010 mbar
    double R = 0;                       ///< at the entered temperature and pressure
    double AddlRefraction = 0;          ///< R - R0, unrounded
    double PA = 0;                      ///< parallax in altitude
    // SD is the almanac's (at the next hour), replaced by the mean value in "SR Form".
    double MainCorrection = 0;          ///< "SR Form" main correction, signed, unrounded
    double HoCorrection = 0;            ///< ha to Ho, unrounded
    double Ho = 0;
    int HoDegrees = 0;                  ///< toward zero
    double HoMinutes = 0;               ///< unrounded, not negative

    // ---- Latitude (LatCalc) ----------------------------------------------------
    double ZenithDistance = 0;          ///< z as printed, degrees (negative past the zenith)
    int ZenithDegrees = 0;              ///< of |z|
    double ZenithMinutes = 0;           ///< rounded to 0.1'
    bool SunToNorth = false;
    bool SunToSouth = false;
    double NoonLat = 0;                 ///< latitude from the sight, north positive
    std::string NoonLatName;            ///< "N", "S" or " "
    int NoonLatDegrees = 0;
    double NoonLatMinutes = 0;          ///< unrounded
    std::string DecSignText;            ///< "-": z and Dec are subtracted; "+": added
    double LDiff = 0;                   ///< |NoonLat - DRLat| in minutes

    // ---- Longitude from the observed time (LongitudeCalc) ---------------------------
    double ObservedLongitude = 0;       ///< 0 to 180, a magnitude
    int ObservedLongitudeDeg = 0;
    double ObservedLongitudeMin = 0;    ///< rounded to 0.1'
    std::string ObservedLongitudeName;  ///< "W", "E", or empty at 0 and 180 deg
};

} // namespace core::tools::noon
