// Whole noon sights against sights built forward from a true position with an
// independent ephemeris: tests/data/noon_sight_reference.txt, made by
// tools/noon_sight_reference.py (python3-ephem, python3-erfa). Each sight is
// worked as the student works it: "Get Zone Time of LAN" at the DR longitude,
// the observed time typed over it, then "Noon Sight".

#include "core/tools/noon/form5_variables.h"
#include "core/tools/noon/noon_inputs.h"
#include "core/tools/noon/noon_sight.h"
#include "core/tools/noon/zone_time_of_lan.h"
#include "noon_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace noon_test;

// Tolerances in what the student reads. The zone time of LAN by the almanac's
// 15 deg/h increment and the 0.1' tabulated GHA differs from the true transit
// by a second or two. The latitude carries the 0.1' roundings of hs, z and
// Dec and, in "SR Form", the mean semi-diameter (within 0.15' of the true one).
// The longitude is the GHA at the typed second: only the almanac (UT as TT,
// the hour-based sidereal time) and the 0.1' printed part separate them.
constexpr double kLANSeconds = 3;
constexpr double kLatitudeArcmin = 0.5;
constexpr double kLongitudeArcmin = 0.2;
constexpr double kDeclinationArcmin = 0.1;

/// The signed longitude of the printed parts, west positive.
double PrintedLongitude(const noon::Form5Variables& v)
{
    const double magnitude = v.ObservedLongitudeDeg + v.ObservedLongitudeMin / 60;
    return v.ObservedLongitudeName == "E" ? -magnitude : magnitude;
}

/// The printed latitude, north positive.
double PrintedLatitude(const noon::Form5Variables& v)
{
    const double magnitude = v.NoonLatDegrees + v.NoonLatMinutes / 60;
    return v.NoonLatName == "S" ? -magnitude : magnitude;
}

TEST(NoonSightReference, ZoneTimeOfLANLatitudeAndLongitudeAsTheEphemerisGivesThem)
{
    const std::vector<ReferenceSight> sights = ReadReferenceSights();
    ASSERT_EQ(sights.size(), 8u);
    for (const ReferenceSight& sight : sights) {
        SCOPED_TRACE(sight.name);
        noon::Form5Variables vars;
        noon::Form5Controls controls = sight.controls;
        const std::string observed = controls.txtTime;

        // "Get Zone Time of LAN" at the DR longitude.
        controls.txtTime.clear();
        const noon::LANOutcome lan = noon::ZoneTimeOfLAN(controls, vars);
        ASSERT_TRUE(lan.computed);
        vars.LANComputed = -1;
        vars.LANBlockCurrent = true;
        const double got = noon::ObservedSeconds(lan.txtTime);
        const double expected = sight.expect.at("ZTOfLANSeconds");
        const double diff = std::remainder(got - expected, 86400);
        EXPECT_LE(std::fabs(diff), kLANSeconds)
            << "ZT of LAN " << lan.txtTime << ", expected " << expected << " s, got " << got << " s";

        // The observed time typed over it, then the reduction.
        controls.txtTime = observed;
        const noon::ObservedTimeOutcome check = noon::ObservedTimeCheck(controls, vars);
        EXPECT_TRUE(check.buttonShown);
        EXPECT_FALSE(check.outOfRange);
        const noon::NoonSightOutcome outcome = noon::NoonSight(controls, vars);
        ASSERT_EQ(outcome.status, noon::NoonSightStatus::Reduced)
            << (outcome.messages.empty() ? std::string() : outcome.messages.front());
        EXPECT_TRUE(outcome.messages.empty());

        EXPECT_NEAR(PrintedLatitude(vars) * 60, sight.expect.at("NoonLat") * 60, kLatitudeArcmin);
        EXPECT_NEAR(PrintedLongitude(vars) * 60, sight.expect.at("ObservedLongitude") * 60, kLongitudeArcmin);
        EXPECT_NEAR(vars.SightDec * 60, sight.expect.at("SightDec") * 60, kDeclinationArcmin);
    }
}

} // namespace
