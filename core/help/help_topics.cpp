/*
 * Holds the help window's topic table and the text of each topic, both looked up by key. kTopics
 * is fixed data in button order, row by row. Sources pairs each key with its text from the topics
 * namespace. The two tables are matched only by key, so a key missing from Sources has an empty
 * text even if its button exists. HelpText is HelpSource with LF line ends turned into CR LF.
 * Every lookup is a linear scan over the twenty entries, returning the first match.
 */
#include "core/help/help_topics.h"

#include "core/help/topics/topic_sources.h"

namespace core::help {

namespace {

// Fields in order: key, caption, row, place, title, scroll bar, read-only, documents. Row 3 runs
// to place 8, and only Tides and Currents are editable.
constexpr std::array<HelpTopic, kTopicCount> kTopics{{
    {"General", "&General", 1, 1, "GENERAL", true, true, "the whole program"},
    {"Plan", "Sight &Planner", 1, 2, "SIGHT PLANNER", true, true, "Form2"},
    {"SRF", "Sight &Reduction && Fix", 1, 3, "SIGHT REDUCTION & FIX", true, true, "Form1, Form4, Form22"},
    {"Noon", "&Noon Sight", 1, 4, "NOON SIGHT", true, true, "Form5"},
    {"LoCNASR", "SR Meth&ods && Fix", 1, 5, "SIGHT REDUCTION METHODS & FIX", true, true, "Form8, Form11, Form22"},
    {"Favorites", "&Favorite Places", 1, 6, "FAVORITE PLACES", true, true, "Form7"},
    {"Yellow", "&Yellow Pages (I&&C)", 2, 1, "YELLOW PAGES (INCREMENTS AND CORRECTIONS)", false, true, "Form19"},
    {"ArcTime", "&Arcs and Times", 2, 2, "ARCS AND TIMES CONVERTERS", false, true, "Form10"},
    {"Interpolate", "Nav&ig. Math", 2, 3, "NAVIGATION MATHEMATICS", true, true, "Form15"},
    {"Length", "&Length of Degree", 2, 4, "LENGTH OF DEGREE", false, true, "Form18"},
    {"Averaging", "Sight A&veraging", 2, 5, "SIGHT AVERAGING", false, true, "Form9"},
    {"Sailings", "The Sailin&gs", 2, 6, "THE SAILINGS", true, true, "Form12, frmPointsOnGCR"},
    {"60DST", "&60D=ST", 3, 1, "60D=ST", false, true, "Form16"},
    {"TVMDC", "TV&MDC", 3, 2, "TVMDC", false, true, "Form17"},
    {"MoBoard", "Mo&Board", 3, 3, "MANEUVERING BOARD (MoBoard)", true, true, "Form20"},
    {"TwoBearings", "&2/3  Bearings", 3, 4,
     "DISTANCE BY TWO BEARINGS/FIX BY CROSS BEARINGS/COURSE MADE GOOD BY THREE BEARINGS", true, true, "Form21"},
    {"CTS_SOA", "&CTS/TR/SOA", 3, 5, "CTS/TR/SOA", false, true, "Form13"},
    {"Distances", "&Distances", 3, 6, "DISTANCES", true, true, "Form14"},
    {"Tides", "&Tides", 3, 7, "TIDES", true, false, "Form23, Form25"},
    {"Currents", "Curr&ents", 3, 8, "CURRENTS", true, false, "Form24"},
}};

struct Source {
    std::string_view key;
    std::string_view text;
};

// Built on first call and kept for the program's life; its keys must match kTopics for HelpSource
// to find each text.
const std::array<Source, kTopicCount>& Sources() {
    static const std::array<Source, kTopicCount> sources{{
        {"General", topics::kGeneral},
        {"Plan", topics::kPlan},
        {"SRF", topics::kSRF},
        {"Noon", topics::kNoon},
        {"LoCNASR", topics::kLoCNASR},
        {"Favorites", topics::kFavorites},
        {"Yellow", topics::kYellow},
        {"ArcTime", topics::kArcTime},
        {"Interpolate", topics::kInterpolate},
        {"Length", topics::kLength},
        {"Averaging", topics::kAveraging},
        {"Sailings", topics::kSailings},
        {"60DST", topics::k60DST},
        {"TVMDC", topics::kTVMDC},
        {"MoBoard", topics::kMoBoard},
        {"TwoBearings", topics::kTwoBearings},
        {"CTS_SOA", topics::kCTS_SOA},
        {"Distances", topics::kDistances},
        {"Tides", topics::kTides},
        {"Currents", topics::kCurrents},
    }};
    return sources;
}

} // namespace

const std::array<HelpTopic, kTopicCount>& HelpTopics() { return kTopics; }

const HelpTopic* FindHelpTopic(std::string_view key) {
    for (const HelpTopic& topic : kTopics)
        if (topic.key == key) return &topic;
    return nullptr;
}

// An unknown key gives an empty view, which HelpText passes on as an empty string.
std::string_view HelpSource(std::string_view key) {
    for (const Source& source : Sources())
        if (source.key == key) return source.text;
    return {};
}

std::string HelpText(std::string_view key) {
    const std::string_view source = HelpSource(key);
    std::string text;
    // Each LF gains one byte; one line per 40 characters is assumed, plus 2 for a final CR LF. A
    // 400-character source reserves 412.
    text.reserve(source.size() + source.size() / 40 + 2);
    for (char c : source) {
        if (c == '\n') text += "\r\n";
        else text += c;
    }
    // A source without a final LF still ends in CR LF, while an empty source stays empty, so an
    // unknown key is not turned into one blank line.
    if (!text.empty() && !text.ends_with("\r\n")) text += "\r\n";
    return text;
}

} // namespace core::help
