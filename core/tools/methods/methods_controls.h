#pragma once

// The controls of the methods workbench ("Sight Reduction Methods", Form8) as
// the method chain reads them: the texts of the entry boxes and name lists,
// and the method options. The window fills one record from its controls
// before each chain; an empty box is an empty text.

#include <string>

namespace core::tools::methods {

/// The name lists' entries.
inline constexpr const char* kNorth = "N";
inline constexpr const char* kSouth = "S";
inline constexpr const char* kWest = "W";
inline constexpr const char* kEast = "E";

/// The three solutions of H.O. 214 (frame "Solution using").
enum class HO214Solution {
    d,    ///< optd: delta d from the assumed position (the default)
    dt,   ///< optdt: delta d and delta t, assumed latitude and DR longitude
    dtL,  ///< optdtL: delta d, delta t and delta L from the DR
};

struct MethodsControls {
    std::string txtGHADeg, txtGHAMin;  ///< GHA (or LHA, with the DR longitude empty)
    std::string txtDecDeg, txtDecMin;
    std::string cboDec = kNorth;       ///< "N" or "S"
    std::string txtHoDeg, txtHoMin;    ///< Ho; a negative Ho is typed as minutes only
    std::string txtLDeg, txtLMin;
    std::string cboL = kNorth;         ///< "N" or "S"
    std::string txtLoDeg, txtLoMin;
    std::string cboLo = kWest;         ///< "W" or "E"
    std::string txtTime;               ///< watch time "hhmm", kept for "Save for Fix" only

    bool optNATable = true;            ///< NASR's auxiliary table: pre-1999/post-2004 (else 1999-2004)
    bool chkDSD = false;               ///< Pub. 229: "Always use DSD"
    bool optOriginal = false;          ///< H.O. 211 version "Original" (else "Compact")
    HO214Solution solution214 = HO214Solution::d;
    bool optFarley = false;            ///< S-Table version "Farley" (else "Pepperday")
};

} // namespace core::tools::methods
