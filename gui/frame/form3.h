#pragma once

#include "gui/frame/tool_window.h"

namespace gui::frame {

/// The main window: the program's start-up window and its only launcher.
class Form3 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form3(Program& program);

protected:
    void Load(QWidget* surface) override;
};

} // namespace gui::frame
