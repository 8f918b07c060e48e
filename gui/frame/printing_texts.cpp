#include "gui/frame/printing.h"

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
