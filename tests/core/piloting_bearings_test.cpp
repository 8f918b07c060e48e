// The bearings tool: distance by two bearings, fix by cross bearings and
// course made good by three bearings, against worked examples (each row
// names its case, the extra ones worked by hand by the law of sines) and the
// refusals. Scenarios worked independently by vectors are in
// piloting_reference_test.cpp.

#include "core/frame/canvas.h"
#include "core/tools/piloting/bearings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

namespace pl = core::tools::piloting;
using core::frame::Canvas;

// Prints a result on a fixed-size canvas in Tahoma 8.25 and returns its texts in order. Each text
// must sit at column 14 and exactly one line below the one before, starting at 4500 twips. A line
// left out of the result therefore leaves no blank row.
std::vector<std::string> PrintedLines(const pl::TwoBearingsResult& result)
{
    Canvas canvas(11310, 6255);
    canvas.SetFont({"Tahoma", 8.25});
    pl::PrintTwoBearings(result, canvas);
    std::vector<std::string> lines;
    double y = 4500;
    for (const auto& text : canvas.Texts()) {
        EXPECT_DOUBLE_EQ(text.yTwips, y) << text.text;  // no gap for a line left out
        EXPECT_DOUBLE_EQ(text.xTwips, 14 * canvas.Cell().columnWidthTwips) << text.text;
        y += canvas.Cell().lineHeightTwips;
        lines.push_back(text.text);
    }
    return lines;
}

// Only the two bearings are set and the course stays empty; the worked cases read such bearings as
// angles on the bow.
pl::TwoBearingsEntries Relative(const char* b1, const char* b2)
{
    pl::TwoBearingsEntries e;
    e.txtBearing1 = b1;
    e.txtBearing2 = b2;
    return e;
}

struct DistanceCase {
    const char* name;
    pl::TwoBearingsEntries entries;
    std::vector<std::string> lines;
};

// Each of the three distance lines is one of these prefixes followed by the distance to two
// decimals and " nm".
const std::string kLine1 = "Distance of object at second bearing ";
const std::string kLine2 = "Distance of object when abeam ";
const std::string kLine3 = "Distance until object is abeam ";

// Each case gives its entries and the full list of lines expected. The three distance lines always
// appear. "Run Time" appears only with Time1 and Time2. The minutes to abeam appear only when a
// speed is given too, and the time of abeam only when Time2 is also given.
std::vector<DistanceCase> DistanceCases()
{
    std::vector<DistanceCase> cases;
    auto add = [&cases](const char* name, pl::TwoBearingsEntries e, std::vector<std::string> lines) {
        cases.push_back({name, std::move(e), std::move(lines)});
    };
    {
        // Doubling the angle on the bow: the distance at the second bearing equals the run of 5.
        // Abeam it is 5·sin 60 = 4.33, and the run still to go is 5·cos 60 = 2.50.
        auto e = Relative("30", "60");
        e.txtDist = "5";
        add("relative 30 and 60, distance 5: doubling the angle on the bow", e,
            {kLine1 + "5.00 nm", kLine2 + "4.33 nm", kLine3 + "2.50 nm"});
    }
    {
        // A second bearing of 90 is already abeam, so the abeam distance equals D2 and the run to
        // abeam is 0.
        auto e = Relative("45", "90");
        e.txtDist = "4";
        add("relative 45 and 90: the second bearing is abeam", e,
            {kLine1 + "4.00 nm", kLine2 + "4.00 nm", kLine3 + "0.00 nm"});
    }
    {
        // Relative angles are taken from the course modulo 360: 20 − 350 gives 30 and 50 − 350
        // gives 60, the same as the first case.
        pl::TwoBearingsEntries e;
        e.txtCourse = "350";
        e.txtBearing1 = "20";
        e.txtBearing2 = "50";
        e.txtDist = "5";
        add("true, course 350, bearings 20 and 50: angles on the bow 30 and 60", e,
            {kLine1 + "5.00 nm", kLine2 + "4.33 nm", kLine3 + "2.50 nm"});
    }
    {
        // Thirty minutes at 10 knots is a run of 5. The 2.50 nm still to go take 15 minutes, so
        // 1030 + 15 gives 1045.
        auto e = Relative("30", "60");
        e.txtTime1 = "1000";
        e.txtTime2 = "1030";
        e.txtSpeed = "10";
        add("relative 30 and 60, 1000 to 1030 at 10 knots", e,
            {kLine1 + "5.00 nm", kLine2 + "4.33 nm", kLine3 + "2.50 nm", "Run Time 0h30m",
             "Time from second bearing to object abeam 15 min.", "Time of object abeam 1045"});
    }
    {
        // Worked by the law of sines: 78 minutes at 6 knots, d = 7.8,
        // D2 = 7.8, P = 5.0137, Q = 5.9751, 59.75 minutes to abeam.
        auto e = Relative("20", "40");
        // The minutes to abeam are added as clock time, carrying into the hour, so 1000 + 60 gives
        // 1100.
        e.txtTime1 = "0842";
        e.txtTime2 = "1000";
        e.txtSpeed = "6";
        add("Time2 1000 and 59.75 minutes to abeam: 1100, never 1060", e,
            {kLine1 + "7.80 nm", kLine2 + "5.01 nm", kLine3 + "5.98 nm", "Run Time 1h18m",
             "Time from second bearing to object abeam 60 min.", "Time of object abeam 1100"});
    }
    {
        // The clock time wraps at midnight: 2350 + 20 gives 0010, and the run of 40 minutes at 6
        // knots is 4.00.
        auto e = Relative("30", "60");
        e.txtTime1 = "2310";
        e.txtTime2 = "2350";
        e.txtSpeed = "6";
        add("Time2 2350 and 20 minutes to abeam: past midnight", e,
            {kLine1 + "4.00 nm", kLine2 + "3.46 nm", kLine3 + "2.00 nm", "Run Time 0h40m",
             "Time from second bearing to object abeam 20 min.", "Time of object abeam 0010"});
    }
    {
        // Worked by the law of sines: d = 4.8, D2 = 1.3538, P = 0.5290,
        // Q = 1.2462, N = 12.46 minutes: 12.5 and then 13 with Time2; the
        // clock time from 12.46.
        auto e = Relative("5", "23");
        e.txtTime1 = "1000";
        e.txtTime2 = "1048";
        e.txtSpeed = "6";
        add("12.46 minutes with Time2: printed 13, abeam at Time2 + 12", e,
            {kLine1 + "1.35 nm", kLine2 + "0.53 nm", kLine3 + "1.25 nm", "Run Time 0h48m",
             "Time from second bearing to object abeam 13 min.", "Time of object abeam 1100"});
    }
    {
        auto e = Relative("5", "23");
        // Speed 6 for 48 minutes gives the same 4.8 nm run as 1000 to 1048, so only the minutes
        // line differs from the case above.
        e.txtTimem = "48";
        e.txtSpeed = "6";
        add("12.46 minutes without Time2: printed 12", e,
            {kLine1 + "1.35 nm", kLine2 + "0.53 nm", kLine3 + "1.25 nm",
             "Time from second bearing to object abeam 12 min."});
    }
    {
        // Hours and minutes with a speed give the run: 1.5 h at 6 knots is 9 nm. The 4.50 nm to
        // abeam take 45 minutes.
        auto e = Relative("30", "60");
        e.txtSpeed = "6";
        e.txtTimeh = "1";
        e.txtTimem = "30";
        add("speed 6 for 1 h 30 m: run 9 nm, no Run Time line", e,
            {kLine1 + "9.00 nm", kLine2 + "7.79 nm", kLine3 + "4.50 nm",
             "Time from second bearing to object abeam 45 min."});
    }
    {
        auto e = Relative("30", "60");
        // The run is the difference of the log readings: 1237.5 − 1234.5 = 3.
        e.txtLog1 = "1234.5";
        e.txtLog2 = "1237.5";
        add("log readings", e, {kLine1 + "3.00 nm", kLine2 + "2.60 nm", kLine3 + "1.50 nm"});
    }
    {
        // With no distance, times, speed or logs the run is 0; the result carries no refusal
        // message and prints three zero distances.
        auto e = Relative("30", "60");
        add("no run source: three zero distances", e, {kLine1 + "0.00 nm", kLine2 + "0.00 nm", kLine3 + "0.00 nm"});
    }
    {
        // No speed: no minutes to abeam, so no time of abeam either.
        auto e = Relative("30", "60");
        e.txtTime1 = "1000";
        e.txtTime2 = "1030";
        add("times without a speed: no time of abeam", e,
            {kLine1 + "0.00 nm", kLine2 + "0.00 nm", kLine3 + "0.00 nm", "Run Time 0h30m"});
    }
    return cases;
}

// Each case must come back with an empty message before its printed lines are compared in full.
TEST(DistanceByTwoBearings, WorkedExamplesPrintTheirLines)
{
    for (const DistanceCase& c : DistanceCases()) {
        SCOPED_TRACE(c.name);
        const pl::TwoBearingsResult result = pl::DistanceByTwoBearings(c.entries);
        ASSERT_EQ(result.message, "");
        EXPECT_EQ(PrintedLines(result), c.lines);
    }
}

TEST(DistanceByTwoBearings, AnglesOnTheBowFromTrueBearings)
{
    pl::TwoBearingsEntries e;
    e.txtCourse = "0";
    e.txtBearing1 = "340";  // port bow, drawing aft
    e.txtBearing2 = "300";
    const auto result = pl::DistanceByTwoBearings(e);
    EXPECT_EQ(result.message, "");
    // Bearings on the port bow give the angle on the bow as a magnitude: 340 with course 0 is 20
    // and 300 is 60.
    EXPECT_EQ(result.A1, 20);
    EXPECT_EQ(result.A2, 60);
    // A half goes to the even neighbour: 0 - 2.5 is -2, 0 - 3.5 is -4.
    e.txtBearing1 = "2.5";
    e.txtBearing2 = "3.5";
    EXPECT_EQ(pl::DistanceByTwoBearings(e).A1, 2);
    EXPECT_EQ(pl::DistanceByTwoBearings(e).A2, 4);
}

TEST(DistanceByTwoBearings, RefusalsInTheirOrder)
{
    struct Case {
        const char* name;
        pl::TwoBearingsEntries entries;
        std::string_view message;
    };
    // Cases are listed in the order the refusals are reached; each expects only the first message
    // the function gives.
    std::vector<Case> cases;
    // A bearing that moves toward the bow, or one that does not change, is refused.
    cases.push_back({"bearing drawing forward", Relative("60", "30"), pl::kIncorrectBearings});
    cases.push_back({"equal bearings", Relative("45", "45"), pl::kIncorrectBearings});
    {
        // Abaft the beam in true mode: the angles 100 and 120 grow, but the
        // vessel has already passed the object.
        pl::TwoBearingsEntries e;
        e.txtCourse = "0";
        e.txtBearing1 = "100";
        e.txtBearing2 = "120";
        e.txtDist = "5";
        cases.push_back({"both bearings abaft the beam", e, pl::kIncorrectBearings});
        e.txtBearing1 = "60";
        cases.push_back({"second bearing abaft the beam", e, pl::kIncorrectBearings});
    }
    {
        // Both the times and the logs are wrong here. The time message comes back, so times are
        // tested before logs; with the times cleared, the log message appears.
        auto e = Relative("30", "60");
        e.txtTime1 = "1030";
        e.txtTime2 = "1000";
        e.txtLog1 = "12.0";
        e.txtLog2 = "11.5";
        cases.push_back({"Time1 after Time2, tested before the logs", e, pl::kTime1LaterThanTime2});
        e.txtTime1.clear();
        e.txtTime2.clear();
        cases.push_back({"Log1 above Log2", e, pl::kLog1GreaterThanLog2});
    }
    {
        // Bearings and times are both wrong here, and the bearing message wins.
        auto e = Relative("60", "30");
        e.txtTime1 = "1030";
        e.txtTime2 = "1000";
        cases.push_back({"bearings tested before times", e, pl::kIncorrectBearings});
    }
    // "0" and "." both give the speed refusal, so "." reads as a speed of zero when times call for
    // one.
    for (const char* speed : {"0", "."}) {
        auto e = Relative("30", "60");
        e.txtTime1 = "1000";
        e.txtTime2 = "1030";
        e.txtSpeed = speed;
        cases.push_back({"a speed of 0", e, pl::kSpeedZero});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pl::DistanceByTwoBearings(c.entries).message, c.message);
    }
}

// ---- Fix by cross bearings ------------------------------------------------------

pl::CrossBearingsEntries Objects(const char* l1Deg, const char* l1Min, const char* lo1Deg, const char* lo1Min,
                                 const char* l2Deg, const char* l2Min, const char* lo2Deg, const char* lo2Min)
{
    pl::CrossBearingsEntries e;
    e.txtL1Deg = l1Deg;
    e.txtL1Min = l1Min;
    e.txtLo1Deg = lo1Deg;
    e.txtLo1Min = lo1Min;
    e.txtL2Deg = l2Deg;
    e.txtL2Min = l2Min;
    e.txtLo2Deg = lo2Deg;
    e.txtLo2Min = lo2Min;
    return e;
}

// Two objects on the 41° parallel, 10' of longitude apart, with the hemispheres left at the
// entries' defaults.
pl::CrossBearingsEntries FirstPair(const char* bg1, const char* bg2, bool reciprocal = false)
{
    auto e = Objects("41", "0", "71", "0", "41", "0", "70", "50");
    e.txtBg1 = bg1;
    e.txtBg2 = bg2;
    e.chkReciprocal = reciprocal;
    return e;
}

TEST(FixByCrossBearings, WorkedExamples)
{
    struct Case {
        const char* name;
        pl::CrossBearingsEntries entries;
        const char* lat;
        const char* lon;
        bool warning;
    };
    // Both objects stand on the 71° meridian, 10' of latitude apart.
    auto meridian = Objects("41", "0", "71", "0", "41", "10", "71", "0");
    meridian.txtBg1 = "197";
    meridian.txtBg2 = "343";
    auto apart200 = Objects("41", "9.8", "70", "57.7", "40", "51.3", "71", "6.6");
    apart200.txtBg1 = "10";
    apart200.txtBg2 = "210";
    auto apart60 = Objects("41", "9.8", "70", "57.7", "41", "6.4", "71", "10.2");
    apart60.txtBg1 = "10";
    apart60.txtBg2 = "310";
    // The separation warning is set for 29° and 200° apart and not for 74° or 60°, so a difference
    // near 180° warns like a narrow one. With chkReciprocal each bearing is turned by 180°, so 37
    // and 323 give the same fix as 217 and 143.
    const Case cases[] = {
        {"true bearings 217 and 143, 74 degrees apart", FirstPair("217", "143"), "41°05.0'N", "70°55.0'W", false},
        {"the same as reciprocal bearings 37 and 323", FirstPair("37", "323", true), "41°05.0'N", "70°55.0'W",
         false},
        {"294 and 323, 29 degrees apart", FirstPair("294", "323"), "40°54.9'N", "70°44.9'W", true},
        {"objects on one meridian: the nudge does not show", meridian, "41°05.0'N", "70°58.0'W", true},
        // Their fixes are checked against the reference working.
        {"10 and 210 count as 200 apart", apart200, nullptr, nullptr, true},
        {"10 and 310 count as 60 apart", apart60, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fix = pl::FixByCrossBearings(c.entries);
        ASSERT_EQ(fix.message, "");
        // A row with a null latitude checks only the separation warning.
        if (c.lat) {
            EXPECT_EQ(fix.txtFixL, c.lat);
            EXPECT_EQ(fix.txtFixLo, c.lon);
        }
        EXPECT_EQ(fix.separationWarning, c.warning);
    }
}

TEST(FixByCrossBearings, CoordinateTexts)
{
    // A positive value takes the first hemisphere name and a negative one the second. Unlike
    // FormatNumber, 59.96' carries into the degrees once rounded to a tenth.
    EXPECT_EQ(pl::FixCoordinateText(0, "N", "S"), "0°00.0' ");      // on the equator: a blank
    EXPECT_EQ(pl::FixCoordinateText(0, "W", "E"), "0°00.0' ");
    EXPECT_EQ(pl::FixCoordinateText(40 + 59.96 / 60, "N", "S"), "41°00.0'N");  // 59.96' carries
    EXPECT_EQ(pl::FixCoordinateText(-(12 + 59.94 / 60), "N", "S"), "12°59.9'S");
    EXPECT_EQ(pl::FixCoordinateText(-180, "W", "E"), "180°00.0'E");
}

TEST(FixByCrossBearings, RefusalsLeaveNoFix)
{
    struct Case {
        const char* name;
        pl::CrossBearingsEntries entries;
        std::string_view message;
    };
    // A latitude of 90, entered with empty minutes or with S chosen, puts an object at a pole.
    auto pole = FirstPair("217", "143");
    pole.txtL2Deg = "90";
    pole.txtL2Min = "";
    auto southPole = FirstPair("217", "143");
    southPole.txtL1Deg = "90";
    southPole.cboL1 = "S";
    // Two objects on the equator, the vessel between them: both bearing
    // lines are the equator itself.
    auto equator = Objects("0", "0", "71", "0", "0", "0", "70", "0");
    equator.txtBg1 = "270";
    equator.txtBg2 = "90";
    auto equatorReciprocal = equator;
    equatorReciprocal.txtBg1 = "90";
    equatorReciprocal.txtBg2 = "270";
    equatorReciprocal.chkReciprocal = true;
    const Case cases[] = {
        {"both lines along the equator", equator, pl::kInfiniteIntersections},
        {"both reciprocal lines along the equator", equatorReciprocal, pl::kInfiniteIntersections},
        {"bearings 0 and 180 point to opposite sides", FirstPair("0", "180"), pl::kAmbiguousIntersection},
        // The lines part near the objects and meet on the far side of the
        // earth, near 41 S 109 E.
        {"bearings 135 and 225 meet on the far side", FirstPair("135", "225"), pl::kAmbiguousIntersection},
        {"bearings 100 and 260 meet on the far side", FirstPair("100", "260"), pl::kAmbiguousIntersection},
        {"an object at the north pole", pole, pl::kObjectAtPole},
        {"an object at the south pole", southPole, pl::kObjectAtPole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fix = pl::FixByCrossBearings(c.entries);
        EXPECT_EQ(fix.message, c.message);
        // Every refusal leaves the fix latitude text empty.
        EXPECT_EQ(fix.txtFixL, "");
    }
}

TEST(FixByCrossBearings, LatLongReadsACommaInTheMinutesAsAPoint)
{
    // The comma in the minutes is read as a point, and E makes the longitude negative, as west is
    // positive.
    auto e = FirstPair("217", "143");
    e.txtL1Min = "30,5";
    e.cboLo2 = "E";
    const pl::ObjectPositions pos = pl::LatLong(e);
    EXPECT_DOUBLE_EQ(pos.L1, 41 + 30.5 / 60);
    EXPECT_DOUBLE_EQ(pos.Lo2, -(70 + 50.0 / 60));
}

TEST(FixByCrossBearings, AnyEntriesGiveAFixOrAMessageNeverANan)
{
    // The fixed seed makes the 3000 random runs repeat the same way each time. Runs that end in a
    // message are skipped; every other run must give a finite fix within ±90° and ±180° with no
    // "nan" in its text.
    std::mt19937 random(20240510);
    std::uniform_real_distribution<double> bearing(0, 359.9), degrees(0, 90), minutes(0, 59.9);
    std::uniform_int_distribution<int> coin(0, 1), longitude(0, 180);
    for (int i = 0; i < 3000; ++i) {
        pl::CrossBearingsEntries e;
        const auto text = [](double v) { return std::to_string(v); };
        e.txtBg1 = text(bearing(random));
        e.txtBg2 = text(bearing(random));
        e.chkReciprocal = coin(random);
        e.txtL1Deg = std::to_string(static_cast<int>(degrees(random)));
        e.txtL1Min = text(minutes(random));
        e.cboL1 = coin(random) ? "N" : "S";
        e.txtLo1Deg = std::to_string(longitude(random));
        e.txtLo1Min = text(minutes(random));
        e.cboLo1 = coin(random) ? "W" : "E";
        // Half the time the second object stands on or near the first.
        if (coin(random)) {
            e.txtL2Deg = e.txtL1Deg;
            e.txtL2Min = e.txtL1Min;
            e.cboL2 = e.cboL1;
            e.txtLo2Deg = e.txtLo1Deg;
            // Half of these second objects sit exactly on the first, and the rest differ only in
            // longitude minutes.
            e.txtLo2Min = coin(random) ? e.txtLo1Min : text(minutes(random));
            e.cboLo2 = e.cboLo1;
        } else {
            e.txtL2Deg = std::to_string(static_cast<int>(degrees(random)));
            e.txtL2Min = text(minutes(random));
            e.cboL2 = coin(random) ? "N" : "S";
            e.txtLo2Deg = std::to_string(longitude(random));
            e.txtLo2Min = text(minutes(random));
            e.cboLo2 = coin(random) ? "W" : "E";
        }
        const auto fix = pl::FixByCrossBearings(e);
        if (!fix.message.empty())
            continue;
        ASSERT_TRUE(std::isfinite(fix.latDeg) && std::isfinite(fix.lonDeg)) << e.txtBg1 << " " << e.txtBg2;
        EXPECT_LE(std::fabs(fix.latDeg), 90);
        EXPECT_LE(std::fabs(fix.lonDeg), 180);
        EXPECT_EQ(fix.txtFixL.find("nan"), std::string::npos);
    }
}

// ---- Course made good -----------------------------------------------------------

pl::ThreeBearingsEntries Three(const char* b1, const char* b2, const char* b3, const char* i1 = "1",
                               const char* i2 = "1")
{
    // The braces fill the entries in declaration order, three bearings and then two intervals, and
    // each interval defaults to "1".
    return {b1, b2, b3, i1, i2};
}

TEST(CourseMadeGood, WorkedExamples)
{
    struct Case {
        const char* name;
        pl::ThreeBearingsEntries entries;
        bool confirmed;
        const char* result;
    };
    // The course prints as three digits and a degree sign. Passing true answers the out-of-order
    // question with Yes, so 18 is taken as 378 and the run over north is worked through.
    const Case cases[] = {
        {"56, 90, 124: best 180, its reciprocal 0 lies at the reference", Three("56", "90", "124"), false, "000°"},
        {"63, 81, 104: best 11, 20 degrees from the reference 351", Three("63", "81", "104"), false, "011°"},
        {"335, 351, 18 over north, answered Yes: 18 taken as 378", Three("335", "351", "18"), true, "298°"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = pl::CourseMadeGood(c.entries, c.confirmed);
        ASSERT_EQ(result.status, pl::CmgStatus::Found) << result.message;
        EXPECT_EQ(result.txtResultCourse, c.result);
    }
    // Only the ratio of the intervals matters.
    EXPECT_EQ(pl::CourseMadeGood(Three("20", "42", "77", "2", "4"), false).course,
              pl::CourseMadeGood(Three("20", "42", "77", "1", "2"), false).course);
}

TEST(CourseMadeGood, RefusalsAndTheQuestion)
{
    struct Case {
        const char* name;
        pl::ThreeBearingsEntries entries;
        pl::CmgStatus status;
        std::string_view message;
    };
    // A repeated bearing is refused, whether it is the first with the second or the first with the
    // third. An interval of 0 or an empty interval is refused too, and the interval test comes
    // before the bearing test. Orders that are not monotonic ask the question instead of giving a
    // course; no refusal fills in the course text.
    const Case cases[] = {
        {"10, 10, 20", Three("10", "10", "20"), pl::CmgStatus::Refused, pl::kSameBearings},
        {"20, 10, 20", Three("20", "10", "20"), pl::CmgStatus::Refused, pl::kSameBearings},
        {"interval 0", Three("10", "20", "30", "0", "1"), pl::CmgStatus::Refused, pl::kIntervalsZero},
        {"interval empty, bearings equal too", Three("10", "10", "20", "1", ""), pl::CmgStatus::Refused,
         pl::kIntervalsZero},
        {"335, 351, 18 not yet answered", Three("335", "351", "18"), pl::CmgStatus::AskOutOfOrder,
         pl::kNotMonotonic},
        {"180, 10, 350", Three("180", "10", "350"), pl::CmgStatus::AskOutOfOrder, pl::kNotMonotonic},
        // Bearings a degree or two apart with intervals of tens of thousands:
        // no whole-degree course brings the residual under 1000.
        {"no course fits", Three("10", "11", "13", "99999", "77777"), pl::CmgStatus::Refused, pl::kNoCourseFits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = pl::CourseMadeGood(c.entries, false);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(result.txtResultCourse, "");
    }
    // The question's text names 0º, the U+00BA sign following the 0.
    EXPECT_NE(pl::kNotMonotonic.find("0\u00BA"), std::string_view::npos);
}

TEST(CourseMadeGood, EveryOrderOverNorthIsAskedAbout)
{
    // The four orders that step over north (their courses are checked
    // against the reference working); increasing and decreasing ones never.
    const pl::ThreeBearingsEntries orders[] = {
        Three("350", "5", "20"),    // B2 < B3 < B1
        Three("340", "355", "8"),   // B3 < B1 < B2
        Three("10", "5", "350"),    // B2 < B1 < B3
        Three("5", "355", "340"),   // B1 < B3 < B2
    };
    // Each order is asked about while unanswered and gives a course once answered. Increasing and
    // decreasing orders, such as 335, 351, 358 and its reverse, give a course without being asked.
    for (const auto& e : orders) {
        SCOPED_TRACE(e.txtB1 + " " + e.txtB2 + " " + e.txtB3);
        EXPECT_EQ(pl::CourseMadeGood(e, false).status, pl::CmgStatus::AskOutOfOrder);
        EXPECT_EQ(pl::CourseMadeGood(e, true).status, pl::CmgStatus::Found);
    }
    EXPECT_EQ(pl::CourseMadeGood(Three("335", "351", "358"), false).status, pl::CmgStatus::Found);
    EXPECT_EQ(pl::CourseMadeGood(Three("358", "351", "335"), false).status, pl::CmgStatus::Found);
}

TEST(Atan2, QuadrantsAndAxes)
{
    const double pi = 4 * std::atan(1.0);
    EXPECT_DOUBLE_EQ(pl::Atan2(0, -1), 0);
    EXPECT_DOUBLE_EQ(pl::Atan2(1, 0), pi / 2);
    EXPECT_DOUBLE_EQ(pl::Atan2(-1, 0), -pi / 2);
    EXPECT_DOUBLE_EQ(pl::Atan2(0, 0), 0);
    EXPECT_DOUBLE_EQ(pl::Atan2(-1, -1), -3 * pi / 4);
    EXPECT_DOUBLE_EQ(pl::Atan2(1, 1), pi / 4);
}

} // namespace
