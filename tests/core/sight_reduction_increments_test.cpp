// Increments and corrections: the increment, v and d and their corrections,
// the printed table's exceptions, Tot GHA, LHA and the declination at the
// instant, on the worked examples of the almanac's increments pages.

#include "core/tools/sight_reduction/increments.h"
#include "sight_reduction_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace sight_test;

/// A record at the hour: body, minutes and seconds past it, GHA and Dec at the hour and the next hour.
sr::Form1Variables AtTheHour(int body, int utm, int uts, double ghaHour, double ghaNext, double decHour = 0,
                             double decNext = 0)
{
    // Fields not set here keep their default construction; tests that need SHA or Lo set them on
    // the returned record before calling IandC.
    sr::Form1Variables s;
    s.Body = body;
    s.UTm = utm;
    s.UTs = uts;
    s.GHAHour = ghaHour;
    s.GHANext = ghaNext;
    s.DecHour = decHour;
    s.DecNext = decNext;
    return s;
}

// One expected increment: deg and min are the printed parts, with the minutes rounded to 0.1' and
// left at 60.0 rather than carried, as the increments pages print them.
struct IncrementRow {
    const char* source;
    int body;
    int minutes;
    int seconds;
    int deg;
    double min;
};

TEST(SightReductionIncrements, IncrementAsPrintedWithoutCarry)
{
    // Worked: Aries 11m58s is 15.04106864 x 11.9667 / 60 = 2.99988 deg, or 2 deg 59.993', printed
    // 2 deg 60.0'. Moon 30m07s is 14.31667 x 30.1167 / 60 = 7.1861 deg, or 7 deg 11.17', printed
    // 11.2. Bodies 1 and 33 are given by number and expected at the sidereal rate.
    const IncrementRow rows[] = {
        {"Sun 00m00s", sr::kSunLowerLimb, 0, 0, 0, 0.0},
        {"Sun 59m59s: 14.99583 deg", sr::kSunUpperLimb, 59, 59, 14, 59.8},
        {"Venus 30m00s", sr::kVenus, 30, 0, 7, 30.0},
        {"Sun 1m55s: 28.75' computed a hair below the half", sr::kSunLowerLimb, 1, 55, 0, 28.8},
        {"Sun 4m01s: 1 deg 00.25'", sr::kSunLowerLimb, 4, 1, 1, 0.3},
        {"Aries 11m58s: just under 3 deg, printed 2 deg 60.0'", 1, 11, 58, 2, 60.0},
        {"Aries 59m50s", 1, 59, 50, 14, 60.0},
        {"Aries 40m00s", 33, 40, 0, 10, 1.6},
        {"Moon 29m20s", sr::kMoonLowerLimb, 29, 20, 6, 60.0},
        {"Moon 30m07s", sr::kMoonUpperLimb, 30, 7, 7, 11.2},
    };
    for (const IncrementRow& row : rows) {
        SCOPED_TRACE(row.source);
        // The hour's GHA pair, 100 to 115, is a plain 15 deg change, so the expected increments
        // come from body and time alone.
        sr::Form1Variables s = AtTheHour(row.body, row.minutes, row.seconds, 100, 115);
        sr::IandC(s);
        EXPECT_EQ(s.GHAIncrementDeg, row.deg);
        EXPECT_NEAR(s.GHAIncrementMin, row.min, kTiny);
    }
}

TEST(SightReductionIncrements, RateByBody)
{
    // These are compared exactly, so each rate must be the very constant: 15.04106864 deg/h for
    // Polaris and kLastStar, 15 for Saturn and the Sun, and 14 deg 19' for the Moon.
    EXPECT_EQ(sr::IncrementRate(sr::kPolaris), 15.04106864);
    EXPECT_EQ(sr::IncrementRate(sr::kLastStar), 15.04106864);
    EXPECT_EQ(sr::IncrementRate(sr::kSaturn), 15);
    EXPECT_EQ(sr::IncrementRate(sr::kSunLowerLimb), 15);
    EXPECT_NEAR(sr::IncrementRate(sr::kMoonUpperLimb), 14 + 19.0 / 60, 1e-12);
}

// v is the hour's GHA change beyond 15 deg, in arcminutes, and vCorr is the expected correction at
// 0.1'.
struct VRow {
    const char* source;
    int minutes;
    double v;
    double vCorr;
};

// A planet at 15 deg/h whose GHA changes by 15 deg + v over the hour.
TEST(SightReductionIncrements, VCorrectionWithTheTablesExceptions)
{
    // The correction is worked for the middle of the minute, (minutes + 0.5) x v / 60, and rounded
    // half away from zero to 0.1'. Rows marked table hold the printed value where it departs from
    // that: at 22m with v 2.8 the table reads 1.0, not the 1.1 the formula's 1.05 would round to.
    const VRow rows[] = {
        {"table: 22.5 x 2.8 / 60 = 1.05 would give 1.1", 22, 2.8, 1.0},
        {"formula: 21.5 x 2.8 / 60 just above 1.0", 21, 2.8, 1.0},
        {"table", 22, 16.4, 6.1},
        {"formula next to it: 23.5 x 16.4 / 60 = 6.42", 23, 16.4, 6.4},
        {"table", 42, 15.6, 11.1},
        {"table", 52, 13.2, 11.6},
        {"table", 52, 17.2, 15.1},
        {"table", 55, 18.0, 16.7},
        {"table", 57, 13.2, 12.7},
        {"formula: 57.5 x 13.3 / 60 = 12.75", 57, 13.3, 12.7},
        {"negative v: -0.6 at 30m", 30, -0.6, -0.3},
        {"v 0", 45, 0.0, 0.0},
        {"12.5 x 20.4 / 60 = 4.25 computed a hair below the half", 12, 20.4, 4.3},
        {"the same, negative", 12, -20.4, -4.3},
        {"52.5 x 16.4 / 60 = 14.35 exactly: a half, up as the table", 52, 16.4, 14.4},
    };
    for (const VRow& row : rows) {
        SCOPED_TRACE(row.source);
        // GHANext of 115 + v / 60 makes the hour's change 15 deg plus v arcminutes, so IandC
        // should recover v itself.
        sr::Form1Variables s = AtTheHour(sr::kJupiter, row.minutes, 0, 100, 115 + row.v / 60);
        sr::IandC(s);
        EXPECT_NEAR(s.v, row.v, kTiny);
        // A v of 0 gets sign 0, not +1.
        EXPECT_EQ(s.vSign, row.v > 0 ? 1 : (row.v < 0 ? -1 : 0));
        EXPECT_NEAR(s.vCorr, row.vCorr, kTiny);
        // Tot GHA takes the correction with its sign.
        EXPECT_NEAR(s.TotGHA, 100 + s.GHAIncrementDeg + s.GHAIncrementMin / 60 + row.vCorr / 60, kTiny);
    }
}

TEST(SightReductionIncrements, SunTakesNoVCorrection)
{
    // v comes out 0.4, yet Tot GHA is just 100 plus 30 min at 15 deg/h, 107.5, with no correction
    // added.
    sr::Form1Variables s = AtTheHour(sr::kSunLowerLimb, 30, 0, 100, 115 + 0.4 / 60);
    sr::IandC(s);
    EXPECT_NEAR(s.v, 0.4, kTiny);
    EXPECT_NEAR(s.TotGHA, 107.5, kTiny);
}

TEST(SightReductionIncrements, GhaPassing360DuringTheHour)
{
    for (int body : {sr::kVenus, sr::kSunLowerLimb}) {
        SCOPED_TRACE(body);
        // The GHA goes from 356 deg 10.0' to 11 deg 12.0', passing 360. The change is taken round
        // the circle, 15 deg 02.0', which gives v 2.0 for a planet and for the Sun alike.
        sr::Form1Variables s = AtTheHour(body, 0, 0, DegMin(356, 10.0), DegMin(11, 12.0));
        sr::IandC(s);
        EXPECT_NEAR(s.GHAChange, DegMin(15, 2.0), kTiny);
        EXPECT_NEAR(s.v, 2.0, kTiny);
    }
}

TEST(SightReductionIncrements, MoonVFromTheTabulatedValues)
{
    // 54 deg 44.74' and 69 deg 09.46' tabulate as 54 deg 44.7' and 69 deg 09.5':
    // the change read off the page is 14 deg 24.8', v = 5.8 (the unrounded 5.7).
    sr::Form1Variables s = AtTheHour(sr::kMoonUpperLimb, 30, 7, DegMin(54, 44.74), DegMin(69, 9.46));
    sr::IandC(s);
    EXPECT_EQ(s.GHAHourDeg, 54);
    EXPECT_NEAR(s.GHAHourMin, 44.7, kTiny);
    EXPECT_EQ(s.GHANextDeg, 69);
    EXPECT_NEAR(s.GHANextMin, 9.5, kTiny);
    EXPECT_NEAR(s.v, 5.8, kTiny);
    EXPECT_NEAR(s.vCorr, 2.9, kTiny);  // 30.5 x 5.8 / 60 = 2.948
}

TEST(SightReductionIncrements, StarTotGhaFoldedBelow360)
{
    // SHA 357 deg 50.0', GHA Aries 355 deg 00.0', 40 min past: increment 10 deg 01.6',
    // Tot GHA 722 deg 51.6' before folding, printed 2 deg 51.6'.
    sr::Form1Variables s = AtTheHour(11, 40, 0, 355.0, 0.0, -8.2, 0.0);
    s.SHADeg = 357;
    s.SHAMin = 50.0;
    // With Lo 0 the LHA is the folded Tot GHA.
    s.Lo = 0;
    sr::IandC(s);
    // TotGHA itself keeps the unfolded sum; only its printed parts and LHA are brought below 360.
    EXPECT_NEAR(s.TotGHA, DegMin(722, 51.6), kTiny);
    EXPECT_EQ(s.TotGHADeg, 2);
    EXPECT_NEAR(s.TotGHAMin, 51.6, kTiny);
    EXPECT_NEAR(s.LHA, DegMin(2, 51.6), kTiny);
    // A star's Dec is the instant's, unrounded, whatever d holds.
    EXPECT_EQ(s.TotDE, -8.2);
    // The parts hold the magnitude; the south name lives only in the sign of TotDE.
    EXPECT_EQ(s.TotDEDeg, 8);
    EXPECT_NEAR(s.TotDEMin, 12.0, kTiny);
}

TEST(SightReductionIncrements, LhaWestAndEastLongitude)
{
    struct Row {
        const char* source;
        double totGha;
        double lo;
        double lha;
    } rows[] = {
        {"west longitude larger than Tot GHA", 10, 20, 350},
        {"east longitude", 350, -20, 10},
        {"exactly on the meridian", 70, 70, 0},
    };
    // LHA = Tot GHA - Lo, with west longitude positive, folded into 0..360: 10 - 20 = -10 gives
    // 350, and 350 + 20 = 370 gives 10.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        // At 0m00s Tot GHA equals the GHA at the hour.
        sr::Form1Variables s = AtTheHour(sr::kSunLowerLimb, 0, 0, row.totGha, row.totGha + 15);
        s.Lo = row.lo;
        sr::IandC(s);
        EXPECT_NEAR(s.LHA, row.lha, kTiny);
    }
}

TEST(SightReductionIncrements, LhaMinutesCarryTo360)
{
    // LHA 359.9994 deg: its minutes print 60.0, so the parts read 360 deg 00.0'
    // while LHA itself stays below 360.
    sr::Form1Variables s = AtTheHour(sr::kSunLowerLimb, 0, 0, 0.0, 15.0);
    // A Tot GHA of 0 less 0.0006 deg west folds to 359.9994 deg, that is 359 deg 59.964'.
    s.Lo = 0.0006;
    sr::IandC(s);
    EXPECT_LT(s.LHA, 360);
    EXPECT_EQ(s.LHADeg, 360);
    EXPECT_EQ(s.LHAMin, 0);
}

TEST(SightReductionIncrements, TotGhaMinutesCarry)
{
    // 12 deg 59.97' at the hour tabulates as 13 deg 00.0'.
    sr::Form1Variables s = AtTheHour(sr::kSunLowerLimb, 0, 0, DegMin(12, 59.97), DegMin(27, 59.97));
    // At 0m00s Tot GHA equals the hour's GHA, so its parts show the same carry.
    sr::IandC(s);
    EXPECT_EQ(s.GHAHourDeg, 13);
    EXPECT_EQ(s.GHAHourMin, 0);
    EXPECT_EQ(s.TotGHADeg, 13);
    EXPECT_EQ(s.TotGHAMin, 0);
}

// d is the size of the hour's change in arcminutes. dSign is +1 when the declination moves away
// from the equator on the hour's side, -1 when it moves toward or across it, and 0 when it stays.
struct DecRow {
    const char* source;
    int body;
    int minutes;
    double decHour;
    double decNext;
    double d;
    int dSign;
    double dCorr;
    double totDE;
};

TEST(SightReductionIncrements, DAndTheDeclinationAtTheInstant)
{
    // As with v, dCorr is worked at minutes + 0.5: at 30m, 30.5 x 15.0 / 60 = 7.625 gives 7.6, and
    // N 0 deg 06.0' less 7.6' is S 0 deg 01.6'. The Moon row reads the same because 6.0' and 9.0'
    // already sit on the printed 0.1'.
    const DecRow rows[] = {
        {"decreasing: N 10 deg 05.0' to N 10 deg 04.0'", sr::kSunLowerLimb, 30, DegMin(10, 5.0), DegMin(10, 4.0),
         1.0, -1, 0.5, DegMin(10, 4.5)},
        {"increasing south", sr::kSaturn, 15, DegMin(-5, 20.0), DegMin(-5, 21.2), 1.2, 1, 0.3, DegMin(-5, 20.3)},
        {"crossing the equator", sr::kSunUpperLimb, 30, DegMin(0, 6.0), DegMin(0, -9.0), 15.0, -1, 7.6,
         DegMin(0, -1.6)},
        {"crossing the equator, Moon from the tabulated values", sr::kMoonLowerLimb, 30, DegMin(0, 6.0),
         DegMin(0, -9.0), 15.0, -1, 7.6, DegMin(0, -1.6)},
        {"d 0.0: no sign and no correction", sr::kMars, 59, 12.5, 12.5, 0.0, 0, 0.0, 12.5},
        {"12.5 x 20.4 / 60 = 4.25 computed a hair below the half", sr::kMars, 12, 3.0, 3.34, 20.4, 1, 4.3,
         DegMin(3, 4.3)},
        {"52.5 x 16.4 / 60 = 14.35 exactly: a half, up as the table", sr::kMars, 52, 3.0, 3.0 + 16.4 / 60, 16.4, 1,
         14.4, DegMin(3, 14.4)},
    };
    for (const DecRow& row : rows) {
        SCOPED_TRACE(row.source);
        sr::Form1Variables s = AtTheHour(row.body, row.minutes, 0, 100, 115, row.decHour, row.decNext);
        sr::IandC(s);
        EXPECT_NEAR(s.d, row.d, kTiny);
        EXPECT_EQ(s.dSign, row.dSign);
        EXPECT_NEAR(s.dCorr, row.dCorr, kTiny);
        EXPECT_NEAR(s.TotDE, row.totDE, kTiny);
    }
}

TEST(SightReductionIncrements, DeclinationPartsCarry)
{
    // 10.99999 deg: the hour's minutes stay unrounded but never print 60.0.
    sr::Form1Variables s = AtTheHour(sr::kSunLowerLimb, 0, 0, 100, 115, 10.99999, 10.99999);
    // Both the hour's parts and the instant's parts carry 59.9994' into 11 deg 00.0'.
    sr::IandC(s);
    EXPECT_EQ(s.DecHourDeg, 11);
    EXPECT_EQ(s.DecHourMin, 0);
    EXPECT_EQ(s.TotDEDeg, 11);
    EXPECT_EQ(s.TotDEMin, 0);
}

} // namespace
