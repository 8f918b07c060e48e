/*
 * Tests the field box through a small throwaway window: each test builds a Form, opens a
 * DialogCatcher to close and record message boxes and count beeps, drives the box with key
 * scripts, clicks, pastes, drops or program writes, then reads the box's text, colour, messages,
 * hook runs and whether Tab may leave it. One test body, FilterMarkMessageLeave, serves a table
 * per field family, and separate suites cover the degrees box and its paired minutes, the veto of
 * a refused leave and the paste paths. The last suites check that a text is judged the same
 * whichever path of keys, pastes and writes led to it. The catcher is always created after the
 * Form, so what the window's construction shows is never counted.
 */
#include "gui/frame/field_widget.h"

#include "core/frame/app_info.h"
#include "dialog_catcher.h"
#include "key_script.h"
#include "tests/core/box_colour_name.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

namespace {

using core::frame::BoxColour;
using core::frame::ClockHours;
using core::frame::FieldCheck;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using core::frame::HookOrder;
using core::frame::UnitCheck;
using gui::frame::FieldWidget;
using test::ColourName;
using test::Play;

/// A small window: the box under test, a minutes box paired with it when it
/// is a degrees box, another text box and a command button.
struct Form {
    // Parent of every control below, so the whole window goes with the Form; the callbacks capture
    // this, and the Form outlives its box.
    QWidget window;
    FieldWidget* field = nullptr;
    FieldWidget* minutes = nullptr;
    QLineEdit* next = nullptr;
    QPushButton* cmdCalculate = nullptr;
    // Counters bumped by the button's slot, the box's hook and its clear hook; rows compare them
    // with their expected runs.
    int commands = 0;
    int hooks = 0;
    int clears = 0;
    // Window state the box reads through callbacks each time it asks, so a test may change it
    // after construction and before typing, as FieldFamilyTest does.
    bool dms = false;
    bool option = true;
    QString unit;

    // A maxLength of 0 is what tests that pass only a spec get.
    explicit Form(const FieldSpec& spec, int maxLength = 0)
    {
        auto* layout = new QHBoxLayout(&window);
        field = new FieldWidget(spec, &window);
        field->setObjectName("field");
        field->setMaxLength(maxLength);
        // Each setter hands the box a lambda over this Form's members rather than a value, so
        // later assignments to dms, option and unit reach the box.
        field->SetDmsMode([this] { return dms; });
        field->SetOption([this] { return option; });
        field->SetUnit([this] { return unit; });
        field->SetHook([this] { ++hooks; });
        field->SetClearHook([this] { ++clears; });
        layout->addWidget(field);
        // Only a degrees box gets a minutes box; for every other family minutes stays null and
        // only DegreesFieldTest dereferences it.
        if (spec.family == FieldFamily::DegreesField) {
            // The minutes box is itself a checked decimal box up to 59.9 with four characters, so
            // it can turn red on its own, as AboveTheLimitTheMinutesKeepTheirColour shows.
            minutes = new FieldWidget({.family = FieldFamily::DecimalField, .limit = 59.9}, &window);
            minutes->setObjectName("minutes");
            minutes->setMaxLength(4);
            field->SetPairedMinutes(minutes);
            layout->addWidget(minutes);
        }
        // A plain line edit that can take the keyboard: the leave-veto test double-clicks it and
        // the drop test moves the keyboard there first.
        next = new QLineEdit(&window);
        next->setObjectName("next");
        layout->addWidget(next);
        // The ampersand gives the button the access key Alt+C, which the veto test presses.
        cmdCalculate = new QPushButton("&Calculate", &window);
        cmdCalculate->setObjectName("cmdCalculate");
        // Counts clicks; a command the veto swallows leaves the count unchanged.
        QObject::connect(cmdCalculate, &QPushButton::clicked, &window, [this] { ++commands; });
        layout->addWidget(cmdCalculate);
        // The window must be active before the focus is set, else keys sent by QTest would not
        // reach the box; failures here are only reported, the test goes on.
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), field);
    }

    /// Tab away and report whether the focus left; put it back if it did.
    bool TabLeaves()
    {
        // Tab is the leave the box may refuse: if the focus moved, the leave was allowed.
        QTest::keyClick(field, Qt::Key_Tab);
        const bool left = QApplication::focusWidget() != field;
        // The focus goes back in either case so the test can keep typing into the box.
        field->setFocus();
        return left;
    }
};

// ---------------------------------------------------------------------------
// One table per family: type a script, then read the box's text, colour,
// beeps, messages, hook runs and whether Tab may leave it.

struct FieldCase {
    const char* label;
    FieldSpec spec;
    int maxLength;
    const char* keys;
    // Compared with the box's text as a std::string, so a null pointer here would not compare.
    const char* text;  // expected text afterwards
    BoxColour colour;
    // Keys the filter refused; each refused key beeps once, so "4.,-+ a5" gives six.
    int beeps;
    int messages;
    // Hook runs expected, one per accepted change: "95{bs}" gives three, for 9, 95 and the
    // backspace.
    int hooks;
    bool canLeave;
    // Window state for the mode, option and unit dependent boxes.
    bool dms = false;
    bool option = true;
    const char* unit = "";
    int clears = 0;
    // Every message a row shows must carry this text; the in-Hg row overrides it.
    const char* messageText = "Out of Range";
};

// Lets gtest print the row's label instead of its bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.label; }

class FieldFamilyTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldFamilyTest, FilterMarkMessageLeave)
{
    const auto& c = GetParam();
    // The Form sets the focus on the box before the row's window state is applied.
    Form form(c.spec, c.maxLength);
    form.dms = c.dms;
    form.option = c.option;
    form.unit = c.unit;
    // Created after the Form so only what the script shows is counted.
    test::DialogCatcher catcher;
    Play(form.field, c.keys);

    // Keys go into the trace so a failing row says what was typed.
    SCOPED_TRACE(std::string(c.label) + ", keys \"" + c.keys + "\"");
    EXPECT_EQ(form.field->text().toStdString(), c.text);
    EXPECT_STREQ(ColourName(form.field->Colour()), ColourName(c.colour));
    EXPECT_EQ(catcher.Beeps(), c.beeps);
    // An assert so the loop below never checks a count that is already wrong.
    ASSERT_EQ(catcher.Messages().size(), static_cast<std::size_t>(c.messages));
    for (const auto& m : catcher.Messages())
        EXPECT_EQ(m.text.toStdString(), c.messageText);
    EXPECT_EQ(form.hooks, c.hooks);
    EXPECT_EQ(form.clears, c.clears);
    // Tab comes last, after every other reading, because it may move the focus.
    EXPECT_EQ(form.TabLeaves(), c.canLeave);
    // A refused leave shows no second message: the count is the same as before the Tab.
    EXPECT_EQ(catcher.Messages().size(), static_cast<std::size_t>(c.messages)) << "leaving showed a message";
}

// One-letter names keep the tables' rows on one line each.
constexpr auto N = BoxColour::Normal;
constexpr auto R = BoxColour::Red;
constexpr FieldSpec kInteger90{.family = FieldFamily::IntegerField, .limit = 90};
constexpr FieldSpec kMinutes{.family = FieldFamily::DecimalField, .limit = 59.9};

// "each change above shows it again": 99 and 999 are both above 90, so two messages and three
// hooks; "maximum length": the third key of "123" is dropped by the length of 2 without a beep.
INSTANTIATE_TEST_SUITE_P(IntegerField, FieldFamilyTest, ::testing::Values(
    FieldCase{"empty", kInteger90, 2, "", "", N, 0, 0, 0, true},
    FieldCase{"in range", kInteger90, 2, "45", "45", N, 0, 0, 2, true},
    FieldCase{"at limit", kInteger90, 2, "90", "90", N, 0, 0, 2, true},
    FieldCase{"above limit", kInteger90, 2, "91", "91", R, 0, 1, 2, false},
    FieldCase{"each change above shows it again", kInteger90, 3, "999", "999", R, 0, 2, 3, false},
    FieldCase{"backspace brings it back", kInteger90, 2, "95{bs}", "9", N, 0, 1, 3, true},
    FieldCase{"non-digits beep", kInteger90, 2, "4.,-+ a5", "45", N, 6, 0, 2, true},
    FieldCase{"control keys beep", kInteger90, 2, "4{^v}{^c}{^a}{^x}{^z}{enter}", "4", N, 6, 0, 1, true},
    FieldCase{"maximum length", kInteger90, 2, "123", "12", N, 0, 0, 2, true}));

// "60" turns red at its second digit since 60 is above 59.9; "=59.95" is, as its label says, a
// program write, so the length of 4 does not cut it and only one hook runs; "no leave check" is
// red at 99999 but may be left.
INSTANTIATE_TEST_SUITE_P(DecimalField, FieldFamilyTest, ::testing::Values(
    FieldCase{"60 marks at the second digit", kMinutes, 4, "60", "60", R, 0, 1, 2, false},
    FieldCase{"backspace restores", kMinutes, 4, "60{bs}", "6", N, 0, 1, 3, true},
    FieldCase{"59.9 is in range", kMinutes, 4, "59.9", "59.9", N, 0, 0, 4, true},
    FieldCase{"second point", kMinutes, 4, "5..9", "5.9", N, 1, 0, 3, true},
    FieldCase{"second point over the selected first", kMinutes, 4, "5.9{left}{S-left}.", "5.9", N, 1, 0, 3, true},
    FieldCase{"comma", kMinutes, 4, "5,9", "59", N, 1, 0, 2, true},
    FieldCase{"set by the program past the maximum length", kMinutes, 4, "=59.95", "59.95", R, 0, 1, 1, false},
    FieldCase{"no leave check", {.family = FieldFamily::DecimalField, .limit = 9999.9, .leaveCheck = false}, 6,
              "99999", "99999", R, 0, 1, 5, true},
    FieldCase{"filter only", {.family = FieldFamily::DecimalField, .check = FieldCheck::None}, 0, "9999.9.",
              "9999.9", N, 1, 0, 0, true}));

// Zone hours from -13 to 12, checked only while the window's option is on.
constexpr FieldSpec kZDh{.family = FieldFamily::SignedField, .limit = 12, .lowerBound = -13,
                         .checkOnlyWhileOption = true};

// "sign after a digit" beeps, while {home} puts the sign at the start and is taken; "no point in a
// whole box" drops the point, so 1.5 becomes 15, which is above 12; "star and point" beeps at its
// second point and at the trailing star.
INSTANTIATE_TEST_SUITE_P(SignedField, FieldFamilyTest, ::testing::Values(
    FieldCase{"manual -13", kZDh, 3, "-13", "-13", N, 0, 0, 3, true},
    FieldCase{"manual +12", kZDh, 3, "+12", "+12", N, 0, 0, 3, true},
    FieldCase{"manual -14", kZDh, 3, "-14", "-14", R, 0, 1, 3, false},
    FieldCase{"automatic 13: not marked, cannot leave", kZDh, 3, "13", "13", N, 0, 0, 2, false, false, false},
    FieldCase{"sign after a digit", kZDh, 3, "5-", "5", N, 1, 0, 1, true},
    FieldCase{"sign at the start", kZDh, 3, "5{home}-", "-5", N, 0, 0, 2, true},
    FieldCase{"sign in front of a sign", kZDh, 3, "-5{home}-", "--5", N, 0, 0, 3, true},
    FieldCase{"no point in a whole box", kZDh, 3, "1.5", "15", R, 1, 1, 2, false},
    FieldCase{"star and point", {.family = FieldFamily::SignedField, .limit = 99.9, .lowerBound = -99.9,
              .decimalPoint = true, .signs = "-+*"}, 5, "*1.5.*", "*1.5", N, 2, 0, 4, true},
    FieldCase{"table-2 hour: colour only", {.family = FieldFamily::SignedField, .check = FieldCheck::NormalColourOnly},
              3, "+99", "+99", N, 0, 0, 0, true},
    FieldCase{"temperature C -41", {.family = FieldFamily::SignedField, .decimalPoint = true, .signs = "-",
              .leaveCheck = false, .unitCheck = UnitCheck::Temperature}, 5, "+-41", "-41", R, 1, 1, 3, true,
              false, true, "C"}));

// Two clock boxes of four and six digits, filled as hhmm and hhmmss.
constexpr FieldSpec kTime4{.family = FieldFamily::ClockTimeField, .length = 4};
constexpr FieldSpec kTime6{.family = FieldFamily::ClockTimeField, .length = 6};

// "236" is neither red nor reported yet cannot be left; a colon beeps and is dropped, so 12:30
// becomes 1230; UpTo24 lets 240000 pass, and NotTested leaves an hour of 99 unchecked.
INSTANTIATE_TEST_SUITE_P(ClockTimeField, FieldFamilyTest, ::testing::Values(
    FieldCase{"empty can be left", kTime4, 4, "", "", N, 0, 0, 0, true},
    FieldCase{"2359", kTime4, 4, "2359", "2359", N, 0, 0, 4, true},
    FieldCase{"2360", kTime4, 4, "2360", "2360", R, 0, 1, 4, false},
    FieldCase{"236 incomplete", kTime4, 4, "236", "236", N, 0, 0, 3, false},
    FieldCase{"colon", kTime4, 4, "12:30", "1230", N, 1, 0, 4, true},
    FieldCase{"six 235960", kTime6, 6, "235960", "235960", R, 0, 1, 6, false},
    FieldCase{"six hour 24", {.family = FieldFamily::ClockTimeField, .length = 6, .clockHours = ClockHours::UpTo24},
              6, "240000", "240000", N, 0, 0, 6, true},
    FieldCase{"six minutes and seconds only", {.family = FieldFamily::ClockTimeField, .length = 6,
              .clockHours = ClockHours::NotTested}, 6, "990000", "990000", N, 0, 0, 6, true}));

constexpr FieldSpec kYear{.family = FieldFamily::YearField};

// A year box cannot be left empty, unlike the clock box; the noon-sight row has no key filter, so
// the x is taken, and its clear hook runs twice, once per key.
INSTANTIATE_TEST_SUITE_P(YearField, FieldFamilyTest, ::testing::Values(
    FieldCase{"empty cannot be left", kYear, 4, "", "", N, 0, 0, 0, false},
    FieldCase{"2024", kYear, 4, "2024", "2024", N, 0, 0, 4, true},
    FieldCase{"1900", kYear, 4, "1900", "1900", R, 0, 1, 4, false},
    FieldCase{"190", kYear, 4, "190", "190", N, 0, 0, 3, false},
    FieldCase{"point", kYear, 4, "20.24", "2024", N, 1, 0, 4, true},
    FieldCase{"noon sight: no filter, clears first", {.family = FieldFamily::YearField, .keyFilter = false,
              .hookOrder = HookOrder::ClearFirst}, 4, "2x", "2x", N, 0, 0, 2, false, false, true, "", 2}));

constexpr FieldSpec kHsMin{.family = FieldFamily::DmsMinutesField};

// The same minutes box reads the dms flag: with it off 59.9 is taken, with it on the point beeps
// and is dropped; 60 is red either way.
INSTANTIATE_TEST_SUITE_P(DmsMinutesField, FieldFamilyTest, ::testing::Values(
    FieldCase{"DM.m 59.9", kHsMin, 4, "59.9", "59.9", N, 0, 0, 4, true},
    FieldCase{"DM.m 60", kHsMin, 4, "60", "60", R, 0, 1, 2, false},
    FieldCase{"DMS 59", kHsMin, 4, "59", "59", N, 0, 0, 2, true, true},
    FieldCase{"DMS point", kHsMin, 4, "5.9", "59", N, 1, 0, 2, true, true},
    FieldCase{"DMS 60", kHsMin, 4, "60", "60", R, 0, 1, 2, false, true}));

// markOnlyAtFullLength with length 2 leaves a single 6 unmarked and marks 60; the
// recompute-or-clear row, typing 61 against 60, expects one hook run and one clear.
INSTANTIATE_TEST_SUITE_P(Variants, FieldFamilyTest, ::testing::Values(
    FieldCase{"full length only: 6", {.family = FieldFamily::IntegerField, .limit = 59, .length = 2,
              .markOnlyAtFullLength = true}, 2, "6", "6", N, 0, 0, 1, true},
    FieldCase{"full length only: 60", {.family = FieldFamily::IntegerField, .limit = 59, .length = 2,
              .markOnlyAtFullLength = true}, 2, "60", "60", R, 0, 1, 2, false},
    FieldCase{"hook only", {.family = FieldFamily::IntegerField, .check = FieldCheck::HookOnly}, 3, "999.",
              "999", N, 1, 0, 3, true},
    FieldCase{"recompute or clear", {.family = FieldFamily::IntegerField, .limit = 60,
              .hookOrder = HookOrder::RecomputeOrClear}, 2, "61", "61", R, 0, 1, 1, false, false, true, "", 1},
    FieldCase{"pressure mbar refuses the point", {.family = FieldFamily::DecimalField, .leaveCheck = false,
              .unitCheck = UnitCheck::Pressure}, 6, "1013.", "1013", N, 1, 0, 4, true, false, true, "mbar"},
    FieldCase{"pressure mbar 9400", {.family = FieldFamily::DecimalField, .leaveCheck = false,
              .unitCheck = UnitCheck::Pressure}, 6, "9400", "9400", R, 0, 1, 4, true, false, true, "mbar"},
    FieldCase{"noon-sight pressure in Hg", {.family = FieldFamily::DecimalField, .leaveCheck = false,
              .unitCheck = UnitCheck::Pressure, .outOfRangeText = "OutofRange"}, 6, "35", "35", R, 0, 1, 2, true,
              false, true, "in Hg", 0, "OutofRange"}));

// ---------------------------------------------------------------------------
// DegreesField with its paired minutes box.

struct DegreesCase {
    const char* label;
    // Written before the catcher exists, so this write's own message, if any, is not counted.
    const char* minutesText;  // set before the degrees are typed
    const char* keys;
    BoxColour degreesColour;
    BoxColour minutesColour;
    // A locked minutes box is disabled, and its text must never change.
    bool minutesEnabled;
    int messages;
    bool canLeave;
};

void PrintTo(const DegreesCase& c, std::ostream* os) { *os << c.label; }

class DegreesFieldTest : public ::testing::TestWithParam<DegreesCase> {};

TEST_P(DegreesFieldTest, LocksMinutesAndMarks)
{
    const auto& c = GetParam();
    // Degrees up to 90 with two characters, paired with the Form's minutes box.
    Form form({.family = FieldFamily::DegreesField, .limit = 90}, 2);
    form.minutes->setText(c.minutesText);
    test::DialogCatcher catcher;
    Play(form.field, c.keys);

    SCOPED_TRACE(c.label);
    EXPECT_STREQ(ColourName(form.field->Colour()), ColourName(c.degreesColour));
    EXPECT_STREQ(ColourName(form.minutes->Colour()), ColourName(c.minutesColour));
    EXPECT_EQ(form.minutes->isEnabled(), c.minutesEnabled);
    EXPECT_EQ(form.minutes->text().toStdString(), c.minutesText) << "the minutes text stays";
    EXPECT_EQ(catcher.Messages().size(), static_cast<std::size_t>(c.messages));
    EXPECT_EQ(form.TabLeaves(), c.canLeave);
}

// At 90 the minutes are locked; with minutes of 30 the degrees turn red yet may be left, while 91
// holds the keyboard and leaves the minutes alone; a backspace from 90 unlocks them.
INSTANTIATE_TEST_SUITE_P(Latitude, DegreesFieldTest, ::testing::Values(
    DegreesCase{"45", "30", "45", N, N, true, 0, true},
    DegreesCase{"90, no minutes", "", "90", N, BoxColour::Locked, false, 0, true},
    DegreesCase{"90, minutes 30: red, may be left", "30", "90", R, BoxColour::Locked, false, 1, true},
    DegreesCase{"90 then backspace", "30", "90{bs}", N, N, true, 1, true},
    DegreesCase{"91", "30", "91", R, N, true, 1, false},
    DegreesCase{"point beeps", "", "9.", N, N, true, 0, true}));

TEST(DegreesField, AboveTheLimitTheMinutesKeepTheirColour)
{
    Form form({.family = FieldFamily::DegreesField, .limit = 90}, 2);
    // Here the catcher comes first, so the minutes write's own message is counted as well.
    test::DialogCatcher catcher;
    // 60 is above the minutes box's 59.9.
    form.minutes->setText("60");  // its own check marks it red
    form.field->setText("91");
    EXPECT_EQ(form.minutes->Colour(), BoxColour::Red);
    EXPECT_TRUE(form.minutes->isEnabled());
    // 90 locks the minutes again over their own red, and with 30 replaced by 60 the degrees show a
    // message too.
    form.field->setText("90");
    EXPECT_EQ(form.minutes->Colour(), BoxColour::Locked);
    EXPECT_FALSE(form.minutes->isEnabled());
    EXPECT_EQ(catcher.Messages().size(), 3u);  // minutes 60, degrees 91, degrees 90 with minutes 60
}

// ---------------------------------------------------------------------------
// The veto of a refused leave, and the rest of the box's behaviour.

TEST(FieldLeaveVeto, OutOfRangeBoxBlocksTheClickedButton)
{
    // 60 makes the minutes box refuse every leave until it is mended.
    Form form(kMinutes, 4);
    test::DialogCatcher catcher;
    QTest::keyClicks(form.field, "60");
    ASSERT_EQ(catcher.Texts(), QStringList{"Out of Range"});

    // The click is swallowed and the keyboard stays in the box.
    QTest::mouseClick(form.cmdCalculate, Qt::LeftButton);
    EXPECT_EQ(form.commands, 0) << "the button's command ran";
    EXPECT_EQ(QApplication::focusWidget(), form.field);

    // A double-click on the other text box does not take the keyboard either.
    QTest::mouseDClick(form.next, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form.field);

    QTest::keyClick(form.field, Qt::Key_C, Qt::AltModifier);  // the button's access key
    EXPECT_EQ(form.commands, 0) << "the access key ran the command";
    EXPECT_EQ(QApplication::focusWidget(), form.field);

    // Backtab is refused as Tab is, silently and without a beep.
    QTest::keyClick(form.field, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.field);
    EXPECT_EQ(catcher.Messages().size(), 1u) << "a refused leave shows nothing";
    EXPECT_EQ(catcher.Beeps(), 0);

    // The backspace leaves 6, in range, so the same click now runs the command and takes the
    // keyboard.
    QTest::keyClick(form.field, Qt::Key_Backspace);
    QTest::mouseClick(form.cmdCalculate, Qt::LeftButton);
    EXPECT_EQ(form.commands, 1);
    EXPECT_EQ(QApplication::focusWidget(), form.cmdCalculate);
}

// A button pressed while the box could be left acts at its release, but not
// once the box has come to refuse to be left in between: a picture button
// takes no keyboard, so keys still reach the box while it is held down. (A
// short clock time is refused without a message, whose box would take the
// mouse itself.)
TEST(FieldLeaveVeto, ABoxRefusingToBeLeftSinceTheButtonWasPressedStopsItsClick)
{
    // 236 is an incomplete time, refused without a message; 2359 is whole and may be left, so only
    // the second release clicks.
    for (const auto& [typed, commands] : {std::pair("236", 0), std::pair("2359", 1)}) {
        SCOPED_TRACE(typed);
        Form form(kTime4, 4);
        // A button without focus leaves the keyboard in the box while the mouse is held down, so
        // the typed keys reach the box.
        form.cmdCalculate->setFocusPolicy(Qt::NoFocus);
        test::DialogCatcher catcher;
        QTest::mousePress(form.cmdCalculate, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), form.field);
        Play(form.field, typed);
        QTest::mouseRelease(form.cmdCalculate, Qt::LeftButton);
        EXPECT_EQ(form.commands, commands);
        // A swallowed release must still let the button up.
        EXPECT_FALSE(form.cmdCalculate->isDown());
        EXPECT_TRUE(catcher.Texts().isEmpty());
    }
}

TEST(FieldLeaveVeto, WindowShortcutsAndClosingStillWork)
{
    Form form(kMinutes, 4);
    int printed = 0;
    // A window shortcut parented to the window, with no focus of its own.
    auto* shortcut = new QShortcut(QKeySequence("Ctrl+P"), &form.window);
    QObject::connect(shortcut, &QShortcut::activated, &form.window, [&printed] { ++printed; });
    test::DialogCatcher catcher;
    QTest::keyClicks(form.field, "75");
    // 75 is above 59.9, so the box now refuses to be left.
    ASSERT_FALSE(form.field->LeaveAllowed());

    // A shortcut that moves no focus is not a leave.
    QTest::keyClick(form.field, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed, 1);

    // A click on a control of another window is not held up either.
    QPushButton other("Other");
    int otherClicks = 0;
    QObject::connect(&other, &QPushButton::clicked, [&otherClicks] { ++otherClicks; });
    other.show();
    // A separate top-level button, outside the window the box holds.
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_EQ(otherClicks, 1);

    // close returns true when the window accepts closing; a held box does not stop it.
    EXPECT_TRUE(form.window.close());
    EXPECT_FALSE(form.window.isVisible());
}

TEST(FieldWidget, PastingIsNotFilteredButIsChecked)
{
    Form form(kMinutes, 4);
    test::DialogCatcher catcher;
    QApplication::clipboard()->setText("75");

    // Ctrl+V is among the control keys the filter drops with a beep, as the integer rows show.
    QTest::keyClick(form.field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.field->text(), "");
    EXPECT_EQ(catcher.Beeps(), 1);

    // The box's paste slot, unlike the key, is not filtered: 75 goes in and is then checked red.
    form.field->paste();  // the context menu's Paste
    EXPECT_EQ(form.field->text(), "75");
    EXPECT_EQ(form.field->Colour(), BoxColour::Red);
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});

    form.field->clear();
    QApplication::clipboard()->setText("12345");
    // Five characters against a length of 4: the box stays empty.
    form.field->paste();  // longer than the design allows: nothing is pasted
    EXPECT_EQ(form.field->text(), "");
}

// A height of eye pasted as "-5" gave a negative dip with no word: text that
// arrives by any paste path is checked as if typed. Each path on the same
// filter-only decimal box.
TEST(FieldWidget, EveryPastePathMarksTextTheFilterWouldRefuse)
{
    // A filter-only decimal box: no range, so only text its filter would refuse is marked.
    const FieldSpec heightOfEye{.family = FieldFamily::DecimalField, .check = FieldCheck::None};
    struct Path {
        const char* name;
        std::function<void(FieldWidget*)> paste;
    };
    const Path paths[] = {
        {"context menu",
         [](FieldWidget* box) {
             // The standard menu belongs to the caller, so the unique_ptr deletes it at the end of
             // the lambda.
             std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
             const auto actions = menu->actions();
             const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* a) {
                 // Matched by prefix because the entry's text may carry more after the accelerator
                 // name.
                 return a->text().startsWith(QStringLiteral("&Paste"));
             });
             // ASSERT_NE inside a void lambda returns from the lambda only; the test goes on.
             ASSERT_NE(paste, actions.end());
             (*paste)->trigger();
         }},
        {"middle click", [](FieldWidget* box) { QTest::mouseClick(box, Qt::MiddleButton); }},
        {"Shift+Insert", [](FieldWidget* box) { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        Form form(heightOfEye, 4);
        test::DialogCatcher catcher;
        QApplication::clipboard()->setText(QStringLiteral("-5"));
        // The middle button pastes from the selection buffer, so "-5" is put there too where the
        // platform has one.
        const bool selection = QApplication::clipboard()->supportsSelection();
        if (selection)
            QApplication::clipboard()->setText(QStringLiteral("-5"), QClipboard::Selection);
        path.paste(form.field);
        // Without a selection buffer the middle click pastes nothing, and the rest of the loop's
        // body would not apply.
        if (std::string_view(path.name) == "middle click" && !selection) {
            // A platform without a selection buffer pastes nothing this way.
            EXPECT_EQ(form.field->text(), QString());
            continue;
        }
        EXPECT_EQ(form.field->text(), QStringLiteral("-5"));
        EXPECT_EQ(form.field->Colour(), BoxColour::Red);
        EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
        // The pasted minus is refused as a typed one would be: red, one message and held.
        EXPECT_FALSE(form.TabLeaves());
        QTest::mouseClick(form.cmdCalculate, Qt::LeftButton);
        EXPECT_EQ(form.commands, 0) << "the button's command ran on a pasted sign";

        // Typing a number over it gives the box back its colour and its leave.
        form.field->selectAll();
        QTest::keyClick(form.field, '5');
        EXPECT_EQ(form.field->Colour(), BoxColour::Normal);
        EXPECT_TRUE(form.TabLeaves());
        EXPECT_EQ(catcher.Messages().size(), 1u);
    }
}

// A window's own leave rule judges values; it never lets a pasted text the
// key filter refuses out of the box.
TEST(FieldWidget, AWindowsOwnLeaveRuleStillRefusesPastedText)
{
    // Check None and a leave rule that always allows: nothing about the value can hold the box.
    Form form({.family = FieldFamily::ClockTimeField, .length = 4, .check = FieldCheck::None}, 4);
    form.field->SetLeaveRule([] { return true; });
    test::DialogCatcher catcher;
    // The colon is a key the clock filter drops, as the colon row shows, so the pasted text holds
    // the box despite the rule.
    QApplication::clipboard()->setText(QStringLiteral("12:3"));
    QTest::keyClick(form.field, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(form.field->text(), QStringLiteral("12:3"));
    EXPECT_FALSE(form.TabLeaves());
    form.field->selectAll();
    // The same time typed without its colon lets the box go.
    QTest::keyClicks(form.field, "1230");
    EXPECT_TRUE(form.TabLeaves());
}

TEST(FieldWidget, ProgramWritesRunTheCheck)
{
    Form form(kMinutes, 4);
    test::DialogCatcher catcher;
    // Six characters against a length of 4 stay whole, are checked red and run the hook once.
    form.field->setText("59.95");
    EXPECT_EQ(form.field->text(), "59.95") << "a program write is not cut to the maximum length";
    EXPECT_EQ(form.field->Colour(), BoxColour::Red);
    EXPECT_EQ(form.hooks, 1);
    // Clearing by the program runs the hook again and restores the colour without a message.
    form.field->setText("");
    EXPECT_EQ(form.field->Colour(), BoxColour::Normal);
    EXPECT_EQ(form.hooks, 2);
    EXPECT_EQ(catcher.Messages().size(), 1u);
}

// One text, one verdict: a box judges its text and what the program last
// wrote into it, never the keys, pastes and undos that led there. Each row
// reaches its text by two paths from the same write and must be judged alike:
// by its value (worth 0 here: normal, and the keyboard leaves it) or refused
// (red with "Out of Range", and held).
struct PathsCase {
    const char* label;
    FieldSpec spec;
    // The program's write both paths start from, made before the catcher records anything.
    const char* written;
    const char* firstPath;
    const char* secondPath;
    // Text both paths must end with; the test asserts it before judging.
    const char* text;
    bool refused;
};

void PrintTo(const PathsCase& c, std::ostream* os) { *os << c.label; }

class OneTextOneVerdictTest : public ::testing::TestWithParam<PathsCase> {};

TEST_P(OneTextOneVerdictTest, BothPathsAreJudgedAlike)
{
    const auto& c = GetParam();
    // Each path starts from a fresh window, so the first path's state cannot leak into the second.
    for (const char* path : {c.firstPath, c.secondPath}) {
        SCOPED_TRACE(path);
        // Only the spec is given, so the box gets a maxLength of 0.
        Form form(c.spec);
        test::DialogCatcher catcher;
        form.field->setText(QString::fromLatin1(c.written));
        ASSERT_TRUE(catcher.Texts().isEmpty()) << "the write itself";
        // Play takes the path as a key script; {paste:...} pastes its text, {all} selects
        // everything and {undo} undoes.
        Play(form.field, QString::fromLatin1(path));
        ASSERT_EQ(form.field->text().toStdString(), c.text);
        EXPECT_STREQ(ColourName(form.field->Colour()), ColourName(c.refused ? BoxColour::Red : BoxColour::Normal));
        if (c.refused) {
            EXPECT_TRUE(catcher.Texts().contains(QStringLiteral("Out of Range")));
        }
        // A refused text must hold the keyboard and swallow the click; a taken one lets both
        // through.
        EXPECT_EQ(form.TabLeaves(), !c.refused);
        QTest::mouseClick(form.cmdCalculate, Qt::LeftButton);
        EXPECT_EQ(form.commands, c.refused ? 0 : 1);
    }
}

constexpr FieldSpec kDistance{.family = FieldFamily::DecimalField, .limit = 9999.9, .leaveCheck = false};
constexpr FieldSpec kMinutesOfTime{.family = FieldFamily::IntegerField, .limit = 59999};
constexpr FieldSpec kZoneHours{.family = FieldFamily::SignedField, .limit = 12, .lowerBound = -13};

// "two points" traced: "------" less two at the end is "----", the typed point gives "----.", a
// point pasted at home gives ".----."; the second path backspaces to ".----" and undoes back to
// ".----.", and both are refused.
INSTANTIATE_TEST_SUITE_P(FieldWidget, OneTextOneVerdictTest, ::testing::Values(
    PathsCase{"a point typed in front of the hyphens", kDistance, "------",
              "{end}{bs}{bs}.{home}{paste:.}{end}{bs}", "{end}{bs}{bs}{home}.", ".----", false},
    PathsCase{"a point typed after a Delete", kDistance, "------",
              "{end}{bs}{bs}.{home}{paste:.}{end}{bs}{home}{del}.", "{home}{paste:.}{del}{end}{bs}", ".----", false},
    PathsCase{"two points", kDistance, "------", "{end}{bs}{bs}.{home}{paste:.}",
              "{end}{bs}{bs}.{home}{paste:.}{end}{bs}{undo}", ".----.", true},
    PathsCase{"a pasted hyphen", kDistance, "------", "{end}{bs}{bs}{paste:-}", "{end}{bs}", "-----", false},
    PathsCase{"a lone hyphen", kDistance, "------", "{all}{bs}{paste:-}", "{end}{bs}{bs}{bs}{bs}{bs}", "-", false},
    PathsCase{"a hyphen behind a digit", kDistance, "------", "{end}{bs}{bs}5{paste:-}", "{end}{bs}{left}5",
              "----5-", false},
    PathsCase{"hyphens over a typed digit", kDistance, "------", "{all}5{all}{paste:--}", "{end}{bs}{bs}{bs}{bs}",
              "--", false},
    PathsCase{"a hyphen left before digits", kMinutesOfTime, "-----", "{end}{bs}{bs}{bs}{bs}123",
              "{all}{paste:-123}", "-123", true},
    PathsCase{"a sign typed in front of written signs", kZoneHours, "++", "{home}+", "{end}{paste:+}", "+++", false}));

// A refused text stays marked through whatever its box's change runs: a
// window's own change rule that judges values only, and a hook that couples
// other boxes and gives this one the window's background.
TEST(FieldWidget, ARefusedTextEndsItsChangeRed)
{
    // Each setup paints the box normal after its change, through a hook or through the window's
    // change rule.
    struct Setup {
        const char* what;
        std::function<void(FieldWidget*)> wire;
    };
    const Setup setups[] = {
        {"a hook that recolours", [](FieldWidget* box) { box->SetHook([box] { box->SetColour(BoxColour::Normal); }); }},
        {"the window's own change rule",
         [](FieldWidget* box) {
             // A change rule that gives every text the normal colour; the empty second argument
             // leaves the other rule unset.
             box->SetRules(
                 [](std::string_view) {
                     core::frame::ChangeOutcome out;
                     out.colour = BoxColour::Normal;
                     return out;
                 },
                 {});
         }},
    };
    for (const Setup& setup : setups) {
        SCOPED_TRACE(setup.what);
        // HookOnly with a length of 3, so the one refusal comes from the pasted letter.
        Form form({.family = FieldFamily::IntegerField, .check = FieldCheck::HookOnly}, 3);
        setup.wire(form.field);
        test::DialogCatcher catcher;
        // The key 1 is taken, then the pasted x makes "1x", which the filter would refuse.
        Play(form.field, "1{paste:x}");
        EXPECT_EQ(form.field->text(), QStringLiteral("1x"));
        EXPECT_EQ(form.field->Colour(), BoxColour::Red);
        EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
        EXPECT_FALSE(form.TabLeaves());
        // The window's coupling may paint it later: the mark stands.
        form.field->SetColour(BoxColour::Normal);
        form.field->SetColour(BoxColour::Locked);
        EXPECT_EQ(form.field->Colour(), BoxColour::Red);
        // Mended, the mark goes.
        Play(form.field, "{bs}");
        EXPECT_EQ(form.field->Colour(), BoxColour::Normal);
        EXPECT_TRUE(form.TabLeaves());
    }
}

// A text dropped onto a box that does not hold the keyboard brings the
// keyboard with it, as a paste or a key has it: a refused text is held there,
// so the next press on a button is swallowed; a text the box takes leaves it
// free.
TEST(FieldWidget, ADropBringsTheKeyboard)
{
    const struct {
        const char* dropped;
        bool refused;
    } cases[] = {{"-5", true}, {"x", true}, {"5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dropped);
        Form form(kMinutes, 4);
        test::DialogCatcher catcher;
        // The keyboard is put on the other box so the drop has to bring it.
        form.next->setFocus();
        // Drop with no action given is answered with a copy, whether the text is refused or not.
        ASSERT_EQ(test::Drop(form.field, QString::fromLatin1(c.dropped)), Qt::CopyAction);
        EXPECT_EQ(form.field->text(), QString::fromLatin1(c.dropped));
        EXPECT_EQ(QApplication::focusWidget(), form.field);
        EXPECT_EQ(form.field->Colour(), c.refused ? BoxColour::Red : BoxColour::Normal);
        EXPECT_EQ(catcher.Texts(), c.refused ? QStringList{"Out of Range"} : QStringList{});
        QTest::mouseClick(form.cmdCalculate, Qt::LeftButton);
        EXPECT_EQ(form.commands, c.refused ? 0 : 1);
        if (c.refused) {
            EXPECT_FALSE(form.TabLeaves());
            // Deleting the first character leaves "5" or an empty box, both normal.
            Play(form.field, "{home}{del}");
            EXPECT_EQ(form.field->Colour(), BoxColour::Normal);
            EXPECT_TRUE(form.TabLeaves());
        }
    }
}

// While a box holds the keyboard with a text it cannot leave, a drop onto
// another box of the window would take the keyboard from it: it is refused.
TEST(FieldWidget, NoDropWhileAnotherBoxIsHeld)
{
    Form form({.family = FieldFamily::DegreesField, .limit = 90}, 2);
    test::DialogCatcher catcher;
    // 95 is above 90, so the degrees box holds the keyboard.
    QTest::keyClicks(form.field, "95");
    ASSERT_FALSE(form.field->LeaveAllowed());
    // A drop onto the minutes would move the keyboard off the held box, so it is refused and
    // changes nothing.
    EXPECT_EQ(test::Drop(form.minutes, QStringLiteral("5")), Qt::IgnoreAction);
    EXPECT_EQ(form.minutes->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), form.field);

    // 9 is in range, so the hold ends and the same drop is taken and brings the keyboard.
    QTest::keyClick(form.field, Qt::Key_Backspace);
    EXPECT_EQ(test::Drop(form.minutes, QStringLiteral("5")), Qt::CopyAction);
    EXPECT_EQ(form.minutes->text(), QStringLiteral("5"));
    EXPECT_EQ(QApplication::focusWidget(), form.minutes);
}

// The program's last write is the text it last set into the box, whatever
// the box held: a write of the text the box holds already, and a clear of an
// empty box, are writes too, so that the hyphens of an earlier write no
// longer let pasted hyphens through.
TEST(FieldWidget, AWriteOfTheTextTheBoxHoldsCounts)
{
    struct Case {
        const char* label;
        // Keys played over the program's first write of six hyphens.
        const char* before;                        // keys over the program's "------"
        std::function<void(FieldWidget*)> write;  // then the program's write, if any
        const char* after;                         // keys
        const char* text;
        bool refused;
    };
    // "the typed text written": the write of "15.0" replaces "------" as the last write, so pasted
    // hyphens in front are refused; without that write the earlier hyphens still let them through.
    const Case cases[] = {
        {"the typed text written", "{all}15.0", [](FieldWidget* b) { b->setText("15.0"); }, "{home}{paste:--}",
         "--15.0", true},
        {"the typed text not written", "{all}15.0", {}, "{home}{paste:--}", "--15.0", false},
        {"the emptied box cleared", "{all}{bs}", [](FieldWidget* b) { b->clear(); }, "{paste:------}", "------", true},
        {"the emptied box written empty", "{all}{bs}", [](FieldWidget* b) { b->setText(QString()); },
         "{paste:------}", "------", true},
        {"the emptied box not cleared", "{all}{bs}", {}, "{paste:------}", "------", false},
        {"a refused text written: the program's own", "{all}{paste:x5}", [](FieldWidget* b) { b->setText("x5"); }, "",
         "x5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Form form(kDistance);
        test::DialogCatcher catcher;
        // The first program write; each row's later write, if any, replaces it.
        form.field->setText(QStringLiteral("------"));
        Play(form.field, QString::fromLatin1(c.before));
        if (c.write)
            c.write(form.field);
        // Drops whatever the keys before the write showed, so the row judges only its after keys.
        catcher.Clear();
        Play(form.field, QString::fromLatin1(c.after));
        ASSERT_EQ(form.field->text().toStdString(), c.text);
        EXPECT_STREQ(ColourName(form.field->Colour()), ColourName(c.refused ? BoxColour::Red : BoxColour::Normal));
        EXPECT_EQ(catcher.Texts().isEmpty(), !c.refused);
        EXPECT_EQ(form.TabLeaves(), !c.refused);
    }
}

// The edit menu keeps its entries; it names no shortcut the key filter drops.
TEST(FieldWidget, TheContextMenuNamesNoShortcutTheBoxDrops)
{
    const auto menuEntries = [](FieldWidget* box) {
        // Sent straight to the box, so the menu is built as on a right click at that point.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(box, &event);
        // The menu is read back as the active popup; without one the lambda fails the test and
        // returns no entries.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList entries;
        if (!menu) {
            ADD_FAILURE() << "no menu";
            return entries;
        }
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << action->text();
        // Closed so the next call finds only its own menu as the active popup.
        menu->close();
        return entries;
    };
    Form filtered(kInteger90, 3);
    const QStringList entries = menuEntries(filtered.field);
    // The entries the standard edit menu offers must all stay.
    for (const char* entry : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
        EXPECT_TRUE(entries.contains(QString::fromLatin1(entry))) << entry << " in " << entries.join('|').toStdString();
    // A tab in an entry's text would separate a shortcut; the filtered box names none.
    EXPECT_TRUE(entries.filter(QStringLiteral("\t")).isEmpty()) << entries.join('|').toStdString();

    // A box without a key filter takes Ctrl+Z: the menu may say so.
    Form unfiltered({.family = FieldFamily::IntegerField, .limit = 90, .keyFilter = false}, 3);
    unfiltered.field->setFocus();
    // The unfiltered box keeps its shortcuts, so at least one entry names one.
    EXPECT_FALSE(menuEntries(unfiltered.field).filter(QStringLiteral("\t")).isEmpty());
}

// A box whose window reads a "," as the decimal point takes one pasted ","
// as it takes a typed "."; the key filter still drops it.
TEST(FieldWidget, APastedCommaWhereTheWindowReadsIt)
{
    // Minutes up to 59.9, with a pasted comma read as the point.
    Form form({.family = FieldFamily::DecimalField, .limit = 59.9, .pastedComma = true}, 4);
    test::DialogCatcher catcher;
    // A typed comma is still dropped with a beep.
    QTest::keyClick(form.field, ',');
    EXPECT_EQ(form.field->text(), "");
    EXPECT_EQ(catcher.Beeps(), 1);

    const struct {
        const char* pasted;
        BoxColour colour;
        bool leaves;
    } cases[] = {{"0,5", BoxColour::Normal, true},
                 {"59,9", BoxColour::Normal, true},
                 {"60,0", BoxColour::Red, false},
                 {"1,2,", BoxColour::Red, false},
                 {"1,2.", BoxColour::Red, false}};
    for (const auto& c : cases) {
        catcher.Clear();
        // Each paste goes into an empty box and a cleared catcher, so rows do not add up.
        form.field->clear();
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(form.field, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(form.field->text(), QString::fromLatin1(c.pasted));
        EXPECT_EQ(form.field->Colour(), c.colour) << c.pasted;
        EXPECT_EQ(catcher.Texts().isEmpty(), c.colour == BoxColour::Normal) << c.pasted;
        EXPECT_EQ(form.TabLeaves(), c.leaves) << c.pasted;
    }
}

TEST(FieldWidget, TypingStopsAtTheDesignLengthAfterALongerProgramWrite)
{
    Form form(kMinutes, 4);
    test::DialogCatcher catcher;
    // Six characters written over a length of 4 stay whole.
    form.field->setText("12.345");
    // The text is already past the design length, so the digit is dropped.
    QTest::keyClick(form.field, '6');
    EXPECT_EQ(form.field->text(), "12.345");
    // A second point is refused by the filter before any length test, and it beeps.
    QTest::keyClick(form.field, '.');  // the filter still comes first
    EXPECT_EQ(catcher.Beeps(), 1);
    // Backspace still edits the long text: the last character goes.
    QTest::keyClick(form.field, Qt::Key_Backspace);
    EXPECT_EQ(form.field->text(), "12.34");
}

TEST(FieldWidget, InputMethodTextIsFiltered)
{
    Form form(kInteger90, 3);
    test::DialogCatcher catcher;
    // Text committed by an input method goes through the same filter: the letter is dropped with
    // one beep.
    test::Commit(form.field, "4a5");
    EXPECT_EQ(form.field->text(), "45");
    EXPECT_EQ(catcher.Beeps(), 1);
}

TEST(FieldWidget, OutOfRangeMessageAndColours)
{
    Form form(kInteger90, 3);
    test::DialogCatcher catcher;
    // The box's base colour before any mark, to compare with after the backspace.
    const QColor normal = form.field->palette().color(QPalette::Base);
    QTest::keyClicks(form.field, "95");

    ASSERT_EQ(catcher.Messages().size(), 1u);
    const auto& m = catcher.Messages()[0];
    // The message uses the program's title, no icon and a single OK button.
    EXPECT_EQ(m.title.toStdString(), core::frame::kAppTitle);
    EXPECT_EQ(m.text, "Out of Range");
    EXPECT_EQ(m.icon, QMessageBox::NoIcon);
    EXPECT_EQ(m.buttons, QStringList{"OK"});
    // Red is pure red in the box's base colour.
    EXPECT_EQ(form.field->palette().color(QPalette::Base), QColor(255, 0, 0));

    QTest::keyClick(form.field, Qt::Key_Backspace);
    // Backspace leaves 9, in range, and the base colour returns to what it was.
    EXPECT_EQ(form.field->palette().color(QPalette::Base), normal);

    // Locked is read from the disabled group, and must differ from both red and normal.
    form.field->SetColour(BoxColour::Locked);
    const QColor locked = form.field->palette().color(QPalette::Disabled, QPalette::Base);
    EXPECT_NE(locked, QColor(255, 0, 0));
    EXPECT_NE(locked, normal);
}

TEST(FieldWidget, EditingKeysKeepTheirMeaning)
{
    Form form(kInteger90, 3);
    test::DialogCatcher catcher;
    QTest::keyClicks(form.field, "45");
    // 45, then Delete at home leaves 5; End and Left put the cursor before the 5, so 7 gives 75
    // with no beep.
    QTest::keyClick(form.field, Qt::Key_Home);
    QTest::keyClick(form.field, Qt::Key_Delete);
    QTest::keyClick(form.field, Qt::Key_End);
    QTest::keyClick(form.field, Qt::Key_Left);
    QTest::keyClick(form.field, '7');
    EXPECT_EQ(form.field->text(), "75");
    EXPECT_EQ(catcher.Beeps(), 0);
}

} // namespace
