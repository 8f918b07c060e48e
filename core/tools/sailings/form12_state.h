#pragma once

// "The Sailings" (Form12): its input record (the texts and choices of the
// window's controls as Calculate reads them) and its window-level variables,
// which live as long as the window object and keep every value until a
// calculation overwrites it.
//
// Vocabulary, once: L latitude (north positive), Lo longitude (west positive,
// east negative), both in decimal degrees unless a name says otherwise; DLo
// difference of longitude; M meridional parts and m their difference, minutes
// of arc; CLS SAPS the constant-latitude-scale small-area plotting sheet,
// whose printed mid-latitude a student may use in mid-latitude sailing; DR
// dead-reckoning position; nm nautical miles, kn knots.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core::tools::sailings {

// Names in the lists.
inline constexpr std::string_view kNorth = "N";
inline constexpr std::string_view kSouth = "S";
inline constexpr std::string_view kWest = "W";
inline constexpr std::string_view kEast = "E";

/// The sailing buttons of frame "Select Sailing".
enum class Sailing { MidLatitude, Mercator, AccurateRhumbLine, GreatCircle };

/// The calculation buttons: in the rhumb-line sailings optCD, optL2Lo2 and
/// optSD; in Great Circle optICD (CourseAndDistance) and optL2Lo2GC
/// (Destination). Great Circle has no Set and Drift.
enum class Calculation { CourseAndDistance, Destination, SetAndDrift };

inline bool IsRhumbLine(Sailing s) { return s != Sailing::GreatCircle; }

/// The controls Calculate reads, as text (hidden boxes are empty).
struct Form12Controls {
    Sailing sailing = Sailing::MidLatitude;
    Calculation calculation = Calculation::CourseAndDistance;

    std::string txtL1Deg, txtL1Min, cboL1{kNorth}, txtLo1Deg, txtLo1Min, cboLo1{kWest};
    std::string txtL2Deg, txtL2Min, cboL2{kNorth}, txtLo2Deg, txtLo2Min, cboLo2{kWest};
    std::string txtCourse;  ///< true course, 0 to 359.9
    std::string txtDist, txtSpeed, txtTimeh, txtTimem, txtLog1, txtLog2, txtTime1, txtTime2;

    bool chkML = false;     ///< "Use this mid-latitude for CLS SAPS plot"
    std::string txtMLDeg, cboMLmin, cboML{kNorth};

    bool chkDriftAngle = false;  ///< "Prior fix available for drift angle calculation"
    std::string txtFix1LD, txtFix1LM, cboFix1L{kNorth}, txtFix1LoD, txtFix1LoM, cboFix1Lo{kWest};
};

/// The window-level variables. Angles in degrees unless noted.
struct Form12Variables {
    Form12Variables();

    double Pi = 0;  ///< 4 Atn(1), set when the window object is created

    // ---- Positions (LatLong; the computing procedures write the destination) ----
    double L1 = 0, Lo1 = 0;  ///< first position (DR position in Set and Drift)
    double L2 = 0, Lo2 = 0;  ///< second position (typed, or the computed destination; the fix in Set and Drift)
    double CLSMidLat = 0;    ///< mid-latitude of the CLS SAPS, signed
    std::int16_t CLSError = 0;  ///< -1 after a failed CLS SAPS check
    double PriorFixL = 0, PriorFixLo = 0;

    // ---- Run data (RunDistance) ----
    std::int16_t RunTime = 0;     ///< whole minutes, 0 when none is known
    std::int16_t RunHours = 0;    ///< of a run time from Time1 and Time2 only
    std::int16_t RunMinutes = 0;

    // ---- Results ----
    double Dist = 0;          ///< nm; in Set and Drift the total drift
    double Course = 0;        ///< true course (the set in Set and Drift)
    double FinalCourse = 0;   ///< great circle: true course on arrival, 0 <= x < 360
    double VertexL = 0;       ///< great circle: the largest latitude reached, signed by its hemisphere
    double Drift = 0;         ///< kn
    double DriftAngle = 0;    ///< whole degrees
    double M1 = 0, M2 = 0, m = 0;  ///< meridional parts, minutes of arc
    double CourseAngle = 0;   ///< degrees in a rhumb-line destination, radians after RhumbCourseDistance and in great circle
    double CourseAngleDeg = 0;

    // ---- The destination as last printed (DisplayDestination) ----
    std::int16_t L2Deg = 0;
    double L2Min = 0;         ///< rounded to 0.1'
    std::int16_t Lo2Deg = 0;
    double Lo2Min = 0;
    std::int16_t VertexLDeg = 0;
    double VertexLMin = 0;

    // ---- Working variables of the rhumb line and the great circle ----
    double LatDiff = 0;       ///< L2 - L1, degrees
    double LoDiff = 0;        ///< Lo2 - Lo1 folded into -180..180 (great circle: its magnitude's rule)
    double DPsi = 0;          ///< difference of isometric latitude, radians
    double DepFactor = 0;
    double MidL = 0;
    double CourseToFix = 0, CourseToDR = 0;
    std::int16_t GCDir = 0;   ///< 1 westward, -1 eastward along the shorter way
    std::int16_t SgnL1 = 0, SgnL2 = 0;
    std::int16_t Quad1 = 0, Quad2 = 0;
};

/// Message boxes, in the order shown.
using Messages = std::vector<std::string>;

// Messages of the sailings (message boxes with an OK button). "º" in them is
// the masculine ordinal indicator, as the texts are stored.
inline constexpr std::string_view kTime1LaterThanTime2 = "Error:  Time1 later than Time2";
inline constexpr std::string_view kLog1GreaterThanLog2 = "Error:  Log1 greater than Log2";
inline constexpr std::string_view kCLSLatitudeDifference = "Maximum difference in latitude for CLS SAPS plot is 1\u00BA.";
inline constexpr std::string_view kCLSLongitudeDifference = "Maximum difference in longitude for CLS SAPS plot is 1\u00BA.";
inline constexpr std::string_view kUnacceptableMidLatitude =
    "Unacceptable mid-latitude.  Requires more than 1\u00BA of latitude for CLS SAPS.";
inline constexpr std::string_view kDistanceTooLarge = "Distance too large.  Cannot go this far along this rhumb line.";
inline constexpr std::string_view kCLSL2TooFar = "Calculated L2 more than 1\u00BA from L1.  CLS SAPS cannot be used.";
inline constexpr std::string_view kCLSLo2TooFar = "Calculated Lo2 more than 1\u00BA from Lo1.  CLS SAPS cannot be used.";
inline constexpr std::string_view kSamePositions = "Initial and final positions are the same.";
inline constexpr std::string_view kAntipodes = "Distance 10800 nm.  Course between antipodal points is undefined.";
/// Point Latitude for two positions that define no single great circle.
inline constexpr std::string_view kNoGreatCircle =
    "No single great circle passes through these positions: they lie on one meridian, on opposite meridians or at a pole.";

} // namespace core::tools::sailings
