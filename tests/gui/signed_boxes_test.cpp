// The signed boxes of every window, typed as a student may type them: a sign
// with the caret at the start, then digits in front of it after Home. What
// the key filter lets through is judged by its value, as the same value typed
// the usual way would be, and never marked as a pasted text.

#include "dialog_catcher.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/program.h"
#include "gui/frame/tool_window.h"
#include "key_script.h"
#include "tests/core/box_colour_name.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using core::frame::BoxColour;
using gui::frame::FieldWidget;
using gui::frame::WindowId;
using test::ColourName;
using test::Play;

// Each row types keys over a box's selected text and states the outcome: for example "-{home}3"
// types a minus, Home puts the caret before it, then 3 makes "3-", which must stay Normal with no
// message and let Tab move on.
struct SignedCase {
    const char* label;
    WindowId window;
    const char* option;  // selected before typing (the mode that shows or checks the box), or null
    const char* box;
    const char* keys;    // typed over the box's text; {home} is the Home key
    const char* text;    // the box's text afterwards
    BoxColour colour;
    // Counted from catcher.Messages(); every caught text must also read "Out of Range", so any
    // other dialog fails the row.
    int messages;        // "Out of Range" boxes shown while typing
    bool leaves;         // Tab moves the focus on
    friend void PrintTo(const SignedCase& c, std::ostream* os) { *os << c.label; }
};

// Each test builds its own Program; its callback only sets ended, which is declared first so it
// already exists when program is built.
class SignedBoxTest : public ::testing::TestWithParam<SignedCase> {
protected:
    bool ended = false;
    gui::frame::Program program{[this] { ended = true; }};
    test::DialogCatcher catcher;
};

/// Clicks an option button near its round box.
void Select(QWidget& window, const char* name)
{
    auto* option = window.findChild<QRadioButton*>(QString::fromLatin1(name));
    ASSERT_NE(option, nullptr) << name;
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    ASSERT_TRUE(option->isChecked()) << name;
}

// The tested window is shown after Form3, made active and waited on, so the clicks and keys below
// reach it and not another window.
TEST_P(SignedBoxTest, IsJudgedByItsValue)
{
    const SignedCase& c = GetParam();
    program.Show(WindowId::Form3);
    program.Show(c.window);
    gui::frame::ToolWindow& window = program.Window(c.window);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    if (c.option)
        Select(window, c.option);
    auto* box = window.findChild<FieldWidget*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr) << c.box;
    // The click gives the box the keyboard and selectAll makes the first key replace its text, so
    // every script starts from an empty box whatever the window had put there.
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), box);
    box->selectAll();
    // Cleared here so that only messages raised by the typing itself are counted.
    catcher.Clear();
    Play(box, QString::fromLatin1(c.keys));

    EXPECT_EQ(box->text().toStdString(), c.text);
    EXPECT_STREQ(ColourName(box->Colour()), ColourName(c.colour));
    EXPECT_EQ(catcher.Messages().size(), static_cast<std::size_t>(c.messages)) << catcher.Texts().join('|').toStdString();
    for (const QString& text : catcher.Texts())
        EXPECT_EQ(text, QStringLiteral("Out of Range"));
    // No beep is expected: the key filter lets every key of these scripts through, and what
    // follows is judged only by the value.
    EXPECT_EQ(catcher.Beeps(), 0);
    // Tab shows whether the box keeps the keyboard. Most red rows expect it to stay, but the 131-
    // temperature row is red and still lets it go.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget() != box, c.leaves);
}

// These short names keep each row on one or two lines.
constexpr auto N = BoxColour::Normal;
constexpr auto R = BoxColour::Red;

// Zone hours typed after selecting the manual zone option. The sign after the digits leaves the
// value as the digits, so "13-" reads as 13, out of range: red, one message, and the keyboard
// held. "3--" and "+-" stay Normal.
INSTANTIATE_TEST_SUITE_P(ZoneHours, SignedBoxTest, ::testing::Values(
    SignedCase{"Form1 3- is 3", WindowId::Form1, "optZDManual", "txtZDh", "-{home}3", "3-", N, 0, true},
    SignedCase{"Form1 13- is 13", WindowId::Form1, "optZDManual", "txtZDh", "-{home}13", "13-", R, 1, false},
    SignedCase{"Form1 3-- is 3", WindowId::Form1, "optZDManual", "txtZDh", "-{home}-{home}3", "3--", N, 0, true},
    SignedCase{"Form1 +- is 0", WindowId::Form1, "optZDManual", "txtZDh", "-{home}+", "+-", N, 0, true},
    SignedCase{"Form2 12+ is 12", WindowId::Form2, "optZDManual", "txtZDh", "+{home}12", "12+", N, 0, true},
    SignedCase{"Form2 14- is 14", WindowId::Form2, "optZDManual", "txtZDh", "-{home}14", "14-", R, 1, false},
    SignedCase{"Form5 1-3 is 1", WindowId::Form5, "optZDManual", "txtZDh", "3{home}-{home}1", "1-3", N, 0, true},
    SignedCase{"Form5 20- is 20", WindowId::Form5, "optZDManual", "txtZDh", "-{home}20", "20-", R, 1, false}));

// Temperatures after the option that makes the box count. "131-" is red with one message, yet Tab
// still moves on; ".5-" shows that a leading point is judged as .5.
INSTANTIATE_TEST_SUITE_P(Temperatures, SignedBoxTest, ::testing::Values(
    SignedCase{"Form1 5- is 5", WindowId::Form1, "optStdTPNo", "txtTemperature", "-{home}5", "5-", N, 0, true},
    SignedCase{"Form1 131- is 131", WindowId::Form1, "optStdTPNo", "txtTemperature", "-{home}131", "131-", R, 1, true},
    SignedCase{"Form5 .5- is .5", WindowId::Form5, "optStdTPNo", "txtTemperature", "-{home}.5", ".5-", N, 0, true}));

// Boxes that need no option first, because the window shows them from the start. The Table 2 ratio
// takes a "*" the same way as a sign, and "2-*" reads as 2. The out-of-range rows (60 minutes,
// wind 400, height 100) are red and keep the keyboard.
INSTANTIATE_TEST_SUITE_P(Others, SignedBoxTest, ::testing::Values(
    SignedCase{"Form8 Ho minutes 5- is 5", WindowId::Form8, nullptr, "txtHoMin", "-{home}5", "5-", N, 0, true},
    SignedCase{"Form8 Ho minutes 60- is 60", WindowId::Form8, nullptr, "txtHoMin", "-{home}60", "60-", R, 1, false},
    SignedCase{"Form15 K1 3- is 3", WindowId::Form15, nullptr, "txtK1", "-{home}3", "3-", N, 0, true},
    SignedCase{"Form15 K2 1.5- is 1.5", WindowId::Form15, nullptr, "txtK2", "-{home}1.5", "1.5-", N, 0, true},
    SignedCase{"Form15 K3 -2- is -2", WindowId::Form15, nullptr, "txtK3", "-{home}-2", "-2-", N, 0, true},
    SignedCase{"Form15 K4 7-- is 7", WindowId::Form15, nullptr, "txtK4", "-{home}-{home}7", "7--", N, 0, true},
    SignedCase{"Form20 wind 45- is 45", WindowId::Form20, "optWind", "txtWindDir", "-{home}45", "45-", N, 0, true},
    SignedCase{"Form20 wind 400+ is 400", WindowId::Form20, "optWind", "txtWindDir", "+{home}400", "400+", R, 1, false},
    SignedCase{"Form23 high 3.5- is 3.5", WindowId::Form23, nullptr, "txtHtHigh", "-{home}3.5", "3.5-", N, 0, true},
    SignedCase{"Form23 low 1+ is 1", WindowId::Form23, nullptr, "txtHtLow", "+{home}1", "1+", N, 0, true},
    SignedCase{"Form23 Table 2 ratio 1.1* is 1.1", WindowId::Form23, nullptr, "txtTab2HtHigh", "*{home}1.1", "1.1*", N,
               0, true},
    SignedCase{"Form23 Table 2 height 2-* is 2", WindowId::Form23, nullptr, "txtTab2HtLow", "*{home}-{home}2", "2-*",
               N, 0, true},
    SignedCase{"Form23 Table 2 hour 1- is 1", WindowId::Form23, nullptr, "txtTab2HighHour", "-{home}1", "1-", N, 0,
               true},
    SignedCase{"Form23 Table 2 hour 2+ is 2", WindowId::Form23, nullptr, "txtTab2LowHour", "+{home}2", "2+", N, 0, true},
    SignedCase{"Form24 flood hour 1- is 1", WindowId::Form24, nullptr, "txtTab2FloodHour", "-{home}1", "1-", N, 0,
               true},
    SignedCase{"Form24 ebb hour 2+ is 2", WindowId::Form24, nullptr, "txtTab2EbbHour", "+{home}2", "2+", N, 0, true},
    SignedCase{"Form24 slack hour 3- is 3", WindowId::Form24, nullptr, "txtTab2SlackFHour", "-{home}3", "3-", N, 0,
               true},
    SignedCase{"Form24 slack hour +- is 0", WindowId::Form24, nullptr, "txtTab2SlackEHour", "-{home}+", "+-", N, 0,
               true},
    SignedCase{"Form25 height 5- is 5", WindowId::Form25, nullptr, "txtHeight", "-{home}5", "5-", N, 0, true},
    SignedCase{"Form25 height 100- is 100", WindowId::Form25, nullptr, "txtHeight", "-{home}100", "100-", R, 1,
               false}));

} // namespace
