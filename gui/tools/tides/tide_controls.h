#pragma once

#include "gui/frame/controls.h"

#include <string>

class QLineEdit;
class QWidget;
namespace gui::frame {
class FieldWidget;
}

// The controls the tide and current worksheets share: free-text boxes, the
// grey boxes that echo the substation, and the fill-ins of their entry boxes.
// (The date lists and the captioned frame of the method options are
// gui::frame's.)
namespace gui::tools::tides {

/// A free-text box (the location, the reference station).
QLineEdit* MakeTextBox(QWidget* parent, const char* name, gui::frame::Rect r);

/// A grey (E0E0E0), disabled box that only shows what another box echoes
/// into it.
QLineEdit* MakeEchoBox(QWidget* parent, const char* name, gui::frame::Rect r);

/// Copies every change of source's text into echo (the substation echo).
void Echo(QLineEdit* source, QLineEdit* echo);

/// Writes a fill-in into a box, which runs the box's change rule, only where
/// the text changes.
void Fill(gui::frame::FieldWidget* box, const std::string& text);

} // namespace gui::tools::tides
