// Whole reductions against sights worked by hand from an independent almanac:
// tests/data/sight_reduction_reference.txt, made by
// tools/sight_reduction_reference.py from python3-ephem (Sun, Moon, planets)
// and python3-erfa (sidereal time, stars). The file shows the hand working of
// each sight under its entries.

#include "core/tools/sight_reduction/reduce_sight.h"
#include "sight_reduction_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace sight_test;

struct ReferenceSight {
    std::string name;
    sr::Form1Controls controls;
    std::map<std::string, double> expect;
};

void SetEntry(sr::Form1Controls& c, const std::string& key, const std::string& value)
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

std::vector<ReferenceSight> ReadSights()
{
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "data"
                      / "sight_reduction_reference.txt";
    std::ifstream in(path);
    std::vector<ReferenceSight> sights;
    if (!in) {
        ADD_FAILURE() << "reference file missing: " << path;
        return sights;
    }
    std::string line;
    std::getline(in, line);
    if (line.rfind("# sight reduction reference: almanac from python3-ephem", 0) != 0) {
        ADD_FAILURE() << "unexpected header in " << path << ": " << line;
        return sights;
    }
    ReferenceSight current;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto space = line.find(' ');
        const std::string word = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        const auto eq = rest.find('=');
        if (word == "sight") {
            current = ReferenceSight{rest, sight_test::BaseControls(), {}};
            current.controls.txtZDh.clear();
            current.controls.txtHE.clear();
        } else if (word == "entry") {
            SetEntry(current.controls, rest.substr(0, eq), rest.substr(eq + 1));
        } else if (word == "expect") {
            current.expect[rest.substr(0, eq)] = std::stod(rest.substr(eq + 1));
        } else if (word == "end") {
            // The zone box in Auto mode shows what the longitude gives.
            if (!current.controls.optZDManual)
                current.controls.txtZDh =
                    sr::AutoZDCalc(current.controls.txtLoDeg, current.controls.txtLoMin, current.controls.cboLo).txtZDh;
            sights.push_back(current);
        } else {
            ADD_FAILURE() << "unreadable line: " << line;
        }
    }
    return sights;
}

// Tolerances. The almanac values at the hour agree with the independent
// ephemeris to 0.1' (the Moon's GHA differs most, by about 0.05'). The hand
// working and the reduction then agree within half the printed 0.1', so that
// Ho, Hc and the EP print alike; the intercept, rounded to 0.1 by both, and Zn
// in whole degrees must be equal.
constexpr double kAlmanacArcmin = 0.1;
constexpr double kPrintedHalfArcmin = 0.05;
constexpr double kSameRoundedValue = 1e-9;

TEST(SightReductionFull, ReferenceSightsReduceAsByHand)
{
    const std::vector<ReferenceSight> sights = ReadSights();
    ASSERT_EQ(sights.size(), 6u);
    for (const ReferenceSight& sight : sights) {
        SCOPED_TRACE(sight.name);
        sr::Form1Variables vars;
        const sr::ReductionOutcome out = sr::ReduceSight(sight.controls, vars);
        ASSERT_EQ(out.status, sr::ReductionStatus::Reduced);
        EXPECT_TRUE(out.messages.empty());

        const auto& e = sight.expect;
        auto angleArcmin = [](double x, double y) {
            double dd = std::fmod(x - y, 360.0);
            if (dd > 180)
                dd -= 360;
            if (dd < -180)
                dd += 360;
            return dd * 60;
        };
        EXPECT_NEAR(angleArcmin(vars.GHAHour, e.at("GHAHour")), 0, kAlmanacArcmin) << "GHA at the hour";
        EXPECT_NEAR((vars.DecHour - e.at("DecHour")) * 60, 0, kAlmanacArcmin) << "Dec at the hour";
        EXPECT_NEAR((vars.TotDE - e.at("TotDE")) * 60, 0, kAlmanacArcmin) << "Dec at the instant";
        EXPECT_NEAR(60 * vars.HoDeg + vars.HoMin, e.at("HoArcmin"), kPrintedHalfArcmin) << "Ho";
        EXPECT_NEAR(vars.Hc * 60, e.at("HcArcmin"), kPrintedHalfArcmin) << "Hc";
        EXPECT_NEAR(vars.a, e.at("a"), kSameRoundedValue) << "intercept";
        EXPECT_EQ(vars.ZN, e.at("ZN")) << "Zn";
        EXPECT_NEAR(vars.EPL * 60, e.at("EPLArcmin"), kPrintedHalfArcmin) << "EP latitude";
        EXPECT_NEAR(vars.EPLo * 60, e.at("EPLoArcmin"), kPrintedHalfArcmin) << "EP longitude";
    }
}

} // namespace
