// What a program that text is dragged from is told, through the windows'
// own handling of a drag: the drag enters the window, moves across the box
// and is let go there, or leaves. The program offers only a move, so it
// deletes its text when told the drop was taken: a text that did not go into
// the box whole must be refused to it, and so must every drop onto a window
// while one of its boxes holds the keyboard, but onto that box itself. Every
// move answers as the drop would, without reading the dragged text again:
// between programs each reading blocks until the other program answers, and
// a drag over a held window is refused without a reading at all. Each row has
// its control: the same drop that goes in, or lands while nothing is held.

#include "student_steps.h"
#include "tests/core/box_colour_name.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using core::frame::BoxColour;
using gui::frame::FieldWidget;
using gui::frame::WindowId;
using test::Open;
using test::Step;
using test::Steps;
using test::Type;

struct DropCase {
    const char* label;
    std::vector<Step> prepare;  // leaves the keyboard in a box of the window
    WindowId window;
    const char* box;            // dropped onto, a text box of window
    const char* text;           // dropped onto its start from a program that offers only a move
    bool taken;                 // else the box keeps what it held
    bool refusedText = false;   // an entry box's text that lands red with "Out of Range"
    bool unread = false;        // the other program is never asked for its text
    friend void PrintTo(const DropCase& c, std::ostream* os) { *os << c.label; }
};

struct DropTest : test::StepsFixture<DropCase> {
    QLineEdit* box = nullptr;     // the box dropped onto
    QString before;               // its text before the drag
    QPointer<QWidget> keyboard;   // where its window's keyboard was

    /// Carries out the row's preparation and notes what the drag must not change.
    void Prepare()
    {
        program.Show(WindowId::Form3);
        ASSERT_NO_FATAL_FAILURE(student.Do(GetParam().prepare));
        box = student.Control<QLineEdit>(GetParam().window, GetParam().box);
        ASSERT_NE(box, nullptr);
        before = box->text();
        keyboard = program.Window(GetParam().window).focusWidget();
        catcher.Clear();
    }
};

TEST_P(DropTest, TheOtherProgramIsToldTheTruth)
{
    const DropCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare());

    const QString dropped = QString::fromLatin1(c.text);
    int reads = 0;
    const Qt::DropAction told = test::Drop(box, dropped, Qt::MoveAction, &reads);

    EXPECT_EQ(told, c.taken ? Qt::MoveAction : Qt::IgnoreAction);
    if (c.unread) {
        EXPECT_EQ(reads, 0) << "the other program was asked for its text";
    }
    EXPECT_EQ(box->text(), c.taken ? dropped + before : before);
    EXPECT_EQ(catcher.Texts().contains(QStringLiteral("Out of Range")), c.refusedText)
        << catcher.Texts().join(" | ").toStdString();
    auto* field = qobject_cast<FieldWidget*>(box);
    if (field) {
        EXPECT_STREQ(test::ColourName(field->Colour()),
                     test::ColourName(c.refusedText ? BoxColour::Red : BoxColour::Normal));
    }
    if (!c.taken) {
        EXPECT_EQ(program.Window(c.window).focusWidget(), keyboard.data()) << "a refused drop moved the keyboard";
    } else if (field) {
        EXPECT_EQ(program.Window(c.window).focusWidget(), box) << "a dropped text brings the keyboard";
    }
}

// The same drag taken away again: its moves answered what the drop would
// have done, and nothing changed.
TEST_P(DropTest, ADragThatLeavesChangesNothing)
{
    const DropCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare());

    const test::DragAnswers answers = test::Drag(box, QString::fromLatin1(c.text), Qt::MoveAction, false);

    for (const Qt::DropAction moved : answers.moves)
        EXPECT_EQ(moved, c.taken ? Qt::MoveAction : Qt::IgnoreAction);
    EXPECT_EQ(answers.readsWhileMoving, 0);
    if (c.unread) {
        EXPECT_EQ(answers.reads, 0) << "the other program was asked for its text";
    }
    EXPECT_EQ(box->text(), before);
    EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join(" | ").toStdString();
    EXPECT_EQ(program.Window(c.window).focusWidget(), keyboard.data());
}

constexpr WindowId kForm1 = WindowId::Form1, kForm7 = WindowId::Form7, kForm15 = WindowId::Form15,
                   kForm16 = WindowId::Form16, kForm23 = WindowId::Form23, kForm24 = WindowId::Form24;

// 60D = ST: the speed box holds four characters.
const std::vector<Step> kDistance10 = {Open(kForm16), Type(kForm16, "txtDistance", "10")};
const std::vector<Step> kSpeed12Distance10 = {Open(kForm16), Type(kForm16, "txtSpeed", "12"),
                                              Type(kForm16, "txtDistance", "10")};
// The keyboard left in the sight reduction's year, and in the favourite's
// latitude.
const std::vector<Step> kSightYear = {Open(kForm1), Type(kForm1, "txtYear", "2024")};
const std::vector<Step> kFavourites = {Open(kForm7), Type(kForm7, "txtLDeg", "50")};

INSTANTIATE_TEST_SUITE_P(WholeOrNotAtAll, DropTest, ::testing::Values(
    DropCase{"60D=ST 12345 onto the empty speed", kDistance10, kForm16, "txtSpeed", "12345", false},
    DropCase{"60D=ST 12.5 onto the empty speed", kDistance10, kForm16, "txtSpeed", "12.5", true},
    DropCase{"60D=ST an empty text onto the speed", kDistance10, kForm16, "txtSpeed", "", false},
    DropCase{"60D=ST 345 before the speed's 12", kSpeed12Distance10, kForm16, "txtSpeed", "345", false},
    DropCase{"60D=ST 3 before the speed's 12: refused, held and taken", kSpeed12Distance10, kForm16, "txtSpeed", "3",
             true, true},
    DropCase{"sight reduction a 7-digit time", kSightYear, kForm1, "txtTime", "1234567", false},
    DropCase{"sight reduction a 6-digit time", kSightYear, kForm1, "txtTime", "123456", true},
    DropCase{"sight reduction 12.345 onto the minutes", kSightYear, kForm1, "txtLMin", "12.345", false},
    DropCase{"sight reduction 12.3 onto the minutes", kSightYear, kForm1, "txtLMin", "12.3", true},
    DropCase{"favourite places a 36-character name", kFavourites, kForm7, "txtNewName",
             "Harbour of the Northern Breakwater 1", false},
    DropCase{"favourite places a 35-character name", kFavourites, kForm7, "txtNewName",
             "Harbour of the Northern Breakwater.", true}));

// A letter pasted into a box of the window: red, "Out of Range", the
// keyboard held there.
std::vector<Step> HeldIn(WindowId window, const char* box) { return {Open(window), Type(window, box, "{paste:x}")}; }
// The same box given a text it takes.
std::vector<Step> FreeIn(WindowId window, const char* box, const char* keys)
{
    return {Open(window), Type(window, box, keys)};
}
// A drop onto another box of a window held so: refused by the hold alone,
// which needs nothing of the other program.
DropCase Held(const char* label, WindowId window, const char* heldBox, const char* box, const char* text)
{
    return {label, HeldIn(window, heldBox), window, box, text, false, false, true};
}

INSTANTIATE_TEST_SUITE_P(HeldWindow, DropTest, ::testing::Values(
    Held("tides location, desired time held", kForm23, "txtDesTime", "txtLocation", "Boston"),
    DropCase{"tides location", FreeIn(kForm23, "txtDesTime", "1200"), kForm23, "txtLocation", "Boston", true},
    Held("tides reference station, desired time held", kForm23, "txtDesTime", "txtRefSta", "Kiel"),
    DropCase{"tides reference station", FreeIn(kForm23, "txtDesTime", "1200"), kForm23, "txtRefSta", "Kiel", true},
    Held("currents location, desired time held", kForm24, "txtDesTime", "txtLocation", "Boston"),
    DropCase{"currents location", FreeIn(kForm24, "txtDesTime", "1200"), kForm24, "txtLocation", "Boston", true},
    Held("currents reference station, desired time held", kForm24, "txtDesTime", "txtRefSta", "Kiel"),
    DropCase{"currents reference station", FreeIn(kForm24, "txtDesTime", "1200"), kForm24, "txtRefSta", "Kiel", true},
    Held("favourite places name, minutes held", kForm7, "txtLMin", "txtNewName", "Kiel"),
    DropCase{"favourite places name", FreeIn(kForm7, "txtLMin", "1"), kForm7, "txtNewName", "Kiel", true},
    Held("navigation math angle sum, minutes held", kForm15, "txtMin1", "txtResult", "1"),
    DropCase{"navigation math angle sum", FreeIn(kForm15, "txtMin1", "1"), kForm15, "txtResult", "1", true},
    Held("tides year, desired time held", kForm23, "txtDesTime", "txtYear", "2024"),
    // The held box itself takes a drop, judged as ever.
    DropCase{"tides desired time, held itself", HeldIn(kForm23, "txtDesTime"), kForm23, "txtDesTime", "1", true,
             true},
    // The hold is the window's own: the other window takes drops.
    DropCase{"currents location, the tides' desired time held",
             Steps({{Open(kForm24)}, HeldIn(kForm23, "txtDesTime")}), kForm24, "txtLocation", "Boston", true}));

} // namespace
