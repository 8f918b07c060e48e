#include "gui/frame/select_printer.h"

#include "gui/frame/messages.h"
#include "gui/frame/printing.h"
#include "gui/frame/program.h"

#include <QComboBox>
#include <QPushButton>

namespace gui::frame {

frmSelectPrinter::frmSelectPrinter(Program& program) : ToolWindow(program, WindowId::frmSelectPrinter) {}

bool frmSelectPrinter::SelectPrinter(const QString& name) { return Owner().Printer().SelectPrinter(name); }

void frmSelectPrinter::Load(QWidget* surface)
{
    ToolWindow::Load(surface);
    cboPrinterList_ = new QComboBox(surface);
    cboPrinterList_->setObjectName(QStringLiteral("cboPrinterList"));
    cboPrinterList_->setEditable(true);
    cboPrinterList_->setInsertPolicy(QComboBox::NoInsert);
    Place(cboPrinterList_, 120, 120, 4455, 315);

    // Built afresh at each opening; the application printer's entry is
    // preselected (the last of equal names wins).
    const Printing& printing = Owner().Printer();
    int current = -1;
    const QStringList names = printing.InstalledPrinters();
    for (int i = 0; i < names.size(); ++i) {
        cboPrinterList_->addItem(names[i]);
        if (names[i] == printing.ApplicationPrinter())
            current = i;
    }
    cboPrinterList_->setCurrentIndex(current);
    if (current < 0)
        cboPrinterList_->setEditText(QString());

    auto* ok = new QPushButton(QStringLiteral("OK"), surface);
    ok->setObjectName(QStringLiteral("cmdOKButton"));
    Place(ok, 4680, 120, 1215, 375);
    connect(ok, &QPushButton::clicked, this, &frmSelectPrinter::cmdOKButton_Click);

    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), surface);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    Place(cancel, 4680, 600, 1215, 375);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

void frmSelectPrinter::cmdOKButton_Click()
{
    const QString name = cboPrinterList_->currentText();
    // A name that matches no printer must not look like a success: say so and
    // let the user choose again.
    if (!SelectPrinter(name)) {
        ShowMessage(this, QStringLiteral("No printer named \"%1\" is installed.").arg(name));
        return;
    }
    close();
}

} // namespace gui::frame
