#pragma once

#include "gui/frame/tool_window.h"

class QComboBox;

namespace gui::frame {

/// Chooses the application printer for the rest of the run.
class frmSelectPrinter : public ToolWindow {
    Q_OBJECT
public:
    explicit frmSelectPrinter(Program& program);

    /// Makes the named installed printer the application printer.
    bool SelectPrinter(const QString& name);

protected:
    void Load(QWidget* surface) override;

private:
    void cmdOKButton_Click();

    QComboBox* cboPrinterList_ = nullptr;
};

} // namespace gui::frame
