#pragma once

// The bearings tool: three piloting problems worked from bearings on charted
// objects.
//
//   DistanceByTwoBearings  two bearings on one fixed object from a vessel on a
//                          steady course and speed, and the run between them:
//                          the distance of the object at the second bearing,
//                          abeam, still to run, and the time of abeam;
//   FixByCrossBearings     two true bearings on two charted objects: the fix,
//                          where the two bearing lines cross on the sphere;
//   CourseMadeGood         three bearings on one object and the two intervals
//                          between them: the course made good.
//
// Vocabulary: a bearing is the direction from the vessel to the object in
// degrees; a relative bearing is counted from the bow, clockwise. The angle
// on the bow (A1, A2) is the bearing's angle from the bow, port or starboard,
// 0 to 90 for an object forward of the beam. Positions are decimal degrees,
// latitude north positive and longitude west positive. Every input is the
// text of an entry box, read as the box's value (an empty box is 0).

#include "core/frame/canvas.h"

#include <optional>
#include <string>
#include <string_view>

namespace core::tools::piloting {

// Messages of the distance by two bearings (message boxes with an OK button).
inline constexpr std::string_view kIncorrectBearings = "Incorrect bearings.  Not moving towards object.";
inline constexpr std::string_view kTime1LaterThanTime2 = "Error:  Time1 later than Time2";
inline constexpr std::string_view kLog1GreaterThanLog2 = "Error:  Log1 greater than Log2";
/// A speed box holding 0 (or a lone "."): the minutes to abeam have no value.
inline constexpr std::string_view kSpeedZero = "Speed cannot be 0.";

// Messages of the fix by cross bearings.
inline constexpr std::string_view kInfiniteIntersections = "Check data.  Infinite number of intersections.";
inline constexpr std::string_view kAmbiguousIntersection = "Check data.  Ambiguous intersection.";
/// Every bearing of a pole is the meridian: a bearing line cannot start there.
inline constexpr std::string_view kObjectAtPole = "Check data.  An object cannot be at a pole.";
inline constexpr std::string_view kSeparationWarning = "Bearing angular separation outside recommended range.";

// Messages of the course made good.
inline constexpr std::string_view kIntervalsZero = "Intervals cannot be zero or blank.";
inline constexpr std::string_view kSameBearings = "Check data.  No two bearings can be the same.";
/// The Yes/No question for bearings that step over north ("º" is U+00BA).
inline constexpr std::string_view kNotMonotonic =
    "Bearing values are not monotonically increasing or decreasing.  If correct (on both sides of 0\u00BA) press "
    "Yes.  If not, press No.";
/// No trial course comes near enough to satisfy both intervals.
inline constexpr std::string_view kNoCourseFits = "Check data.  No course fits these bearings and intervals.";

/// The two-argument arctangent of the bearings tool, radians: for x > 0
/// atan(y / x); for x < 0 (pi - atan(|y / x|)) * sign(y), so y = 0 gives 0;
/// for x = 0, 0 when y = 0 and sign(y) * pi / 2 otherwise. pi is 4 atan(1).
double Atan2(double y, double x);

// ---- Distance by two bearings ---------------------------------------------------

/// The entry boxes of the distance problem, as typed.
struct TwoBearingsEntries {
    std::string txtCourse{};  ///< the vessel's course; hidden and empty in relative mode
    std::string txtBearing1{}, txtBearing2{};
    std::string txtLog1{}, txtLog2{};    ///< log readings, nm
    std::string txtTime1{}, txtTime2{};  ///< clock times "hhmm"
    std::string txtDist{};               ///< run distance, nm
    std::string txtSpeed{};              ///< knots
    std::string txtTimeh{}, txtTimem{};  ///< run time, hours and minutes
};

/// The run between the two bearings.
struct RunDistance {
    int T1 = 0, T2 = 0;  ///< the clock times, minutes of the day
    int R = 0;           ///< the run, whole minutes
    int H = 0, M = 0;    ///< hours and minutes of T2 - T1, for the "Run Time" line
    double d = 0;        ///< the run distance, nm
};

/// The run-distance evaluation, in this order: R = T2 - T1 ("Error:  Time1
/// later than Time2" when negative; no crossing of midnight); R = 0 takes the
/// run time boxes instead (hours * 60 + minutes, rounded); log 1 above log 2
/// is refused ("Error:  Log1 greater than Log2"); d = log2 - log1, or the
/// distance box when both logs are empty, or speed * R / 60 when d is then 0.
/// The message, or the run.
struct RunDistanceOutcome {
    std::string message;  ///< empty: the run was formed
    RunDistance run;
};
RunDistanceOutcome EvaluateRunDistance(const TwoBearingsEntries& entries);

/// The results of the distance problem, as printed.
struct TwoBearingsResult {
    std::string message;  ///< a refusal's text; empty when the results were formed
    int A1 = 0, A2 = 0;   ///< angles on the bow, whole degrees
    RunDistance run;
    double D2 = 0;  ///< distance of the object at the second bearing, nm (unrounded)
    double P = 0;   ///< distance off abeam, nm, rounded to 0.01
    double Q = 0;   ///< distance still to run until abeam, nm (unrounded)
    std::optional<double> N;     ///< whole minutes from the second bearing to abeam, with a speed only
    std::optional<std::string> abeamTime;  ///< "hhmm" of abeam, with a speed and Time2 only
    bool runTimeLine = false;    ///< the "Run Time" line is printed
};

/// cmdCalculateD's computation. Angles on the bow: A = course - bearing
/// rounded to whole degrees (a half to the even neighbour), plus 360 when
/// negative, 360 - A when above 90 (in relative mode the course is 0, so A
/// is the typed bearing). Refusals, in order: a bearing abaft the beam (A
/// above 90, which only the true, magnetic and compass modes can give) or A1
/// not below A2 (kIncorrectBearings); the run's two messages; a speed box
/// that holds 0 (kSpeedZero). Then D2 = |sin A1 * d / sin(A2 - A1)|,
/// P = |sin A2 * D2|, Q = sqrt(|D2^2 - P^2|); with a speed, N = Q * 60 / speed
/// minutes; with Time2 too, the time of abeam from T2 + N unrounded, N then
/// rounded to 0.1 and both ways to whole minutes. The time of abeam is given
/// only with a speed: without one there are no minutes to add.
TwoBearingsResult DistanceByTwoBearings(const TwoBearingsEntries& entries);

/// Clears the surface and prints the results from 4500 twips down, each line
/// at Tab(15) in the canvas's current font (the window's): the three
/// distances "0.00" nm, then "Run Time", the minutes to abeam and the time of
/// abeam where the result has them; absent lines leave no gap.
void PrintTwoBearings(const TwoBearingsResult& result, core::frame::Canvas& canvas);

// ---- Fix by cross bearings ------------------------------------------------------

/// The entry boxes and lists of the fix problem, as typed and chosen.
struct CrossBearingsEntries {
    std::string txtBg1{}, txtBg2{};  ///< true bearings from the vessel to objects 1 and 2
    bool chkReciprocal = false;      ///< the bearings typed are from the objects to the vessel
    std::string txtL1Deg{}, txtL1Min{}, cboL1 = "N", txtLo1Deg{}, txtLo1Min{}, cboLo1 = "W";
    std::string txtL2Deg{}, txtL2Min{}, cboL2 = "N", txtLo2Deg{}, txtLo2Min{}, cboLo2 = "W";
};

/// The objects' positions in decimal degrees, north and west positive.
struct ObjectPositions {
    double L1 = 0, Lo1 = 0, L2 = 0, Lo2 = 0;
};

/// LatLong: degrees + minutes / 60 for each coordinate, every "," in a
/// minutes text read as "."; "S" and "E" make the value negative.
ObjectPositions LatLong(const CrossBearingsEntries& entries);

struct CrossBearingsResult {
    std::string message;  ///< a refusal's text; empty when the fix was found
    double latDeg = 0;    ///< the fix, north positive
    double lonDeg = 0;    ///< west positive, -180 to 180
    std::string txtFixL;   ///< e.g. "41°05.0'N"
    std::string txtFixLo;  ///< e.g. "70°55.0'W"
    bool separationWarning = false;  ///< the bearings lie under 45 or over 135 degrees apart
};

/// A coordinate of the fix as its box shows it: whole degrees, the degree
/// sign, minutes "00.0" (60.0 carried into the degrees), "'" and the name:
/// positive above 0, negative below, one blank at exactly 0.
std::string FixCoordinateText(double deg, std::string_view positive, std::string_view negative);

/// cmdCalculateF2's computation: the intersection of the two bearing lines as
/// great circles. The separation S = |Bg1 - Bg2| (360 - S from 225 up) warns
/// outside 45 to 135. Equal longitudes are parted by 0.00001 degree, which
/// the fix keeps. Refusals: an object at a pole (kObjectAtPole); both
/// bearing lines along the great circle through the objects
/// (kInfiniteIntersections); the lines heading to opposite sides of that
/// circle, or crossing 90 degrees of arc or more from either object, which
/// is the far side of the earth (kAmbiguousIntersection). Display: whole
/// degrees, minutes "00.0" with the 60.0 carry, and "N"/"S", "W"/"E" or a
/// blank on the equator or the prime meridian.
CrossBearingsResult FixByCrossBearings(const CrossBearingsEntries& entries);

// ---- Course made good by three bearings -----------------------------------------

struct ThreeBearingsEntries {
    std::string txtB1, txtB2, txtB3;  ///< whole degrees
    std::string txtI1, txtI2;         ///< time or distance between bearings 1-2 and 2-3
};

enum class CmgStatus {
    Refused,        ///< message holds the text
    AskOutOfOrder,  ///< the bearings step over north: ask kNotMonotonic, then call again with the answer
    Found,          ///< course holds the course made good
};

struct CmgResult {
    CmgStatus status = CmgStatus::Refused;
    std::string message;
    int course = 0;         ///< whole degrees, 0 to 359
    std::string txtResultCourse;  ///< "000" and the degree sign
};

/// cmdCalculateC's computation. Refusals, in order: an interval zero or empty
/// (kIntervalsZero); two bearings equal (kSameBearings); bearings neither
/// increasing nor decreasing while outOfOrderConfirmed is false
/// (AskOutOfOrder: the window asks and, on Yes, calls again with true).
/// The bearings beyond north are raised by 360; the residual of the two
/// law-of-sines distances is searched over the whole trial courses 1 to 180
/// (the smallest wins, the smaller course of equals, never 1000 or more);
/// of that course and its reciprocal the one nearer the side the object
/// passes on wins. No residual below 1000 is refused (kNoCourseFits).
CmgResult CourseMadeGood(const ThreeBearingsEntries& entries, bool outOfOrderConfirmed);

} // namespace core::tools::piloting
