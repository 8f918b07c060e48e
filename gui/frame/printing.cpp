#include "gui/frame/printing.h"

#include "core/frame/print_layout.h"

#include <QFileDialog>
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
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        if (QScreen* screen = window->screen()) {
            const QRect frame = window->frameGeometry();
            QPixmap shot = screen->grabWindow(0, frame.x() - screen->geometry().x(), frame.y() - screen->geometry().y(),
                                              frame.width(), frame.height());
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
    const double ratio = image.devicePixelRatio();

    QPrinter printer(QPrinter::HighResolution);
    if (current_ == PdfFileEntry()) {
        const QString file = askPdfFileName ? askPdfFileName(window) : QString();
        if (file.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    } else {
        printer.setPrinterName(current_);
    }
    // Positions are measured from the paper's corner, so that "centred" is
    // centred on the sheet.
    printer.setFullPage(true);

    const QPageLayout layout = printer.pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Inch);
    const QRectF printable = layout.paintRect(QPageLayout::Inch);
    const QScreen* screen = window->screen();
    const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    const auto placed = core::frame::LayOutWindowImage(
        static_cast<int>(image.width() / ratio), static_cast<int>(image.height() / ratio), dpiX, dpiY,
        printable.width() * 1440.0, paper.width() * 1440.0, paper.height() * 1440.0);
    if (placed.printedWidth <= 0)
        return false;

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double scale = printer.resolution() / 1440.0;
    const QRectF target(placed.left * scale, placed.top * scale, placed.printedWidth * scale,
                        placed.printedHeight * scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, image, QRectF(image.rect()));
    return painter.end();
}

} // namespace gui::frame
