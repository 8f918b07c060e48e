#pragma once

// Helpers of the calculator tests: the printed lines of a canvas without
// their leading blanks, and the reader of tests/data/calculators_reference.txt.

#include "core/frame/canvas.h"

#include "reference_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace calculators_test {

/// The canvas's printed lines, top to bottom, each without its leading blanks.
inline std::vector<std::string> Lines(const core::frame::Canvas& canvas)
{
    std::vector<std::string> lines;
    for (const auto& line : canvas.TextLines()) {
        const auto first = line.text.find_first_not_of(' ');
        lines.push_back(first == std::string::npos ? std::string() : line.text.substr(first));
    }
    return lines;
}

/// One reference row: the words before "->" and the numbers after it.
struct ReferenceRow {
    std::vector<double> in;
    std::vector<std::string> out;
    std::string text;  ///< the whole line, for failure messages
};

/// The rows of tests/data/calculators_reference.txt whose first word is kind
/// ("S", "E", "T12", ...). A missing file or another header is a test failure.
inline std::vector<ReferenceRow> ReferenceRows(const std::string& kind)
{
    std::vector<ReferenceRow> rows;
    for (const std::string& line :
         reference_data::ReferenceLines("calculators_reference.txt", "# calculators reference v1:")) {
        if (line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first != kind)
            continue;
        ReferenceRow row;
        row.text = line;
        bool after = false;
        for (std::string w; words >> w;) {
            if (w == "->")
                after = true;
            else if (after)
                row.out.push_back(w);
            else
                row.in.push_back(std::stod(w));
        }
        rows.push_back(row);
    }
    EXPECT_FALSE(rows.empty()) << "no " << kind << " rows in calculators_reference.txt";
    return rows;
}

} // namespace calculators_test
