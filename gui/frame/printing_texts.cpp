#include "gui/frame/printing.h"

#include "gui/frame/controls.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>

namespace gui::frame {

namespace {

/// The lines the texts print as: each text followed by one more line break,
/// so that consecutive texts that end with a break have an empty line
/// between them.
QStringList PrintedLines(const QStringList& texts)
{
    QString all;
    for (const QString& text : texts) {
        all += text;
        all += QLatin1Char('\n');
    }
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = all.split(QLatin1Char('\n'));
    lines.removeLast();  // what follows the last break is not yet a line
    return lines;
}

} // namespace

bool Printing::PrintTexts(QWidget* window, const QStringList& texts, const QFont& font)
{
    const QString what = QStringLiteral("The help topics");
    QPrinter printer(QPrinter::HighResolution);
    QString pdfFile;
    if (!Aim(window, printer, pdfFile, what))
        return false;
    const auto report = [&](const QString& printerReason, const QString& fileReason) {
        Report(window, pdfFile, pdfFile.isEmpty() ? printerReason : fileReason, what);
    };

    QPainter painter;
    if (!painter.begin(&printer)) {
        report(QStringLiteral("the printer did not accept the job"), QStringLiteral("the file could not be written"));
        return false;
    }
    // The painter's origin is the printable area's corner; each line goes
    // below the last, and a line that would pass the bottom starts a page.
    // The font keeps its size throughout: a line wider than the printable
    // width wraps at the right margin, as the help box wraps it, rather than
    // shrinking the document to fit it.
    const double pageWidth = printer.width();
    const double pageHeight = printer.height();
    const QFont printed(font, &printer);
    painter.setFont(printed);
    const double step = QFontMetricsF(printed, &printer).lineSpacing();
    QTextOption option;
    option.setTabStopDistance(TextBoxTabStop(font));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    double y = 0;
    bool pageFailed = false;
    for (const QString& line : PrintedLines(texts)) {
        QTextLayout layout(line, printed, &printer);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(pageWidth);
            row.setPosition(QPointF(0, 0));  // each row is drawn at its own place below
        }
        layout.endLayout();
        // An empty line lays out as one empty row, which only moves down.
        for (int i = 0; i < layout.lineCount(); ++i) {
            if (y > 0 && y + step > pageHeight) {
                if (!printer.newPage()) {
                    pageFailed = true;
                    break;
                }
                y = 0;
            }
            layout.lineAt(i).draw(&painter, QPointF(0, y));
            y += step;
        }
        if (pageFailed)
            break;
    }
    if (!painter.end() || pageFailed) {
        report(QStringLiteral("the printer did not finish the job"), QStringLiteral("the file could not be written"));
        return false;
    }
    return true;
}

} // namespace gui::frame
