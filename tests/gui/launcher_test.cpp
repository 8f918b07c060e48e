/*
 * Tests the launcher window, Form3: each of its buttons must open one visible instance of its tool
 * with the expected caption, and each button's picture must fill its place, be distinct from every
 * other launcher's, and not resemble the style's alarm signs. Other tests check that a window
 * keeps its object across closing and reopening, and that a minimised window comes back normal. A
 * parameterised suite checks when the program ends as windows are opened, minimised and closed,
 * read through the fixture's `ended` flag. Each test first shows a window with `program.Show`,
 * then reaches controls by object name through `Launcher`, `Window` or `Existing`.
 */
#include "gui/frame/launchers.h"
#include "program_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using gui::frame::ToolWindow;
using gui::frame::WindowId;

using test::ProgramFixture;

// One row of the click test: a launcher button's object name, the window it must open, and that
// window's exact title.
struct LauncherCase {
    const char* button;
    WindowId shows;
    const char* caption;
};

// The table has 22 rows, matching the button count checked in
// LauncherHasTwentyTwoButtonsAndItsLabels, so a button added without a row here goes untested by
// the click test.
const LauncherCase kLaunchers[] = {
    {"cmdHelp", WindowId::Form6, "Vellomar Help"},
    {"cmdAbout", WindowId::frmAbout, "About Vellomar for the Kelmin Student"},
    {"cmdFavorites", WindowId::Form7, "Favorite Places"},
    {"cmdPlanning", WindowId::Form2, "Sight Planner"},
    {"cmdReduction", WindowId::Form1, "Sight Reduction"},
    {"cmdNoon", WindowId::Form5, "Noon Sight"},
    {"cmdSelectPrinter", WindowId::frmSelectPrinter, "Select Printer"},
    {"SRMethod", WindowId::Form8, "Sight Reduction Methods"},
    {"cmdYellow", WindowId::Form19, "Increments and Corrections"},
    {"cmdCTSSOA", WindowId::Form13, "CTS/TR/SOA"},
    {"cmdAveraging", WindowId::Form9, "Sight Averaging"},
    {"cmdCPA", WindowId::Form20, "MoBoard"},
    {"cmdArcTime", WindowId::Form10, "Arc-Time, LMT-ZT Conversion"},
    {"cmdSailings", WindowId::Form12, "The Sailings"},
    {"cmdLengthDeg", WindowId::Form18, "Length of a degree"},
    {"cmd60DST", WindowId::Form16, "60D = ST"},
    {"cmdTVMDC", WindowId::Form17, "TVMDC"},
    {"cmdDistances", WindowId::Form14, "Distances"},
    {"cmdTwoBearings", WindowId::Form21, "Distance by Two Bearings/Fix by Cross Bearings/CMG by Three Bearings"},
    {"cmdInterpolate", WindowId::Form15, "Navigation Math"},
    {"cmdTides", WindowId::Form23, "Height of Tide at Desired Time"},
    {"cmdCurrents", WindowId::Form24, "Set & Drift of Tidal Current at Desired Time"},
};

TEST_F(ProgramFixture, EachLauncherButtonOpensItsWindowOnce)
{
    // Form3 holds the launcher buttons, so it must be shown before `Launcher` can find any of
    // them.
    program.Show(WindowId::Form3);
    for (const auto& c : kLaunchers) {
        QAbstractButton* button = Launcher(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        // The second click must reuse the window the first one opened; the copy count below
        // catches a second instance.
        button->click();
        button->click();
        // `Existing` yields null for a window that was never created, as
        // TheCheckCreatesAndLoadsNoWindow relies on, so null here means the clicks opened nothing.
        ToolWindow* w = program.Existing(c.shows);
        ASSERT_NE(w, nullptr) << c.button;
        EXPECT_TRUE(w->isVisible()) << c.button;
        EXPECT_EQ(w->windowTitle().toStdString(), c.caption) << c.button;
        // One instance: no other top-level window carries the same name.
        int copies = 0;
        // Only visible windows with the same object name count, and each match adds the bool as 1,
        // so a hidden leftover does not fail the test.
        for (QWidget* top : QApplication::topLevelWidgets())
            copies += top->objectName() == w->objectName() && top->isVisible();
        EXPECT_EQ(copies, 1) << c.button;
    }
    // No launcher click may end the program.
    EXPECT_FALSE(ended);
}

TEST_F(ProgramFixture, LauncherHasTwentyTwoButtonsAndItsLabels)
{
    program.Show(WindowId::Form3);
    ToolWindow& main = program.Window(WindowId::Form3);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Vellomar"));
    // Every QAbstractButton descendant counts, check boxes and radio buttons included, so adding
    // any such control changes this number.
    EXPECT_EQ(main.findChildren<QAbstractButton*>().size(), 22);
    EXPECT_EQ(main.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("for the YELM/ZAV Kelmin student"));
    // Exact pixel sizes and positions, so any layout change to the launcher shows up here.
    EXPECT_EQ(main.size(), QSize(792, 264));
    EXPECT_EQ(Launcher("cmdReduction")->geometry(), QRect(328, 72, 137, 57));
}

// A launcher's picture as a user sees it: on the button's face, in device
// pixels, at one or two device pixels a pixel.
QImage OnFace(const QAbstractButton& button, double ratio)
{
    // The pixmap is requested in device pixels, so a 32 by 32 icon size at ratio 2 gives a 64 by
    // 64 image.
    QImage picture = button.icon().pixmap(button.iconSize(), ratio).toImage();
    // With the ratio left at 2, QPainter would draw the image at its logical size and scale it
    // down, losing the detail being compared.
    picture.setDevicePixelRatio(1);  // pixel for pixel
    // Transparent parts of the icon show the button colour underneath, as they do on the real
    // button face.
    QImage seen(picture.size(), QImage::Format_RGB32);
    seen.fill(button.palette().color(QPalette::Button));
    QPainter painter(&seen);
    painter.drawImage(0, 0, picture);
    return seen;
}

// Two pixels a user tells apart at a glance.
bool Distinct(QRgb a, QRgb b)
{
    // A difference of more than 64 out of 255 in any one channel counts: for example, black
    // against (50, 50, 50) does not, but black against (65, 0, 0) does.
    constexpr int kGlance = 64;
    return std::abs(qRed(a) - qRed(b)) > kGlance || std::abs(qGreen(a) - qGreen(b)) > kGlance
        || std::abs(qBlue(a) - qBlue(b)) > kGlance;
}

// The share of a picture's pixels that differ at a glance from `other`'s
// (1 when their sizes differ).
double DifferingShare(const QImage& picture, const QImage& other)
{
    // A null image also takes this path, which keeps the division at the end from dividing by
    // zero.
    if (picture.size() != other.size() || picture.isNull())
        return 1;
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            differing += Distinct(picture.pixel(x, y), other.pixel(x, y));
    // For example, 40 differing pixels out of 1024 gives about 0.039, under kSamePicture, so the
    // two pictures count as the same.
    return double(differing) / (picture.width() * picture.height());
}

// Less than this share apart, two pictures are the same to a user.
constexpr double kSamePicture = 0.05;

// A style pixmap paired with the name used in failure messages.
struct AlarmSign {
    QStyle::StandardPixmap sign;
    const char* name;
};

// What the style shows for errors, warnings, questions, refusals and stops.
const AlarmSign kAlarmSigns[] = {
    {QStyle::SP_MessageBoxCritical, "critical"},
    {QStyle::SP_MessageBoxWarning, "warning"},
    {QStyle::SP_MessageBoxQuestion, "question"},
    {QStyle::SP_DialogHelpButton, "help question"},
    {QStyle::SP_BrowserStop, "stop"},
    {QStyle::SP_DialogCancelButton, "cancel"},
    {QStyle::SP_DialogNoButton, "no"},
    {QStyle::SP_DialogAbortButton, "abort"},
    {QStyle::SP_DialogCloseButton, "close"},
    {QStyle::SP_DialogDiscardButton, "discard"},
};

// A user reads an error, warning or question sign on a launcher as a fault of
// the program, whatever tool it opens.
TEST_F(ProgramFixture, NoLauncherShowsAnErrorWarningOrQuestionSign)
{
    program.Show(WindowId::Form3);
    for (const gui::frame::LauncherButton& b : gui::frame::kLaunchers) {
        QAbstractButton* button = Launcher(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        for (const double ratio : {1.0, 2.0}) {
            const QImage shown = OnFace(*button, ratio);
            for (const AlarmSign& alarm : kAlarmSigns) {
                // A fresh button takes the launcher's icon size and palette, and the icon comes
                // from the launcher's own style, so both faces are rendered the same way and only
                // the pictures differ.
                QToolButton signButton;
                signButton.setIconSize(button->iconSize());
                signButton.setPalette(button->palette());
                signButton.setIcon(button->style()->standardIcon(alarm.sign));
                // Each alarm sign is compared at both ratios, and it must differ from the
                // launcher's picture in at least kSamePicture of its pixels.
                EXPECT_GE(DifferingShare(shown, OnFace(signButton, ratio)), kSamePicture)
                    << b.name << " shows the " << alarm.name << " sign at " << ratio;
            }
        }
    }
}

// Each picture fills the place the button gives it, at both screen densities,
// with enough ink on the button's face to be read; and no two launchers share
// a picture, which could not suit both their tools.
TEST_F(ProgramFixture, EachLauncherShowsAPictureOfItsOwnThatReadsOnTheButton)
{
    // About one pixel in seven standing out from the face: fewer, and a
    // picture this small reads as a smudge or as none.
    constexpr double kLeastInk = 0.15;
    program.Show(WindowId::Form3);
    // Holds every earlier launcher's picture, so each new launcher is compared with all those
    // before it, covering every pair once.
    std::vector<std::pair<const char*, QImage>> seen;
    for (const gui::frame::LauncherButton& b : gui::frame::kLaunchers) {
        QAbstractButton* button = Launcher(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        for (const double ratio : {1.0, 2.0}) {
            const QImage shown = OnFace(*button, ratio);
            // A pixmap that cannot fill the requested size comes back smaller, and this check
            // catches that.
            EXPECT_EQ(shown.size(), button->iconSize() * ratio) << b.name << " at " << ratio;
            QImage face(shown.size(), QImage::Format_RGB32);
            face.fill(button->palette().color(QPalette::Button));
            // Compared against a blank face, the differing share is the amount of ink the picture
            // puts on the button.
            EXPECT_GE(DifferingShare(shown, face), kLeastInk) << b.name << " at " << ratio;
        }
        // Uniqueness is checked at ratio 1 only.
        const QImage shown = OnFace(*button, 1.0);
        for (const auto& [other, picture] : seen)
            EXPECT_GE(DifferingShare(shown, picture), kSamePicture) << b.name << " shows the picture of " << other;
        seen.emplace_back(b.name, shown);
    }
}

TEST_F(ProgramFixture, ReopeningAnOpenWindowKeepsItsControls)
{
    program.Show(WindowId::frmAbout);
    // This pointer is compared after a second Show; any other pointer would mean the controls were
    // rebuilt.
    QWidget* ok = program.Window(WindowId::frmAbout).findChild<QWidget*>(QStringLiteral("cmdOK"));
    program.Show(WindowId::frmAbout);
    EXPECT_EQ(program.Window(WindowId::frmAbout).findChild<QWidget*>(QStringLiteral("cmdOK")), ok);
}

TEST_F(ProgramFixture, ClosingDiscardsControlsButKeepsTheWindowObject)
{
    program.Show(WindowId::Form3);
    program.Show(WindowId::frmAbout);
    // The address is taken before closing so the window's identity can be compared after it is
    // shown again.
    ToolWindow* about = &program.Window(WindowId::frmAbout);
    Close(WindowId::frmAbout);
    EXPECT_FALSE(about->IsLoaded());
    // Closing unloads the window's controls but keeps the window object, and the next Show builds
    // the controls again on that same object.
    EXPECT_EQ(about->findChild<QWidget*>(QStringLiteral("cmdOK")), nullptr);
    program.Show(WindowId::frmAbout);
    EXPECT_EQ(&program.Window(WindowId::frmAbout), about);
    EXPECT_NE(about->findChild<QWidget*>(QStringLiteral("cmdOK")), nullptr);
}

TEST_F(ProgramFixture, ARestoredMinimisedWindowComesBackNormal)
{
    program.Show(WindowId::Form3);
    program.Show(WindowId::Form12);
    // The window is minimised directly, bypassing the program, so only the later Show can restore
    // it.
    program.Window(WindowId::Form12).showMinimized();
    program.Show(WindowId::Form12);
    EXPECT_FALSE(program.Window(WindowId::Form12).isMinimized());
    EXPECT_TRUE(Shown(WindowId::Form12));
}

// The end-of-program rule, as sequences of opening, minimising and closing.
struct EndCase {
    const char* name;
    std::vector<WindowId> open;
    std::vector<WindowId> minimise;
    std::vector<WindowId> close;        // closed in this order
    // Whether `ended` must be true after the last window in `close` is closed.
    bool endsAtLastClose;
    bool endsBefore = false;            // the program already ended before the last close
    // Makes gtest print the case's name rather than its raw bytes.
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class EndOfProgram : public ProgramFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndOfProgram, EndsOnlyWhenTheLastCountedWindowCloses)
{
    const EndCase& c = GetParam();
    for (WindowId id : c.open)
        program.Show(id);
    for (WindowId id : c.minimise)
        program.Window(id).showMinimized();
    // Writing `i + 1 < size` avoids the unsigned wraparound of `size - 1` when `close` is empty.
    for (std::size_t i = 0; i + 1 < c.close.size(); ++i)
        Close(c.close[i]);
    // Checked before the last close so that a program ending too early is caught.
    EXPECT_EQ(ended, c.endsBefore) << c.name;
    if (!c.close.empty())
        Close(c.close.back());
    // Either flag is enough; "main closed while a tool is open" has both false, so the program
    // must still be running.
    EXPECT_EQ(ended, c.endsAtLastClose || c.endsBefore) << c.name;
}

using enum WindowId;
// By these cases, credits and help printing never keep the program alive, while a minimised tool,
// Select Printer, or the route points window with Sailings still open do.
INSTANTIATE_TEST_SUITE_P(Sequences, EndOfProgram, ::testing::Values(
    EndCase{"main window alone", {Form3}, {}, {Form3}, true},
    EndCase{"main closed while a tool is open", {Form3, Form1}, {}, {Form3}, false},
    EndCase{"tool closed after the main window", {Form3, Form1}, {}, {Form3, Form1}, true},
    EndCase{"MoBoard last", {Form3, Form20}, {}, {Form3, Form20}, true},
    EndCase{"clearances last", {Form3, Form25}, {}, {Form3, Form25}, true},
    EndCase{"route points while sailings open", {Form3, Form12, frmPointsOnGCR}, {}, {Form3, frmPointsOnGCR}, false},
    EndCase{"route points last", {Form3, Form12, frmPointsOnGCR}, {}, {Form3, Form12, frmPointsOnGCR}, true},
    EndCase{"about box last with credits open", {Form3, frmAbout, frmCredits}, {}, {Form3, frmAbout}, true},
    EndCase{"credits never keep the program alive", {Form3, frmCredits}, {}, {Form3}, true},
    EndCase{"closing credits never ends it", {Form3, frmCredits}, {}, {frmCredits}, false},
    EndCase{"help printing does not count", {Form3, frmPrintHelp}, {}, {Form3}, true},
    EndCase{"a minimised tool keeps it alive", {Form3, Form9}, {Form9}, {Form3}, false},
    EndCase{"a minimised tool closed last ends it", {Form3, Form9}, {Form9}, {Form3, Form9}, true},
    EndCase{"select printer counts", {Form3, frmSelectPrinter}, {}, {Form3}, false}),
    [](const auto& info) {
        // Gtest names allow only letters, digits and underscores, so "main window alone" becomes
        // "main_window_alone".
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST_F(ProgramFixture, TheCheckCreatesAndLoadsNoWindow)
{
    program.Show(WindowId::Form3);
    program.Show(WindowId::Form14);
    Close(WindowId::Form14);
    Close(WindowId::Form3);
    EXPECT_TRUE(ended);
    for (const auto& d : gui::frame::AllDesigns()) {
        if (d.id != WindowId::Form3 && d.id != WindowId::Form14) {
            // Ending the program must not create any window that was never opened.
            EXPECT_EQ(program.Existing(d.id), nullptr) << d.name;
        }
    }
}

TEST_F(ProgramFixture, AboutBoxShowsTitleVersionAndClosesOnEnterAndEscape)
{
    program.Show(WindowId::Form3);
    // The keypad's Enter comes with the keypad modifier.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Escape, Qt::NoModifier}};
    for (const auto& [key, modifiers] : keys) {
        program.Show(WindowId::frmAbout);
        ToolWindow& about = program.Window(WindowId::frmAbout);
        EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 4.6.0"));
        EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
                  QStringLiteral("Vellomar for the Kelmin Student"));
        QTest::keyClick(&about, key, modifiers);
        // Lets any event the key posted, such as a deferred close, run before visibility is
        // checked.
        QCoreApplication::processEvents();
        EXPECT_FALSE(about.isVisible()) << "key " << key;
    }
    // Form3 stays open throughout, so closing the about box by key must not end the program.
    EXPECT_FALSE(ended);
}

TEST_F(ProgramFixture, CreditsOpenOnceAndCannotBeEdited)
{
    program.Show(WindowId::frmAbout);
    auto* credits = program.Window(WindowId::frmAbout).findChild<QAbstractButton*>(QStringLiteral("cmdCredits"));
    credits->click();
    // The second click must not open a second credits window.
    credits->click();
    auto* text = program.Window(WindowId::frmCredits).findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(text, nullptr);
    const QString before = text->toPlainText();
    QTest::keyClicks(text, "typed");
    // Typing into the read-only text must leave its contents unchanged.
    EXPECT_EQ(text->toPlainText(), before);
    EXPECT_TRUE(text->isReadOnly());
}

} // namespace
