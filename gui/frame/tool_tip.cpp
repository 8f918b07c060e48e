/*
 * Shows a text as a window's tool tip while the mouse is inside one rectangle of that window.
 * ToolTip stores the rectangle, text and parent. CreateToolTip makes a TipWindow only on its first
 * call with a parent, and that TipWindow keeps its own copies of the rectangle and text. Later
 * text changes therefore go through SetToolTipText, which destroys the TipWindow and builds a new
 * one. TipWindow filters its parent's tool-tip events and answers only those inside the rectangle.
 * TipText wraps the text at spaces by pixel width before it is shown.
 */
#include "gui/frame/tool_tip.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QStringList>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace gui::frame {

/// The tip itself: watches its window's tool-tip requests and answers those
/// that fall in its rectangle.
class TipWindow : public QObject {
public:
    TipWindow(QWidget* parent, core::frame::TipRect rect, QString text)
        : parent_(parent), rect_(rect), text_(std::move(text))
    {
        parent_->installEventFilter(this);
        // The toolkit asks for tips only over the active window unless told
        // otherwise; a tip shows whether or not its window is active.
        parent_->window()->setAttribute(Qt::WA_AlwaysShowToolTips);
    }
    ~TipWindow() override
    {
        // The parent is held through a QPointer, so if the window was deleted first this is null
        // and no filter is left to remove.
        if (parent_)
            parent_->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning false passes the event on, so other filters and the widget itself still see
        // it.
        if (watched != parent_ || event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        // A point outside lets another tip on the same window, or the widget's own tip, answer
        // instead.
        if (!rect_.PointInBounds(help->pos().x(), help->pos().y()))
            return false;
        // Given to showText, this area makes the toolkit hide the tip once the mouse leaves the
        // rectangle.
        const QRect area(rect_.left, rect_.top, rect_.right - rect_.left, rect_.bottom - rect_.top);
        QToolTip::showText(help->globalPos(), ToolTip::TipText(text_), parent_, area);
        return true;
    }

private:
    QPointer<QWidget> parent_;
    core::frame::TipRect rect_;
    QString text_;
};

ToolTip::ToolTip() = default;
ToolTip::~ToolTip() { DestroyToolTip(); }

QColor ToolTip::GetDefaultBalloonColor() { return QToolTip::palette().color(QPalette::ToolTipBase); }
QColor ToolTip::GetDefaultTextColor() { return QToolTip::palette().color(QPalette::ToolTipText); }
QColor ToolTip::GetDefaultBorderColor() { return QColor(64, 64, 64); }

const TipWindow* ToolTip::CreateToolTip(QWidget* parent, const QString& text, int toolId, int x, int y, int width,
                                        int height)
{
    rect_ = core::frame::TipRect::FromSize(x, y, width, height);
    text_ = text;
    // A later call only updates the stored rectangle and text; a tip that already exists keeps the
    // ones it was made with.
    if (!tip_ && parent) {
        tip_ = std::make_unique<TipWindow>(parent, rect_, text_);
        parent_ = parent;
        toolId_ = toolId;
    }
    return tip_.get();
}

void ToolTip::DestroyToolTip() { tip_.reset(); }

void ToolTip::SetToolTipText(const QString& text)
{
    DestroyToolTip();
    // The stored edges are turned back into a position and size; with a null parent no new tip is
    // made.
    CreateToolTip(parent_, text, toolId_, rect_.left, rect_.top, rect_.right - rect_.left, rect_.bottom - rect_.top);
}

QString ToolTip::TipText(const QString& text)
{
    constexpr int kMaxWidthPixels = 80;
    const QFontMetrics metrics(QToolTip::font());
    QStringList lines;
    QString line;
    // Only spaces separate words, and runs of spaces collapse; a line break stays inside its word.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // Words are added greedily; the first word of a line is never moved, so a single word
        // wider than 80 pixels still stands alone on an overlong line.
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > kMaxWidthPixels) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty())
        lines << line;
    // As plain text made rich: "&" and "<" show as themselves.
    return Qt::convertFromPlainText(lines.join(QLatin1Char('\n')), Qt::WhiteSpaceNormal);
}

} // namespace gui::frame
