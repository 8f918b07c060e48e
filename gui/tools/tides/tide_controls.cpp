#include "gui/tools/tides/tide_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>

#include <string_view>

namespace gui::tools::tides {

namespace {

constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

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
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, grey);
    box->setPalette(pal);
    return box;
}

QComboBox* MakeDayList(QWidget* parent, gui::frame::Rect r)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("cboDay"));
    for (int day = 1; day <= 31; ++day)
        list->addItem(QString::number(day));
    list->setCurrentIndex(-1);
    gui::frame::Put(list, r);
    return list;
}

QComboBox* MakeMonthList(QWidget* parent, gui::frame::Rect r)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("cboMonth"));
    for (int m = 0; m < 12; ++m)
        list->addItem(gui::frame::FromStd(kMonths[m]), m + 1);
    list->setCurrentIndex(-1);
    gui::frame::Put(list, r);
    return list;
}

QGroupBox* MakeCaptionedFrame(QWidget* parent, const char* name, const char* caption, gui::frame::Rect r)
{
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setAutoFillBackground(true);
    gui::frame::Put(frame, r);
    return frame;
}

void Echo(QLineEdit* source, QLineEdit* echo)
{
    const QPointer<QLineEdit> target(echo);
    QObject::connect(source, &QLineEdit::textChanged, echo, [target](const QString& text) {
        if (target)
            target->setText(text);
    });
}

} // namespace gui::tools::tides
