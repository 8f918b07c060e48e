#pragma once

#include "core/frame/field_rules.h"

#include <QString>

#include <initializer_list>
#include <span>
#include <string_view>

class QCheckBox;
class QComboBox;
class QFont;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace gui::frame {

class FieldWidget;

// The builders every window's load step uses to create its controls at their
// design places. Rectangles are in twips, relative to the parent; names become
// the controls' objectNames, by which other windows and the tests find them.

/// A design rectangle: left, top, width and height in twips.
struct Rect {
    int left, top, width, height;
};

/// Places a control at a design rectangle.
void Put(QWidget* control, Rect r);

/// Text between the core's UTF-8 strings and Qt.
QString FromStd(std::string_view text);

/// A caption. Labels are opaque in the window's background colour, so that
/// nothing printed on the window shows through them.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, Rect r, const char* toolTip = nullptr);

/// An entry box of one of the field families; maxLength limits what is typed.
FieldWidget* MakeField(QWidget* parent, const char* name, const core::frame::FieldSpec& spec, int maxLength, Rect r,
                       const char* toolTip = nullptr);

/// The tab stop distance of a multi-line text box in this font: every eight
/// average characters, as a text box sets them. In the font's pixels at the
/// screen's resolution, the unit text layouts take it in on every device, so
/// that a printout keeps a box's tab columns.
double TextBoxTabStop(const QFont& font);

/// A drop-down list with no entry chosen; the opening steps choose one.
QComboBox* MakeList(QWidget* parent, const char* name, std::span<const std::string_view> entries, Rect r);

/// The date's day list cboDay, "1" to "31", no day chosen.
QComboBox* MakeDayList(QWidget* parent, Rect r);
/// The date's month list cboMonth, "Jan" to "Dec" with item data 1 to 12, no
/// month chosen.
QComboBox* MakeMonthList(QWidget* parent, Rect r);

/// A borderless frame without caption that makes the options inside it one
/// group.
QWidget* MakeFrame(QWidget* parent, const char* name, Rect r);

/// A frame with its caption on the border, grouping options.
QGroupBox* MakeCaptionedFrame(QWidget* parent, const char* name, const char* caption, Rect r);

/// Raises every label, option and check box that stands on a captioned frame
/// (lies within it, on the same parent) above that frame, whose face would
/// otherwise hide it: load steps lower their labels under the controls they
/// touch, a frame among them. A caption that only reaches over a frame's edge
/// keeps its place, so that the frame's border stays whole. Runs after every
/// window's load step.
void RaiseCaptionsOntoFrames(QWidget* surface);

/// An underlined caption heading an area of a window.
QLabel* MakeHeading(QWidget* parent, const char* name, const char* caption, Rect r);

/// An option button in a frame, given at its place in the window (r) and
/// placed relative to the frame (frameRect).
QRadioButton* MakeOption(QWidget* frame, const char* name, const char* caption, Rect r, Rect frameRect,
                         const char* toolTip = nullptr);

/// A check box with its caption.
QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* caption, Rect r, const char* toolTip = nullptr);

/// A push button; fontName, when given, replaces the window's font at 8.25 pt.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, Rect r,
                        const char* fontName = nullptr);

/// A fixed design line from (x1, y1) to (x2, y2), twips, horizontal or
/// vertical; it stays above whatever is printed on the window and takes no
/// clicks.
void MakeLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2, int widthPixels = 1);

/// Shows or hides every control of the list.
void SetShown(std::initializer_list<QWidget*> controls, bool shown);

/// Chooses the entry whose text is text, as a program write to the list does
/// (no entry when there is none).
void Choose(QComboBox* list, std::string_view text);

} // namespace gui::frame
