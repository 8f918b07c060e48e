#pragma once

#include "core/tools/sight_reduction/saved_sights.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/tool_window.h"

#include <QPointer>

#include <array>

class QCheckBox;
class QPushButton;

namespace gui::tools::sight_reduction {

/// "Establish Fix": the ten most recent saved sights with a tick box each,
/// and the least-squares fix of the ticked ones under them.
///
/// The store of saved sights belongs to the Sight Reduction window (Form1),
/// whose window object lives for the whole run; Form1's "Establish Fix"
/// passes it in with EstablishFix, and this window keeps reading that store.
class Form4 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form4(gui::frame::Program& program);

    /// Form1's "Establish Fix" on this window: hides and unticks the ten
    /// boxes, shows the window, shows one box per listed sight, prints the
    /// list and forms the fix entries FixData1 ... 10 in `store`. The store
    /// must outlive this window object (Form1's does).
    void EstablishFix(core::tools::sight_reduction::SavedSights& store);

    /// The window's drawing surface while loaded, else null.
    gui::frame::CanvasWidget* Canvas() const { return canvas_; }

protected:
    void Load(QWidget* surface) override;

private:
    /// "Calculate Fix".
    void cmdFix_Click();

    core::tools::sight_reduction::SavedSights* store_ = nullptr;
    /// Read when no store was handed over yet: nothing saved.
    core::tools::sight_reduction::SavedSights noStore_;
    QPointer<gui::frame::CanvasWidget> canvas_;
    std::array<QPointer<QCheckBox>, core::tools::sight_reduction::kFixEntryCount> checks_;
};

} // namespace gui::tools::sight_reduction
