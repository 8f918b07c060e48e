// The methods workbench's inputs: DecimalDegrees on the boxes' texts, and the
// Ho boxes' rules that enable and disable the methods.

#include "core/tools/methods/decimal_degrees.h"
#include "core/tools/methods/entry_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

namespace m = core::tools::methods;
using core::frame::BoxColour;

// Half a unit in the fifth decimal, the precision DecimalDegrees rounds its degrees to.
constexpr double kFiveDecimals = 0.5e-5;

// The expected results for one set of boxes; PrintTo gives gtest the label to show for a failing
// parameter.
struct DecimalCase {
    const char* label;
    m::MethodsControls c;
    double GHA, Dec, Ho, L, Lo, LHA;
    int LHADeg;
    double LHAMin;
    friend void PrintTo(const DecimalCase& x, std::ostream* os) { *os << x.label; }
};

// Sets only the GHA and longitude boxes and leaves the rest at their defaults.
m::MethodsControls Boxes(const char* ghaDeg, const char* ghaMin, const char* loDeg, const char* loMin,
                         const char* loName)
{
    m::MethodsControls c;
    c.txtGHADeg = ghaDeg;
    c.txtGHAMin = ghaMin;
    c.txtLoDeg = loDeg;
    c.txtLoMin = loMin;
    c.cboLo = loName;
    return c;
}

// The worked values of the input Part.
const DecimalCase kDecimal[] = {
    {"all boxes empty", m::MethodsControls{}, 0, 0, 0, 0, 0, 0, 0, 0},
    {"GHA 10, Lo 50 W", Boxes("10", "00.0", "50", "00.0", "W"), 10, 0, 0, 0, 50, 320, 320, 0},
    {"GHA 370, Lo 50 W", Boxes("370", "00.0", "50", "00.0", "W"), 370, 0, 0, 0, 50, 320, 320, 0},
    {"GHA 250, Lo 150 E", Boxes("250", "00.0", "150", "00.0", "E"), 250, 0, 0, 0, -150, 40, 40, 0},
    {"GHA 719 59.9, Lo 180 E: two turns off", Boxes("719", "59.9", "180", "", "E"), 719 + 59.9 / 60, 0, 0, 0, -180,
     179.99833, 179, 59.9},
    {"LHA typed with the longitude empty", Boxes("123", "45.6", "", "", "W"), 123.76, 0, 0, 0, 0, 123.76, 123, 45.6},
};

class DecimalDegreesCases : public ::testing::TestWithParam<DecimalCase> {};

// Lo is positive west and negative east, and LHA = GHA − Lo brought into 0–360: 250 − (−150) = 400
// → 40, and 719°59.9' + 180 = 899.998 → 179.998 after two turns. An empty longitude counts as 0.
TEST_P(DecimalDegreesCases, ConvertsTheBoxes)
{
    const DecimalCase& x = GetParam();
    m::MethodsVariables v;
    m::DecimalDegrees(x.c, v);
    EXPECT_NEAR(v.GHA, x.GHA, 1e-12);
    EXPECT_NEAR(v.Lo, x.Lo, 1e-12);
    // The LHA is compared to five decimals because values such as 179.99833 are rounded at that
    // place.
    EXPECT_NEAR(v.LHA, x.LHA, kFiveDecimals);
    EXPECT_EQ(v.LHADeg, x.LHADeg);
    EXPECT_DOUBLE_EQ(v.LHAMin, x.LHAMin);
    EXPECT_EQ(v.Dec, x.Dec);
    EXPECT_EQ(v.Ho, x.Ho);
    EXPECT_EQ(v.L, x.L);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalDegreesCases, ::testing::ValuesIn(kDecimal));

// 23°59.9' S becomes 23.99833 after rounding; DecCalc keeps the magnitude while Dec and L carry a
// minus sign for south (40°30' S → −40.5).
TEST(DecimalDegrees, RoundsToFiveDecimalsAndSplitsWithTheCarry)
{
    m::MethodsControls c;
    c.txtDecDeg = "23";
    c.txtDecMin = "59.9";
    c.cboDec = "S";
    c.txtLDeg = "40";
    c.txtLMin = "30.0";
    c.cboL = "S";
    m::MethodsVariables v;
    m::DecimalDegrees(c, v);
    EXPECT_EQ(v.DecCalc, 23.99833);
    EXPECT_EQ(v.Dec, -23.99833);
    EXPECT_EQ(v.DecDeg, 23);
    EXPECT_NEAR(v.DecMin, 59.9, 0.001);  // printed "59.9"
    EXPECT_EQ(v.L, -40.5);

    // Minutes a hair below 60.0 show as the next degree: 59.99995' rounds
    // at five decimals to 1.00000 of a degree here.
    c.txtLDeg = "12";
    c.txtLMin = "59.9999";
    c.txtDecDeg = "12";
    c.txtDecMin = "59.9999";
    m::DecimalDegrees(c, v);
    EXPECT_EQ(v.DecDeg, 13);
    EXPECT_EQ(v.DecMin, 0);
}

// A negative Ho is typed in the minutes box alone: −30 gives Ho −0.5 and HoMinutes −30, while
// HoDeg 0 and HoMin 30 hold the magnitude.
TEST(DecimalDegrees, ANegativeHoIsTypedAsMinutesOnly)
{
    m::MethodsControls c;
    c.txtHoMin = "-30";
    m::MethodsVariables v;
    m::DecimalDegrees(c, v);
    EXPECT_EQ(v.Ho, -0.5);
    EXPECT_EQ(v.HoMinutes, -30);
    EXPECT_EQ(v.HoDeg, 0);
    EXPECT_EQ(v.HoMin, 30);

    c.txtHoDeg = "57";
    c.txtHoMin = "20.0";
    m::DecimalDegrees(c, v);
    // 57°20' rounds to 57.33333, and the exact comparison holds because the same rounding produces
    // this literal's double.
    EXPECT_EQ(v.Ho, 57.33333);
    EXPECT_EQ(v.HoDeg, 57);
    EXPECT_NEAR(v.HoMin, 20.0, 0.001);
}

// ---- The Ho rules ---------------------------------------------------------

struct HoCase {
    const char* degrees;
    const char* minutes;
    bool lawOfCosines, nasr, pub229;
    friend void PrintTo(const HoCase& x, std::ostream* os) { *os << "Ho " << x.degrees << " " << x.minutes; }
};

// The buttons after a change of either box: the law of cosines up to
// 88°00', NASR up to 75°00', Pub. 229 while the degrees are at most 85.
const HoCase kHo[] = {
    {"", "", true, true, true},
    {"75", "0", true, true, true},
    {"75", "0.1", true, false, true},
    {"80", "5", true, false, true},
    {"85", "59.9", true, false, true},
    {"86", "", true, false, false},
    {"88", "", true, false, false},
    {"88", "0.1", false, false, false},
    {"89", "", false, false, false},
    {"90", "", false, false, false},
};

// The buttons start enabled, and Apply changes one only where the outcome sets it, leaving the
// rest as the earlier change left them.
struct Buttons {
    bool lawOfCosines = true, nasr = true, pub229 = true;
    void Apply(const m::HoRuleOutcome& o)
    {
        lawOfCosines = o.cmdLawOfCosinesEnabled.value_or(lawOfCosines);
        nasr = o.cmdNASREnabled.value_or(nasr);
        pub229 = o.cmd229Enabled.value_or(pub229);
    }
};

class HoRules : public ::testing::TestWithParam<HoCase> {};

// Each case is applied in both orders, degrees box then minutes box and the reverse, and both must
// end with the same buttons: 88°00.1' passes the law of cosines' 88°00' limit, so all three are
// off.
TEST_P(HoRules, EnableTheMethodsThatReachTheAltitudeWhicheverBoxChangedLast)
{
    const HoCase& x = GetParam();
    Buttons minutesLast;
    minutesLast.Apply(m::HoDegreesChanged(x.degrees, ""));
    minutesLast.Apply(m::HoMinutesChanged(x.degrees, x.minutes));
    Buttons degreesLast;
    degreesLast.Apply(m::HoMinutesChanged("", x.minutes));
    degreesLast.Apply(m::HoDegreesChanged(x.degrees, x.minutes));
    for (const Buttons& b : {minutesLast, degreesLast}) {
        EXPECT_EQ(b.lawOfCosines, x.lawOfCosines);
        EXPECT_EQ(b.nasr, x.nasr);
        EXPECT_EQ(b.pub229, x.pub229);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HoRules, ::testing::ValuesIn(kHo));

// At 88° the minutes are disabled and locked, since 88°00' is the limit; at 89° the degrees box
// turns red and is out of range, while the minutes' enabled state stays unset.
TEST(HoRules, DegreesAbove88AreMarkedAnd88LocksTheMinutes)
{
    const m::HoRuleOutcome at88 = m::HoDegreesChanged("88", "");
    EXPECT_FALSE(at88.showOutOfRange);
    EXPECT_EQ(at88.minutesEnabled, false);
    EXPECT_EQ(at88.minutesColour, BoxColour::Locked);

    const m::HoRuleOutcome at89 = m::HoDegreesChanged("89", "");
    EXPECT_TRUE(at89.showOutOfRange);
    EXPECT_EQ(at89.degreesColour, BoxColour::Red);
    EXPECT_FALSE(at89.minutesEnabled.has_value());

    const m::HoRuleOutcome at80 = m::HoDegreesChanged("80", "");
    EXPECT_FALSE(at80.showOutOfRange);
    EXPECT_EQ(at80.degreesColour, BoxColour::Normal);
    EXPECT_EQ(at80.minutesEnabled, true);
}

// Negative minutes empty the degrees and lock them; −60 is out of range and turns the minutes box
// red, while positive minutes leave the degrees enabled.
TEST(HoRules, NegativeMinutesEmptyAndLockTheDegrees)
{
    const m::HoRuleOutcome negative = m::HoMinutesChanged("12", "-30");
    EXPECT_TRUE(negative.emptyDegrees);
    EXPECT_EQ(negative.degreesEnabled, false);
    EXPECT_EQ(negative.degreesColour, BoxColour::Locked);
    EXPECT_FALSE(negative.showOutOfRange);

    const m::HoRuleOutcome tooLow = m::HoMinutesChanged("", "-60");
    EXPECT_TRUE(tooLow.showOutOfRange);
    EXPECT_EQ(tooLow.minutesColour, BoxColour::Red);

    const m::HoRuleOutcome positive = m::HoMinutesChanged("", "30");
    EXPECT_FALSE(positive.emptyDegrees);
    EXPECT_EQ(positive.degreesEnabled, true);
    EXPECT_EQ(positive.degreesColour, BoxColour::Normal);
}

} // namespace
