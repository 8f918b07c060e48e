#include "gui/frame/canvas_widget.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using core::frame::Canvas;
using core::frame::Tab;

// Pixels in a rectangle that differ from the background.
int Ink(const QImage& image, const QRect& area, QRgb background)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background)
                ++count;
    return count;
}

// A work-form line at column 5 of the first line and a red line across at
// y = 100 px, x = 100 ... 300 px.
Canvas SampleRecord()
{
    Canvas record(6000, 3000);
    record.SetFont({"Courier New", 8.25});
    record.Print({Tab(5), "WORK FORM"});
    record.Line(1500, 1500, 4500, 1500, {255, 0, 0});
    return record;
}

TEST(CanvasWidget, RendersTextAndLinesWhereTheyWereRecorded)
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        gui::frame::CanvasWidget::Render(painter, SampleRecord());
    }
    const QRgb white = QColor(Qt::white).rgb();
    // "WORK FORM" spans columns 5 to 13: x 28 ... 91 px, y 0 ... 12 px.
    EXPECT_GT(Ink(image, QRect(28, 0, 63, 12), white), 40);
    EXPECT_EQ(Ink(image, QRect(0, 0, 27, 12), white), 0) << "ink left of column 5";
    int red = 0;
    for (int x = 100; x < 300; ++x)
        if (image.pixel(x, 100) == qRgb(255, 0, 0))
            ++red;
    EXPECT_GE(red, 195);
    EXPECT_EQ(Ink(image, QRect(0, 120, 400, 80), white), 0) << "ink where nothing was recorded";
}

TEST(CanvasWidget, CourierNewResolvesToAFixedPitchFace)
{
    const QFont font = gui::frame::CanvasWidget::ToQFont({"Courier New", 8.25, true, true});
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
}

TEST(CanvasWidget, RepaintsFromTheRecordUntilCleared)
{
    QWidget window;
    window.resize(400, 200);
    auto* canvas = new gui::frame::CanvasWidget(&window);
    canvas->setGeometry(0, 0, 400, 200);
    canvas->Replay(SampleRecord());
    EXPECT_EQ(canvas->Record().WidthTwips(), 6000);

    // Two grabs, as after being covered and shown again, give the same image.
    const QImage first = canvas->grab().toImage();
    const QImage second = canvas->grab().toImage();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.pixelColor(200, 100), QColor(Qt::red));

    canvas->Record().Clear();
    canvas->update();
    EXPECT_NE(canvas->grab().toImage().pixelColor(200, 100), QColor(Qt::red));
}

TEST(CanvasWidget, ClicksGoThroughToTheControls)
{
    QWidget window;
    window.resize(400, 200);
    auto* button = new QPushButton("cmdCalculate", &window);
    button->setGeometry(10, 10, 100, 30);
    auto* canvas = new gui::frame::CanvasWidget(&window);
    canvas->setGeometry(0, 0, 400, 200);
    canvas->raise();  // even above the button it takes no click
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QSignalSpy clicked(button, &QPushButton::clicked);
    EXPECT_EQ(window.childAt(50, 25), button);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(50, 25));
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
