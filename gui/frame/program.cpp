#include "gui/frame/program.h"

#include "gui/frame/field_widget.h"
#include "gui/frame/tool_window.h"

#include <QCoreApplication>

namespace gui::frame {

Program::Program(std::function<void()> onEnd)
    : onEnd_(onEnd ? std::move(onEnd) : [] { QCoreApplication::quit(); })
{
    // The first windows have no entry box: their access keys act at the key
    // all the same.
    EnsureLeaveGuard();
}

Program::~Program()
{
    // Released in the table's order, as at the end of the program.
    for (auto& w : windows_)
        w.reset();
}

ToolWindow& Program::Window(WindowId id)
{
    auto& slot = windows_[static_cast<std::size_t>(id)];
    if (!slot)
        slot = MakeWindow(*this, id);
    return *slot;
}

ToolWindow& Program::Loaded(WindowId id)
{
    ToolWindow& w = Window(id);
    w.EnsureLoaded();
    return w;
}

Printing& Program::Printer()
{
    if (!printing_)
        printing_ = std::make_unique<Printing>();
    return *printing_;
}

ToolWindow* Program::Existing(WindowId id) const { return windows_[static_cast<std::size_t>(id)].get(); }

void Program::Show(WindowId id)
{
    ToolWindow& w = Loaded(id);
    if (w.isMinimized())
        w.showNormal();
    else
        w.show();
    w.raise();
    w.activateWindow();
}

void Program::EndIfLastWindow()
{
    int shown = 0;
    for (const auto& d : AllDesigns()) {
        if (!d.counted)
            continue;
        const ToolWindow* w = Existing(d.id);
        if (w && w->IsLoaded() && w->isVisible())
            ++shown;
    }
    if (shown != 1)
        return;

    // Everything still on the screen (a satellite window) goes with the
    // program; no other window's closing runs, so nothing is asked or saved.
    ended_ = true;
    for (auto& w : windows_)
        if (w && w->isVisible())
            w->hide();
    onEnd_();
}

} // namespace gui::frame
