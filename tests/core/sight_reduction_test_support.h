#pragma once

// Shared pieces of the sight-reduction tests: tolerances in the units the
// student sees and a sight's entries as the window would pass them.

#include "core/tools/sight_reduction/date_zone.h"
#include "core/tools/sight_reduction/form1_controls.h"
#include "core/tools/sight_reduction/form1_variables.h"

#include <cmath>
#include <string>

namespace sight_test {

namespace sr = core::tools::sight_reduction;

constexpr double kTenthArcmin = 0.1;          // in arcmin
constexpr double kHalfTenthArcmin = 0.05;     // a printed 0.1' that must not move
constexpr double kTenthArcminDeg = 0.1 / 60;  // in degrees
constexpr double kTiny = 1e-9;

/// Degrees from degrees and minutes of one sign.
inline double DegMin(double deg, double min) { return deg < 0 || min < 0 ? -(std::fabs(deg) + std::fabs(min) / 60) : deg + min / 60; }

/// An ordinary sight's entries: a date, DR, Sun lower limb, standard air.
inline sr::Form1Controls BaseControls()
{
    sr::Form1Controls c;
    c.cboDay = "15";
    c.cboMonth = 3;
    c.txtYear = "2024";
    c.txtTime = "120000";
    c.txtLDeg = "40";
    c.txtLMin = "00.0";
    c.txtLoDeg = "70";
    c.txtLoMin = "00.0";
    c.txtZDh = sr::AutoZDCalc(c.txtLoDeg, c.txtLoMin, c.cboLo).txtZDh;
    c.txtHsDeg = "45";
    c.txtHsMin = "00.0";
    c.txtHE = "10";
    return c;
}

} // namespace sight_test
