// Where the keyboard starts in each window and what Enter does: every window
// opened through the program, keys typed as the keyboard delivers them (to
// whatever control has the focus).

#include "dialog_catcher.h"
#include "program_fixture.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <vector>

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

    /// A key as the keyboard sends it: to the control that has the focus.
    static void Key(ToolWindow& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(w.windowHandle(), key, modifiers);
    }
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

bool IsPushButton(const QWidget* control)
{
    return qobject_cast<const QPushButton*>(control) || qobject_cast<const QToolButton*>(control);
}

// Every push button of every window, the launcher's and the print buttons
// included, is pressed by Enter and by the keypad's Enter while it has the
// focus. The buttons' commands are cut off for the walk, so that nothing
// prints, computes or opens.
TEST_F(KeyboardFixture, EnterPressesEveryFocusedPushButton)
{
    int walked = 0;
    for (const auto& design : gui::frame::AllDesigns()) {
        ToolWindow& w = Open(design.id);
        SCOPED_TRACE(design.name);
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
            if (IsPushButton(b) && b->isVisibleTo(&w) && b->isEnabled() && (b->focusPolicy() & Qt::TabFocus))
                buttons.push_back(b);
        for (QAbstractButton* button : buttons) {
            SCOPED_TRACE(button->objectName().toStdString());
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            QSignalSpy clicks(button, &QAbstractButton::clicked);
            button->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(w.focusWidget(), button);
            Key(w, Qt::Key_Return);
            EXPECT_EQ(clicks.count(), 1);
            Key(w, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(clicks.count(), 2);
            ++walked;
        }
        if (design.id != WindowId::Form3)
            Close(design.id);
    }
    EXPECT_GT(walked, 100);
}

// Enter on a focused button does what a click does, also where the window
// has a default button of its own.
TEST_F(KeyboardFixture, EnterOnAFocusedButtonCarriesOutItsCommand)
{
    ToolWindow& main = program.Window(WindowId::Form3);
    Launcher("cmdTVMDC")->setFocus(Qt::TabFocusReason);
    Key(main, Qt::Key_Return);
    EXPECT_TRUE(Shown(WindowId::Form17));

    ToolWindow& about = Open(WindowId::frmAbout);
    about.findChild<QAbstractButton*>(QStringLiteral("cmdCredits"))->setFocus(Qt::TabFocusReason);
    Key(about, Qt::Key_Return);
    EXPECT_TRUE(Shown(WindowId::frmCredits));
    EXPECT_TRUE(Shown(WindowId::frmAbout));  // not its default OK

    ToolWindow& printer = Open(WindowId::frmSelectPrinter);
    printer.findChild<QAbstractButton*>(QStringLiteral("CancelButton"))->setFocus(Qt::TabFocusReason);
    Key(printer, Qt::Key_Enter, Qt::KeypadModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Shown(WindowId::frmSelectPrinter));

    ToolWindow& moboard = Open(WindowId::Form20);
    Type(moboard, "1200");
    moboard.findChild<QAbstractButton*>(QStringLiteral("cmdClear"))->setFocus(Qt::TabFocusReason);
    Key(moboard, Qt::Key_Return);
    EXPECT_EQ(moboard.findChild<QLineEdit*>(QStringLiteral("txtTime1"))->text(), QString());
    EXPECT_FALSE(ended);
}

TEST_F(KeyboardFixture, PrintButtonsShowAPrinterNotTheSavePicture)
{
    const QImage save = qApp->style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(16).toImage();
    for (const auto& design : gui::frame::AllDesigns()) {
        if (!design.printButton)
            continue;
        ToolWindow& w = program.Loaded(design.id);
        auto* button = w.findChild<QAbstractButton*>(QString::fromLatin1(design.printButton));
        ASSERT_NE(button, nullptr) << design.name;
        const QImage picture = button->icon().pixmap(16).toImage();
        ASSERT_FALSE(picture.isNull()) << design.name;
        EXPECT_NE(picture.convertToFormat(QImage::Format_ARGB32), save.convertToFormat(QImage::Format_ARGB32))
            << design.name;
        // Something is drawn, and not over the whole square.
        int opaque = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                opaque += qAlpha(picture.pixel(x, y)) > 0;
        EXPECT_GT(opaque, picture.width() * picture.height() / 4) << design.name;
        EXPECT_LT(opaque, picture.width() * picture.height()) << design.name;
    }
}

// The button asks for its picture at every paint of the window: the same
// size and mode give the picture drawn the first time.
TEST_F(KeyboardFixture, PrintButtonPictureIsDrawnOnceForEachSizeAndMode)
{
    ToolWindow& w = Open(WindowId::Form12);
    auto* button = w.findChild<QAbstractButton*>(QStringLiteral("cmdPrint"));
    ASSERT_NE(button, nullptr);
    const QIcon icon = button->icon();
    struct Asked {
        QSize size;
        QIcon::Mode mode;
    };
    const Asked asked[] = {{{16, 16}, QIcon::Normal}, {{24, 24}, QIcon::Normal}, {{16, 16}, QIcon::Disabled}};
    std::vector<QPixmap> first;
    for (const Asked& a : asked)
        first.push_back(icon.pixmap(a.size, a.mode));
    for (std::size_t i = 0; i < std::size(asked); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i].size(), asked[i].size);
        EXPECT_EQ(icon.pixmap(asked[i].size, asked[i].mode).cacheKey(), first[i].cacheKey()) << "drawn again";
    }
    // Each size and mode has its own picture.
    EXPECT_NE(first[0].toImage(), first[2].toImage());
}

} // namespace
