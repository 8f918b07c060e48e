#pragma once

// Shared pieces of the almanac tests: tolerances in the units the student
// sees, setting a tool's date and zone controls, and reading the committed
// reference tables.

#include "core/almanac/almanac_state.h"

#include "reference_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace almanac_test {

constexpr double kArcsecDeg = 1.0 / 3600;
constexpr double kTenthArcminDeg = 0.1 / 60;
constexpr double kTimeSecondDeg = 15.0 / 3600;  // one second of time, in degrees

inline double Deg(double rad) { return rad * 180 / (4 * std::atan(1.0)); }

/// Degrees from degrees, minutes, seconds (all of the sign of the first).
inline double Dms(double d, double m, double s) { return d < 0 || m < 0 || s < 0 ? -(std::fabs(d) + std::fabs(m) / 60 + std::fabs(s) / 3600) : d + m / 60 + s / 3600; }

/// Degrees from hours, minutes, seconds of time.
inline double Hms(double h, double m, double s) { return 15 * (h + m / 60 + s / 3600); }

/// Difference of two angles in degrees, folded into -180..180.
inline double AngleDiff(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

/// Writes a zone date into the tool's controls the way its window would.
inline void SetDate(core::almanac::AlmanacState& s, int year, int month, int day)
{
    s.controls.txtYear = std::to_string(year);
    s.controls.cboMonthListIndex = month - 1;
    s.controls.cboDay = std::to_string(day);
}

/// The zone-description controls: hours text with its sign, minutes list,
/// manual option and the daylight-saving box.
inline void SetZone(core::almanac::AlmanacState& s, const std::string& hours, const std::string& minutes = "00",
                    bool manual = false, bool dst = false)
{
    s.controls.txtZDh = hours;
    s.controls.cboZDm = minutes;
    s.controls.optZDManual = manual;
    s.controls.chkDST = dst;
}

inline core::almanac::AlmanacState NewState(core::almanac::AlmanacTool tool)
{
    core::almanac::AlmanacState s(tool);
    s.MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";  // as each window's load step sets it
    return s;
}

/// A committed reference table: checks its header line, then reads the
/// comma-separated numeric rows. Missing file or header fails the test.
inline std::vector<std::vector<double>> ReadReference(const std::string& name, const std::string& headerPrefix)
{
    std::vector<std::vector<double>> rows;
    for (const std::string& line : reference_data::ReferenceLines(name, headerPrefix)) {
        std::vector<double> row;
        std::stringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ','))
            row.push_back(std::stod(field));
        rows.push_back(row);
    }
    return rows;
}

} // namespace almanac_test
