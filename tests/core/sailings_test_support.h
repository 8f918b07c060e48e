#pragma once

// Shared pieces of the sailings tests: positions typed as a student types
// them, a fresh window state with its canvas, and the reference files of
// tests/data made by tools/sailings_reference.py.

#include "core/frame/canvas.h"
#include "core/frame/number_format.h"
#include "core/tools/sailings/form12_state.h"

#include "reference_lines.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace sailings_test {

namespace sl = core::tools::sailings;

/// Degrees and minutes texts of an angle with 0.1' resolution, and its name.
struct Typed {
    std::string deg, min, name;
};
inline Typed Type(double x, std::string_view positive, std::string_view negative)
{
    const double tenths = std::round(std::fabs(x) * 600);
    const double deg = std::floor(tenths / 600);
    return {core::frame::FormatNumber(deg, "0"), core::frame::FormatNumber((tenths - deg * 600) / 10, "00.0"),
            std::string(x < 0 ? negative : positive)};
}

inline void SetFirst(sl::Form12Controls& c, double l, double lo)
{
    const Typed lat = Type(l, "N", "S"), lon = Type(lo, "W", "E");
    c.txtL1Deg = lat.deg, c.txtL1Min = lat.min, c.cboL1 = lat.name;
    c.txtLo1Deg = lon.deg, c.txtLo1Min = lon.min, c.cboLo1 = lon.name;
}

inline void SetSecond(sl::Form12Controls& c, double l, double lo)
{
    const Typed lat = Type(l, "N", "S"), lon = Type(lo, "W", "E");
    c.txtL2Deg = lat.deg, c.txtL2Min = lat.min, c.cboL2 = lat.name;
    c.txtLo2Deg = lon.deg, c.txtLo2Min = lon.min, c.cboLo2 = lon.name;
}

/// The controls of a course-and-distance problem between two positions.
inline sl::Form12Controls Route(sl::Sailing sailing, double l1, double lo1, double l2, double lo2)
{
    sl::Form12Controls c;
    c.sailing = sailing;
    c.calculation = sl::Calculation::CourseAndDistance;
    SetFirst(c, l1, lo1);
    SetSecond(c, l2, lo2);
    return c;
}

/// The controls of a destination problem with a typed distance.
inline sl::Form12Controls Voyage(sl::Sailing sailing, double l1, double lo1, std::string course, std::string dist)
{
    sl::Form12Controls c;
    c.sailing = sailing;
    c.calculation = sl::Calculation::Destination;
    SetFirst(c, l1, lo1);
    c.txtCourse = std::move(course);
    c.txtDist = std::move(dist);
    return c;
}

/// A window's canvas: the size of the sailings window.
inline core::frame::Canvas SailingsCanvas() { return core::frame::Canvas(8250, 6270); }

/// The printed lines of a canvas, texts only.
inline std::vector<std::string> Lines(const core::frame::Canvas& canvas)
{
    std::vector<std::string> out;
    for (const auto& line : canvas.TextLines())
        out.push_back(line.text);
    return out;
}

/// One row of a reference file: its leading word (empty when the row is all
/// numbers) and its numbers.
struct Row {
    std::string word;
    std::vector<double> values;
    std::string text;  ///< the whole line, for failure messages
};

/// The rows of tests/data/fileName after its header line, which must start
/// with headerStart; a missing file or another header is a test failure.
inline std::vector<Row> ReadReference(const std::string& fileName, std::string_view headerStart)
{
    std::vector<Row> rows;
    for (const std::string& line : reference_data::ReferenceLines(fileName, headerStart)) {
        Row row;
        row.text = line;
        std::string rest = line;
        if (const auto space = line.find(' '); space != std::string::npos && !std::isdigit(static_cast<unsigned char>(line[0])) && line[0] != '-') {
            row.word = line.substr(0, space);
            rest = line.substr(space + 1);
        }
        std::stringstream fields(rest);
        std::string field;
        while (std::getline(fields, field, ',')) {
            try {
                row.values.push_back(std::stod(field));
            } catch (const std::exception&) {
                row.values.push_back(NAN);  // a word among the numbers (a method's name)
                row.word += (row.word.empty() ? "" : " ") + field;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace sailings_test
