// A text a box refuses feeds no result, whatever way it entered the box: a
// paste, or a drop onto a box that did not hold the keyboard. The box takes
// the keyboard, is red with "Out of Range" and holds it, so the next button
// press is swallowed. Each row has its control: the same steps with a text
// the box takes, after which the button runs.

#include "dialog_catcher.h"
#include "program_fixture.h"
#include "student_steps.h"
#include "gui/frame/window_design.h"
#include "tests/core/box_colour_name.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using core::frame::BoxColour;
using gui::frame::FieldWidget;
using gui::frame::ToolWindow;
using gui::frame::WindowId;
using test::Click;
using test::DropOn;
using test::Open;
using test::Select;
using test::Step;
using test::Steps;
using test::Type;
using test::TypeOn;

struct HeldCase {
    const char* label;
    std::vector<Step> prepare;
    Step entry;          // the paste or drop under test, into the box it names
    const char* text;    // what the box then holds
    bool refused;
    const char* button;  // pressed next: it runs only after a text the box takes
    friend void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.label; }
};

using RefusedTextTest = test::StepsFixture<HeldCase>;

TEST_P(RefusedTextTest, IsHeldAndFeedsNoResult)
{
    const HeldCase& c = GetParam();
    program.Show(WindowId::Form3);
    ASSERT_NO_FATAL_FAILURE(student.Do(c.prepare));
    catcher.Clear();
    ASSERT_NO_FATAL_FAILURE(student.Do(c.entry));
    auto* box = student.Control<FieldWidget>(c.entry.window, c.entry.name);
    ASSERT_EQ(box->text().toStdString(), c.text);
    EXPECT_EQ(QApplication::focusWidget(), box) << "the keyboard is not in " << c.entry.name;
    EXPECT_STREQ(test::ColourName(box->Colour()), test::ColourName(c.refused ? BoxColour::Red : BoxColour::Normal));
    EXPECT_EQ(catcher.Texts().contains(QStringLiteral("Out of Range")), c.refused)
        << catcher.Texts().join(" | ").toStdString();

    auto* button = student.Control<QAbstractButton>(c.entry.window, c.button);
    ASSERT_NE(button, nullptr);
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), c.refused ? 0 : 1) << c.button;
    EXPECT_EQ(QApplication::focusWidget() == box, c.refused);
}

constexpr WindowId kForm1 = WindowId::Form1, kForm5 = WindowId::Form5, kForm9 = WindowId::Form9,
                   kForm14 = WindowId::Form14, kForm15 = WindowId::Form15, kForm16 = WindowId::Form16,
                   kForm25 = WindowId::Form25;

// 60D = ST with the keyboard left in the time, and in the distance.
const std::vector<Step> kSpeed2Time30 = {Open(kForm16), Type(kForm16, "txtSpeed", "2"), Type(kForm16, "txtTime", "30")};
const std::vector<Step> kSpeed12Time30 = {Open(kForm16), Type(kForm16, "txtSpeed", "12"),
                                          Type(kForm16, "txtTime", "30")};
const std::vector<Step> kSpeed10Distance10 = {Open(kForm16), Type(kForm16, "txtSpeed", "10"),
                                              Type(kForm16, "txtDistance", "10")};
// Vertical clearances at a tide height of -2.0, the keyboard in the draft.
const std::vector<Step> kClearances = {Open(kForm25), Type(kForm25, "txtHeight", "-2.0"),
                                       Type(kForm25, "txtCD", "10"), Type(kForm25, "txtDraft", "3")};

INSTANTIATE_TEST_SUITE_P(Drops, RefusedTextTest, ::testing::Values(
    HeldCase{"60D=ST a hyphen dropped before the speed", kSpeed12Time30, DropOn(kForm16, "txtSpeed", "-"), "-12", true,
             "cmdDistance"},
    HeldCase{"60D=ST a digit dropped before the speed", kSpeed2Time30, DropOn(kForm16, "txtSpeed", "1"), "12", false,
             "cmdDistance"},
    HeldCase{"60D=ST -5 dropped onto the empty time", kSpeed10Distance10, DropOn(kForm16, "txtTime", "-5"), "-5", true,
             "cmdSpeed"},
    HeldCase{"60D=ST 5 dropped onto the empty time", kSpeed10Distance10, DropOn(kForm16, "txtTime", "5"), "5", false,
             "cmdSpeed"},
    HeldCase{"clearances a hyphen dropped before the charted depth", kClearances, DropOn(kForm25, "txtCD", "-"), "-10",
             true, "cmdCalcVert"},
    HeldCase{"clearances a zero dropped before the charted depth", kClearances, DropOn(kForm25, "txtCD", "0"), "010",
             false, "cmdCalcVert"}));

// 60D = ST: "------" from Distance at 99.9 kn for 999 h 59 min; then 1 h 30
// min at 10 kn.
const std::vector<Step> kDistanceHyphens = {Open(kForm16), Type(kForm16, "txtSpeed", "99.9"),
                                            Type(kForm16, "txth", "999"), Type(kForm16, "txtm", "59"),
                                            Click(kForm16, "cmdDistance")};
const std::vector<Step> kNinetyMinutesAt10 = {Type(kForm16, "txth", "1"), Type(kForm16, "txtm", "30"),
                                              Type(kForm16, "txtSpeed", "10")};
// "-----" from Time at 0.1 kn over 100 nm; then 90 typed over it, and Time
// at 10 kn over 15 nm writes 90.
const std::vector<Step> kTimeHyphensThen90 = {Open(kForm16), Type(kForm16, "txtSpeed", "0.1"),
                                              Type(kForm16, "txtDistance", "100"), Click(kForm16, "cmdTime"),
                                              Type(kForm16, "txtTime", "90"), Type(kForm16, "txtSpeed", "10"),
                                              Type(kForm16, "txtDistance", "15")};

// The program's last write is what it last set, also where the box held that
// text already or was empty: hyphens pasted in front of it are refused.
INSTANTIATE_TEST_SUITE_P(WritesOfTheSameText, RefusedTextTest, ::testing::Values(
    HeldCase{"60D=ST Distance writes the 15.0 typed", Steps({kDistanceHyphens, kNinetyMinutesAt10,
             {Type(kForm16, "txtDistance", "15.0"), Click(kForm16, "cmdDistance")}}),
             TypeOn(kForm16, "txtDistance", "{home}{paste:--}"), "--15.0", true, "cmdSpeed"},
    HeldCase{"60D=ST Distance writes 15.0 over the 15 typed", Steps({kDistanceHyphens, kNinetyMinutesAt10,
             {Type(kForm16, "txtDistance", "15"), Click(kForm16, "cmdDistance")}}),
             TypeOn(kForm16, "txtDistance", "{home}{paste:--}"), "--15.0", true, "cmdSpeed"},
    HeldCase{"60D=ST Time writes the 90 typed", Steps({kTimeHyphensThen90, {Click(kForm16, "cmdTime")}}),
             TypeOn(kForm16, "txtTime", "{home}{paste:--}"), "--90", true, "cmdDistance"},
    HeldCase{"60D=ST Clear of the emptied hyphens", Steps({kDistanceHyphens,
             {Type(kForm16, "txtDistance", ""), Click(kForm16, "cmdClear")}}),
             TypeOn(kForm16, "txtDistance", "{paste:------}"), "------", true, "cmdSpeed"},
    HeldCase{"60D=ST Clear over the hyphens", Steps({kDistanceHyphens, {Click(kForm16, "cmdClear")}}),
             TypeOn(kForm16, "txtDistance", "{paste:------}"), "------", true, "cmdSpeed"}));

// In DMS mode no key types a ".": the switch empties the minutes, and the
// filter drops it.
INSTANTIATE_TEST_SUITE_P(MinutesInDmsMode, RefusedTextTest, ::testing::Values(
    HeldCase{"sight reduction hs minutes in DMS", {Open(kForm1), Select(kForm1, "optHsDMS")},
             Type(kForm1, "txtHsMin", "{paste:50.5}"), "50.5", true, "cmdReduce"},
    HeldCase{"sight reduction hs minutes in DM.m",
             {Open(kForm1), Select(kForm1, "optHsDMS"), Select(kForm1, "optHsDMm")},
             Type(kForm1, "txtHsMin", "{paste:50.5}"), "50.5", false, "cmdReduce"},
    HeldCase{"sight reduction IE minutes in DMS", {Open(kForm1), Select(kForm1, "optHsDMS")},
             Type(kForm1, "txtIEmin", "{paste:.5}"), ".5", true, "cmdReduce"},
    HeldCase{"noon sight hs minutes in DMS", {Open(kForm5), Select(kForm5, "optHsDMS")},
             Type(kForm5, "txtHsMin", "{paste:5.}"), "5.", true, "cmdNoonSight"},
    HeldCase{"sight averaging minutes in DMS", {Open(kForm9), Select(kForm9, "optHsDMS")},
             Type(kForm9, "txtHsMin(0)", "{paste:5.05}"), "5.05", true, "cmdCalculate"},
    HeldCase{"distance off IE minutes in DMS",
             {Open(kForm14), Select(kForm14, "optVertWaterTop"), Select(kForm14, "optHsDMS")},
             Type(kForm14, "txtIEmin", "{paste:50.5}"), "50.5", true, "cmdCalculate"},
    HeldCase{"navigation math minutes in DMS", {Open(kForm15), Select(kForm15, "optHsDMS")},
             Type(kForm15, "txtHsMin", "{paste:50.5}"), "50.5", true, "cmdConvert"}));

// The clock box reads hours, minutes and seconds by position: no key types a
// blank there.
INSTANTIATE_TEST_SUITE_P(ClockTime, RefusedTextTest, ::testing::Values(
    HeldCase{"six blanks", {Open(kForm1)}, Type(kForm1, "txtTime", "{paste:      }"), "      ", true, "cmdReduce"},
    HeldCase{"blanks before a digit", {Open(kForm1)}, Type(kForm1, "txtTime", "{paste:     5}"), "     5", true,
             "cmdReduce"},
    HeldCase{"zeros before a digit", {Open(kForm1)}, Type(kForm1, "txtTime", "{paste:000005}"), "000005", false,
             "cmdReduce"}));

// ---------------------------------------------------------------------------
// Every window: a letter dropped onto each entry box with a key filter while
// the keyboard is elsewhere takes the keyboard and is refused; then not one
// of the window's buttons, options or check boxes acts, by a click or by its
// access key. The letter deleted, the box is as before.

struct WindowSweep : test::ProgramFixture {
    test::DialogCatcher catcher;
};

/// Whether control can be seen and used in its window now.
bool Usable(const QWidget* control, const QWidget* window)
{
    return control->isVisibleTo(window) && control->isEnabled();
}

/// Any other control of the window that takes the keyboard.
QWidget* Elsewhere(QWidget* window, const QWidget* box)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control != box && Usable(control, window) && (control->focusPolicy() & Qt::TabFocus))
            return control;
    }
    return nullptr;
}

// The windows with entry boxes.
constexpr WindowId kWindowsWithBoxes[] = {
    WindowId::Form1,  WindowId::Form2,  WindowId::Form5,  WindowId::Form7,  WindowId::Form8,  WindowId::Form9,
    WindowId::Form10, WindowId::Form12, WindowId::Form13, WindowId::Form14, WindowId::Form15, WindowId::Form16,
    WindowId::Form17, WindowId::Form18, WindowId::Form19, WindowId::Form20, WindowId::Form21, WindowId::Form23,
    WindowId::Form24, WindowId::Form25, WindowId::frmPointsOnGCR};

TEST_F(WindowSweep, ADroppedLetterLetsNoButtonAct)
{
    program.Show(WindowId::Form3);
    int boxes = 0;
    for (const WindowId id : kWindowsWithBoxes) {
        const char* windowName = gui::frame::Design(id).name;
        program.Show(id);
        ToolWindow& window = program.Window(id);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << windowName;
        for (FieldWidget* box : window.findChildren<FieldWidget*>()) {
            if (!box->Spec().keyFilter || !Usable(box, &window))
                continue;
            SCOPED_TRACE(std::string(windowName) + "." + box->objectName().toStdString());
            ++boxes;
            // A full box takes no more characters: the program shortens it first.
            const QString before = box->text();
            const bool full = box->maxLength() > 0 && before.size() >= box->maxLength();
            if (full)
                box->setText(before.left(box->maxLength() - 1));
            const QString held = box->text();
            QWidget* other = Elsewhere(&window, box);
            ASSERT_NE(other, nullptr);
            other->setFocus();
            catcher.Clear();
            ASSERT_EQ(test::Drop(box, QStringLiteral("x")), Qt::CopyAction);
            ASSERT_EQ(box->text(), QStringLiteral("x") + held);
            ASSERT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->Colour(), BoxColour::Red);
            EXPECT_TRUE(catcher.Texts().contains(QStringLiteral("Out of Range")));

            for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
                if (!Usable(button, &window))
                    continue;
                QSignalSpy pressed(button, &QAbstractButton::pressed);
                const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
                QTest::mouseClick(button, Qt::LeftButton, {},
                                  option ? QPoint(6, button->height() / 2) : button->rect().center());
                const QKeySequence key = QKeySequence::mnemonic(button->text());
                if (!key.isEmpty())
                    QTest::keyClick(box, key[0].key(), key[0].keyboardModifiers());
                EXPECT_EQ(pressed.count(), 0) << button->objectName().toStdString() << " acted";
                ASSERT_EQ(QApplication::focusWidget(), box) << button->objectName().toStdString();
            }
            test::Play(box, QStringLiteral("{home}{del}"));
            EXPECT_EQ(box->text(), held);
            EXPECT_NE(box->Colour(), BoxColour::Red);
            if (full)
                box->setText(before);
        }
        window.close();
        QCoreApplication::processEvents();
    }
    EXPECT_GE(boxes, 150) << "entry boxes reached";
}

} // namespace
