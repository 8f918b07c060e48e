// "Reduce Sight" as a whole: the DR position and zone time, the date check and
// the automatic zone description, every refusal with its exact message and
// nothing changed, the warnings, the Polaris hand-over, the Moon's extra pass,
// and that no entry lets a NaN or an infinity through.

#include "core/tools/sight_reduction/altitude.h"
#include "core/tools/sight_reduction/position_time.h"
#include "core/tools/sight_reduction/reduce_sight.h"
#include "sight_reduction_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string_view>
#include <vector>
#include <string>

namespace {

using namespace sight_test;

// ---- DR position and zone time ---------------------------------------------------

TEST(SightReductionDriver, LatLong)
{
    // Minutes accept a decimal comma. The rows expect south and east negative, north and west
    // positive. So 41 deg 12.5' S is -(41 + 12.5/60) and 70 deg E is -70. Empty boxes give 0
    // whatever the hemisphere.
    struct Row {
        const char* source;
        const char* lDeg;
        const char* lMin;
        std::string_view ns;
        const char* loDeg;
        const char* loMin;
        std::string_view ew;
        double lat;
        double lo;
    } rows[] = {
        {"41 deg 12.5' S, 70 deg 00.0' E", "41", "12.5", sr::kSouth, "70", "00.0", sr::kEast, -(41 + 12.5 / 60), -70},
        {"minutes with a decimal comma", "41", "12,5", sr::kSouth, "70", "0,0", sr::kWest, -(41 + 12.5 / 60), 70},
        {"empty boxes, N and W", "", "", sr::kNorth, "", "", sr::kWest, 0, 0},
        {"empty boxes, S and E", "", "", sr::kSouth, "", "", sr::kEast, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        sr::Form1Controls c;
        c.txtLDeg = row.lDeg;
        c.txtLMin = row.lMin;
        c.cboL = std::string(row.ns);
        c.txtLoDeg = row.loDeg;
        c.txtLoMin = row.loMin;
        c.cboLo = std::string(row.ew);
        sr::Form1Variables s;
        sr::LatLong(c, s);
        // 1e-12 is near exact, so the comma form must parse to the same value as the point form.
        EXPECT_NEAR(s.Lat, row.lat, 1e-12);
        EXPECT_NEAR(s.Lo, row.lo, 1e-12);
    }
    // Besides the value, LatLong writes back the minutes text with the comma turned into a point.
    sr::Form1Controls c;
    c.txtLMin = "12,5";
    sr::Form1Variables s;
    sr::LatLong(c, s);
    EXPECT_EQ(s.LMinNormalized, "12.5");
}

TEST(SightReductionDriver, ZoneTime)
{
    // WESeconds is the watch error in seconds: positive when slow, negative when fast. ZTSeconds
    // is the typed hhmmss in seconds plus that error, left unwrapped (86400, 86430 or -90), while
    // ZTh, ZTm and ZTs wrap into one day. For example, 12-34-56 is 45296 s; taking 599 s fast
    // leaves 44697 s, which is 12 h 24 m 57 s.
    struct Row {
        const char* source;
        const char* time;
        const char* weMin;
        const char* weSec;
        std::string_view we;
        int weSeconds;
        int ztSeconds;
        int h, m, s;
    } rows[] = {
        {"235959 with 1 s slow", "235959", "0", "1", sr::kWeSlow, 1, 86400, 0, 0, 0},
        {"23-59-30 with 1 min slow", "235930", "1", "0", sr::kWeSlow, 60, 86430, 0, 0, 30},
        {"000000 with 1 min 30 s fast", "000000", "1", "30", sr::kWeFast, -90, -90, 23, 58, 30},
        {"12-34-56 with 9 min 59 s fast", "123456", "9", "59", sr::kWeFast, -599, 44697, 12, 24, 57},
        {"an empty time", "", "", "", sr::kWeFast, 0, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        sr::Form1Controls c;
        c.txtTime = row.time;
        c.txtWEMin = row.weMin;
        c.txtWESec = row.weSec;
        c.cboWE = std::string(row.we);
        sr::Form1Variables v;
        sr::ZoneTime(c, v);
        EXPECT_EQ(v.WESeconds, row.weSeconds);
        EXPECT_EQ(v.ZTSeconds, row.ztSeconds);
        EXPECT_EQ(v.ZTh, row.h);
        EXPECT_EQ(v.ZTm, row.m);
        EXPECT_EQ(v.ZTs, row.s);
    }
}

// ---- Date check and automatic zone description --------------------------------------

TEST(SightReductionDriver, CheckDate)
{
    // A missing day, month 0, or a year of fewer than four digits gives NotChecked rather than
    // Invalid. Leap years follow the Gregorian rule: 2000 and 2004 have 29 February, while 1900
    // and 2001 do not.
    struct Row {
        const char* day;
        int month;
        const char* year;
        sr::DateCheck check;
    } rows[] = {
        {"31", 4, "2001", sr::DateCheck::Invalid}, {"30", 4, "2001", sr::DateCheck::Valid},
        {"29", 2, "2000", sr::DateCheck::Valid},   {"29", 2, "2004", sr::DateCheck::Valid},
        {"29", 2, "2001", sr::DateCheck::Invalid}, {"29", 2, "1900", sr::DateCheck::Invalid},
        {"30", 2, "2000", sr::DateCheck::Invalid}, {"31", 12, "2099", sr::DateCheck::Valid},
        {"31", 4, "200", sr::DateCheck::NotChecked}, {"31", 4, "", sr::DateCheck::NotChecked},
        {"31", 0, "2001", sr::DateCheck::NotChecked}, {"", 4, "2001", sr::DateCheck::NotChecked},
    };
    for (const Row& row : rows)
        EXPECT_EQ(sr::CheckDate(row.day, row.month, row.year), row.check) << row.day << "/" << row.month << "/" << row.year;
}

TEST(SightReductionDriver, AutoZDCalc)
{
    // The zone description is the longitude over 15, rounded half away from zero, positive west
    // and negative east. So 7 deg 30.0' is 0.5 and gives +1, while 7 deg 29.9' gives 0; 172 deg
    // 30' E is 11.5 and gives -12. The text keeps the sign even for zero ("-0" east), and no range
    // is enforced: 999 deg is 66.6, printed +67.
    struct Row {
        const char* deg;
        const char* min;
        std::string_view ew;
        double zd;
        const char* text;
    } rows[] = {
        {"7", "30.0", sr::kWest, 1, "+1"},    {"7", "29.9", sr::kWest, 0, "+0"},   {"7", "30.0", sr::kEast, -1, "-1"},
        {"7", "29.9", sr::kEast, 0, "-0"},    {"172", "30.0", sr::kEast, -12, "-12"}, {"180", "", sr::kWest, 12, "+12"},
        {"7", "29,9", sr::kWest, 0, "+0"} /* the comma ends the number: 7 deg 29' */,
        {"", "", sr::kWest, 0, "+0"},         {"999", "", sr::kWest, 67, "+67"},
    };
    for (const Row& row : rows) {
        const sr::AutoZone zone = sr::AutoZDCalc(row.deg, row.min, row.ew);
        EXPECT_EQ(zone.ZD, row.zd) << row.deg << " " << row.min << " " << row.ew;
        EXPECT_EQ(zone.txtZDh, row.text) << row.deg << " " << row.min << " " << row.ew;
    }
}

// ---- Refusals, warnings and the Polaris hand-over --------------------------------------

/// A good reduction, kept to check that a refusal changes nothing.
sr::Form1Variables Reduced()
{
    // From empty variables, a BaseControls reduction must succeed. The returned copy is the state
    // a refused run must leave as it was.
    sr::Form1Variables vars;
    const sr::ReductionOutcome out = sr::ReduceSight(BaseControls(), vars);
    EXPECT_EQ(out.status, sr::ReductionStatus::Reduced);
    return vars;
}

// EXPECT_EQ, not NEAR: a refused or handed-over run must leave these outputs exactly as they were.
void ExpectSameResults(const sr::Form1Variables& got, const sr::Form1Variables& before)
{
    EXPECT_EQ(got.Hc, before.Hc);
    EXPECT_EQ(got.ZN, before.ZN);
    EXPECT_EQ(got.a, before.a);
    EXPECT_EQ(got.Ho, before.Ho);
    EXPECT_EQ(got.LHA, before.LHA);
    EXPECT_EQ(got.TotDE, before.TotDE);
    EXPECT_EQ(got.EPL, before.EPL);
    EXPECT_EQ(got.EPLo, before.EPLo);
    EXPECT_EQ(got.PA, before.PA);
    EXPECT_EQ(got.Lat, before.Lat);
    EXPECT_EQ(got.UTSeconds, before.UTSeconds);
}

TEST(SightReductionDriver, RefusalsShowTheirMessageAndChangeNothing)
{
    // Each row's change is a captureless lambda, which converts to the plain function pointer.
    // messages is the exact list expected, in order, and focusDsDist is set only for the rows
    // about the Ds distance. Latitude exactly 90 deg has its own message, while 90 deg 30' and
    // absolute-zero temperatures give "Out of Range". hs 0 with IE 4 deg 18' on the arc and no dip
    // gives ha -258', i.e. -4.3 deg.
    struct Row {
        const char* source;
        void (*change)(sr::Form1Controls&);
        std::vector<std::string> messages;
        bool focusDsDist;
    } rows[] = {
        {"an impossible date", [](sr::Form1Controls& c) { c.cboDay = "31"; c.cboMonth = 4; }, {"Invalid date"}, false},
        {"IE off the arc (rdg.) with degree figure 0",
         [](sr::Form1Controls& c) { c.cboIE = std::string(sr::kIeOffTheArcReading); c.txtIEdeg = "0"; c.txtIEmin = "2"; },
         {"For IE off the arc (rdg.), degree value cannot be zero."}, false},
        {"IE off the arc (rdg.) with an empty degree box",
         [](sr::Form1Controls& c) { c.cboIE = std::string(sr::kIeOffTheArcReading); c.txtIEdeg = ""; },
         {"For IE off the arc (rdg.), degree value cannot be zero."}, false},
        {"Dip Short with an empty distance", [](sr::Form1Controls& c) { c.horizon = sr::Horizon::DipShort; },
         {"You must enter a non-zero value for Ds distance"}, true},
        {"Dip Short with distance 0",
         [](sr::Form1Controls& c) { c.horizon = sr::Horizon::DipShort; c.txtDsDist = "0.0"; },
         {"You must enter a non-zero value for Ds distance"}, true},
        {"both IE and Dip Short: only the IE message",
         [](sr::Form1Controls& c) {
             // Both conditions are set at once, so the order of the checks decides which single
             // message appears: the IE one.
             c.cboIE = std::string(sr::kIeOffTheArcReading);
             c.txtIEdeg = "0";
             c.horizon = sr::Horizon::DipShort;
         },
         {"For IE off the arc (rdg.), degree value cannot be zero."}, false},
        {"DR latitude 90 deg: the EP's longitude has no meaning", [](sr::Form1Controls& c) { c.txtLDeg = "90"; c.txtLMin = ""; },
         {"DR latitude must be less than 90 degrees."}, false},
        {"DR latitude 90 deg 30.0' (red in its box, not refused there)",
         [](sr::Form1Controls& c) { c.txtLDeg = "90"; c.txtLMin = "30.0"; }, {"Out of Range"}, false},
        {"-273 C: the refraction's factor has no value",
         [](sr::Form1Controls& c) { c.optStdTPYes = false; c.txtTemperature = "-273"; c.cboTemperature = "C"; },
         {"Out of Range"}, false},
        {"-460 F is below -273 C",
         [](sr::Form1Controls& c) { c.optStdTPYes = false; c.txtTemperature = "-460"; }, {"Out of Range"}, false},
        {"ha at the refraction formula's pole: hs 0, IE 9 deg 59.9' on the arc",
         [](sr::Form1Controls& c) { c.txtHsDeg = "0"; c.txtHsMin = ""; c.txtIEdeg = "9"; c.txtIEmin = "59.9"; },
         {"Apparent altitude (ha) is below about -4.3 degrees: refraction cannot be computed."}, false},
        {"ha -4.3 deg", [](sr::Form1Controls& c) { c.txtHsDeg = "0"; c.txtHsMin = ""; c.txtHE = "0"; c.txtIEdeg = "4"; c.txtIEmin = "18"; },
         {"Apparent altitude (ha) is below about -4.3 degrees: refraction cannot be computed."}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        // Every row starts from a fresh successful reduction, so any change made by a refusal
        // shows against before.
        sr::Form1Variables vars = Reduced();
        const sr::Form1Variables before = vars;
        vars.FlagSRFLoCNASR = 0;  // the methods workbench reduced meanwhile
        sr::Form1Controls c = BaseControls();
        row.change(c);
        const sr::ReductionOutcome out = sr::ReduceSight(c, vars);
        EXPECT_EQ(out.status, sr::ReductionStatus::Refused);
        EXPECT_EQ(out.messages, row.messages);
        EXPECT_EQ(out.focusDsDist, row.focusDsDist);
        EXPECT_FALSE(out.showSaveAndMerDiag);
        EXPECT_FALSE(out.horizonFellBack);
        // FlagSRFLoCNASR was cleared just above and must come back -1. FlagInvalidDate must stay 0
        // even for the impossible date, which is reported through the messages.
        EXPECT_EQ(vars.FlagSRFLoCNASR, -1) << "the mark is set before any check";
        EXPECT_EQ(vars.FlagInvalidDate, 0);
        ExpectSameResults(vars, before);
    }
}

TEST(SightReductionDriver, WhatIsNotRefused)
{
    struct Row {
        const char* source;
        void (*change)(sr::Form1Controls&);
    } rows[] = {
        {"IE off the arc (rdg.) with degree figure 1",
         [](sr::Form1Controls& c) { c.cboIE = std::string(sr::kIeOffTheArcReading); c.txtIEdeg = "1"; c.txtIEmin = "58.0"; }},
        {"on the arc with figure 0", [](sr::Form1Controls& c) { c.txtIEdeg = "0"; c.txtIEmin = "2.0"; }},
        {"off the arc (val.) with figure 0",
         [](sr::Form1Controls& c) { c.cboIE = std::string(sr::kIeOffTheArcValue); c.txtIEdeg = "0"; }},
        {"natural horizon with distance 0", [](sr::Form1Controls& c) { c.txtDsDist = "0"; }},
        {"artificial horizon with distance 0",
         [](sr::Form1Controls& c) { c.horizon = sr::Horizon::Artificial; c.txtDsDist = "0"; c.txtHsDeg = "90"; }},
        {"DR latitude 89 deg 59.9'", [](sr::Form1Controls& c) { c.txtLDeg = "89"; c.txtLMin = "59.9"; }},
        {"ha -4.0 deg", [](sr::Form1Controls& c) { c.txtHsDeg = "0"; c.txtHsMin = ""; c.txtHE = "0"; c.txtIEdeg = "4"; c.txtIEmin = "0"; }},
        {"-272 C", [](sr::Form1Controls& c) { c.optStdTPYes = false; c.txtTemperature = "-272"; c.cboTemperature = "C"; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        sr::Form1Controls c = BaseControls();
        row.change(c);
        sr::Form1Variables vars;
        const sr::ReductionOutcome out = sr::ReduceSight(c, vars);
        EXPECT_EQ(out.status, sr::ReductionStatus::Reduced);
        EXPECT_TRUE(out.showSaveAndMerDiag);
        EXPECT_TRUE(std::isfinite(vars.Ho) && std::isfinite(vars.a) && std::isfinite(vars.EPLo));
    }
}

TEST(SightReductionDriver, TemperatureAndPressureWarnings)
{
    struct Row {
        const char* t;
        std::string_view tUnit;
        const char* p;
        std::string_view pUnit;
        bool tRed;
        bool pRed;
    } rows[] = {
        {"131", sr::kFahrenheit, "29.83", sr::kInchesHg, true, false},
        {"130", sr::kFahrenheit, "29.83", sr::kInchesHg, false, false},
        {"-40", sr::kFahrenheit, "29.83", sr::kInchesHg, false, false},
        {"-41", sr::kFahrenheit, "29.83", sr::kInchesHg, true, false},
        {"56", sr::kCelsius, "29.83", sr::kInchesHg, true, false},
        {"55", sr::kCelsius, "29.83", sr::kInchesHg, false, false},
        {"50", sr::kFahrenheit, "27.9", sr::kInchesHg, false, true},
        {"50", sr::kFahrenheit, "32.1", sr::kInchesHg, false, true},
        {"50", sr::kFahrenheit, "950", sr::kMillibars, false, false},
        {"50", sr::kFahrenheit, "1100", sr::kMillibars, false, false},
        {"50", sr::kFahrenheit, "29.83", sr::kMillibars, false, true},
        {"131", sr::kFahrenheit, "27", sr::kInchesHg, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.t) + " " + std::string(row.tUnit) + ", " + row.p + " " + std::string(row.pUnit));
        sr::Form1Controls c = BaseControls();
        c.optStdTPYes = false;
        c.txtTemperature = row.t;
        c.cboTemperature = std::string(row.tUnit);
        c.txtPressure = row.p;
        c.cboPressure = std::string(row.pUnit);
        sr::Form1Variables vars;
        const sr::ReductionOutcome out = sr::ReduceSight(c, vars);
        EXPECT_EQ(out.status, sr::ReductionStatus::Reduced) << "the run goes on with the value as entered";
        EXPECT_EQ(out.temperatureRed, row.tRed);
        EXPECT_EQ(out.pressureRed, row.pRed);
        // The expected list uses the count constructor: tRed + pRed copies of the same text, so
        // zero, one or two messages.
        EXPECT_EQ(out.messages, std::vector<std::string>(int(row.tRed) + int(row.pRed), "Out of Range"));
    }
}

// Polaris in latitude mode is not reduced. The status and note say so, there are no messages,
// showSaveAndMerDiag is false, and the variables stay unchanged.
TEST(SightReductionDriver, PolarisLatitudeModeIsHandedOver)
{
    sr::Form1Variables vars = Reduced();
    const sr::Form1Variables before = vars;
    sr::Form1Controls c = BaseControls();
    c.cboBody = "Polaris";
    c.Body = sr::kPolaris;
    c.cboPolaris = std::string(sr::kPolarisLatitude);
    const sr::ReductionOutcome out = sr::ReduceSight(c, vars);
    EXPECT_EQ(out.status, sr::ReductionStatus::PolarisLatitudeNotHandled);
    EXPECT_EQ(out.note, "Polaris mode not handled here");
    EXPECT_TRUE(out.messages.empty());
    EXPECT_FALSE(out.showSaveAndMerDiag);
    ExpectSameResults(vars, before);

    // "Full reduction of Polaris sight" is a star sight.
    c.cboPolaris = std::string(sr::kPolarisFullReduction);
    // The full-reduction mode runs as a star sight; it is checked by TotDE lying within 0.1 of
    // 89.37 deg.
    c.txtHsDeg = "40";
    EXPECT_EQ(sr::ReduceSight(c, vars).status, sr::ReductionStatus::Reduced);
    EXPECT_NEAR(vars.TotDE, 89.37, 0.1);
}

// ---- What a run does to the controls -------------------------------------------------

TEST(SightReductionDriver, EffectsOnTheControls)
{
    // One run exercises two control effects at once. Seconds hidden in DM.m mode are emptied and
    // ignored. A Dip Short of 9 nmi, beyond the 3.70 nmi natural horizon of 10 ft, falls back to
    // the natural dip with one message.
    sr::Form1Controls c = BaseControls();
    c.txtHsSec = "40";  // hidden in DM.m mode
    c.horizon = sr::Horizon::DipShort;
    c.txtDsDist = "9";
    c.cboDsUnit = std::string(sr::kDsNauticalMiles);
    sr::Form1Variables vars;
    const sr::ReductionOutcome out = sr::ReduceSight(c, vars);
    EXPECT_EQ(out.status, sr::ReductionStatus::Reduced);
    EXPECT_TRUE(out.secondsBoxesEmptied);
    EXPECT_TRUE(out.horizonFellBack);
    EXPECT_EQ(out.messages, std::vector<std::string>{std::string(sr::kDipShortExceeded)});
    EXPECT_NEAR(vars.dipArcmin, 3.1, kTiny) << "the natural dip of 10 ft";
    EXPECT_NEAR(vars.HsMin, 0.0, kTiny) << "hidden seconds do not count";
    EXPECT_TRUE(out.showSaveAndMerDiag);
}

// ---- The Moon's extra pass and re-runs ------------------------------------------------------

sr::Form1Controls MoonSight(const char* latDeg)
{
    // Moon at 23 h 30 m 07 s UT, 12 Sep 2024, GHA about 61 deg 59' and Dec 28 deg 11' S:
    // at 61 deg 59.0' W it is on the meridian, bearing 180 from the north.
    sr::Form1Controls c = BaseControls();
    c.cboBody = "Moon L.L.";
    c.Body = sr::kMoonLowerLimb;
    c.cboDay = "12";
    c.cboMonth = 9;
    c.txtYear = "2024";
    c.txtTime = "213007";
    c.txtLDeg = latDeg;
    c.txtLMin = "";
    c.txtLoDeg = "61";
    c.txtLoMin = "59.0";
    // optZDManual keeps +2 although 61 deg 59' / 15 = 4.1 would give +4 automatically. With zone
    // time 21:30:07 this yields UT 23:30:07, so only the latitude varies between sights.
    c.txtZDh = "+2";
    c.optZDManual = true;
    c.txtHsDeg = "17";
    c.txtHsMin = "";
    return c;
}

// At latitude 0 the extra parallax term must vanish, so PA is compared for exact equality with HP
// cos ha. At 45 deg N, ZN 180 is asserted first so the cos 180 factor in the comment holds, and
// the term comes to about -0.148'.
TEST(SightReductionDriver, MoonParallaxForTheEarthsOblateness)
{
    sr::Form1Variables equator;
    ASSERT_EQ(sr::ReduceSight(MoonSight("0"), equator).status, sr::ReductionStatus::Reduced);
    EXPECT_EQ(equator.PA, equator.HP * std::cos(equator.Ha / 60 * equator.Pi / 180)) << "no term at latitude 0";

    sr::Form1Variables north;
    ASSERT_EQ(sr::ReduceSight(MoonSight("45"), north).status, sr::ReductionStatus::Reduced);
    ASSERT_EQ(north.ZN, 180);
    // -0.192 sin^2 45 cos ha + 0.192 sin 90 cos 180 sin ha, ha about 16.9 deg: -0.148'.
    EXPECT_NEAR(north.PA - north.HP * std::cos(north.Ha / 60 * north.Pi / 180), -0.148, 0.002);
}

TEST(SightReductionDriver, SameEntriesSameResults)
{
    // The first altitude pass reads the PA of the run before; it must not
    // show in the results. A star sight leaves PA 0, a Moon sight about 50'.
    const sr::Form1Controls moon = MoonSight("45");
    sr::Form1Variables fresh;
    sr::ReduceSight(moon, fresh);

    sr::Form1Variables afterStar;
    sr::Form1Controls star = BaseControls();
    star.cboBody = "Sirius";
    star.Body = 18;
    sr::ReduceSight(star, afterStar);
    // afterStar followed a star sight that left PA 0, and fresh started empty. The two Moon runs
    // must still agree on every compared output.
    sr::ReduceSight(moon, afterStar);
    ExpectSameResults(afterStar, fresh);

    // fresh now holds a Moon PA of about 50', and running the Moon again must still give the same
    // results.
    sr::ReduceSight(moon, fresh);
    ExpectSameResults(afterStar, fresh);
}

// ---- Nothing typed lets a NaN or an infinity through ----------------------------------------

TEST(SightReductionDriver, EveryOutcomeIsFiniteOrRefused)
{
    // The grid covers 8 x 2 x 2 x 3 x 6 x 3 = 1728 runs. It mixes empty, zero and above-90
    // altitudes, large IE, every horizon, body code 0 and latitudes up to 90. A 9999 height and a
    // .0001 Ds distance are set for every run.
    const char* hsDegrees[] = {"", "0", "1", "45", "89", "90", "91", "140"};
    const char* ieMinutes[] = {"", "59.9"};
    const sr::Horizon horizons[] = {sr::Horizon::Natural, sr::Horizon::Artificial, sr::Horizon::DipShort};
    const int bodies[] = {0, 18, sr::kVenus, sr::kSaturn, sr::kMoonUpperLimb, sr::kSunLowerLimb};
    const char* latitudes[] = {"0", "89", "90"};
    std::set<sr::ReductionStatus> seen;
    for (const char* hs : hsDegrees)
        for (const char* ie : ieMinutes)
            for (const char* ieDeg : {"0", "9"})
                for (sr::Horizon horizon : horizons)
                    for (int body : bodies)
                        for (const char* lat : latitudes) {
                            sr::Form1Controls c = BaseControls();
                            c.txtHsDeg = hs;
                            c.txtIEmin = ie;
                            c.txtIEdeg = ieDeg;
                            c.horizon = horizon;
                            c.txtHE = "9999";
                            c.txtDsDist = ".0001";
                            c.Body = body;
                            c.cboPolaris = std::string(sr::kPolarisFullReduction);
                            c.txtLDeg = lat;
                            sr::Form1Variables v;
                            const sr::ReductionOutcome out = sr::ReduceSight(c, v);
                            seen.insert(out.status);
                            // Runs that are not reduced are skipped here. The checks at the end
                            // require both Reduced and Refused to occur, so the grid cannot pass
                            // by refusing everything.
                            if (out.status != sr::ReductionStatus::Reduced)
                                continue;
                            // Every listed output, from Ho and its parts to the EP position,
                            // intercept, azimuth and augmentation, must be finite. ASSERT stops at
                            // the first failure and names its entries.
                            const double values[] = {v.Ha,  v.Ho,  v.HoMin, v.HaMin, v.R,   v.R0,  v.TotalCorr,
                                                     v.Hc,  v.HcMin, v.Z,   v.ZN,    v.a,   v.EPL, v.EPLo,
                                                     v.EPLMin, v.EPLoMin, v.LHA, v.TotDE, v.PA, v.Augmentation};
                            for (double x : values)
                                ASSERT_TRUE(std::isfinite(x)) << "hs " << hs << ", IE " << ieDeg << " " << ie
                                                              << ", body " << body << ", lat " << lat;
                        }
    EXPECT_TRUE(seen.count(sr::ReductionStatus::Reduced));
    EXPECT_TRUE(seen.count(sr::ReductionStatus::Refused));
}

} // namespace

namespace {

// Codes and names are gathered into sets. 66 distinct codes with smallest 0 and largest 65 can
// only be every integer from 0 to 65, and there are 66 distinct names. Index 43 must be Moon L.L.
// with code kMoonLowerLimb, and index 61 must be Sun L.L.
TEST(SightReductionDriver, BodyListCarriesEveryBodyCodeOnce)
{
    std::set<int> codes;
    std::set<std::string_view> names;
    for (const sr::BodyListEntry& entry : sr::kBodyList) {
        codes.insert(entry.code);
        names.insert(entry.name);
    }
    EXPECT_EQ(codes.size(), 66u);
    EXPECT_EQ(*codes.begin(), 0);
    EXPECT_EQ(*codes.rbegin(), 65);
    EXPECT_EQ(names.size(), 66u);
    EXPECT_EQ(sr::kBodyList[43].name, "Moon L.L.");
    EXPECT_EQ(sr::kBodyList[43].code, sr::kMoonLowerLimb);
    EXPECT_EQ(sr::kBodyList[61].name, "Sun L.L.");
}

} // namespace
