#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QStandardPaths>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <vector>

namespace test {

/// What pdftotext (poppler-utils, scripts/deps.sh) writes for a PDF file
/// with the given options; empty, with a failure, when it cannot run.
inline QByteArray PdfToText(const QString& file, const QStringList& options)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        ADD_FAILURE() << "pdftotext is not installed (poppler-utils, scripts/deps.sh)";
        return {};
    }
    QProcess process;
    process.start(tool, QStringList(options) << QStringLiteral("-enc") << QStringLiteral("UTF-8") << file
                                             << QStringLiteral("-"));
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << file.toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

/// The text of a PDF file, one entry a line, each trimmed.
inline QStringList PdfLines(const QString& file)
{
    QStringList lines = QString::fromUtf8(PdfToText(file, {})).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

/// One word of a PDF page and its box, in points from the paper's top left.
struct PdfWord {
    QString text;
    QRectF box;
};

struct PdfPage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
};

/// The pages of a PDF file with their words, in pdftotext's reading order.
inline std::vector<PdfPage> PdfWords(const QString& file)
{
    std::vector<PdfPage> pages;
    QXmlStreamReader xml(PdfToText(file, {QStringLiteral("-bbox")}));
    const auto number = [&xml](const char* name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            pages.push_back({number("width"), number("height"), {}});
        } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            pages.back().words.push_back({xml.readElementText(), box});
        }
    }
    if (xml.hasError())
        ADD_FAILURE() << "pdftotext's word list of " << file.toStdString()
                      << " does not read: " << xml.errorString().toStdString();
    return pages;
}

/// The part of the page a PDF printer prints on, in points from the paper's
/// top left: the page less the margins the print system gives it.
inline QRectF PrintableRectPoints()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QRectF inches = printer.pageLayout().paintRect(QPageLayout::Inch);
    return {inches.x() * 72, inches.y() * 72, inches.width() * 72, inches.height() * 72};
}

} // namespace test
