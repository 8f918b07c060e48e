#pragma once

#include "gui/frame/tool_window.h"

#include <QPointer>

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::calculators {

/// "Length of a degree": the lengths of a degree of latitude and of
/// longitude at the typed latitude, on the sphere and on the WGS84 spheroid.
/// No button: the table is reprinted at every valid change of the latitude
/// and whenever the window becomes the active window.
class Form18 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form18(gui::frame::Program& program);
    ~Form18() override;

    /// Reads the latitude and prints the table (nothing for a latitude the
    /// boxes mark out of range).
    void LengthOfDegree();

protected:
    void Load(QWidget* surface) override;
    bool event(QEvent* event) override;

private:
    void ClearTable();

    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<gui::frame::FieldWidget> txtLDeg_, txtLMin_;
};

} // namespace gui::tools::calculators
