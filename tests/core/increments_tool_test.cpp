// The increments tool against the almanac's increments pages (every row of
// tests/data/increments_reference.txt, made by tools/increments_reference.py
// from the published rule in exact arithmetic), the worked examples of the
// tool, its backwards mode, its refusals and what it prints.

#include "core/tools/noon/increments_tool.h"

#include "reference_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace noon = core::tools::noon;
using core::frame::Canvas;
using noon::Form19Entries;
using noon::Form19Variables;
using noon::IncrementObject;
using noon::IncrementStatus;

constexpr double kTiny = 1e-9;  // a printed tenth compared as a number

// Leading blanks for the expected lines, so the comparison checks alignment as well as text:
// Blanks(18) comes before "GHA Increment ", 29 before "corr  " and 24 before "Time ".
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Only each line's text is kept, so comparing with this ignores position. The top line's y is
// checked on its own where it matters.
std::vector<std::string> Lines(const Canvas& canvas)
{
    std::vector<std::string> lines;
    for (const auto& line : canvas.TextLines())
        lines.push_back(line.text);
    return lines;
}

// Builds forwards entries from raw box text. Empty or out-of-range boxes reach the tool as typed,
// unparsed, so its own reading of them is what gets tested.
Form19Entries Forwards(IncrementObject object, std::string m, std::string s, std::string vd = "")
{
    Form19Entries e;
    e.object = object;
    e.txtUTm = std::move(m);
    e.txtUTs = std::move(s);
    e.txtvd = std::move(vd);
    return e;
}

// Builds backwards entries. The backwards flag is set, and only the degree and minute boxes are
// filled; the time and v or d boxes stay empty.
Form19Entries Backwards(IncrementObject object, std::string deg, std::string min)
{
    Form19Entries e;
    e.backwards = true;
    e.object = object;
    e.txtDeg = std::move(deg);
    e.txtMin = std::move(min);
    return e;
}

/// The printed tenths of a reference text such as "37.5".
double Tenths(const std::string& text) { return std::stod(text); }

// Each data line is one of three kinds. "inc m s" is followed by degree and minute pairs for
// Sun/Planets, Aries and Moon, in that order. "corr m" is followed by that minute's corrections.
// "exception m v corr" replaces one correction already read for minute m.
TEST(IncrementsTool, EveryRowOfTheIncrementsPages)
{
    const std::vector<std::string> lines =
        reference_data::ReferenceLines("increments_reference.txt", "# increments reference:");
    // An empty list would let every loop below pass without checking anything, so the test stops
    // here.
    ASSERT_FALSE(lines.empty());

    struct Column {
        IncrementObject object;
        const char* name;
    };
    // The order must match the order of the degree and minute pairs on each "inc" line.
    const Column columns[] = {{IncrementObject::SunPlanets, "Sun/Planets"},
                              {IncrementObject::Aries, "Aries"},
                              {IncrementObject::Moon, "Moon"}};
    int incrementRows = 0;
    int correctionRows = 0;
    int exceptions = 0;
    // One row of correction texts per minute, 0 to 59. Each row is filled by its "corr" line and
    // then patched by any "exception" lines.
    std::vector<std::vector<std::string>> corrections(60);
    Canvas canvas(4635, 3000);
    for (const std::string& line : lines) {
        // Comment lines inside the data are skipped.
        if (line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "inc") {
            std::string m, s;
            words >> m >> s;
            for (const Column& column : columns) {
                int deg = -1;
                std::string min;
                words >> deg >> min;
                Form19Variables vars;
                // Each column is a separate forwards call with the same time and no v or d, so one
                // data line checks all three rates.
                const auto out = noon::IncrementCalc(Forwards(column.object, m, s), vars, canvas);
                ASSERT_EQ(out.status, IncrementStatus::Printed) << line;
                EXPECT_EQ(vars.GHAIncrementDegrees, deg) << column.name << " " << m << "m" << s << "s";
                // The minutes are compared as numbers with the printed tenth, so the tool must
                // already have rounded to a tenth. A table "60.0" must come back as 60 minutes,
                // not as a carry into the degrees.
                EXPECT_NEAR(vars.GHAIncrementMinutes, Tenths(min), kTiny)
                    << column.name << " " << m << "m" << s << "s: expected " << deg << " deg " << min << "', got "
                    << vars.GHAIncrementDegrees << " deg " << vars.GHAIncrementMinutes << "'";
            }
            ++incrementRows;
        } else if (kind == "corr") {
            int m = -1;
            words >> m;
            // A minute outside 0 to 59 would index past the rows, so the test stops.
            ASSERT_TRUE(m >= 0 && m < 60) << line;
            std::string value;
            while (words >> value)
                corrections[m].push_back(value);
            // 181 entries: v or d from 0.0 to 18.0 in steps of 0.1, where index k stands for k
            // tenths.
            ASSERT_EQ(corrections[m].size(), 181u) << line;
            ++correctionRows;
        } else if (kind == "exception") {
            int m = -1;
            std::string v, corr;
            words >> m >> v >> corr;
            ASSERT_TRUE(m >= 0 && m < 60) << line;
            // The v text becomes its index in tenths: "2.8" gives 28. lround keeps a product such
            // as 27.999... from truncating to the wrong index, and at() throws rather than writing
            // past the row.
            corrections[m].at(static_cast<std::size_t>(std::lround(std::stod(v) * 10))) = corr;
            ++exceptions;
        } else {
            ADD_FAILURE() << "unreadable line: " << line;
        }
    }
    // 60 minutes times 61 seconds, because 60s is itself a row of the pages (0s to 60s).
    EXPECT_EQ(incrementRows, 60 * 61);
    EXPECT_EQ(correctionRows, 60);
    // Exactly two table entries are overridden by exception lines.
    EXPECT_EQ(exceptions, 2);

    // The corrections are read after the exceptions have replaced their rows.
    for (int m = 0; m < 60; ++m) {
        for (int k = 0; k < static_cast<int>(corrections[m].size()); ++k) {
            std::ostringstream vd;
            // k is written back as v or d text: k 57 gives "5.7" and k 180 gives "18.0".
            vd << k / 10 << "." << k % 10;
            Form19Variables vars;
            // 30 seconds keeps the time inside minute m, the row these corrections were read for.
            // Only the correction is compared.
            noon::IncrementCalc(Forwards(IncrementObject::Moon, std::to_string(m), "30", vd.str()), vars, canvas);
            EXPECT_NEAR(vars.VdCorrection, Tenths(corrections[m][k]), kTiny)
                << m << "m, v or d " << vd.str() << ": expected " << corrections[m][k] << "', got "
                << vars.VdCorrection << "'";
        }
    }
}

// One worked example: a label for the trace, the entries, and the exact canvas lines expected.
struct PrintedRow {
    const char* source;
    Form19Entries entries;
    std::vector<std::string> lines;
};

TEST(IncrementsTool, WorkedExamplesAsPrinted)
{
    using enum IncrementObject;
    const std::string fwd = Blanks(18) + "GHA Increment ";
    const std::string corr = Blanks(29) + "corr  ";
    const std::string time = Blanks(24) + "Time ";
    // Sun/Planets 10m30s is 0.175 h at 15 degrees an hour, which is 2.625 degrees, printed
    // 2°37.5'. Aries 11m58s at 15.04106864 gives 2.99986 degrees, that is 2°59.99', which rounds
    // to 60.0' with no carry into 3°. The Moon's 29m20s at 14°19' gives 6°59.96' the same way.
    // Moon 55m with an empty seconds box gives 13.1236 degrees, printed 13°07.4'.
    const PrintedRow rows[] = {
        {"Sun/Planets 10m30s, v 2.0", Forwards(SunPlanets, "10", "30", "2.0"),
         {fwd + "2°37.5'", corr + "0.4'"}},
        {"Aries 11m58s: no carry", Forwards(Aries, "11", "58"), {fwd + "2°60.0'", corr + "0.0'"}},
        {"Moon 29m20s: no carry", Forwards(Moon, "29", "20"), {fwd + "6°60.0'", corr + "0.0'"}},
        {"m 22, v 2.8: the table's 1.0' for the computed 1.1'", Forwards(SunPlanets, "22", "0", "2.8"),
         {fwd + "5°30.0'", corr + "1.0'"}},
        {"s 60 is a row of the pages", Forwards(SunPlanets, "59", "60", "18.0"), {fwd + "15°00.0'", corr + "17.9'"}},
        {"v 18.0 is accepted", Forwards(Moon, "55", "", "18.0"), {fwd + "13°07.4'", corr + "16.7'"}},
        {"Backwards, Sun/Planets 0°14.9': no carry", Backwards(SunPlanets, "0", "14.9"), {time + "0m60s"}},
        {"Backwards, Sun/Planets 15°00.0'", Backwards(SunPlanets, "15", "0"), {time + "60m00s"}},
        {"Backwards, Moon 14°19.0'", Backwards(Moon, "14", "19.0"), {time + "60m00s"}},
        {"Backwards, Aries 15°02.5': 60m00.14s", Backwards(Aries, "15", "2.5"), {time + "60m00s"}},
        {"Backwards, Aries 7°31.5'", Backwards(Aries, "7", "31.5"), {time + "30m01s"}},
    };
    // Backwards rows: 0°14.9' at 15 degrees an hour is 59.6 s, printed 0m60s with no carry. Aries
    // 7°31.5' is about 0.5003 h, printed 30m01s. Aries 15°02.5' comes to 60m00.14s, printed
    // 60m00s.
    for (const PrintedRow& row : rows) {
        SCOPED_TRACE(row.source);
        // A fresh canvas for each row, so lines from one example cannot show up in the next.
        Canvas canvas(4635, 3000);
        Form19Variables vars;
        const auto out = noon::IncrementCalc(row.entries, vars, canvas);
        EXPECT_EQ(out.status, IncrementStatus::Printed);
        EXPECT_EQ(Lines(canvas), row.lines);
        ASSERT_FALSE(canvas.TextLines().empty());
        // The first result line sits at the tool's fixed top, whichever mode printed it.
        EXPECT_EQ(canvas.TextLines().front().yTwips, noon::kIncrementResultsTopTwips);
    }
}

TEST(IncrementsTool, NoObjectChosen)
{
    // With entries: the message, nothing computed, the canvas keeps its text.
    for (const Form19Entries& e : {Forwards(IncrementObject::None, "", "", "1.0"),
                                   Backwards(IncrementObject::None, "", "5")}) {
        Canvas canvas(4635, 3000);
        // The earlier text stands for a result already shown; it is what must survive the refusal.
        canvas.Print({"earlier result"});
        Form19Variables vars;
        const auto out = noon::IncrementCalc(e, vars, canvas);
        EXPECT_EQ(out.status, IncrementStatus::NoObject);
        EXPECT_EQ(out.message, "You must select an object.");
        EXPECT_EQ(Lines(canvas), std::vector<std::string>{"earlier result"});
    }

    // Empty entries, as at the first showing: zeros forwards, and backwards
    // the time of a zero increment, without dividing by the unset rate.
    Canvas canvas(4635, 3000);
    Form19Variables vars;
    // The same empty boxes with no object still print. A box holding text is what makes the
    // missing object an error, as in the loop above.
    EXPECT_EQ(noon::IncrementCalc(Forwards(IncrementObject::None, "", ""), vars, canvas).status,
              IncrementStatus::Printed);
    EXPECT_EQ(Lines(canvas),
              (std::vector<std::string>{Blanks(18) + "GHA Increment 0°00.0'", Blanks(29) + "corr  0.0'"}));
    EXPECT_EQ(noon::IncrementCalc(Backwards(IncrementObject::None, "", ""), vars, canvas).status,
              IncrementStatus::Printed);
    EXPECT_EQ(Lines(canvas), std::vector<std::string>{Blanks(24) + "Time 0m00s"});
    // A time found by dividing a zero increment by a zero rate would be NaN. A finite zero shows
    // the zero increment was handled without that division.
    EXPECT_TRUE(std::isfinite(vars.TimeForIncrement));
    EXPECT_EQ(vars.TimeForIncrement, 0);
    EXPECT_EQ(vars.ObjectRate, 0);
}

// vars lives across calls, and each call, forwards or backwards, overwrites ObjectRate with its
// own object's rate.
TEST(IncrementsTool, TheRateStaysWithTheLastObject)
{
    Canvas canvas(4635, 3000);
    Form19Variables vars;
    noon::IncrementCalc(Forwards(IncrementObject::Moon, "", ""), vars, canvas);
    // The Moon's rate is 14°19' an hour, as the backwards Moon example reaches 60m00s from
    // 14°19.0'.
    EXPECT_NEAR(vars.ObjectRate, 14 + 19.0 / 60, 1e-12);
    noon::IncrementCalc(Forwards(IncrementObject::Aries, "", ""), vars, canvas);
    EXPECT_EQ(vars.ObjectRate, 15.04106864);
    noon::IncrementCalc(Backwards(IncrementObject::SunPlanets, "", ""), vars, canvas);
    // A backwards call sets the rate too: 15 degrees an hour for Sun/Planets.
    EXPECT_EQ(vars.ObjectRate, 15);
}

struct RefusalRow {
    const char* source;
    Form19Entries entries;
};

// A value its box marked red is never computed, also when the window
// recomputes on activation or on an object click.
TEST(IncrementsTool, EntriesBeyondTheirLimitsPrintNothing)
{
    using enum IncrementObject;
    // Forwards limits: minutes up to 59, seconds up to 60, v or d up to 18.0. Backwards limits are
    // each object's one-hour increment: Moon 14°19.0', Sun/Planets 15°00.0', Aries 15°02.5'.
    // Minutes of 60.0 are refused whatever the degrees.
    const RefusalRow rows[] = {
        {"minutes 60", Forwards(SunPlanets, "60", "0")},
        {"seconds 61", Forwards(SunPlanets, "0", "61")},
        {"v 18.1", Forwards(Aries, "1", "0", "18.1")},
        {"Moon 15 degrees", Backwards(Moon, "15", "0")},
        {"Sun/Planets 16 degrees", Backwards(SunPlanets, "16", "")},
        {"minutes 60.0", Backwards(Aries, "3", "60.0")},
        {"Moon 14°19.1': illegal", Backwards(Moon, "14", "19.1")},
        {"Sun/Planets 15°00.1': illegal", Backwards(SunPlanets, "15", "0.1")},
        {"Aries 15°02.6': illegal", Backwards(Aries, "15", "2.6")},
    };
    for (const RefusalRow& row : rows) {
        SCOPED_TRACE(row.source);
        Canvas canvas(4635, 3000);
        canvas.Print({"earlier result"});
        Form19Variables vars;
        const auto out = noon::IncrementCalc(row.entries, vars, canvas);
        // Unlike the NoObject case, a refusal carries no message and leaves the canvas without
        // text, so no earlier result stays beside a bad entry.
        EXPECT_EQ(out.status, IncrementStatus::Refused);
        EXPECT_TRUE(out.message.empty());
        EXPECT_TRUE(canvas.TextLines().empty());
    }
}

// IllegalIncrement takes the box texts and is true only just past an object's one-hour increment.
// An empty minutes box with 15 degrees is legal for Sun/Planets.
TEST(IncrementsTool, ObjectLimitsOfTheBackwardsIncrement)
{
    using enum IncrementObject;
    struct Row {
        IncrementObject object;
        const char* deg;
        const char* min;
        bool illegal;
    };
    // With no object chosen, even 15°59.9' is not illegal.
    const Row rows[] = {
        {SunPlanets, "15", "", false},   {SunPlanets, "15", "0.1", true}, {SunPlanets, "14", "59.9", false},
        {Moon, "14", "19.0", false},     {Moon, "14", "19.1", true},      {Moon, "13", "59.9", false},
        {Aries, "15", "2.5", false},     {Aries, "15", "2.6", true},      {Aries, "14", "59.9", false},
        {None, "15", "59.9", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(noon::IllegalIncrement(r.object, r.deg, r.min), r.illegal) << r.deg << " " << r.min;
    // The highest degree value per object: 14 for the Moon, 15 for Aries and with no object
    // chosen.
    EXPECT_EQ(noon::IncrementDegreesLimit(Moon), 14);
    EXPECT_EQ(noon::IncrementDegreesLimit(Aries), 15);
    EXPECT_EQ(noon::IncrementDegreesLimit(None), 15);
}

} // namespace
