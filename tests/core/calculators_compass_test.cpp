// "TVMDC": the five conversion procedures, the key step and the variation
// for a year of interest, with the worked examples of the tool's description
// and hand-worked rows. The keystroke sequences through the real window are
// in tests/gui/form17_test.cpp.

#include "core/tools/calculators/compass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace calc = core::tools::calculators;
using calc::BoxWrites;
using calc::CompassBox;
using calc::CompassControls;
using calc::CompassValues;

// Short names so the table rows below fit on one line.
constexpr auto T = CompassBox::True;
constexpr auto V = CompassBox::Variation;
constexpr auto M = CompassBox::Magnetic;
constexpr auto D = CompassBox::Deviation;
constexpr auto C = CompassBox::Compass;

CompassControls Corrections(const char* variation, bool variationEast, const char* deviation, bool deviationEast,
                            bool trueToCompass = true)
{
    // The braces follow the member order of CompassControls: variation, deviation, variationEast,
    // deviationEast, trueToCompass. This is not the parameter order, so swapping either one mixes
    // up the east flags.
    return {variation, deviation, variationEast, deviationEast, trueToCompass};
}

TEST(Compass, DirectionText)
{
    struct Case {
        float value;
        const char* text;
    };
    // Zero prints as "00". Other values are zero-padded to three digits, and values above 359 are
    // printed as they come (738).
    const Case cases[] = {{0, "00"}, {1, "001"}, {9, "009"}, {10, "010"}, {99, "099"}, {100, "100"},
                          {359, "359"}, {738, "738"}};
    for (const auto& c : cases)
        EXPECT_EQ(calc::DirectionText(c.value), c.text) << c.value;
}

TEST(Compass, ProceduresFollowTheRules)
{
    struct Case {
        const char* what;
        CompassBox box;
        CompassValues held;
        CompassControls controls;
        BoxWrites writes;
    };
    // Going from true to magnetic, west variation is added and east deviation subtracted: 1 + 5 =
    // 6, then 6 - 2 = 4. East corrections are held negative (.V = -12, .D = -2). With 999 typed,
    // magnetic is 999 + 99 = 1098, wrapped once to 738. Compass is then worked from that 738: 738
    // + 9 = 747, wrapped to 387.
    const Case cases[] = {
        {"true 1, variation 5 W, deviation 2 E", T, {.T = 1}, Corrections("5", false, "2", true),
         {{M, "006"}, {C, "004"}}},
        {"true 128, the same corrections", T, {.T = 128}, Corrections("5", false, "2", true),
         {{M, "133"}, {C, "131"}}},
        {"true 358 wraps", T, {.T = 358}, Corrections("5", false, "", false), {{M, "003"}, {C, "003"}}},
        {"true 0, no corrections", T, {}, Corrections("", false, "", false), {{M, "00"}, {C, "00"}}},
        {"magnetic 100, variation 5 W, deviation 2 E", M, {.M = 100}, Corrections("5", false, "2", true),
         {{T, "095"}, {C, "098"}}},
        {"compass 050, deviation 3 E, variation 10 E", C, {.C = 50}, Corrections("10", true, "3", true),
         {{T, "063"}, {M, "053"}}},
        {"compass 5, variation 10 W: true from the unwrapped magnetic", C, {.C = 5},
         Corrections("10", false, "", false), {{T, "355"}, {M, "005"}}},
        {"variation 5 W, compass to true", V, {.T = 7, .V = 5, .M = 100, .D = 0, .C = 100},
         Corrections("5", false, "", false, false), {{T, "095"}, {M, "100"}, {D, ""}, {C, "100"}}},
        {"variation 5 W, true to compass", V, {.T = 100, .V = 5, .M = 1, .D = -2, .C = 1},
         Corrections("5", false, "2", true), {{T, "100"}, {M, "105"}, {D, "2"}, {C, "103"}}},
        {"deviation 2 E, true to compass", D, {.T = 95, .V = 5, .M = 100, .D = -2, .C = 0},
         Corrections("5", false, "2", true), {{T, "095"}, {V, "5"}, {M, "100"}, {C, "098"}}},
        {"deviation 3 W, compass to true", D, {.T = 0, .V = -12, .M = 0, .D = 3, .C = 40},
         Corrections("12", true, "3", false, false), {{T, "049"}, {V, "12"}, {M, "037"}, {C, "040"}}},
        {"a typed value above 359 shows wrapped once", T, {.T = 999}, Corrections("99", false, "9", false),
         {{M, "738"}, {C, "387"}}},
    };
    for (const auto& c : cases) {
        // Changed works on this copy, so the const table row stays as written.
        CompassValues v = c.held;
        EXPECT_EQ(calc::Changed(c.box, v, c.controls), c.writes) << c.what;
    }
}

TEST(Compass, KeyStep)
{
    struct Case {
        const char* text;
        int max;
        char32_t key;
        float value;
        bool takesKey, beep, queueEnter;
    };
    // A digit is taken only while the text is shorter than the maximum. Refused keys beep, and
    // that includes Enter (13), '-' and '.'. Backspace (8) is taken, queues Enter, and reports the
    // value from before the deletion. A leading zero drops out: "05" then '3' gives 53.
    const Case cases[] = {
        {"", 3, U'5', 5, true, false, false},      {"12", 3, U'5', 125, true, false, false},
        {"123", 3, U'4', 123, false, true, false}, {"9", 1, U'3', 9, false, true, false},
        {"12", 2, U'7', 12, false, true, false},   {"123", 3, 8, 123, true, false, true},
        {"12", 3, 13, 12, false, true, false},     {"12", 3, U'-', 12, false, true, false},
        {"12", 3, U'.', 12, false, true, false},   {"", 3, 13, 0, false, true, false},
        {"05", 3, U'3', 53, true, false, false},
    };
    for (const auto& c : cases) {
        const auto step = calc::CompassKey(c.text, c.max, c.key);
        EXPECT_EQ(step.value, c.value) << c.text << " " << static_cast<int>(c.key);
        EXPECT_EQ(step.takesKey, c.takesKey) << c.text << " " << static_cast<int>(c.key);
        EXPECT_EQ(step.beep, c.beep) << c.text << " " << static_cast<int>(c.key);
        EXPECT_EQ(step.queueEnter, c.queueEnter) << c.text << " " << static_cast<int>(c.key);
    }
    // The direction boxes take three characters, variation two and deviation one.
    EXPECT_EQ(calc::MaxCharacters(T), 3);
    EXPECT_EQ(calc::MaxCharacters(V), 2);
    EXPECT_EQ(calc::MaxCharacters(D), 1);
}

TEST(Compass, KeyEventsSetTheirValue)
{
    // A digit into an east deviation sets D negative before the procedure runs.
    CompassValues v{.M = 100};
    // "2" typed into a deviation marked east is stored as D = -2. With M = 100 this gives compass
    // 100 - (-2)... rather, 100 - 2 = 98, written last.
    auto out = calc::CompassKeyPress(D, "", U'2', v, Corrections("", false, "", true));
    EXPECT_EQ(v.D, -2);
    EXPECT_TRUE(out.takesKey);
    EXPECT_EQ(out.writes.back(), (calc::BoxWrite{C, "098"}));

    // Key down in a correction's box reads its text; Delete queues Enter.
    v = {.T = 10};
    // Key down in the variation box reads its text "7" east as V = -7. True 10 then gives magnetic
    // 10 - 7 = 3, the second write.
    out = calc::CompassKeyDown(V, true, v, Corrections("7", true, "", false));
    EXPECT_EQ(v.V, -7);
    EXPECT_TRUE(out.queueEnter);
    EXPECT_EQ(out.writes[1], (calc::BoxWrite{M, "003"}));
}

TEST(Compass, VariationForAYearOfInterest)
{
    struct Case {
        const char* what;
        calc::ChartDataEntries entries;
        const char* text;
        const char* name;
        bool yellow;
    };
    // The years between the chart's year and the year of interest, times the annual change, are
    // added to the chart value. Example: 14 years × 8' = 112', and 4°15' + 1°52' = 6°07', shown as
    // " 6". The rounding sends -1.5 to -1, and a negative result flips the name. Results of 100
    // and above turn yellow, so 99 stays grey. An empty box counts as 0, and the annual change is
    // capped at 32767'.
    const Case cases[] = {
        {"4 deg 15' W 2010, 8' increasing, 2024",
         {.txtCVDeg = "4", .txtCVMin = "15", .txtCY = "2010", .txtChange = "8", .txtYI = "2024"}, " 6", "W", false},
        {"the same decreasing",
         {.txtCVDeg = "4", .txtCVMin = "15", .txtCY = "2010", .txtChange = "8", .cboIncDec = "Decreasing",
          .txtYI = "2024"},
         " 2", "W", false},
        {"through zero: -1.5 rounds to -1 and the name flips",
         {.txtCVDeg = "0", .txtCVMin = "30", .cboCV = "E", .txtCY = "2000", .txtChange = "5",
          .cboIncDec = "Decreasing", .txtYI = "2024"},
         " 1", "W", false},
        {"-1.6 rounds to -2", {.txtCVMin = "24", .txtCY = "2000", .txtChange = "5", .cboIncDec = "Decreasing",
                                .txtYI = "2024"},
         " 2", "E", false},
        {"chart year still empty", {.txtChange = "5", .txtYI = "2024"}, " 169", "W", true},
        {"exactly 99 stays grey", {.txtCVDeg = "99"}, " 99", "W", false},
        {"100 turns yellow", {.txtCVDeg = "99", .txtCY = "2000", .txtChange = "30", .txtYI = "2002"}, " 100", "W",
         true},
        {"a year of interest before the chart's year",
         {.txtCVDeg = "10", .cboCV = "E", .txtCY = "2020", .txtChange = "6", .txtYI = "2010"}, " 9", "E", false},
        {"every box empty", {}, " 0", "W", false},
        {"an annual change beyond 16 bits is held at 32767",
         {.txtCY = "2023", .txtChange = "99999999", .txtYI = "2024"}, " 546", "W", true},
        {"years across the whole four digits",
         {.txtCY = "9999", .txtChange = "59", .cboIncDec = "Decreasing", .txtYI = "0"}, " 9832", "W", true},
    };
    for (const auto& c : cases) {
        const auto r = calc::VariationCalc(c.entries);
        EXPECT_EQ(r.txtCorrVar, c.text) << c.what;
        EXPECT_EQ(r.txtEW, c.name) << c.what;
        EXPECT_EQ(r.yellow, c.yellow) << c.what;
    }
}

} // namespace
