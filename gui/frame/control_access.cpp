#include "gui/frame/control_access.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace gui::frame {

QWidget* FindControl(const QWidget* window, const QString& name)
{
    return window ? window->findChild<QWidget*>(name) : nullptr;
}

bool WriteControl(const QWidget* window, const QString& name, const QString& text)
{
    QWidget* control = FindControl(window, name);
    // A combo box's own line edit is its child, not a control of the window.
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            list->setCurrentIndex(index);
            return true;
        }
        if (!list->isEditable())
            return false;
        list->setEditText(text);
        return true;
    }
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setText(text);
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
