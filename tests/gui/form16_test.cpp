// "60D = ST" driven through its boxes: the three buttons, the coupling of the
// two forms of time, the limits and "&Clear".

#include "gui/tools/calculators/form16.h"
#include "tides_fixture.h"

namespace {

using core::frame::BoxColour;
using tides_gui::WindowId;

struct Form16Test : tides_gui::WindowFixture {
    Form16Test() : WindowFixture(WindowId::Form16) {}

    QString Value(const char* name) { return Box(name)->text(); }
    bool Enabled(const char* name) { return Box(name)->isEnabled(); }
};

TEST_F(Form16Test, TheButtonsComputeTheThirdValue)
{
    TypeAll({{"txtSpeed", "4.5"}, {"txtTime", "30"}});
    Click("cmdDistance");
    EXPECT_EQ(Value("txtDistance"), QStringLiteral("2.3"));

    ASSERT_TRUE(Type("txtDistance", QStringLiteral("100")));
    ASSERT_TRUE(Type("txtSpeed", QStringLiteral("6")));
    Click("cmdTime");
    EXPECT_EQ(Value("txtTime"), QStringLiteral("1000"));
    EXPECT_EQ(Value("txth"), QStringLiteral("16"));
    EXPECT_EQ(Value("txtm"), QStringLiteral("40"));
    for (const char* name : {"txtTime", "txth", "txtm"})
        EXPECT_TRUE(Enabled(name)) << name;
    SavePicture(QStringLiteral("Form16-time"), WindowId::Form16);

    // Typing hours after "&Time" empties and disables the minutes of time, so
    // Speed uses the hours and minutes.
    ASSERT_TRUE(Type("txth", QStringLiteral("1")));
    EXPECT_TRUE(Value("txtTime").isEmpty());
    EXPECT_FALSE(Enabled("txtTime"));
    EXPECT_EQ(Box("txtTime")->Colour(), BoxColour::Normal);
    EXPECT_TRUE(Enabled("txth"));
    ASSERT_TRUE(Type("txtm", QStringLiteral("0")));
    ASSERT_TRUE(Type("txtDistance", QStringLiteral("10")));
    Click("cmdSpeed");
    EXPECT_EQ(Value("txtSpeed"), QStringLiteral("10.0"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

TEST_F(Form16Test, TheTwoFormsOfTimeExcludeEachOther)
{
    ASSERT_TRUE(Type("txtTime", QStringLiteral("40")));
    EXPECT_FALSE(Enabled("txth"));
    EXPECT_FALSE(Enabled("txtm"));
    EXPECT_EQ(Box("txth")->Colour(), BoxColour::Locked);
    ASSERT_TRUE(Type("txtTime", QStringLiteral("")));
    EXPECT_TRUE(Enabled("txth"));
    EXPECT_EQ(Box("txtm")->Colour(), BoxColour::Normal);

    ASSERT_TRUE(Type("txtm", QStringLiteral("70")));
    EXPECT_FALSE(Enabled("txtTime"));
    EXPECT_EQ(Box("txtTime")->Colour(), BoxColour::Locked);
    EXPECT_EQ(Box("txtm")->Colour(), BoxColour::Red);
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    ASSERT_TRUE(Type("txtm", QStringLiteral("")));
    EXPECT_TRUE(Enabled("txtTime"));
    EXPECT_EQ(Box("txtTime")->Colour(), BoxColour::Normal);
}

TEST_F(Form16Test, LimitsAndRefusals)
{
    Click("cmdSpeed");
    EXPECT_EQ(catcher.Texts(), QStringList{"Not enough or illegal inputs"});
    Click("cmdDistance");
    EXPECT_EQ(Value("txtDistance"), QStringLiteral("0.0"));

    TypeAll({{"txtTime", "6"}, {"txtDistance", "10"}});
    Click("cmdSpeed");
    EXPECT_EQ(Value("txtSpeed"), QStringLiteral("-----"));
    EXPECT_EQ(catcher.Texts().last(), QStringLiteral("Calculated value exceeds allowed limit."));

    // The hyphens count 0: Time refuses.
    Click("cmdTime");
    EXPECT_EQ(catcher.Texts().last(), QStringLiteral("Not enough or illegal inputs"));

    ASSERT_TRUE(Type("txtSpeed", QStringLiteral(".1")));
    ASSERT_TRUE(Type("txtDistance", QStringLiteral("9999.9")));
    Click("cmdTime");
    EXPECT_EQ(Value("txtTime"), QStringLiteral("-----"));
    EXPECT_EQ(Value("txth"), QStringLiteral("---"));
    EXPECT_EQ(Value("txtm"), QStringLiteral("--"));
    EXPECT_EQ(catcher.Texts().last(), QStringLiteral("Calculated value exceeds allowed limit."));

    // At once after it, typing into txtTime couples the boxes again.
    ASSERT_TRUE(Type("txtTime", QStringLiteral("5")));
    EXPECT_TRUE(Value("txth").isEmpty());
    EXPECT_FALSE(Enabled("txtm"));

    // A distance above its limit is marked but may be left.
    ASSERT_TRUE(Type("txtDistance", QStringLiteral("99999")));
    EXPECT_EQ(Box("txtDistance")->Colour(), BoxColour::Red);
    EXPECT_TRUE(Type("txtSpeed", QStringLiteral("5")));
}

TEST_F(Form16Test, ClearEnablesEveryTimeBox)
{
    TypeAll({{"txtSpeed", "5"}, {"txtDistance", "10"}, {"txth", "2"}});
    ASSERT_FALSE(Enabled("txtTime"));
    Click("cmdClear");
    for (const char* name : {"txtSpeed", "txtTime", "txth", "txtm", "txtDistance"}) {
        EXPECT_TRUE(Value(name).isEmpty()) << name;
        EXPECT_TRUE(Enabled(name)) << name;
        EXPECT_EQ(Box(name)->Colour(), BoxColour::Normal) << name;
    }
}

} // namespace
