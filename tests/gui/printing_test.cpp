/*
 * Tests printing a window's image and plain texts to a PDF file, and the printer-selection dialog.
 * Each fixture test builds a Program, answers the Printing object's PDF file-name question with a
 * path in a temporary folder, starts a print, then reads the written PDF back. ReadPlacedPicture
 * finds the picture's pixel size, the page size and the content-stream transforms to work out, in
 * points, where the picture lands on the page. The text test measures words through test::PdfWords
 * against test::PrintableRectPoints. The dialog tests find controls by object name and use
 * DialogCatcher to check the messages shown.
 */
#include "dialog_catcher.h"
#include "gui/frame/printing.h"
#include "gui/frame/program.h"
#include "gui/frame/tool_window.h"
#include "pdf_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace {

using gui::frame::Printing;
using gui::frame::Program;
using gui::frame::WindowId;

struct PrintingFixture : ::testing::Test {
    Program program{[] {}};
    QTemporaryDir dir;

    // The machines this runs on may have no printer installed; the PDF entry
    // stands for one then.
    void UsePdf(const QString& file)
    {
        // The PDF entry must be the application printer, or askPdfFileName is never asked and
        // nothing would be written to the temporary folder.
        Printing& p = program.Printer();
        if (p.ApplicationPrinter() != Printing::PdfFileEntry())
            GTEST_SKIP() << "a real printer is installed; the PDF path is not the application printer";
        // The lambda captures the path by value, so each call replaces the earlier answer; an
        // empty path is how a cancelled file dialog is modelled.
        p.askPdfFileName = [file](QWidget*) { return file; };
    }
};

/// Where a PDF page puts a picture of the given pixel size, in points from
/// the paper's top left corner.
struct PlacedPicture {
    // Page size as read from the first MediaBox, in points.
    double pageWidth = 0, pageHeight = 0;
    double left = 0, top = 0, width = 0, height = 0;
    // Counted page objects.
    int pages = 0;
};

// On any missing part it records a non-fatal failure and returns nullopt, so callers follow it
// with ASSERT_TRUE.
std::optional<PlacedPicture> ReadPlacedPicture(const QString& file, int widthPixels, int heightPixels)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no PDF file " << file.toStdString();
        return std::nullopt;
    }
    const QByteArray bytes = pdf.readAll();
    PlacedPicture placed;
    // Requiring a newline, CR or blank after "/Type /Page" keeps the "/Type /Pages" tree node out
    // of the count.
    placed.pages = static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                                    bytes.count("/Type /Page "));
    // The picture is the window's own pixels.
    if (!bytes.contains("/Width " + QByteArray::number(widthPixels)) ||
        !bytes.contains("/Height " + QByteArray::number(heightPixels))) {
        ADD_FAILURE() << "no image of " << widthPixels << " x " << heightPixels << " pixels";
        return std::nullopt;
    }
    // Latin-1 maps each byte to one character, so the binary file can be searched as text.
    const auto media = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                           .match(QString::fromLatin1(bytes));
    if (!media.hasMatch()) {
        ADD_FAILURE() << "no page size";
        return std::nullopt;
    }
    placed.pageWidth = media.captured(1).toDouble();
    placed.pageHeight = media.captured(2).toDouble();

    // The page's content stream places the picture with "a 0 0 d x y cm"
    // (printer units, y down) under a page transform to points.
    const QRegularExpression picture(QStringLiteral("([0-9.]+) 0 0 ([0-9.]+) ([0-9.]+) ([0-9.]+) cm\\n%1 0 0 -%2 0 %2 cm")
                                         .arg(widthPixels)
                                         .arg(heightPixels));
    QRegularExpressionMatch match;
    double toPoints = 0;
    // Each "stream" marker starts a candidate content stream. Scanning stops at the first stream
    // where the picture transform is found.
    const QRegularExpression streams(QStringLiteral("stream\\r?\\n"));
    for (auto it = streams.globalMatch(QString::fromLatin1(bytes)); it.hasNext() && !match.hasMatch();) {
        const auto m = it.next();
        const qsizetype end = bytes.indexOf("endstream", m.capturedEnd());
        QByteArray packed = bytes.mid(m.capturedEnd(), end - m.capturedEnd());
        // qUncompress reads a four-byte big-endian expected length before the zlib data, which a
        // PDF stream lacks. A stream that does not inflate yields empty text and simply does not
        // match.
        packed.prepend(QByteArray::fromHex("00100000"));  // qUncompress wants a size hint first
        const QString page = QString::fromLatin1(qUncompress(packed));
        // The page transform at the start of a line, "s 0 0 -s 0 h cm", turns printer units into
        // points with y flipped; its s is the factor kept in toPoints.
        const auto base = QRegularExpression(QStringLiteral("^([0-9.]+) 0 0 -[0-9.]+ 0 [0-9.]+ cm"),
                                             QRegularExpression::MultilineOption)
                              .match(page);
        match = picture.match(page);
        if (base.hasMatch())
            toPoints = base.captured(1).toDouble();
    }
    if (!match.hasMatch() || toPoints <= 0) {
        ADD_FAILURE() << "the page draws no " << widthPixels << " x " << heightPixels << " picture";
        return std::nullopt;
    }
    // For example, 550 px × a × s gives the width in points; the offsets are scaled by the same s.
    placed.width = widthPixels * match.captured(1).toDouble() * toPoints;
    placed.height = heightPixels * match.captured(2).toDouble() * toPoints;
    placed.left = match.captured(3).toDouble() * toPoints;
    placed.top = match.captured(4).toDouble() * toPoints;
    return placed;
}

TEST_F(PrintingFixture, PrintButtonPutsTheWindowImageOnOnePage)
{
    const QString file = dir.filePath(QStringLiteral("form12.pdf"));
    UsePdf(file);
    program.Show(WindowId::Form12);
    // The print button is found by object name, so the test depends on it being called cmdPrint.
    auto* button = program.Window(WindowId::Form12).findChild<QAbstractButton*>(QStringLiteral("cmdPrint"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Print window"));
    button->click();

    // 8250 x 6270 twips = 550 x 418 px, at its on-screen size: 550 px at
    // 96 dpi = 412.5 pt wide, 418 px = 313.5 pt high.
    const auto placed = ReadPlacedPicture(file, 550, 418);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->pages, 1);
    EXPECT_NEAR(placed->width, 412.5, 0.5);
    EXPECT_NEAR(placed->height, 313.5, 0.5);
    // Centred both ways, to within a point of the page's rounding to inches.
    EXPECT_NEAR(placed->left, (placed->pageWidth - 412.5) / 2, 1.0);
    EXPECT_NEAR(placed->top, (placed->pageHeight - 313.5) / 2, 1.0);
}

// Favorite Places (11640 twips) is wider than A4's printable width (11506
// twips between the margins): it is shrunk to that width, not to the paper's.
TEST_F(PrintingFixture, AWideWindowIsShrunkToThePrintableWidth)
{
    const QString file = dir.filePath(QStringLiteral("form7.pdf"));
    UsePdf(file);
    // The working folder is switched only while the window is shown and printed. It is restored
    // before any ASSERT, so a failed assertion cannot leave the process in the temporary folder.
    QTemporaryDir places;  // Favorite Places makes its file in the current folder
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(places.path()));
    program.Show(WindowId::Form7);
    QWidget& window = program.Window(WindowId::Form7);
    const bool printed = program.Printer().PrintWindowImage(&window);
    window.close();
    QDir::setCurrent(previous);
    ASSERT_TRUE(printed);

    // The window's size is still readable after close and is the picture's pixel size.
    const int widthPixels = window.width(), heightPixels = window.height();
    // At 15 twips per pixel (96 dpi), this confirms the window really is wider than A4's printable
    // width.
    ASSERT_GT(widthPixels * 15, 11506);
    const auto placed = ReadPlacedPicture(file, widthPixels, heightPixels);
    ASSERT_TRUE(placed);
    const double printable = test::PrintableRectPoints().width();
    // Without margins the printable width equals the paper width, and the test could not tell
    // which one the picture was shrunk to.
    ASSERT_LT(printable, placed->pageWidth - 10) << "the PDF printer has no margins to test against";
    // Whole twips: half a twip is 0.025 pt.
    EXPECT_NEAR(placed->width, printable, 0.03);
    // Height is scaled by the same factor as the width, keeping the window's aspect.
    EXPECT_NEAR(placed->height, printable / widthPixels * heightPixels, 0.03);
    EXPECT_NEAR(placed->left, (placed->pageWidth - placed->width) / 2, 1.0);
    EXPECT_NEAR(placed->top, (placed->pageHeight - placed->height) / 2, 1.0);
}

// A print that cannot happen says so, naming the file and the reason, and
// never waits on a file that is not a regular one.
TEST_F(PrintingFixture, APdfFileThatCannotBeWrittenIsReported)
{
    const QString fifo = dir.filePath(QStringLiteral("pipe.pdf"));
    // Opening a FIFO for writing would block until a reader appears, so the print must reject it
    // before opening it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        QString file;
        QString reason;
    };
    // A missing folder is reported with the system's error text; a directory and a FIFO both get
    // the not-a-regular-file reason.
    const Case cases[] = {
        {dir.filePath(QStringLiteral("no such folder/form12.pdf")), QStringLiteral("No such file or directory")},
        {dir.path(), QStringLiteral("it is not a regular file")},
        {fifo, QStringLiteral("it is not a regular file")},
    };
    program.Show(WindowId::Form12);
    auto* button = program.Window(WindowId::Form12).findChild<QAbstractButton*>(QStringLiteral("cmdPrint"));
    ASSERT_NE(button, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Each case sets its own answer to the file-name question before the click.
        UsePdf(c.file);
        test::DialogCatcher catcher;
        button->click();
        EXPECT_EQ(catcher.Texts(), QStringList(QStringLiteral("The window could not be printed to %1: %2.")
                                                   .arg(QFileInfo(c.file).absoluteFilePath(), c.reason)));
    }
    // QDir::System is needed to list the FIFO. The listing shows no PDF was left behind by any
    // failing case.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
              QStringList(QStringLiteral("pipe.pdf")));
}

TEST_F(PrintingFixture, CancellingTheFileNamePrintsNothing)
{
    // An empty file name stands for cancelling, so PrintWindowImage returns false and prints
    // nothing.
    UsePdf(QString());
    program.Show(WindowId::Form16);
    EXPECT_FALSE(program.Printer().PrintWindowImage(&program.Window(WindowId::Form16)));
}

// A line wider than the printable width wraps at the right margin, in the
// text's own size: one long line shrinks neither its page nor the rest of the
// document. A run without blanks breaks where the margin falls.
TEST_F(PrintingFixture, ALineWiderThanThePageWrapsAtTheMargin)
{
    const QString file = dir.filePath(QStringLiteral("texts.pdf"));
    UsePdf(file);
    program.Show(WindowId::Form16);
    QWidget* window = &program.Window(WindowId::Form16);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    const QString shortLine = QStringLiteral("A short line.");
    // Printing one short line first measures the word height at this font. Every word of the
    // longer print must match it, which shows nothing was shrunk.
    ASSERT_TRUE(program.Printer().PrintTexts(window, {shortLine + QStringLiteral("\r\n")}, font));
    const auto alone = test::PdfWords(file);
    ASSERT_EQ(alone.size(), 1u);
    ASSERT_FALSE(alone[0].words.empty());
    const double height = alone[0].words[0].box.height();

    QStringList words;
    for (int i = 0; i < 80; ++i)
        words << QStringLiteral("bearing%1").arg(i);
    // 400 W's with no blank are far wider than the printable width, so they can only break where
    // the margin falls.
    const QString run(400, QLatin1Char('W'));
    const QString text = shortLine + QStringLiteral("\r\n") + words.join(QLatin1Char(' ')) + QStringLiteral("\r\n") +
                         run + QStringLiteral("\r\n");
    ASSERT_TRUE(program.Printer().PrintTexts(window, {text}, font));
    const auto pages = test::PdfWords(file);
    ASSERT_EQ(pages.size(), 1u);
    const QRectF printable = test::PrintableRectPoints();
    QStringList printed;
    QString runPrinted;
    std::vector<double> tops;
    for (const test::PdfWord& word : pages[0].words) {
        SCOPED_TRACE(word.text.toStdString());
        EXPECT_NEAR(word.box.height(), height, 0.01);
        EXPECT_GE(word.box.left(), printable.left() - 0.5);
        EXPECT_LE(word.box.right(), printable.right() + 0.5);
        // Pieces of the run start with W; every other word belongs to the short line or the
        // bearing list, in printed order.
        if (word.text.startsWith(QLatin1Char('W')))
            runPrinted += word.text;
        else
            printed << word.text;
        // Distinct top coordinates count printed lines: 1 for the short line, at least 2 for the
        // words, at least 2 for the run.
        if (std::find(tops.begin(), tops.end(), word.box.top()) == tops.end())
            tops.push_back(word.box.top());
    }
    EXPECT_EQ(printed.join(QLatin1Char(' ')), shortLine + QLatin1Char(' ') + words.join(QLatin1Char(' ')));
    EXPECT_EQ(runPrinted, run);
    EXPECT_GE(tops.size(), 5u) << "the short line, the words on two or more, the run on two or more";
}

TEST_F(PrintingFixture, SelectPrinterPreselectsTheApplicationPrinter)
{
    program.Show(WindowId::frmSelectPrinter);
    auto* list = program.Window(WindowId::frmSelectPrinter).findChild<QComboBox*>(QStringLiteral("cboPrinterList"));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 0);
    // The combo box's current text must be the name Printing reports as the application printer.
    EXPECT_EQ(list->currentText(), program.Printer().ApplicationPrinter());
}

// The dialog opens with the keyboard in the list's text field and the
// preselected name selected there: a name typed at once replaces it, at every
// opening.
TEST_F(PrintingFixture, ANameTypedAtOnceReplacesThePreselectedOne)
{
    // Two openings check that the focus and the selected text are set anew every time, not only
    // the first.
    for (const char* typed : {"Lab", "X"}) {
        program.Show(WindowId::frmSelectPrinter);
        auto& dialog = program.Window(WindowId::frmSelectPrinter);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("cboPrinterList"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), list);
        ASSERT_EQ(list->currentText(), program.Printer().ApplicationPrinter());
        for (const char* c = typed; *c; ++c)
            QTest::keyClick(dialog.windowHandle(), *c);
        EXPECT_EQ(list->currentText().toStdString(), typed);
        dialog.findChild<QAbstractButton*>(QStringLiteral("CancelButton"))->click();
        // Lets the cancel's close finish before the next opening.
        QCoreApplication::processEvents();
    }
}

TEST_F(PrintingFixture, AnUnknownTypedNameKeepsTheDialogOpenAndThePrinter)
{
    const QString before = program.Printer().ApplicationPrinter();
    program.Show(WindowId::frmSelectPrinter);
    auto& dialog = program.Window(WindowId::frmSelectPrinter);
    // An edit text names a printer that is not in the list.
    dialog.findChild<QComboBox*>(QStringLiteral("cboPrinterList"))->setEditText(QStringLiteral("No Such Printer"));

    test::DialogCatcher catcher;
    dialog.findChild<QAbstractButton*>(QStringLiteral("cmdOKButton"))->click();
    EXPECT_EQ(catcher.Texts(), QStringList{QStringLiteral("No printer named \"No Such Printer\" is installed.")});
    // The refused name leaves the dialog open and the application printer unchanged.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(program.Printer().ApplicationPrinter(), before);
}

TEST_F(PrintingFixture, OkAndCancelCloseTheDialog)
{
    for (const char* button : {"cmdOKButton", "CancelButton"}) {
        program.Show(WindowId::frmSelectPrinter);
        auto& dialog = program.Window(WindowId::frmSelectPrinter);
        dialog.findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
        // Processing events lets the close take effect before visibility is checked.
        QCoreApplication::processEvents();
        EXPECT_FALSE(dialog.isVisible()) << button;
    }
}

TEST(PrintingSelect, OnlyAnExactNameIsTaken)
{
    Printing p;
    const QString current = p.ApplicationPrinter();
    ASSERT_FALSE(current.isEmpty());
    // A name differing from the current one only in letter case is refused, as is an empty name,
    // and neither changes the application printer.
    EXPECT_FALSE(p.SelectPrinter(current.toUpper() == current ? current.toLower() : current.toUpper()));
    EXPECT_FALSE(p.SelectPrinter(QString()));
    EXPECT_EQ(p.ApplicationPrinter(), current);
    EXPECT_TRUE(p.SelectPrinter(current));
}

} // namespace
