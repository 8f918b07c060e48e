#pragma once

#include "gui/frame/controls.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

// The controls the tide and current worksheets share: the record-only date
// lists, free-text boxes, the grey boxes that echo the substation, and the
// captioned frame of the method options.
namespace gui::tools::tides {

/// A free-text box (the location, the reference station).
QLineEdit* MakeTextBox(QWidget* parent, const char* name, gui::frame::Rect r);

/// A grey (E0E0E0), disabled box that only shows what another box echoes
/// into it.
QLineEdit* MakeEchoBox(QWidget* parent, const char* name, gui::frame::Rect r);

/// The day list "1" to "31", no day chosen.
QComboBox* MakeDayList(QWidget* parent, gui::frame::Rect r);
/// The month list "Jan" to "Dec" with item data 1 to 12, no month chosen.
QComboBox* MakeMonthList(QWidget* parent, gui::frame::Rect r);

/// A frame with its caption on the border, grouping the method options.
QGroupBox* MakeCaptionedFrame(QWidget* parent, const char* name, const char* caption, gui::frame::Rect r);

/// Copies every change of source's text into echo (the substation echo).
void Echo(QLineEdit* source, QLineEdit* echo);

} // namespace gui::tools::tides
