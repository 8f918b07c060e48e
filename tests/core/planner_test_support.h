#pragma once

// Shared pieces of the planner tests: the window's entries for a place and
// date, the printed lines of the canvas, and the committed reference tables.

#include "core/frame/canvas.h"
#include "core/tools/planner/form2_controls.h"

#include "reference_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace planner_test {

/// The window's client area, twips.
inline core::frame::Canvas NewCanvas() { return core::frame::Canvas(10455, 8520); }

/// Entries as a student types them; the zone box as Auto writes it or as
/// typed in Manual mode.
inline core::tools::planner::Form2Controls Entries(int year, int month, int day, std::string latDeg,
                                                    std::string latMin, std::string ns, std::string loDeg,
                                                    std::string loMin, std::string we, std::string zdh,
                                                    std::string time = "", std::string zdm = "00",
                                                    bool manual = false, bool dst = false)
{
    core::tools::planner::Form2Controls c;
    c.cboDay = std::to_string(day);
    c.cboMonth = month;
    c.txtYear = std::to_string(year);
    c.txtLDeg = std::move(latDeg);
    c.txtLMin = std::move(latMin);
    c.cboL = std::move(ns);
    c.txtLoDeg = std::move(loDeg);
    c.txtLoMin = std::move(loMin);
    c.cboLo = std::move(we);
    c.txtZDh = std::move(zdh);
    c.cboZDm = std::move(zdm);
    c.optZDManual = manual;
    c.chkDST = dst;
    c.txtTime = std::move(time);
    c.txtMinimumAltitude = "15";
    c.txtLowAz = "0";
    c.txtHighAz = "360";
    return c;
}

/// The printed lines from y = fromTwips (inclusive) to toTwips (exclusive).
inline std::vector<std::string> Lines(const core::frame::Canvas& canvas, double fromTwips, double toTwips)
{
    std::vector<std::string> out;
    for (const core::frame::TextLine& line : canvas.TextLines())
        if (line.yTwips >= fromTwips && line.yTwips < toTwips)
            out.push_back(line.text);
    return out;
}

/// One row of a committed reference table: its comma-separated fields.
using Row = std::vector<std::string>;

/// Reads a table of tests/data: checks the header line, then splits each
/// row at its commas. A missing file or header fails the test.
inline std::vector<Row> ReadTable(const std::string& name, const std::string& headerPrefix)
{
    std::vector<Row> rows;
    for (const std::string& line : reference_data::ReferenceLines(name, headerPrefix)) {
        Row row;
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = line.find(',', start);
            row.push_back(line.substr(start, comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        rows.push_back(row);
    }
    return rows;
}

/// The entries of a reference row's first 15 fields: label, year, month,
/// day, txtLDeg, txtLMin, cboL, txtLoDeg, txtLoMin, cboLo, txtZDh, cboZDm,
/// manual, dst.
inline core::tools::planner::Form2Controls EntriesOf(const Row& r)
{
    return Entries(std::stoi(r[1]), std::stoi(r[2]), std::stoi(r[3]), r[4], r[5], r[6], r[7], r[8], r[9], r[10], "",
                   r[11], r[12] == "1", r[13] == "1");
}

} // namespace planner_test
