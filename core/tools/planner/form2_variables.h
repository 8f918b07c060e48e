#pragma once

// The window-level variables of the "Sight Planner" window (Form2): its own
// copy of the almanac (whose record they extend, as the almanac's procedures
// are the planner's), the Sun's phenomena of the twilight table, the Moon's
// rising and setting, the bodies of the planning instant with the three
// visible-body lists and the helper stars, and the Sun-Moon fix. The record
// lives as long as the window object; nothing is reset between runs except
// where a procedure says so, and several quantities carry over on purpose
// (TimeEstimate, EventHour, EventMinute, the rows of the solar-system bodies).
//
// Vocabulary, once: Hc altitude and Zn true azimuth (here in whole degrees),
// GHA / LHA / SHA Greenwich, local and sidereal hour angles, RA right
// ascension, Dec declination (north positive), ZT zone time, UT universal
// time, ZD zone description (hours, west positive, UT = ZT + ZD). Angles are
// decimal degrees unless a line says otherwise.

#include "core/almanac/almanac_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core::tools::planner {

/// The planner's BodyCode of the solar-system bodies (0 to 57 are Polaris and
/// the navigational stars in catalogue order).
inline constexpr int kSun = 58;
inline constexpr int kMoon = 59;
inline constexpr int kVenus = 60;
inline constexpr int kSaturn = 63;

/// Where Times found a phenomenon's hour angle: its own, or held at a
/// transit because the Sun never climbs to (upper) or never sinks to (lower)
/// the phenomenon's altitude that day.
enum class HourAngleClamp : std::int8_t { None, UpperTransit, LowerTransit };

/// One entry of a visible-body list.
struct VisibleEntry {
    std::string Name;    ///< BodyNames of the body
    std::string Mag;     ///< MagnitudeText of the body when it was listed
    int Zn = 0;          ///< true azimuth, whole degrees 0..360 (the charts read this)
    std::string ZnText;  ///< Zn as three digits with leading zeros, written by Sorting
    int Hc = 0;          ///< altitude, whole degrees 1..90
};

/// A visible-body list: its entries in list order (entry i of the window's
/// 1-based list is Entries[i - 1]).
struct VisibleList {
    std::vector<VisibleEntry> Entries;
    int Count() const { return static_cast<int>(Entries.size()); }
};

/// Rounded hour angle, right ascension and declination of one solar-system
/// body at the planning instant, as the star-finder data sheet prints them.
struct BodyRowValues {
    double SHA = 0;        ///< 360 - RA rounded to 0.1
    double RA = 0;         ///< RA rounded to 0.1
    double RADeg = 0;      ///< RA whole degrees (a 60.0' carried in, 360 shown as 0)
    double RAMin = 0;      ///< RA minutes rounded to 0.1'
    std::string_view DecName = " ";  ///< "N", "S", or " " when Dec is exactly 0
    double Dec = 0;        ///< |Dec| rounded to 0.1
    double GHADeg = 0;     ///< GHA whole degrees (carried, 360 shown as 0)
    double GHAMin = 0;     ///< GHA minutes rounded to 0.1'
};

/// Number of helper-star rows the class arrays have room for.
inline constexpr int kHelperRows = 71;

struct Form2Variables : core::almanac::AlmanacState {
    Form2Variables();

    // ---- Window flags -------------------------------------------------------
    std::int16_t DateError = 0;       ///< -1 after CheckDate's "Invalid date"
    std::int16_t TwilightsShown = 0;  ///< -1 once a twilight run has finished
    std::int16_t ChartShown = 0;      ///< -1 while a sky chart is on the window

    // ---- DR position (LatLong) ----------------------------------------------
    // Lo (west positive) is the almanac's own Lo; AutoZDCalc leaves it unsigned.
    double Lat = 0;                   ///< north positive; 90 is held as 89.999999999
    std::string LatMinText;           ///< txtLMin with every "," read as "."
    std::string LoMinText;            ///< txtLoMin likewise

    // ---- Twilight, sunrise and sunset table ----------------------------------
    /// Zone times "hhmm" or "----" by phenomenon 1..8 (element 0 unused):
    /// start of astronomical, nautical, civil twilight, sunrise, sunset, end of
    /// civil, nautical, astronomical twilight.
    std::array<std::string, 9> PhenomenonTimes{};
    std::array<std::string, 9> RawPhenomenonTimes{};  ///< before the "----" rule
    std::array<HourAngleClamp, 9> PhenomenonClamps{}; ///< of the last pass of each phenomenon's search
    std::string SunriseAzText;        ///< three digits "000".."360"
    std::string SunsetAzText;
    std::int16_t PhenomenonSide = 0;  ///< -1 morning, +1 evening
    double PhenomenonAltitude = 0;    ///< degrees
    double TimeEstimate = 0;          ///< hours; carried from one Times call to the next
    std::string PhenomenonText;       ///< result of one Times call
    std::int16_t TimesPass = 0;
    double EventUT = 0;               ///< hours of UT from 0 h of the zone date, unfolded: the last pass's estimate
    HourAngleClamp EventClamp = HourAngleClamp::None;  ///< the last pass's hour angle
    double EventZT = 0;               ///< hours
    double EventHour = 0;             ///< whole hours of the last converged phenomenon
    double EventMinute = 0;           ///< its rounded minutes

    // ---- Current body (AltAz) -------------------------------------------------
    double BodyHc = 0;                ///< whole degrees; -1 below the horizon outside the rise/set run
    double BodyZn = 0;                ///< whole degrees 0..360; kept when BodyHc is -1
    std::int16_t BodyRow = 0;         ///< Body - 57 for the Sun (1) to Saturn (6)

    /// Rows 1..6 of the Sun, Moon, Venus, Mars, Jupiter, Saturn (row 0 unused).
    std::array<BodyRowValues, 7> Rows{};

    // ---- Visible-body lists (ComputeBodies, Sorting) -----------------------
    VisibleList FirstList;            ///< Sun, Moon, planets above the horizon, stars below magnitude 1.55
    VisibleList SecondList;           ///< stars between 1.55 and 2.55
    VisibleList ThirdList;            ///< stars above 2.55
    int LowAz = 0;                    ///< azimuth window of the displays, whole degrees
    int HighAz = 0;

    /// Helper stars by class 1..4 (index 0..3) and helper row 0..69: Zn and
    /// Hc in whole degrees while the star is of that class and above the
    /// horizon, else 0.
    std::array<std::array<double, kHelperRows>, 4> HelperZn{};
    std::array<std::array<double, kHelperRows>, 4> HelperHc{};

    // ---- Sky charts and the best-bodies template ----------------------------
    float TwoBodyAngle = 0;           ///< radians, counterclockwise from the chart's +x axis; never folded
    float ThreeBodyAngle = 0;         ///< shared by the boat and beach templates
    float RotateStep = 0;             ///< +pi/180 ("Rotate CCW") or -pi/180 ("Rotate CW")
    std::int16_t Rotating = 0;        ///< -1 while a rotate button is held
    bool SavedFirst = false;          ///< the magnitude boxes' states kept while the helpers are shown
    bool SavedSecond = false;
    bool SavedThird = false;
    float PlotRadius = 0;             ///< the last plotted body's distance from the zenith, chart units
    double PlotX = 0;                 ///< the last plotted body's place, chart units
    double PlotY = 0;

    // ---- Moonrise, moonset and illumination ---------------------------------
    double LongitudeFraction = 0;     ///< -Lo / 360, east positive
    double ZoneFraction = 0;          ///< ZD / 24
    double MoonDayNumber = 0;         ///< days from JD 2451545.0 (UT scale)
    double LST0 = 0;                  ///< local sidereal angle at 0h of the zone clock, radians
    std::array<double, 4> MoonTableRA{};        ///< rows 1..3 at day fractions 0, 0.5, 1; radians
    std::array<double, 4> MoonTableDec{};       ///< radians
    std::array<double, 4> MoonTableDistance{};  ///< Earth radii
    double MoonZenithDistance = 0;    ///< radians
    std::int16_t MoonEventCount = 0;
    std::int16_t MoonriseFound = 0;
    std::int16_t MoonsetFound = 0;
    double MoonIllumFraction = 0;     ///< 0..1
    std::int16_t MoonIllumPercent = 0;

    // ---- Sun-Moon fix ------------------------------------------------------------
    std::int32_t ScanStart = 0;       ///< seconds of the zone day
    std::int32_t ScanEnd = 0;
    float FixSunZn = 0;
    float FixSunHc = 0;
    float FixMoonZn = 0;
    float FixMoonHc = 0;
    std::int16_t CrossingAngle = 0;   ///< whole degrees 0..180
    double FixStart = 0;              ///< seconds during the scan, hours after it
    double FixEnd = 0;
    std::int16_t FixFound = 0;        ///< -1 once an acceptable sample was found in this scan
    float FixStartIllum = 0;          ///< MoonIllumPercent at the first and last acceptable samples
    float FixEndIllum = 0;
    std::string FixStartText;         ///< "hhmm"
    std::string FixEndText;
};

} // namespace core::tools::planner
