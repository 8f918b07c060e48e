#pragma once

// The entries of the "Noon Sight" window (Form5) as its computations read
// them: the texts of its boxes, the texts chosen in its lists and the state
// of its option buttons and check box, each under the name of its control.
// The window copies its controls into this record before each computation;
// the core never sees a widget.
//
// Vocabulary: LAN local apparent noon (the Sun on the observer's meridian),
// ZT zone time, ZD zone description (hours, west positive, UT = ZT + ZD), DST
// daylight-saving time, DR dead-reckoning position, hs sextant altitude, IE
// index error, HE height of eye, Ds dip short, Ho observed altitude.

#include "core/tools/sight_reduction/form1_controls.h"

#include <string>
#include <string_view>

namespace core::tools::noon {

// The list entries are those of the sight-reduction window, where both have
// the list: N/S, W/E, the three index-error readings, the height and
// dip-short units, the temperature and pressure units.
using core::tools::sight_reduction::Horizon;
using core::tools::sight_reduction::kCelsius;
using core::tools::sight_reduction::kEast;
using core::tools::sight_reduction::kFahrenheit;
using core::tools::sight_reduction::kInchesHg;
using core::tools::sight_reduction::kMillibars;
using core::tools::sight_reduction::kNorth;
using core::tools::sight_reduction::kSouth;
using core::tools::sight_reduction::kStandardPressure;
using core::tools::sight_reduction::kStandardTemperature;
using core::tools::sight_reduction::kWest;

/// The options of the frame "At LAN (select one)"; none is chosen when the
/// window opens.
enum class AtLAN { None, SunToNorth, SunToSouth, DRLatitude };

/// Form5's controls. Texts are kept as typed; each procedure reads a number
/// from a text with FieldValue (an empty box is 0). The defaults are the
/// window's state after it opens, less the date.
struct Form5Controls {
    // Zone time of LAN (upper left).
    std::string cboDay;              ///< "1" to "31"; empty when nothing is chosen
    int cboMonth = 0;                ///< month number 1-12 of the chosen entry; 0 when nothing is chosen
    std::string txtYear;             ///< four characters (the box takes any key)
    std::string txtLoDeg;            ///< DR longitude degrees
    std::string txtLoMin;
    std::string cboLo{kWest};
    bool optZDManual = false;        ///< Manual zone description of the timepiece (else Auto)
    std::string txtZDh = "+0";       ///< zone description hours with their sign ("-" is east)
    std::string cboZDm = "00";       ///< "00", "30" or "45"; read in Manual mode only
    bool chkDST = false;             ///< daylight saving: one hour off the ZD

    // Observed time (lower left).
    std::string txtTime;             ///< observed ZT of LAN, "hhmmss"

    // Sight data (right).
    bool optUpper = false;           ///< upper limb (else lower)
    AtLAN atLAN = AtLAN::None;
    std::string txtDRLDeg;           ///< DR latitude at LAN, read with "DR L was"
    std::string txtDRLMin;
    std::string cboDRL{kNorth};
    bool optHsDMS = false;           ///< DMS entry of hs and IE (else DM.m)
    std::string txtHsDeg;
    std::string txtHsMin;
    std::string txtHsSec;
    std::string txtIEdeg;
    std::string txtIEmin;
    std::string txtIESec;
    std::string cboIE{core::tools::sight_reduction::kIeOnTheArc};
    Horizon horizon = Horizon::Natural;
    std::string txtHE;
    std::string cboHE{core::tools::sight_reduction::kHeFeet};
    std::string txtDsDist;
    std::string cboDsUnit{core::tools::sight_reduction::kDsYards};
    bool optStdTPYes = true;         ///< standard temperature and pressure (the boxes then hold the standard values)
    std::string txtTemperature{kStandardTemperature};
    std::string cboTemperature{kFahrenheit};
    std::string txtPressure{kStandardPressure};
    std::string cboPressure{kInchesHg};
    bool optHoSRForm = true;         ///< Ho corrections as "SR Form" (else "Parameters")
};

} // namespace core::tools::noon
