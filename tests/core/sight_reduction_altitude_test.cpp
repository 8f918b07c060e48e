// hs to Ho: index correction, dip, refraction and the lines of the altitude
// box in both presentations, on worked examples (values hand-worked from the
// almanac's formulas where a row says so).

#include "core/tools/sight_reduction/altitude.h"
#include "sight_reduction_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace sight_test;

// Body code handed to Almanac wherever a sight needs a star. The star test expects SD and HP to be
// cleared for it, so values left in the almanac from another body must not leak into the
// correction.
constexpr int kSirius = 18;

/// The almanac's side of a pass: body, UT year and month, and HP, SD, PA, distance.
sr::Form1Variables Almanac(int body, int year = 2024, int month = 3)
{
    // Only the body and the UT year and month are set. HP, SD, PA and Distance keep their
    // defaults, so each test that needs them assigns them after the call.
    sr::Form1Variables s;
    s.Body = body;
    s.UTYear = year;
    s.UTMonth = month;
    return s;
}

/// Entries with only hs, the index error and the height of eye typed.
sr::Form1Controls Sextant(std::string hsDeg, std::string hsMin, std::string he = "0", std::string ieDeg = "",
                          std::string ieMin = "", std::string_view ie = sr::kIeOnTheArc)
{
    // The other controls keep their defaults. The tests rely on these being standard air, a
    // natural horizon (10 ft gives the natural dip of 3.1') and the SR Form presentation. Tests
    // switch to Parameters with optHoSRForm = false.
    sr::Form1Controls c;
    c.txtHsDeg = std::move(hsDeg);
    c.txtHsMin = std::move(hsMin);
    c.txtHE = std::move(he);
    c.txtIEdeg = std::move(ieDeg);
    c.txtIEmin = std::move(ieMin);
    // The IE sense constants are string_views while the combo field is a std::string, hence the
    // copy. The default sense is on the arc, so 0 deg 2.0' gives IC -2.0'.
    c.cboIE = std::string(ie);
    return c;
}

/// One pass of AltitudeCorrection; fails the test on any message.
void Correct(sr::Form1Controls& c, sr::Form1Variables& s)
{
    // Messages are collected, not thrown, so a pass that only warns still fills the variables.
    // Every test using this helper therefore also asserts that no warning was given, which is why
    // the dip fall-back test calls Dip directly.
    std::vector<std::string> messages;
    sr::AltitudeCorrection(c, s, messages);
    EXPECT_TRUE(messages.empty());
}

// ---- Index correction ----------------------------------------------------------

TEST(SightReductionAltitude, IndexCorrection)
{
    // ic is the index correction in minutes of arc and ieMin the minutes part of the value. For a
    // reading off the arc the rows expect IC = 60 x degrees - minutes. So 2 deg 22.3' gives 120 -
    // 22.3 = 97.7', the same as typing the value 1 deg 37.7'. Likewise 2 deg 00.1' gives 119.9'
    // (minutes 59.9), and 1 deg 58' 30" in DMS gives 60 - 58.5 = 1.5'. On the arc the sign is
    // negative.
    struct Row {
        const char* source;
        std::string_view ie;
        bool dms;
        const char* deg;
        const char* min;
        const char* sec;
        double ic;
        double ieMin;
    } rows[] = {
        {"off the arc (rdg.) 2 deg 22.3'", sr::kIeOffTheArcReading, false, "2", "22.3", "", 97.7, 37.7},
        {"off the arc (val.) 1 deg 37.7'", sr::kIeOffTheArcValue, false, "1", "37.7", "", 97.7, 37.7},
        {"on the arc 0 deg 02.0'", sr::kIeOnTheArc, false, "0", "2.0", "", -2.0, 2.0},
        {"off the arc (rdg.) 2 deg 00.0'", sr::kIeOffTheArcReading, false, "2", "00.0", "", 120.0, 0.0},
        {"off the arc (rdg.) 2 deg 00.1'", sr::kIeOffTheArcReading, false, "2", "00.1", "", 119.9, 59.9},
        {"off the arc (rdg.) 1 deg 58' 30\" (DMS)", sr::kIeOffTheArcReading, true, "1", "58", "30", 1.5, 1.5},
        {"empty boxes", sr::kIeOnTheArc, false, "", "", "", 0.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        sr::Form1Controls c;
        c.cboIE = std::string(row.ie);
        // Seconds are read only in DMS mode, which is why only the DMS row fills the seconds box.
        c.optHsDMS = row.dms;
        c.txtIEdeg = row.deg;
        c.txtIEmin = row.min;
        c.txtIESec = row.sec;
        sr::Form1Variables s;
        // Fresh variables are used, so the expected IC depends only on the boxes and the sense;
        // empty boxes give zero, not an error.
        sr::IndexCorrection(c, s);
        EXPECT_NEAR(s.IC, row.ic, kTiny);
        EXPECT_NEAR(s.IEMin, row.ieMin, kTiny);
    }
}

// ---- Dip -----------------------------------------------------------------------

TEST(SightReductionAltitude, DipOfTheHorizon)
{
    // he_ is the height left in s.HE after conversion. Inches become feet and centimetres become
    // metres, each kept to one decimal, so 120 in reads 10.0 ft and 305 cm reads 3.1 m before the
    // dip is taken.
    struct Row {
        const char* source;
        sr::Horizon horizon;
        const char* he;
        std::string_view heUnit;
        const char* dist;
        std::string_view distUnit;
        double he_;
        double dip;
    } rows[] = {
        {"10 ft: 0.970003 sqrt 10 = 3.067", sr::Horizon::Natural, "10", sr::kHeFeet, "", sr::kDsYards, 10.0, 3.1},
        {"7.6 ft: 2.64", sr::Horizon::Natural, "7.6", sr::kHeFeet, "", sr::kDsYards, 7.6, 2.6},
        {"7.7 ft: 2.692", sr::Horizon::Natural, "7.7", sr::kHeFeet, "", sr::kDsYards, 7.7, 2.7},
        {"6 ft", sr::Horizon::Natural, "6", sr::kHeFeet, "", sr::kDsYards, 6.0, 2.4},
        {"5.9 ft: 2.375", sr::Horizon::Natural, "5.9", sr::kHeFeet, "", sr::kDsYards, 5.9, 2.4},
        {"4 ft", sr::Horizon::Natural, "4", sr::kHeFeet, "", sr::kDsYards, 4.0, 1.9},
        {"3.9 ft: 1.875", sr::Horizon::Natural, "3.9", sr::kHeFeet, "", sr::kDsYards, 3.9, 1.9},
        {"2 ft", sr::Horizon::Natural, "2", sr::kHeFeet, "", sr::kDsYards, 2.0, 1.4},
        {"1 ft", sr::Horizon::Natural, "1", sr::kHeFeet, "", sr::kDsYards, 1.0, 0.7},
        {"120 in reads 10.0 ft", sr::Horizon::Natural, "120", sr::kHeInches, "", sr::kDsYards, 10.0, 3.1},
        {"300 cm reads 3.0 m: 3.05", sr::Horizon::Natural, "300", sr::kHeCentimetres, "", sr::kDsYards, 3.0, 3.0},
        {"305 cm reads 3.1 m: 3.099", sr::Horizon::Natural, "305", sr::kHeCentimetres, "", sr::kDsYards, 3.1, 3.1},
        {"1.6 m: 2.26", sr::Horizon::Natural, "1.6", sr::kHeMetres, "", sr::kDsYards, 1.6, 2.3},
        {"1.7 m: 2.29", sr::Horizon::Natural, "1.7", sr::kHeMetres, "", sr::kDsYards, 1.7, 2.3},
        {"1 m", sr::Horizon::Natural, "1", sr::kHeMetres, "", sr::kDsYards, 1.0, 1.8},
        {"0.5 m: 0.895", sr::Horizon::Natural, "0.5", sr::kHeMetres, "", sr::kDsYards, 0.5, 0.9},
        {"artificial: none whatever the height", sr::Horizon::Artificial, "10", sr::kHeFeet, "", sr::kDsYards, 10.0, 0.0},
        {"dip short 10 ft at 1 nmi: 6.07", sr::Horizon::DipShort, "10", sr::kHeFeet, "1", sr::kDsNauticalMiles, 10.0, 6.1},
        {"dip short 10 ft at 1000 yd: 11.66", sr::Horizon::DipShort, "10", sr::kHeFeet, "1000", sr::kDsYards, 10.0, 11.7},
        {"dip short 10 ft at 3.6 nmi, inside the horizon: 3.07", sr::Horizon::DipShort, "10", sr::kHeFeet, "3.6",
         sr::kDsNauticalMiles, 10.0, 3.1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        sr::Form1Controls c;
        c.horizon = row.horizon;
        c.txtHE = row.he;
        c.cboHE = std::string(row.heUnit);
        c.txtDsDist = row.dist;
        c.cboDsUnit = std::string(row.distUnit);
        sr::Form1Variables s;
        std::vector<std::string> messages;
        // Dip returns arc minutes rounded to a tenth. For example, 0.970003 x sqrt 7.6 = 2.64
        // gives 2.6, while 5.9 ft gives 2.375, which rounds to 2.4 like 6 ft.
        EXPECT_NEAR(sr::Dip(c, s, messages), row.dip, kTiny);
        EXPECT_NEAR(s.HE, row.he_, kTiny);
        EXPECT_TRUE(messages.empty());
        // With the distance inside the horizon (3.6 nmi against 3.70 nmi for 10 ft), the choice
        // stays Dip Short and the control is left as set. Only a distance past the horizon
        // rewrites it.
        EXPECT_EQ(c.horizon, row.horizon);
    }
}

// A Dip Short distance beyond the natural horizon is not refused. Dip returns the natural value,
// gives exactly one message and rewrites the controls, so the fall-back holds for later passes.
TEST(SightReductionAltitude, DipShortBeyondTheNaturalHorizonFallsBack)
{
    // 10 ft sees the natural horizon at 1.169 sqrt 10 = 3.70 nmi.
    sr::Form1Controls c;
    c.horizon = sr::Horizon::DipShort;
    c.txtHE = "10";
    c.txtDsDist = "5";
    c.cboDsUnit = std::string(sr::kDsNauticalMiles);
    sr::Form1Variables s;
    std::vector<std::string> messages;
    EXPECT_NEAR(sr::Dip(c, s, messages), 3.1, kTiny);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Dip short distance exceeded distance to natural horizon.  Natural horizon will be used.");
    // Both the horizon choice and the distance box are reset, which is what lets the second call
    // take the natural branch without a message.
    EXPECT_EQ(c.horizon, sr::Horizon::Natural);
    EXPECT_EQ(c.txtDsDist, "");

    // A later call uses the natural horizon without a message.
    messages.clear();
    // The same controls now hold Natural, so the result is 3.1' again with no message. A message
    // here would mean the fall-back had not been written back.
    EXPECT_NEAR(sr::Dip(c, s, messages), 3.1, kTiny);
    EXPECT_TRUE(messages.empty());
}

// ---- Refraction ------------------------------------------------------------------

TEST(SightReductionAltitude, MeanRefractionByYear)
{
    // haArcmin is the apparent altitude in minutes of arc, and r0 is the expected mean refraction
    // in minutes before any temperature or pressure factor.
    struct Row {
        const char* source;
        double haArcmin;
        int year;
        double r0;
    } rows[] = {
        {"ha 0, after 2003: cot(7.32/4.32)", 0, 2010, 33.8040},
        {"ha 0, 2003 and before: cot(7.31/4.4) less the sine term", 0, 1990, 34.4556},
        {"ha 0 in 2003 takes the old form", 0, 2003, 34.4556},
        {"ha 10 deg", 600, 2010, 5.3897},
        {"ha 90 deg: negative, set to 0", 5400, 2010, 0.0},
        {"ha -4.27 deg: past 90 deg of the cotangent, set to 0", -4.27 * 60, 2010, 0.0},
    };
    // The year picks the formula: 2003 and earlier take the older form. So 1990 and 2003 both give
    // 34.4556' at ha 0, while 2010 gives 33.8040'.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        // Default controls are standard air, so the additional refraction must come out zero in
        // every row.
        sr::Form1Controls c;  // standard air
        sr::Form1Variables s = Almanac(kSirius, row.year);
        s.Ha = row.haArcmin;
        sr::Refraction(c, s);
        // The tolerance matches the four decimals the expected values are given to.
        EXPECT_NEAR(s.R0, row.r0, 1e-4);
        EXPECT_NEAR(s.AddlRef, 0, 1e-6) << "standard air: 50 F, 29.83 in Hg";
    }
}

TEST(SightReductionAltitude, RefractionAtOtherTemperatureAndPressure)
{
    struct Row {
        const char* source;
        const char* t;
        std::string_view tUnit;
        const char* p;
        std::string_view pUnit;
        double factor;  // R / R0
    } rows[] = {
        {"standard: 10 C and 1010.0 mbar", "50", sr::kFahrenheit, "29.83", sr::kInchesHg, 1.0},
        {"0 F at 30 in Hg", "0", sr::kFahrenheit, "30", sr::kInchesHg, 1.115157},
        {"30 C at 1020 mbar", "30", sr::kCelsius, "1020", sr::kMillibars, 0.943241},
        {"10 C at 1010 mbar", "10", sr::kCelsius, "1010", sr::kMillibars, 1.0},
    };
    // Every row uses ha 10 deg and compares only the ratio R / R0, so the factor is tested apart
    // from the mean refraction formula. The 50 F / 29.83 in Hg row and the 10 C / 1010 mbar row
    // both expect 1, as two spellings of standard air.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        sr::Form1Controls c;
        // Standard air is the default; clearing it makes Refraction read the typed temperature,
        // pressure and units.
        c.optStdTPYes = false;
        c.txtTemperature = row.t;
        c.cboTemperature = std::string(row.tUnit);
        c.txtPressure = row.p;
        c.cboPressure = std::string(row.pUnit);
        sr::Form1Variables s = Almanac(kSirius, 2024);
        s.Ha = 600;
        sr::Refraction(c, s);
        // AddlRef must hold the difference R - R0 in minutes, not the factor.
        EXPECT_NEAR(s.R / s.R0, row.factor, 1e-6);
        EXPECT_NEAR(s.AddlRef, s.R - s.R0, kTiny);
    }
}

// RefractionDefined takes ha in arc minutes and a year. The rows bracket its lower edge. For 2010
// the edge lies between -4.27 and -4.29 deg. For 1990 it lies between -4.35 and -4.37 deg, so the
// older form reaches slightly lower.
TEST(SightReductionAltitude, RefractionFormulaDomain)
{
    struct Row {
        double haDeg;
        int year;
        bool defined;
    } rows[] = {
        {90, 2010, true},   {0, 2010, true},     {-4.0, 2010, true},  {-4.27, 2010, true},
        {-4.29, 2010, false}, {-4.32, 2010, false}, {-10, 2010, false}, {-4.35, 1990, true},
        {-4.37, 1990, false}, {-4.4, 1990, false}, {-100, 1990, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(sr::RefractionDefined(row.haDeg * 60, row.year), row.defined) << row.haDeg << " deg in " << row.year;
}

// The sweep starts at -4.40 deg, below both edges found above, and steps 0.25' up to 90 deg, about
// 22,650 altitudes per year. Refraction must therefore keep R0 finite and within 0 to 60' even
// where RefractionDefined is false. ASSERT stops at the first bad value.
TEST(SightReductionAltitude, RefractionFiniteAndNotNegativeWhereDefined)
{
    for (int year : {1990, 2010}) {
        for (double haArcmin = -4.40 * 60; haArcmin <= 90 * 60; haArcmin += 0.25) {
            sr::Form1Controls c;
            sr::Form1Variables s = Almanac(kSirius, year);
            s.Ha = haArcmin;
            sr::Refraction(c, s);
            ASSERT_TRUE(std::isfinite(s.R0) && std::isfinite(s.R)) << haArcmin << "' in " << year;
            ASSERT_GE(s.R0, 0) << haArcmin << "' in " << year;
            ASSERT_LE(s.R0, 60) << haArcmin << "' in " << year;
        }
    }
}

// ---- The altitude box --------------------------------------------------------------

TEST(SightReductionAltitude, ArtificialHorizonHalvesAndHasNoDip)
{
    // hs 60 deg 00.0', IE 2.0' on the arc, 10 ft eye. With an artificial horizon the height gives
    // no dip, so ICDip is just the IC of -2.0'. ha is half of hs plus ICDip: (3600 - 2) / 2 =
    // 1799' = 29 deg 59.0'.
    sr::Form1Controls c = Sextant("60", "00.0", "10", "0", "2.0");
    c.horizon = sr::Horizon::Artificial;
    sr::Form1Variables s = Almanac(kSirius);
    Correct(c, s);
    EXPECT_EQ(s.dipArcmin, 0);
    EXPECT_NEAR(s.ICDip, -2.0, kTiny);
    EXPECT_NEAR(s.Ha, DegMin(29, 59.0) * 60, kTiny);
    EXPECT_EQ(s.HaDeg, 29);
    EXPECT_NEAR(s.HaMin, 59.0, kTiny);
}

// An hs above 90 deg is taken as a back sight and BackSight becomes -1. For example, 130 deg
// becomes 180 - 130 = 50 deg, so ha is 3000', with no IE and a height of 0.
TEST(SightReductionAltitude, BackSightReflectsAbove90)
{
    sr::Form1Controls c = Sextant("130", "00.0");
    sr::Form1Variables s = Almanac(kSirius);
    Correct(c, s);
    EXPECT_EQ(s.BackSight, -1);
    EXPECT_NEAR(s.Ha, 3000, kTiny);
    EXPECT_EQ(s.HaDeg, 50);
    EXPECT_NEAR(s.HaMin, 0, kTiny);

    // The variables are reused, so this also checks that a pass with hs just under 90 deg resets
    // BackSight to 0.
    sr::Form1Controls below = Sextant("89", "59.9");
    Correct(below, s);
    EXPECT_EQ(s.BackSight, 0);
}

// Both presentations must agree for a star. hs 45 deg 03.1' less the 3.1' dip of 10 ft gives ha
// 2700'. The total of -R0 = -0.995' is kept to a tenth as -1.0', giving Ho 44 deg 59.0'.
TEST(SightReductionAltitude, StarInBothPresentations)
{
    // ha 45 deg 00.0' (hs 45 deg 03.1', 10 ft): R0 = 0.995', standard air.
    for (bool srForm : {true, false}) {
        SCOPED_TRACE(srForm ? "SR Form" : "Parameters");
        sr::Form1Controls c = Sextant("45", "03.1", "10");
        c.optHoSRForm = srForm;
        sr::Form1Variables s = Almanac(kSirius);
        s.SD = 16.1;  // a Sun's value left in the almanac: a star has none
        s.HP = 0.15;
        Correct(c, s);
        EXPECT_NEAR(s.Ha, 2700, kTiny);
        // For a star the main correction is refraction alone and the additional one is zero. The
        // SD and HP preset above must be cleared, not used.
        EXPECT_NEAR(s.MainCorr, -s.R0, kTiny);
        EXPECT_EQ(s.AddlCorr, 0);
        EXPECT_EQ(s.SD, 0);
        EXPECT_EQ(s.HP, 0);
        EXPECT_NEAR(s.TotalCorr, -1.0, kTiny);
        EXPECT_EQ(s.HoDeg, 44);
        EXPECT_NEAR(s.HoMin, 59.0, kTiny);
    }
}

// Venus takes its HP from the distance in AU, and its PA of 0.26' appears as an additional
// correction of 0.3'. Jupiter gets HP and additional correction zero even with a PA left in the
// variables.
TEST(SightReductionAltitude, PlanetsParallax)
{
    // Venus at 0.5 AU: HP = (10800/pi) arctan(6378.16 / (0.5 x 149597871)) = 0.2931'.
    sr::Form1Controls c = Sextant("30", "00.0");
    sr::Form1Variables venus = Almanac(sr::kVenus);
    venus.Distance = 0.5;
    venus.PA = 0.26;
    Correct(c, venus);
    EXPECT_NEAR(venus.HP, 0.29314, 1e-5);
    EXPECT_NEAR(venus.AddlCorr, 0.3, kTiny);
    // The expected total is built from the run's own R0 and rounded to a tenth, so it does not
    // depend on the exact refraction at 30 deg.
    EXPECT_NEAR(venus.TotalCorr, std::round((0.3 - venus.R0) * 10) / 10, kTiny);

    // Jupiter reuses the controls of the Venus pass; only the variables differ.
    sr::Form1Variables jupiter = Almanac(sr::kJupiter);
    jupiter.Distance = 4.2;
    jupiter.PA = 0.26;  // left from an earlier sight
    Correct(c, jupiter);
    EXPECT_EQ(jupiter.HP, 0);
    EXPECT_EQ(jupiter.AddlCorr, 0);
    // Without a parallax, the main correction is refraction alone, as for a star.
    EXPECT_NEAR(jupiter.MainCorr, -jupiter.R0, kTiny);
}

// In SR Form the Sun's semi-diameter is replaced by a value by month. The rows expect 15.859' for
// April to September and 16.195' otherwise, with months 13 and 14 taken as January and February.
// HP is set to one fixed value whatever was there.
TEST(SightReductionAltitude, SunsMeanSemiDiameterByMonthInSrForm)
{
    struct Row {
        int utMonth;
        double sd;
    } rows[] = {{3, 16.195}, {4, 15.859}, {5, 15.859}, {9, 15.859}, {10, 16.195}, {11, 16.195},
                {13, 16.195} /* January after Julian */, {14, 16.195} /* February */};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.utMonth);
        sr::Form1Controls c = Sextant("40", "00.0");
        sr::Form1Variables s = Almanac(sr::kSunLowerLimb, 2024, row.utMonth);
        s.SD = 15.77;
        Correct(c, s);
        // EXPECT_EQ, not NEAR: SD must be exactly the table value, and the 15.77' preset must not
        // survive.
        EXPECT_EQ(s.SD, row.sd);
        EXPECT_EQ(s.HP, 0.14656956);
        // For the lower limb, the main correction adds PA and the month's SD to -R0.
        EXPECT_NEAR(s.MainCorr, -s.R0 + s.PA + row.sd, kTiny);
    }
    // "Parameters" keeps the almanac's semi-diameter of the instant.
    sr::Form1Controls c = Sextant("40", "00.0");
    // In Parameters the 15.77' of the instant survives, and MainCorr is left at 0, as the last
    // expectation shows.
    c.optHoSRForm = false;
    sr::Form1Variables s = Almanac(sr::kSunLowerLimb, 2024, 5);
    s.SD = 15.77;
    Correct(c, s);
    EXPECT_EQ(s.SD, 15.77);
    EXPECT_EQ(s.MainCorr, 0);
}

// The upper limb total for 1960 must be 1.2' below that for 1970, and 1969 must equal 1960. So the
// extra 1.2' applies through 1969 and stops at 1970, in both presentations.
TEST(SightReductionAltitude, SunsUpperLimbIrradiation1954To1969)
{
    for (bool srForm : {true, false}) {
        SCOPED_TRACE(srForm ? "SR Form" : "Parameters");
        double total[3] = {};
        // The order 1960, 1970, 1969 puts the boundary year last. May keeps the SR Form month
        // value of SD the same in every pass.
        const int years[] = {1960, 1970, 1969};
        for (int i = 0; i < 3; ++i) {
            sr::Form1Controls c = Sextant("40", "00.0");
            c.optHoSRForm = srForm;
            sr::Form1Variables s = Almanac(sr::kSunUpperLimb, years[i], 5);
            s.SD = 15.8;
            s.PA = 0.1;
            Correct(c, s);
            total[i] = s.TotalCorr;
        }
        EXPECT_NEAR(total[0], total[1] - 1.2, kTiny);
        EXPECT_NEAR(total[2], total[0], kTiny);
    }
}

// hs whole degrees plus 03.1' with a 10 ft eye cancel the 3.1' dip, so ha is exactly 10 or 35 deg.
// The lower limb total is main plus additional. The upper limb total is main + additional - 30':
// 62.1 + 5.9 - 30 = 38.0 and 56.5 + 1.7 - 30 = 28.2.
TEST(SightReductionAltitude, MoonTablesInSrForm)
{
    struct Row {
        const char* source;
        int body;
        const char* hsDeg;  // with a 10 ft eye (dip 3.1') ha is a whole degree
        double hp;
        double mainCorr;
        double addlCorr;
        double totalCorr;
    } rows[] = {
        // 57.7 cos x + 15.64247 - R0 - 5 with x = ha - R0; (HP - 57.7)(cos band +- 0.2711) + 5 or + 3.61506.
        {"lower limb, ha 10 deg, HP 61.0: 62.09, 9.12", sr::kMoonLowerLimb, "10", 61.0, 62.1, 9.1, 71.2},
        {"upper limb, ha 10 deg, HP 61.0: 30' off the sum", sr::kMoonUpperLimb, "10", 61.0, 62.1, 5.9, 38.0},
        {"lower limb, ha 35 deg, HP 54.0: 56.50, 1.06", sr::kMoonLowerLimb, "35", 54.0, 56.5, 1.1, 57.6},
        {"upper limb, ha 35 deg, HP 54.0: 1.68", sr::kMoonUpperLimb, "35", 54.0, 56.5, 1.7, 28.2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        sr::Form1Controls c = Sextant(row.hsDeg, "03.1", "10");
        sr::Form1Variables s = Almanac(row.body, 2010);
        s.HP = row.hp;
        s.SD = 0.2725 * row.hp;
        Correct(c, s);
        EXPECT_NEAR(s.Ha, std::stod(row.hsDeg) * 60, kTiny);
        // Unlike the Sun and the planets, the Moon's HP must come through unchanged.
        EXPECT_EQ(s.HP, row.hp) << "the Moon keeps the almanac's HP";
        EXPECT_NEAR(s.MainCorr, row.mainCorr, kTiny);
        EXPECT_NEAR(s.AddlCorr, row.addlCorr, kTiny);
        EXPECT_NEAR(s.TotalCorr, row.totalCorr, kTiny);
    }
}

TEST(SightReductionAltitude, MoonAugmentationInParameters)
{
    // ha 10 deg, HP 61.0', SD 16.62': topocentric SD 16.674' less 16.62'.
    sr::Form1Controls c = Sextant("10", "03.1", "10");
    c.optHoSRForm = false;
    sr::Form1Variables lower = Almanac(sr::kMoonLowerLimb, 2010);
    lower.HP = 61.0;
    lower.SD = 16.62;
    lower.PA = 60.07;
    Correct(c, lower);
    EXPECT_NEAR(lower.Augmentation, 0.054, kTiny);

    // upper copies the lower limb's variables after its pass, so the second pass starts from those
    // results with only the body changed.
    sr::Form1Variables upper = lower;
    upper.Body = sr::kMoonUpperLimb;
    Correct(c, upper);
    // Upper and lower limb differ by twice the topocentric semi-diameter and
    // nothing else: no 30' in "Parameters".
    EXPECT_NEAR(lower.TotalCorr - upper.TotalCorr, 2 * (16.62 + 0.0538), 0.1);
}

// Each case runs the altitude pass twice. The first fills Ha; PA is then set to HP cos ha (degrees
// via s.Pi), and the second pass works with that parallax. The two Ho values must agree within
// 0.5' over 17 altitudes, three HPs and both limbs.
TEST(SightReductionAltitude, MoonPresentationsAgreeWithinHalfAMinute)
{
    for (int body : {sr::kMoonLowerLimb, sr::kMoonUpperLimb}) {
        for (int hsDeg = 5; hsDeg <= 85; hsDeg += 5) {
            for (double hp : {54.0, 57.5, 61.4}) {
                double ho[2] = {};
                for (int form = 0; form < 2; ++form) {
                    sr::Form1Controls c = Sextant(std::to_string(hsDeg), "00.0", "10");
                    // Form 0 is SR Form and form 1 is Parameters.
                    c.optHoSRForm = form == 0;
                    sr::Form1Variables s = Almanac(body, 2024);
                    s.HP = hp;
                    s.SD = 0.2725 * hp;
                    Correct(c, s);
                    s.PA = s.HP * std::cos(s.Ha / 60 * s.Pi / 180);
                    Correct(c, s);
                    ho[form] = s.Ho;
                }
                EXPECT_NEAR(ho[0], ho[1], 0.5) << "body " << body << ", hs " << hsDeg << " deg, HP " << hp;
            }
        }
    }
}

// The rows pin how Ho and ha split into degrees and minutes. A minutes part that would print as
// 60.0 carries into the degree: 2999.96' prints 50 deg 00.0', and -1 deg 59.97' or -1 deg 59.98'
// prints -2 deg 00.0'. Between -1 deg and 0, ha -2.5' keeps degree 0 with minutes 2.5, while Ho
// -36.8' keeps degree 0 and puts the sign on the minutes.
TEST(SightReductionAltitude, ObservedAltitudeParts)
{
    struct Row {
        const char* source;
        const char* hsDeg;
        const char* hsMin;
        const char* he;
        const char* ieDeg;
        const char* ieMin;
        double ho;
        double hoDeg;
        double hoMin;
        int haDeg;
        double haMin;
    } rows[] = {
        {"Ho 2999.96' prints the next whole degree", "50", "0.76", "0", "", "", 2999.96, 50, 0.0, 50, 0.76},
        {"hs 0 deg 00.5' below a 3.0' dip: ha -0 deg 02.5', Ho toward zero", "0", "00.5", "9.6", "", "", -36.8, 0,
         -36.8, 0, 2.5},
        {"ha -1 deg 59.97' prints -2 deg 00.0', not -0 deg 00.0'", "0", "", "0", "1", "59.97", -119.97 - 49.6, -2,
         -49.6, -2, 0.0},
        {"Ho -1 deg 59.98' prints -2 deg 00.0', not -1 deg 60.0'", "0", "", "0", "1", "10.28", -119.98, -2, 0.0, -1,
         10.28},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        sr::Form1Controls c = Sextant(row.hsDeg, row.hsMin, row.he, row.ieDeg, row.ieMin);
        sr::Form1Variables s = Almanac(kSirius);
        Correct(c, s);
        // Ho is compared to 1e-9, so it keeps full precision; only its degree and minute parts are
        // adjusted.
        EXPECT_NEAR(s.Ho, row.ho, 1e-9);
        EXPECT_EQ(s.HoDeg, row.hoDeg);
        EXPECT_NEAR(s.HoMin, row.hoMin, kTiny);
        EXPECT_EQ(s.HaDeg, row.haDeg);
        EXPECT_NEAR(s.HaMin, row.haMin, 1e-9);
    }
}

// In DM.m mode the seconds boxes are emptied and ignored, so 30 deg 10.0' reads 1810' and IE 1.0'
// on the arc gives -1.0'. In DMS mode the same 30" count in both, giving 1810.5' and -1.5'.
TEST(SightReductionAltitude, HiddenSecondsNeverCount)
{
    sr::Form1Controls c = Sextant("30", "10.0", "0", "0", "1.0");
    c.txtHsSec = "30";
    c.txtIESec = "30";
    sr::Form1Variables s = Almanac(kSirius);
    Correct(c, s);
    EXPECT_EQ(c.txtHsSec, "");
    EXPECT_EQ(c.txtIESec, "");
    EXPECT_NEAR(s.Hs, 1810.0, kTiny);
    EXPECT_NEAR(s.IC, -1.0, kTiny);

    // s is reused from the first pass, so Hs, HsMin and IC must be rewritten by the DMS pass
    // rather than left over.
    sr::Form1Controls dms = Sextant("30", "10", "0", "0", "1");
    dms.optHsDMS = true;
    dms.txtHsSec = "30";
    dms.txtIESec = "30";
    Correct(dms, s);
    EXPECT_NEAR(s.Hs, 1810.5, kTiny);
    EXPECT_NEAR(s.HsMin, 10.5, kTiny);
    EXPECT_NEAR(s.IC, -1.5, kTiny);
}

} // namespace
