#pragma once

#include "gui/frame/tool_window.h"

#include <QPointer>

class QPushButton;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::tides {

/// "Vertical Clearances": the clearance under an overhead object, the actual
/// clearance over the boat and the depth under the keel at the height of tide
/// of the desired time, each printed as its formula. Opened only by the
/// height-of-tide window, which writes its last complete height into
/// txtHeight; closing discards the boxes and the results.
class Form25 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form25(gui::frame::Program& program);
    ~Form25() override;

    /// "Calculate &Vertical Clearances": both parts from whatever the boxes hold.
    void cmdCalcVert_Click();
    /// "&Clear": the surface and all seven boxes.
    void cmdClear_Click();

protected:
    void Load(QWidget* surface) override;

private:
    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<gui::frame::FieldWidget> txtHeight_, txtCH_, txtMTR_, txtMTL_, txtBH_, txtCD_, txtDraft_;
    QPointer<QPushButton> cmdCalcVert_, cmdClear_;
};

} // namespace gui::tools::tides
