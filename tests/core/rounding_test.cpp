/*
 * Checks the rounding helpers of core::frame. A table of cases runs each value through both
 * half-up forms. Separate tests cover three more rules: Int goes toward minus infinity, a rounded
 * small negative is a plus zero, and RoundHalfUpBiased or a bias passed to RoundHalfUpSymmetric
 * carries a value lying a hair below a half past the edge.
 */
#include "core/frame/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using core::frame::Int;
using core::frame::RoundHalfUp;
using core::frame::RoundHalfUpBiased;
using core::frame::RoundHalfUpSymmetric;

// Each row rounds x to k decimals. The two forms differ only on negative halves: RoundHalfUp sends
// -2.25 up to -2.2, while RoundHalfUpSymmetric sends it away from zero to -2.3.
struct RoundCase {
    const char* note;
    double x;
    int k;
    double halfUp;     // RoundHalfUp
    double symmetric;  // RoundHalfUpSymmetric
};

class RoundingTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundingTest, BothForms)
{
    const auto& c = GetParam();
    EXPECT_EQ(RoundHalfUp(c.x, c.k), c.halfUp) << c.note << ": x " << c.x << " k " << c.k;
    EXPECT_EQ(RoundHalfUpSymmetric(c.x, c.k), c.symmetric) << c.note << ": x " << c.x << " k " << c.k;
}

INSTANTIATE_TEST_SUITE_P(Table, RoundingTest, ::testing::Values(
    RoundCase{"a half goes up", 2.25, 1, 2.3, 2.3},
    RoundCase{"a negative half goes up too; symmetric goes away from zero", -2.25, 1, -2.2, -2.3},
    RoundCase{"whole degrees", 2.5, 0, 3, 3},
    RoundCase{"whole degrees, negative", -2.5, 0, -2, -3},
    RoundCase{"below the half", -2.26, 1, -2.3, -2.3},
    RoundCase{"0.1 nautical mile", 12.34, 1, 12.3, 12.3},
    RoundCase{"0.01 nautical mile", 12.345, 2, 12.35, 12.35},
    RoundCase{"1e-5 degree", 41.123456, 5, 41.12346, 41.12346},
    RoundCase{"the carry into the next whole", 59.96, 1, 60.0, 60.0},
    RoundCase{"negative below one unit", -0.6, 0, -1, -1}));

TEST(Rounding, IntGoesTowardMinusInfinity)
{
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(-3.0), -3);
}

TEST(Rounding, ASmallNegativeRoundsToPlusZero)
{
    // A zero that carries a sign would print as "-0.0" further on.
    EXPECT_FALSE(std::signbit(RoundHalfUpSymmetric(-0.04, 1)));
    EXPECT_FALSE(std::signbit(RoundHalfUp(-0.04, 1)));
}

TEST(Rounding, TheBiasPushesAHairBelowTheHalfOverTheEdge)
{
    // 2.25 worked out by arithmetic can land one step below it.
    const double hairBelow = std::nextafter(2.25, 0.0);
    EXPECT_EQ(RoundHalfUp(hairBelow, 1), 2.2);
    // The bias 0.50000000000001 lifts the one-step-below value of 2.25 to 2.3 but leaves 2.24 at
    // 2.2, so only values within floating-point noise of a half move.
    EXPECT_EQ(RoundHalfUpBiased(hairBelow, 1, 0.50000000000001), 2.3);
    EXPECT_EQ(RoundHalfUpBiased(2.24, 1, 0.50000000000001), 2.2);
    EXPECT_EQ(RoundHalfUpSymmetric(-hairBelow, 1, 0.50000000000001), -2.3);
}

} // namespace
