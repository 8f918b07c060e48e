#pragma once

#include "core/tools/sight_reduction/meridian_diagram.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/tool_window.h"

#include <QPointer>

#include <array>
#include <functional>

class QRadioButton;

namespace gui::tools::sight_reduction {

/// "Projection on the Plane of the Celestial Meridian": draws the last
/// reduced sight, of the Sight Reduction window or of the methods workbench,
/// on the plane of the observer's meridian, with a colour legend and the
/// choice between "Ellipses" and "Circles" for the great circles.
class Form22 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form22(gui::frame::Program& program);

    /// Clears the window and draws `sight` in the selected mode (loading the
    /// controls first when the window is not loaded; showing it is the
    /// caller's). A sight whose dot falls outside the meridian circle shows
    /// "Bad sight.  Check data." over the frame, the equator, the polar axis
    /// and the two parallels. The sight is kept as the one drawn last.
    void DisplayMerDiag(const core::tools::sight_reduction::MeridianSight& sight);

    /// A window that reduces sights, as the option buttons see it: whether it
    /// made the last reduction (its FlagSRFLoCNASR is -1) and its "Meridian
    /// Diagram" command, which marks it as the drawn window, shows this window
    /// and calls DisplayMerDiag with its results.
    struct SightSource {
        std::function<bool()> madeLastReduction;
        std::function<void()> cmdMerDiag_Click;
    };
    enum class SourceWindow { Form1, Form8 };
    /// Registers the Sight Reduction window's or the workbench's source.
    void SetSightSource(SourceWindow window, SightSource source);

    /// The sight drawn last (zeros before the first drawing).
    const core::tools::sight_reduction::MeridianSight& LastSight() const { return lastSight_; }
    /// The window's drawing surface while loaded, else null.
    gui::frame::CanvasWidget* Canvas() const { return canvas_; }

protected:
    void Load(QWidget* surface) override;

private:
    /// Both options redraw from the window that made the last reduction.
    void optEllipse_Click();
    void optCircle_Click();
    void RedrawFromLastReduction();

    core::tools::sight_reduction::MeridianSight lastSight_;
    std::array<SightSource, 2> sources_;
    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<QRadioButton> optEllipse_, optCircle_;
};

/// A window's "Meridian Diagram" after it has set the FlagMD marks: shows
/// Form22 (creating and loading it on first use) and draws `sight` on it.
void ShowMeridianDiagram(gui::frame::Program& program, const core::tools::sight_reduction::MeridianSight& sight);

} // namespace gui::tools::sight_reduction
