/*
 * Checks the angle helpers of core::frame against tables of worked rows. The helpers read degree,
 * minute and second text into signed decimal degrees, split decimal degrees back into whole
 * degrees and minutes and print them, and fold longitudes into the range -180 to 180. Each
 * parameterized suite runs one check per ReadCase, SplitCase or FoldCase row and prints the row's
 * note and inputs on failure. The printing checks depend on the decimal separator, which is either
 * passed to DegMinText or set through test::DecimalSeparatorScope.
 */
#include "core/frame/angles.h"

#include "decimal_separator_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using core::frame::CommaSetting;
using core::frame::DegMin;
using core::frame::DegMinText;
using core::frame::DegreesToDegMin;

// 1e-12 degrees is far below a tenth of a minute (about 0.00167 degrees), so any misread digit or
// a wrong sign fails the row.
constexpr double kExact = 1e-12;  // degrees; the readers only add and divide

// One reading row: the degree and minute box texts, the hemisphere name, the comma rule and the
// signed degrees expected back.
struct ReadCase {
    const char* note;
    const char* deg;
    const char* min;
    const char* name;
    // Decides what "30,5" means: ReadAsPoint reads it as 30.5, EndsNumber stops at the comma and
    // reads 30.
    CommaSetting comma;
    double expectedDeg;
};

class DegMinToDegreesTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DegMinToDegreesTest, Reads)
{
    const auto& c = GetParam();
    const double got = core::frame::DegMinToDegrees(c.deg, c.min, c.name, c.comma);
    EXPECT_NEAR(got, c.expectedDeg, kExact) << c.note << ": \"" << c.deg << "\" \"" << c.min << "\" \"" << c.name
                                            << "\" diff " << got - c.expectedDeg;
}

// The sign comes only from an exact "S" or "E" (negative), so "s" and "S " read positive. Empty
// boxes give 0 whatever the name, and a blank before the degrees is skipped. Example: 41, 30.5, S
// gives -(41 + 30.5/60) = -41.508333...
INSTANTIATE_TEST_SUITE_P(Table, DegMinToDegreesTest, ::testing::Values(
    ReadCase{"south is negative", "41", "30.5", "S", CommaSetting::EndsNumber, -(41 + 30.5 / 60)},
    ReadCase{"north is positive", "41", "30.5", "N", CommaSetting::EndsNumber, 41 + 30.5 / 60},
    ReadCase{"east is negative", "70", "15", "E", CommaSetting::EndsNumber, -(70 + 15.0 / 60)},
    ReadCase{"west is positive", "70", "15", "W", CommaSetting::EndsNumber, 70 + 15.0 / 60},
    ReadCase{"comma read as point", "41", "30,5", "N", CommaSetting::ReadAsPoint, 41 + 30.5 / 60},
    ReadCase{"comma ends the number", "41", "30,5", "N", CommaSetting::EndsNumber, 41 + 30.0 / 60},
    ReadCase{"the name test is case-sensitive", "41", "30", "s", CommaSetting::EndsNumber, 41.5},
    ReadCase{"the name test takes the whole text", "41", "30", "S ", CommaSetting::EndsNumber, 41.5},
    ReadCase{"empty boxes read 0", "", "", "S", CommaSetting::ReadAsPoint, 0.0},
    ReadCase{"blank-padded degrees from a favourite", " 5", "07.0", "N", CommaSetting::ReadAsPoint, 5 + 7.0 / 60}));

TEST(DegMinSecToDegrees, AddsTheSecondsBeforeTheSign)
{
    // The seconds are added before the sign is applied: 12 + 30/60 + 36/3600 = 12.51, negated for
    // E.
    EXPECT_NEAR(core::frame::DegMinSecToDegrees("12", "30", "36", "E", CommaSetting::EndsNumber), -12.51, kExact);
    EXPECT_NEAR(core::frame::DegMinSecToDegrees("12", "30,5", "0", "N", CommaSetting::ReadAsPoint),
                12 + 30.5 / 60, kExact);
}

// The split leaves binary residue in the minutes, e.g. 5.3 can come back as 5.29999..., so the
// minutes are compared to 1e-9 rather than exactly.
constexpr double kArcminResidue = 1e-9;  // minutes of arc, binary residue of the split

struct SplitCase {
    const char* note;
    double x;
    int deg;
    double arcmin;
    bool negative;
    const char* text;  // DegMinText with name "N"
};

class DegreesToDegMinTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(DegreesToDegMinTest, SplitsAndPrints)
{
    const auto& c = GetParam();
    // The result keeps the magnitude in deg and arcmin and carries the sign separately in
    // negative, so a negative angle prints with no minus sign.
    const DegMin got = DegreesToDegMin(c.x);
    EXPECT_EQ(got.deg, c.deg) << c.note << ": x " << c.x;
    EXPECT_NEAR(got.arcmin, c.arcmin, kArcminResidue) << c.note << ": x " << c.x;
    EXPECT_EQ(got.negative, c.negative) << c.note;
    // DegMinText is checked on the split result, so the split and the print must agree on when
    // minutes carry.
    EXPECT_EQ(DegMinText(got, "N"), c.text) << c.note;
}

// Minutes from 59.95 up carry into the next degree, because one decimal would print them as 60.0.
// For example, 359.9999 degrees is 359 degrees 59.994 minutes, so it carries to 360. NaN splits to
// zero.
INSTANTIATE_TEST_SUITE_P(Table, DegreesToDegMinTest, ::testing::Values(
    SplitCase{"plain", 41 + 5.3 / 60, 41, 5.3, false, "41°05.3'N"},
    SplitCase{"negative keeps the magnitude", -(41 + 30.5 / 60), 41, 30.5, true, "41°30.5'N"},
    SplitCase{"59.95' carries", 12 + 59.95 / 60, 13, 0.0, false, "13°00.0'N"},
    SplitCase{"a hair below 59.95' keeps its degrees", 12 + (59.95 - 1e-9) / 60, 12, 59.95 - 1e-9, false, "12°59.9'N"},
    SplitCase{"a hair above 59.95' carries", 12 + (59.95 + 1e-9) / 60, 13, 0.0, false, "13°00.0'N"},
    SplitCase{"59.9' stays", 12 + 59.9 / 60, 12, 59.9, false, "12°59.9'N"},
    SplitCase{"wraps to 360; the tool shows it as 0", 359.9999, 360, 0.0, false, "360°00.0'N"},
    SplitCase{"zero", 0.0, 0, 0.0, false, "0°00.0'N"},
    SplitCase{"not finite", std::numeric_limits<double>::quiet_NaN(), 0, 0.0, false, "0°00.0'N"}));

TEST(DegMinText, NeverPrintsSixtyMinutes)
{
    // Minutes a hair below 59.95 that the split did not carry but that print
    // as 60.0 at 15 digits.
    const DegMin angle{12, 59.94999999999999, false};
    // The printing rounds again and carries on its own, so 12 degrees 59.94999999999999 minutes
    // prints as 13°00.0'.
    EXPECT_EQ(DegMinText(angle, "S"), "13°00.0'S");
}

TEST(DegMinText, UsesTheLocaleSeparatorAndAnEmptyName)
{
    // An explicit separator argument replaces the point, and an empty name leaves no letter after
    // the minutes.
    EXPECT_EQ(DegMinText(DegMin{41, 5.3, false}, "N", ","), "41°05,3'N");
    EXPECT_EQ(DegMinText(DegMin{180, 0.0, false}, ""), "180°00.0'");
    // From here the two-argument DegMinText uses the comma set by this scope object.
    test::DecimalSeparatorScope comma(",");
    EXPECT_EQ(DegMinText(DegMin{180, 0.0, false}, "W"), "180°00,0'W");
}

struct FoldCase {
    double lo;
    double expected;
};

class FoldLongitudeTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldLongitudeTest, Folds)
{
    const auto& c = GetParam();
    const double got = core::frame::FoldLongitude(c.lo);
    EXPECT_EQ(got, c.expected) << "lo " << c.lo;
    // EXPECT_EQ treats -0 and +0 as equal, so the sign bit is checked separately. For example,
    // folding -360 must give +0.
    EXPECT_FALSE(std::signbit(got) && got == 0) << "lo " << c.lo << " folds to -0";
}

// Both ends, 180 and -180, are kept as they are. The folding repeats as often as needed: 600 - 720
// = -120.
INSTANTIATE_TEST_SUITE_P(Table, FoldLongitudeTest, ::testing::Values(
    FoldCase{181, -179},   // 179 E
    FoldCase{-190, 170},   // 170 W
    FoldCase{-181, 179},
    FoldCase{180, 180},
    FoldCase{-180, -180},
    FoldCase{179.5, 179.5},
    FoldCase{0, 0},
    FoldCase{360, 0},
    FoldCase{-360, 0},
    FoldCase{400, 40},
    FoldCase{540, 180},
    FoldCase{600, -120}));  // beyond a single fold

} // namespace
