#pragma once

// The committed reference tables of tests/data, as lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace reference_data {

/// The non-empty lines of tests/data/fileName after its header line, which
/// must start with headerStart. A missing file or another header is a test
/// failure, and gives no lines.
inline std::vector<std::string> ReferenceLines(const std::string& fileName, std::string_view headerStart)
{
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / fileName;
    std::ifstream in(path);
    std::vector<std::string> lines;
    if (!in) {
        ADD_FAILURE() << "reference file missing: " << path;
        return lines;
    }
    std::string line;
    std::getline(in, line);
    if (line.rfind(headerStart, 0) != 0) {
        ADD_FAILURE() << "unexpected header in " << path << ": " << line;
        return lines;
    }
    while (std::getline(in, line))
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

} // namespace reference_data
