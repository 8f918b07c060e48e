#pragma once

#include "gui/frame/tool_window.h"

#include <QString>

#include <string_view>

namespace gui::help {

/// "Vellomar Help": one button and one text box per help topic. The boxes lie
/// on one another below the three rows of buttons; a topic's button brings
/// its box to the front and turns its own caption bold. The print button opens
/// "Print Help Topics" instead of printing the window.
class Form6 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form6(gui::frame::Program& program);

    /// Bold caption for this topic's button, regular for the others, and its
    /// box in front. Nothing else changes: no text, scroll position, caret or
    /// selection, nor the focus.
    void ShowHelpTopic(std::string_view key);

    /// The text the topic's box holds now, lines ended by CR LF; empty when
    /// the window is not loaded or the key is unknown.
    QString HelpBoxText(std::string_view key) const;

protected:
    void Load(QWidget* surface) override;
    void PrintButton_Click() override;
};

} // namespace gui::help
