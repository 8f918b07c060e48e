#pragma once

#include "gui/frame/tool_window.h"

namespace gui::frame {

/// The about box: title, version, the list of tools and the warning.
class frmAbout : public ToolWindow {
    Q_OBJECT
public:
    explicit frmAbout(Program& program);

protected:
    void Load(QWidget* surface) override;
};

/// The credits window, opened from the about box; it neither counts nor
/// keeps the program alive.
class frmCredits : public ToolWindow {
    Q_OBJECT
public:
    explicit frmCredits(Program& program);

protected:
    void Load(QWidget* surface) override;
};

} // namespace gui::frame
