// The noon-sight reduction's rules: what it refuses and with which message,
// hs to Ho with the sight-reduction window's altitude rules, the declination
// at the time, the latitude by the Sun's bearing and the longitude from the
// observed time.

#include "core/tools/noon/form5_variables.h"
#include "core/tools/noon/noon_sight.h"
#include "core/tools/noon/zone_time_of_lan.h"
#include "core/tools/sight_reduction/altitude.h"
#include "core/tools/sight_reduction/reduce_sight.h"
#include "noon_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace noon_test;

// Tolerance for values the reduction computes exactly, including ones rounded to tenths of an
// arcminute.
constexpr double kTiny = 1e-9;
// Tolerance in arcminutes for the longitude moved by one second of time.
constexpr double kThousandthArcmin = 0.001;

// Keeps the outcome together with the variables it filled, so tests can read both from a single
// run.
struct Reduction {
    noon::NoonSightOutcome outcome;
    noon::Form5Variables vars;
};

/// The reduction of the entries, before any zone time of LAN (every time of
/// day may be typed then).
Reduction Reduce(const noon::Form5Controls& c, std::int16_t lanComputed = 0)
{
    Reduction run;
    // LANComputed must be set before NoonSight, because the check of the observed time depends on
    // it.
    run.vars.LANComputed = lanComputed;
    run.outcome = noon::NoonSight(c, run.vars);
    return run;
}

// Cotangent of an angle in degrees, for rebuilding the refraction formulas.
double Cot(double deg) { return 1 / std::tan(deg * 3.14159265358979323846 / 180); }

// ---- Refusals ----------------------------------------------------------------------

TEST(NoonSightReduction, RefusalsShowTheirMessageAndChangeNothing)
{
    using Edit = std::function<void(noon::Form5Controls&)>;
    // Each row edits the base controls to trigger one refusal and gives the single message
    // expected, the LAN state to reduce under and whether focus must move to the dip-short
    // distance box.
    struct Row {
        const char* source;
        Edit edit;
        std::string_view message;
        std::int16_t lanComputed;
        bool focusDsDist;
    } rows[] = {
        {"31 April", [](auto& c) { c.cboDay = "31"; c.cboMonth = 4; }, sr::kInvalidDate, 0, false},
        {"an empty observed time", [](auto& c) { c.txtTime.clear(); }, noon::kObservedTimeNeeded, 0, false},
        {"a short observed time", [](auto& c) { c.txtTime = "1200"; }, noon::kObservedTimeNeeded, 0, false},
        {"hours 25", [](auto& c) { c.txtTime = "250000"; }, noon::kObservedTimeNeeded, 0, false},
        {"11 h 99 min after LAN", [](auto& c) { c.txtTime = "119900"; }, noon::kObservedTimeNeeded, -1, false},
        {"11:00:00 after LAN, outside the window", [](auto& c) { c.txtTime = "110000"; }, noon::kObservedTimeNeeded,
         -1, false},
        {"off the arc (rdg.) with 0 degrees",
         [](auto& c) { c.cboIE = std::string(sr::kIeOffTheArcReading); c.txtIEdeg = "0"; c.txtIEmin = "2.0"; },
         sr::kIeOffTheArcZero, 0, false},
        {"no Sun bearing and no DR latitude", [](auto& c) { c.atLAN = noon::AtLAN::None; }, noon::kNoAzimuth, 0,
         false},
        {"dip short of 0", [](auto& c) { c.horizon = noon::Horizon::DipShort; c.txtDsDist = "0"; },
         sr::kDsDistanceZero, 0, true},
        {"dip short \"0,0\"", [](auto& c) { c.horizon = noon::Horizon::DipShort; c.txtDsDist = "0,0"; },
         sr::kDsDistanceZero, 0, true},
        {"dip short \"1,000\": a thousand or one?",
         [](auto& c) { c.horizon = noon::Horizon::DipShort; c.txtDsDist = "1,000"; }, noon::kDsDistanceAmbiguous, 0,
         true},
        {"-273 C",
         [](auto& c) { c.optStdTPYes = false; c.txtTemperature = "-273"; c.cboTemperature = "C"; },
         noon::kTemperatureAbsoluteZero, 0, false},
        {"-460 F",
         [](auto& c) { c.optStdTPYes = false; c.txtTemperature = "-460"; c.cboTemperature = "F"; },
         noon::kTemperatureAbsoluteZero, 0, false},
        {"ha of -9 deg, past the refraction formula's pole",
         [](auto& c) { c.txtHsDeg = "0"; c.txtHsMin = "0"; c.txtIEdeg = "9"; },
         sr::kHaBelowRefraction, 0, false},
        {"a latitude of 108 deg: the Sun at 5 deg to the south in June",
         [](auto& c) { c.cboDay = "20"; c.cboMonth = 6; c.txtHsDeg = "5"; },
         noon::kLatitudeBeyondPole, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        noon::Form5Controls c = BaseControls();
        row.edit(c);
        noon::Form5Variables v;
        v.LANComputed = row.lanComputed;
        // Sentinel values of 99: a refusal must leave the latitude, the declination and Ho
        // untouched.
        v.NoonLat = 99;
        v.DecHour = 99;
        v.Ho = 99;
        const noon::NoonSightOutcome outcome = noon::NoonSight(c, v);
        EXPECT_EQ(outcome.status, noon::NoonSightStatus::Refused);
        // Exactly one message, the row's own.
        EXPECT_EQ(outcome.messages, std::vector<std::string>{std::string(row.message)});
        // Only the refusals of the dip-short distance move the focus to its box.
        EXPECT_EQ(outcome.focusDsDist, row.focusDsDist);
        EXPECT_EQ(v.NoonLat, 99);
        EXPECT_EQ(v.DecHour, 99);
        EXPECT_EQ(v.Ho, 99);
    }
}

TEST(NoonSightReduction, TheSameEntriesGiveTheSameResults)
{
    const noon::Form5Controls c = BaseControls();
    const Reduction first = Reduce(c);
    ASSERT_EQ(first.outcome.status, noon::NoonSightStatus::Reduced);
    // The second run starts from the variables that the first run left, so anything left in them
    // must not change the results.
    noon::Form5Variables again = first.vars;
    noon::NoonSight(c, again);
    EXPECT_EQ(again.NoonLat, first.vars.NoonLat);
    EXPECT_EQ(again.Ho, first.vars.Ho);
    EXPECT_EQ(again.ObservedLongitude, first.vars.ObservedLongitude);
}

// ---- hs to Ho ------------------------------------------------------------------------

TEST(NoonSightReduction, IndexCorrectionByTheSightReductionRule)
{
    // IC is in arcminutes and ieMinutes is the part of it below a whole degree: 135' gives 15.0
    // and 120' gives 0.0. On the arc, IC is negative.
    struct Row {
        const char* source;
        std::string_view reading;
        const char* deg;
        const char* min;
        double ic, ieMinutes;
    } rows[] = {
        {"off the arc (rdg.) 1 deg 58.0': 2.0' off the arc", sr::kIeOffTheArcReading, "1", "58.0", 2.0, 2.0},
        {"off the arc (rdg.) 3 deg 45.0': 2 deg 15.0'", sr::kIeOffTheArcReading, "3", "45.0", 135.0, 15.0},
        {"off the arc (rdg.) 2 deg 00.0': the whole 2 deg, not one less", sr::kIeOffTheArcReading, "2", "00.0", 120.0,
         0.0},
        {"off the arc (val.) 0 deg 02.2'", sr::kIeOffTheArcValue, "0", "2.2", 2.2, 2.2},
        {"on the arc 0 deg 01.5'", sr::kIeOnTheArc, "0", "1.5", -1.5, 1.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        noon::Form5Controls c = BaseControls();
        c.cboIE = std::string(row.reading);
        c.txtIEdeg = row.deg;
        c.txtIEmin = row.min;
        const Reduction run = Reduce(c);
        ASSERT_EQ(run.outcome.status, noon::NoonSightStatus::Reduced);
        EXPECT_NEAR(run.vars.IC, row.ic, kTiny);
        EXPECT_NEAR(run.vars.IEMinutes, row.ieMinutes, kTiny);
        // The hs correction is IC less the dip, whatever the index reading.
        EXPECT_NEAR(run.vars.HsCorrection, row.ic - run.vars.Dip, kTiny);
    }
}

TEST(NoonSightReduction, DipOfTheHorizon)
{
    struct Row {
        const char* source;
        noon::Horizon horizon;
        const char* he;
        const char* unit;
        const char* distance;
        double dip;
    } rows[] = {
        {"7.6 ft", noon::Horizon::Natural, "7.6", "ft", "", 2.6},
        {"7.7 ft: 0.970003 sqrt(7.7)", noon::Horizon::Natural, "7.7", "ft", "", 2.7},
        {"2 ft", noon::Horizon::Natural, "2", "ft", "", 1.4},
        {"1.6 m", noon::Horizon::Natural, "1.6", "m", "", 2.3},
        {"1.7 m", noon::Horizon::Natural, "1.7", "m", "", 2.3},
        {"artificial horizon: none", noon::Horizon::Artificial, "10", "ft", "", 0.0},
        {"dip short 0.5 nautical miles at 10 ft", noon::Horizon::DipShort, "10", "ft", "0.5", 11.5},
        {"dip short \"0,5\" reads 0.5", noon::Horizon::DipShort, "10", "ft", "0,5", 11.5},
        {"dip short \"  0.5\" as a favourite place hands it over", noon::Horizon::DipShort, "10", "ft", "  0.5", 11.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        noon::Form5Controls c = BaseControls();
        c.horizon = row.horizon;
        c.txtHE = row.he;
        c.cboHE = row.unit;
        c.txtDsDist = row.distance;
        // The unit of the dip-short distance is set for every row but counts only where the
        // horizon is DipShort.
        c.cboDsUnit = std::string(sr::kDsNauticalMiles);
        const Reduction run = Reduce(c);
        ASSERT_EQ(run.outcome.status, noon::NoonSightStatus::Reduced);
        // The dip is compared with kTiny against one-decimal values, so the reduction gives it
        // already rounded to tenths of an arcminute.
        EXPECT_NEAR(run.vars.Dip, row.dip, kTiny);
        EXPECT_FALSE(run.outcome.horizonFellBack);
    }
}

TEST(NoonSightReduction, DipShortBeyondTheNaturalHorizonFallsBack)
{
    noon::Form5Controls c = BaseControls();
    c.horizon = noon::Horizon::DipShort;
    c.txtHE = "9";  // natural horizon 3.5 nautical miles away
    c.txtDsDist = "5";
    c.cboDsUnit = std::string(sr::kDsNauticalMiles);
    const Reduction run = Reduce(c);
    ASSERT_EQ(run.outcome.status, noon::NoonSightStatus::Reduced);
    // A distance beyond the natural horizon is no refusal: the reduction goes on with the natural
    // dip (2.9' at 9 ft) and returns one message.
    EXPECT_EQ(run.outcome.messages, std::vector<std::string>{std::string(sr::kDipShortExceeded)});
    EXPECT_TRUE(run.outcome.horizonFellBack);
    EXPECT_NEAR(run.vars.Dip, 2.9, kTiny);
}

TEST(NoonSightReduction, ArtificialHorizonAndBackSight)
{
    noon::Form5Controls c = BaseControls();
    c.horizon = noon::Horizon::Artificial;
    c.txtHsDeg = "100";
    c.txtHsMin = "00.0";
    Reduction run = Reduce(c);
    ASSERT_EQ(run.outcome.status, noon::NoonSightStatus::Reduced);
    // With an artificial horizon the sextant angle is halved: hs 100° gives ha 50°, that is 3000',
    // with no dip and no back sight.
    EXPECT_NEAR(run.vars.Ha, 50 * 60, kTiny);
    EXPECT_EQ(run.vars.Dip, 0);
    EXPECT_EQ(run.vars.BackSight, 0);

    c = BaseControls();
    c.txtHsDeg = "95";
    // With no height of eye and hs over 90°, the sight is taken as a back sight: BackSight is −1
    // and ha is 180 − 95 = 85°.
    c.txtHE.clear();
    run = Reduce(c);
    ASSERT_EQ(run.outcome.status, noon::NoonSightStatus::Reduced);
    EXPECT_EQ(run.vars.BackSight, -1);
    EXPECT_NEAR(run.vars.Ha, 85 * 60, kTiny);
    EXPECT_EQ(run.vars.HaDegrees, 85);
}

TEST(NoonSightReduction, HiddenSecondsNeverCount)
{
    noon::Form5Controls c = BaseControls();
    c.txtHsSec = "30";
    c.txtIESec = "30";
    const Reduction run = Reduce(c);
    ASSERT_EQ(run.outcome.status, noon::NoonSightStatus::Reduced);
    EXPECT_TRUE(run.outcome.secondsBoxesEmptied);
    // The seconds boxes are emptied and ignored, so Hs stays at the base 45° given in minutes.
    EXPECT_NEAR(run.vars.Hs, 45 * 60, kTiny);
}

TEST(NoonSightReduction, RefractionFormulaOfTheUTYear)
{
    // 31 December 2003 at 175 W (zone +12): 11:30 is 23:30 UT of 2003, 12:30
    // is 00:30 UT of 2004, which takes the newer formula.
    struct Row {
        const char* time;
        int utYear;
    } rows[] = {{"113000", 2003}, {"123000", 2004}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.time);
        noon::Form5Controls c = BaseControls();
        c.cboDay = "31";
        c.cboMonth = 12;
        c.txtYear = "2003";
        c.txtLoDeg = "175";
        c.txtTime = row.time;
        c.atLAN = noon::AtLAN::SunToNorth;
        c.txtHsDeg = "60";
        const Reduction run = Reduce(c);
        ASSERT_EQ(run.outcome.status, noon::NoonSightStatus::Reduced);
        EXPECT_EQ(run.vars.UTYear, row.utYear);
        // The formulas take ha in degrees, while Ha is held in arcminutes.
        const double h = run.vars.Ha / 60;
        if (row.utYear > 2003) {
            EXPECT_NEAR(run.vars.R0, Cot(h + 7.32 / (h + 4.32)), kTiny);
        } else {
            // The older formula is the cotangent value less a small sine correction.
            const double r = Cot(h + 7.31 / (h + 4.4));
            EXPECT_NEAR(run.vars.R0, r - 0.06 * std::sin((14.7 * r / 60 + 13) * 3.14159265358979323846 / 180), kTiny);
        }
    }

    // The worked value: at ha 10 deg in 2003, r = 5.392' and R0 = 5.377'.
    noon::Form5Controls c = BaseControls();
    c.txtYear = "2003";
    // An artificial horizon halves hs 20° to ha 10°, that is 600', the worked example's altitude.
    c.horizon = noon::Horizon::Artificial;
    c.txtHsDeg = "20";
    const Reduction run = Reduce(c);
    ASSERT_EQ(run.outcome.status, noon::NoonSightStatus::Reduced);
    EXPECT_NEAR(run.vars.Ha, 600, kTiny);
    EXPECT_NEAR(run.vars.R0, 5.377, 0.0005);
}

TEST(NoonSightReduction, TemperatureAndPressureGiveTheAdditionalRefraction)
{
    noon::Form5Controls c = BaseControls();
    c.optStdTPYes = false;
    c.txtTemperature = "-10";
    c.cboTemperature = "C";
    c.txtPressure = "1030";
    c.cboPressure = "mbar";
    const Reduction run = Reduce(c);
    ASSERT_EQ(run.outcome.status, noon::NoonSightStatus::Reduced);
    // R scales R0 by 283/(273 + T) and by P/1010: at −10 °C and 1030 mbar that is R0 × 283/263 ×
    // 1030/1010.
    EXPECT_NEAR(run.vars.R, run.vars.R0 * 283 / 1010 * 1030 / 263, kTiny);
    EXPECT_NEAR(run.vars.AddlRefraction, run.vars.R - run.vars.R0, kTiny);
    // Both presentations give the same total but for the semi-diameter used.
    EXPECT_NEAR(run.vars.HoCorrection, run.vars.MainCorrection - run.vars.AddlRefraction, kTiny);
    // The main correction is parallax and semi-diameter less the mean refraction.
    EXPECT_NEAR(run.vars.MainCorrection, -run.vars.R0 + run.vars.PA + run.vars.SD, kTiny);

    // -459 F is still above absolute zero.
    c.txtTemperature = "-459";
    c.cboTemperature = "F";
    EXPECT_EQ(Reduce(c).outcome.status, noon::NoonSightStatus::Reduced);
}

TEST(NoonSightReduction, SemiDiameterAndUpperLimb)
{
    struct Row {
        const char* source;
        const char* year;
        int month;
        bool upper;
        double meanSD;
        double upperLimbTerm;
    } rows[] = {
        {"March: winter mean", "2024", 3, false, 16.195, 0},
        {"April: summer mean", "2024", 4, false, 15.859, 0},
        {"September: summer mean", "2024", 9, false, 15.859, 0},
        {"October: winter mean", "2024", 10, false, 16.195, 0},
        {"upper limb 1953", "1953", 3, true, 16.195, 0},
        {"upper limb 1954: irradiation", "1954", 3, true, 16.195, -1.2},
        {"upper limb 1969: irradiation", "1969", 3, true, 16.195, -1.2},
        {"upper limb 1970", "1970", 3, true, 16.195, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        noon::Form5Controls c = BaseControls();
        c.txtYear = row.year;
        c.cboMonth = row.month;
        c.optUpper = row.upper;
        // The upper limb takes the semi-diameter away instead of adding it.
        const double limb = row.upper ? -1 : 1;

        Reduction run = Reduce(c);
        ASSERT_EQ(run.outcome.status, noon::NoonSightStatus::Reduced);
        // In the sight-reduction form the mean SD goes by month: 16.195' from October to March,
        // 15.859' from April to September.
        EXPECT_DOUBLE_EQ(run.vars.SD, row.meanSD);
        // By the rows, the upper limb adds an irradiation term of −1.2' only for years 1954 to
        // 1969; 1953 and 1970 add nothing.
        EXPECT_NEAR(run.vars.MainCorrection - (-run.vars.R0 + run.vars.PA + limb * row.meanSD), row.upperLimbTerm,
                    kTiny);

        // "Parameters": the almanac's semi-diameter of the next hour.
        c.optHoSRForm = false;
        run = Reduce(c);
        ASSERT_EQ(run.outcome.status, noon::NoonSightStatus::Reduced);
        EXPECT_NEAR(run.vars.SD, 16.1, 0.2);
        EXPECT_NEAR(run.vars.HoCorrection - (run.vars.PA - run.vars.R + limb * run.vars.SD), row.upperLimbTerm, kTiny);
        // Parallax is the Sun's horizontal parallax times cos(ha).
        EXPECT_NEAR(run.vars.PA, sr::kSunHorizontalParallax * std::cos(run.vars.Ha / 60 * 3.14159265358979323846 / 180),
                    kTiny);
    }
}

// ---- Declination at the time -----------------------------------------------------------

TEST(NoonSightReduction, DeclinationAtTheObservedTime)
{
    // Mid-March at 17 h UT: the Sun goes north through the hour, |Dec| shrinks.
    Reduction run = Reduce(BaseControls());
    ASSERT_EQ(run.outcome.status, noon::NoonSightStatus::Reduced);
    // 12:00 at zone +5 is 17 h UT.
    EXPECT_EQ(run.vars.SightUTHour, 17);
    EXPECT_LT(run.vars.DecHour, 0);
    EXPECT_EQ(run.vars.DSign, -1);
    // HourlyD is the hour's change of declination in arcminutes, rounded to a tenth.
    EXPECT_NEAR(run.vars.HourlyD, std::round(std::fabs(run.vars.DecNext - run.vars.DecHour) * 600) / 10, kTiny);
    // 00 minutes past the hour: the correction of half a minute.
    EXPECT_NEAR(run.vars.DCorr, std::floor(run.vars.HourlyD * 0.5 / 60 * 10 + 0.50000000000001) / 10, kTiny);
    // DSign −1 takes the correction off |Dec|, so the southern declination moves toward zero.
    EXPECT_NEAR(run.vars.SightDec, -(std::fabs(run.vars.DecHour) - run.vars.DCorr / 60), kTiny);

    // The equinox: the Dec changes name within the hour.
    noon::Form5Controls c = BaseControls();
    c.cboDay = "20";
    c.txtLoDeg = "135";
    c.cboLo = "E";
    // 135° E on 20 March at 12:06:40: the declination is south at the hour and north at the next.
    c.txtTime = "120640";
    run = Reduce(c);
    ASSERT_EQ(run.outcome.status, noon::NoonSightStatus::Reduced);
    EXPECT_LT(run.vars.DecHour, 0);
    EXPECT_GT(run.vars.DecNext, 0);
    // DSign stays −1 when the Dec changes name within the hour.
    EXPECT_EQ(run.vars.DSign, -1);

    // The solstice: d is below 0.05', printed but not applied.
    c = BaseControls();
    c.cboDay = "20";
    c.cboMonth = 6;
    c.txtHsDeg = "70";
    run = Reduce(c);
    ASSERT_EQ(run.outcome.status, noon::NoonSightStatus::Reduced);
    // With d below 0.05', HourlyD rounds to 0 and DSign is 0, so the declination at the time is
    // the hour's own.
    EXPECT_EQ(run.vars.DSign, 0);
    EXPECT_EQ(run.vars.HourlyD, 0);
    EXPECT_EQ(run.vars.SightDec, run.vars.DecHour);
}

// ---- Latitude ------------------------------------------------------------------------------

TEST(NoonSightReduction, LatitudeByTheSunsBearing)
{
    struct Row {
        const char* source;
        noon::AtLAN bearing;
        const char* drlDeg;
        const char* drlName;
        double sightDec, z;
        double lat;
        const char* name;
        // Sun to the north gives L = Dec − z, Sun to the south L = Dec + z, with north positive:
        // e.g. Dec 10° S, z 30°, Sun north gives −40°, i.e. 40° S. DecSignText is "+" where |Dec|
        // and z add and "−" where they subtract. Under DRLatitude the bearing comes from the DR
        // latitude against Dec.
        const char* sign;
    } rows[] = {
        {"north, Dec N above z", noon::AtLAN::SunToNorth, "", "N", 20, 10, 10, "N", "-"},
        {"north, Dec N below z", noon::AtLAN::SunToNorth, "", "N", 10, 20, -10, "S", "-"},
        {"north, Dec N equal to z: the equator", noon::AtLAN::SunToNorth, "", "N", 10, 10, 0, " ", "-"},
        {"north, Dec S", noon::AtLAN::SunToNorth, "", "N", -10, 30, -40, "S", "+"},
        {"south, Dec N", noon::AtLAN::SunToSouth, "", "N", 10, 30, 40, "N", "+"},
        {"south, Dec S below z", noon::AtLAN::SunToSouth, "", "N", -10, 30, 20, "N", "-"},
        {"south, Dec S above z", noon::AtLAN::SunToSouth, "", "N", -20, 10, -10, "S", "-"},
        {"DR L 40 N with Dec 10 N: the Sun bore south", noon::AtLAN::DRLatitude, "40", "N", 10, 30, 40, "N", "+"},
        {"DR L 5 N with Dec 20 N: the Sun bore north", noon::AtLAN::DRLatitude, "5", "N", 20, 15, 5, "N", "-"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        noon::Form5Controls c = BaseControls();
        c.atLAN = row.bearing;
        c.txtDRLDeg = row.drlDeg;
        c.txtDRLMin = "00.0";
        c.cboDRL = row.drlName;
        noon::Form5Variables v;
        // Dec and z are set directly, so LatCalc is tested without the reduction that would
        // normally fill them.
        v.SightDec = row.sightDec;
        v.ZenithDistance = row.z;
        noon::LatCalc(c, v);
        EXPECT_NEAR(v.NoonLat, row.lat, kTiny);
        EXPECT_EQ(v.NoonLatName, row.name);
        EXPECT_EQ(v.DecSignText, row.sign);
    }
}

TEST(NoonSightReduction, LatitudeDifferenceFromTheDRLatitude)
{
    struct Row {
        double noonLat;
        const char* drlDeg;
        const char* drlMin;
        const char* drlName;
        // LDiff is the size of the difference in arcminutes across the equator: 2.0' S against
        // 3.0' N gives 5.0', and 12°30' S against 12°17.7' S gives 12.3'.
        double lDiff;
    } rows[] = {
        {40 + 5.0 / 60, "40", "00,0", "N", 5.0},  // a "," in the minutes reads as "."
        {-2.0 / 60, "0", "03.0", "N", 5.0},
        {-(12 + 30.0 / 60), "12", "17.7", "S", 12.3},
    };
    for (const Row& row : rows) {
        noon::Form5Controls c = BaseControls();
        c.atLAN = noon::AtLAN::DRLatitude;
        c.txtDRLDeg = row.drlDeg;
        c.txtDRLMin = row.drlMin;
        c.cboDRL = row.drlName;
        noon::Form5Variables v;
        // A Dec and z that give the wanted latitude with the Sun to the south.
        v.SightDec = -30;
        // With the DR latitude north of Dec 30° S the Sun bears south, so L = −30 + (30 + L) gives
        // the wanted latitude back.
        v.ZenithDistance = 30 + row.noonLat;
        noon::LatCalc(c, v);
        EXPECT_NEAR(v.NoonLat, row.noonLat, kTiny);
        EXPECT_NEAR(v.LDiff, row.lDiff, 1e-6);
    }
}

// ---- Longitude ---------------------------------------------------------------------------------

TEST(NoonSightReduction, LongitudeOfTheGHA)
{
    struct Row {
        double gha;
        int deg;
        double min;
        // GHA below 180° is west and above 180° is east as 360 − GHA, while 0° and 180° take no
        // name: 180°03' gives 179°57.0' E. The minutes are rounded to tenths and carry into the
        // degrees, so 71° − 1e−7 reads 71°00.0' W and 360° − 1e−7 reads 0° with no name.
        const char* name;
    } rows[] = {
        {0, 0, 0, ""},
        {180, 180, 0, ""},
        {180 + 3.0 / 60, 179, 57.0, "E"},
        {360 - 1e-7, 0, 0, ""},
        {71 - 1e-7, 71, 0, "W"},
        {250, 110, 0, "E"},
        {70 + 52.44 / 60, 70, 52.4, "W"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gha);
        noon::Form5Variables v;
        noon::LongitudeParts(row.gha, v);
        EXPECT_EQ(v.ObservedLongitudeDeg, row.deg);
        EXPECT_NEAR(v.ObservedLongitudeMin, row.min, kTiny);
        EXPECT_EQ(v.ObservedLongitudeName, row.name);
    }
}

TEST(NoonSightReduction, LongitudeFromTheObservedTime)
{
    // One second of time later is 0.25' farther west.
    noon::Form5Controls c = BaseControls();
    const Reduction noon12 = Reduce(c);
    c.txtTime = "120001";
    const Reduction later = Reduce(c);
    ASSERT_EQ(later.outcome.status, noon::NoonSightStatus::Reduced);
    EXPECT_EQ(noon12.vars.ObservedLongitudeName, "W");
    // One second of time is 15" of arc, 0.25', and a later observed time puts the observer farther
    // west.
    EXPECT_NEAR((later.vars.ObservedLongitude - noon12.vars.ObservedLongitude) * 60, 0.25, kThousandthArcmin);

    // The same instant on a daylight-saving timepiece, and on one set to UT.
    c = BaseControls();
    c.chkDST = true;
    c.txtTime = "130000";
    // 13:00 on a DST timepiece and 17:00 on a UT one are the same instant as 12:00 at zone +5, so
    // the longitude must be identical.
    EXPECT_DOUBLE_EQ(Reduce(c).vars.ObservedLongitude, noon12.vars.ObservedLongitude);
    c = BaseControls();
    c.optZDManual = true;
    c.txtZDh = "+0";
    c.txtTime = "170000";
    EXPECT_DOUBLE_EQ(Reduce(c).vars.ObservedLongitude, noon12.vars.ObservedLongitude);

    // East of Greenwich the Sun's GHA at LAN is above 180 deg: the zone time
    // of LAN at 30 deg E gives 30 deg E back, to the second's 0.25'.
    c = BaseControls();
    c.txtLoDeg = "30";
    c.cboLo = "E";
    c.txtZDh = "-2";
    noon::Form5Variables v;
    // The program's own zone time of LAN at 30° E is fed back as the observed time, and v is
    // marked after LAN so the time passes the window.
    c.txtTime = noon::ZoneTimeOfLAN(c, v).txtTime;
    v.LANComputed = -1;
    ASSERT_EQ(noon::NoonSight(c, v).status, noon::NoonSightStatus::Reduced);
    EXPECT_EQ(v.ObservedLongitudeName, "E");
    EXPECT_NEAR(v.ObservedLongitude * 60, 30 * 60, 0.25);
    // The UT hour is the zone hour plus ZD −2, with no change of day at this time.
    EXPECT_EQ(v.UTh, std::stoi(c.txtTime.substr(0, 2)) - 2);
}

} // namespace
