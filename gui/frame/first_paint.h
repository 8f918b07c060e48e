#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace gui::frame {

/// Start-up measurement. When the environment variable VELLOMAR_FIRST_PAINT
/// is set, the window's first paint, once drawn and handed to the screen,
/// writes the monotonic clock in nanoseconds to standard output and ends the
/// run. Header-only so that the empty window it is compared with measures
/// itself with the very same code and nothing else of the program.
class FirstPaintReport : public QObject {
public:
    static void WatchIfAsked(QWidget& window)
    {
        if (qEnvironmentVariableIsSet("VELLOMAR_FIRST_PAINT"))
            window.installEventFilter(new FirstPaintReport(&window));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The paint event comes before the drawing; the posted call runs
            // once the whole window is drawn and flushed.
            QTimer::singleShot(0, this, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit FirstPaintReport(QObject* parent) : QObject(parent) {}
    bool seen_ = false;
};

} // namespace gui::frame
