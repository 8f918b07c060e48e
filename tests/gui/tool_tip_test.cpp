/*
 * Tests ToolTip, which keeps one text and one rectangle per object and answers hit tests and the
 * toolkit's tip requests. Each test calls CreateToolTip with an owner widget, a text, a number,
 * then x, y, width and height, and then checks the stored state through PointInBounds and
 * GetToolTipText. Other tests send a help event or move the pointer and read QToolTip, whose shown
 * tip is shared by the whole process. Such tests end with QToolTip::hideText so that no later test
 * sees their tip.
 */
#include "gui/frame/tool_tip.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using gui::frame::ToolTip;

// A probe point and whether the rectangle should contain it.
struct Point {
    int x, y;
    bool inside;
};

TEST(ToolTip, HitTestIsHalfOpen)
{
    ToolTip tip;
    EXPECT_EQ(tip.CreateToolTip(nullptr, QStringLiteral("Sirius"), 1, 100, 50, 8, 8), nullptr);
    // With x 100, y 50 and size 8 by 8, the columns 100 to 107 and rows 50 to 57 are inside, so
    // 108 and 58 fall out. With no owner, CreateToolTip gives nullptr, yet the text is still
    // stored.
    for (const Point& p : {Point{100, 50, true}, Point{107, 57, true}, Point{108, 50, false}, Point{100, 58, false},
                           Point{99, 50, false}, Point{100, 49, false}})
        EXPECT_EQ(tip.PointInBounds(p.x, p.y), p.inside) << p.x << "," << p.y;
    EXPECT_EQ(tip.GetToolTipText(), QStringLiteral("Sirius"));
}

TEST(ToolTip, ASecondCreateKeepsTheFirstTip)
{
    QWidget window;
    ToolTip tip;
    const auto* first = tip.CreateToolTip(&window, QStringLiteral("Vega"), 1, 0, 0, 10, 10);
    ASSERT_NE(first, nullptr);
    // The second call hands back the first tip object while taking the new text and rectangle.
    EXPECT_EQ(tip.CreateToolTip(&window, QStringLiteral("Deneb"), 2, 20, 20, 10, 10), first);
    EXPECT_EQ(tip.GetToolTipText(), QStringLiteral("Deneb"));   // the stored text and rectangle are the new ones
    EXPECT_TRUE(tip.PointInBounds(25, 25));
    EXPECT_FALSE(tip.PointInBounds(5, 5));
}

TEST(ToolTip, DestroyWithoutATipChangesNothingAndSetTextKeepsTheRectangle)
{
    ToolTip tip;
    tip.CreateToolTip(nullptr, QStringLiteral("Altair"), 3, 10, 10, 4, 4);
    // Destroying twice with no tip made must leave the stored text alone.
    tip.DestroyToolTip();
    tip.DestroyToolTip();
    EXPECT_EQ(tip.GetToolTipText(), QStringLiteral("Altair"));
    tip.SetToolTipText(QStringLiteral("Rigel"));
    EXPECT_EQ(tip.GetToolTipText(), QStringLiteral("Rigel"));
    EXPECT_TRUE(tip.PointInBounds(13, 13));
    // The rectangle 10, 10, 4 by 4 ends at column 13, so 14 is outside.
    EXPECT_FALSE(tip.PointInBounds(14, 13));
}

TEST(ToolTip, ShowsItsTextOnlyOverItsRectangle)
{
    QWidget window;
    window.resize(200, 200);
    window.show();
    ToolTip tip;
    tip.CreateToolTip(&window, QStringLiteral("Arcturus"), 1, 40, 40, 8, 8);

    QHelpEvent outside(QEvent::ToolTip, QPoint(10, 10), window.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&window, &outside);
    // This only asks that this tip is not shown; another visible tip would not fail it.
    EXPECT_FALSE(QToolTip::isVisible() && QToolTip::text().contains(QStringLiteral("Arcturus")));

    QHelpEvent inside(QEvent::ToolTip, QPoint(44, 44), window.mapToGlobal(QPoint(44, 44)));
    QApplication::sendEvent(&window, &inside);
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Arcturus")));
    QToolTip::hideText();
}

// A tip shows when the pointer rests in its rectangle also while its window
// is not the active one (a chart beside the window being typed in).
TEST(ToolTip, ShowsOnAWindowThatIsNotActive)
{
    QWidget chart;
    chart.resize(200, 200);
    chart.show();
    ToolTip tip;
    tip.CreateToolTip(&chart, QStringLiteral("Canopus"), 1, 40, 40, 20, 20);
    QWidget other;
    other.resize(100, 100);
    other.show();
    // The user clicks the other window, which makes it the active one.
    QTest::mouseClick(&other, Qt::LeftButton);
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(chart.isActiveWindow());

    // Hides any tip still up, so the wait below only sees one raised by this pointer.
    QToolTip::hideText();
    // The pointer comes to rest in the rectangle.
    QTest::mouseMove(&chart, QPoint(45, 45));
    QTest::mouseMove(&chart, QPoint(50, 50));
    // The toolkit's resting delay is under a second.
    for (int i = 0; i < 60 && !QToolTip::isVisible(); ++i)
        QTest::qWait(50);
    // Polling stops at the first visible tip, or after 60 waits of 50 ms, which is 3 seconds.
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Canopus"))) << QToolTip::text().toStdString();
    QToolTip::hideText();
}

TEST(ToolTip, LongTextWrapsAndAmpersandIsLiteral)
{
    QTextDocument doc;
    doc.setHtml(ToolTip::TipText(QStringLiteral("Sun & Moon fix opportunity at civil twilight")));
    QString plain = doc.toPlainText();
    // A wrapped line can come back as U+2028 or as a newline, so both are counted.
    const int breaks = plain.count(QChar::LineSeparator) + plain.count(QLatin1Char('\n'));
    EXPECT_GE(breaks, 1) << plain.toStdString();
    plain.replace(QChar::LineSeparator, QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Turning breaks back into spaces gives the input again, so wrapping only replaced spaces, and
    // '&' survives as a plain character.
    EXPECT_EQ(plain, QStringLiteral("Sun & Moon fix opportunity at civil twilight"));
}

} // namespace
