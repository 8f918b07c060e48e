#pragma once

// Course to steer and intended track with current and leeway: the
// current-and-leeway triangle of coastal piloting, solved either way.
//
//   course to steer  intended course and cruising speed over the ground, the
//                    current's set and drift, leeway: the course to steer
//                    (CTS) without and with leeway, the speed of advance (SOA)
//                    along the intended course, and the speed through the
//                    water needed to make good the cruising speed;
//   intended track   heading and speed, current, leeway: the track over the
//                    bottom (TR) without and with leeway, and the SOA.
//
// Directions are whole degrees of one reference (true, magnetic or compass);
// the set is the direction the current flows towards; speeds are knots.
// Leeway is a drift angle (whole degrees) and where the wind comes from: a
// compass point, or "Port" / "Starboard" for a wind near the bow or stern.

#include "core/frame/canvas.h"

#include <array>
#include <string>
#include <string_view>

namespace core::tools::piloting {

inline constexpr std::string_view kWindFromBlank = "'Wind from' cannot be blank if 'Drift Angle' is not zero.";
inline constexpr std::string_view kCruisingSpeedZero = "Cruising Speed cannot be 0.";
inline constexpr std::string_view kCannotAchieve = "You cannot achieve the desired course under these conditions.";

/// The "Wind from" list: its entries and their item data (degrees).
struct WindFromEntry {
    std::string_view name;
    int degrees;
};
inline constexpr std::array<WindFromEntry, 10> kWindFrom{{
    {"Port", 0}, {"Starboard", 0}, {"N", 0}, {"NE", 45}, {"E", 90},
    {"SE", 135}, {"S", 180}, {"SW", 225}, {"W", 270}, {"NW", 315},
}};

struct CurrentLeewayEntries {
    bool optTRSOA = false;     ///< intended track; else course to steer
    std::string txtDC;         ///< intended course, or heading for the intended track
    std::string txtCS;         ///< cruising speed
    std::string txtSet, txtDrift;
    std::string txtDriftAngle;
    int cboWind = -1;          ///< index into kWindFrom; -1: nothing chosen
};

enum class CurrentLeewayStatus {
    Refused,        ///< a message box (message); the results stay as they were
    CannotAchieve,  ///< the cross current exceeds the cruising speed: kCannotAchieve is printed
    Computed,
};

struct CurrentLeewayResult {
    CurrentLeewayStatus status = CurrentLeewayStatus::Refused;
    std::string message;
    bool focusCruisingSpeed = false;  ///< the cruising-speed refusal puts the caret in txtCS
    bool track = false;        ///< the intended-track lines
    double course = 0;         ///< CTS or TR, whole degrees (360 can result)
    double courseLeeway = 0;   ///< with leeway, 0 to 359
    double soa = 0;            ///< 0.1 knot, negative when the current sets back harder
    double speedRequired = 0;  ///< 0.1 knot, never negative (course to steer only)
};

/// cmdCalculate's computation. Refusals, in order: a drift angle with no
/// "Wind from" chosen (kWindFromBlank); a cruising speed of 0
/// (kCruisingSpeedZero, caret to txtCS). Course to steer: the current comes
/// from R = set +- 180; theta = R - DC; x = (drift / CS) sin theta; |x| of 1 or
/// more is CannotAchieve (at exactly 1 every knot of the vessel goes to
/// stemming the cross current and no finite speed makes good the cruising
/// speed); CTS = DC + asin x, SOA = CS cos(asin x) - drift cos theta, speed
/// required = (drift cos theta + CS) / cos(asin x), or, where that is zero or
/// below (a current along the course at least as fast as the cruising
/// speed), the length of the cruising speed's velocity along DC less the
/// current's: the speed through the water that makes good the cruising
/// speed. The CTS and SOA answer steering at the cruising speed and do not
/// change with it. Intended track: the vector sum of heading and current; a
/// sum due north or south (no east component) gives 000 or 180. Leeway turns
/// the CTS towards the wind and the track away from it, judged from the
/// intended course (CTS) or the rounded track (TR).
CurrentLeewayResult CurrentAndLeeway(const CurrentLeewayEntries& entries);

/// Clears the surface and prints the result lines from 2900 twips, or the
/// "cannot achieve" text at 3500 twips, Tab(5).
void PrintCurrentAndLeeway(const CurrentLeewayResult& result, core::frame::Canvas& canvas);

} // namespace core::tools::piloting
