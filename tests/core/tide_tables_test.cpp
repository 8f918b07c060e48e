// The tide-table rules shared by the two worksheets, on the cases worked by
// hand from the rules' own statements (Table 2 signs on the hours, tides
// straddling midnight, the 20-minute arguments of Tables 3, 3A and 3B).

#include "core/tools/tides/tide_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace core::tools::tides;

TEST(TideTables, HhmmReadsHoursAndMinutesByPosition)
{
    EXPECT_EQ(HhmmToMinutes("0000"), 0);
    EXPECT_EQ(HhmmToMinutes("0412"), 252);
    EXPECT_EQ(HhmmToMinutes("2359"), 1439);
    // Never more than the text holds, whatever reaches it.
    EXPECT_EQ(HhmmToMinutes("7"), 7 * 60 + 7);
    EXPECT_EQ(HhmmToMinutes(""), 0);
}

struct Table2Case {
    const char* why;
    const char* hour;
    const char* minutes;
    int reference;
    int local;
    const char* hourShown;
    const char* minutesShown;
};

TEST(TideTables, Table2DifferenceCarriesItsSignOnTheHour)
{
    const Table2Case cases[] = {
        {"empty hour box adds", "", "15", 600, 615, "+0", "15"},
        {"'-' alone subtracts", "-", "15", 600, 585, "-0", "15"},
        {"empty minutes box is 0", "1", "", 600, 660, "1", "0"},
        {"unsigned hour adds", "1", "30", 600, 690, "1", "30"},
        {"'+' hour adds", "+1", "30", 600, 690, "+1", "30"},
        {"'-' hour subtracts hours and minutes", "-1", "30", 600, 510, "-1", "30"},
        {"'-0' subtracts the minutes", "-0", "30", 10, -20, "-0", "30"},
        {"not wrapped past midnight", "+2", "00", 1380, 1500, "+2", "00"},
        {"two signs: the first counts", "--", "20", 600, 580, "-0", "20"},
        {"two signs, plus first", "+-", "20", 600, 620, "+0", "20"},
        {"'+' alone adds", "+", "20", 600, 620, "+", "20"},
        {"both empty", "", "", 600, 600, "+0", "0"},
    };
    for (const Table2Case& c : cases) {
        const Table2Result r = Table2TimeDifference(c.hour, c.minutes, c.reference);
        EXPECT_EQ(r.minutes, c.local) << c.why;
        EXPECT_EQ(r.hourText, c.hourShown) << c.why;
        EXPECT_EQ(r.minutesText, c.minutesShown) << c.why;
    }
}

TEST(TideTables, TidesAcrossMidnightMoveTheEarlierOneADay)
{
    struct Case {
        int high, low, highAfter, lowAfter;
    };
    const Case cases[] = {
        {1380, 300, 1380, 1740},  // high 2300, low 0500: the low tide is 0500 of the next day
        {300, 1380, 1740, 1380},  // the other way round
        {0, 720, 0, 720},         // exactly 720 apart: unchanged
        {0, 721, 1440, 721},
        {252, 630, 252, 630},
    };
    for (const Case& c : cases) {
        int high = c.high;
        int low = c.low;
        LocalizeAcrossMidnight(high, low);
        EXPECT_EQ(high, c.highAfter) << c.high << " " << c.low;
        EXPECT_EQ(low, c.lowAfter) << c.high << " " << c.low;
    }
}

TEST(TideTables, TwentyMinuteStepsOfTheTablesArguments)
{
    const std::pair<int, int> cases[] = {
        {6 * 60 + 9, 360},  {6 * 60 + 10, 380}, {6 * 60 + 29, 380}, {6 * 60 + 30, 400},
        {6 * 60 + 49, 400}, {6 * 60 + 50, 420}, {0, 0},            {9, 0},
        {107, 100},         {112, 120},         {35, 40},           {378, 380},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(TwentyMinuteStep(in), out) << in;
}

TEST(TideTables, NearestMarkTakesTheLaterOfTwoEqualDistances)
{
    EXPECT_EQ(NearestMark(0, 60, 150, 6), 3);  // midway between marks 2 and 3
    EXPECT_EQ(NearestMark(0, 60, 100, 6), 2);
    EXPECT_EQ(NearestMark(0, 60, 400, 6), 6);  // beyond the last mark
    EXPECT_EQ(NearestMark(0, 60, -50, 6), 0);  // before the first
    EXPECT_EQ(NearestMark(1000, 60, 1070, 3), 1);
    EXPECT_EQ(NearestMark(1000, 60, 1090, 3), 2);
    // A step that is not whole: D = 378 minutes in sixths of 63.
    EXPECT_EQ(NearestMark(252, 63.0f, 420, 6), 3);
}

TEST(TideTables, LocalTimeComesBackToTheClockOnce)
{
    const std::pair<int, const char*> cases[] = {
        {1740, "0500"}, {-20, "2340"}, {2900, "2420"}, {0, "0000"}, {1439, "2359"}, {1440, "0000"}, {252, "0412"},
    };
    for (const auto& [minutes, text] : cases)
        EXPECT_EQ(LocalTimeHhmm(minutes), text) << minutes;
}

TEST(TideTables, SinglesShowSevenSignificantDigits)
{
    EXPECT_EQ(SingleShown(66.4f), 66.4);
    EXPECT_EQ(SingleShown(4.6f), 4.6);
    EXPECT_EQ(SingleShown(-0.4f), -0.4);
    EXPECT_EQ(SingleShown(0.1f * 100.0f), 10.0);
    EXPECT_EQ(SingleShown(1234567.0f), 1234567.0);
}

} // namespace
