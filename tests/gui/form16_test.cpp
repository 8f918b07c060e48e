// "60D = ST" driven through its boxes: the three buttons, the coupling of the
// two forms of time, the limits and "&Clear".

#include "gui/tools/calculators/form16.h"
#include "key_script.h"
#include "tides_fixture.h"

#include <QClipboard>
#include <QPointer>

#include <utility>
#include <vector>

namespace {

using core::frame::BoxColour;
using tides_gui::WindowId;

struct Form16Test : tides_gui::WindowFixture {
    Form16Test() : WindowFixture(WindowId::Form16) {}

    QString Value(const char* name) { return Box(name)->text(); }
    bool Enabled(const char* name) { return Box(name)->isEnabled(); }
    /// Tab from the box: true when the focus left it.
    bool TabLeaves(const char* name)
    {
        QTest::keyClick(Box(name), Qt::Key_Tab);
        return QApplication::focusWidget() != Box(name);
    }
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

// A hyphen of a result over the limit, left before digits, is no minus sign:
// the box is red with "Out of Range" at each change, the keyboard cannot
// leave it, so no button computes from it. Mended, the mark goes.
TEST_F(Form16Test, AHyphenLeftBeforeDigitsIsNoMinusSign)
{
    struct Case {
        const char* box;
        std::vector<std::pair<const char*, const char*>> typed;
        const char* button;
        const char* keys;  // typed at the end of the hyphens
        const char* text;
        const char* otherButton;  // its command must not run
        const char* untouched;    // the box that button would write
    };
    const Case cases[] = {
        {"txtTime", {{"txtSpeed", ".1"}, {"txtDistance", "100"}}, "cmdTime", "{bs}{bs}{bs}{bs}123", "-123", "cmdSpeed",
         "txtSpeed"},
        {"txtDistance", {{"txtSpeed", "99.9"}, {"txtTime", "59999"}}, "cmdDistance", "{bs}{bs}{bs}{bs}{bs}12", "-12",
         "cmdTime", "txtTime"},
        {"txtSpeed", {{"txtDistance", "10"}, {"txtTime", "6"}}, "cmdSpeed", "{bs}{bs}{bs}{bs}5", "-5", "cmdDistance",
         "txtDistance"},
        {"txth", {{"txtSpeed", ".1"}, {"txtDistance", "100"}}, "cmdTime", "{bs}{bs}1", "-1", "cmdDistance",
         "txtDistance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Click("cmdClear");
        for (const auto& [name, keys] : c.typed)
            ASSERT_TRUE(Type(name, QString::fromLatin1(keys))) << name;
        Click(c.button);
        catcher.Clear();
        QTest::mouseClick(Box(c.box), Qt::LeftButton);
        QTest::keyClick(Box(c.box), Qt::Key_End);
        test::Play(Box(c.box), QString::fromLatin1(c.keys));
        ASSERT_EQ(Value(c.box), QString::fromLatin1(c.text));
        EXPECT_EQ(Box(c.box)->Colour(), BoxColour::Red);
        EXPECT_FALSE(catcher.Texts().isEmpty());
        EXPECT_EQ(catcher.Texts().filter(QStringLiteral("Out of Range")), catcher.Texts());
        const QString before = Value(c.untouched);
        Click(c.otherButton);
        EXPECT_EQ(Value(c.untouched), before) << c.otherButton << " computed from " << c.text;
        QTest::keyClick(Box(c.box), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Box(c.box)) << "the keyboard left " << c.text;

        test::Play(Box(c.box), QStringLiteral("{home}{del}"));
        EXPECT_NE(Box(c.box)->Colour(), BoxColour::Red) << Value(c.box).toStdString();
        QTest::keyClick(Box(c.box), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), Box(c.box)) << Value(c.box).toStdString();
    }
}

// The same text gets the same verdict, whatever way it was reached: hyphens
// with a point in front are worth 0 whether the point was typed or a pasted
// second point was deleted again; and the window computes with 0.
TEST_F(Form16Test, TheSameTextTheSameVerdict)
{
    TypeAll({{"txtSpeed", "99.9"}, {"txth", "999"}, {"txtm", "59"}});
    Click("cmdDistance");
    ASSERT_EQ(Value("txtDistance"), QStringLiteral("------"));
    catcher.Clear();
    gui::frame::FieldWidget* box = Box("txtDistance");
    QTest::mouseClick(box, Qt::LeftButton);
    const struct {
        const char* keys;
        const char* text;
        bool red;
    } steps[] = {
        {"{end}{bs}{bs}.", "----.", false},
        {"{home}{paste:.}", ".----.", true},  // two points
        {"{end}{bs}", ".----", false},
        {"{home}{del}", "----", false},
        {".", ".----", false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.keys);
        catcher.Clear();
        test::Play(box, QString::fromLatin1(step.keys));
        ASSERT_EQ(Value("txtDistance"), QString::fromLatin1(step.text));
        EXPECT_EQ(box->Colour() == BoxColour::Red, step.red);
        EXPECT_EQ(catcher.Texts().isEmpty(), !step.red) << catcher.Texts().join('|').toStdString();
    }
    Click("cmdTime");
    EXPECT_EQ(Value("txtTime"), QStringLiteral("0"));
    EXPECT_EQ(Value("txth"), QStringLiteral("0"));
    EXPECT_EQ(Value("txtm"), QStringLiteral("0"));
    EXPECT_TRUE(catcher.Texts().isEmpty());
}

// A paste the hours or minutes box refuses keeps its mark, although the
// change empties txtTime, whose own change gives the two boxes the window's
// background.
TEST_F(Form16Test, ARefusedPasteIntoAnHoursOrMinutesBoxStaysRed)
{
    for (const char* name : {"txth", "txtm"}) {
        SCOPED_TRACE(name);
        Click("cmdClear");
        TypeAll({{"txtSpeed", "10"}, {"txtDistance", "10"}});
        Click("cmdTime");
        ASSERT_EQ(Value("txtTime"), QStringLiteral("60"));
        catcher.Clear();
        QTest::mouseClick(Box(name), Qt::LeftButton);
        test::Play(Box(name), QStringLiteral("{end}{paste:x}"));
        EXPECT_EQ(Value(name).right(1), QStringLiteral("x"));
        EXPECT_TRUE(Value("txtTime").isEmpty());
        EXPECT_EQ(Box(name)->Colour(), BoxColour::Red);
        EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
        EXPECT_FALSE(TabLeaves(name));
        test::Play(Box(name), QStringLiteral("{bs}"));
        EXPECT_NE(Box(name)->Colour(), BoxColour::Red);
        EXPECT_TRUE(TabLeaves(name));
    }
}

// A result over the limit leaves more hyphens than the box holds: nothing
// enters them, whichever way it comes, and nothing is said; a deletion is
// taken, and so is a paste over a selection that leaves the text within the
// box's length.
TEST_F(Form16Test, ABoxPastItsLengthTakesNothingMore)
{
    struct Case {
        const char* way;
        const char* clipboard;
        const char* keys;  // with the keyboard at the end of the hyphens
        const char* text;
    };
    std::vector<Case> cases = {
        {"a typed digit", "", "5", "-----"},
        {"Ctrl+V", "5", "{^v}", "-----"},
        {"Shift+Insert", "5", "{S-ins}", "-----"},
        {"Shift+Insert of a point at the start", ".", "{home}{S-ins}", "-----"},
        {"the menu's Paste", "12", "{menu:Paste}", "-----"},
        {"a drop", "", "{drop:5}", "-----"},
        {"a paste over one hyphen", "12", "{S-left}{S-ins}", "-----"},
        {"a paste after Undo gave back a deleted hyphen", "5", "{bs}{menu:Undo}{S-ins}", "-----"},
        {"a deletion", "", "{bs}", "----"},
        {"a paste over all that fits", "12", "{all}{S-ins}", "12"},
    };
    // Only where the platform has a selection buffer does a middle click paste.
    if (QApplication::clipboard()->supportsSelection())
        cases.push_back({"a middle click", "5", "{middle}", "-----"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Click("cmdClear");
        TypeAll({{"txtDistance", "1000"}, {"txtTime", "1"}});
        Click("cmdSpeed");
        ASSERT_EQ(Value("txtSpeed"), QStringLiteral("-----"));
        QTest::mouseClick(Box("txtSpeed"), Qt::LeftButton);
        QTest::keyClick(Box("txtSpeed"), Qt::Key_End);
        QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        if (QApplication::clipboard()->supportsSelection())
            QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard), QClipboard::Selection);
        catcher.Clear();
        test::Play(Box("txtSpeed"), QString::fromLatin1(c.keys));
        EXPECT_EQ(Value("txtSpeed"), QString::fromLatin1(c.text));
        EXPECT_EQ(catcher.Texts(), QStringList());
        EXPECT_NE(Box("txtSpeed")->Colour(), BoxColour::Red);
    }
}

// An access key's command runs at the key: keys typed ahead of it, or a drop,
// that bring a refused text in the moment after find no command left to run,
// and none runs on the refused text. Each with its control.
TEST_F(Form16Test, NoCommandRunsOnATextRefusedAfterItsAccessKey)
{
    struct Case {
        const char* label;
        const char* before;  // typed into txtTime before Alt+D
        const char* after;   // typed into it at once after Alt+D
        const char* time;
        bool refused;
        int runs;
    };
    const Case cases[] = {
        {"Alt+D, then a pasted letter", "", "{end}{paste:x}", "30x", true, 1},
        {"Alt+D, then a dropped letter", "", "{drop:x}", "x30", true, 1},
        {"a pasted letter, then Alt+D", "{end}{paste:x}", "", "30x", true, 0},
        {"Alt+D alone", "", "", "30", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Click("cmdClear");
        TypeAll({{"txtSpeed", "12"}, {"txtTime", "30"}});
        int runs = 0;
        int runsOnARefusedTime = 0;
        const auto counter = QObject::connect(Control<QPushButton>("cmdDistance"), &QPushButton::clicked, [&] {
            ++runs;
            runsOnARefusedTime += Box("txtTime")->LeaveAllowed() ? 0 : 1;
        });
        test::Play(Box("txtTime"), QString::fromLatin1(c.before));
        QTest::keyClick(Box("txtTime"), Qt::Key_D, Qt::AltModifier);
        test::Play(Box("txtTime"), QString::fromLatin1(c.after));
        // Longer than the toolkit's pressed look of a button clicked by its key.
        QTest::qWait(250);
        QObject::disconnect(counter);

        EXPECT_EQ(Value("txtTime"), QString::fromLatin1(c.time));
        EXPECT_EQ(runsOnARefusedTime, 0);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(Value("txtDistance"), c.runs ? QStringLiteral("6.0") : QString());
        EXPECT_EQ(QApplication::focusWidget(), Box("txtTime"));
        EXPECT_EQ(TabLeaves("txtTime"), !c.refused);
        test::Play(Box("txtTime"), QStringLiteral("{all}{bs}"));
    }
}

// Undo, a program write, or the first of several characters that come in one
// event, brings a text out of range and raises "Out of Range" from inside the
// change; the window closed while the message is up goes off the screen at
// once, but its box must outlive the event, whose handlers still use it when
// the message is answered (the toolkit's own frames, which the sanitizers do
// not see), and take nothing more. Once the event loop has run, the box is
// gone, and the window opens again as new.
TEST_F(Form16Test, ABoxDiscardedWhileItsMessageIsUpOutlivesTheEventAndTakesNothingMore)
{
    struct Case {
        const char* label;
        const char* typed;   // into the empty txtm first
        const char* held;    // what it then holds
        const char* change;  // a key script
    };
    const Case cases[] = {
        {"Undo of the Backspace after 60", "60{bs}", "6", "{menu:Undo}"},
        {"the program writes 60", "", "", "=60"},
        // "60" is refused at its "0"; the "5" after it must not reach the box.
        {"an input method commits 05 after 6", "6", "6", "{im:05}"},
        {"one key event brings 05 after 6", "6", "6", "{key:05}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NO_FATAL_FAILURE(Open());
        QPointer<gui::frame::FieldWidget> box = Box("txtm");
        ASSERT_TRUE(Type("txtm", QString()));
        test::Play(box, QString::fromLatin1(c.typed));
        ASSERT_EQ(box->text(), QString::fromLatin1(c.held));
        catcher.Clear();
        catcher.WhileShown([this] { Window().close(); });
        test::Play(box, QString::fromLatin1(c.change));

        EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
        EXPECT_FALSE(Window().isVisible());
        ASSERT_FALSE(box.isNull()) << "the box went before the event that raised its message was over";
        EXPECT_EQ(box->text(), QStringLiteral("60"));
        QTest::qWait(0);
        EXPECT_TRUE(box.isNull()) << "the box outlived the event";
        EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    }
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Value("txtm"), QString());
    EXPECT_TRUE(Enabled("txtm"));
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
