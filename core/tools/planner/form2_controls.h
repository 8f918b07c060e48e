#pragma once

// The entries of the "Sight Planner" window (Form2) as its computations read
// them: the texts of its boxes and lists and the states of its options, copied
// from the window at the start of every button's run.

#include <string>
#include <string_view>

namespace core::tools::planner {

// Texts of the window's lists that the computations compare with.
inline constexpr std::string_view kNorth = "N";
inline constexpr std::string_view kSouth = "S";
inline constexpr std::string_view kWest = "W";
inline constexpr std::string_view kEast = "E";

struct Form2Controls {
    // Date: the day list's text, the chosen month's number 1-12 (0 when none
    // is chosen) and the year box.
    std::string cboDay;
    int cboMonth = 0;
    std::string txtYear;

    // DR position.
    std::string txtLDeg;
    std::string txtLMin;
    std::string cboL;        ///< "N" or "S"
    std::string txtLoDeg;
    std::string txtLoMin;
    std::string cboLo;       ///< "W" or "E"

    // Zone description of the timepiece.
    bool optZDManual = false;
    std::string txtZDh;      ///< sign in the first character: "+5", "-10", "+0"
    std::string cboZDm;      ///< "00", "30", "45", or empty when none is chosen
    bool chkDST = false;

    // Planning entries.
    std::string txtTime;             ///< PlanningTime: "hhmm" or empty
    std::string txtMinimumAltitude;  ///< whole degrees, default "15"
    std::string txtLowAz;            ///< azimuth window, default "0"
    std::string txtHighAz;           ///< default "360"
};

} // namespace core::tools::planner
