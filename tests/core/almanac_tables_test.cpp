// The almanac's constant tables: order, lookups and the readings the tools rely on.

#include "core/almanac/almanac_state.h"
#include "core/almanac/tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace core::almanac;

// StarCatalogue rows are indexed by body code, since Stars reads StarCatalogue[Body]; these fixed
// names pin that order, so inserting or moving a row would change which star every body code
// selects.
TEST(StarCatalogue, KeepsItsBodyCodes)
{
    EXPECT_EQ(StarCatalogue[0].Name, "Polaris");
    EXPECT_EQ(StarCatalogue[1].Name, "Alpheratz");
    EXPECT_EQ(StarCatalogue[39].Name, "Zubenelgenubi");
    EXPECT_EQ(StarCatalogue[40].Name, "Kochab");
    EXPECT_EQ(StarCatalogue[57].Name, "Markab");
    // Rows 1-57 rise in right ascension except at Kochab (row 40).
    for (std::size_t i = 2; i < StarCatalogue.size(); ++i) {
        // Kochab at row 40 is the single row allowed to fall in right ascension. The loop starts
        // at 2 because row 0, Polaris, sits above Alpheratz and is checked below.
        if (i == 40)
            EXPECT_LT(StarCatalogue[i].RA, StarCatalogue[i - 1].RA);
        else
            EXPECT_GT(StarCatalogue[i].RA, StarCatalogue[i - 1].RA) << i;
    }
    EXPECT_GT(StarCatalogue[0].RA, StarCatalogue[1].RA);
    // A declination of exactly ±90 would make the 1/cos Dec factor of the right-ascension
    // corrections infinite.
    for (const auto& star : StarCatalogue)
        EXPECT_LT(std::fabs(star.Dec), 90) << star.Name;
}

TEST(BodyNames, AreTheCatalogueNamesThenThePlannersBodies)
{
    // Body codes 0-57 must name the same star in both tables. Codes 58-63 follow with the Sun,
    // Moon and the four planets.
    for (std::size_t i = 0; i < StarCatalogue.size(); ++i)
        EXPECT_EQ(BodyNames[i], StarCatalogue[i].Name) << i;
    EXPECT_EQ(BodyNames[38], "Rigil Kentaurus");
    EXPECT_EQ(BodyNames[48], "Kaus Australis");
    EXPECT_EQ(BodyNames[55], "Al Na'ir");
    EXPECT_EQ(BodyNames[58], "Sun");
    EXPECT_EQ(BodyNames[59], "Moon");
    EXPECT_EQ(BodyNames[60], "Venus");
    EXPECT_EQ(BodyNames[61], "Mars");
    EXPECT_EQ(BodyNames[62], "Jupiter");
    EXPECT_EQ(BodyNames[63], "Saturn");
}

TEST(HelperStars, DeclinationSignsAndRepeatedRow)
{
    struct Row { int index; double dec; };
    // Each expected value is negated as a whole, so a zero degree part still carries the sign. For
    // row 16 that is -(17/60 + 57/3600) = -0.29917, not +0.29917.
    for (const Row& r : {Row{15, -(1 + 56 / 60.0 + 34 / 3600.0)}, Row{16, -(17 / 60.0 + 57 / 3600.0)},
                         Row{67, -(49 / 60.0 + 17 / 3600.0)}, Row{0, 56 + 22 / 60.0 + 56 / 3600.0},
                         Row{25, -(23 + 23 / 60.0 + 48 / 3600.0)}}) {
        EXPECT_DOUBLE_EQ(HelperDecDegrees(HelperStars[r.index]), r.dec) << "row " << r.index;
    }
    EXPECT_DOUBLE_EQ(HelperRAHours(HelperStars[0]), 11 + 1 / 60.0 + 50 / 3600.0);
    // Rows 46 and 48 must agree in right ascension, declination and magnitude.
    const auto& a = HelperStars[46];
    const auto& b = HelperStars[48];
    EXPECT_EQ(HelperRAHours(a), HelperRAHours(b));
    EXPECT_EQ(HelperDecDegrees(a), HelperDecDegrees(b));
    EXPECT_EQ(a.Magnitude, b.Magnitude);
    EXPECT_EQ(HelperCount, 70);
}

TEST(MinuteText, GivesTwoDigitsPerMinute)
{
    ASSERT_EQ(MinuteText.size(), 120u);
    // Entry n takes characters 2n and 2n+1; for n = 7 that is offset 14, which must read "07".
    for (int n = 0; n < 60; ++n) {
        const std::string expected = (n < 10 ? "0" : "") + std::to_string(n);
        EXPECT_EQ(MinuteText.substr(2 * n, 2), expected) << n;
    }
}

TEST(NutationTable, RowsTheSeriesDependsOn)
{
    // The node term leads; every row takes part, the smallest included.
    EXPECT_EQ(NutationTable[0].Omega, 1);
    EXPECT_EQ(NutationTable[0].S0, -171996);
    EXPECT_EQ(NutationTable[0].S1, -174.2);
    EXPECT_EQ(NutationTable[0].C0, 92025);
    EXPECT_EQ(NutationTable[0].C1, 8.9);
    EXPECT_EQ(NutationTable[8].S1, 0);
    EXPECT_EQ(NutationTable[8].C1, -0.1);
    EXPECT_EQ(NutationTable[5].S1, 0.1);
    EXPECT_EQ(NutationTable[5].C1, 0);
    // No row may have a longitude coefficient smaller than 3 in magnitude.
    for (const auto& term : NutationTable)
        EXPECT_GE(std::abs(term.S0), 3);

    // T = 0 with the node term's argument at 90 degrees: that row alone gives
    // -171996e-4" in longitude and nothing in obliquity; checked on the engine
    // by comparing against the sum of all other rows.
    AlmanacState s(AlmanacTool::SightReduction);
    s.T = 0;
    // At T = 0 the rate columns S1 and C1 are multiplied by zero, so only S0 and C0 enter the sums
    // below.
    s.Nutation();
    double othersPsi = 0;
    double othersEps = 0;
    for (std::size_t k = 1; k < NutationTable.size(); ++k) {
        const auto& t = NutationTable[k];
        // The loop reuses the engine's own fundamental arguments, so only the arithmetic of row 0
        // is tested independently.
        const double a = s.NutD * t.D + s.NutM * t.M + s.NutMPrime * t.MPrime + s.NutF * t.F + s.NutOmega * t.Omega;
        othersPsi += std::sin(a) * t.S0;
        othersEps += std::cos(a) * t.C0;
    }
    // DeltaPsi is in degrees; times 3600e4 it is in units of 0.0001". Removing the other rows
    // leaves row 0's term, whatever NutOmega is.
    EXPECT_NEAR(s.DeltaPsi * 3600e4 - othersPsi, -171996 * std::sin(s.NutOmega), 1e-6);
    EXPECT_NEAR(s.DeltaEps * 3600e4 - othersEps, 92025 * std::cos(s.NutOmega), 1e-6);
}

TEST(MoonTables, RowsTheSeriesDependsOn)
{
    EXPECT_EQ(MoonLonDistTable[59].Sl, 0);
    EXPECT_EQ(MoonLonDistTable[59].Sr, 8752);
    for (int row : {14, 28, 33, 36, 38, 44, 45, 50, 52, 53, 54, 55, 57, 58})
        EXPECT_EQ(MoonLonDistTable[row].Sr, 0) << row;
    EXPECT_EQ(MoonLatTable[46].Sb, 223);
    EXPECT_EQ(MoonLatTable[47].Sb, 223);
    // Rows 46 and 47 share a coefficient, and their F multipliers must be exact opposites.
    EXPECT_EQ(MoonLatTable[46].F, -MoonLatTable[47].F);
    EXPECT_EQ(MoonLatTable[59].Sb, 107);
}

TEST(AlmanacState, StartsAtZeroWithPiFormed)
{
    AlmanacState s(AlmanacTool::Planner);
    // The constructor must produce bitwise the value of 4·atan(1).
    EXPECT_EQ(s.Pi, 4 * std::atan(1.0));
    EXPECT_EQ(s.T, 0);
    EXPECT_EQ(s.JD, 0);
    EXPECT_EQ(s.Eps, 0);
    EXPECT_EQ(s.DeltaT, 0);
    EXPECT_FALSE(s.IgnoreDST);
    EXPECT_TRUE(s.MonthNames.empty());
    // MagnitudeText has at least 64 entries, all empty until a tool fills them.
    EXPECT_TRUE(s.MagnitudeText[63].empty());
}

} // namespace
