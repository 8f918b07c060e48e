/*
 * Builds each window's controls at their design places. Every Make function creates the widget
 * under its parent and sets the objectName by which it is found. Most also set an optional tool
 * tip, and all place the widget through Put, which turns the twip rectangle into pixels. Lists are
 * filled and then left with no entry chosen. RaiseCaptionsOntoFrames runs over a finished surface
 * and restacks the captions that lie on captioned frames, while SetShown and Choose act on
 * controls already built.
 */
#include "gui/frame/controls.h"

#include "core/frame/twips.h"
#include "gui/frame/field_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>

namespace gui::frame {

using core::frame::TwipsToPixels;

void Put(QWidget* control, Rect r)
{
    // Each of the four twip values is converted on its own, so the pixel width is
    // TwipsToPixels(width), not the difference of two converted edges.
    control->setGeometry(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
                         TwipsToPixels(r.height));
}

// The size is passed explicitly because a string_view need not end in a terminating zero.
QString FromStd(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// For example, an average character width of 6.5 pixels gives a tab stop every 52 pixels.
double TextBoxTabStop(const QFont& font) { return 8 * QFontMetricsF(font).averageCharWidth(); }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, Rect r, const char* toolTip)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAutoFillBackground(true);
    if (toolTip)
        label->setToolTip(QString::fromUtf8(toolTip));
    Put(label, r);
    return label;
}

FieldWidget* MakeField(QWidget* parent, const char* name, const core::frame::FieldSpec& spec, int maxLength, Rect r,
                       const char* toolTip)
{
    auto* field = new FieldWidget(spec, parent);
    field->setObjectName(QString::fromLatin1(name));
    // FieldWidget stores any length of zero or less as 0, which its length rule treats as no
    // limit.
    field->setMaxLength(maxLength);
    if (toolTip)
        field->setToolTip(QString::fromUtf8(toolTip));
    Put(field, r);
    return field;
}

QComboBox* MakeList(QWidget* parent, const char* name, std::span<const std::string_view> entries, Rect r)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    for (const std::string_view entry : entries)
        list->addItem(FromStd(entry));
    // A QComboBox selects its first entry when one is added to an empty list; index -1 undoes that
    // choice.
    list->setCurrentIndex(-1);
    Put(list, r);
    return list;
}

QComboBox* MakeDayList(QWidget* parent, Rect r)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("cboDay"));
    // Days carry no item data, unlike months, so they are read by their text.
    for (int day = 1; day <= 31; ++day)
        list->addItem(QString::number(day));
    list->setCurrentIndex(-1);
    Put(list, r);
    return list;
}

QComboBox* MakeMonthList(QWidget* parent, Rect r)
{
    static constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("cboMonth"));
    for (int m = 0; m < 12; ++m)
        list->addItem(FromStd(kMonths[m]), m + 1);
    list->setCurrentIndex(-1);
    Put(list, r);
    return list;
}

QWidget* MakeFrame(QWidget* parent, const char* name, Rect r)
{
    auto* frame = new QWidget(parent);
    frame->setObjectName(QString::fromLatin1(name));
    Put(frame, r);
    return frame;
}

QGroupBox* MakeCaptionedFrame(QWidget* parent, const char* name, const char* caption, Rect r)
{
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setAutoFillBackground(true);
    Put(frame, r);
    return frame;
}

void RaiseCaptionsOntoFrames(QWidget* surface)
{
    const auto isCaption = [](const QWidget* w) {
        return qobject_cast<const QLabel*>(w) || qobject_cast<const QRadioButton*>(w) ||
               qobject_cast<const QCheckBox*>(w);
    };
    // findChildren searches all descendants, so frames nested inside other frames are handled
    // against their own parent's children.
    for (QGroupBox* frame : surface->findChildren<QGroupBox*>()) {
        // A parent's children are listed in stacking order, the lowest first.
        const QObjectList siblings = frame->parentWidget()->children();
        const qsizetype at = siblings.indexOf(frame);
        QWidget* above = nullptr;  // drawn next above the frame
        // Only widget children count; other QObject children between them are skipped.
        for (qsizetype i = at + 1; i < siblings.size() && !above; ++i)
            above = qobject_cast<QWidget*>(siblings[i]);
        for (qsizetype i = 0; i < at; ++i) {
            auto* caption = qobject_cast<QWidget*>(siblings[i]);
            // Only siblings below the frame are candidates, and only those lying wholly within it,
            // so a caption crossing the frame's border stays beneath it.
            if (!caption || !isCaption(caption) || !frame->geometry().contains(caption->geometry()))
                continue;
            // Just above the frame, in the order they had, and still under
            // whatever was drawn over the frame.
            if (above)
                caption->stackUnder(above);
            else
                caption->raise();
        }
    }
}

QLabel* MakeHeading(QWidget* parent, const char* name, const char* caption, Rect r)
{
    QLabel* label = MakeLabel(parent, name, QString::fromUtf8(caption), r);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

QRadioButton* MakeOption(QWidget* frame, const char* name, const char* caption, Rect r, Rect frameRect,
                         const char* toolTip)
{
    auto* option = new QRadioButton(QString::fromUtf8(caption), frame);
    option->setObjectName(QString::fromLatin1(name));
    if (toolTip)
        option->setToolTip(QString::fromUtf8(toolTip));
    // Options are parented to the frame, so the frame's offset is subtracted; an option at left
    // 600 in a frame at left 480 lands 120 twips inside it.
    Put(option, {r.left - frameRect.left, r.top - frameRect.top, r.width, r.height});
    return option;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* caption, Rect r, const char* toolTip)
{
    auto* check = new QCheckBox(QString::fromUtf8(caption), parent);
    check->setObjectName(QString::fromLatin1(name));
    if (toolTip)
        check->setToolTip(QString::fromUtf8(toolTip));
    Put(check, r);
    return check;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, Rect r, const char* fontName)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    if (fontName) {
        QFont font(QString::fromLatin1(fontName));
        font.setPointSizeF(8.25);
        button->setFont(font);
    }
    Put(button, r);
    return button;
}

void MakeLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2, int widthPixels)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    // Clicks pass through the line to the controls beneath it.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, Qt::black);
    line->setPalette(pal);
    const int left = TwipsToPixels(std::min(x1, x2));
    const int top = TwipsToPixels(std::min(y1, y2));
    // Equal x values give a vertical line and anything else a horizontal one; adding 1 covers both
    // end points, so y 100 to 400 becomes TwipsToPixels(300)+1 pixels tall.
    if (x1 == x2)
        line->setGeometry(left, top, widthPixels, TwipsToPixels(std::abs(y2 - y1)) + 1);
    else
        line->setGeometry(left, top, TwipsToPixels(std::abs(x2 - x1)) + 1, widthPixels);
}

void SetShown(std::initializer_list<QWidget*> controls, bool shown)
{
    for (QWidget* control : controls)
        control->setVisible(shown);
}

// findText matches exact, case-sensitive text and returns -1 when nothing matches, which clears
// the selection.
void Choose(QComboBox* list, std::string_view text) { list->setCurrentIndex(list->findText(FromStd(text))); }

} // namespace gui::frame
