#pragma once

#include "gui/frame/printing.h"
#include "gui/frame/window_design.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>

namespace gui::frame {

class ToolWindow;

/// The program's set of windows: creates each on its first reference, shows
/// them, and ends the program when the last counted window closes.
class Program : public QObject {
    Q_OBJECT
public:
    /// onEnd runs when the program must end; the default quits the event loop.
    explicit Program(std::function<void()> onEnd = {});
    ~Program() override;

    /// The window object, created (not loaded, not shown) on first reference.
    ToolWindow& Window(WindowId id);
    /// The window object with its controls loaded, for a window that writes
    /// into another's controls; the target stays hidden if it was.
    ToolWindow& Loaded(WindowId id);
    /// The window object if it was ever created, else null. Creates nothing.
    ToolWindow* Existing(WindowId id) const;

    template <class T>
    T& Get(WindowId id) { return static_cast<T&>(Window(id)); }

    /// Creates and loads the window as needed, shows it modeless, restores it
    /// when minimised and brings it to the front.
    void Show(WindowId id);

    /// The end-of-program rule: counts the counted windows that are loaded and
    /// shown (minimised ones too); when only the closing one is, every window
    /// is released and the program ends. Creates or loads no window.
    void EndIfLastWindow();
    bool Ended() const { return ended_; }

    /// The application printer, for every print button and the help printing.
    /// Made on first use: asking for the system's printers loads the print
    /// system's support and calls its server, which the main window needs not.
    Printing& Printer();

private:
    std::array<std::unique_ptr<ToolWindow>, kWindowCount> windows_;
    std::function<void()> onEnd_;
    std::unique_ptr<Printing> printing_;
    bool ended_ = false;
};

/// Makes the concrete window object of an id; windows without their own
/// class yet are plain ToolWindows with their design look.
std::unique_ptr<ToolWindow> MakeWindow(Program& program, WindowId id);

} // namespace gui::frame
