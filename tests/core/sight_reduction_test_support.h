#pragma once

// Shared pieces of the sight-reduction tests: tolerances in the units the
// student sees and a sight's entries as the window would pass them.

#include "core/tools/sight_reduction/date_zone.h"
#include "core/tools/sight_reduction/form1_controls.h"
#include "core/tools/sight_reduction/form1_variables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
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

/// One entry of a reference sight, as the window would pass it.
inline void SetEntry(sr::Form1Controls& c, const std::string& key, const std::string& value)
{
    const std::map<std::string, std::string*> texts = {
        {"cboBody", &c.cboBody},         {"cboDay", &c.cboDay},         {"txtYear", &c.txtYear},
        {"txtTime", &c.txtTime},         {"txtWEMin", &c.txtWEMin},     {"txtWESec", &c.txtWESec},
        {"cboWE", &c.cboWE},             {"txtZDh", &c.txtZDh},         {"cboZDm", &c.cboZDm},
        {"txtLDeg", &c.txtLDeg},         {"txtLMin", &c.txtLMin},       {"cboL", &c.cboL},
        {"txtLoDeg", &c.txtLoDeg},       {"txtLoMin", &c.txtLoMin},     {"cboLo", &c.cboLo},
        {"txtHsDeg", &c.txtHsDeg},       {"txtHsMin", &c.txtHsMin},     {"txtHsSec", &c.txtHsSec},
        {"txtIEdeg", &c.txtIEdeg},       {"txtIEmin", &c.txtIEmin},     {"txtIESec", &c.txtIESec},
        {"cboIE", &c.cboIE},             {"txtHE", &c.txtHE},           {"cboHE", &c.cboHE},
        {"txtDsDist", &c.txtDsDist},     {"cboDsUnit", &c.cboDsUnit},   {"txtTemperature", &c.txtTemperature},
        {"cboTemperature", &c.cboTemperature}, {"txtPressure", &c.txtPressure}, {"cboPressure", &c.cboPressure},
    };
    const std::map<std::string, bool*> flags = {
        {"optZDManual", &c.optZDManual}, {"chkDST", &c.chkDST},       {"optHsDMS", &c.optHsDMS},
        {"optStdTPYes", &c.optStdTPYes}, {"optHoSRForm", &c.optHoSRForm},
    };
    if (auto t = texts.find(key); t != texts.end()) {
        *t->second = value;
    } else if (auto f = flags.find(key); f != flags.end()) {
        *f->second = value == "1";
    } else if (key == "Body") {
        c.Body = std::stoi(value);
    } else if (key == "cboMonth") {
        c.cboMonth = std::stoi(value);
    } else if (key == "horizon") {
        c.horizon = value == "DipShort" ? sr::Horizon::DipShort
                    : value == "Artificial" ? sr::Horizon::Artificial
                                            : sr::Horizon::Natural;
    } else {
        ADD_FAILURE() << "unknown entry " << key;
    }
}

} // namespace sight_test
