#include "gui/frame/canvas_widget.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using core::frame::Canvas;

QImage Rendered(const Canvas& record)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    gui::frame::CanvasWidget::Render(painter, record);
    return image;
}

int Ink(const QImage& image, int cx, int cy, QRgb colour)
{
    int count = 0;
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x)
            if (image.pixel(x, y) == colour)
                ++count;
    return count;
}

TEST(CanvasWidgetReplay, ArcHasInkOnlyAlongItsSpan)
{
    // A quarter of a circle of 60 px about (100, 100) px, from the right
    // edge up to the top, in a scale with y growing upwards.
    Canvas record(3000, 3000);
    record.SetScaleCorners(-1500, 1500, 1500, -1500);
    record.Arc(0, 0, 900, 0, 2 * std::atan(1.0), {0, 128, 0});
    const QImage image = Rendered(record);
    const QRgb green = qRgb(0, 128, 0);
    EXPECT_GT(Ink(image, 100 + 42, 100 - 42, green), 0) << "45 degrees, up and right";
    EXPECT_EQ(Ink(image, 100 - 42, 100 + 42, green), 0) << "225 degrees, not drawn";
    EXPECT_EQ(Ink(image, 100 - 42, 100 - 42, green), 0) << "135 degrees, not drawn";
}

TEST(CanvasWidgetReplay, FilledCircleIsPaintedInside)
{
    Canvas record(3000, 3000);
    record.SetFillStyle(core::frame::FillStyle::Solid);
    record.SetFillColour({0, 0, 0});
    record.Circle(1500, 1500, 75, {255, 0, 0});
    const QImage image = Rendered(record);
    EXPECT_EQ(image.pixel(100, 100), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(150, 150), qRgb(255, 255, 255));
}

TEST(CanvasWidgetReplay, NearlyStraightArcOfAHugeCircleStillShows)
{
    // The hour circle of a dot next to the polar axis: centre two thousand
    // million twips away, the arc crossing the surface as a straight line.
    Canvas record(3000, 3000);
    const double r = 2.0e9;
    const double half = 1500 / r;
    record.Arc(1500 + r, 1500, r, 4 * std::atan(1.0) - half, 4 * std::atan(1.0) + half, {0, 128, 0});
    const QImage image = Rendered(record);
    int column = 0;
    for (int y = 10; y < 190; ++y)
        if (image.pixel(100, y) == qRgb(0, 128, 0))
            ++column;
    EXPECT_GT(column, 170);
}

} // namespace
