#pragma once

#include "gui/frame/tool_window.h"

#include <QPointer>

class QComboBox;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::sailings {

/// "Points on Great Circle Route": the points of the sailings window's last
/// great-circle route at every whole 5 deg of longitude with the rhumb lines
/// between them (drawn here by the sailings window's "Points on Great Circle
/// Route"), and "Point Latitude", the great circle's latitude at a longitude
/// the user types.
class frmPointsOnGCR : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit frmPointsOnGCR(gui::frame::Program& program);

    /// The drawing surface the list is printed on (loads the window hidden).
    gui::frame::CanvasWidget* Canvas();

    /// A great-circle Calculate of the sailings window: the list and the
    /// point longitude emptied (the window loaded hidden when it was not).
    void ClearRoute();

    /// "Point Latitude".
    void cmdWaypoint_Click();

protected:
    void Load(QWidget* surface) override;

private:
    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<gui::frame::FieldWidget> txtLoPointDeg_, txtLoPointMin_;
    QPointer<QComboBox> cboLoPoint_;
};

} // namespace gui::tools::sailings
