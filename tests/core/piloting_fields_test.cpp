// The piloting windows' own box rules: the bearing boxes by bearing type, the
// run-distance group that greys the other sources of the run, the run-time
// boxes, the cruising speed and the apparent wind direction.

#include "core/tools/piloting/piloting_fields.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

namespace pl = core::tools::piloting;
using core::frame::BoxColour;
using pl::RunBox;
using pl::RunBoxState;

// Each case checks one text in one bearing type: the colour and out-of-range notice from the
// change check, and whether the box may be left. In every case leaving is refused exactly when the
// notice is shown. Relative passes 04, 45 and 90 and marks a lone 0, 0.5 and anything above 90
// red; True and Compass announce 0 without marking it red, and True marks 360.
TEST(BearingBoxes, RangeByBearingType)
{
    struct Case {
        pl::BearingType type;
        const char* text;
        BoxColour colour;
        // The expected showOutOfRange of the change check.
        bool announced;
        // The expected result of BearingLeaveAllowed for the same text.
        bool leaves;
    };
    using enum pl::BearingType;
    const Case cases[] = {
        {Relative, "", BoxColour::Normal, false, true},
        {Relative, "0", BoxColour::Red, true, false},  // the first key of 045
        {Relative, "04", BoxColour::Normal, false, true},
        {Relative, "0.5", BoxColour::Red, true, false},
        {Relative, "45", BoxColour::Normal, false, true},
        {Relative, "90", BoxColour::Normal, false, true},
        {Relative, "90.5", BoxColour::Red, true, false},
        {Relative, "91", BoxColour::Red, true, false},
        {True, "0", BoxColour::Normal, true, false},  // announced, not marked
        {True, "359", BoxColour::Normal, false, true},
        {True, "360", BoxColour::Red, true, false},
        {Magnetic, "120", BoxColour::Normal, false, true},
        {Compass, "0", BoxColour::Normal, true, false},
        {Compass, "", BoxColour::Normal, false, true},
    };
    for (const Case& c : cases) {
        // The bearing type is traced as its underlying integer value.
        SCOPED_TRACE(std::string(c.text) + " in mode " + std::to_string(static_cast<int>(c.type)));
        const auto out = pl::BearingChangeCheck(c.type, c.text);
        EXPECT_EQ(out.colour, c.colour);
        EXPECT_EQ(out.showOutOfRange, c.announced);
        EXPECT_EQ(pl::BearingLeaveAllowed(c.type, c.text), c.leaves);
    }
}

/// The states the group rule leaves, applied in order over all-restored boxes.
std::map<RunBox, RunBoxState> Apply(RunBox changed, std::map<RunBox, std::string> filled)
{
    // Each text goes into the slot indexed by its box's integer value; boxes missing from filled
    // keep the default text of RunTexts.
    pl::RunTexts texts;
    for (const auto& [box, text] : filled)
        texts[static_cast<std::size_t>(box)] = text;
    // Keyed by box, so if the rule lists a box twice, the later state overwrites the earlier one.
    std::map<RunBox, RunBoxState> states;
    // The rule is given the changed box and all current texts, and yields box and state pairs.
    for (const auto& [box, state] : pl::RunDistanceRule(changed, texts))
        states[box] = state;
    return states;
}

// The result follows the map's order, which is the RunBox enum order, so each expected greyed list
// below must be written in that order to compare equal.
std::vector<RunBox> Greyed(const std::map<RunBox, RunBoxState>& states)
{
    std::vector<RunBox> greyed;
    for (const auto& [box, state] : states)
        if (state == RunBoxState::Greyed)
            greyed.push_back(box);
    return greyed;
}

TEST(RunDistanceGroup, OneSourceGreysTheOthers)
{
    using enum RunBox;
    struct Case {
        const char* name;
        RunBox changed;
        std::map<RunBox, std::string> filled;
        std::vector<RunBox> greyed;
    };
    // A distance or a log excludes every other source. A speed leaves the times open. A time
    // leaves the speed open but greys the hours and minutes. Hours or minutes grey the clock
    // times, and minutes above 59 also grey the hours.
    const Case cases[] = {
        {"a distance greys the seven others", Dist, {{Dist, "12.5"}}, {Log1, Log2, Speed, Time1, Time2, Timeh, Timem}},
        {"emptied, it restores them", Dist, {}, {}},
        {"a speed greys the distance and the logs", Speed, {{Speed, "5"}}, {Dist, Log1, Log2}},
        {"a time also greys the run time", Time1, {{Speed, "5"}, {Time1, "1000"}}, {Dist, Log1, Log2, Timeh, Timem}},
        {"emptying the time with a speed left restores the run time", Time1, {{Speed, "5"}}, {Dist, Log1, Log2}},
        {"a log greys six, never the other log", Log2, {{Log1, "12"}, {Log2, "15"}}, {Dist, Speed, Time1, Time2, Timeh,
                                                                                     Timem}},
        {"hours grey the times", Timeh, {{Timeh, "1"}}, {Dist, Log1, Log2, Time1, Time2}},
        {"minutes up to 59 leave the hours", Timem, {{Timem, "45"}}, {Dist, Log1, Log2, Time1, Time2}},
        {"minutes above 59 grey the hours", Timem, {{Timem, "75"}}, {Dist, Log1, Log2, Time1, Time2, Timeh}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the greyed boxes are compared; restored boxes are not checked here.
        EXPECT_EQ(Greyed(Apply(c.changed, c.filled)), c.greyed);
    }
    // A log emptied while the other still reads: the six are restored.
    const auto states = Apply(Log1, {{Log2, "15"}});
    // Log2 still reads 15, yet nothing stays greyed once Log1 is emptied.
    EXPECT_TRUE(Greyed(states).empty());
    EXPECT_EQ(states.size(), 8U);  // the six others, and both logs restored in every case
}

TEST(RunDistanceGroup, RunTimeChecks)
{
    // Minutes: 59 while the hours hold a value other than 0, else 99.
    EXPECT_EQ(pl::RunMinutesChangeCheck("75", "1").colour, BoxColour::Red);
    // 75 minutes with 1 hour exceeds the limit of 59 and shows the notice.
    EXPECT_TRUE(pl::RunMinutesChangeCheck("75", "1").showOutOfRange);
    EXPECT_EQ(pl::RunMinutesChangeCheck("59", "1").colour, BoxColour::Normal);
    // With the hours empty or 0 the limit is 99, so 75 stays normal.
    EXPECT_EQ(pl::RunMinutesChangeCheck("75", "").colour, BoxColour::Normal);
    EXPECT_EQ(pl::RunMinutesChangeCheck("75", "0").colour, BoxColour::Normal);
    EXPECT_FALSE(pl::RunMinutesChangeCheck("99", "").showOutOfRange);
    // The hours box can be left at 99 but not at 100.
    EXPECT_TRUE(pl::RunHoursLeaveAllowed("99"));
    EXPECT_FALSE(pl::RunHoursLeaveAllowed("100"));
}

TEST(CruisingSpeedBox, BelowATenthKeepsItsColour)
{
    // 100 is out of range; 99.9 down to 0.1 stay normal.
    EXPECT_EQ(pl::CruisingSpeedChangeCheck("100").colour, BoxColour::Red);
    EXPECT_TRUE(pl::CruisingSpeedChangeCheck("100").showOutOfRange);
    EXPECT_EQ(pl::CruisingSpeedChangeCheck("99.9").colour, BoxColour::Normal);
    EXPECT_EQ(pl::CruisingSpeedChangeCheck("0.1").colour, BoxColour::Normal);
    // Keep leaves the box's current colour as it is, for a zero or an empty speed.
    EXPECT_EQ(pl::CruisingSpeedChangeCheck("0.0").colour, BoxColour::Keep);
    EXPECT_EQ(pl::CruisingSpeedChangeCheck("").colour, BoxColour::Keep);
    EXPECT_FALSE(pl::CruisingSpeedChangeCheck("").showOutOfRange);
}

TEST(WindDirectionBox, OnlyAPositiveValueHoldsTheFocus)
{
    // Negative values are let through at any size, even beyond a full turn.
    EXPECT_TRUE(pl::WindDirectionLeaveAllowed("-50"));
    EXPECT_TRUE(pl::WindDirectionLeaveAllowed("-400"));
    EXPECT_TRUE(pl::WindDirectionLeaveAllowed("359.9"));
    // A positive value of 400 is past a full turn and holds the focus, while 359.9 does not.
    EXPECT_FALSE(pl::WindDirectionLeaveAllowed("400"));
}

} // namespace
