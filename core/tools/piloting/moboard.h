#pragma once

// The maneuvering board: three problems a navigator plots on it.
//
//   CpaFromTwoObservations  (type A) two ranges and bearings of a contact at
//                           two clock times, and the own ship's course and
//                           speed: the closest point of approach (CPA), the
//                           relative motion and the contact's course and speed;
//   CpaFromCoursesAndSpeeds (type B) both vessels' courses and speeds and one
//                           range and bearing: the CPA and the relative motion;
//   TrueWind                the true wind from the apparent wind.
//
// Vocabulary: Vessel 1 is the own ship, Vessel 2 the contact; ranges (nm) and
// bearings (degrees true) are measured from Vessel 1 to Vessel 2. The
// relative motion is Vessel 2's motion as seen from Vessel 1: its direction
// (DRM, degrees) and speed (SRM, knots). East and north components are
// "E" and "N"; x east and y north. Speeds are knots; times minutes of the day.
// Every input is the text of an entry box, read as its value (empty is 0).

#include "core/frame/canvas.h"

#include <string>
#include <string_view>

namespace core::tools::piloting {

inline constexpr std::string_view kRangesZero = "Ranges cannot be zero or blank.";
inline constexpr std::string_view kDayAfterQuestion = "Is Time2 on the day after Time1?";
inline constexpr std::string_view kNoFurtherClosure = "No further closure between vessels.";

/// A direction split into its quadrant: the reference angle r (0 to 90) and
/// the signs of the east and north components, so that a length L along d
/// has the components signE * L * sin r and signN * L * cos r.
struct Quadrant {
    double r = 0;
    double signE = 1;
    double signN = 1;
};
/// d in degrees, 0 <= d < 360.
Quadrant QuadrantSplit(double d);

/// The direction of the vector (E, N) in degrees, 0 to 360 inclusive, from
/// the angle a = atan(|N| / (|E| + tiny)) off the east-west axis.
double VectorDirection(double e, double n);

/// The direction of a relative motion (E, N), degrees, from a0 = |atan(E / N)|
/// in degrees, the angle off the north-south axis (the caller forms a0 with
/// its own guard of the quotient).
double RelativeMotionDirection(double a0, double e, double n);

// ---- Type A -------------------------------------------------------------------

struct TwoObservationsEntries {
    std::string txtTime1, txtTime2;      ///< "hhmm"
    std::string txtBearing1, txtRange1;  ///< at Time1
    std::string txtBearing2, txtRange2;  ///< at Time2
    std::string txtV1Course, txtV1Speed;
};

/// How the computation treats a second time that is not after the first.
enum class DayAfter {
    NotAnswered,  ///< ask kDayAfterQuestion first
    Yes,          ///< Time2 is on the next day: 1440 minutes are added
    No,           ///< the run stops: txtTime2 turns red and takes the focus
};

enum class CpaStatus {
    Refused,        ///< message holds the text (kRangesZero)
    AskDayAfter,    ///< ask kDayAfterQuestion, then call again with the answer
    Time2Refused,   ///< the answer was No
    Computed,
};

/// What type A prints, rounded as printed.
struct TwoObservationsResult {
    CpaStatus status = CpaStatus::Refused;
    std::string message;
    bool closing = false;   ///< the CPA lines are printed; else the no-closure line
    double cpaNm = 0;       ///< 0.01 nm
    double minutesToCpa = 0;  ///< 0.1 min, from Time2
    double bearingAtCpa = 0;  ///< 0.1 degree
    std::string timeOfCpa;    ///< "hhmm"
    double drm = 0;  ///< 0.1 degree
    double srm = 0;  ///< 0.1 knot
    double course2 = 0;  ///< Vessel 2's course, 0.1 degree
    double speed2 = 0;   ///< Vessel 2's speed, 0.1 knot
};

/// Type A. Refusals, in order: a zero or empty range (kRangesZero); Time2 not
/// after Time1 with the day question not answered (AskDayAfter) or answered
/// No (Time2Refused); Yes adds a day to Time2. The plotted positions
/// x = R sin B, y = R cos B give the relative motion over the interval; the
/// range still closes only while the contact's position at Time2 and the
/// relative motion point against each other (their dot product below zero):
/// a CPA already passed, between the observations or before them, gives the
/// no-closure line in place of the CPA lines, as a contact whose range is
/// not decreasing does. The CPA range is the distance of the relative-motion
/// line from Vessel 1, its bearing the direction square to that line, the
/// time to it the run along the line from the second position at the SRM.
/// Vessel 2's velocity is the relative one plus Vessel 1's; with Vessel 1
/// stopped its course is the DRM. No relative motion at all (the same range
/// and bearing twice) gives DRM 000.0, SRM 0.0 and Vessel 2 on Vessel 1's
/// course and speed; a motion due east or west takes its DRM from a0 = 90.
TwoObservationsResult CpaFromTwoObservations(const TwoObservationsEntries& entries, DayAfter answer);

/// Clears the surface and prints type A's lines at tab column 51 (the
/// no-closure line at 47) from 4400 twips, or the lines below the no-closure
/// line from 4600 twips.
void PrintTwoObservations(const TwoObservationsResult& result, core::frame::Canvas& canvas);

// ---- Type B -------------------------------------------------------------------

struct CoursesAndSpeedsEntries {
    std::string txtCourse1, txtSpeed1;  ///< Vessel 1
    std::string txtCourse2, txtSpeed2;  ///< Vessel 2
    std::string txtBearing, txtRange;   ///< from Vessel 1 to Vessel 2
};

struct CoursesAndSpeedsResult {
    bool closing = false;
    double cpaNm = 0;         ///< 0.01 nm
    double minutesToCpa = 0;  ///< 0.1 min
    double bearingAtCpa = 0;  ///< 0.1 degree; 360.0 is not folded
    double drm = 0;           ///< unrounded: the "000.0" pattern rounds it
    double srm = 0;           ///< 0.1 knot
};

/// Type B. Relative position (R sin B, R cos B), relative velocity
/// V2 - V1; the range closes while their dot product q is below 0 (a zero
/// range or no relative motion does not close). t = -q / |V|^2 hours,
/// CPA^2 = |R^2 - q^2 / |V|^2|, the bearing at CPA from both vessels'
/// positions after t. Every combination of entries computes.
CoursesAndSpeedsResult CpaFromCoursesAndSpeeds(const CoursesAndSpeedsEntries& entries);

void PrintCoursesAndSpeeds(const CoursesAndSpeedsResult& result, core::frame::Canvas& canvas);

// ---- True wind ----------------------------------------------------------------

struct WindEntries {
    std::string txtCourse;     ///< vessel course, degrees true (empty: relative to the bow)
    std::string txtSpeed;      ///< vessel speed
    std::string txtWindSpeed;  ///< apparent wind speed
    std::string txtWindDir;    ///< apparent wind "from", relative to the bow; negative to port
};

struct TrueWindResult {
    double fromDeg = 0;  ///< 0.1 degree
    double speed = 0;    ///< 0.1 knot
};

/// The true wind: the apparent wind (blowing towards its "from" direction
/// plus 180) plus the vessel's velocity; the direction it comes from and its
/// speed. A calm prints 0.0 knots with the direction the residues give.
TrueWindResult TrueWind(const WindEntries& entries);

void PrintTrueWind(const TrueWindResult& result, core::frame::Canvas& canvas);

} // namespace core::tools::piloting
