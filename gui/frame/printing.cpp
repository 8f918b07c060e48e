/*
 * Keeps the application printer's name and prints a window's screen image either on that printer
 * or into a PDF file. PrintWindowImage captures the window and lets Aim point a QPrinter at the
 * printer or at a file asked for through askPdfFileName. It then sizes the picture in twips with
 * core::frame::LayOutWindowImage and draws it. Each failure becomes one message from Report naming
 * the file or printer. current_ is set at construction and changes only through SelectPrinter.
 */
#include "gui/frame/printing.h"

#include "core/frame/print_layout.h"
#include "gui/frame/messages.h"
#include "gui/frame/regular_file.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace gui::frame {
namespace {

// The window with its title bar and border, as the screen shows it; where the
// platform cannot grab the screen (no window manager frame, an off-screen
// platform), the window's own rendering.
QPixmap CaptureWindow(QWidget* window)
{
    // The offscreen platform has no real screen to grab, so it goes straight to the widget's own
    // rendering.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        if (QScreen* screen = window->screen()) {
            const QRect frame = window->frameGeometry();
            // Window id 0 grabs from the whole screen, so the frame's global position is made
            // relative to this screen; a frame at x 2000 on a screen starting at x 1920 is grabbed
            // from x 80.
            QPixmap shot = screen->grabWindow(0, frame.x() - screen->geometry().x(), frame.y() - screen->geometry().y(),
                                              frame.width(), frame.height());
            // Only a shot of the frame's full size in device pixels is kept; a null or differently
            // sized one falls back to grab(), which has no title bar or border.
            if (!shot.isNull() && shot.size() == frame.size() * shot.devicePixelRatio())
                return shot;
        }
    }
    return window->grab();
}

} // namespace

Printing::Printing()
{
    askPdfFileName = [](QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Print to PDF file"), QString(),
                                            QStringLiteral("PDF files (*.pdf)"));
    };
    const QString system = QPrinterInfo::defaultPrinterName();
    // InstalledPrinters is never empty because it adds the PDF entry, so value(0) always yields a
    // name here.
    current_ = system.isEmpty() ? InstalledPrinters().value(0) : system;
}

QString Printing::PdfFileEntry() { return QStringLiteral("PDF file"); }

QStringList Printing::InstalledPrinters() const
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    if (names.isEmpty())
        names << PdfFileEntry();
    return names;
}

bool Printing::SelectPrinter(const QString& name)
{
    // Only a name in the current installed list is accepted, compared exactly.
    for (const QString& printer : InstalledPrinters()) {
        if (printer == name) {
            current_ = printer;
            return true;
        }
    }
    return false;
}

bool Printing::PrintWindowImage(QWidget* window)
{
    if (!window)
        return false;
    const QPixmap image = CaptureWindow(window);
    // Dividing by the ratio gives logical pixels, which the layout measures against the screen's
    // logical dots per inch.
    const double ratio = image.devicePixelRatio();

    QPrinter printer(QPrinter::HighResolution);
    QString pdfFile;
    if (!Aim(window, printer, pdfFile, QStringLiteral("The window")))
        return false;
    // The printable width is the page less the printer's margins; it is read
    // before positions are set to count from the paper's corner, so that
    // "centred" is centred on the sheet.
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Inch);
    printer.setFullPage(true);
    const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Inch);

    const QScreen* screen = window->screen();
    // A window without a screen is taken to be at 96 dots per inch.
    const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    // Lengths go to the layout in twips, 1440 to the inch, so a printable width of 7.5 in becomes
    // 10800 twips.
    const auto placed = core::frame::LayOutWindowImage(
        static_cast<int>(image.width() / ratio), static_cast<int>(image.height() / ratio), dpiX, dpiY,
        printable.width() * 1440.0, paper.width() * 1440.0, paper.height() * 1440.0);
    if (placed.printedWidth <= 0) {
        Report(window, pdfFile, QStringLiteral("the window's picture could not be taken"));
        return false;
    }

    QPainter painter;
    if (!painter.begin(&printer)) {
        Report(window, pdfFile, pdfFile.isEmpty() ? QStringLiteral("the printer did not accept the job")
                                                  : QStringLiteral("the file could not be written"));
        return false;
    }
    // Turns twips into printer dots: at 1200 dpi the scale is 1200/1440, so a left of 1440 twips
    // lands at 1200 dots, one inch from the paper's edge, since full-page mode counts from the
    // sheet's corner.
    const double scale = printer.resolution() / 1440.0;
    const QRectF target(placed.left * scale, placed.top * scale, placed.printedWidth * scale,
                        placed.printedHeight * scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, image, QRectF(image.rect()));
    if (!painter.end()) {
        Report(window, pdfFile, pdfFile.isEmpty() ? QStringLiteral("the printer did not finish the job")
                                                  : QStringLiteral("the file could not be written"));
        return false;
    }
    return true;
}

bool Printing::Aim(QWidget* window, QPrinter& printer, QString& pdfFile, const QString& what) const
{
    if (current_ != PdfFileEntry()) {
        printer.setPrinterName(current_);
        return true;
    }
    // pdfFile stays empty for a real printer; Report and the failure messages use this to tell a
    // printer job from a file.
    pdfFile = askPdfFileName ? askPdfFileName(window) : QString();
    if (pdfFile.isEmpty())
        return false;  // cancelled: nothing to report
    // A refused file is reported here, so the caller only needs to return false.
    if (const auto problem = RegularFileWriteProblem(pdfFile)) {
        Report(window, pdfFile, *problem, what);
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile);
    return true;
}

void Printing::Report(QWidget* window, const QString& pdfFile, const QString& reason, const QString& what) const
{
    // A file is named by its absolute path, so the message shows where the write was attempted.
    const QString target = pdfFile.isEmpty() ? QStringLiteral("on the printer \"%1\"").arg(current_)
                                             : QStringLiteral("to %1").arg(QFileInfo(pdfFile).absoluteFilePath());
    ShowMessage(window, QStringLiteral("%1 could not be printed %2: %3.").arg(what, target, reason));
}

} // namespace gui::frame
