// "Length of a degree": the printed table, its single-precision chain, the
// rows of Table 7 computed by tools/calculators_reference.py (the table's
// series in single precision, and the exact WGS84 ellipsoid), and the
// latitudes the boxes refuse.

#include "calculators_test_support.h"
#include "core/frame/number_format.h"
#include "core/tools/calculators/length_of_degree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace calc = core::tools::calculators;
using calculators_test::Lines;
using calculators_test::ReferenceRows;

// Formats a DegreeLength into the four texts the table prints: feet and metres as whole numbers,
// then statute and nautical miles to three decimals. The tests below index into the result, so 0
// is feet, 1 is metres, 2 is statute miles and 3 is nautical miles.
std::vector<std::string> Texts(const calc::DegreeLength& d)
{
    using core::frame::FormatNumber;
    return {FormatNumber(d.feet, "#0"), FormatNumber(d.metres, "#0"), FormatNumber(d.statuteMiles, "#0.000"),
            FormatNumber(d.nauticalMiles, "#0.000")};
}

TEST(LengthOfDegree, TableAtLatitudeZero)
{
    core::frame::Canvas canvas(4965, 3495);
    // With both boxes empty, the table for latitude zero is printed. The result holds a value only
    // when a table was printed.
    const auto r = calc::LengthOfDegree("", "", canvas);
    ASSERT_TRUE(r);
    // The spheroid's 362777 ft come from single precision: 110574.27 m times
    // 3.2808399 is stored as 362776.5 and then rounded half up.
    const std::vector<std::string> expected{
        "Length of a Degree at Specified Latitude",
        "Sphere WGS84 Spheroid",
        "Length of a degree of latitude",
        "Feet 364567 362777",
        "Meters 111120 110574",
        "Statute Miles 69.047 68.708",
        "Nautical Miles 60.000 59.705",
        "Length of a degree of longitude",
        "Feet 364567 365221",
        "Meters 111120 111319",
        "Statute Miles 69.047 69.171",
        "Nautical Miles 60.000 60.108",
    };
    // The table's columns are made of runs of blanks. Squeezing each run to one blank, and
    // dropping leading blanks, compares only the words and numbers, so "   Feet      364567
    // 362777" becomes "Feet 364567 362777". Layout is checked separately below.
    std::vector<std::string> squeezed;
    for (std::string line : Lines(canvas)) {
        std::string out;
        for (const char c : line)
            if (c != ' ' || (!out.empty() && out.back() != ' '))
                out += c;
        squeezed.push_back(out);
    }
    EXPECT_EQ(squeezed, expected);
    // Squeezing hides positions, so the heading's place is checked on the raw lines: its top at
    // 720 twips, with 13 blanks before it.
    const auto lines = canvas.TextLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_DOUBLE_EQ(lines[0].yTwips, 720);
    EXPECT_EQ(lines[0].text.find_first_not_of(' '), 13u);  // Tab 14
}

TEST(LengthOfDegree, WorkedLatitudes)
{
    // LengthsAt takes degrees directly, bypassing the text boxes. It returns one DegreeLength per
    // model and direction.
    const auto at45 = calc::LengthsAt(45);
    EXPECT_EQ(Texts(at45.spheroidLatitude)[0], "364605");
    EXPECT_EQ(Texts(at45.spheroidLatitude)[1], "111132");
    EXPECT_EQ(Texts(at45.spheroidLatitude)[3], "60.006");
    EXPECT_EQ(Texts(at45.sphereLongitude)[0], "257788");
    EXPECT_EQ(Texts(at45.sphereLongitude)[1], "78574");
    EXPECT_EQ(Texts(at45.sphereLongitude)[3], "42.426");
    EXPECT_EQ(Texts(at45.spheroidLongitude)[0], "258684");
    EXPECT_EQ(Texts(at45.spheroidLongitude)[1], "78847");
    EXPECT_EQ(Texts(at45.spheroidLongitude)[3], "42.574");

    // At the pole both models give a degree of longitude of zero. The spheroid's degree of
    // latitude grows from 362777 ft at the equator to 366450 ft.
    const auto at90 = calc::LengthsAt(90);
    EXPECT_EQ(Texts(at90.sphereLongitude), (std::vector<std::string>{"0", "0", "0.000", "0.000"}));
    EXPECT_EQ(Texts(at90.spheroidLongitude), (std::vector<std::string>{"0", "0", "0.000", "0.000"}));
    EXPECT_EQ(Texts(at90.spheroidLatitude)[0], "366450");
    EXPECT_EQ(Texts(at90.spheroidLatitude)[3], "60.310");

    // The sphere's degree of latitude never changes.
    for (const double lat : {0.0, 17.5, 45.0, 89.99, 90.0})
        EXPECT_EQ(Texts(calc::LengthsAt(lat).sphereLatitude),
                  (std::vector<std::string>{"364567", "111120", "69.047", "60.000"}))
            << lat;
}

TEST(LengthOfDegree, Table7SeriesInSinglePrecision)
{
    // Each "S" row gives a latitude and sixteen texts: four per DegreeLength, in the order sphere
    // latitude, spheroid latitude, sphere longitude, spheroid longitude.
    for (const auto& row : ReferenceRows("S")) {
        // A row of another length stops the test here, before a misleading comparison is made.
        ASSERT_EQ(row.out.size(), 16u) << row.text;
        const auto r = calc::LengthsAt(row.in[0]);
        std::vector<std::string> got;
        // The order of these pointers must match the column order of the reference rows.
        for (const auto* d : {&r.sphereLatitude, &r.spheroidLatitude, &r.sphereLongitude, &r.spheroidLongitude})
            for (const auto& t : Texts(*d))
                got.push_back(t);
        EXPECT_EQ(got, row.out) << row.text;
    }
}

TEST(LengthOfDegree, SpheroidAgainstTheExactEllipsoid)
{
    // The series is a truncation of the exact lengths: the printed whole
    // metre lies within half a metre of them, and the truncation's few
    // centimetres.
    constexpr double kTolerance = 0.5 + 0.1;
    // In each "E" row, out[0] is the exact metres of a degree of latitude and out[1] those of
    // longitude. They are compared with the metres field itself, not with its printed text.
    for (const auto& row : ReferenceRows("E")) {
        const auto r = calc::LengthsAt(row.in[0]);
        EXPECT_NEAR(r.spheroidLatitude.metres, std::stod(row.out[0]), kTolerance) << row.text;
        EXPECT_NEAR(r.spheroidLongitude.metres, std::stod(row.out[1]), kTolerance) << row.text;
    }
}

TEST(LengthOfDegree, LatitudesTheBoxesRefusePrintNothing)
{
    struct Case {
        const char* deg;
        const char* min;
        bool printed;
    };
    // 90 with empty or zero minutes is accepted, but 90°30' and 91 are refused. Minutes of 60 are
    // refused while 59.9 is accepted, so the minutes must stay below 60 and the whole latitude at
    // most 90.
    const Case cases[] = {
        {"90", "", true}, {"90", "0", true}, {"90", "30", false}, {"91", "", false},
        {"99", "59", false}, {"45", "60", false}, {"45", "59.9", true}, {"6", "", true},
    };
    for (const auto& c : cases) {
        core::frame::Canvas canvas(4965, 3495);
        // Something is printed first, so an empty canvas afterwards shows that a refusal clears
        // the old table instead of leaving it.
        canvas.Print({core::frame::Text("old table")});
        const auto r = calc::LengthOfDegree(c.deg, c.min, canvas);
        EXPECT_EQ(r.has_value(), c.printed) << c.deg << " " << c.min;
        EXPECT_EQ(canvas.Ops().empty(), !c.printed) << c.deg << " " << c.min;
    }
}

} // namespace
