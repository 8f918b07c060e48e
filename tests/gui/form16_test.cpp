// "60D = ST" driven through its boxes: the three buttons, the coupling of the
// two forms of time, the limits and "&Clear".

#include "gui/tools/calculators/form16.h"
#include "key_script.h"
#include "tides_fixture.h"

#include <utility>
#include <vector>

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
    catcher.Clear();
    Click("cmdSpeed");
    EXPECT_EQ(Value("txtSpeed"), QStringLiteral("-----"));
    EXPECT_EQ(catcher.Texts(), QStringList{"Calculated value exceeds allowed limit."});

    // The hyphens count 0: Time refuses.
    catcher.Clear();
    Click("cmdTime");
    EXPECT_EQ(catcher.Texts(), QStringList{"Not enough or illegal inputs"});

    ASSERT_TRUE(Type("txtSpeed", QStringLiteral(".1")));
    ASSERT_TRUE(Type("txtDistance", QStringLiteral("9999.9")));
    catcher.Clear();
    Click("cmdTime");
    EXPECT_EQ(Value("txtTime"), QStringLiteral("-----"));
    EXPECT_EQ(Value("txth"), QStringLiteral("---"));
    EXPECT_EQ(Value("txtm"), QStringLiteral("--"));
    EXPECT_EQ(catcher.Texts(), QStringList{"Calculated value exceeds allowed limit."});

    // At once after it, typing into txtTime couples the boxes again.
    ASSERT_TRUE(Type("txtTime", QStringLiteral("5")));
    EXPECT_TRUE(Value("txth").isEmpty());
    EXPECT_FALSE(Enabled("txtm"));

    // A distance above its limit is marked but may be left.
    ASSERT_TRUE(Type("txtDistance", QStringLiteral("99999")));
    EXPECT_EQ(Box("txtDistance")->Colour(), BoxColour::Red);
    EXPECT_TRUE(Type("txtSpeed", QStringLiteral("5")));
}

// A result over the limit: hyphens, the limit message alone, no red box, and
// the keyboard leaves the hyphens (they count 0), also once some are deleted
// or a digit is typed after them; Clear then empties the window.
TEST_F(Form16Test, AResultOverTheLimitShowsOnlyTheLimitMessage)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> typed;
        const char* button;
        std::vector<std::pair<const char*, const char*>> hyphens;
    };
    const Case cases[] = {
        {"speed", {{"txtDistance", "10"}, {"txtTime", "6"}}, "cmdSpeed", {{"txtSpeed", "-----"}}},
        {"distance", {{"txtSpeed", "99.9"}, {"txtTime", "59999"}}, "cmdDistance", {{"txtDistance", "------"}}},
        {"time",
         {{"txtSpeed", ".1"}, {"txtDistance", "9999.9"}},
         "cmdTime",
         {{"txtTime", "-----"}, {"txth", "---"}, {"txtm", "--"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Click("cmdClear");
        for (const auto& [name, keys] : c.typed)
            ASSERT_TRUE(Type(name, QString::fromLatin1(keys))) << name;
        catcher.Clear();
        Click(c.button);
        EXPECT_EQ(catcher.Texts(), QStringList{"Calculated value exceeds allowed limit."});
        for (const auto& [name, text] : c.hyphens) {
            EXPECT_EQ(Value(name), QString::fromLatin1(text)) << name;
            EXPECT_NE(Box(name)->Colour(), BoxColour::Red) << name;
        }
        for (const auto& [name, text] : c.hyphens) {
            QTest::mouseClick(Box(name), Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), Box(name)) << name;
            QTest::keyClick(Box(name), Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), Box(name)) << name << ": the keyboard cannot leave the hyphens";
        }
        // Deleting some hyphens, typing a digit after them and deleting it
        // again: each text is still worth 0 and can be left.
        const char* first = c.hyphens.front().first;
        for (const char* keys : {"{bs}{bs}", "5", "{bs}"}) {
            SCOPED_TRACE(keys);
            QTest::mouseClick(Box(first), Qt::LeftButton);
            QTest::keyClick(Box(first), Qt::Key_End);
            test::Play(Box(first), QString::fromLatin1(keys));
            EXPECT_NE(Box(first)->Colour(), BoxColour::Red) << Value(first).toStdString();
            QTest::keyClick(Box(first), Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), Box(first)) << Value(first).toStdString();
        }
        EXPECT_EQ(catcher.Texts().size(), 1);
        Click("cmdClear");
        for (const char* name : {"txtSpeed", "txtTime", "txth", "txtm", "txtDistance"})
            EXPECT_TRUE(Value(name).isEmpty()) << name;
    }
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
