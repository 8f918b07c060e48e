#pragma once

#include "core/tools/sight_reduction/saved_sights.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/tool_window.h"

#include <QPointer>

#include <array>

class QCheckBox;

namespace core::tools::methods {
class Workbench;
}

namespace gui::tools::methods {

/// "Establish LoC Fix": the ten most recent law-of-cosines sights saved on
/// the methods workbench, with a tick box each, and the least-squares fix of
/// the ticked ones under them.
///
/// The saved sights and the fix entries belong to the workbench (Form8),
/// whose window object lives for the whole run; its "Establish Fix" passes
/// it in with EstablishFix, and this window keeps reading the entries that
/// press formed until the next one.
class Form11 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form11(gui::frame::Program& program);

    /// Form8's "Establish Fix" on this window: hides and unticks the ten
    /// boxes, shows the window, forms the fix entries FixData1 ... 10 from
    /// the store as it is, shows one box per listed sight and prints the
    /// list. The workbench must outlive this window object (Form8's does).
    void EstablishFix(core::tools::methods::Workbench& bench);

    /// "Calculate Fix".
    void cmdFix_Click();

    /// The window's drawing surface while loaded, else null.
    gui::frame::CanvasWidget* Canvas() const { return canvas_; }

protected:
    void Load(QWidget* surface) override;

private:
    core::tools::methods::Workbench* bench_ = nullptr;
    QPointer<gui::frame::CanvasWidget> canvas_;
    std::array<QPointer<QCheckBox>, core::tools::sight_reduction::kFixEntryCount> checks_;
};

} // namespace gui::tools::methods
