// "Get Zone Time of LAN" and the check of the observed time: the increment of
// the GHA difference as the increments table is read, the TIME OF LAN block,
// the zone descriptions of the timepiece and the window of the observed time.

#include "core/frame/canvas.h"
#include "core/tools/noon/form5_variables.h"
#include "core/tools/noon/noon_inputs.h"
#include "core/tools/noon/zone_time_of_lan.h"
#include "noon_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace noon_test;

/// The printed lines of a canvas, top to bottom.
std::vector<std::string> Lines(const core::frame::Canvas& canvas)
{
    // Copies only the text of each line, keeping the order TextLines gives, so tests can compare
    // whole printed lines as plain strings.
    std::vector<std::string> lines;
    for (const auto& line : canvas.TextLines())
        lines.push_back(line.text);
    return lines;
}

/// The character column (from 1) of a line's last degree sign.
std::size_t DegreeColumn(const std::string& line)
{
    // Counts characters rather than bytes before the last "°", so the two-byte UTF-8 sign counts
    // once, and adds 1 to make the column start at 1. With no degree sign, rfind gives npos,
    // substr keeps the whole line, and the result is its length plus one.
    return core::frame::CharacterCount(line.substr(0, line.rfind("\u00B0"))) + 1;
}

/// The controls of a longitude and zone, on 15 March 2024.
noon::Form5Controls At(const char* loDeg, const char* loName)
{
    // Every helper call starts from the same base controls and date, so rows differ only in
    // longitude, zone and the fields they set afterwards.
    noon::Form5Controls c = BaseControls();
    c.txtLoDeg = loDeg;
    c.txtLoMin = "00.0";
    c.cboLo = loName;
    // Fills the zone-hours box with the automatic zone of the longitude, as Auto mode would show
    // it; rows that switch to Manual overwrite it later.
    c.txtZDh = sr::AutoZDCalc(c.txtLoDeg, c.txtLoMin, c.cboLo).txtZDh;
    // No observed time is carried in, so a check of the typed time never sees the base controls'
    // time.
    c.txtTime.clear();
    return c;
}

// ---- The increment and the zone time (DisplayLANTime's arithmetic) ---------------

TEST(ZoneTimeOfLAN, IncrementOfTheGHADifferenceAsTheTableIsRead)
{
    struct Row {
        const char* source;
        double differenceDeg;
        int minutes, seconds;
        const char* zt;  // with LANUTHour 16 and ZD +5
    } rows[] = {
        {"2 deg 59.9': 11 m 59.6 s, rounded up to 60 s and carried", 2 + 59.9 / 60, 12, 0, "11-12-00"},
        {"0 deg 00.0'", 0, 0, 0, "11-00-00"},
        {"0 deg 00.1': 0.4 s", 0.1 / 60, 0, 0, "11-00-00"},
        {"0 deg 00.2': 0.8 s", 0.2 / 60, 0, 1, "11-00-01"},
        {"11 deg 48.4'", 11 + 48.4 / 60, 47, 14, "11-47-14"},
        {"14 deg 59.96': the printed 15 deg 00.0' is a whole hour", 14 + 59.96 / 60, 60, 0, "12-00-00"},
    };
    // Each row sets the GHA difference directly and skips the almanac. At 4 minutes of time per
    // degree, 11°48.4' is 47.227 min, which is 47 m 13.6 s and rounds to 14 s. 2°59.9' gives 11 m
    // 59.6 s, which rounds to 60 s and carries into 12 m 00 s.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        noon::Form5Controls c = At("75", "W");
        noon::Form5Variables v;
        v.GHADifference = row.differenceDeg;
        v.LANUTHour = 16;
        // LANTimeValues reads only the GHA difference and the UT hour into the increment; the
        // row's minutes and seconds are checked right after.
        noon::LANTimeValues(c, v);
        EXPECT_EQ(v.IncrementMinutes, row.minutes);
        EXPECT_EQ(v.IncrementSeconds, row.seconds);
        // A fresh canvas for each row, so the last printed line belongs to this row alone.
        core::frame::Canvas canvas(7270, 8520);
        noon::DisplayLANTime(c, v, canvas);
        // The last line is the zone time of LAN: UT hour 16 less ZD +5 gives 11 h, plus the
        // increment, e.g. 11-47-14. A whole-hour increment moves it to 12-00-00.
        EXPECT_EQ(Lines(canvas).back(), std::string("     ZT of LAN   ") + row.zt);
    }
}

TEST(ZoneTimeOfLAN, BlockLinesOfTheLongitudeAndZone)
{
    struct Row {
        const char* source;
        const char* loDeg;
        const char* loName;
        bool manual;
        const char* zdh;
        const char* zdm;
        bool dst;
        const char* line2;
        const char* line7;
    } rows[] = {
        {"DR Lo 0 deg 00.0' W: the LoW form, 0 right-aligned in 3", "0", "W", false, nullptr, "00", false,
         "           LoW     0\u00B000.0'", "          ZD( )   0      (rev)"},
        {"DR Lo 75 deg 00.0' E: 360 - LoE", "75", "E", false, nullptr, "00", false,
         "    360\u00B0 - LoE   285\u00B000.0'", "          ZD(-)   5      (rev)"},
        {"DST at ZD +5: sign + and 4 hours", "75", "W", false, nullptr, "00", true,
         "           LoW    75\u00B000.0'", "          ZD(+)   4      (rev)"},
        {"Manual -9 30: sign -, 9, -30", "135", "E", true, "-9", "30", false,
         "    360\u00B0 - LoE   225\u00B000.0'", "          ZD(-)   9-30   (rev)"},
        {"Manual +0 at 75 W: blank sign, 0 hours", "75", "W", true, "+0", "00", false,
         "           LoW    75\u00B000.0'", "          ZD( )   0      (rev)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        noon::Form5Controls c = At(row.loDeg, row.loName);
        c.optZDManual = row.manual;
        // Only Manual rows give hours; Auto rows keep the value that At computed from the
        // longitude.
        if (row.zdh)
            c.txtZDh = row.zdh;
        c.cboZDm = row.zdm;
        c.chkDST = row.dst;
        noon::Form5Variables v;
        // The block is drawn from the variables that ZoneTimeOfLAN leaves in v, so it must run
        // before DisplayLANTime.
        const noon::LANOutcome outcome = noon::ZoneTimeOfLAN(c, v);
        ASSERT_TRUE(outcome.computed);
        core::frame::Canvas canvas(7270, 8520);
        noon::DisplayLANTime(c, v, canvas);
        const auto lines = Lines(canvas);
        // The block always has eight lines; the indexes below depend on that.
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_EQ(lines[0], "         TIME OF LAN");
        EXPECT_EQ(lines[1], row.line2);
        EXPECT_EQ(lines[6], row.line7);
        // The numbers of lines 2, 3 and 4, and the times of lines 6 and 8, line up.
        EXPECT_EQ(DegreeColumn(lines[1]), 21u);
        EXPECT_EQ(DegreeColumn(lines[2]), 21u);
        EXPECT_EQ(DegreeColumn(lines[3]), 21u);
        EXPECT_EQ(lines[5].find('-'), 19u);
        EXPECT_EQ(lines[7].find('-'), 19u);
        // The first text drawn starts at the block's fixed top.
        EXPECT_EQ(canvas.Texts().front().yTwips, noon::kLANBlockTopTwips);
        EXPECT_EQ(canvas.Font().name, "Courier New");
    }
}

TEST(ZoneTimeOfLAN, TimepieceZonesMoveTheZoneTimeNotTheEvent)
{
    // The same LAN at 75 W read on three timepieces: Auto (ZD +5), daylight
    // saving (one hour later) and Manual +0 (UT, near 17:00).
    noon::Form5Controls autoZone = At("75", "W");
    noon::Form5Variables v;
    const noon::LANOutcome plain = noon::ZoneTimeOfLAN(autoZone, v);
    ASSERT_TRUE(plain.computed);
    // The time is compared with 12 h in seconds, so ObservedSeconds gives seconds of the day; the
    // window allows for the Sun being a few minutes late in mid-March.
    const int plainSeconds = noon::ObservedSeconds(plain.txtTime);
    EXPECT_GT(plainSeconds, 12 * 3600);  // mid-March: the Sun is 9 minutes late
    EXPECT_LT(plainSeconds, 12 * 3600 + 15 * 60);

    // A copy of the Auto controls that differs only in the DST box: the same event reads one hour
    // later.
    noon::Form5Controls dst = autoZone;
    dst.chkDST = true;
    const noon::LANOutcome summer = noon::ZoneTimeOfLAN(dst, v);
    EXPECT_EQ(noon::ObservedSeconds(summer.txtTime), plainSeconds + 3600);

    // A timepiece kept on UT (Manual +0) at 75° W reads the event 5 hours later than zone +5.
    noon::Form5Controls manual = autoZone;
    manual.optZDManual = true;
    manual.txtZDh = "+0";
    const noon::LANOutcome ut = noon::ZoneTimeOfLAN(manual, v);
    EXPECT_EQ(noon::ObservedSeconds(ut.txtTime), plainSeconds + 5 * 3600);
    // v is reused across the three calls, so this checks the UT hour left by the last one: 12 h of
    // zone time + 5 gives 17.
    EXPECT_EQ(v.LANUTHour, 17);

    // A second click without changes gives the same.
    EXPECT_EQ(noon::ZoneTimeOfLAN(manual, v).txtTime, ut.txtTime);
}

TEST(ZoneTimeOfLAN, AManualZoneADayAwayIsBroughtIntoTheDay)
{
    // A zone of −13 at 170° W puts the raw zone time of LAN about a day away from the local one;
    // the result must still fall within 0 to 24 hours.
    noon::Form5Controls c = At("170", "W");
    c.optZDManual = true;
    c.txtZDh = "-13";
    noon::Form5Variables v;
    const noon::LANOutcome outcome = noon::ZoneTimeOfLAN(c, v);
    ASSERT_TRUE(outcome.computed);
    EXPECT_GE(v.ZTOfLAN, 0);
    EXPECT_LT(v.ZTOfLAN, 24);
    EXPECT_EQ(outcome.txtTime.substr(0, 2), "12");
    // The program's own time passes the window of the observed time.
    v.LANComputed = -1;
    c.txtTime = outcome.txtTime;
    // buttonShown is the check's way of saying the time passed.
    EXPECT_TRUE(noon::ObservedTimeCheck(c, v).buttonShown);
}

TEST(ZoneTimeOfLAN, LANBeforeNoonUsesThe1100Hour)
{
    // 68 W lies in the east part of zone +5; early November the Sun is 16
    // minutes early: LAN near 11:15.
    noon::Form5Controls c = At("68", "W");
    c.cboDay = "3";
    c.cboMonth = 11;
    noon::Form5Variables v;
    const noon::LANOutcome outcome = noon::ZoneTimeOfLAN(c, v);
    ASSERT_TRUE(outcome.computed);
    // 68° W keeps zone +5 and LAN falls before noon, so the UT hour is 11 + 5 = 16 rather than 17.
    EXPECT_EQ(v.LANUTHour, 16);  // 11:00 of zone +5
    // Below 15°, the increment stays under one hour and is added to 11:00.
    EXPECT_LT(v.GHADifference, 15);
    EXPECT_EQ(outcome.txtTime.substr(0, 4), "1115");
}

TEST(ZoneTimeOfLAN, AnImpossibleDateChangesNothing)
{
    noon::Form5Controls c = At("75", "W");
    c.cboDay = "30";
    c.cboMonth = 2;
    noon::Form5Variables v;
    // The values are set beforehand so the test can show that a refused date leaves them as they
    // were.
    v.LANUTHour = 7;
    v.GHADifference = 3;
    const noon::LANOutcome outcome = noon::ZoneTimeOfLAN(c, v);
    EXPECT_FALSE(outcome.computed);
    EXPECT_EQ(outcome.messages, std::vector<std::string>{"Invalid date"});
    EXPECT_EQ(v.LANUTHour, 7);
    EXPECT_EQ(v.GHADifference, 3);

    // This window's year box takes any key: four characters that are no
    // number are no date either.
    c = At("75", "W");
    // "20a4" has four characters but is no number; it must be refused like an impossible date.
    c.txtYear = "20a4";
    EXPECT_FALSE(noon::ZoneTimeOfLAN(c, v).computed);
}

// ---- The zones of the timepiece and the observed-time check ----------------------

TEST(ObservedTime, ZonesOfTheTimepiece)
{
    struct Row {
        const char* source;
        const char* loDeg;
        const char* loName;
        bool manual;
        const char* zdh;
        const char* zdm;
        bool dst;
        double zd, zdWithMinutes;
    } rows[] = {
        {"30 E in Auto: both -2", "30", "E", false, "-2", "00", false, -2, -2},
        {"3 E in Auto: the box shows -0", "3", "E", false, "-0", "00", false, 0, 0},
        {"Manual +0 at 75 W", "75", "W", true, "+0", "00", false, 5, 0},
        {"Manual -9 30 at 138 E with DST", "138", "E", true, "-9", "30", true, -10, -10.5},
        {"Manual -0 30: the sign comes from the text", "5", "E", true, "-0", "30", false, 0, -0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        noon::Form5Controls c = At(row.loDeg, row.loName);
        // In Auto rows this checks that At's automatic box matches the row's hours, "-0" included
        // for 3° E; in Manual rows it compares the value with itself.
        EXPECT_EQ(c.txtZDh, row.manual ? c.txtZDh : std::string(row.zdh));
        c.optZDManual = row.manual;
        // Auto rows write back the same value; Manual rows put in the timepiece's hours. By the
        // rows, ZD stays the longitude's zone (75° W gives 5) while ZDWithMinutes takes the typed
        // hours and minutes, and DST takes one hour off both (−9 30 becomes −10 and −10.5).
        c.txtZDh = row.zdh;
        c.cboZDm = row.zdm;
        c.chkDST = row.dst;
        const noon::TimepieceZones zones = noon::ObservedZones(c);
        EXPECT_DOUBLE_EQ(zones.ZD, row.zd);
        EXPECT_DOUBLE_EQ(zones.ZDWithMinutes, row.zdWithMinutes);
    }
}

TEST(ObservedTime, CheckOfTheTypedTime)
{
    struct Row {
        const char* source;
        const char* loDeg;
        const char* loName;
        bool manual;
        const char* zdh;
        bool dst;
        bool lanComputed;
        const char* time;
        bool outOfRange, buttonShown, leaves;
    } rows[] = {
        {"before LAN: any time of day shows the button", "75", "W", false, "+5", false, false, "030000", false, true,
         true},
        {"before LAN: hours 25 are marked and show no button", "75", "W", false, "+5", false, false, "250000", true,
         false, true},
        {"after LAN: 11:00:00 is out of the window", "75", "W", false, "+5", false, true, "110000", true, false, false},
        {"after LAN: 11:13:28 is in", "75", "W", false, "+5", false, true, "111328", false, true, true},
        {"after LAN: 12:44:27 is in", "75", "W", false, "+5", false, true, "124427", false, true, true},
        {"after LAN: 12:44:28 is out", "75", "W", false, "+5", false, true, "124428", true, false, false},
        {"DST: 12:13:28 is in", "75", "W", false, "+5", true, true, "121328", false, true, true},
        {"DST: 13:44:27 is in", "75", "W", false, "+5", true, true, "134427", false, true, true},
        {"DST: 12:13:27 is out", "75", "W", false, "+5", true, true, "121327", true, false, false},
        {"Manual +0 at 75 W: 16:50:00 shifts to 11:50:00", "75", "W", true, "+0", false, true, "165000", false, true,
         true},
        {"Manual -3 at 30 E: 12:53:00 shifts to 11:53:00", "30", "E", true, "-3", false, true, "125300", false, true,
         true},
        {"after LAN: 11 h 99 min is no time of day, whatever the window says", "75", "W", false, "+5", false, true,
         "119900", true, false, true},
        {"a shorter text hides the button and may be left", "75", "W", false, "+5", false, true, "1130", false, false,
         true},
        {"an empty text may be left", "75", "W", false, "+5", false, true, "", false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        noon::Form5Controls c = At(row.loDeg, row.loName);
        c.optZDManual = row.manual;
        c.txtZDh = row.zdh;
        c.chkDST = row.dst;
        c.txtTime = row.time;
        noon::Form5Variables v;
        // −1 puts the check after the zone time of LAN, with the window; 0 leaves it before, where
        // any valid time of day passes.
        v.LANComputed = row.lanComputed ? -1 : 0;
        // At 75° W, zone +5, mid-March, the rows put the window at 11:13:28 to 12:44:27 inclusive,
        // and one hour later with DST. A Manual zone moves the typed time by its difference from
        // the longitude's zone: −3 against −2 at 30° E takes 12:53 back to 11:53.
        const noon::ObservedTimeOutcome outcome = noon::ObservedTimeCheck(c, v);
        EXPECT_EQ(outcome.outOfRange, row.outOfRange);
        EXPECT_EQ(outcome.buttonShown, row.buttonShown);
        // By the rows, only a full time that is valid but falls outside the window keeps the entry
        // from being left; an invalid time of day is marked but may be left.
        EXPECT_EQ(noon::ObservedTimeLeaveAllowed(c, v), row.leaves);
        // The reduction runs exactly where the button shows.
        EXPECT_EQ(noon::ObservedTimeUsable(c, v), row.buttonShown);
    }
}

TEST(ObservedTime, TheCheckFollowsTheEntriesAsTheTimeIsTyped)
{
    // 11:53:30 typed at 30 deg E in Auto: the zones are both -2, so UT is 09:53:30.
    noon::Form5Controls c = At("30", "E");
    noon::Form5Variables v;
    // Each prefix is checked as a keystroke would be; short texts must not disturb the zones that
    // the final text sets.
    for (const char* typed : {"1", "11", "115", "1153", "11533", "115330"}) {
        c.txtTime = typed;
        noon::ObservedTimeCheck(c, v);
    }
    // The zones and the longitude are stored by the check even before the zone time of LAN.
    EXPECT_EQ(v.ZD, -2);
    EXPECT_EQ(v.ZDWithMinutes, -2);
    EXPECT_NEAR(v.Lo, 30, 1e-12);
    // Before the zone time of LAN the sixth digit only shows the button; after
    // it the whole check runs and keeps the time.
    v.LANComputed = -1;
    noon::ObservedTimeCheck(c, v);
    // 11:53:30 is 39600 + 3180 + 30 = 42810 seconds, stored only once the full check runs.
    EXPECT_EQ(v.ObservedZTSeconds, 11 * 3600 + 53 * 60 + 30);
}

TEST(ObservedTime, DipShortDistanceWithAComma)
{
    struct Row {
        const char* typed;
        const char* read;  // nullptr: no single reading
    } rows[] = {
        {"0,5", "0.5"}, {"1,25", "1.25"}, {",5", ".5"}, {"12,5", "12.5"}, {"  0.5", "0.5"}, {"1000", "1000"},
        {"", ""},       {"1,000", nullptr}, {"2,500", nullptr}, {"1,2,3", nullptr}, {"1,5.2", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        // A single comma reads as a decimal point, and leading spaces are dropped. Three digits
        // after the comma ("1,000", "2,500") could be a thousands separator, so there is no
        // reading; two commas, or a comma with a point, give none either.
        const auto read = noon::DipShortDistanceText(row.typed);
        if (row.read) {
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(*read, row.read);
        } else {
            // gtest streams the message only when the expectation fails, that is, when read holds
            // a value, so the dereference never touches an empty optional.
            EXPECT_FALSE(read.has_value()) << *read;
        }
    }
}

} // namespace
