#include "gui/frame/messages.h"
#include "gui/frame/printing.h"
#include "gui/frame/regular_file.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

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
    QPrinter printer(QPrinter::HighResolution);
    QString pdfFile;
    if (current_ == PdfFileEntry()) {
        pdfFile = askPdfFileName ? askPdfFileName(window) : QString();
        if (pdfFile.isEmpty())
            return false;  // cancelled: nothing to report
        if (const auto problem = RegularFileWriteProblem(pdfFile)) {
            ShowMessage(window, QStringLiteral("The help topics could not be printed to %1: %2.")
                                    .arg(QFileInfo(pdfFile).absoluteFilePath(), *problem));
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
    } else {
        printer.setPrinterName(current_);
    }
    const auto report = [&](const QString& printerReason, const QString& fileReason) {
        const QString target = pdfFile.isEmpty() ? QStringLiteral("on the printer \"%1\"").arg(current_)
                                                 : QStringLiteral("to %1").arg(QFileInfo(pdfFile).absoluteFilePath());
        ShowMessage(window, QStringLiteral("The help topics could not be printed %1: %2.")
                                .arg(target, pdfFile.isEmpty() ? printerReason : fileReason));
    };

    QPainter painter;
    if (!painter.begin(&printer)) {
        report(QStringLiteral("the printer did not accept the job"), QStringLiteral("the file could not be written"));
        return false;
    }
    // The painter's origin is the printable area's corner; each line goes
    // below the last, and a line that would pass the bottom starts a page.
    // Lines are never cut at the right: the font shrinks until the widest fits.
    const QStringList lines = PrintedLines(texts);
    const double pageWidth = printer.width();
    const double pageHeight = printer.height();
    QFont printed(font, &printer);
    const QFontMetricsF given(printed, &printer);
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, given.size(Qt::TextExpandTabs | Qt::TextSingleLine, line).width());
    if (widest > pageWidth && printed.pointSizeF() > 0)
        printed.setPointSizeF(printed.pointSizeF() * pageWidth / widest * 0.99);
    painter.setFont(printed);
    const QFontMetricsF metrics(printed, &printer);
    const double step = metrics.lineSpacing();
    double y = 0;
    bool pageFailed = false;
    for (const QString& line : lines) {
        if (y > 0 && y + step > pageHeight) {
            if (!printer.newPage()) {
                pageFailed = true;
                break;
            }
            y = 0;
        }
        if (!line.isEmpty())
            painter.drawText(QRectF(0, y, pageWidth, step), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, line);
        y += step;
    }
    if (!painter.end() || pageFailed) {
        report(QStringLiteral("the printer did not finish the job"), QStringLiteral("the file could not be written"));
        return false;
    }
    return true;
}

} // namespace gui::frame
