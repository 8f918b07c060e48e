#include "gui/help/print_help.h"

#include "gui/frame/controls.h"
#include "gui/frame/program.h"
#include "gui/help/form6.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <string_view>

namespace gui::help {

namespace {

using gui::frame::Rect;
using gui::frame::WindowId;

struct Entry {
    const char* text;
    int item;
    std::string_view key;  // empty for "All"
};

// The list is not sorted: its order and item numbers are fixed.
constexpr std::array<Entry, 19> kEntries{{
    {"All", 1, {}},
    {"60D=ST", 2, "60DST"},
    {"Arcs and Times", 3, "ArcTime"},
    {"CTS/SOA", 4, "CTS_SOA"},
    {"Distance by 2 Bearings", 5, "TwoBearings"},
    {"Distances", 6, "Distances"},
    {"Favorite Places", 7, "Favorites"},
    {"General", 8, "General"},
    {"Navigation Mathematics", 9, "Interpolate"},
    {"Length of Degree", 10, "Length"},
    {"SR Methods and Fix", 11, "LoCNASR"},
    {"MoBoard", 12, "MoBoard"},
    {"Noon Sight", 13, "Noon"},
    {"Sight Averaging", 14, "Averaging"},
    {"Sight Planner", 15, "Plan"},
    {"Sight Reduction and Fix", 16, "SRF"},
    {"The Sailings", 17, "Sailings"},
    {"TVMDC", 18, "TVMDC"},
    {"Yellow Pages (Increment and Corrections)", 19, "Yellow"},
}};

// "All" prints in this order, which is neither the list's nor the buttons'.
constexpr std::array<std::string_view, 18> kAllOrder{
    "General", "Plan",     "SRF",       "Noon",      "Yellow",      "LoCNASR", "Averaging", "CTS_SOA", "MoBoard",
    "TwoBearings", "ArcTime", "Sailings", "Distances", "Interpolate", "60DST",   "TVMDC",     "Length",  "Favorites",
};

} // namespace

frmPrintHelp::frmPrintHelp(gui::frame::Program& program) : ToolWindow(program, WindowId::frmPrintHelp) {}

void frmPrintHelp::Load(QWidget* surface)
{
    ToolWindow::Load(surface);
    gui::frame::MakeLabel(surface, "Label1", QStringLiteral("Select which Help topic to print"),
                          Rect{240, 240, 4440, 255});
    cboPrintHelpList_ = new QComboBox(surface);
    cboPrintHelpList_->setObjectName(QStringLiteral("cboPrintHelpList"));
    cboPrintHelpList_->setEditable(false);
    cboPrintHelpList_->setMaxVisibleItems(static_cast<int>(kEntries.size()));
    for (const Entry& entry : kEntries)
        cboPrintHelpList_->addItem(QString::fromLatin1(entry.text), entry.item);
    gui::frame::Put(cboPrintHelpList_, Rect{240, 600, 4440, 315});

    // Neither button is pressed by Enter or Escape from elsewhere; each
    // takes Enter only while it has the focus, as every push button does.
    QPushButton* ok = gui::frame::MakeButton(surface, "cmdOKButton", "OK", Rect{960, 1560, 1215, 375});
    QPushButton* cancel = gui::frame::MakeButton(surface, "CancelButton", "&Cancel", Rect{2745, 1560, 1215, 375});
    connect(ok, &QPushButton::clicked, this, &frmPrintHelp::PrintHelpTopics);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    setTabOrder(cboPrintHelpList_, ok);
    setTabOrder(ok, cancel);

    cboPrintHelpList_->setCurrentText(QStringLiteral("All"));
    cboPrintHelpList_->setFocus();
}

QStringList frmPrintHelp::SelectedTexts()
{
    if (!cboPrintHelpList_)
        return {};
    const int item = cboPrintHelpList_->currentData().toInt();
    // The help window's boxes hold the texts; reading them loads the window,
    // hidden, when the user has closed it.
    auto& help = static_cast<Form6&>(Owner().Loaded(WindowId::Form6));
    QStringList texts;
    if (item == 1) {
        for (std::string_view key : kAllOrder)
            texts << help.HelpBoxText(key);
    } else {
        for (const Entry& entry : kEntries)
            if (entry.item == item)
                texts << help.HelpBoxText(entry.key);
    }
    return texts;
}

void frmPrintHelp::PrintHelpTopics()
{
    const QStringList texts = SelectedTexts();
    // The help boxes' font: the texts' lines were broken to fit it.
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    if (!texts.isEmpty())
        Owner().Printer().PrintTexts(this, texts, font);
    close();
}

} // namespace gui::help
