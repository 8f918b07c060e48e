#pragma once

#include <array>
#include <string>
#include <string_view>

// The help window's twenty topics: which button shows each, where it sits,
// how its box behaves, and the topic's text.
namespace core::help {

struct HelpTopic {
    std::string_view key;      // suffix of cmdHelp<key> and txtHelp<key>
    std::string_view caption;  // "&" marks the access key, "&&" a plain "&"
    int row;                   // 1 to 3, top to bottom
    int place;                 // 1 onwards, left to right
    std::string_view title;    // the text's first line
    bool scrollBar;            // vertical scroll bar
    bool readOnly;
    std::string_view documents;  // the windows the topic describes
};

inline constexpr int kTopicCount = 20;

/// The topics in the order of their buttons, row by row.
const std::array<HelpTopic, kTopicCount>& HelpTopics();

/// The topic of this key; nullptr for an unknown key.
const HelpTopic* FindHelpTopic(std::string_view key);

/// The topic's text as its box holds it: UTF-8 (every character also in
/// Windows-1252), lines ended by CR LF, the text itself ending with CR LF.
/// Empty for an unknown key.
std::string HelpText(std::string_view key);

/// The topic's text as written in the sources: lines ended by LF.
std::string_view HelpSource(std::string_view key);

} // namespace core::help
