// A press repaints only the part of the window its drawing changed, and the
// window then looks exactly as after a repaint of the whole of it: the
// planner's chart controls, a work form pressed again, and the route points
// that "The Sailings" draws on another window.

#include "dialog_catcher.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/program.h"
#include "gui/tools/methods/form8.h"
#include "gui/tools/planner/form2.h"
#include "gui/tools/sailings/form12.h"
#include "gui/tools/sailings/points_on_gcr.h"
#include "repaint_check.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDate>
#include <QGroupBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

namespace {

using gui::frame::WindowId;

void Choose(QWidget& window, const char* name, const char* text)
{
    auto* list = window.findChild<QComboBox*>(QString::fromLatin1(name));
    ASSERT_NE(list, nullptr) << name;
    const int index = list->findText(QString::fromLatin1(text));
    ASSERT_GE(index, 0) << name << " has no entry " << text;
    list->setCurrentIndex(index);
}

/// Clicks a button, or an option or check box on its round or square box.
void Press(QWidget& window, const char* name)
{
    auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    const bool small = qobject_cast<QCheckBox*>(button) || button->inherits("QRadioButton");
    QTest::mouseClick(button, Qt::LeftButton, {}, small ? QPoint(6, button->height() / 2) : QPoint());
}

// ---- The planner's chart ----------------------------------------------------------

/// The home port on 17 May 2024 with daylight saving, the overhead chart of
/// 2130 with the names; the pointer away from the chart, so that the
/// read-out stays blank.
struct PlannerChart : test::WindowFixture<gui::tools::planner::Form2, WindowId::Form2> {
    void SetUp() override
    {
        program.Show(WindowId::Form3);
        program.Get<gui::tools::planner::Form2>(WindowId::Form2).SetToday(QDate(2024, 5, 17));
        Open();
        QCursor::setPos(form->mapToGlobal(QPoint(-100, -100)));
        for (const auto& [name, text] : {std::pair{"txtLDeg", "41"}, std::pair{"txtLMin", "5.3"},
                                         std::pair{"txtLoDeg", "71"}, std::pair{"txtLoMin", "30"}})
            ASSERT_TRUE(Type(name, QString::fromLatin1(text)));
        Press(*form, "chkDST");
        Press(*form, "cmdTwilights");
        ASSERT_TRUE(Type("txtTime", QStringLiteral("2130")));
        Press(*form, "CmdView");
        Press(*form, "chkNames");
        test::Settle();
        ASSERT_TRUE(catcher.Texts().isEmpty());
    }
};

TEST_F(PlannerChart, EveryRedrawLooksAsAfterAWholeRepaint)
{
    for (const char* name : {"optStarFinder", "optN", "chkNames", "chkNames", "chkHelper", "chkHelper", "optOverhead",
                             "optTwo", "cmdCW", "optE", "optHorizon", "optW", "chkNames", "chkLimit", "chkThird"}) {
        SCOPED_TRACE(name);
        Press(*form, name);
        test::Settle();
        EXPECT_TRUE(catcher.Texts().isEmpty());
        EXPECT_TRUE(test::ShowsAsRepaintedWhole(*form));
    }
}

TEST_F(PlannerChart, ARedrawRepaintsNoMoreThanTheChart)
{
    // The polar chart: 160 px round the zenith at (349, 399), names beside
    // the dots to the right, compass letters round it.
    const QRect chart(170, 220, 450, 360);
    const QRect table(0, 0, form->width(), 200);
    const auto under = [this](const QWidget* control) {
        return QRect(Canvas()->mapFromGlobal(control->mapToGlobal(QPoint(0, 0))), control->size());
    };
    for (const char* name : {"chkNames", "optN", "optStarFinder", "chkNames"}) {
        SCOPED_TRACE(name);
        // Besides the chart, the surface under the controls that show a new
        // state: the one that loses the focus, and the pressed one (for an
        // option its whole frame, whose other option is unticked).
        QRegion allowed(chart);
        if (const QWidget* focused = QApplication::focusWidget())
            allowed += under(focused);
        QWidget* pressed = form->findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* frame = qobject_cast<QGroupBox*>(pressed->parentWidget()))
            pressed = frame;
        allowed += under(pressed);

        test::PaintedArea painted(Canvas());
        Press(*form, name);
        test::Settle();
        EXPECT_TRUE(painted.area.intersects(chart));
        EXPECT_TRUE(painted.area.subtracted(allowed).isEmpty())
            << "repainted beyond the chart, within " << painted.area.boundingRect().x() << ", "
            << painted.area.boundingRect().y() << " " << painted.area.boundingRect().width() << " x "
            << painted.area.boundingRect().height();
        EXPECT_FALSE(painted.area.intersects(table)) << "the twilight table was repainted";
    }
}

// ---- Work forms -------------------------------------------------------------------

using MethodsWindow = test::WindowFixture<gui::tools::methods::Form8, WindowId::Form8>;

TEST_F(MethodsWindow, EveryFormLooksAsAfterAWholeRepaint)
{
    for (const auto& [name, text] : {std::pair{"txtGHADeg", "30"}, std::pair{"txtDecDeg", "20"},
                                     std::pair{"txtHoDeg", "57"}, std::pair{"txtHoMin", "20.0"},
                                     std::pair{"txtLDeg", "40"}})
        ASSERT_TRUE(Type(name, QString::fromLatin1(text)));
    Choose(*form, "cboDec", "N");
    Choose(*form, "cboL", "N");
    Choose(*form, "cboLo", "W");
    // The second and third presses draw another form over the first.
    const auto retype = [this] { ASSERT_TRUE(Type("txtHoMin", QStringLiteral("31.5"))); };
    const std::pair<const char*, std::function<void()>> presses[] = {
        {"cmdLawOfCosines", {}}, {"cmdNASR", {}}, {"cmdLawOfCosines", retype}, {"cmd249", {}}};
    for (const auto& [button, before] : presses) {
        SCOPED_TRACE(button);
        if (before)
            before();
        Press(*form, button);
        test::Settle();
        EXPECT_TRUE(catcher.Texts().isEmpty());
        EXPECT_TRUE(test::ShowsAsRepaintedWhole(*form));
    }
}

// ---- Drawing on another window --------------------------------------------------

using SailingsWindow = test::WindowFixture<gui::tools::sailings::Form12, WindowId::Form12>;

TEST_F(SailingsWindow, RoutePointsDrawnFromTheSailingsLookAsAfterAWholeRepaint)
{
    Select("optGreatCircle");
    for (const auto& [name, text] : {std::pair{"txtL1Deg", "30"}, std::pair{"txtL1Min", "0"},
                                     std::pair{"txtLo1Deg", "142"}, std::pair{"txtLo1Min", "0"},
                                     std::pair{"txtL2Deg", "35"}, std::pair{"txtL2Min", "0"},
                                     std::pair{"txtLo2Deg", "121"}, std::pair{"txtLo2Min", "0"}})
        ASSERT_TRUE(Type(name, QString::fromLatin1(text)));
    Choose(*form, "cboL1", "N");
    Choose(*form, "cboLo1", "E");
    Choose(*form, "cboL2", "N");
    Choose(*form, "cboLo2", "W");
    Click("cmdCalculate");
    Click("cmdPoints");
    auto& route = program.Get<gui::tools::sailings::frmPointsOnGCR>(WindowId::frmPointsOnGCR);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&route));
    test::Settle();
    EXPECT_TRUE(test::ShowsAsRepaintedWhole(route));

    // A point's latitude below the list, then the list of another route.
    auto* lo = route.findChild<QWidget*>(QStringLiteral("txtLoPointDeg"));
    ASSERT_NE(lo, nullptr);
    QTest::mouseClick(lo, Qt::LeftButton);
    QTest::keyClicks(lo, QStringLiteral("180"));
    Press(route, "cmdWaypoint");
    test::Settle();
    EXPECT_TRUE(test::ShowsAsRepaintedWhole(route));

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ASSERT_TRUE(Type("txtLo2Deg", QStringLiteral("150")));
    Click("cmdCalculate");
    Click("cmdPoints");
    test::Settle();
    EXPECT_TRUE(catcher.Texts().isEmpty());
    EXPECT_TRUE(test::ShowsAsRepaintedWhole(route));
}

} // namespace
