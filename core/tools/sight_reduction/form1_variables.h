#pragma once

// The window-level variables of the "Sight Reduction" window (Form1): its own
// copy of the almanac (whose record they extend, as the almanac's procedures
// are Form1's), the quantities the reduction passes from step to step, and the
// public results other windows read (Lat, Hc, ZN, LHA, TotDE, FlagMD,
// FlagSRFLoCNASR). The record lives as long as the window object and keeps
// every value until the next reduction overwrites it; a refused reduction
// leaves it as it was (only the marks of the last reduction change).
//
// Vocabulary, once: GHA Greenwich hour angle, LHA local hour angle, SHA
// sidereal hour angle, Dec declination (north positive), Hc computed altitude,
// Ho observed altitude, ha apparent altitude, Z azimuth angle, Zn (ZN) true
// azimuth, a intercept (positive away from the body), EP estimated position,
// v and d the hourly excess of GHA over the standard rate and the hourly
// change of Dec, IC index correction, PA parallax in altitude, SD
// semi-diameter, HP horizontal parallax. Angles are decimal degrees, and the
// altitude box is in minutes of arc, unless a line says otherwise.

#include "core/almanac/almanac_state.h"

#include <cstdint>
#include <string>

namespace core::tools::sight_reduction {

struct Form1Variables : core::almanac::AlmanacState {
    Form1Variables();

    // ---- Marks (public) ----------------------------------------------------
    std::int16_t FlagSRFLoCNASR = 0;  ///< -1: this window made the last reduction; 0: the methods workbench did
    std::int16_t FlagMD = 0;          ///< -1: the meridian diagram draws this window's sight (not set by the reduction)
    std::int16_t FlagInvalidDate = 0; ///< -1 after CheckDate found the date impossible

    // ---- Position and time (LatLong, ZoneTime) ------------------------------
    // Lo (west positive) is the almanac's own Lo.
    double Lat = 0;                   ///< DR latitude, north positive (public)
    std::string LMinNormalized;       ///< txtLMin with every "," read as "."
    std::string LoMinNormalized;      ///< txtLoMin likewise
    std::int32_t WTSeconds = 0;       ///< watch time, seconds of the day
    std::int16_t WESeconds = 0;       ///< watch error, seconds, negative when fast
    std::int32_t ZTDaySeconds = 0;    ///< ZTSeconds folded into 0 <= s < 86400
    std::int16_t ZTh = 0;
    std::int16_t ZTm = 0;
    std::int16_t ZTs = 0;

    // ---- Almanac passes (the driver) ------------------------------------------
    double DecHour = 0;               ///< Dec at the whole hour (a star: at the instant)
    double DecNext = 0;               ///< Dec at the next whole hour (Sun, Moon, planets)
    double GHAHour = 0;               ///< GHA at the whole hour, 0-360 (a star: of Aries)
    double GHANext = 0;               ///< GHA at the next whole hour (Sun, Moon, planets)

    // ---- Increments and corrections (IandC) -----------------------------------
    // TotGHA, TotGHADeg, TotGHAMin, LHA (public), LHADeg, LHAMin: the almanac's,
    // rewritten by IandC.
    double IncrementRate = 0;         ///< degrees per hour of the increment
    double GHAChange = 0;             ///< GHA change over the hour, 0-360
    double v = 0;                     ///< minutes, signed, a multiple of 0.1
    std::int16_t vSign = 0;           ///< -1, 0, +1
    double GHAIncrement = 0;          ///< degrees
    std::int16_t GHAIncrementDeg = 0;
    double GHAIncrementMin = 0;       ///< rounded to 0.1', no 60.0 carry (may read 60.0)
    double vCorr = 0;                 ///< minutes, signed like v
    std::int16_t GHAHourDeg = 0;
    double GHAHourMin = 0;            ///< rounded to 0.1'
    std::int16_t GHANextDeg = 0;      ///< Moon only
    double GHANextMin = 0;
    std::int16_t DecHourDeg = 0;      ///< of |DecHour|
    double DecHourMin = 0;            ///< unrounded
    double DecNextDeg = 0;            ///< Moon only
    double DecNextMin = 0;
    double d = 0;                     ///< minutes, not negative, a multiple of 0.1
    std::int16_t dSign = 0;           ///< +1 |Dec| grows, -1 it shrinks or changes name, 0 d is 0.0
    double dCorr = 0;                 ///< minutes, not negative
    double TotDE = 0;                 ///< Dec at the instant (public)
    std::int16_t TotDEDeg = 0;        ///< of |TotDE|
    double TotDEMin = 0;              ///< rounded to 0.1'

    // ---- Altitude box (AltitudeCorrection, Dip, Refraction), minutes of arc ----
    // HP and SD are the almanac's, overwritten here as the procedure says.
    double IEMin = 0;                 ///< IE minutes as entered ("off the arc (rdg.)": 60 less them)
    double IC = 0;                    ///< signed
    double dipArcmin = 0;             ///< the dip of the last pass, a multiple of 0.1 (0 artificial horizon)
    double ICDip = 0;                 ///< IC - dip
    std::int16_t ICDipDeg = 0;        ///< whole degrees of |ICDip|
    double ICDipMin = 0;              ///< unrounded
    double Hs = 0;
    double HsMin = 0;                 ///< minutes part of hs as entered
    double Ha = 0;
    std::int16_t BackSight = 0;       ///< -1 when ha reached 90 deg and was reflected
    double HE = 0;                    ///< height of eye as printed: ft or m, a multiple of 0.1
    double HEFeet = 0;                ///< unrounded
    double DsDist = 0;                ///< nautical miles
    double TempC = 0;
    double PressureMbar = 0;
    double R0 = 0;                    ///< refraction at 10 C and 1010 mbar, not negative
    double R = 0;                     ///< refraction at the entered temperature and pressure
    double AddlRef = 0;               ///< R - R0, rounded to 0.1' by AltitudeCorrection
    double PA = 0;                    ///< parallax in altitude (set by the driver)
    double Augmentation = 0;          ///< Moon, rounded to 0.001'
    double MainCorr = 0;              ///< "SR Form" main correction, signed
    double AddlCorr = 0;              ///< "SR Form" additional correction, a multiple of 0.1
    double TotalCorr = 0;             ///< ha to Ho, a signed multiple of 0.1
    double Ho = 0;
    double HoDeg = 0;                 ///< whole degrees toward zero
    double HoMin = 0;                 ///< rounded to 0.1', signed like Ho
    std::int16_t HaDeg = 0;           ///< whole degrees toward zero
    double HaMin = 0;                 ///< unrounded, not negative

    // ---- Law of cosines and EP (LawOfCosines, EstimatedPosition) ----------------
    double Hc = 0;                    ///< signed, unrounded (public)
    std::int16_t HcDeg = 0;           ///< toward zero
    double HcMin = 0;                 ///< unrounded
    double Z = 0;                     ///< azimuth angle 0-180, unrounded
    double ZN = 0;                    ///< whole degrees 0-359 (public)
    double a = 0;                     ///< minutes (nautical miles), positive away; 0.1 after EstimatedPosition
    double EPL = 0;                   ///< north positive
    double EPLo = 0;                  ///< west positive, -180 to 180
    double EPLDeg = 0;
    double EPLMin = 0;                ///< unrounded
    double EPLoDeg = 0;
    double EPLoMin = 0;               ///< unrounded
};

} // namespace core::tools::sight_reduction
