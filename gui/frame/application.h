#pragma once

#include <QApplication>

#include <functional>

namespace gui::frame {

/// The program's application object. It holds what a closing window discards
/// for as long as any event is being handled: a handler may run a loop below
/// it, a drag's among the toolkit's own, inside which the window closes, and
/// the handler goes on with its control once that loop returns.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

/// While alive, the controls a closing window discards are kept, not deleted,
/// because the code below may still use them. Held by every event being
/// handled, and by every message box, which may come up where no event is
/// being handled.
class HoldDiscards {
public:
    HoldDiscards();
    ~HoldDiscards();
    HoldDiscards(const HoldDiscards&) = delete;
    HoldDiscards& operator=(const HoldDiscards&) = delete;
};

/// Runs step at once when nothing holds discards, else as the last hold ends,
/// back in the outermost code that held them.
void WhenNothingHolds(std::function<void()> step);

} // namespace gui::frame
