#include "gui/help/form6.h"

#include "core/help/help_topics.h"
#include "gui/frame/controls.h"
#include "gui/frame/program.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <array>

namespace gui::help {

namespace {

using core::help::HelpTopic;
using gui::frame::FromStd;
using gui::frame::Rect;

// Layout, twips. Three rows of buttons along the top; the first row leaves
// room for the print button at its right-hand end. The boxes fill the rest
// of the window's client area.
constexpr int kRowTops[] = {0, 353, 705};
constexpr int kButtonHeight = 375;
constexpr int kYellowHeight = 360;
constexpr int kFirstRowWidth = 11100;  // up to the print button
constexpr int kRowWidth = 11415;
constexpr int kBoxTop = 1080;
constexpr int kBoxHeight = 8625 - kBoxTop;
constexpr int kBoxWidth = 11400;
constexpr int kWideBoxWidth = 11415;  // Tides and Currents

QString ButtonName(std::string_view key) { return QStringLiteral("cmdHelp") + FromStd(key); }
QString BoxName(std::string_view key) { return QStringLiteral("txtHelp") + FromStd(key); }

bool UsesWindowFont(std::string_view key) { return key == "Tides" || key == "Currents"; }

int ButtonsInRow(int row)
{
    int count = 0;
    for (const HelpTopic& topic : core::help::HelpTopics())
        if (topic.row == row)
            ++count;
    return count;
}

} // namespace

Form6::Form6(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form6) {}

void Form6::Load(QWidget* surface)
{
    ToolWindow::Load(surface);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);

    for (const HelpTopic& topic : core::help::HelpTopics()) {
        const int width = (topic.row == 1 ? kFirstRowWidth : kRowWidth) / ButtonsInRow(topic.row);
        const Rect r{(topic.place - 1) * width, kRowTops[topic.row - 1], width,
                     topic.key == "Yellow" ? kYellowHeight : kButtonHeight};
        const QByteArray name = ButtonName(topic.key).toLatin1();
        const QByteArray caption = FromStd(topic.caption).toUtf8();
        QPushButton* button = gui::frame::MakeButton(surface, name.constData(), caption.constData(), r,
                                                     UsesWindowFont(topic.key) ? nullptr : "Tahoma");
        const std::string_view key = topic.key;  // the table's storage lives for the run
        connect(button, &QPushButton::clicked, this, [this, key] { ShowHelpTopic(key); });

        auto* box = new QPlainTextEdit(surface);
        box->setObjectName(BoxName(topic.key));
        box->setFont(tahoma);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(topic.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        box->setTabStopDistance(gui::frame::TextBoxTabStop(tahoma));
        QString text = QString::fromUtf8(core::help::HelpText(topic.key));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        box->setPlainText(text);
        if (topic.readOnly) {
            // Read-only boxes still scroll, select and copy, with the mouse
            // and the keyboard.
            box->setReadOnly(true);
            box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        }
        gui::frame::Put(box, Rect{0, kBoxTop, UsesWindowFont(topic.key) ? kWideBoxWidth : kBoxWidth, kBoxHeight});
    }
    ShowHelpTopic("General");
}

void Form6::ShowHelpTopic(std::string_view key)
{
    QWidget* surface = Surface();
    if (!surface || !core::help::FindHelpTopic(key))
        return;
    for (const HelpTopic& topic : core::help::HelpTopics()) {
        if (auto* button = surface->findChild<QPushButton*>(ButtonName(topic.key))) {
            QFont font = button->font();
            font.setBold(topic.key == key);
            button->setFont(font);
        }
    }
    // Only the front box is shown: a box behind it would otherwise take the
    // focus on Tab. A hidden box keeps its scroll position, caret, selection
    // and edits.
    QWidget* front = surface->findChild<QPlainTextEdit*>(BoxName(key));
    if (front) {
        front->show();
        front->raise();
    }
    for (const HelpTopic& topic : core::help::HelpTopics())
        if (topic.key != key)
            if (auto* box = surface->findChild<QPlainTextEdit*>(BoxName(topic.key)))
                box->hide();
}

QString Form6::HelpBoxText(std::string_view key) const
{
    const QWidget* surface = Surface();
    if (!surface || !core::help::FindHelpTopic(key))
        return {};
    const auto* box = surface->findChild<QPlainTextEdit*>(BoxName(key));
    if (!box)
        return {};
    QString text = box->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void Form6::PrintButton_Click() { Owner().Show(gui::frame::WindowId::frmPrintHelp); }

} // namespace gui::help
