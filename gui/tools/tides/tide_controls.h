#pragma once

#include "gui/frame/controls.h"

class QLineEdit;
class QWidget;

// The controls the tide and current worksheets share: free-text boxes and the
// grey boxes that echo the substation. (The date lists and the captioned frame
// of the method options are gui::frame's.)
namespace gui::tools::tides {

/// A free-text box (the location, the reference station).
QLineEdit* MakeTextBox(QWidget* parent, const char* name, gui::frame::Rect r);

/// A grey (E0E0E0), disabled box that only shows what another box echoes
/// into it.
QLineEdit* MakeEchoBox(QWidget* parent, const char* name, gui::frame::Rect r);

/// Copies every change of source's text into echo (the substation echo).
void Echo(QLineEdit* source, QLineEdit* echo);

} // namespace gui::tools::tides
