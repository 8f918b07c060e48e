#pragma once

#include "core/frame/tool_tip_rect.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

namespace gui::frame {

class TipWindow;

/// One text tied to one rectangle of a window. With a parent window the text
/// shows as the window's tool tip while the mouse rests in the rectangle,
/// whether or not that window is the active one;
/// without one the object is only a hit-test record (PointInBounds,
/// GetToolTipText). Destroying the object removes its tip.
class ToolTip {
public:
    ToolTip();
    ~ToolTip();
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    static QColor GetDefaultBalloonColor();
    static QColor GetDefaultTextColor();
    static QColor GetDefaultBorderColor();

    /// The point in the parent's client pixels, against the stored rectangle.
    bool PointInBounds(int x, int y) const { return rect_.PointInBounds(x, y); }

    /// Stores the rectangle and text (always); the first call with a parent
    /// also makes the tip, which keeps the rectangle and text registered then.
    /// Returns the tip (null when there is none).
    const TipWindow* CreateToolTip(QWidget* parent, const QString& text, int toolId, int x, int y, int width,
                                   int height);
    /// Removes the tip, if any; the stored rectangle, text and parent stay.
    void DestroyToolTip();
    /// A new tip over the same rectangle with this text (or, without a
    /// parent, only the stored text changes).
    void SetToolTipText(const QString& text);
    QString GetToolTipText() const { return text_; }

    /// The text as the tip shows it: wrapped at word breaks to lines of at
    /// most 80 pixels where it can be, an ampersand shown as an ampersand.
    static QString TipText(const QString& text);

private:
    std::unique_ptr<TipWindow> tip_;
    QPointer<QWidget> parent_;
    int toolId_ = 0;
    core::frame::TipRect rect_;
    QString text_;
};

} // namespace gui::frame
