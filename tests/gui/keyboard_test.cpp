// Where the keyboard starts in each window: every window opened through the
// program, keys typed as the keyboard delivers them (to whatever control has
// the focus).

#include "dialog_catcher.h"
#include "program_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using gui::frame::ToolWindow;
using gui::frame::WindowId;

struct KeyboardFixture : test::ProgramFixture {
    test::DialogCatcher catcher;

    void SetUp() override { program.Show(WindowId::Form3); }

    ToolWindow& Open(WindowId id)
    {
        program.Show(id);
        ToolWindow& w = program.Window(id);
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w)) << w.objectName().toStdString();
        return w;
    }

    /// Keys as the keyboard sends them: to the control that has the focus.
    static void Type(ToolWindow& w, const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(w.windowHandle(), *c);
    }
};

/// The first entry box of each window that has one, in the window's tab
/// order or, where none is given, in reading order (the bearings window reads
/// its left half, the distance problem, first).
struct StartCase {
    WindowId window;
    const char* box;
    const char* typed;  // typed at once; the year boxes open with this year
    const char* message = nullptr;  // what the window says to the entry, if anything
};

const StartCase kStarts[] = {
    {WindowId::Form1, "txtYear", "2001"},
    {WindowId::Form2, "txtYear", "2001"},
    {WindowId::Form5, "txtYear", "2001"},
    {WindowId::Form7, "txtNewName", "1"},
    {WindowId::Form8, "txtGHADeg", "1"},
    {WindowId::Form9, "txtTime(0)", "1"},
    {WindowId::Form10, "txtDeg", "1"},
    {WindowId::Form12, "txtL1Deg", "1"},
    {WindowId::Form13, "txtDC", "1"},
    {WindowId::Form14, "txtHE", "1"},
    {WindowId::Form15, "txtC1", "1"},
    {WindowId::Form16, "txtSpeed", "1"},
    {WindowId::Form17, "txtTrue", "1"},
    {WindowId::Form18, "txtLDeg", "1"},
    {WindowId::Form19, "txtUTm", "1", "You must select an object."},  // no body chosen yet
    {WindowId::Form20, "txtTime1", "1"},
    {WindowId::Form21, "txtBearing1", "1"},
    {WindowId::Form23, "txtLocation", "1"},
    {WindowId::Form24, "txtLocation", "1"},
    {WindowId::Form25, "txtHeight", "1"},
    {WindowId::frmPointsOnGCR, "txtLoPointDeg", "1"},
};

TEST_F(KeyboardFixture, EachWindowOpensWithTheKeyboardInItsFirstEntryBox)
{
    for (const StartCase& c : kStarts) {
        ToolWindow& w = Open(c.window);
        SCOPED_TRACE(w.objectName().toStdString());
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName().toStdString(), c.box);
        catcher.Clear();
        Type(w, c.typed);
        EXPECT_EQ(catcher.Texts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
        EXPECT_EQ(catcher.Beeps(), 0);
        auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), c.typed);
        // Opened again, it starts afresh in the same box.
        Close(c.window);
        Open(c.window);
        focused = QApplication::focusWidget();
        EXPECT_EQ(focused ? focused->objectName().toStdString() : "", c.box);
        Close(c.window);
    }
}

} // namespace
