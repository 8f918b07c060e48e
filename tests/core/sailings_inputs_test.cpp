// The inputs of "The Sailings": the run time and run distance, the positions
// and the CLS SAPS checks, and the box rules that depend on other controls.

#include "core/tools/sailings/sailings_inputs.h"
#include "sailings_test_support.h"

#include <gtest/gtest.h>

namespace {

namespace sl = core::tools::sailings;
using core::frame::BoxColour;
using sailings_test::Route;
using sailings_test::SailingsCanvas;

// One run-distance case: the eight box texts as typed, whether a distance is wanted, then the
// expected result, run time in minutes, its hours and minutes, distance and message.
struct RunCase {
    const char* what;
    std::string time1, time2, hours, minutes, log1, log2, dist, speed;
    bool withDistance;
    bool ok;
    int runTime, runHours, runMinutes;
    double distNm;
    std::string message;
};

TEST(SailingsRunDistance, SourcesInTheirOrderOfPrecedence)
{
    // 0800 to 1030 is 150 minutes, split as 2 h 30 min, and at 6 kn gives 15 nm; typed hours and
    // minutes give the same 150 but leave the split at 0. 2330 to 0030 gives 30 - 1410 = -1380
    // minutes, or -23 h and 0 min, and is refused.
    const RunCase cases[] = {
        {"clock times and speed", "0800", "1030", "", "", "", "", "", "6", true, true, 150, 2, 30, 15.0, ""},
        {"hours, minutes and speed", "", "", "2", "30", "", "", "", "6", true, true, 150, 0, 0, 15.0, ""},
        {"minutes alone, 75", "", "", "", "75", "", "", "", "4", true, true, 75, 0, 0, 5.0, ""},
        {"log readings", "", "", "", "", "1180", "1200.5", "", "", true, true, 0, 0, 0, 20.5, ""},
        {"log2 alone", "", "", "", "", "", "35", "", "", true, true, 0, 0, 0, 35.0, ""},
        {"typed distance", "", "", "", "", "", "", "12.5", "", true, true, 0, 0, 0, 12.5, ""},
        {"log1 above log2", "", "", "", "", "1200.5", "1180", "", "", true, false, 0, 0, 0, 0, "Error:  Log1 greater than Log2"},
        {"log1 alone", "", "", "", "", "100", "", "", "", true, false, 0, 0, 0, 0, "Error:  Log1 greater than Log2"},
        {"across midnight", "2330", "0030", "", "", "", "", "", "5", true, false, -1380, -23, 0, 0, "Error:  Time1 later than Time2"},
        {"set and drift: run time only", "0800", "1030", "", "", "", "", "99", "", false, true, 150, 2, 30, -1, ""},
    };
    for (const RunCase& k : cases) {
        sl::Form12Controls c;
        c.txtTime1 = k.time1, c.txtTime2 = k.time2, c.txtTimeh = k.hours, c.txtTimem = k.minutes;
        c.txtLog1 = k.log1, c.txtLog2 = k.log2, c.txtDist = k.dist, c.txtSpeed = k.speed;
        sl::Form12Variables v;
        // The -1 shows whether RunDistance wrote the distance; the set-and-drift case expects it
        // to stay -1.
        v.Dist = -1;  // left alone without a distance
        sl::Messages messages;
        EXPECT_EQ(sl::RunDistance(c, v, k.withDistance, messages), k.ok) << k.what;
        EXPECT_EQ(v.RunTime, k.runTime) << k.what;
        EXPECT_EQ(v.RunHours, k.runHours) << k.what;
        EXPECT_EQ(v.RunMinutes, k.runMinutes) << k.what;
        // The distance is compared only on success.
        if (k.ok) {
            EXPECT_DOUBLE_EQ(v.Dist, k.distNm) << k.what;
        }
        EXPECT_EQ(messages, k.message.empty() ? sl::Messages{} : sl::Messages{k.message}) << k.what;
    }
}

TEST(SailingsLatLong, PositionsPriorFixAndHiddenBoxes)
{
    sl::Form12Controls c = Route(sl::Sailing::Mercator, -(33 + 51.7 / 60), -(151 + 12.6 / 60), 0, 0);
    // With the destination boxes empty, L2 and Lo2 are expected to read as 0.
    c.txtL2Deg = c.txtL2Min = c.txtLo2Deg = c.txtLo2Min = "";  // hidden boxes are empty
    // The prior fix 12 deg 30' S reads as -12.5, and 5 deg 06.6' E as -5.11, since east longitudes
    // are negative here.
    c.txtFix1LD = "12", c.txtFix1LM = "30", c.cboFix1L = "S";
    c.txtFix1LoD = "5", c.txtFix1LoM = "6.6", c.cboFix1Lo = "E";
    sl::Form12Variables v;
    // Starting at -1 shows that LatLong sets CLSError to 0 when nothing is wrong.
    v.CLSError = -1;
    sl::Messages messages;
    core::frame::Canvas canvas = SailingsCanvas();
    sl::LatLong(c, v, messages, canvas);
    EXPECT_EQ(v.CLSError, 0);
    EXPECT_DOUBLE_EQ(v.L1, -(33 + 51.7 / 60));
    EXPECT_DOUBLE_EQ(v.Lo1, -(151 + 12.6 / 60));
    EXPECT_EQ(v.L2, 0);
    EXPECT_EQ(v.Lo2, 0);
    EXPECT_DOUBLE_EQ(v.PriorFixL, -12.5);
    EXPECT_DOUBLE_EQ(v.PriorFixLo, -5.11);
    EXPECT_TRUE(messages.empty());
}

struct ClsCase {
    const char* what;
    sl::Calculation calculation;
    double l1, lo1, l2, lo2;
    std::string mlDeg, mlMin, mlName;
    std::string message;  ///< empty: accepted
    double midLat;
};

TEST(SailingsLatLong, ClsSapsMidLatitudeChecks)
{
    using enum sl::Calculation;
    const std::string lat = "Maximum difference in latitude for CLS SAPS plot is 1\u00BA.";
    const std::string lon = "Maximum difference in longitude for CLS SAPS plot is 1\u00BA.";
    const std::string mid = "Unacceptable mid-latitude.  Requires more than 1\u00BA of latitude for CLS SAPS.";
    // Latitudes 40 and 41.5 differ by 1.5 deg, over the 1 deg limit. Longitudes 179.8 and -179.8
    // differ by the plain 359.6, not 0.4. A mid-latitude of 40 deg 20' lies 0.67 deg from L2 41,
    // over 0.5, while 40 deg 30' is exactly 0.5 from both ends and passes.
    const ClsCase cases[] = {
        {"1.5 deg of latitude", CourseAndDistance, 40, 70, 41.5, 70, "40", "50", "N", lat, 0},
        {"destination: no difference checks", Destination, 40, 70, 41.5, 72, "40", "20", "N", "", 40 + 20.0 / 60},
        {"1.5 deg of longitude", SetAndDrift, 40, 70, 40.5, 71.5, "40", "20", "N", lon, 0},
        {"across the 180th meridian the plain difference", CourseAndDistance, 40, 179.8, 40.5, -179.8, "40", "20", "N", lon, 0},
        {"mid-latitude exactly 0.5 from both", CourseAndDistance, 40, 70, 41, 70.5, "40", "30", "N", "", 40.5},
        {"mid-latitude beyond 0.5 from L2", CourseAndDistance, 40, 70, 41, 70.5, "40", "20", "N", mid, 40 + 20.0 / 60},
        {"southern mid-latitude", CourseAndDistance, -40, 70, -40.5, 70.5, "40", "10", "S", "", -(40 + 10.0 / 60)},
        {"no minutes chosen", Destination, 40.25, 70, 0, 0, "40", "", "N", "", 40},
    };
    for (const ClsCase& k : cases) {
        sl::Form12Controls c = Route(sl::Sailing::MidLatitude, k.l1, k.lo1, k.l2, k.lo2);
        c.calculation = k.calculation;
        c.chkML = true;
        c.txtMLDeg = k.mlDeg, c.cboMLmin = k.mlMin, c.cboML = k.mlName;
        // A prior fix of 10 deg shows whether LatLong read the fix before it stopped.
        c.txtFix1LD = "10";
        sl::Form12Variables v;
        sl::Messages messages;
        core::frame::Canvas canvas = SailingsCanvas();
        canvas.Print({"earlier results"});
        sl::LatLong(c, v, messages, canvas);
        EXPECT_EQ(messages, k.message.empty() ? sl::Messages{} : sl::Messages{k.message}) << k.what;
        EXPECT_EQ(v.CLSError, k.message.empty() ? 0 : -1) << k.what;
        // CLSMidLat is compared only when no difference check refused the route.
        if (k.message != lat && k.message != lon) {
            EXPECT_DOUBLE_EQ(v.CLSMidLat, k.midLat) << k.what;
        }
        // Only the mid-latitude check clears the results; a difference check
        // stops before the prior fix is read.
        EXPECT_EQ(canvas.Texts().empty(), k.message == mid) << k.what;
        EXPECT_EQ(v.PriorFixL, k.message == lat || k.message == lon ? 0 : 10) << k.what;
    }
}

TEST(SailingsLatLong, ClsMidLatitudeOnlyInMidLatitudeSailing)
{
    // A 3 deg difference in latitude with the mid-latitude box checked raises nothing, because the
    // sailing is Mercator, not mid-latitude.
    sl::Form12Controls c = Route(sl::Sailing::Mercator, 40, 70, 43, 70);
    c.chkML = true;
    c.txtMLDeg = "10";
    sl::Form12Variables v;
    sl::Messages messages;
    core::frame::Canvas canvas = SailingsCanvas();
    sl::LatLong(c, v, messages, canvas);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(v.CLSError, 0);
}

TEST(SailingsFieldRules, LatitudeLimitsFollowTheSailing)
{
    using enum sl::Sailing;
    EXPECT_EQ(sl::LatitudeLimit(MidLatitude), 84);
    EXPECT_EQ(sl::LatitudeLimit(Mercator), 89);
    EXPECT_EQ(sl::LatitudeLimit(AccurateRhumbLine), 89);
    EXPECT_EQ(sl::LatitudeLimit(GreatCircle), 90);

    struct Case {
        sl::Sailing sailing;
        const char* degrees;
        bool enabled;
        BoxColour colour;
    };
    // Degrees beyond the sailing's limit give the minutes box the Keep colour; 90 in great-circle
    // sailing disables and locks the minutes, since nothing lies past 90 deg 00'.
    const Case cases[] = {
        {MidLatitude, "84", true, BoxColour::Normal},   // 84 deg 59.9' is valid
        {MidLatitude, "86", true, BoxColour::Keep},
        {Mercator, "90", true, BoxColour::Keep},
        {GreatCircle, "90", false, BoxColour::Locked},
        {GreatCircle, "89", true, BoxColour::Normal},
        {GreatCircle, "95", true, BoxColour::Normal},
    };
    for (const Case& k : cases) {
        const sl::MinutesBoxState state = sl::LatitudeMinutesState(k.sailing, k.degrees);
        EXPECT_EQ(state.enabled, k.enabled) << k.degrees;
        EXPECT_EQ(state.colour, k.colour) << k.degrees;
    }
    // The great-circle latitude box uses the degrees field, while mid-latitude uses an integer
    // field limited to 84.
    EXPECT_EQ(sl::LatitudeDegreesSpec(GreatCircle).family, core::frame::FieldFamily::DegreesField);
    EXPECT_EQ(sl::LatitudeDegreesSpec(MidLatitude).family, core::frame::FieldFamily::IntegerField);
    EXPECT_EQ(sl::LatitudeDegreesSpec(MidLatitude).limit, 84);
}

TEST(SailingsFieldRules, LatitudesBeyondTheSailingsLimitAreFound)
{
    // 84 deg 59.9' is within the mid-latitude limit and 85 is not, so the box that breaks the
    // limit is reported by its name.
    sl::Form12Controls c = Route(sl::Sailing::MidLatitude, 84 + 59.9 / 60, 0, 85, 0);
    EXPECT_EQ(sl::LatitudeBeyondLimit(c, true), std::optional<std::string_view>("txtL2Deg"));
    EXPECT_EQ(sl::LatitudeBeyondLimit(c, false), std::nullopt);  // the L2 row is not in use
    c.sailing = sl::Sailing::Mercator;
    EXPECT_EQ(sl::LatitudeBeyondLimit(c, true), std::nullopt);
    // 90 deg is allowed in great-circle sailing, but 90 deg 30' is not; with the accurate rhumb
    // line, whose limit is 89, 90 deg alone is already too far.
    c = Route(sl::Sailing::GreatCircle, 90, 0, 10, 0);
    EXPECT_EQ(sl::LatitudeBeyondLimit(c, true), std::nullopt);
    c.txtL1Min = "30";
    EXPECT_EQ(sl::LatitudeBeyondLimit(c, true), std::optional<std::string_view>("txtL1Deg"));
    c.sailing = sl::Sailing::AccurateRhumbLine;
    c.txtL1Min = "";
    EXPECT_EQ(sl::LatitudeBeyondLimit(c, true), std::optional<std::string_view>("txtL1Deg"));
}

TEST(SailingsFieldRules, RunDataLocks)
{
    using enum sl::RunBox;
    // Builds a RunTexts array indexed by RunBox, with empty text in every box not listed.
    const auto texts = [](std::initializer_list<std::pair<sl::RunBox, std::string_view>> filled) {
        sl::RunTexts t{};
        for (const auto& [box, text] : filled)
            t[static_cast<std::size_t>(box)] = text;
        return t;
    };
    // Turns the lock steps into one state per box; a later step for a box replaces an earlier one.
    const auto greyed = [](const std::vector<sl::RunLock>& locks) {
        // The last step for a box decides.
        std::array<int, sl::kRunBoxCount> state{};  // 0 untouched, 1 grey, 2 free
        for (const sl::RunLock& l : locks)
            state[static_cast<std::size_t>(l.box)] = l.grey ? 1 : 2;
        return state;
    };
    using State = std::array<int, sl::kRunBoxCount>;
    // Order of the state: Dist, Log1, Log2, Speed, Time1, Time2, Timeh, Timem.
    EXPECT_EQ(greyed(sl::RunDataLocks(Dist, texts({{Dist, "12"}}))), (State{0, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(greyed(sl::RunDataLocks(Dist, texts({}))), (State{0, 2, 2, 2, 2, 2, 2, 2}));
    // Each log box looks at its own text only; both log boxes are freed.
    EXPECT_EQ(greyed(sl::RunDataLocks(Log1, texts({{Log2, "5"}}))), (State{2, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(greyed(sl::RunDataLocks(Log2, texts({{Log2, "5"}}))), (State{1, 2, 2, 1, 1, 1, 1, 1}));
    // Speed never greys the clock or run-time boxes.
    EXPECT_EQ(greyed(sl::RunDataLocks(Speed, texts({{Speed, "6"}}))), (State{1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(greyed(sl::RunDataLocks(Speed, texts({{Time1, "0800"}}))), (State{1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(greyed(sl::RunDataLocks(Speed, texts({}))), (State{2, 2, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(greyed(sl::RunDataLocks(Time1, texts({{Time1, "08"}}))), (State{1, 1, 1, 0, 0, 0, 1, 1}));
    // Speed still greys the hours and minutes, but empty clock boxes free them.
    EXPECT_EQ(greyed(sl::RunDataLocks(Time2, texts({{Speed, "6"}}))), (State{1, 1, 1, 0, 0, 0, 2, 2}));
    EXPECT_EQ(greyed(sl::RunDataLocks(Timem, texts({{Timem, "30"}}))), (State{1, 1, 1, 0, 1, 1, 0, 0}));
    EXPECT_EQ(greyed(sl::RunDataLocks(Timeh, texts({{Speed, "6"}}))), (State{1, 1, 1, 0, 2, 2, 0, 0}));
}

TEST(SailingsFieldRules, RunMinutesAndMidLatitudeMinutes)
{
    // Hours that are empty or "0" allow up to 999 minutes; any other hours allow 59.
    EXPECT_EQ(sl::RunMinutesSpec("").limit, 999);
    EXPECT_EQ(sl::RunMinutesSpec("0").limit, 999);
    EXPECT_EQ(sl::RunMinutesSpec("1").limit, 59);
    EXPECT_FALSE(sl::RunMinutesSpec("1").leaveCheck);  // marked, accepted on leaving
    EXPECT_TRUE(sl::RunHoursEnabled("59"));
    EXPECT_FALSE(sl::RunHoursEnabled("75"));

    // Per the test, "54" enables the mid-latitude minutes, "55" disables them without turning the
    // box red, and "56" turns it red.
    EXPECT_TRUE(sl::MidLatitudeMinutes("54").enabled);
    EXPECT_FALSE(sl::MidLatitudeMinutes("55").enabled);
    EXPECT_FALSE(sl::MidLatitudeMinutes("55").red);
    EXPECT_TRUE(sl::MidLatitudeMinutes("56").red);
}

} // namespace
