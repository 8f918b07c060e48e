// Message boxes are captioned with the application's title, which is longer
// than most of their texts: each box must be wide enough for the window
// manager's title bar to show that title whole.

#include "core/frame/app_info.h"
#include "dialog_catcher.h"
#include "program_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using gui::frame::WindowId;

/// The least width at which a title bar shows the whole title: the title in
/// the title-bar font beside four buttons (window menu, minimise, maximise,
/// close) of the style's title-bar button size.
int TitleBarNeeds(const QString& title)
{
    const QFontMetrics font(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    return font.horizontalAdvance(title) + 4 * qApp->style()->pixelMetric(QStyle::PM_TitleBarButtonSize);
}

struct MessageBoxFixture : test::ProgramFixture {
    test::DialogCatcher catcher;

    void SetUp() override { program.Show(WindowId::Form3); }

    QWidget* Control(WindowId in, const char* name)
    {
        QWidget* control = program.Window(in).findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void Press(WindowId in, const char* button) { qobject_cast<QAbstractButton*>(Control(in, button))->click(); }
};

// Short messages and a question, shown by the windows as a student meets
// them: a missing entry, a value out of range, nothing selected, and the
// question on closing a changed list.
TEST_F(MessageBoxFixture, EveryBoxIsWideEnoughForItsTitle)
{
    program.Show(WindowId::Form23);
    Press(WindowId::Form23, "cmdTides");
    QTest::keyClicks(Control(WindowId::Form23, "txtTab2LowMin"), QStringLiteral("60"));

    program.Show(WindowId::Form7);
    Press(WindowId::Form7, "cmdRemoveLocation");
    Close(WindowId::Form7);

    const QStringList shown{"You must enter a Desired Time.", "Out of Range", "No location selected.",
                            "Save Location List?"};
    ASSERT_EQ(catcher.Texts(), shown);
    const QString title = QString::fromUtf8(core::frame::kAppTitle);
    for (const auto& box : catcher.Messages()) {
        SCOPED_TRACE(box.text.toStdString());
        EXPECT_EQ(box.title, title);
        EXPECT_GE(box.width, TitleBarNeeds(title));
    }
}

} // namespace
