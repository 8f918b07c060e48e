/*
 * Builds the free-text and grey echo line edits the tide worksheets place, links one box's text
 * into another, and writes fill-ins into field boxes. MakeEchoBox starts from MakeTextBox, so both
 * get the same name and placement.
 */
#include "gui/tools/tides/tide_controls.h"

#include "gui/frame/field_widget.h"

#include <QLineEdit>
#include <QPalette>
#include <QPointer>

namespace gui::tools::tides {

QLineEdit* MakeTextBox(QWidget* parent, const char* name, gui::frame::Rect r)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    gui::frame::Put(box, r);
    return box;
}

QLineEdit* MakeEchoBox(QWidget* parent, const char* name, gui::frame::Rect r)
{
    QLineEdit* box = MakeTextBox(parent, name, r);
    box->setEnabled(false);
    QPalette pal = box->palette();
    const QColor grey(0xE0, 0xE0, 0xE0);
    // The box is disabled and so draws from the Disabled group; Active and Inactive are set too,
    // so it stays grey if it is ever enabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, grey);
    box->setPalette(pal);
    return box;
}

void Echo(QLineEdit* source, QLineEdit* echo)
{
    // The lambda checks this guard and skips the write once the echo box is gone.
    const QPointer<QLineEdit> target(echo);
    QObject::connect(source, &QLineEdit::textChanged, echo, [target](const QString& text) {
        if (target)
            target->setText(text);
    });
}

void Fill(gui::frame::FieldWidget* box, const std::string& text)
{
    const QString value = gui::frame::FromStd(text);
    // An unchanged fill-in is skipped, so the box's change rule runs only on a real change; a null
    // box is ignored.
    if (box && box->text() != value)
        box->setText(value);
}

} // namespace gui::tools::tides
