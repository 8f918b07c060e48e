#pragma once

#include <string_view>

// Each help topic's text as written: its title line, an empty line, then its
// lettered sections; lines end with LF and are at most 166 characters long.
namespace core::help::topics {

extern const std::string_view kGeneral;
extern const std::string_view kPlan;
extern const std::string_view kSRF;
extern const std::string_view kNoon;
extern const std::string_view kLoCNASR;
extern const std::string_view kFavorites;
extern const std::string_view kYellow;
extern const std::string_view kArcTime;
extern const std::string_view kInterpolate;
extern const std::string_view kLength;
extern const std::string_view kAveraging;
extern const std::string_view kSailings;
extern const std::string_view k60DST;
extern const std::string_view kTVMDC;
extern const std::string_view kMoBoard;
extern const std::string_view kTwoBearings;
extern const std::string_view kCTS_SOA;
extern const std::string_view kDistances;
extern const std::string_view kTides;
extern const std::string_view kCurrents;

} // namespace core::help::topics
