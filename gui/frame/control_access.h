#pragma once

#include <QString>

class QWidget;

// Writing into another window's controls by their names, as one window hands
// values to another. A control the target does not have is skipped, so a
// window can be written before all of its controls exist.
namespace gui::frame {

/// The control called name among window's children (its current controls),
/// or null.
QWidget* FindControl(const QWidget* window, const QString& name);

/// Sets a control's value as the program would set it:
/// - an entry box (QLineEdit) takes text, which runs its change check when the
///   text differs (a disabled box takes it too);
/// - a list (QComboBox) selects its entry whose text equals text exactly; an
///   editable list with no such entry shows text in its edit field, a
///   drop-down list with none stays as it was. Its handlers run when the
///   selection changes.
/// A control that has its window's keyboard is left with its whole text
/// selected, as at the window's opening, so that the next keys replace the
/// value handed to it rather than join it.
/// Returns false, having changed nothing, when there is no such control, it is
/// of another kind, or a drop-down list has no such entry.
bool WriteControl(const QWidget* window, const QString& name, const QString& text);

/// Selects the whole text of an entry box (QLineEdit) or of a list one can
/// type into (an editable QComboBox), so that what is typed next replaces
/// it; other controls, and null, are left alone.
void SelectWholeText(QWidget* control);

/// Selects an option button (or ticks a check box) as a click would: an
/// enabled one is clicked, so its clicked and toggled handlers run; a
/// disabled one is set, which runs its toggled handlers. One already selected
/// is left alone. Returns false when there is no such button.
bool SelectOption(const QWidget* window, const QString& name);

} // namespace gui::frame
