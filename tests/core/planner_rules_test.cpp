// The planner's rules one by one: the altitude and azimuth in whole degrees,
// the row values of the data sheet, the sort and the azimuth window of the
// lists, the magnitude classes, the Day/Twilight/Night box, the Sun-Moon
// fix's tests and box, the Moon's event lines, and the order of the buttons'
// steps with their refusals.

#include "core/tools/planner/body_positions.h"
#include "core/tools/planner/form2_variables.h"
#include "core/tools/planner/moon_rise_set.h"
#include "core/tools/planner/planner_paths.h"
#include "core/tools/planner/planner_rules.h"
#include "core/tools/planner/sun_moon_fix.h"
#include "core/tools/planner/twilights.h"
#include "core/tools/planner/visible_lists.h"
#include "planner_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace pl = core::tools::planner;
using planner_test::Entries;
using planner_test::Lines;
using planner_test::NewCanvas;

// The home port of the favourites' example, 41 05.3 N 71 30.0 W, zone +5.
pl::Form2Controls HomePort(int year, int month, int day, std::string time = "2030", bool dst = true)
{
    // Auto zone mode (manual false) with zone minutes 00. Daylight saving is on unless the caller
    // passes false, and the planning time defaults to 2030.
    return Entries(year, month, day, "41", "05.3", "N", "71", "30.0", "W", "+5", std::move(time), "00", false, dst);
}

// ---- AltAz ---------------------------------------------------------------------

/// A body on the equator's meridian seen from latitude 0: its altitude is
/// 90 - |Dec| exactly, its azimuth 0 (north of the zenith).
pl::Form2Variables OnTheMeridian(double decDeg, bool riseSet)
{
    pl::Form2Variables v;
    v.Lat = 0;
    v.Lo = 0;
    // GAST equal to RA with Lo 0 puts the body's hour angle at zero, so it sits on the meridian.
    // With Lat 0 its altitude is 90 minus the declination's size.
    v.GAST = 100;
    v.RA = 100;
    v.Dec = decDeg;
    v.RiseSetMode = riseSet;
    v.BodyZn = 123;  // left by an earlier body
    return v;
}

TEST(PlannerAltAz, AltitudeRoundsToWholeDegreesAndBelowTheHorizonIsMinusOne)
{
    struct Case {
        double altitude;
        bool riseSet;
        double hc;
        double zn;  // 123: kept from the body before
    };
    const Case cases[] = {
        {0.49, false, 0, 0},    // not listed: BodyHc 0
        {0.51, false, 1, 0},    // listed
        {-0.3, false, -1, 123}, // below the horizon: azimuth not written
        {-0.3, true, 0, 0},     // the rise/set run computes it like any other
        {-5.2, true, -5, 0},
        {45.5001, false, 46, 0},
    };
    for (const Case& c : cases) {
        // Dec = 90 - altitude, so altitude 0.51 becomes Dec 89.49, north of the zenith at latitude
        // 0. That is why every written azimuth is 0.
        pl::Form2Variables v = OnTheMeridian(90 - c.altitude, c.riseSet);
        pl::AltAz(v);
        EXPECT_EQ(v.BodyHc, c.hc) << "altitude " << c.altitude;
        EXPECT_EQ(v.BodyZn, c.zn) << "altitude " << c.altitude;
    }
}

// GAST one degree past RA makes LHA 1 W. Azimuth 359.82 rounds up to 360 and stays 360 rather than
// becoming 0; altitude 9.998 rounds to 10.
TEST(PlannerAltAz, AzimuthJustWestOfNorthIs360AndTheZenithStaysFinite)
{
    // Dec 80 N, LHA 1 W, latitude 0: altitude 9.998, azimuth 359.82 (spherical
    // triangle worked by hand: cos Z = sin Dec / cos h).
    pl::Form2Variables v = OnTheMeridian(80, false);
    v.GAST = 101;
    pl::AltAz(v);
    EXPECT_EQ(v.BodyHc, 10);
    EXPECT_EQ(v.BodyZn, 360);

    // At the zenith and at the pole the quotients are kept finite.
    for (const double lat : {0.0, pl::kPoleLatitude, -pl::kPoleLatitude}) {
        pl::Form2Variables z = OnTheMeridian(lat, false);
        z.Lat = lat;
        pl::AltAz(z);
        EXPECT_EQ(z.BodyHc, 90) << lat;
        EXPECT_TRUE(std::isfinite(z.BodyZn)) << lat;
    }
}

// ---- Row values ------------------------------------------------------------

TEST(PlannerRows, MinutesThatRoundTo60CarryIntoTheDegrees)
{
    // Rows is indexed by BodyRow, so GHADec writes this body's values into Rows[3].
    pl::Form2Variables v;
    v.BodyRow = 3;
    v.RA = 359.9996;   // 359 deg 59.98' rounds to 360 deg 00.0', shown 0
    v.GAST = 10.9995;  // GHA 11 deg 00.0' after the carry (10.9999 - 359.9996 + 360)
    // A south declination too small to show keeps the name S while Dec reads 0.0.
    v.Dec = -0.04;
    pl::GHADec(v);
    const pl::BodyRowValues& r = v.Rows[3];
    // RA 359.9996 is 359 deg 59.976', whose minutes round to 60.0. The carry makes RA 360 with its
    // degrees shown as 0, and SHA comes out 0 here (and 360 when RA is 0 below).
    EXPECT_EQ(r.RADeg, 0);
    EXPECT_EQ(r.RAMin, 0);
    EXPECT_EQ(r.RA, 360.0);
    EXPECT_EQ(r.SHA, 0.0);
    // GHA is 10.9995 - 359.9996 + 360 = 10.9999, that is 10 deg 59.994'. Its minutes round to 60.0
    // and carry into 11 deg 00.0'.
    EXPECT_EQ(r.GHADeg, 11);
    EXPECT_EQ(r.GHAMin, 0);
    EXPECT_EQ(r.DecName, "S");
    EXPECT_EQ(r.Dec, 0.0);

    // RA exactly 0 does not wrap, so SHA reads 360. A declination of exactly 0 takes a blank name
    // instead of N or S.
    v.RA = 0;
    v.Dec = 0;
    pl::GHADec(v);
    EXPECT_EQ(v.Rows[3].SHA, 360.0);
    EXPECT_EQ(v.Rows[3].DecName, " ");
}

// ---- Lists -----------------------------------------------------------------------

pl::VisibleEntry Entry(const char* name, int zn, int hc = 30) { return {name, " 1.0", zn, "", hc}; }

// Two entries at azimuth 5 come out swapped (5b before 5a), so equal keys do not keep their order.
// In the second list 360 sorts after 0 and 45 and is not treated as 0. Entry leaves ZnText empty,
// so the three-digit texts (001, 045) are written by Sorting.
TEST(PlannerLists, SortExchangesWholeEntriesSoEqualAzimuthsMayTradePlaces)
{
    pl::Form2Variables v;
    v.FirstList.Entries = {Entry("5a", 5), Entry("5b", 5), Entry("one", 1)};
    v.SecondList.Entries = {Entry("b", 360), Entry("a", 0), Entry("c", 45)};
    pl::Sorting(v);
    std::vector<std::string> first;
    for (const auto& e : v.FirstList.Entries)
        first.push_back(e.Name + " " + e.ZnText);
    EXPECT_EQ(first, (std::vector<std::string>{"one 001", "5b 005", "5a 005"}));
    std::vector<std::string> second;
    for (const auto& e : v.SecondList.Entries)
        second.push_back(e.ZnText);
    EXPECT_EQ(second, (std::vector<std::string>{"000", "045", "360"}));
}

// Both bounds are inclusive. When low exceeds high the window wraps through north: 300 to 60 holds
// 300 through 360 and 0 through 60, but not 61 or 299. Azimuths 0 and 360 both count as north, so
// 360 to 0 holds only those two. Equal bounds hold a single azimuth.
TEST(PlannerLists, AzimuthWindow)
{
    struct Case {
        int low, high, zn;
        bool inside;
    };
    const Case cases[] = {
        {0, 360, 0, true},    {0, 360, 360, true},   {300, 60, 300, true}, {300, 60, 360, true},
        {300, 60, 0, true},   {300, 60, 60, true},   {300, 60, 61, false}, {300, 60, 299, false},
        {90, 90, 90, true},   {90, 90, 91, false},   {360, 0, 0, true},    {360, 0, 360, true},
        {360, 0, 180, false}, {90, 270, 45, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pl::InAzimuthWindow(c.zn, c.low, c.high), c.inside) << c.low << " to " << c.high << ": " << c.zn;
}

// With the window 300 to 60 every entry (030, 310, 330) is inside. Altitudes 14 and 76 print plain
// while 15 and 75 print bold, so the bold band includes both its ends.
TEST(PlannerLists, TablesPrintOnlyTheWindowBoldBetween15And75)
{
    pl::Form2Variables v;
    v.FirstList.Entries = {Entry("Vega", 30, 14), Entry("Deneb", 30, 15), Entry("Altair", 310, 75),
                           Entry("Spica", 330, 76)};
    pl::Sorting(v);
    pl::Form2Controls c;
    c.txtLowAz = "300";
    c.txtHighAz = "60";
    auto canvas = NewCanvas();
    canvas.SetFontName("Arial");
    pl::DisplayFirst(c, v, canvas);
    pl::DisplaySecond(c, v, canvas);  // empty: title and header only
    // Lines from y 3500 to 8000 are the titles, the header, then one row per entry. The empty
    // second list adds its title and header on the same lines but no row.
    EXPECT_EQ(Lines(canvas, 3500, 8000), (std::vector<std::string>{
        "1st Magnitude Stars and Solar System Objects                2nd Magnitude Stars",
        "Body               Zn\u00B0        h\u00B0        Mag.    Body               Zn\u00B0        h\u00B0        Mag.",
        "Vega               030        14         1.0",
        "Deneb              030        15         1.0",
        "Altair             310        75         1.0",
        "Spica              330        76         1.0",
    }));
    // Texts at x 0 below y 3700 are the first list's names; their font's bold flag shows the
    // altitude band.
    std::vector<std::pair<std::string, bool>> bold;
    for (const auto& t : canvas.Texts())
        if (t.yTwips > 3700 && t.yTwips < 8000 && t.xTwips == 0)
            bold.emplace_back(t.text, t.font.bold);
    EXPECT_EQ(bold, (std::vector<std::pair<std::string, bool>>{
                        {"Vega", false}, {"Deneb", true}, {"Altair", true}, {"Spica", false}}));

    // 90 to 270 leaves every entry out, and no blank line stands for them.
    c.txtLowAz = "90";
    c.txtHighAz = "270";
    auto narrow = NewCanvas();
    narrow.SetFontName("Arial");
    pl::DisplayFirst(c, v, narrow);
    EXPECT_EQ(Lines(narrow, 3500, 8000).size(), 2u);
}

// 1.54 is class 1 but 1.55 belongs to no class, and the same holds for 2.55 and 3.55: a value on a
// bound falls between classes. 2.0, 3.0 and 4.1 land in classes 2, 3 and 4.
TEST(PlannerLists, MagnitudeClassesExcludeTheBoundsAndReadTheLeadingNumber)
{
    EXPECT_EQ(pl::HelperClass(1.54), 1);
    EXPECT_EQ(pl::HelperClass(1.55), 0);
    EXPECT_EQ(pl::HelperClass(2.0), 2);
    EXPECT_EQ(pl::HelperClass(2.55), 0);
    EXPECT_EQ(pl::HelperClass(3.0), 3);
    EXPECT_EQ(pl::HelperClass(3.55), 0);
    EXPECT_EQ(pl::HelperClass(4.1), 4);

    // Betelgeuse (" 0.1-1.2") and the star entries that are numbers class as
    // first magnitude in both epochs.
    for (const int year : {2005, 2006}) {
        pl::Form2Variables v;
        v.UTYear = year;
        // StarMagnitudes fills MagnitudeText for the epoch chosen by UTYear. Num reads the leading
        // number of each text, so a range such as ' 0.1-1.2' counts by its first value.
        pl::StarMagnitudes(v);
        for (const int code : {16, 17, 18, 38})
            EXPECT_LT(static_cast<float>(pl::Num(v.MagnitudeText[static_cast<std::size_t>(code)])), pl::kFirstBound)
                << year << " code " << code;
    }
}

TEST(PlannerLists, StarMagnitudesFollowTheUTYearOfThePlanningInstant)
{
    // Achernar is " 0.6" up to 2005 and " 0.5" after it.
    struct Case {
        pl::Form2Controls entries;
        const char* achernar;
    };
    // The epoch follows the UT date, not the zone date. 31 Dec 2005 1800 in zone +5 is UT 2300 on
    // the same day, so Achernar still reads ' 0.6'. 2200 crosses into 2006 and reads ' 0.5'.
    const Case cases[] = {
        // 31 Dec 2005 2200 in zone +5: UT 1 Jan 2006 0300.
        {Entries(2005, 12, 31, "41", "05.3", "N", "71", "30.0", "W", "+5", "2200"), " 0.5"},
        {Entries(2005, 12, 31, "41", "05.3", "N", "71", "30.0", "W", "+5", "1800"), " 0.6"},
        // 1 Jan 2006 0500 in zone -10: UT 31 Dec 2005 1900.
        {Entries(2006, 1, 1, "33", "52.0", "S", "151", "13.0", "E", "-10", "0500"), " 0.6"},
    };
    for (const Case& c : cases) {
        pl::Form2Variables v;
        auto canvas = NewCanvas();
        // DataPath converts the entries to UT and fills MagnitudeText on v; index 5 is the
        // Achernar entry.
        ASSERT_TRUE(pl::DataPath(c.entries, v, canvas).computed);
        EXPECT_EQ(v.MagnitudeText[5], c.achernar) << c.entries.cboDay << " " << c.entries.txtTime;
    }
}

// ---- Day/Twilight/Night ----------------------------------------------------------

TEST(PlannerWarning, PlanningTimeAgainstTheTable)
{
    // PhenomenonTimes[0] is unused. The cases place the class changes at [2] 0415 (night to
    // twilight), [4] 0526 (twilight to day), [5] 2000 (day to twilight) and [7] 2111 (twilight to
    // night). Each boundary time belongs to the later class.
    pl::Form2Variables v;
    v.PhenomenonTimes = {"", "0330", "0415", "0454", "0526", "2000", "2031", "2111", "2156"};
    v.Lo = 71.5;
    v.ZD = 4;  // daylight saving: every time moves by one hour, the classes stay
    struct Case {
        const char* time;
        pl::TimeClass expected;
    };
    const Case cases[] = {
        {"0414", pl::TimeClass::Night},    {"0415", pl::TimeClass::Twilight}, {"0525", pl::TimeClass::Twilight},
        {"0526", pl::TimeClass::Day},      {"1959", pl::TimeClass::Day},      {"2000", pl::TimeClass::Twilight},
        {"2110", pl::TimeClass::Twilight}, {"2111", pl::TimeClass::Night},    {"0000", pl::TimeClass::Night},
    };
    for (const Case& c : cases) {
        // HomePort keeps daylight saving on, matching ZD 4 above.
        pl::Form2Controls controls = HomePort(2024, 5, 17, c.time);
        const pl::WarningBox box = pl::Warning(controls, v);
        EXPECT_TRUE(box.show);
        EXPECT_EQ(pl::TimeClassText(box.timeClass), pl::TimeClassText(c.expected)) << c.time;
    }
    // An empty planning time hides the box instead of classing an instant.
    pl::Form2Controls empty = HomePort(2024, 5, 17, "");
    EXPECT_FALSE(pl::Warning(empty, v).show);
}

TEST(PlannerWarning, WithoutTwilightTheSunsAltitudeDecides)
{
    // 78 N 15 E in the midnight sun (the whole table "----"): the Sun stands
    // about 11 degrees high at midnight, so every hour is day. 80 N in
    // December: the Sun stays below -12 all day.
    struct Case {
        pl::Form2Controls entries;
        pl::TimeClass expected;
    };
    const Case cases[] = {
        {Entries(2024, 6, 14, "78", "00.0", "N", "15", "00.0", "E", "-1", "0000"), pl::TimeClass::Day},
        {Entries(2024, 6, 14, "78", "00.0", "N", "15", "00.0", "E", "-1", "1200"), pl::TimeClass::Day},
        {Entries(2024, 12, 21, "80", "00.0", "N", "15", "00.0", "E", "-1", "1200"), pl::TimeClass::Night},
        // 70 N in December: the table has times (the transit for sunrise and
        // sunset); noon is twilight by the table itself.
        {Entries(2024, 12, 21, "70", "00.0", "N", "20", "00.0", "E", "-1", "1200"), pl::TimeClass::Twilight},
    };
    for (const Case& c : cases) {
        pl::Form2Variables v;
        auto canvas = NewCanvas();
        // TwilightPath fills PhenomenonTimes on v. Warning then classes the entries' own planning
        // time against them, or by the Sun's altitude where the table has no twilight.
        ASSERT_TRUE(pl::TwilightPath(c.entries, v, canvas).computed);
        EXPECT_EQ(pl::TimeClassText(pl::Warning(c.entries, v).timeClass), pl::TimeClassText(c.expected))
            << c.entries.txtLDeg << " " << c.entries.cboMonth << " " << c.entries.txtTime;
    }
}

// ---- Twilight table rules ------------------------------------------------------------

TEST(PlannerTwilights, PolesComputeAsJustOffThePoleAndPrintNoNumberThatIsNotOne)
{
    // Latitude 90 is entered with empty minutes. The run must still compute, store the latitude's
    // size as kPoleLatitude rather than 90, and print no 'nan' or 'inf' text on the canvas.
    for (const char* ns : {"N", "S"}) {
        pl::Form2Variables v;
        auto canvas = NewCanvas();
        const pl::Form2Controls c = Entries(2024, 3, 20, "90", "", ns, "0", "", "W", "+0", "1200");
        ASSERT_TRUE(pl::ListPath(c, v, canvas).computed) << ns;
        EXPECT_EQ(std::fabs(v.Lat), pl::kPoleLatitude) << ns;
        for (const auto& line : canvas.TextLines()) {
            EXPECT_EQ(line.text.find("nan"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("inf"), std::string::npos) << line.text;
        }
    }
}

TEST(PlannerTwilights, SunBelowTheCivilAltitudeAllDayPrintsTheTransitForSunriseAndSunset)
{
    // 70 N on 21 December: the Sun culminates near -3.4 degrees. The
    // twilights have times; sunrise and sunset both print the upper transit,
    // each with its azimuth (due south, give or take the degree).
    pl::Form2Variables v;
    auto canvas = NewCanvas();
    ASSERT_TRUE(pl::TwilightPath(Entries(2024, 12, 21, "70", "00.0", "N", "20", "00.0", "E", "-1"), v, canvas).computed);
    // Indices 1 to 3 and 6 to 8 are the twilight times. Indices 4 and 5 are sunrise and sunset,
    // which here both hold the transit time.
    for (int k : {1, 2, 3, 6, 7, 8})
        EXPECT_NE(v.PhenomenonTimes[static_cast<std::size_t>(k)], "----") << k;
    EXPECT_EQ(v.PhenomenonTimes[4], v.PhenomenonTimes[5]);
    EXPECT_LE(std::abs(std::stoi(v.SunriseAzText) - 180), 1);
    EXPECT_LE(std::abs(std::stoi(v.SunsetAzText) - 180), 1);
    // Lines from y 1100 to 2350 hold the table; the third and sixth carry the two transit prints,
    // each followed by ' (Zn '. The two times are equal, so either index finds them.
    const auto lines = Lines(canvas, 1100, 2350);
    EXPECT_NE(lines[2].find(v.PhenomenonTimes[5] + " (Zn "), std::string::npos) << lines[2];
    EXPECT_NE(lines[5].find(v.PhenomenonTimes[4] + " (Zn "), std::string::npos) << lines[5];
}

TEST(PlannerTwilights, DaylightSavingMovesEveryTimeByAnHour)
{
    pl::Form2Variables standard;
    pl::Form2Variables summer;
    auto a = NewCanvas();
    auto b = NewCanvas();
    pl::TwilightPath(HomePort(2024, 5, 17, "", false), standard, a);
    pl::TwilightPath(HomePort(2024, 5, 17, "", true), summer, b);
    // Turns hhmm text into minutes after midnight: '0526' gives 5 * 60 + 26 = 326.
    const auto minutes = [](const std::string& t) { return std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(2)); };
    // Each summer time must equal the standard time plus 60 minutes, within one minute of rounding
    // either way. The sunrise azimuth may differ by one degree.
    for (std::size_t k = 1; k <= 8; ++k)
        EXPECT_LE(std::abs(minutes(summer.PhenomenonTimes[k]) - minutes(standard.PhenomenonTimes[k]) - 60), 1) << k;
    EXPECT_LE(std::abs(std::stoi(summer.SunriseAzText) - std::stoi(standard.SunriseAzText)), 1);
}

// ---- Paths -----------------------------------------------------------------------

TEST(PlannerPaths, DisplaysRefuseAnEmptyPlanningTimeAndAnImpossibleDate)
{
    using Path = pl::PathOutcome (*)(const pl::Form2Controls&, pl::Form2Variables&, core::frame::Canvas&);
    // The data, chart and list displays share these refusals; the twilight button's refusals are
    // tested in the next test.
    for (const Path path : {Path(&pl::DataPath), Path(&pl::ChartPath), Path(&pl::ListPath)}) {
        pl::Form2Variables v;
        auto canvas = NewCanvas();
        // A text printed beforehand shows that a refused run neither clears the canvas nor prints
        // on it.
        canvas.Print({"kept"});
        const pl::PathOutcome noTime = path(HomePort(2024, 5, 17, ""), v, canvas);
        EXPECT_EQ(noTime.messages, std::vector<std::string>{std::string(pl::kEnterDesiredZT)});
        EXPECT_TRUE(noTime.focusPlanningTime);
        EXPECT_FALSE(noTime.computed);
        // BodyListMode is set even though the run was refused.
        EXPECT_TRUE(v.BodyListMode);

        // Feb 31 is accepted by the day box but names no real date. The v from the refused run
        // above is reused, and DateError reads 0 afterwards.
        pl::Form2Controls feb31 = HomePort(2024, 2, 31, "1200");
        const pl::PathOutcome badDate = path(feb31, v, canvas);
        EXPECT_EQ(badDate.messages, std::vector<std::string>{std::string(pl::kInvalidDate)});
        EXPECT_FALSE(badDate.computed);
        EXPECT_EQ(v.DateError, 0);
        ASSERT_EQ(canvas.Texts().size(), 1u);  // nothing cleared, nothing printed
        EXPECT_EQ(canvas.Texts()[0].text, "kept");
    }
}

TEST(PlannerPaths, TwilightButtonKeepsItsFlagsAndEmptiesThePlanningTimeFromTheSecondPress)
{
    pl::Form2Variables v;
    auto canvas = NewCanvas();
    // Feb 30 with the default 2030 time is refused with the invalid-date message.
    const pl::PathOutcome bad = pl::TwilightPath(HomePort(2024, 2, 30), v, canvas);
    EXPECT_EQ(bad.messages, std::vector<std::string>{std::string(pl::kInvalidDate)});
    EXPECT_TRUE(v.RiseSetMode);  // stays set until a twilight run ends
    EXPECT_FALSE(v.BodyListMode);

    const pl::PathOutcome first = pl::TwilightPath(HomePort(2024, 5, 17), v, canvas);
    // The first successful press leaves the planning time alone. The state it leaves on v makes
    // the next press ask for the time to be emptied.
    EXPECT_TRUE(first.computed && first.twilightStage && first.hideTimeClass);
    EXPECT_FALSE(first.clearPlanningTime);
    EXPECT_FALSE(v.RiseSetMode);
    EXPECT_TRUE(v.BodyListMode);
    // A second press on the same v now sets clearPlanningTime.
    EXPECT_EQ(pl::TwilightPath(HomePort(2024, 5, 17), v, canvas).clearPlanningTime, true);

    // A display in between runs the twilights without emptying the time.
    EXPECT_FALSE(pl::DataPath(HomePort(2024, 5, 17), v, canvas).clearPlanningTime);
    EXPECT_FALSE(v.BodyListMode);
    // DataPath leaves ChartShown at 0. ChartPath sets it to -1 and asks for the Sun-Moon box to be
    // hidden.
    EXPECT_EQ(v.ChartShown, 0);
    EXPECT_TRUE(pl::ChartPath(HomePort(2024, 5, 17), v, canvas).hideFixBox);
    EXPECT_EQ(v.ChartShown, -1);
    EXPECT_EQ(v.Body, 0);  // the helper stars were computed as stars
}

// ---- Sun-Moon fix ------------------------------------------------------------------

TEST(PlannerFix, CrossingAngleFoldsIntoHalfATurn)
{
    // The cases fit this rule: take the size of the two azimuths' difference and, when it is above
    // 180, subtract 180. 10 and 280 differ by 270, giving 90. 10 and 325 give 315, then 135. 200
    // and 10 give 190, then 10. A difference of exactly 180 stays 180.
    EXPECT_EQ(pl::CrossingAngleOf(10, 190), 180);
    EXPECT_EQ(pl::CrossingAngleOf(10, 280), 90);
    EXPECT_EQ(pl::CrossingAngleOf(10, 325), 135);
    EXPECT_EQ(pl::CrossingAngleOf(10, 326), 136);
    EXPECT_EQ(pl::CrossingAngleOf(200, 10), 10);
}

TEST(PlannerFix, BoxTextsForAFixNoFixAndThePolarDay)
{
    struct Case {
        const char* name;
        pl::Form2Controls entries;
        std::vector<std::string> box;
    };
    // Midnight sun at 78 N, with the minimum altitude lowered to 5.
    pl::Form2Controls polar = Entries(2024, 6, 14, "78", "00.0", "N", "15", "00.0", "E", "-1", "1200");
    polar.txtMinimumAltitude = "5";
    // Same date as the first case, narrowed to azimuths 90 to 180.
    pl::Form2Controls narrow = HomePort(2024, 5, 13);
    narrow.txtLowAz = "90";
    narrow.txtHighAz = "180";
    const Case cases[] = {
        {"fix", HomePort(2024, 5, 13),
         {"     Acceptable Sun-Moon fix from ", "                   1139 to 1829.", "   Moon from 32% to 35% illuminated."}},
        {"no fix", HomePort(2024, 5, 17),
         {" No acceptable Sun-Moon fix this date,", " location, azimuth range, and", " minimum altitude."}},
        // The Moon comes round to 090 only after the Sun has passed 180.
        {"window", narrow,
         {" No acceptable Sun-Moon fix this date,", " location, azimuth range, and", " minimum altitude."}},
        // Midnight sun: the scan runs through the whole day, and a fix that
        // starts at 0000 is a fix.
        {"polar day", polar,
         {"     Acceptable Sun-Moon fix from ", "                   0000 to 2305.", "   Moon from 48% to 57% illuminated."}},
    };
    for (const Case& c : cases) {
        pl::Form2Variables v;
        auto canvas = NewCanvas();
        // ListPath prints the lists together with the Sun-Moon box in the lower right of the
        // canvas.
        ASSERT_TRUE(pl::ListPath(c.entries, v, canvas).computed) << c.name;
        // The box's lines, each the items printed from x 7345 on.
        std::vector<std::string> box;
        // Items at x 7345 or more and y 7700 or more belong to the box. Consecutive items on one y
        // join into one line, and a change of y starts the next. lineY starts at -1, so the first
        // item always opens a line.
        double lineY = -1;
        for (const auto& t : canvas.Texts()) {
            if (t.xTwips < 7345 || t.yTwips < 7700)
                continue;
            if (t.yTwips != lineY)
                box.emplace_back();
            box.back() += t.text;
            lineY = t.yTwips;
        }
        EXPECT_EQ(box, c.box) << c.name;
    }
}

TEST(PlannerFix, ASunThatNeverSetsIsScannedThroughTheWholeDay)
{
    // 80 30 N 100 E on 25 June 2031: the Sun never sets (the reference
    // table's row), and its lower transit falls near 00:22:30, where the
    // searches of sunrise and sunset round to both neighbouring minutes.
    pl::Form2Variables v;
    auto canvas = NewCanvas();
    const pl::Form2Controls c = Entries(2031, 6, 25, "80", "30.0", "N", "100", "00.0", "E", "-7", "1200");
    ASSERT_TRUE(pl::ListPath(c, v, canvas).computed);
    EXPECT_EQ(v.PhenomenonTimes[4], "----");
    EXPECT_EQ(v.PhenomenonTimes[5], "----");
    // The scan bounds are seconds of the day. The scan starts at 0 and its last step begins one
    // step before 86400, so it covers the whole day.
    EXPECT_EQ(v.ScanStart, 0);
    EXPECT_EQ(v.ScanEnd, 86400 - pl::kFixStepSeconds);
}

// ---- Moon's row ---------------------------------------------------------------------

TEST(PlannerMoon, EventLinesStandAtTheirColumnsAndTheNoEventTextFollows)
{
    struct Case {
        const char* name;
        pl::Form2Controls entries;
        std::vector<std::pair<double, std::string>> texts;  // x (twips) and text of each event line
    };
    const Case cases[] = {
        {"rise and set", HomePort(2024, 5, 13),
         {{0, "Moonset at ZT 0100, Zn 305\u00B0"}, {2650, "Moonrise at ZT 1007, Zn 057\u00B0"}}},
        {"rise only", HomePort(2024, 1, 17, "", false),
         {{0, "Moonrise at ZT 1049, Zn 080\u00B0"}, {2650, "No moonset this date."}}},
        {"set only", HomePort(2024, 1, 3, "", false),
         {{0, "Moonset at ZT 1117, Zn 267\u00B0"}, {2650, "No moonrise this date."}}},
        {"rising twice", Entries(2024, 6, 5, "64", "00.0", "N", "20", "00.0", "E", "-1"),
         {{0, "Moonrise at ZT 0026, Zn 031\u00B0"},
          {2650, "Moonset at ZT 2208, Zn 348\u00B0"},
          {5300, "Moonrise at ZT 2345, Zn 009\u00B0"}}},
        {"up all day", Entries(2024, 1, 21, "70", "00.0", "N", "20", "00.0", "E", "-1"), {{0, "Moon up all day."}}},
        {"down all day", Entries(2024, 1, 8, "70", "00.0", "N", "20", "00.0", "E", "-1"), {{0, "Moon down all day."}}},
    };
    for (const Case& c : cases) {
        pl::Form2Variables v;
        auto canvas = NewCanvas();
        ASSERT_TRUE(pl::TwilightPath(c.entries, v, canvas).computed) << c.name;
        // Each event is one print position; its pieces follow each other.
        std::vector<std::pair<double, std::string>> got;
        double lineY = -1;
        for (const auto& t : canvas.Texts()) {
            // Only texts from the Moon's row down to y 3500, left of the illumination column,
            // count as event text.
            if (t.yTwips < pl::kMoonRowTwips || t.yTwips >= 3500 || t.xTwips >= pl::kIlluminationLeftTwips)
                continue;
            // A piece joins the previous event when it is on the same y, to its right, and under
            // 2500 twips from that event's start. Event columns are 2650 apart, so a piece at x
            // 2650 opens a new event.
            const bool continues = !got.empty() && t.yTwips == lineY &&
                                   t.xTwips > got.back().first && t.xTwips - got.back().first < 2500;
            if (continues)
                got.back().second += t.text;
            else
                got.emplace_back(t.xTwips, t.text);
            lineY = t.yTwips;
        }
        EXPECT_EQ(got, c.texts) << c.name;
    }
}

TEST(PlannerMoon, InterpolationPassesThroughItsThreeValues)
{
    // Interpolate3(x, a, b, c) gives a at x 0, b at 0.5 and c at 1. With 0, 1, 2 on a straight
    // line, x 0.25 gives 0.5.
    EXPECT_DOUBLE_EQ(pl::Interpolate3(0, 1, 5, 2), 1);
    EXPECT_DOUBLE_EQ(pl::Interpolate3(0.5, 1, 5, 2), 5);
    EXPECT_DOUBLE_EQ(pl::Interpolate3(1, 1, 5, 2), 2);
    EXPECT_DOUBLE_EQ(pl::Interpolate3(0.25, 0, 1, 2), 0.5);
}

// ---- Data sheet -----------------------------------------------------------------------

TEST(PlannerData, ZoneLineAndLongitudeSign)
{
    struct Case {
        pl::Form2Controls entries;
        const char* zoneLine;
        const char* longitudeLine;
    };
    // Manual zone entries (manual true) at the home port, with the zone's hours, minutes, daylight
    // saving and E/W set for each case.
    auto manual = [](const char* zdh, const char* zdm, bool dst, const char* we = "W") {
        return Entries(2024, 5, 17, "41", "05.3", "N", "71", "30.0", we, zdh, "1200", zdm, true, dst);
    };
    // The zone tag reads (+) for positive zones, (-) for negative and ( ) for zero. Minutes 00
    // print the hours alone (05), while other minutes are appended (0530). Daylight saving takes
    // one hour off, so +5 30 becomes 0430 and +1 00 becomes 00. West longitude is tagged (-), east
    // (+) and 0 deg ( ).
    const Case cases[] = {
        {HomePort(2024, 5, 17, "1200", false), "ZD        (+) 05", "DR Lo       (-) 71\u00B030.0'W"},
        {manual("+5", "30", false), "ZD        (+) 0530", "DR Lo       (-) 71\u00B030.0'W"},
        {manual("+5", "45", false), "ZD        (+) 0545", "DR Lo       (-) 71\u00B030.0'W"},
        {manual("+5", "30", true), "ZD        (+) 0430", "DR Lo       (-) 71\u00B030.0'W"},
        {manual("+1", "00", true), "ZD        ( ) 00", "DR Lo       (-) 71\u00B030.0'W"},
        {manual("-5", "00", false, "E"), "ZD        (-) 05", "DR Lo       (+) 71\u00B030.0'E"},
        {Entries(2024, 5, 17, "51", "28.6", "N", "0", "00.0", "W", "+0", "1200"), "ZD        ( ) 00",
         "DR Lo       ( )  0\u00B000.0'W"},
    };
    for (const Case& c : cases) {
        pl::Form2Variables v;
        auto canvas = NewCanvas();
        ASSERT_TRUE(pl::DataPath(c.entries, v, canvas).computed);
        // Lines from y 3500 to 9000 hold the data sheet; the third is the zone line and the
        // seventh the longitude line.
        const auto lines = Lines(canvas, 3500, 9000);
        ASSERT_GE(lines.size(), 8u);
        EXPECT_EQ(lines[2], c.zoneLine) << c.entries.txtZDh << c.entries.cboZDm;
        EXPECT_EQ(lines[6], c.longitudeLine) << c.entries.txtZDh << c.entries.cboLo;
    }
}

} // namespace

namespace {

// ---- Entries at the edges of their boxes -------------------------------------------

TEST(PlannerEdges, EveryButtonPrintsNumbersAtTheEdgesOfTheEntries)
{
    struct Case {
        const char* name;
        pl::Form2Controls entries;
    };
    // Each case sits at an edge of what the boxes accept. They cover blank latitude and longitude,
    // and the first and last dates with zones that push UT into 1900 and 2100. They also cover the
    // pole in December and a 360-to-0 azimuth window with no minimum altitude.
    const Case cases[] = {
        {"empty position", Entries(2024, 3, 20, "", "", "N", "", "", "W", "+0", "0000")},
        {"first day, zone -13 45 with daylight saving (UT in 1900)",
         Entries(1901, 1, 1, "90", "", "S", "180", "", "E", "-13", "0000", "45", true, true)},
        {"last day, zone +12 (UT in 2100)", Entries(2099, 12, 31, "89", "59.9", "N", "179", "59.9", "W", "+12", "2359")},
        {"pole in the polar night", Entries(2024, 12, 21, "90", "00.0", "N", "0", "00.0", "W", "+0", "1200")},
        {"window 360 to 0", [] {
             pl::Form2Controls c = Entries(2024, 9, 22, "0", "00.0", "N", "0", "00.0", "W", "+0", "1200");
             c.txtLowAz = "360";
             c.txtHighAz = "0";
             c.txtMinimumAltitude = "";
             return c;
         }()},
    };
    using Path = pl::PathOutcome (*)(const pl::Form2Controls&, pl::Form2Variables&, core::frame::Canvas&);
    for (const Case& c : cases) {
        // All four buttons must compute every case on a fresh v and canvas.
        for (const Path path : {Path(&pl::TwilightPath), Path(&pl::DataPath), Path(&pl::ChartPath),
                                Path(&pl::ListPath)}) {
            pl::Form2Variables v;
            auto canvas = NewCanvas();
            ASSERT_TRUE(path(c.entries, v, canvas).computed) << c.name;
            for (const auto& line : canvas.TextLines()) {
                EXPECT_EQ(line.text.find("nan"), std::string::npos) << c.name << ": " << line.text;
                EXPECT_EQ(line.text.find("inf"), std::string::npos) << c.name << ": " << line.text;
            }
            for (std::size_t k = 1; k <= 8; ++k) {
                const std::string& t = v.PhenomenonTimes[k];
                // Four-digit times compare as text the same way as numbers, so t <= '2400' allows
                // times up to 2400; '2359' passes.
                EXPECT_TRUE(t == "----" || (t.size() == 4 && t <= "2400")) << c.name << ": " << t;
            }
        }
    }
}

} // namespace
