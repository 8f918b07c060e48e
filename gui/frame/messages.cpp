#include "gui/frame/messages.h"

#include "core/frame/app_info.h"

#include <QApplication>
#include <QMessageBox>

namespace gui::frame {

namespace {

std::function<void()>& BeepObserver()
{
    static std::function<void()> observer;
    return observer;
}

} // namespace

void ShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(core::frame::kAppTitle), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text, DefaultAnswer defaultAnswer)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(core::frame::kAppTitle), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void Beep()
{
    if (BeepObserver())
        BeepObserver()();
    QApplication::beep();
}

void SetBeepObserver(std::function<void()> observer) { BeepObserver() = std::move(observer); }

} // namespace gui::frame
