#include "dialog_catcher.h"
#include "text_ink.h"
#include "gui/frame/program.h"
#include "gui/frame/tool_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Every caption of every window must be whole in the design's fonts: a label,
// option or check box whose text is wider or taller than its control shows
// the text cut; and it must show on its window, not lie under a frame. With
// VELLOMAR_SCREENSHOTS set to a folder, each window's picture is saved there
// too, for looking at.
namespace {

using gui::frame::AllDesigns;
using gui::frame::Design;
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

/// Every label, option, check box and frame of the window that is shown with
/// a caption leaves its ink in the window's picture: a caption lying under a
/// frame shows the frame's face instead, and a frame's border is cut where a
/// caption lies over it. With a folder in VELLOMAR_SCREENSHOTS the picture
/// is saved there as shot.png.
void ExpectCaptionsShow(const char* name, QWidget& window, const std::string& state, const QString& shot)
{
    const QImage picture = window.grab().toImage();
    if (const QString shots = qEnvironmentVariable("VELLOMAR_SCREENSHOTS"); !shots.isEmpty())
        picture.save(QDir(shots).filePath(shot + QStringLiteral(".png")));
    for (QWidget* control : window.findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            text = label->text();
        else if (qobject_cast<const QRadioButton*>(control) || qobject_cast<const QCheckBox*>(control))
            text = static_cast<const QAbstractButton*>(control)->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            text = frame->title();
        if (text.isEmpty() || !control->isVisibleTo(&window))
            continue;
        const test::InkShown ink = test::MeasureInkShown(picture, window, *control);
        EXPECT_GT(ink.inked, 0) << name << "." << control->objectName().toStdString() << " draws no ink";
        EXPECT_EQ(ink.shown, ink.inked) << name << "." << control->objectName().toStdString() << " \""
                                        << text.toStdString() << "\" shows " << ink.shown << " of its " << ink.inked
                                        << " inked pixels " << state;
    }
}

TEST(WindowLayout, EveryShownCaptionShowsOnItsWindow)
{
    using enum gui::frame::WindowId;
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    {
        test::DialogCatcher catcher;
        Program program{[] {}};
        program.Show(Form3);
        for (const auto& design : AllDesigns()) {
            program.Show(design.id);
            ExpectCaptionsShow(design.name, program.Window(design.id), "as opened",
                               QString::fromLatin1(design.name) + QStringLiteral("-opened"));
        }

        // Captions hidden at opening show with the controls of a method, a
        // list or a chart: each state reached by the click that leads there.
        struct Click {
            gui::frame::WindowId window;
            const char* control;
        };
        constexpr Click kClicks[] = {
            {Form8, "cmd214"}, {Form8, "optdt"},  {Form8, "optdtL"},    {Form8, "cmdNASR"},
            {Form8, "cmd229"}, {Form8, "cmd211"}, {Form8, "chkSadler"}, {Form8, "cmdSTable"},
            {Form8, "cmd208"}, {Form8, "cmdLawOfCosines"},
            {Form2, "cmdTwilights"}, {Form2, "CmdView"},
        };
        for (const Click& click : kClicks) {
            ToolWindow& window = program.Window(click.window);
            auto* control = window.findChild<QAbstractButton*>(QString::fromLatin1(click.control));
            ASSERT_NE(control, nullptr) << click.control;
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
            const char* name = Design(click.window).name;
            ExpectCaptionsShow(name, window, std::string("after ") + click.control,
                               QString::fromLatin1(name) + QStringLiteral("-") + QString::fromLatin1(click.control));
        }
        // Every option chooses what its window shows: each in turn, where
        // the states above left it shown.
        for (const auto& design : AllDesigns()) {
            ToolWindow& window = program.Window(design.id);
            for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
                if (!option->isVisibleTo(&window) || !option->isEnabled())
                    continue;
                QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
                ExpectCaptionsShow(design.name, window, "after " + option->objectName().toStdString(),
                                   QString::fromLatin1(design.name) + QStringLiteral("-") + option->objectName());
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
