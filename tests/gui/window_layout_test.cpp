#include "gui/frame/program.h"
#include "gui/frame/tool_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Every caption of every window must be whole in the design's fonts: a label,
// option or check box whose text is wider or taller than its control shows
// the text cut. With VELLOMAR_SCREENSHOTS set to a folder, each window's
// picture is saved there too, for looking at.
namespace {

using gui::frame::AllDesigns;
using gui::frame::Program;
using gui::frame::ToolWindow;

/// "Form1.lblDate "Date"" for a failure message.
std::string Where(const char* window, const QWidget& control, const QString& text)
{
    return std::string(window) + "." + control.objectName().toStdString() + " \"" + text.toStdString() + "\" is cut";
}

/// The room a label's text needs inside its control, in pixels.
QSize LabelTextSize(const QLabel& label)
{
    if (!label.pixmap().isNull() || label.text().isEmpty())
        return {};
    QString text = label.text();
    if (label.textFormat() != Qt::PlainText && Qt::mightBeRichText(text))
        return {};  // rich text wraps in its own layout
    text.remove(QLatin1Char('&'));
    const QFontMetrics metrics(label.font());
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    if (label.wordWrap())
        return metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text).size();
    return metrics.size(Qt::TextExpandTabs, text);
}

/// The room an option's or check box's indicator and caption need.
QSize ButtonTextSize(const QAbstractButton& button)
{
    if (button.text().isEmpty())
        return {};
    QString text = button.text();
    text.remove(QLatin1Char('&'));
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle* style = button.style();
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                             &option, &button);
    const int spacing = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                                           &option, &button);
    const QFontMetrics metrics(button.font());
    const QSize textSize = metrics.size(Qt::TextShowMnemonic, text);
    return {indicator + spacing + textSize.width(), textSize.height()};
}

TEST(WindowLayout, EveryCaptionFitsItsControl)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const QString shots = qEnvironmentVariable("VELLOMAR_SCREENSHOTS");
    {
        Program program{[] {}};
        for (const auto& design : AllDesigns()) {
            ToolWindow& window = program.Loaded(design.id);
            for (const QLabel* label : window.findChildren<QLabel*>()) {
                const QSize need = LabelTextSize(*label);
                EXPECT_LE(need.width(), label->contentsRect().width())
                    << Where(design.name, *label, label->text());
                EXPECT_LE(need.height(), label->contentsRect().height() + 2)
                    << Where(design.name, *label, label->text());
                const QRect used(label->mapTo(&window, QPoint(0, 0)), need);
                EXPECT_TRUE(need.isEmpty() || window.rect().contains(used))
                    << Where(design.name, *label, label->text()) << " by the window's edge";
            }
            for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
                if (!qobject_cast<const QRadioButton*>(button) && !qobject_cast<const QCheckBox*>(button))
                    continue;
                const QSize need = ButtonTextSize(*button);
                EXPECT_LE(need.width(), button->width()) << Where(design.name, *button, button->text());
                const QRect used(button->mapTo(&window, QPoint(0, 0)), QSize(need.width(), button->height()));
                EXPECT_TRUE(window.rect().contains(used)) << Where(design.name, *button, button->text())
                                                          << " by the window's edge";
            }
            // A text box without scroll bars shows its lines as written: none
            // wider than the box, all of them inside its height.
            for (const QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>()) {
                if (box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                    continue;
                const QFontMetrics metrics(box->font());
                const int margin = static_cast<int>(std::ceil(box->document()->documentMargin()));
                const QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
                for (const QString& line : lines)
                    EXPECT_LE(metrics.horizontalAdvance(line), box->contentsRect().width() - 2 * margin)
                        << Where(design.name, *box, line);
                EXPECT_LE(static_cast<int>(lines.size()) * metrics.lineSpacing(), box->contentsRect().height() - 2 * margin)
                    << design.name << "." << box->objectName().toStdString() << " runs past its bottom edge";
            }
            if (!shots.isEmpty()) {
                window.show();
                window.grab().save(QDir(shots).filePath(QString::fromLatin1(design.name) + QStringLiteral(".png")));
                window.hide();
            }
        }
    }
    QDir::setCurrent(previous);
}

TEST(WindowLayout, TheDesignFacesAreTheOnesDrawn)
{
    Program program{[] {}};
    ToolWindow& window = program.Loaded(gui::frame::WindowId::Form1);
    // fonts-wine's faces are loaded by the program itself; where they are
    // missing the layouts fall back to wider faces.
    EXPECT_EQ(QFontInfo(window.font()).family(), QStringLiteral("Tahoma"));
}

} // namespace
