#pragma once

// How much ink a text leaves on a window: bold drawn with thick strokes
// leaves far more than the regular face, not only a wider word; and whether
// the ink a control draws shows on its window at all.

#include "core/frame/twips.h"
#include "gui/frame/canvas_widget.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include <cmath>

namespace test {

struct TextInk {
    int width = 0;         ///< pixels from the leftmost to the rightmost column with ink
    long long amount = 0;  ///< the darkness (255 less the grey) of the text's pixels, summed
};

/// The ink in `area` of a picture on a light ground (a button's shading is
/// lighter than any pixel of its text that counts).
inline TextInk MeasureInk(const QImage& image, const QRect& area)
{
    TextInk ink;
    int left = -1, right = -1;
    const QRect inside = area.intersected(image.rect());
    for (int x = inside.left(); x <= inside.right(); ++x) {
        bool column = false;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            const int darkness = 255 - qGray(image.pixel(x, y));
            if (darkness > 64)
                ink.amount += darkness;
            column = column || darkness > 96;
        }
        if (column) {
            left = left < 0 ? x : left;
            right = x;
        }
    }
    ink.width = left < 0 ? 0 : right - left + 1;
    return ink;
}

/// Of the pixels a control inks when drawn alone, those its window's picture
/// shows inked at least as dark (give or take antialiasing): a control drawn
/// over by a sibling shows that sibling's face there instead.
struct InkShown {
    int inked = 0;
    int shown = 0;
};

inline InkShown MeasureInkShown(const QImage& picture, const QWidget& window, QWidget& control)
{
    const QImage alone = control.grab().toImage();
    const QPoint at = control.mapTo(&window, QPoint(0, 0));
    InkShown ink;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            const int darkness = 255 - qGray(alone.pixel(x, y));
            if (darkness <= 64)
                continue;
            ++ink.inked;
            const QPoint p = at + QPoint(x, y);
            if (picture.rect().contains(p) && 255 - qGray(picture.pixel(p)) >= darkness - 48)
                ++ink.shown;
        }
    }
    return ink;
}

/// The ink of one text of a canvas as its window shows it: the window's
/// picture over the text's line, from where the text starts to where it ends
/// as drawn.
inline TextInk InkOnCanvas(QWidget& window, const gui::frame::CanvasWidget& canvas,
                           const core::frame::CanvasText& text)
{
    const QFont font = gui::frame::CanvasWidget::ToQFont(text.font);
    const QFontMetricsF metrics(font);
    const QPoint origin = canvas.mapTo(&window, QPoint(0, 0));
    const QRect area(origin.x() + static_cast<int>(std::floor(core::frame::TwipsToPixelsF(text.xTwips))),
                     origin.y() + static_cast<int>(std::floor(core::frame::TwipsToPixelsF(text.yTwips))),
                     static_cast<int>(std::ceil(metrics.horizontalAdvance(QString::fromStdString(text.text)))),
                     static_cast<int>(std::ceil(metrics.height())));
    return MeasureInk(window.grab().toImage(), area);
}

/// The same text drawn alone in the same font, not bold, on white.
inline TextInk InkOfRegular(core::frame::CanvasText text)
{
    text.font.bold = false;
    text.xTwips = 150;
    text.yTwips = 0;
    core::frame::Canvas record(15000, 600);
    record.SetFont(text.font);
    record.SetCurrentX(text.xTwips);
    record.Print({text.text});
    QImage image(1000, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    gui::frame::CanvasWidget::Render(painter, record);
    painter.end();
    return MeasureInk(image, image.rect());
}

} // namespace test
