#include "gui/frame/launchers.h"
#include "program_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using gui::frame::ToolWindow;
using gui::frame::WindowId;

using test::ProgramFixture;

struct LauncherCase {
    const char* button;
    WindowId shows;
    const char* caption;
};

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
    program.Show(WindowId::Form3);
    for (const auto& c : kLaunchers) {
        QAbstractButton* button = Launcher(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        button->click();
        button->click();
        ToolWindow* w = program.Existing(c.shows);
        ASSERT_NE(w, nullptr) << c.button;
        EXPECT_TRUE(w->isVisible()) << c.button;
        EXPECT_EQ(w->windowTitle().toStdString(), c.caption) << c.button;
        // One instance: no other top-level window carries the same name.
        int copies = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            copies += top->objectName() == w->objectName() && top->isVisible();
        EXPECT_EQ(copies, 1) << c.button;
    }
    EXPECT_FALSE(ended);
}

TEST_F(ProgramFixture, LauncherHasTwentyTwoButtonsAndItsLabels)
{
    program.Show(WindowId::Form3);
    ToolWindow& main = program.Window(WindowId::Form3);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Vellomar"));
    EXPECT_EQ(main.findChildren<QAbstractButton*>().size(), 22);
    EXPECT_EQ(main.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("for the YELM/ZAV Kelmin student"));
    EXPECT_EQ(main.size(), QSize(792, 264));
    EXPECT_EQ(Launcher("cmdReduction")->geometry(), QRect(328, 72, 137, 57));
}

// The same pixels (what an image file carries besides, such as its colour
// space, aside).
bool SamePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column)
            if (x.pixel(column, row) != y.pixel(column, row))
                return false;
    return true;
}

// The pictures are drawn ahead of time when the program is built: each
// shows its own standard picture, as the style draws it at the button's size
// and at twice that for screens of two device pixels a pixel.
TEST_F(ProgramFixture, EachLauncherShowsItsStandardPictureAsTheStyleDrawsIt)
{
    program.Show(WindowId::Form3);
    for (const gui::frame::LauncherButton& b : gui::frame::kLaunchers) {
        QAbstractButton* button = Launcher(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        const QIcon drawn = button->style()->standardIcon(b.picture);
        for (const double ratio : {1.0, 2.0}) {
            const QImage shown = button->icon().pixmap(button->iconSize(), ratio).toImage();
            const QImage expected = drawn.pixmap(button->iconSize() * ratio).toImage();
            EXPECT_TRUE(SamePixels(shown, expected)) << b.name << " at " << ratio;
        }
    }
}

TEST_F(ProgramFixture, ReopeningAnOpenWindowKeepsItsControls)
{
    program.Show(WindowId::frmAbout);
    QWidget* ok = program.Window(WindowId::frmAbout).findChild<QWidget*>(QStringLiteral("cmdOK"));
    program.Show(WindowId::frmAbout);
    EXPECT_EQ(program.Window(WindowId::frmAbout).findChild<QWidget*>(QStringLiteral("cmdOK")), ok);
}

TEST_F(ProgramFixture, ClosingDiscardsControlsButKeepsTheWindowObject)
{
    program.Show(WindowId::Form3);
    program.Show(WindowId::frmAbout);
    ToolWindow* about = &program.Window(WindowId::frmAbout);
    Close(WindowId::frmAbout);
    EXPECT_FALSE(about->IsLoaded());
    EXPECT_EQ(about->findChild<QWidget*>(QStringLiteral("cmdOK")), nullptr);
    program.Show(WindowId::frmAbout);
    EXPECT_EQ(&program.Window(WindowId::frmAbout), about);
    EXPECT_NE(about->findChild<QWidget*>(QStringLiteral("cmdOK")), nullptr);
}

TEST_F(ProgramFixture, ARestoredMinimisedWindowComesBackNormal)
{
    program.Show(WindowId::Form3);
    program.Show(WindowId::Form12);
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
    bool endsAtLastClose;
    bool endsBefore = false;            // the program already ended before the last close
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
    for (std::size_t i = 0; i + 1 < c.close.size(); ++i)
        Close(c.close[i]);
    EXPECT_EQ(ended, c.endsBefore) << c.name;
    if (!c.close.empty())
        Close(c.close.back());
    EXPECT_EQ(ended, c.endsAtLastClose || c.endsBefore) << c.name;
}

using enum WindowId;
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
        QCoreApplication::processEvents();
        EXPECT_FALSE(about.isVisible()) << "key " << key;
    }
    EXPECT_FALSE(ended);
}

TEST_F(ProgramFixture, CreditsOpenOnceAndCannotBeEdited)
{
    program.Show(WindowId::frmAbout);
    auto* credits = program.Window(WindowId::frmAbout).findChild<QAbstractButton*>(QStringLiteral("cmdCredits"));
    credits->click();
    credits->click();
    auto* text = program.Window(WindowId::frmCredits).findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(text, nullptr);
    const QString before = text->toPlainText();
    QTest::keyClicks(text, "typed");
    EXPECT_EQ(text->toPlainText(), before);
    EXPECT_TRUE(text->isReadOnly());
}

} // namespace
