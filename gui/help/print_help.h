#pragma once

#include "gui/frame/tool_window.h"

#include <QStringList>

class QComboBox;

namespace gui::help {

/// "Print Help Topics": prints one help topic's text, or the eighteen
/// printable topics one after another, on the application printer, taking
/// the texts from the help window's boxes (loading that window hidden when it
/// is closed). Tides and Currents are never printed.
class frmPrintHelp : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit frmPrintHelp(gui::frame::Program& program);

    /// The texts the selected entry prints, in their order, as the help
    /// window's boxes hold them.
    QStringList SelectedTexts();

protected:
    void Load(QWidget* surface) override;

private:
    void PrintHelpTopics();

    QComboBox* cboPrintHelpList_ = nullptr;
};

} // namespace gui::help
