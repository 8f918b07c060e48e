#pragma once

// The entries of the "Sight Reduction" window (Form1) as a reduction reads
// them: the texts of its boxes, the texts chosen in its lists and the state of
// its option buttons and check box, each under the name of its control. The
// window copies its controls into this record when "Reduce Sight" is pressed;
// the core never sees a widget.
//
// Vocabulary: hs sextant altitude, IE index error (IC the index correction),
// HE height of eye, Ds dip short, DR dead-reckoning position, WT watch time,
// WE watch error, ZD zone description, DST daylight-saving time.

#include <array>
#include <string>
#include <string_view>

namespace core::tools::sight_reduction {

// ---- The entries of the window's lists (and the texts the rules compare) ----

inline constexpr std::string_view kWeFast = "fast";
inline constexpr std::string_view kWeSlow = "slow";

inline constexpr std::string_view kNorth = "N";
inline constexpr std::string_view kSouth = "S";
inline constexpr std::string_view kWest = "W";
inline constexpr std::string_view kEast = "E";

inline constexpr std::string_view kIeOnTheArc = "on the arc";
inline constexpr std::string_view kIeOffTheArcValue = "off the arc (val.)";
inline constexpr std::string_view kIeOffTheArcReading = "off the arc (rdg.)";

inline constexpr std::string_view kHeFeet = "ft";
inline constexpr std::string_view kHeInches = "in";
inline constexpr std::string_view kHeMetres = "m";
inline constexpr std::string_view kHeCentimetres = "cm";

inline constexpr std::string_view kDsFeet = "feet";
inline constexpr std::string_view kDsYards = "yards";
inline constexpr std::string_view kDsMeters = "meters";
inline constexpr std::string_view kDsStatuteMiles = "statute miles";
inline constexpr std::string_view kDsNauticalMiles = "nautical miles";

inline constexpr std::string_view kFahrenheit = "F";
inline constexpr std::string_view kCelsius = "C";
inline constexpr std::string_view kInchesHg = "in Hg";
inline constexpr std::string_view kMillibars = "mbar";

inline constexpr std::string_view kPolarisLatitude = "Latitude by altitude of Polaris";
inline constexpr std::string_view kPolarisFullReduction = "Full reduction of Polaris sight";

/// The standard atmosphere the "Std. temp. and press." option writes into the boxes.
inline constexpr std::string_view kStandardTemperature = "50";
inline constexpr std::string_view kStandardPressure = "29.83";

/// One entry of the body list: its text and its BodyCode (the entry's item data).
struct BodyListEntry {
    std::string_view name;
    int code;
};

/// The body list in the window's order: the 57 navigational stars, Polaris,
/// the four planets and both limbs of the Moon and the Sun, alphabetically.
/// BodyCode: 0 Polaris, 1-57 stars in catalogue order, 58 Venus, 59 Mars,
/// 60 Jupiter, 61 Saturn, 62/63 Moon lower/upper limb, 64/65 Sun lower/upper limb.
extern const std::array<BodyListEntry, 66> kBodyList;

/// BodyCodes of the sight-reduction tool.
inline constexpr int kPolaris = 0;
inline constexpr int kLastStar = 57;
inline constexpr int kVenus = 58;
inline constexpr int kMars = 59;
inline constexpr int kJupiter = 60;
inline constexpr int kSaturn = 61;
inline constexpr int kMoonLowerLimb = 62;
inline constexpr int kMoonUpperLimb = 63;
inline constexpr int kSunLowerLimb = 64;
inline constexpr int kSunUpperLimb = 65;

/// The horizon option group (optHorizonNatural, optHorizonArtificial,
/// optHorizonDipShort): exactly one is selected.
enum class Horizon { Natural, Artificial, DipShort };

/// Form1's controls as read by "Reduce Sight". Texts are kept as typed; each
/// procedure reads a number from a text with FieldValue (an empty box is 0).
/// The defaults are the window's state after it opens, less the date.
struct Form1Controls {
    // Date, time and zone (left column).
    std::string cboDay;              ///< "1" to "31"; empty when nothing is chosen
    int cboMonth = 0;                ///< month number 1-12 of the chosen entry; 0 when nothing is chosen
    std::string txtYear;             ///< four digits
    std::string txtTime;             ///< "hhmmss" or empty
    std::string txtWEMin;            ///< watch error minutes, one digit
    std::string txtWESec;            ///< watch error seconds
    std::string cboWE{kWeFast};      ///< "fast" or "slow"
    bool optZDManual = false;        ///< Manual zone description (else Auto)
    std::string txtZDh = "+0";       ///< zone description hours with their sign ("-" is east)
    std::string cboZDm = "00";       ///< "00", "30" or "45"; read in Manual mode only
    bool chkDST = false;             ///< daylight saving: one hour off the ZD

    // Sight number, body, DR position (middle column).
    std::string txtSightNo;
    std::string cboBody = "Sun L.L.";  ///< the chosen entry's text, printed on the form
    int Body = kSunLowerLimb;          ///< the chosen entry's BodyCode
    std::string cboPolaris{kPolarisLatitude};
    std::string txtLDeg;
    std::string txtLMin;
    std::string cboL{kNorth};
    std::string txtLoDeg;
    std::string txtLoMin;
    std::string cboLo{kWest};

    // Sextant altitude, index error, horizon (right column).
    bool optHsDMS = false;           ///< DMS entry of hs and IE (else DM.m)
    std::string txtHsDeg;
    std::string txtHsMin;
    std::string txtHsSec;
    std::string txtIEdeg;
    std::string txtIEmin;
    std::string txtIESec;
    std::string cboIE{kIeOnTheArc};
    Horizon horizon = Horizon::Natural;
    std::string txtHE;
    std::string cboHE{kHeFeet};
    std::string txtDsDist;
    std::string cboDsUnit{kDsYards};

    // Atmosphere and presentation.
    bool optStdTPYes = true;         ///< standard temperature and pressure (the boxes then hold the standard values)
    std::string txtTemperature{kStandardTemperature};
    std::string cboTemperature{kFahrenheit};
    std::string txtPressure{kStandardPressure};
    std::string cboPressure{kInchesHg};
    bool optHoSRForm = true;         ///< Ho corrections as "SR Form" (else "Parameters")
};

} // namespace core::tools::sight_reduction
