#pragma once

// Shared pieces of the noon-sight tests: the reference sights of
// tests/data/noon_sight_reference.txt (made by tools/noon_sight_reference.py
// from python3-ephem and python3-erfa) as the window's entries, and an
// ordinary set of entries for the rule tests.

#include "core/tools/noon/form5_controls.h"
#include "core/tools/sight_reduction/date_zone.h"
#include "reference_sights.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace noon_test {

namespace noon = core::tools::noon;
namespace sr = core::tools::sight_reduction;

/// One entry of a reference sight, as the window would pass it; false for a
/// key the record does not know.
inline bool SetEntry(noon::Form5Controls& c, const std::string& key, const std::string& value)
{
    const std::map<std::string, std::string*> texts = {
        {"cboDay", &c.cboDay},           {"txtYear", &c.txtYear},       {"txtLoDeg", &c.txtLoDeg},
        {"txtLoMin", &c.txtLoMin},       {"cboLo", &c.cboLo},           {"txtZDh", &c.txtZDh},
        {"cboZDm", &c.cboZDm},           {"txtTime", &c.txtTime},       {"txtDRLDeg", &c.txtDRLDeg},
        {"txtDRLMin", &c.txtDRLMin},     {"cboDRL", &c.cboDRL},         {"txtHsDeg", &c.txtHsDeg},
        {"txtHsMin", &c.txtHsMin},       {"txtHsSec", &c.txtHsSec},     {"txtIEdeg", &c.txtIEdeg},
        {"txtIEmin", &c.txtIEmin},       {"txtIESec", &c.txtIESec},     {"cboIE", &c.cboIE},
        {"txtHE", &c.txtHE},             {"cboHE", &c.cboHE},           {"txtDsDist", &c.txtDsDist},
        {"cboDsUnit", &c.cboDsUnit},     {"txtTemperature", &c.txtTemperature},
        {"cboTemperature", &c.cboTemperature}, {"txtPressure", &c.txtPressure}, {"cboPressure", &c.cboPressure},
    };
    const std::map<std::string, bool*> flags = {
        {"optZDManual", &c.optZDManual}, {"chkDST", &c.chkDST},         {"optUpper", &c.optUpper},
        {"optHsDMS", &c.optHsDMS},       {"optStdTPYes", &c.optStdTPYes}, {"optHoSRForm", &c.optHoSRForm},
    };
    if (auto t = texts.find(key); t != texts.end()) {
        *t->second = value;
    } else if (auto f = flags.find(key); f != flags.end()) {
        *f->second = value == "1";
    } else if (key == "cboMonth") {
        c.cboMonth = std::stoi(value);
    } else if (key == "atLAN") {
        c.atLAN = value == "N" ? noon::AtLAN::SunToNorth
                  : value == "S" ? noon::AtLAN::SunToSouth
                  : value == "DRL" ? noon::AtLAN::DRLatitude
                                   : noon::AtLAN::None;
    } else if (key == "horizon") {
        c.horizon = value == "Artificial" ? noon::Horizon::Artificial
                    : value == "DipShort"  ? noon::Horizon::DipShort
                                           : noon::Horizon::Natural;
    } else {
        return false;
    }
    return true;
}

struct ReferenceSight {
    std::string name;
    noon::Form5Controls controls;
    std::map<std::string, std::string> entries;
    std::map<std::string, double> expect;
};

inline std::vector<ReferenceSight> ReadReferenceSights()
{
    std::vector<ReferenceSight> sights;
    for (const reference::Sight& r : reference::ReadSights("noon_sight_reference.txt", "# noon sight reference: ")) {
        ReferenceSight sight{r.name, {}, r.entries, r.expect};
        for (const auto& [key, value] : r.entries)
            EXPECT_TRUE(SetEntry(sight.controls, key, value)) << r.name << ": entry " << key;
        sights.push_back(sight);
    }
    return sights;
}

/// An ordinary noon sight's entries: 15 March 2024 at 70 W, Auto zone, the
/// Sun to the south, hs 45 deg, HE 10 ft, standard air, lower limb, SR Form.
inline noon::Form5Controls BaseControls()
{
    noon::Form5Controls c;
    c.cboDay = "15";
    c.cboMonth = 3;
    c.txtYear = "2024";
    c.txtLoDeg = "70";
    c.txtLoMin = "00.0";
    c.txtZDh = sr::AutoZDCalc(c.txtLoDeg, c.txtLoMin, c.cboLo).txtZDh;
    c.txtTime = "120000";
    c.atLAN = noon::AtLAN::SunToSouth;
    c.txtHsDeg = "45";
    c.txtHsMin = "00.0";
    c.txtHE = "10";
    return c;
}

} // namespace noon_test
