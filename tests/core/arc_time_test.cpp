// Arc-time and LMT-ZT conversion: the worked examples of the tool, by hand
// (15 deg of arc an hour: 1' of arc is 4 s of time, 1 s of time is 0.25' of
// arc; the zone meridian is the multiple of 15 deg nearest the longitude),
// compared as the printed lines.

#include "core/tools/noon/arc_time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace noon = core::tools::noon;
using core::frame::Canvas;
using noon::Form10Entries;
using noon::Form10Variables;

// Makes n spaces; n comes in as int so the column arithmetic in the tests needs no casts.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Tahoma 8.25 columns are 75 twips: the arc-to-time line starts at x 940
// (column 13 of the read-back), the time-to-arc line at x 930 (12) and the
// LMT-ZT lines at x 4500 (60).
std::string LeftTime(const std::string& hms) { return Blanks(13) + "Time         " + hms; }
// The leading space puts "Arc" at column 13, the same column as "Time" on the other line.
std::string LeftArc(const std::string& arc) { return Blanks(12) + " Arc          " + arc; }
std::string Right(const std::string& text) { return Blanks(60) + text; }

// Runs Convert and then Display, and returns only the text of each printed line. A row therefore
// checks the rounding and layout together, not the stored numbers.
std::vector<std::string> Converted(const Form10Entries& e)
{
    Form10Variables vars;
    noon::Convert(e, vars);
    Canvas canvas(6990, 2775);
    noon::Display(e, vars, canvas);
    std::vector<std::string> lines;
    for (const auto& line : canvas.TextLines())
        lines.push_back(line.text);
    return lines;
}

// Leaves optArcToTime at its default, which the rows below show selects arc to time. The zone
// boxes stay empty, so only the left half prints.
Form10Entries Arc(std::string deg, std::string min)
{
    Form10Entries e;
    e.txtDeg = std::move(deg);
    e.txtMin = std::move(min);
    e.cboLo = "W";
    return e;
}

// Clearing optArcToTime selects time to arc. txtTime holds six digits, hhmmss.
Form10Entries Time(std::string hhmmss)
{
    Form10Entries e;
    e.optArcToTime = false;
    e.txtTime = std::move(hhmmss);
    e.cboLo = "W";
    return e;
}

// Fills only the zone half, so the left half prints nothing.
Form10Entries Zone(bool lmtToZt, std::string loDeg, std::string loMin, std::string lo, std::string time)
{
    Form10Entries e;
    e.optLMTtoZT = lmtToZt;
    e.txtLoDeg = std::move(loDeg);
    e.txtLoMin = std::move(loMin);
    e.cboLo = std::move(lo);
    e.txtTime2 = std::move(time);
    return e;
}

struct Row {
    const char* source;
    Form10Entries entries;
    std::vector<std::string> lines;
};

TEST(ArcTime, ArcToTimeAndBack)
{
    // Times round to the nearest second, and exact halves round up: 0.125' is 0.5 s, which becomes
    // 1 s. A full day is not wrapped: 359°59.9' is 86160 + 239.6 = 86399.6 s, which rounds to
    // 86400 and prints as 24h00m00s. Going back, 3 s is 0.75', which prints as 00.8.
    const Row rows[] = {
        {"1°00.0' is four minutes", Arc("1", "00.0"), {LeftTime("00h04m00s")}},
        {"0°00.1' is 0.4 s", Arc("0", "00.1"), {LeftTime("00h00m00s")}},
        {"0°00.2' is 0.8 s", Arc("0", "00.2"), {LeftTime("00h00m01s")}},
        {"0°00.125' is exactly half a second: up", Arc("0", ".125"), {LeftTime("00h00m01s")}},
        {"359°59.9' is 86399.6 s", Arc("359", "59.9"), {LeftTime("24h00m00s")}},
        {"245°", Arc("245", ""), {LeftTime("16h20m00s")}},
        {"0 with the minutes empty prints", Arc("0", ""), {LeftTime("00h00m00s")}},
        {"both empty print nothing", Arc("", ""), {}},
        {"000001 is 0.25'", Time("000001"), {LeftArc("0°00.3'")}},
        {"000003 is 0.75'", Time("000003"), {LeftArc("0°00.8'")}},
        {"235959", Time("235959"), {LeftArc("359°59.8'")}},
        {"081200", Time("081200"), {LeftArc("123°00.0'")}},
        {"162000 is exactly 245°", Time("162000"), {LeftArc("245°00.0'")}},
        {"an empty time prints nothing", Time(""), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        EXPECT_EQ(Converted(row.entries), row.lines);
    }
}

TEST(ArcTime, LocalMeanAndZoneTime)
{
    // At 80°W the zone meridian is 75°W, a difference of 5° or 20 minutes of time. LMT to ZT adds
    // it (0000 becomes 0020), and ZT to LMT takes it away and wraps into the day before (2340). A
    // result of exactly 86400 s prints as 24h, and a zone meridian of 0 has no letter.
    const Row rows[] = {
        {"80°W LMT to ZT 000000", Zone(true, "80", "00.0", "W", "000000"),
         {Right("ZT         00h20m00s"), Right("ZM             75 °W")}},
        {"80°W ZT to LMT 000000: the day before", Zone(false, "80", "00.0", "W", "000000"),
         {Right("LMT        23h40m00s"), Right("ZM             75 °W")}},
        {"1°W LMT to ZT 235600: X is 86400 exactly", Zone(true, "1", "00.0", "W", "235600"),
         {Right("ZT         24h00m00s"), Right("ZM             0 °")}},
        {"75°00.2'W (0.8 s) LMT to ZT 005959: both carry", Zone(true, "75", "00.2", "W", "005959"),
         {Right("ZT         01h00m00s"), Right("ZM             75 °W")}},
        {"75°00.2'W LMT to ZT 235959", Zone(true, "75", "00.2", "W", "235959"),
         {Right("ZT         24h00m00s"), Right("ZM             75 °W")}},
        {"1°E LMT to ZT 120000: no letter for ZM 0", Zone(true, "1", "00.0", "E", "120000"),
         {Right("ZT         11h56m00s"), Right("ZM             0 °")}},
        {"180°W", Zone(true, "180", "", "W", "120000"),
         {Right("ZT         12h00m00s"), Right("ZM             180 °W")}},
        {"180°E", Zone(false, "180", "", "E", "120000"),
         {Right("LMT        12h00m00s"), Right("ZM             180 °E")}},
        {"only the degrees: the conversion of 000000", Zone(true, "30", "", "W", ""),
         {Right("ZT         00h00m00s"), Right("ZM             30 °W")}},
        {"half a second: up", Zone(true, "0", ".125", "W", "000000"),
         {Right("ZT         00h00m01s"), Right("ZM             0 °")}},
        {"half a second back into the day before: up", Zone(false, "0", ".125", "W", "000000"),
         {Right("LMT        24h00m00s"), Right("ZM             0 °")}},
        {"157°30'E: ZM 165 E, 30 minutes of time", Zone(true, "157", "30", "E", "060000"),
         {Right("ZT         06h30m00s"), Right("ZM             165 °E")}},
        {"all empty print nothing", Zone(true, "", "", "W", ""), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        EXPECT_EQ(Converted(row.entries), row.lines);
    }
}

// The left half's text is padded out to column 60 and the ZT text follows it on the same line.
// Only the ZM line stays separate.
TEST(ArcTime, BothHalvesOnOneLine)
{
    Form10Entries e = Zone(true, "80", "00.0", "W", "000000");
    e.txtDeg = "1";
    const std::string left = LeftTime("00h04m00s");
    EXPECT_EQ(Converted(e), (std::vector<std::string>{left + Blanks(60 - static_cast<int>(left.size())) +
                                                          "ZT         00h20m00s",
                                                      Right("ZM             75 °W")}));
}

TEST(ArcTime, ZoneMeridian)
{
    struct ZRow {
        const char* deg;
        const char* min;
        const char* name;
        int zm;
        double lo;
    };
    // West longitudes and meridians are positive and east ones negative. Halves round away from
    // zero: 7.5°W is half a zone and gives 15, and 172.5°E is 11.5 zones and gives -180. 7°29.9'W
    // gives 0.
    const ZRow rows[] = {
        {"7", "30.0", "W", 15, 7.5},     {"7", "29.9", "W", 0, 7 + 29.9 / 60}, {"172", "30.0", "E", -180, -172.5},
        {"22", "30", "E", -30, -22.5},   {"180", "", "W", 180, 180},         {"", "", "W", 0, 0},
    };
    for (const ZRow& r : rows) {
        Form10Entries e = Zone(true, r.deg, r.min, r.name, "");
        Form10Variables vars;
        // ZMCalc is called directly to read ZM and Lo, without printing anything.
        noon::ZMCalc(e, vars);
        EXPECT_EQ(vars.ZM, r.zm) << r.deg << " " << r.min << " " << r.name;
        EXPECT_NEAR(vars.Lo, r.lo, 1e-12) << r.deg << " " << r.min << " " << r.name;
    }
}

TEST(ArcTime, TheLeftHalfComputesOnlyItsSelectedConversion)
{
    Form10Variables vars;
    // 245° is 980 minutes of time, which is 16h20m.
    noon::Convert(Arc("245", ""), vars);
    EXPECT_EQ(vars.TimeH, 16);
    EXPECT_EQ(vars.TimeM, 20);
    Form10Entries e = Time("000003");
    e.txtDeg = "1";  // hidden arc entries are not converted
    noon::Convert(e, vars);
    EXPECT_EQ(vars.TimeH, 16);
    EXPECT_EQ(vars.TimeM, 20);
    EXPECT_EQ(vars.ArcDeg, 0);
    // ArcMin holds the minutes already rounded to a tenth: 3 s is 0.75', held as 0.8.
    EXPECT_FLOAT_EQ(vars.ArcMin, 0.8f);
}

TEST(ArcTime, TheLongitudeBoxHoldsTheFocus)
{
    struct HRow {
        const char* deg;
        const char* min;
        bool held;
    };
    // The box holds the focus only above 180°, whether by minutes (180°00.1') or by degrees (181).
    // Exactly 180° and empty boxes let it go.
    const HRow rows[] = {{"180", "", false}, {"180", "0.0", false}, {"180", "0.1", true}, {"181", "", true},
                         {"179", "59.9", false}, {"", "", false}};
    for (const HRow& r : rows)
        EXPECT_EQ(noon::LongitudeHeld(r.deg, r.min), r.held) << r.deg << " " << r.min;
}

} // namespace
