#include "gui/frame/control_access.h"

#include "gui/frame/field_widget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

namespace gui::frame {

QWidget* FindControl(const QWidget* window, const QString& name)
{
    return window ? window->findChild<QWidget*>(name) : nullptr;
}

namespace {

/// A value written into the box where the window's keyboard waits.
void SelectIfItHasTheKeyboard(QWidget* control)
{
    if (control && control->window()->focusWidget() == control)
        SelectWholeText(control);
}

} // namespace

void SelectWholeText(QWidget* control)
{
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        if (QLineEdit* text = list->lineEdit())
            text->selectAll();
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->selectAll();
    }
}

bool WriteControl(const QWidget* window, const QString& name, const QString& text)
{
    // The handlers that a write runs may close the target window.
    QPointer<QWidget> control = FindControl(window, name);
    // A combo box's own line edit is its child, not a control of the window.
    if (auto* list = qobject_cast<QComboBox*>(control.data())) {
        const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            list->setCurrentIndex(index);
            SelectIfItHasTheKeyboard(control);
            return true;
        }
        if (!list->isEditable())
            return false;
        list->setEditText(text);
        SelectIfItHasTheKeyboard(control);
        return true;
    }
    if (auto* box = qobject_cast<QLineEdit*>(control.data())) {
        // An entry box counts the write as the program's also where it holds the text already.
        if (auto* field = qobject_cast<FieldWidget*>(box))
            field->setText(text);
        else
            box->setText(text);
        SelectIfItHasTheKeyboard(control);
        return true;
    }
    return false;
}

bool SelectOption(const QWidget* window, const QString& name)
{
    auto* button = qobject_cast<QAbstractButton*>(FindControl(window, name));
    if (!button)
        return false;
    if (button->isChecked())
        return true;
    if (button->isEnabled())
        button->click();
    else
        button->setChecked(true);
    return true;
}

} // namespace gui::frame
