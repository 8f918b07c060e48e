// The heliocentric series: term counts, the terms that fix where each table
// begins and ends, the constant terms, the evaluation rule to its last bits, and
// the bodies' positions against the textbook's worked examples.

#include "core/almanac/series/heliocentric_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>

namespace {

namespace s = core::almanac::series;

// Checks the heliocentric series tables and their evaluation rule against fixed expectations.
// kSeries gives each series its expected power, its term count and the place of its C = 0 term,
// and the structural tests walk that table. kAnchors pins published coefficients at chosen places,
// found by name through Row. The evaluation tests compare s::Evaluate with hand sums of A·cos(B +
// C·τ) times τ to the series' power, within the bound from LastBits. The body tests check that
// s::Heliocentric adds each coordinate's series in index order and matches textbook positions.
// kNegativeConstantPhase is compared with EXPECT_EQ, so it must match the tables bit for bit.
constexpr double kNegativeConstantPhase = 3.14159265359;

// special: the 1-based place of the series' one term with C = 0, positive for a
// constant term (B = 0, worth +A), negative for a negative constant
// (B = 3.14159265359, worth -A), 0 when every term is periodic.
struct SeriesRow {
    // The lookup key for Row, and the name the body test rebuilds as prefix, letter and digit.
    std::string_view name;
    const s::HeliocentricSeries& series;
    // The expected power of τ that the series' sum is multiplied by.
    int power;
    // The expected term count; 0 marks a series with no terms.
    std::size_t count;
    // For example, MarsL3 with +5 requires term 5 to have B = 0 and C = 0, and every other term to
    // have both positive. SaturnL3 with -36 requires term 36 to carry kNegativeConstantPhase.
    int special;
};

// 98 rows. Names must be unique, since Row returns the first match. The Part2 and Part3 pieces all
// have count 0 and special 0. The Earth's B series stop at B4.
const SeriesRow kSeries[] = {
    {"VenusL0", s::VenusL0, 0, 24, +1},   {"VenusL1", s::VenusL1, 1, 12, +1},
    {"VenusL2", s::VenusL2, 2, 8, +1},    {"VenusL3", s::VenusL3, 3, 3, +3},
    {"VenusL4", s::VenusL4, 4, 3, -1},    {"VenusL5", s::VenusL5, 5, 1, -1},
    {"VenusB0", s::VenusB0, 0, 9, -3},    {"VenusB1", s::VenusB1, 1, 4, +3},
    {"VenusB2", s::VenusB2, 2, 4, +2},    {"VenusB3", s::VenusB3, 3, 4, -2},
    {"VenusB4", s::VenusB4, 4, 1, 0},     {"VenusB5", s::VenusB5, 5, 0, 0},
    {"VenusR0", s::VenusR0, 0, 12, +1},   {"VenusR1", s::VenusR1, 1, 3, -3},
    {"VenusR2", s::VenusR2, 2, 3, +3},    {"VenusR3", s::VenusR3, 3, 1, 0},
    {"VenusR4", s::VenusR4, 4, 1, 0},     {"VenusR5", s::VenusR5, 5, 0, 0},

    {"MarsL0", s::MarsL0, 0, 69, +1},     {"MarsL1", s::MarsL1, 1, 46, +1},
    {"MarsL2", s::MarsL2, 2, 33, +2},     {"MarsL3", s::MarsL3, 3, 12, +5},
    {"MarsL4", s::MarsL4, 4, 8, -1},      {"MarsL5", s::MarsL5, 5, 2, -1},
    {"MarsB0", s::MarsB0, 0, 16, +3},     {"MarsB1", s::MarsB1, 1, 9, -2},
    {"MarsB2", s::MarsB2, 2, 7, -2},      {"MarsB3", s::MarsB3, 3, 4, +2},
    {"MarsB4", s::MarsB4, 4, 3, +1},      {"MarsB5", s::MarsB5, 5, 0, 0},
    {"MarsR0", s::MarsR0, 0, 45, +1},     {"MarsR1", s::MarsR1, 1, 27, +3},
    {"MarsR2", s::MarsR2, 2, 11, -5},     {"MarsR3", s::MarsR3, 3, 6, -5},
    {"MarsR4", s::MarsR4, 4, 4, 0},       {"MarsR5", s::MarsR5, 5, 0, 0},

    {"JupiterL0", s::JupiterL0, 0, 64, +1}, {"JupiterL1", s::JupiterL1, 1, 61, +1},
    {"JupiterL2", s::JupiterL2, 2, 57, +2}, {"JupiterL3", s::JupiterL3, 3, 39, +8},
    {"JupiterL4", s::JupiterL4, 4, 19, -2}, {"JupiterL5", s::JupiterL5, 5, 5, -5},
    {"JupiterB0", s::JupiterB0, 0, 26, +2}, {"JupiterB1", s::JupiterB1, 1, 22, -5},
    {"JupiterB2", s::JupiterB2, 2, 14, -2}, {"JupiterB3", s::JupiterB3, 3, 9, -9},
    {"JupiterB4", s::JupiterB4, 4, 6, +4},  {"JupiterB5", s::JupiterB5, 5, 1, 0},
    {"JupiterR0", s::JupiterR0, 0, 46, +1}, {"JupiterR1", s::JupiterR1, 1, 43, +4},
    {"JupiterR2", s::JupiterR2, 2, 36, -8}, {"JupiterR3", s::JupiterR3, 3, 28, -7},
    {"JupiterR4", s::JupiterR4, 4, 15, 0},  {"JupiterR5", s::JupiterR5, 5, 7, 0},

    {"SaturnL0", s::SaturnL0, 0, 90, +1},  {"SaturnL1", s::SaturnL1, 1, 79, +1},
    {"SaturnL2", s::SaturnL2, 2, 63, +3},  {"SaturnL3", s::SaturnL3, 3, 48, -36},
    {"SaturnL4", s::SaturnL4, 4, 27, -5},  {"SaturnL5", s::SaturnL5, 5, 12, -12},
    {"SaturnB0", s::SaturnB0, 0, 34, +3},  {"SaturnB1", s::SaturnB1, 1, 32, -2},
    {"SaturnB2", s::SaturnB2, 2, 29, +4},  {"SaturnB3", s::SaturnB3, 3, 21, +3},
    {"SaturnB4", s::SaturnB4, 4, 12, -4},  {"SaturnB5", s::SaturnB5, 5, 2, 0},
    {"SaturnR0", s::SaturnR0, 0, 44, +1},  {"SaturnR1", s::SaturnR1, 1, 38, -5},
    {"SaturnR2", s::SaturnR2, 2, 32, +11}, {"SaturnR3", s::SaturnR3, 3, 28, +11},
    {"SaturnR4", s::SaturnR4, 4, 23, -19}, {"SaturnR5", s::SaturnR5, 5, 18, 0},
    {"SaturnL0Part2", s::SaturnL0Part2, 0, 0, 0}, {"SaturnL0Part3", s::SaturnL0Part3, 0, 0, 0},
    {"SaturnL1Part2", s::SaturnL1Part2, 1, 0, 0}, {"SaturnB0Part2", s::SaturnB0Part2, 0, 0, 0},
    {"SaturnR0Part2", s::SaturnR0Part2, 0, 0, 0}, {"SaturnR0Part3", s::SaturnR0Part3, 0, 0, 0},
    {"SaturnR1Part2", s::SaturnR1Part2, 1, 0, 0},

    {"EarthL0", s::EarthL0, 0, 64, +1},   {"EarthL0Part2", s::EarthL0Part2, 0, 0, 0},
    {"EarthL1", s::EarthL1, 1, 34, +1},   {"EarthL2", s::EarthL2, 2, 20, +1},
    {"EarthL3", s::EarthL3, 3, 7, +2},    {"EarthL4", s::EarthL4, 4, 3, -1},
    {"EarthL5", s::EarthL5, 5, 1, -1},
    {"EarthB0", s::EarthB0, 0, 5, 0},     {"EarthB1", s::EarthB1, 1, 2, 0},
    {"EarthB2", s::EarthB2, 2, 0, 0},     {"EarthB3", s::EarthB3, 3, 0, 0},
    {"EarthB4", s::EarthB4, 4, 0, 0},
    {"EarthR0", s::EarthR0, 0, 40, +1},   {"EarthR0Part2", s::EarthR0Part2, 0, 0, 0},
    {"EarthR1", s::EarthR1, 1, 10, -3},   {"EarthR2", s::EarthR2, 2, 6, -3},
    {"EarthR3", s::EarthR3, 3, 2, 0},     {"EarthR4", s::EarthR4, 4, 1, 0},
    {"EarthR5", s::EarthR5, 5, 0, 0},
};

// Finds a row by linear search on its name. On a miss it records a non-fatal failure and returns
// kSeries[0], so the caller goes on checking VenusL0 in place of the missing name.
const SeriesRow& Row(std::string_view name)
{
    for (const SeriesRow& row : kSeries)
        if (row.name == name)
            return row;
    ADD_FAILURE() << "no series " << name;
    return kSeries[0];
}

// Checks each table's size and power against its row in kSeries, and the grand total of terms.
TEST(HeliocentricSeries, CountsAndPowers)
{
    // The total is summed from the tables, not from the count fields, so it still fails if a table
    // and its row's count were changed together.
    std::size_t total = 0;
    for (const SeriesRow& row : kSeries) {
        EXPECT_EQ(row.series.terms.size(), row.count) << row.name;
        EXPECT_EQ(row.series.power, row.power) << row.name;
        total += row.series.terms.size();
    }
    EXPECT_EQ(std::size(kSeries), 98u);  // 89 series, Saturn's seven and the Earth's two further pieces
    // 1720 is the sum of every row's count. For example, the 18 Venus rows give
    // 24+12+8+3+3+1+9+4+4+4+1+0+12+3+3+1+1+0 = 93.
    EXPECT_EQ(total, 1720u);
}

// Every term needs A > 0, B in [0, 2π) and C ≥ 0. Only the term at place special may have B = C =
// 0, and only the term at place -special may carry the negative-constant phase. Every other term
// must have B and C both strictly positive.
TEST(HeliocentricSeries, EveryTermKeepsItsForm)
{
    for (const SeriesRow& row : kSeries) {
        const auto terms = row.series.terms;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            const s::SeriesTerm& t = terms[i];
            // Places start at 1, so a row with special 0 matches neither constant branch and all
            // of its terms must be periodic.
            const int place = static_cast<int>(i) + 1;
            SCOPED_TRACE(::testing::Message() << row.name << " term " << place);
            EXPECT_GT(t.A, 0.0);
            EXPECT_GE(t.B, 0.0);
            EXPECT_LT(t.B, 2 * std::numbers::pi);
            EXPECT_GE(t.C, 0.0);
            if (place == row.special) {
                EXPECT_EQ(t.B, 0.0);
                EXPECT_EQ(t.C, 0.0);
            } else if (place == -row.special) {
                EXPECT_EQ(t.B, kNegativeConstantPhase);
                EXPECT_EQ(t.C, 0.0);
            } else {
                // Strict positivity also rejects a periodic term whose phase is exactly 0,
                // anywhere but at place special.
                EXPECT_GT(t.B, 0.0);
                EXPECT_GT(t.C, 0.0);
            }
        }
    }
}

// Decreasing amplitude, with the three Mars pairs whose order is fixed by hand.
TEST(HeliocentricSeries, TermsStandInDecreasingAmplitude)
{
    // A Pair marks two neighbouring terms whose amplitudes may rise instead of fall.
    struct Pair {
        std::string_view name;
        int place;  // the first of the pair, 1-based
    };
    const Pair kPairs[] = {{"MarsL0", 46}, {"MarsL1", 33}, {"MarsR0", 39}};
    for (const SeriesRow& row : kSeries) {
        const auto terms = row.series.terms;
        for (std::size_t i = 1; i < terms.size(); ++i) {
            // place is i itself, the 1-based place of terms[i - 1]. So the pair {"MarsL0", 46}
            // covers terms 46 and 47.
            const int place = static_cast<int>(i);
            bool pair = false;
            for (const Pair& p : kPairs)
                pair = pair || (p.name == row.name && p.place == place);
            if (pair) {
                // Within a pair the later term may be larger by at most 1e-10. For example, MarsL0
                // terms 46 and 47 have 0.00000274028 and 0.00000274035, which differ by 7e-11;
                // MarsL1 33 and 34 are equal.
                EXPECT_LE(terms[i - 1].A, terms[i].A) << row.name << " term " << place;
                EXPECT_LE(terms[i].A - terms[i - 1].A, 1e-10) << row.name << " term " << place;
            } else {
                // Everywhere else amplitudes must strictly fall, so two equal amplitudes outside
                // the listed pairs fail.
                EXPECT_GT(terms[i - 1].A, terms[i].A) << row.name << " term " << place;
            }
            // Compares each term with all earlier ones, so no two terms in a series share both
            // phase and frequency.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(terms[j].B == terms[i].B && terms[j].C == terms[i].C)
                    << row.name << " terms " << j + 1 << " and " << i + 1 << " repeat (B, C)";
        }
    }
}

// One published coefficient row: its series name, 1-based place and A, B, C, all compared exactly.
struct AnchorTerm {
    std::string_view name;
    int place;  // 1-based
    double A, B, C;
};

// The published rows that fix each table: first and last terms, the constant
// terms' amplitudes, and VenusL2 in full (VSOP87 version D, to eleven decimals).
const AnchorTerm kAnchors[] = {
    // Venus and Mars: first and last terms.
    {"VenusL0", 1, 3.17614666774, 0, 0},
    {"VenusL0", 24, 0.00000105547, 1.53721191253, 801.8209311238},
    {"VenusB0", 1, 0.05923638472, 0.26702775813, 10213.285546211},
    {"VenusB0", 9, 0.00000107971, 4.53903677647, 22003.9146348698},
    {"VenusR0", 1, 0.72334820905, 0, 0},
    {"VenusR0", 12, 0.00000119467, 3.01975365264, 10404.7338123226},
    {"MarsL0", 1, 6.20347711583, 0, 0},
    {"MarsL0", 69, 0.0000010009, 3.24343740861, 11773.3768115154},
    // VenusL2 in full.
    {"VenusL2", 1, 0.00054127076, 0, 0},
    {"VenusL2", 2, 0.0000389146, 0.34514360047, 10213.285546211},
    {"VenusL2", 3, 0.0000133788, 2.02011286082, 20426.571092422},
    {"VenusL2", 4, 0.00000023836, 2.04592119012, 26.2983197998},
    {"VenusL2", 5, 0.00000019331, 3.53527371458, 30639.856638633},
    {"VenusL2", 6, 0.00000009984, 3.97130221102, 775.522611324},
    {"VenusL2", 7, 0.00000007046, 1.51962593409, 1577.3435424478},
    {"VenusL2", 8, 0.00000006014, 0.99926757893, 191.4482661116},
    // Venus and Mars: the terms with C = 0.
    {"VenusL1", 1, 10213.529430529, 0, 0},
    {"VenusL3", 3, 0.00000026023, 0, 0},
    {"VenusL4", 1, 0.00000114016, kNegativeConstantPhase, 0},
    {"VenusL5", 1, 0.00000000874, kNegativeConstantPhase, 0},
    {"VenusB0", 3, 0.00032814918, kNegativeConstantPhase, 0},
    {"VenusB1", 3, 0.00000199162, 0, 0},
    {"VenusB2", 2, 0.00000281739, 0, 0},
    {"VenusB3", 2, 0.00000019952, kNegativeConstantPhase, 0},
    {"VenusR1", 3, 0.00000233998, kNegativeConstantPhase, 0},
    {"VenusR2", 3, 0.00000013059, 0, 0},
    {"MarsL1", 1, 3340.85627474342, 0, 0},
    {"MarsL2", 2, 0.00054187645, 0, 0},
    {"MarsL3", 5, 0.00000025994, 0, 0},
    {"MarsL4", 1, 0.00000113969, kNegativeConstantPhase, 0},
    {"MarsL5", 1, 0.00000000868, kNegativeConstantPhase, 0},
    {"MarsB0", 3, 0.00289104742, 0, 0},
    {"MarsB1", 2, 0.0001411603, kNegativeConstantPhase, 0},
    {"MarsB2", 2, 0.00004986799, kNegativeConstantPhase, 0},
    {"MarsB3", 2, 0.00000042611, 0, 0},
    {"MarsB4", 1, 0.00000013369, 0, 0},
    {"MarsR0", 1, 1.53033488276, 0, 0},
    {"MarsR1", 3, 0.000128772, 0, 0},
    {"MarsR2", 5, 0.00000052396, kNegativeConstantPhase, 0},
    {"MarsR3", 5, 0.00000004693, kNegativeConstantPhase, 0},
    // Jupiter: first and last terms.
    {"JupiterL0", 1, 0.59954691495, 0, 0},
    {"JupiterL0", 64, 0.00000105895, 4.55439798236, 526.5095713569},
    {"JupiterL1", 1, 529.93480757497, 0, 0},
    {"JupiterL1", 61, 0.00000025195, 1.60723063387, 831.8557407496},
    {"JupiterL2", 1, 0.00047233598, 4.32148323554, 7.1135470008},
    {"JupiterL2", 57, 0.00000006285, 0.49939863541, 949.1756089698},
    {"JupiterL3", 1, 0.00006501665, 2.59862880482, 7.1135470008},
    {"JupiterL3", 39, 0.00000002279, 2.35581871230, 942.0620619690},
    {"JupiterL4", 1, 0.00000669483, 0.85282421090, 7.1135470008},
    {"JupiterL4", 19, 0.00000001086, 1.28604571172, 1589.0728952838},
    {"JupiterL5", 1, 0.00000049577, 5.25658966184, 7.1135470008},
    {"JupiterL5", 5, 0.00000000845, kNegativeConstantPhase, 0},
    {"JupiterB0", 1, 0.02268615703, 3.55852606718, 529.6909650946},
    {"JupiterB0", 26, 0.00000102420, 3.15293785436, 1581.9593482830},
    {"JupiterB1", 1, 0.00177351787, 5.70166488486, 529.6909650946},
    {"JupiterB1", 22, 0.00000031975, 4.92452714629, 1581.9593482830},
    {"JupiterB2", 1, 0.00008094051, 1.46322843658, 529.6909650946},
    {"JupiterB2", 14, 0.00000006078, 6.21089108431, 1045.1548361876},
    {"JupiterB3", 1, 0.00000251624, 3.38087923084, 529.6909650946},
    {"JupiterB3", 9, 0.00000002798, kNegativeConstantPhase, 0},
    {"JupiterB4", 1, 0.00000015050, 4.52956999637, 522.5774180938},
    {"JupiterB4", 6, 0.00000001322, 4.20117611581, 1052.2683831884},
    {"JupiterB5", 1, 0.00000001445, 0.09198554072, 522.5774180938},
    {"JupiterR0", 1, 5.20887429471, 0, 0},
    {"JupiterR0", 46, 0.00000542221, 0.28360266386, 525.7588118315},
    {"JupiterR1", 1, 0.01271801596, 2.64937511122, 529.6909650946},
    {"JupiterR1", 43, 0.00000132076, 4.51187950811, 525.7588118315},
    {"JupiterR2", 1, 0.00079644833, 1.35865896596, 529.6909650946},
    {"JupiterR2", 36, 0.00000039833, 5.94566506227, 95.9792272178},
    {"JupiterR3", 1, 0.00003519257, 6.05800633846, 529.6909650946},
    {"JupiterR3", 28, 0.00000009301, 3.45126812476, 838.9692877504},
    {"JupiterR4", 1, 0.00000128628, 0.08419309557, 536.8045120954},
    {"JupiterR4", 15, 0.00000002562, 2.89802035072, 426.5981908760},
    {"JupiterR5", 1, 0.00000011188, 4.75249399945, 536.8045120954},
    {"JupiterR5", 7, 0.00000001590, 5.49312796166, 1066.4954771900},
    // Jupiter: the terms with C = 0 not already listed.
    {"JupiterL2", 2, 0.00038965550, 0, 0},
    {"JupiterL3", 8, 0.00000044378, 0, 0},
    {"JupiterL4", 2, 0.00000114019, kNegativeConstantPhase, 0},
    {"JupiterB0", 2, 0.00110090358, 0, 0},
    {"JupiterB1", 5, 0.00001694232, kNegativeConstantPhase, 0},
    {"JupiterB2", 2, 0.00000813244, kNegativeConstantPhase, 0},
    {"JupiterB4", 4, 0.00000003422, 0, 0},
    {"JupiterR1", 4, 0.00041390257, 0, 0},
    {"JupiterR2", 8, 0.00000497920, kNegativeConstantPhase, 0},
    {"JupiterR3", 7, 0.00000089729, kNegativeConstantPhase, 0},
    // Saturn: first and last terms.
    {"SaturnL0", 1, 0.87401354029, 0, 0},
    {"SaturnL0", 90, 0.00000100631, 4.96513666539, 269.9214467406},
    {"SaturnL1", 1, 213.54295595986, 0, 0},
    {"SaturnL1", 79, 0.00000026493, 4.51214170121, 340.7708920448},
    {"SaturnL2", 1, 0.00116441181, 1.17987850633, 7.1135470008},
    {"SaturnL2", 63, 0.00000006082, 5.93416924841, 405.2575498736},
    {"SaturnL3", 1, 0.00016038734, 5.73945377424, 7.1135470008},
    {"SaturnL3", 48, 0.00000002018, 3.06693569701, 654.1243803156},
    {"SaturnL4", 1, 0.00001661894, 3.99826248978, 7.1135470008},
    {"SaturnL4", 27, 0.00000001211, 1.54685246534, 191.9584544356},
    {"SaturnL5", 1, 0.00000123615, 2.25923345732, 7.1135470008},
    {"SaturnL5", 12, 0.00000001007, kNegativeConstantPhase, 0},
    {"SaturnB0", 1, 0.0433067804, 3.60284428399, 213.299095438},
    {"SaturnB0", 34, 0.00000114218, 0.96261442133, 210.1177017003},
    {"SaturnB1", 1, 0.00397554998, 5.33289992556, 213.299095438},
    {"SaturnB1", 32, 0.00000027128, 4.44228739187, 11.0457002639},
    {"SaturnB2", 1, 0.00020629977, 0.50482422817, 213.299095438},
    {"SaturnB2", 29, 0.00000006192, 3.61231886519, 860.3099287528},
    {"SaturnB3", 1, 0.00000666252, 1.99006340181, 213.299095438},
    {"SaturnB3", 21, 0.00000002173, 3.71982274459, 216.4804891757},
    {"SaturnB4", 1, 0.00000080384, 1.11918414679, 206.1855484372},
    {"SaturnB4", 12, 0.00000001075, 6.18092274059, 639.897286314},
    {"SaturnB5", 1, 0.00000007895, 2.81927558645, 206.1855484372},
    {"SaturnB5", 2, 0.00000001014, 0.5118721027, 220.4126424388},
    {"SaturnR0", 1, 9.55758135801, 0, 0},
    {"SaturnR0", 44, 0.00002024483, 5.05411271271, 11.0457002639},
    {"SaturnR1", 1, 0.06182981282, 0.25843515034, 213.299095438},
    {"SaturnR1", 38, 0.00000502886, 2.12958819475, 3.9321532631},
    {"SaturnR2", 1, 0.00436902464, 4.78671673044, 213.299095438},
    {"SaturnR2", 32, 0.00000131975, 5.93293968941, 309.2783226558},
    {"SaturnR3", 1, 0.00020315005, 3.02186626038, 213.299095438},
    {"SaturnR3", 28, 0.00000032243, 4.01146349387, 21.3406410024},
    {"SaturnR4", 1, 0.0000120205, 1.41499446465, 220.4126424388},
    {"SaturnR4", 23, 0.0000000836, 1.27239488455, 234.6397364404},
    {"SaturnR5", 1, 0.00000128612, 5.91282565136, 220.4126424388},
    {"SaturnR5", 18, 0.00000002028, 0.56025552769, 117.3198682202},
    // The Earth: first and last terms, and the constant terms not among them.
    {"EarthL0", 1, 1.75347045673, 0, 0},
    {"EarthL0", 64, 0.00000025352, 3.16470953405, 4690.4798363586},
    {"EarthL1", 1, 6283.31966747491, 0, 0},
    {"EarthL1", 34, 0.00000006101, 4.66632584188, 4690.4798363586},
    {"EarthL2", 1, 0.0005291887, 0, 0},
    {"EarthL2", 20, 0.00000002079, 3.75435330484, 0.9803210682},
    {"EarthL3", 1, 0.00000289226, 5.84384198723, 6283.0758499914},
    {"EarthL3", 2, 0.00000034955, 0, 0},
    {"EarthL3", 7, 0.00000000635, 5.96925937141, 242.728603974},
    {"EarthL4", 1, 0.00000114084, kNegativeConstantPhase, 0},
    {"EarthL4", 3, 0.00000000765, 3.83803776214, 12566.1516999828},
    {"EarthL5", 1, 0.00000000878, kNegativeConstantPhase, 0},
    {"EarthB0", 1, 0.0000027962, 3.19870156017, 84334.6615813083},
    {"EarthB0", 5, 0.00000031933, 4.00026369781, 1577.3435424478},
    {"EarthB1", 1, 0.0000000903, 3.8972906189, 5507.5532386674},
    {"EarthB1", 2, 0.00000006177, 1.73038850355, 5223.6939198022},
    {"EarthR0", 1, 1.00013988799, 0, 0},
    {"EarthR0", 40, 0.00000026275, 4.58896850401, 10447.3878396044},
    {"EarthR1", 1, 0.00103018608, 1.10748969588, 6283.0758499914},
    {"EarthR1", 3, 0.00000702215, kNegativeConstantPhase, 0},
    {"EarthR1", 10, 0.00000008634, 0.27146150602, 5486.777843175},
    {"EarthR2", 1, 0.00004359385, 5.78455133738, 6283.0758499914},
    {"EarthR2", 3, 0.00000012341, kNegativeConstantPhase, 0},
    {"EarthR2", 6, 0.00000003301, 5.47027913302, 18849.2275499742},
    {"EarthR3", 1, 0.00000144595, 4.27319435148, 6283.0758499914},
    {"EarthR3", 2, 0.00000006729, 3.91697608662, 12566.1516999828},
    {"EarthR4", 1, 0.00000003858, 2.56384387339, 6283.0758499914},
};

// Every anchor is compared with EXPECT_EQ, so a table value typed with different digits fails even
// if it is numerically close.
TEST(HeliocentricSeries, PublishedAnchorTerms)
{
    for (const AnchorTerm& a : kAnchors) {
        const auto terms = Row(a.name).series.terms;
        // ASSERT ends the test before terms[a.place - 1] is read past the end of a shorter table.
        ASSERT_LE(static_cast<std::size_t>(a.place), terms.size()) << a.name;
        const s::SeriesTerm& t = terms[a.place - 1];
        EXPECT_EQ(t.A, a.A) << a.name << " term " << a.place;
        EXPECT_EQ(t.B, a.B) << a.name << " term " << a.place;
        EXPECT_EQ(t.C, a.C) << a.name << " term " << a.place;
    }
}

// The near-equal Mars pairs stand in the stated order, named by their frequencies.
TEST(HeliocentricSeries, MarsNearEqualPairsInStatedOrder)
{
    // Only A and C are pinned here; C tells the two terms of a pair apart.
    struct PairTerm {
        std::string_view name;
        int place;
        double A, C;
    };
    // The two MarsL1 terms share A = 0.00000065089 and differ only in C, so C shows which term
    // stands first.
    const PairTerm kRows[] = {
        {"MarsL0", 46, 0.00000274028, 3340.545116397},  {"MarsL0", 47, 0.00000274035, 3340.6797370026},
        {"MarsR0", 39, 0.00000208333, 3340.545116397},  {"MarsR0", 40, 0.00000208336, 3340.6797370026},
        {"MarsL1", 33, 0.00000065089, 3340.5951730476}, {"MarsL1", 34, 0.00000065089, 3340.629680352},
    };
    for (const PairTerm& r : kRows) {
        const s::SeriesTerm& t = Row(r.name).series.terms[r.place - 1];
        EXPECT_EQ(t.A, r.A) << r.name << " term " << r.place;
        EXPECT_EQ(t.C, r.C) << r.name << " term " << r.place;
    }
}

// τ values of both signs, exactly zero, a tiny positive value and the largest near ±0.1. Odd
// powers flip the sign of a result with τ, and every series with power > 0 must vanish at zero.
constexpr double kTaus[] = {-0.0999, -0.07218343600273786, -0.0001, 0.0, 1e-7, 0.0312, 0.0999};

// Tau^n by successive products, as the series apply it.
double TimesTau(double value, double tau, int n)
{
    for (int k = 0; k < n; ++k)
        value = value * tau;
    return value;
}

// The cosines are taken several at a time, each within a few units of its
// last place: a sum may move by that much of its terms' amplitudes.
double LastBits(double amplitudes)
{
    return 8 * std::numeric_limits<double>::epsilon() * amplitudes;
}

// At τ = 0 each cosine is cos(B). A power-0 series reduces to the sum of A·cos(B), and any higher
// power multiplies the sum by zero.
TEST(HeliocentricSeries, AtTauZero)
{
    for (const SeriesRow& row : kSeries) {
        double expected = 0.0;
        double amplitudes = 0.0;
        // For power > 0, expected and amplitudes both stay 0, so the NEAR check below has zero
        // tolerance and the EQ check repeats it.
        if (row.power == 0)
            for (const s::SeriesTerm& t : row.series.terms) {
                expected += t.A * std::cos(t.B);
                amplitudes += t.A;
            }
        EXPECT_NEAR(s::Evaluate(row.series, 0.0), expected, LastBits(amplitudes)) << row.name;
        if (row.power > 0) {
            EXPECT_EQ(s::Evaluate(row.series, 0.0), 0.0) << row.name;
        }
    }
    // A constant term counts its full A.
    EXPECT_NEAR(s::Evaluate(s::EarthR0, 0.0), 1.00013988799, 0.02);
    EXPECT_NEAR(s::Evaluate(s::SaturnR0, 0.0), 9.55758135801, 0.6);
}

// VenusL2 and SaturnB5 printed in full: their values to the last bits, from the
// printed terms summed from 0.0 in order and multiplied by Tau in succession.
TEST(HeliocentricSeries, FullyPrintedSeriesToTheLastBits)
{
    // The eight VenusL2 terms, repeated from kAnchors so that the expected value does not depend
    // on the table under test.
    const s::SeriesTerm kVenusL2[] = {
        {0.00054127076, 0, 0},
        {0.0000389146, 0.34514360047, 10213.285546211},
        {0.0000133788, 2.02011286082, 20426.571092422},
        {0.00000023836, 2.04592119012, 26.2983197998},
        {0.00000019331, 3.53527371458, 30639.856638633},
        {0.00000009984, 3.97130221102, 775.522611324},
        {0.00000007046, 1.51962593409, 1577.3435424478},
        {0.00000006014, 0.99926757893, 191.4482661116},
    };
    for (double tau : kTaus) {
        // The sum starts from 0.0 and adds the terms in table order, which is the order the
        // last-bits bound assumes.
        double sum = 0.0;
        double amplitudes = 0.0;
        for (const s::SeriesTerm& t : kVenusL2) {
            sum = sum + t.A * std::cos(t.B + t.C * tau);
            amplitudes += t.A;
        }
        // Power 2 means (sum·τ)·τ. The bound scales the amplitude sum by τ², so at τ = 0 the
        // result must be exactly 0.
        EXPECT_NEAR(s::Evaluate(s::VenusL2, tau), (sum * tau) * tau, LastBits(amplitudes * tau * tau))
            << "VenusL2, tau " << tau;

        // SaturnB5's two terms, added from 0.0 in table order.
        const double saturnB5 = (0.0 + 0.00000007895 * std::cos(2.81927558645 + 206.1855484372 * tau))
                                + 0.00000001014 * std::cos(0.5118721027 + 220.4126424388 * tau);
        // 0.00000008909 is the sum of the two amplitudes, 7.895e-8 + 1.014e-8. It is raised with
        // |τ| because an odd power of a negative τ would make the tolerance negative.
        EXPECT_NEAR(s::Evaluate(s::SaturnB5, tau), TimesTau(saturnB5, tau, 5),
                    LastBits(TimesTau(0.00000008909, std::fabs(tau), 5)))
            << "SaturnB5, tau " << tau;
    }
}

// The fifth-power series here have a single negative-constant term. Their value must equal -A
// times τ⁵ bit for bit.
TEST(HeliocentricSeries, ConstantTermsContributeExactlyTheirAmplitude)
{
    // At τ = 1 every multiplication by τ is exact, so the result is the term's contribution alone
    // and must be exactly -A.
    EXPECT_EQ(s::Evaluate(s::VenusL5, 1.0), -0.00000000874);
    for (double tau : kTaus) {
        // EXPECT_EQ with TimesTau requires Evaluate to apply τ by five successive products, in the
        // same order.
        EXPECT_EQ(s::Evaluate(s::EarthL5, tau), TimesTau(-0.00000000878, tau, 5)) << tau;
        EXPECT_EQ(s::Evaluate(s::VenusL5, tau), TimesTau(-0.00000000874, tau, 5)) << tau;
    }
    // At Tau = -0.1 the Earth's L5 is about +8.78e-14: the odd power keeps the sign of Tau.
    EXPECT_NEAR(s::Evaluate(s::EarthL5, -0.1), 8.78e-14, 1e-20);
    // EarthL1's constant term of 6283.3 is multiplied by τ once, so at τ = -0.1 it gives about
    // -628, far larger than the periodic terms.
    EXPECT_LT(s::Evaluate(s::EarthL1, -0.1), 0.0);
}

// Every name here has count 0 in kSeries. A series with no terms must give exactly 0 whatever τ
// multiplies it by.
TEST(HeliocentricSeries, EmptySeriesAreZeroAtEveryTau)
{
    const std::string_view kEmpty[] = {"VenusB5", "VenusR5", "MarsB5", "MarsR5", "EarthL0Part2",
                                       "EarthB2", "EarthB3", "EarthB4", "EarthR0Part2", "EarthR5",
                                       "SaturnL0Part2", "SaturnL0Part3", "SaturnL1Part2", "SaturnB0Part2",
                                       "SaturnR0Part2", "SaturnR0Part3", "SaturnR1Part2"};
    // Names go through Row, so a name missing from kSeries adds a failure and checks VenusL0
    // instead.
    for (std::string_view name : kEmpty)
        for (double tau : kTaus)
            EXPECT_EQ(s::Evaluate(Row(name).series, tau), 0.0) << name << " at " << tau;
}

// A body's coordinates are its series added from the left in index order (the
// Earth's empty second pieces included): same doubles as the hand-made sums.
TEST(HeliocentricSeries, BodyCoordinatesSumTheSeriesInIndexOrder)
{
    // bCount is the number of B series: 6 for each planet (B0 to B5) and 5 for the Earth (B0 to
    // B4).
    struct Body {
        s::Body body;
        std::string_view prefix;
        int bCount;
    };
    const Body kBodies[] = {{s::Body::Venus, "Venus", 6}, {s::Body::Mars, "Mars", 6},
                            {s::Body::Jupiter, "Jupiter", 6}, {s::Body::Saturn, "Saturn", 6},
                            {s::Body::Earth, "Earth", 5}};
    for (const Body& b : kBodies) {
        for (double tau : kTaus) {
            double sums[3] = {};
            const char letters[] = {'L', 'B', 'R'};
            for (int c = 0; c < 3; ++c) {
                double sum = 0.0;
                // L and R always run from 0 to 5. The names are built as prefix, letter and digit,
                // so a table named otherwise is never summed here.
                for (int n = 0; n < (letters[c] == 'B' ? b.bCount : 6); ++n) {
                    const std::string name = std::string(b.prefix) + letters[c] + std::to_string(n);
                    // Adding left to right from 0.0 fixes the rounding, so the EXPECT_EQ checks
                    // below need Heliocentric to add in the same order.
                    sum = sum + s::Evaluate(Row(name).series, tau);
                }
                sums[c] = sum;
            }
            const s::HeliocentricCoordinates got = s::Heliocentric(b.body, tau);
            EXPECT_EQ(got.lRad, sums[0]) << b.prefix << " L at " << tau;
            EXPECT_EQ(got.bRad, sums[1]) << b.prefix << " B at " << tau;
            EXPECT_EQ(got.rAu, sums[2]) << b.prefix << " R at " << tau;
        }
    }
}

// Positions against the worked examples of J. Meeus, Astronomical Algorithms,
// 2nd ed. (1998), which use series truncated the same way. Tolerances allow the
// textbook's coefficients rounded to 1e-8 and its printed digits.
TEST(HeliocentricSeries, TextbookPositions)
{
    // angleTolRad bounds both L and B; rTolAu bounds R.
    struct Case {
        const char* source;
        s::Body body;
        double jde;
        double lRad, bRad, rAu;
        double angleTolRad, rTolAu;
    };
    const Case kCases[] = {
        // Example 25.b: the Earth, 1992 October 13.0 TD.
        {"Meeus ex. 25.b", s::Body::Earth, 2448908.5, -43.63484796, -0.00000312, 0.99760775, 1e-8, 1e-8},
        // Example 32.a: Venus, 1992 December 20.0 TD.
        {"Meeus ex. 32.a", s::Body::Venus, 2448976.5, -68.6592582, -0.0457399, 0.724603, 2e-7, 1e-6},
    };
    for (const Case& c : kCases) {
        // τ is the day count from JD 2451545.0 divided by 365250. For example, 2448908.5 gives
        // -2636.5 / 365250 ≈ -0.0072183.
        const double tau = (c.jde - 2451545.0) / 365250.0;
        const s::HeliocentricCoordinates got = s::Heliocentric(c.body, tau);
        // The expected L values, such as -43.63 rad, are not reduced to one turn, so lRad is
        // compared as the raw sum of the series.
        EXPECT_NEAR(got.lRad, c.lRad, c.angleTolRad) << c.source;
        EXPECT_NEAR(got.bRad, c.bRad, c.angleTolRad) << c.source;
        EXPECT_NEAR(got.rAu, c.rAu, c.rTolAu) << c.source;
    }
}

} // namespace
