#include "core/help/help_topics.h"
#include "core/frame/windows_1252.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

// The form every help text must have, whoever wrote it: its title line from
// the topic table, an empty line, its lettered sections once each and in
// order, lines no longer than the box was laid out for, Windows-1252 text
// with CR LF line ends.
namespace {

using core::help::HelpText;
using core::help::HelpTopics;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

/// The headings a topic must have, in their order.
std::vector<std::string> ExpectedHeadings(std::string_view key)
{
    if (key == "General")
        return {"a. Purpose:", "b.  System requirements", "c. Windows:", "d. Tool Tip Text:", "e. Inputs:",
                "f. Almanac:", "g. Data display anomalies:", "h. Printing:", "i. Dates and times:"};
    if (key == "Favorites")
        return {"a. Purpose:", "b. Operation:"};
    return {"a. Purpose:", "b. Operation:", "c. Accuracy/Resolution:"};
}

TEST(HelpTopics, EveryTextHasTheTopicsForm)
{
    // A heading is a letter and a point at the start of a line; indented
    // sub-items ("\ti.") are not headings.
    const std::regex heading(R"(^([a-z])\. .*)");
    std::set<std::string_view> keys;
    for (const auto& topic : HelpTopics()) {
        SCOPED_TRACE(std::string(topic.key));
        EXPECT_TRUE(keys.insert(topic.key).second) << "a key used twice";
        const std::string text = HelpText(topic.key);
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(text.ends_with("\r\n"));

        // Every line break is CR LF; no lone CR or LF, no other control.
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c == '\r')
                EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "a lone CR at " << i;
            else if (c == '\n')
                EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "a lone LF at " << i;
            else
                EXPECT_TRUE(c == '\t' || c >= 0x20) << "control character " << int(c) << " at " << i;
        }
        char32_t refused = 0;
        const auto bytes = core::frame::Utf8ToWindows1252(text, &refused);
        EXPECT_TRUE(bytes.has_value()) << "U+" << std::hex << static_cast<unsigned>(refused)
                                       << " is not in Windows-1252";

        const std::vector<std::string> lines = Lines(text);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], topic.title);
        EXPECT_EQ(lines[1], "");

        std::vector<std::string> headings;
        const std::vector<std::string> expected = ExpectedHeadings(topic.key);
        for (const std::string& line : lines) {
            const auto in1252 = core::frame::Utf8ToWindows1252(line);
            const std::size_t length = in1252 ? in1252->size() : line.size();
            EXPECT_LE(length, 166u) << line;
            if (!std::regex_match(line, heading))
                continue;
            // The heading as written: its letter's name from the list, when
            // the line begins with it; else the line itself, which then fails.
            std::string found = line;
            for (const std::string& name : expected)
                if (line.starts_with(name))
                    found = name;
            headings.push_back(found);
            // A section's text runs on after its heading; only the system
            // requirements go on as indented sub-items below theirs.
            if (found != "b.  System requirements") {
                EXPECT_NE(line.find_first_not_of(' ', found.size()), std::string::npos) << line;
            }
        }
        EXPECT_EQ(headings, expected);
    }
    EXPECT_EQ(keys.size(), 20u);
}

TEST(HelpTopics, UnknownKeysHaveNoTopicAndNoText)
{
    EXPECT_EQ(core::help::FindHelpTopic("Tide"), nullptr);
    EXPECT_EQ(HelpText("general"), "");
    ASSERT_NE(core::help::FindHelpTopic("TwoBearings"), nullptr);
    EXPECT_EQ(core::help::FindHelpTopic("TwoBearings")->caption, "&2/3  Bearings");
}

// The tool topics that rest on the built-in almanac open their accuracy
// section by pointing to General's section on it.
TEST(HelpTopics, AlmanacToolsReferToGeneralsAlmanacSection)
{
    for (const char* key : {"Plan", "SRF", "Noon"}) {
        SCOPED_TRACE(key);
        const std::string text = HelpText(key);
        const std::size_t section = text.find("\r\nc. Accuracy/Resolution:");
        ASSERT_NE(section, std::string::npos);
        const std::string opening = text.substr(section, 200);
        EXPECT_NE(opening.find("General"), std::string::npos) << opening;
        EXPECT_NE(opening.find("f."), std::string::npos) << opening;
    }
}

// Printing prints eighteen of the twenty topics; General says so.
TEST(HelpTopics, GeneralSpeaksOfEighteenPrintableTopics)
{
    const std::string text = HelpText("General");
    const std::size_t printing = text.find("\r\nh. Printing:");
    const std::size_t next = text.find("\r\ni. ");
    ASSERT_NE(printing, std::string::npos);
    ASSERT_NE(next, std::string::npos);
    const std::string section = text.substr(printing, next - printing);
    EXPECT_NE(section.find("eighteen"), std::string::npos) << section;
}

} // namespace
