#pragma once

// Helpers of the tide and current worksheet tests: expected work-form lines
// written as texts at character columns, the reader of
// tests/data/tides_reference.txt, and the bold items of a canvas.

#include "core/frame/canvas.h"

#include "reference_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tides_test {

/// One expected line: each text starts at its 0-based column.
inline std::string Row(std::vector<std::pair<int, std::string>> parts)
{
    std::string line;
    for (const auto& [column, text] : parts) {
        if (line.size() < static_cast<std::size_t>(column))
            line.resize(static_cast<std::size_t>(column), ' ');
        line.replace(static_cast<std::size_t>(column), std::min(text.size(), line.size() - column), text);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

/// The canvas's printed lines, top to bottom.
inline std::vector<std::string> Lines(const core::frame::Canvas& canvas)
{
    std::vector<std::string> lines;
    for (const auto& line : canvas.TextLines())
        lines.push_back(line.text);
    return lines;
}

/// The texts printed in bold, in the order printed.
inline std::vector<std::string> BoldTexts(const core::frame::Canvas& canvas)
{
    std::vector<std::string> texts;
    for (const auto& t : canvas.Texts())
        if (t.font.bold)
            texts.push_back(t.text);
    return texts;
}

/// The rows of tests/data/tides_reference.txt that start with kind ("H" or
/// "C"), split at blanks, "_" read as an empty box, the "->" kept. A missing
/// file or another header is a test failure.
inline std::vector<std::vector<std::string>> ReferenceRows(const std::string& kind)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : reference_data::ReferenceLines("tides_reference.txt", "# tides reference v1:")) {
        if (line[0] == '#')
            continue;
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string w; words >> w;)
            row.push_back(w == "_" ? std::string() : w);
        if (!row.empty() && row[0] == kind)
            rows.push_back(row);
    }
    EXPECT_FALSE(rows.empty()) << "no " << kind << " rows in tides_reference.txt";
    return rows;
}

} // namespace tides_test
