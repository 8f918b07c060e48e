#pragma once

// The reference-sight files of tests/data, made once by the scripts under
// tools/ from independent ephemerides: a header line naming the source, then
// per sight "sight NAME", "entry KEY=VALUE" (an entry as typed into the
// window), "expect KEY=NUMBER" (the hand working) and "end".

#include "reference_lines.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

struct Sight {
    std::string name;
    std::map<std::string, std::string> entries;
    std::map<std::string, double> expect;
};

/// The sights of tests/data/fileName; a missing file, another header or an
/// unreadable line is a test failure.
inline std::vector<Sight> ReadSights(const std::string& fileName, std::string_view headerStart)
{
    std::vector<Sight> sights;
    Sight current;
    for (const std::string& line : reference_data::ReferenceLines(fileName, headerStart)) {
        if (line[0] == '#')
            continue;
        const auto space = line.find(' ');
        const std::string word = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        const auto eq = rest.find('=');
        if (word == "sight")
            current = Sight{rest, {}, {}};
        else if (word == "entry" && eq != std::string::npos)
            current.entries[rest.substr(0, eq)] = rest.substr(eq + 1);
        else if (word == "expect" && eq != std::string::npos)
            current.expect[rest.substr(0, eq)] = std::stod(rest.substr(eq + 1));
        else if (word == "end")
            sights.push_back(current);
        else
            ADD_FAILURE() << "unreadable line: " << line;
    }
    return sights;
}

} // namespace reference
