#include "gui/frame/messages.h"

#include "core/frame/app_info.h"
#include "gui/frame/application.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QStyle>

#include <utility>

namespace gui::frame {

namespace {

std::function<void()>& BeepObserver()
{
    static std::function<void()> observer;
    return observer;
}

/// The width the window manager's title bar needs to show the box's whole
/// title: the title in the title-bar font, beside the four buttons a bar may
/// carry (window menu, minimise, maximise, close), with the gaps around the
/// title taking about one button more. Where the platform does not say which
/// font its title bars use, its default font stands in, which is no smaller.
int TitleBarWidth(const QWidget& box)
{
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    const int button = box.style()->pixelMetric(QStyle::PM_TitleBarButtonSize, nullptr, &box);
    return title.horizontalAdvance(box.windowTitle()) + 5 * button;
}

/// The toolkit sizes a message box by its text alone, and a short text under
/// our long title leaves the title cut short in the bar. The row of buttons
/// spans the box, so holding it at the title's width holds the box there.
void FitTitle(QMessageBox& box)
{
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (!buttons || !box.layout())
        return;
    const QMargins margins = box.layout()->contentsMargins();
    buttons->setMinimumWidth(TitleBarWidth(box) - margins.left() - margins.right());
}

} // namespace

void ShowMessage(QWidget* parent, const QString& text)
{
    const HoldDiscards hold;
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(core::frame::kAppTitle), text, QMessageBox::Ok,
                    parent);
    FitTitle(box);
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text, DefaultAnswer defaultAnswer)
{
    const HoldDiscards hold;
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(core::frame::kAppTitle), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    FitTitle(box);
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
