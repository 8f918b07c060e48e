// The planner's printed output as a student sees it: the twilight table and
// the Moon's row, the three visible-body lists with the Sun-Moon fix box, and
// the star-finder data sheet, compared line by line (character columns of
// the canvas record). The Sun's and the Moon's times in these tables are
// checked against python3-ephem in planner_reference_test.cpp (same places
// and dates).

#include "core/frame/canvas.h"
#include "core/tools/planner/form2_variables.h"
#include "core/tools/planner/planner_paths.h"
#include "planner_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace pl = core::tools::planner;
using core::frame::TextLine;
using planner_test::Entries;
using planner_test::NewCanvas;

// Home port, 13 May 2024, daylight saving (ZD +4), planning time 2030.

const std::vector<core::frame::TextLine> kHomePortTable = {
    {1100, "                  Sun Rising and Setting Phenomena and Moon Data for 13 May 2024 at L 41°05.3'N, Lo 71°30.0'W"},
    {1280, "Morning Phenomena                       Approx. ZT                              Evening Phenomena                        Approx. ZT"},
    {1460, "Start of AM Astronomical Twilight          0337                                 Sunset                                      1956 (Zn 296º)"},
    {1640, "Start of AM Nautical Twilight              0420                                 End of PM Civil Twilight                    2027"},
    {1820, "Start of AM Civil Twilight                 0458                                 End of PM Nautical Twilight                 2106"},
    {2000, "Sunrise                                    0529 (Zn 064º)                       End of PM Astronomical Twilight             2149"},
    {2350, "Moonset at ZT 0100, Zn 305°        Moonrise at ZT 1007, Zn 057°                                              Moon 26% illuminated, waxing"},
};

// Lines are listed by their y position in twips with their exact text. Each magnitude column is
// sorted by azimuth. The Moon's magnitude column shows its illumination, and Betelgeuse shows a
// range. The jump from 6740 to 7700 is simply where nothing is printed before the fix box.
const std::vector<core::frame::TextLine> kHomePortLists = {
    {3500, "1st Magnitude Stars and Solar System Objects                2nd Magnitude Stars                            3rd Magnitude Stars"},
    {3680, "Body               Zn°        h°        Mag.    Body               Zn°        h°        Mag.   Body               Zn°        h°        Mag."},
    {3860, "Deneb              025         3         1.3    Kochab             020        49         2.1   Zubenelgenubi      126        14         2.8"},
    {4040, "Vega               048        12         0.0    Alioth             040        68         1.8   Gienah             162        29         2.6"},
    {4220, "Arcturus           105        45         0.0    Eltanin            042        25         2.2"},
    {4400, "Spica              142        29         1.0    Alkaid             060        62         1.9"},
    {4580, "Regulus            210        58         1.4    Rasalhague         077         4         2.1"},
    {4760, "Sirius             242         6        -1.5    Alphecca           083        35         2.2"},
    {4940, "Procyon            248        31         0.4    Menkent            146         3         2.1"},
    {5120, "Moon               252        54    36% ill.    Denebola           160        62         2.1"},
    {5300, "Betelgeuse         268        13     0.1-1.2    Suhail             202         1         2.2"},
    {5480, "Pollux             269        46         1.1    Alphard            212        35         2.0"},
    {5660, "Aldebaran          288         4         0.9    Alnilam            265         4         1.7"},
    {5840, "Capella            307        29         0.1    Bellatrix          273         7         1.6"},
    {6020, "                                                Elnath             290        21         1.7"},
    {6200, "                                                Mirfak             323        17         1.8"},
    {6380, "                                                Schedar            348        10         2.2"},
    {6560, "                                                Dubhe              357        69         1.8"},
    {6740, "                                                Polaris            359        41         2.1"},
    {7700, "                                                                                                       Acceptable Sun-Moon fix from"},
    {7880, "                                                                                                                     1139 to 1829."},
    {8060, "                                                                                                     Moon from 32% to 35% illuminated."},
    {8300, "Note:  Planetary magnitudes are approximate."},
};

// The entries give zone +5, yet the sheet prints (+) 04, the daylight-saving zone named above. ZT
// 2030 plus 4 hours is 0030 UT the next day, so the Greenwich date is 14 May. LHA Aries is
// 239°44.9' less 71°30.0' W, which is 168°14.9', shown also as 168.2°. Each planet's RA is 360
// less its SHA, for example Venus 314.3° gives 45.7°.
const std::vector<core::frame::TextLine> kHomePortData = {
    {3500, "Date          13 May  2024                  DR L       41°05.3'N"},
    {3680, "ZT            2030                          DR Lo      71°30.0'W"},
    {3860, "ZD        (+) 04"},
    {4040, "UT (GMT)      0030"},
    {4220, "G Day/Mo/Yr   14 May 2024"},
    {4580, "GHA Aries      239°44.9'"},
    {4760, "DR Lo       (-) 71°30.0'W"},
    {4940, "LHA Aries      168°14.9' = 168.2°"},
    {5300, "GHA Sun        188°24.7'                    GHA Moon        108°48.1'"},
    {5480, "RA  Sun         51°20.2' = 51.3°            RA  Moon        130°56.8' = 130.9°"},
    {5660, "Dec Sun        18.7°N                       Dec Moon        23.1°N"},
    {6020, "Planet         SHA                  RA              Dec"},
    {6200, "Venus         314.3°               45.7°           16.3°N"},
    {6380, "Mars          350.1°                9.9°            2.9°N"},
    {6560, "Jupiter       304.9°               55.1°           18.8°N"},
    {6740, "Saturn         10.6°              349.4°            6.5°S"},
};


// 64 50 N 147 43 W, 21 June 2024, ZD +10, planning time 1200: no twilight.

const std::vector<core::frame::TextLine> kNorthTable = {
    {1100, "                  Sun Rising and Setting Phenomena and Moon Data for 21 Jun 2024 at L 64°50.0'N, Lo 147°43.0'W"},
    {1280, "Morning Phenomena                       Approx. ZT                              Evening Phenomena                        Approx. ZT"},
    {1460, "Start of AM Astronomical Twilight          ----                                 Sunset                                      2248 (Zn 345º)"},
    {1640, "Start of AM Nautical Twilight              ----                                 End of PM Civil Twilight                    ----"},
    {1820, "Start of AM Civil Twilight                 ----                                 End of PM Nautical Twilight                 ----"},
    {2000, "Sunrise                                    0058 (Zn 015º)                       End of PM Astronomical Twilight             ----"},
    {2350, "Moon down all day.                                                                                           Moon 99% illuminated, waxing"},
};

// In the northern case the Sun appears in the first column at -26.8 and there is no Moon row,
// matching "Moon down all day" in the table. The fix box spreads its refusal over three lines.
const std::vector<core::frame::TextLine> kNorthLists = {
    {3500, "1st Magnitude Stars and Solar System Objects                2nd Magnitude Stars                            3rd Magnitude Stars"},
    {3680, "Body               Zn°        h°        Mag.    Body               Zn°        h°        Mag.   Body               Zn°        h°        Mag."},
    {3860, "Arcturus           054         5         0.0    Eltanin            002        26         2.2"},
    {4040, "Regulus            113        23         1.4    Kochab             020        53         2.1"},
    {4220, "Pollux             146        50         1.1    Alphecca           034         6         2.2"},
    {4400, "Procyon            155        28         0.4    Alkaid             047        35         1.9"},
    {4580, "Sirius             172         8        -1.5    Alioth             051        45         1.8"},
    {4760, "Venus              175        49        -3.9    Dubhe              061        59         1.8"},
    {4940, "Sun                182        49       -26.8    Denebola           089        15         2.1"},
    {5120, "Betelgeuse         184        33     0.1-1.2    Alphard            131         8         2.0"},
    {5300, "Rigel              194        16         0.1    Alnilam            189        24         1.7"},
    {5480, "Capella            208        70         0.1    Bellatrix          193        31         1.6"},
    {5660, "Aldebaran          210        39         0.9    Elnath             196        53         1.7"},
    {5840, "Jupiter            217        42        -2.0    Menkar             231        21         2.5"},
    {6020, "Mars               244        27         1.0    Hamal              254        34         2.0"},
    {6200, "Deneb              332        24         1.3    Mirfak             255        64         1.8"},
    {6380, "Vega               355        14         0.0    Alpheratz          284        26         2.1"},
    {6560, "                                                Markab             291         7         2.5"},
    {6740, "                                                Schedar            298        52         2.2"},
    {6920, "                                                Polaris            359        65         2.1"},
    {7700, "                                                                                                   No acceptable Sun-Moon fix this date,"},
    {7880, "                                                                                                   location, azimuth range, and"},
    {8060, "                                                                                                   minimum altitude."},
    {8300, "Note:  Planetary magnitudes are approximate."},
};

// ZT 1200 plus 10 hours is 2200 UT on the same day, so the Greenwich date does not change. LHA
// Aries is 240°35.2' less 147°43.0' W, which is 92°52.2'. A three-digit longitude leaves no space
// after "(-)".
const std::vector<core::frame::TextLine> kNorthData = {
    {3500, "Date          21 Jun  2024                  DR L       64°50.0'N"},
    {3680, "ZT            1200                          DR Lo     147°43.0'W"},
    {3860, "ZD        (+) 10"},
    {4040, "UT (GMT)      2200"},
    {4220, "G Day/Mo/Yr   21 Jun 2024"},
    {4580, "GHA Aries      240°35.2'"},
    {4760, "DR Lo       (-)147°43.0'W"},
    {4940, "LHA Aries       92°52.2' = 92.9°"},
    {5300, "GHA Sun        149°29.8'                    GHA Moon        331°18.9'"},
    {5480, "RA  Sun         91°05.4' = 91.1°            RA  Moon        269°16.3' = 269.3°"},
    {5660, "Dec Sun        23.4°N                       Dec Moon        28.3°S"},
    {6020, "Planet         SHA                  RA              Dec"},
    {6200, "Venus         263.7°               96.3°           23.9°N"},
    {6380, "Mars          322.7°               37.3°           13.6°N"},
    {6560, "Jupiter       295.5°               64.5°           20.7°N"},
    {6740, "Saturn          9.0°              351.0°            6.0°S"},
};

// Keeps the canvas lines whose y lies in the half-open band [from, to), in the order TextLines
// returns them, so a line at exactly `to` goes to the next band.
std::vector<TextLine> LinesBetween(const core::frame::Canvas& canvas, double from, double to)
{
    std::vector<TextLine> out;
    for (const TextLine& line : canvas.TextLines())
        if (line.yTwips >= from && line.yTwips < to)
            out.push_back(line);
    return out;
}

void ExpectLines(const std::vector<TextLine>& got, const std::vector<TextLine>& want, const char* what)
{
    // Running to the longer of the two lists makes a missing or extra line fail as "(none)"
    // instead of being passed over.
    const std::size_t n = std::max(got.size(), want.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Each line is formatted as "y |text|". The bars make a difference in trailing spaces
        // visible, and comparing one string reports the position and the text together.
        const std::string g = i < got.size() ? std::to_string(got[i].yTwips) + " |" + got[i].text + "|" : "(none)";
        const std::string w = i < want.size() ? std::to_string(want[i].yTwips) + " |" + want[i].text + "|" : "(none)";
        // EXPECT rather than ASSERT lets every mismatching line of the band be reported; line
        // numbers in the message count from 1.
        EXPECT_EQ(g, w) << what << ", line " << i + 1;
    }
}

// One planner entry set with its expected table, lists and data sheet. The pointers refer to the
// file-scope vectors above, which outlive every test.
struct GoldenCase {
    const char* name;
    pl::Form2Controls entries;
    const std::vector<TextLine>* table;
    const std::vector<TextLine>* lists;
    const std::vector<TextLine>* data;
};

// The home port passes three more arguments to Entries, which the northern case leaves to the
// defaults.
const GoldenCase kGolden[] = {
    {"home port", Entries(2024, 5, 13, "41", "05.3", "N", "71", "30.0", "W", "+5", "2030", "00", false, true),
     &kHomePortTable, &kHomePortLists, &kHomePortData},
    {"64 50 N", Entries(2024, 6, 21, "64", "50.0", "N", "147", "43.0", "W", "+10", "1200"), &kNorthTable,
     &kNorthLists, &kNorthData},
};

// The canvas is split at y 3500: above it is the twilight table and Moon row, and from 3500 up to
// 9000 are the body lists and the fix box.
TEST(PlannerForms, ListPathPrintsTheTableTheListsAndTheFixBox)
{
    for (const GoldenCase& c : kGolden) {
        // A fresh Form2Variables and canvas for each case keep one case's results from carrying
        // into the next.
        pl::Form2Variables v;
        auto canvas = NewCanvas();
        const pl::PathOutcome out = pl::ListPath(c.entries, v, canvas);
        ASSERT_TRUE(out.computed) << c.name;
        // All three flags must be set, and they are checked as one expectation.
        EXPECT_TRUE(out.twilightStage && out.showFixBox && out.hideChartCheckBoxes) << c.name;
        ExpectLines(LinesBetween(canvas, 0, 3500), *c.table, c.name);
        ExpectLines(LinesBetween(canvas, 3500, 9000), *c.lists, c.name);
    }
}

// The data path prints the same table as the list path, but puts the star-finder sheet in the 3500
// to 9000 band, and must not show the fix box.
TEST(PlannerForms, DataPathPrintsTheTableAndTheStarFinderSheet)
{
    for (const GoldenCase& c : kGolden) {
        pl::Form2Variables v;
        auto canvas = NewCanvas();
        const pl::PathOutcome out = pl::DataPath(c.entries, v, canvas);
        ASSERT_TRUE(out.computed) << c.name;
        EXPECT_FALSE(out.showFixBox) << c.name;
        // Reusing the same expected table for both paths makes them agree on it line for line.
        ExpectLines(LinesBetween(canvas, 0, 3500), *c.table, c.name);
        ExpectLines(LinesBetween(canvas, 3500, 9000), *c.data, c.name);
    }
}

} // namespace
