// Whole reductions against sights worked by hand from an independent almanac:
// tests/data/sight_reduction_reference.txt, made by
// tools/sight_reduction_reference.py from python3-ephem (Sun, Moon, planets)
// and python3-erfa (sidereal time, stars). The file shows the hand working of
// each sight under its entries.

#include "core/tools/sight_reduction/reduce_sight.h"
#include "reference_sights.h"
#include "sight_reduction_test_support.h"

#include <gtest/gtest.h>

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

std::vector<ReferenceSight> ReadSights()
{
    std::vector<ReferenceSight> sights;
    for (const reference::Sight& r :
         reference::ReadSights("sight_reduction_reference.txt", "# sight reduction reference: almanac from python3-ephem")) {
        ReferenceSight sight{r.name, sight_test::BaseControls(), r.expect};
        sight.controls.txtZDh.clear();
        sight.controls.txtHE.clear();
        for (const auto& [key, value] : r.entries)
            SetEntry(sight.controls, key, value);
        // The zone box in Auto mode shows what the longitude gives.
        if (!sight.controls.optZDManual)
            sight.controls.txtZDh =
                sr::AutoZDCalc(sight.controls.txtLoDeg, sight.controls.txtLoMin, sight.controls.cboLo).txtZDh;
        sights.push_back(sight);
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
