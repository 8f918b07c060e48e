#pragma once

// What a window really shows after a press repainted only part of it, and
// where it was asked to paint: the on-screen image is the window's backing
// store as the last paints left it, not a fresh rendering as grab() makes.

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QWidget>

namespace test {

/// Runs what a press left waiting, as the event loop does when it comes
/// back: the changes of the drawing surfaces are found, then the windows
/// painted where they changed.
inline void Settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

/// The window as it is on the screen now.
inline QImage OnScreen(QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

/// The window painted whole, anew, as it is on the screen then.
inline QImage RepaintedWhole(QWidget& window)
{
    window.repaint();
    return OnScreen(window);
}

/// Whether the window shows what a repaint of the whole of it shows (taken
/// in this order: the repaint would hide what was there).
inline bool ShowsAsRepaintedWhole(QWidget& window)
{
    const QImage shown = OnScreen(window);
    return shown == RepaintedWhole(window);
}

/// Collects the areas a widget is asked to paint, in its own pixels.
class PaintedArea : public QObject {
public:
    explicit PaintedArea(QWidget* widget) { widget->installEventFilter(this); }
    QRegion area;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            area += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace test
