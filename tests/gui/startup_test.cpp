// The main window comes up without the printer queries and the other
// windows' faces; these prove that whatever needs them still finds them, and
// that the rules of the keyboard hold from the start.
#include "gui/frame/printing.h"
#include "gui/frame/program.h"
#include "gui/frame/tool_window.h"

#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPrinterInfo>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using gui::frame::Printing;
using gui::frame::Program;
using gui::frame::WindowId;

// What the system itself says, read without our printing layer.
QStringList SystemPrinters()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    if (names.isEmpty())
        names << Printing::PdfFileEntry();
    return names;
}

QString SystemDefaultPrinter()
{
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? SystemPrinters().value(0) : name;
}

QStringList Items(const QComboBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

TEST(StartUp, SelectPrinterOffersTheSystemsPrintersOnItsFirstOpening)
{
    Program program{[] {}};
    program.Show(WindowId::Form3);
    program.Show(WindowId::frmSelectPrinter);
    const auto* list = program.Window(WindowId::frmSelectPrinter).findChild<QComboBox*>(QStringLiteral("cboPrinterList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Items(*list), SystemPrinters());
    EXPECT_EQ(list->currentText(), SystemDefaultPrinter());
}

TEST(StartUp, TheApplicationPrinterIsTheSystemDefaultAtTheFirstPrintAndKeepsTheChoice)
{
    Program program{[] {}};
    program.Show(WindowId::Form3);
    program.Show(WindowId::Form16);
    EXPECT_EQ(program.Printer().ApplicationPrinter(), SystemDefaultPrinter());

    // The choice made in Select Printer is the one the next print uses.
    const QString last = SystemPrinters().last();
    program.Show(WindowId::frmSelectPrinter);
    auto& dialog = program.Window(WindowId::frmSelectPrinter);
    dialog.findChild<QComboBox*>(QStringLiteral("cboPrinterList"))->setEditText(last);
    dialog.findChild<QAbstractButton*>(QStringLiteral("cmdOKButton"))->click();
    EXPECT_EQ(program.Printer().ApplicationPrinter(), last);
    dialog.close();
}

// The design faces are fonts-wine's; without it the layouts use stand-ins.
bool DesignFacesInstalled()
{
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"})
        if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/") + QString::fromLatin1(file)))
            return false;
    return true;
}

TEST(StartUp, EveryDesignFaceIsThereWhenTheWindowsThatUseThemAreShown)
{
    if (!DesignFacesInstalled())
        GTEST_SKIP() << "fonts-wine is not installed";
    Program program{[] {}};
    program.Show(WindowId::Form3);
    const auto* launcher = program.Window(WindowId::Form3).findChild<QToolButton*>(QStringLiteral("cmdReduction"));
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(QFontInfo(launcher->font()).family(), QStringLiteral("Tahoma"));

    // Sight Reduction's buttons are in MS Sans Serif.
    program.Show(WindowId::Form1);
    const auto* save = program.Window(WindowId::Form1).findChild<QWidget*>(QStringLiteral("cmdSave"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(QFontInfo(save->font()).family(), QStringLiteral("MS Sans Serif"));

    // The MoBoard's bold labels use the bold face itself, not a thickened
    // regular one.
    program.Show(WindowId::Form20);
    const auto* title = program.Window(WindowId::Form20).findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->font().bold());
    EXPECT_EQ(QFontInfo(title->font()).family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(QFontInfo(title->font()).styleName(), QStringLiteral("Bold"));
    program.Window(WindowId::Form20).close();
    program.Window(WindowId::Form1).close();
}

// The first windows a student meets have no entry box. Their access keys
// act at the key, as everywhere: judged at once after each key, before the
// toolkit's pressed look of a button clicked by its key has passed. Returns
// what did not act, or nothing.
std::string FirstAccessKeysMissed()
{
    Program program{[] {}};
    program.Show(WindowId::Form3);
    const auto shown = [&program](WindowId id) {
        const auto* w = program.Existing(id);
        return w && w->isVisible();
    };
    struct AccessKey {
        WindowId in;
        Qt::Key key;  // with Alt
        const char* does;
        std::function<bool()> done;
    };
    const AccessKey keys[] = {
        {WindowId::Form3, Qt::Key_H, "the launcher's Alt+H opens Help", [&] { return shown(WindowId::Form6); }},
        {WindowId::Form6, Qt::Key_P, "Help's Alt+P brings Sight Planner to the front",
         [&] {
             const auto* box = program.Window(WindowId::Form6).findChild<QWidget*>(QStringLiteral("txtHelpPlan"));
             return box && box->isVisible();
         }},
        {WindowId::Form3, Qt::Key_U, "the launcher's Alt+U opens About", [&] { return shown(WindowId::frmAbout); }},
        {WindowId::frmAbout, Qt::Key_C, "About's Alt+C opens Credits", [&] { return shown(WindowId::frmCredits); }},
        {WindowId::Form3, Qt::Key_S, "the launcher's Alt+S opens Select Printer",
         [&] { return shown(WindowId::frmSelectPrinter); }},
        {WindowId::frmSelectPrinter, Qt::Key_C, "Select Printer's Alt+C closes it",
         [&] { return !shown(WindowId::frmSelectPrinter); }},
    };
    for (const AccessKey& k : keys) {
        auto& window = program.Window(k.in);
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return std::string(k.does) + ": its window is not active";
        QTest::keyClick(window.windowHandle(), k.key, Qt::AltModifier);
        if (!k.done())
            return std::string(k.does) + ": not at the key";
    }
    return {};
}

// In a process of its own, so that no entry box an earlier test made is there.
TEST(StartUp, AnAccessKeyActsAtTheKeyBeforeAnyEntryBoxIsMade)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string missed = FirstAccessKeysMissed();
            std::fputs(missed.c_str(), stderr);
            std::_Exit(missed.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
