#pragma once

// The almanac engine: one state record and the argument-less procedures that
// work on it. Each sight-taking tool owns one AlmanacState for as long as its
// window lives; it writes the inputs (Body, ZTSeconds, ZD, Lo and the date and
// zone controls), calls the procedures in its fixed order and reads the
// results from the same record.
//
// Vocabulary used throughout: UT universal time, TT terrestrial time,
// ZT zone time, ZD zone description (hours, west positive, UT = ZT + ZD),
// JD Julian day, T Julian centuries from J2000.0, Tau Julian millennia,
// RA right ascension, Dec declination (north positive), GAST Greenwich
// apparent sidereal time (the GHA of Aries), GHA / LHA / SHA Greenwich,
// local and sidereal hour angles, SD semi-diameter, HP horizontal parallax,
// Lo longitude (west positive, east negative).
//
// The procedures are deliberately not pure: each reads whatever the record
// holds when it is called and leaves its results (and side effects) there.
// Later steps of the tools rely on those side effects:
//   - Julian turns UTMonth 1 and 2 into 13 and 14 (a second Julian without
//     Greenwich therefore gives a Julian day one year later);
//   - Stars leaves T on the universal-time scale and Eps in radians until the
//     next Obliquity;
//   - nothing is reset between evaluations.
// Units in the record: angles in degrees except Lambda, Beta,
// PerihelionLongitude and the Moon's and nutation's fundamental arguments
// (radians), RA and Dec between the steps of a body procedure, and Eps after
// Stars (radians).

#include <array>
#include <cstdint>
#include <string>

namespace core::almanac {

/// The three tools that carry an almanac.
enum class AlmanacTool {
    SightReduction,  // Form1
    Planner,         // Form2
    NoonSight,       // Form5
};

/// When Sun evaluates the Earth's series (the Sun's own place) and not only
/// its low-precision part.
enum class SunSeriesGate {
    SunCodesOnly,    // Body 64 or 65 (sight reduction)
    PlannerFlags,    // RiseSetMode / BodyListMode / Body (planner)
    Always,          // noon sight
};

/// The per-tool options of the one engine.
struct AlmanacOptions {
    bool zoneFromControls;   // Greenwich forms ZD from txtZDh, cboZDm, optZDManual (else the tool's ZD)
    bool daylightSaving;     // chkDST takes one hour off ZD
    bool honoursIgnoreDST;   // IgnoreDST = true suppresses the daylight-saving hour
    bool applyDeltaT;        // T is terrestrial time (JD + DeltaT), else universal time
    bool hourly;             // Julian also forms JDHour, JDNext, THour, TNext
    bool keepsTSight;        // Julian also sets TSight
    bool moonParallax;       // Moon forms HP and SD
    bool sunSemiDiameter;    // Sun forms SD
    SunSeriesGate sunGate;
};

/// The options table: sight reduction, planner, noon sight.
constexpr AlmanacOptions OptionsFor(AlmanacTool tool)
{
    switch (tool) {
    case AlmanacTool::SightReduction:
        return {true, true, false, true, true, true, true, true, SunSeriesGate::SunCodesOnly};
    case AlmanacTool::Planner:
        return {true, true, true, true, false, false, false, false, SunSeriesGate::PlannerFlags};
    case AlmanacTool::NoonSight:
        return {false, false, false, false, true, false, false, true, SunSeriesGate::Always};
    }
    return {};
}

/// The date and zone controls of a tool window, as Greenwich reads them. The
/// window copies its controls' texts here before each evaluation; Greenwich
/// reads numbers from the texts itself (FieldValue, "." as the only decimal
/// separator, whole numbers rounded to the nearest integer).
struct GreenwichControls {
    std::string txtYear;           // zone year, "1901" to "2099"
    int cboMonthListIndex = 0;     // 0 = January ... 11 = December
    std::string cboDay;            // "1" to "31"; empty counts as day 0
    std::string txtZDh;            // zone description hours, sign in the first character ("-5", "+3", "0")
    std::string cboZDm = "00";     // "00", "30" or "45"; read only when optZDManual
    bool optZDManual = false;      // Manual zone description (else Auto)
    bool chkDST = false;           // daylight-saving box ticked
};

/// Brings an angle in degrees into 0 <= x < 360 by x - Int(x/360)*360,
/// applied only when x >= 360 or x < 0 (an angle already inside is untouched).
/// Should the rounding of that sum leave the turn (-1e-14 gives 360.0, a huge
/// x anything), the exact remainder is taken: every finite x gives [0, 360).
double Reduce360(double x);

/// For the difference of two angles each within one turn: x - 360 when
/// x >= 360, then x + 360 when x < 0.
double Wrap360(double x);

/// The almanac record of one tool. Every number is 0 and every text empty at
/// creation, except Pi (4 arctan 1), and MonthNames, which the tool sets when
/// its window loads. Flags are bools: true where a flag is set.
class AlmanacState {
public:
    explicit AlmanacState(AlmanacTool tool);

    AlmanacTool Tool() const { return tool_; }
    const AlmanacOptions& Options() const { return options_; }

    // ---- Inputs written by the tool -----------------------------------
    GreenwichControls controls;    // date and zone controls read by Greenwich
    int Body = 0;                  // BodyCode in the tool's scheme
    std::int32_t ZTSeconds = 0;    // zone time, seconds of the zone day (not folded)
    double ZD = 0;                 // zone description, hours, west positive (set by the noon-sight tool)
    double Lo = 0;                 // DR longitude, degrees, west positive
    double JDHourAngle = 0;        // Julian day at which HourAnglesHour works (sight reduction)
    bool IgnoreDST = false;        // planner: Greenwich leaves the daylight-saving hour out
    bool RiseSetMode = false;      // planner: twilight and rise/set computations running
    bool BodyListMode = false;     // planner: body lists and charts computing

    // ---- Time quantities (Greenwich, Delta_T, Julian) -------------------
    std::string MonthNames;        // "JanFebMar...Dec", set by the tool on load
    std::string MonthLengths;      // two digits per month, leap-year text when UTYear is leap
    int ZTYear = 0;
    int ZTMonth = 0;
    int ZTDayOfYear = 0;
    bool ZTLeap = false;
    bool UTLeap = false;
    std::int32_t ZDSeconds = 0;
    std::int32_t UTSeconds = 0;    // ZTSeconds + ZDSeconds, not folded into one day
    int UTh = 0;
    std::int32_t UTm = 0;
    std::int32_t UTs = 0;
    int UTYear = 0;
    int UTMonth = 0;               // 1..12 after Greenwich, 13/14 for Jan/Feb after Julian
    int UTDay = 0;
    int UTDayOfYear = 0;
    std::string UTMonthName;
    float DeltaTYear = 0;          // Delta_T's decimal year y (single precision)
    float DeltaTArgument = 0;      // Delta_T's t = y - base year of the band (single precision)
    double DeltaT = 0;             // TT - UT, seconds
    double JDDay = 0;
    int JDYear = 0;
    double JD = 0;                 // Julian day of the instant, UT (no Delta T)
    double JDHour = 0;
    double JDNext = 0;
    double T = 0;                  // Julian centuries from J2000.0 (TT where Delta T applies)
    double THour = 0;
    double TNext = 0;
    double TSight = 0;
    double UTHours = 0;

    // ---- Nutation and obliquity ------------------------------------------
    double NutD = 0;               // nutation's fundamental arguments, radians after Nutation
    double NutM = 0;
    double NutMPrime = 0;
    double NutF = 0;
    double NutOmega = 0;
    double DeltaPsi = 0;           // nutation in longitude, degrees
    double DeltaEps = 0;           // nutation in obliquity, degrees
    double Eps0 = 0;               // mean obliquity, degrees
    double Eps = 0;                // true obliquity: degrees after Obliquity, radians after Stars

    // ---- Sidereal time and hour angles ----------------------------------
    double GAST = 0;
    double GASTHour = 0;
    double T0 = 0;                 // Aries: centuries of the 0h UT from which UTSeconds counts
    double LHAAries = 0;
    double SHA = 0;
    double GHA = 0;
    double TotGHA = 0;
    double LHA = 0;
    double GHAAries = 0;
    double PartsGHA = 0;
    // Display pairs: whole degrees and minutes (see HourAngles / Aries).
    double SHADeg = 0;             // a Double holding a whole number
    double SHAMin = 0;
    int GASTDeg = 0;
    double GASTMin = 0;
    int TotGHADeg = 0;
    double TotGHAMin = 0;
    int LHADeg = 0;
    double LHAMin = 0;
    int LHAAriesDeg = 0;
    double LHAAriesMin = 0;
    int GHAAriesDeg = 0;
    double GHAAriesMin = 0;

    // ---- Body results ---------------------------------------------------
    double RA = 0;                 // degrees (radians between the steps of a body procedure)
    double Dec = 0;
    double SD = 0;                 // minutes of arc
    double HP = 0;                 // minutes of arc
    double Distance = 0;           // Moon km, planet AU
    double LightTime = 0;          // days
    double Lambda = 0;             // apparent ecliptic longitude handed to EclipticToEquatorial, radians
    double Beta = 0;               // ecliptic latitude, radians

    // ---- Stars ------------------------------------------------------------
    double YearsSinceJ2000 = 0;
    double NutRA = 0;              // degrees
    double NutDec = 0;
    double AberRA = 0;
    double AberDec = 0;
    double PerihelionLongitude = 0; // radians

    // ---- Sun: low-precision part (every call) ---------------------------
    double Eccentricity = 0;
    double MeanAnomaly = 0;        // degrees, 0..360
    double EquationOfCentre = 0;   // degrees
    double TrueAnomaly = 0;        // degrees
    double RadiusVector = 0;       // AU
    double MeanLongitude = 0;      // degrees, 0..360
    double SunTrueLongitude = 0;   // degrees, not folded
    // Sun: series part (the Earth's heliocentric place, radians / AU)
    double SunL = 0;
    double SunB = 0;
    double SunR = 0;

    // ---- Moon -------------------------------------------------------------
    double MoonMeanLongitude = 0;  // radians after Moon
    double MeanElongation = 0;
    double SunMeanAnomaly = 0;
    double MoonMeanAnomaly = 0;
    double MoonArgumentOfLatitude = 0;
    double A1 = 0;
    double A2 = 0;
    double A3 = 0;
    double EccentricityFactor = 0;
    double SigmaL = 0;             // 1e-6 degree
    double SigmaB = 0;             // 1e-6 degree
    double SigmaR = 0;             // 0.001 km

    // ---- Planets ------------------------------------------------------------
    double Tau0 = 0;               // Julian millennia of the unretarded instant
    double Tau = 0;                // Julian millennia of the current light-time pass
    double PlanetL = 0;
    double PlanetB = 0;
    double PlanetR = 0;
    double EarthL = 0;
    double EarthB = 0;
    double EarthR = 0;
    double GeoX = 0;
    double GeoY = 0;
    double GeoZ = 0;
    double AberLambda = 0;         // degrees
    double AberBeta = 0;           // degrees

    // ---- Planet magnitudes (planner) ------------------------------------
    double PhaseAngle = 0;         // degrees
    std::array<std::string, 64> MagnitudeText{};

    // ---- Constants ----------------------------------------------------------
    double Pi = 0;                 // 4 arctan(1), set at creation

    // ---- Procedures: time scales ------------------------------------------
    /// Zone date and time to UT date and time, one roll-over each way.
    void Greenwich();
    /// Delta T (s) for UTYear and UTMonth; must see UTMonth 1..12.
    void Delta_T();
    /// JD, T (and the hourly values where the tool has them). Side effect:
    /// UTMonth 1/2 become 13/14.
    void Julian();

    // ---- Nutation and obliquity ---------------------------------------------
    void Nutation();
    void Obliquity();

    // ---- Sidereal time and hour angles -------------------------------------
    void HourAngles();
    void HourAnglesHour();
    void Aries();
    void GHADec();

    // ---- Stars ---------------------------------------------------------------
    void Stars();
    /// The planner's name for Stars.
    void Stars2() { Stars(); }
    void Precession();
    void AberrationRADec();
    /// Steps shared by Stars and the planner's figure stars: from a mean place
    /// of J2000.0 in RA, Dec (degrees, proper motion already applied) and JD,
    /// runs Precession, Sun, Nutation, Obliquity, AberrationRADec, turns Eps
    /// into radians and leaves the apparent RA, Dec in degrees.
    void ApparentPlaceFromJ2000();

    // ---- Sun -----------------------------------------------------------------
    void Sun();
    /// The low-precision part of Sun, which runs on every Sun call: writes
    /// Eccentricity, MeanAnomaly, EquationOfCentre, TrueAnomaly, RadiusVector,
    /// MeanLongitude, SunTrueLongitude from T. Nothing else changes.
    void SunLowPrecision();
    /// Lambda, Beta (radians) and Eps (degrees) to RA in 0..2pi and Dec (radians).
    void EclipticToEquatorial();

    // ---- Moon ------------------------------------------------------------------
    void Moon();

    // ---- Planets ---------------------------------------------------------------
    void Planets();
    void AberrationLB();
    void PlanetMagnitude();

    /// Whether Sun's series part (the Sun's own place) runs for the current
    /// Body and, in the planner, RiseSetMode and BodyListMode; the low-precision
    /// part runs on every call regardless.
    bool SunSeriesRuns() const;

private:
    AlmanacTool tool_;
    AlmanacOptions options_;

    /// The last Nutation's results and the T they belong to.
    struct NutationMemo {
        bool valid = false;
        double T = 0;
        double NutD = 0;
        double NutM = 0;
        double NutMPrime = 0;
        double NutF = 0;
        double NutOmega = 0;
        double DeltaPsi = 0;
        double DeltaEps = 0;
    };
    NutationMemo nutationMemo_;
};

} // namespace core::almanac
