#include "gui/frame/messages.h"

#include "core/frame/app_info.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QStyle>

#include <utility>
#include <vector>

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

/// How many message boxes are up now (one may come up inside another's
/// event loop), and what waits for the last of them to close.
struct MessagesUp {
    int count = 0;
    std::vector<std::function<void()>> waiting;
};

MessagesUp& Up()
{
    static MessagesUp up;
    return up;
}

/// Counts a message box as up for as long as it lives.
class MessageUp {
public:
    MessageUp() { ++Up().count; }
    ~MessageUp()
    {
        if (--Up().count > 0)
            return;
        for (const std::function<void()>& step : std::exchange(Up().waiting, {}))
            step();
    }
    MessageUp(const MessageUp&) = delete;
    MessageUp& operator=(const MessageUp&) = delete;
};

} // namespace

void WhenNoMessageUp(std::function<void()> step)
{
    if (Up().count == 0)
        step();
    else
        Up().waiting.push_back(std::move(step));
}

void ShowMessage(QWidget* parent, const QString& text)
{
    const MessageUp up;
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(core::frame::kAppTitle), text, QMessageBox::Ok,
                    parent);
    FitTitle(box);
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text, DefaultAnswer defaultAnswer)
{
    const MessageUp up;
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
