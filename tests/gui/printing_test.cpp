#include "dialog_catcher.h"
#include "gui/frame/printing.h"
#include "gui/frame/program.h"
#include "gui/frame/tool_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
        Printing& p = program.Printer();
        if (p.ApplicationPrinter() != Printing::PdfFileEntry())
            GTEST_SKIP() << "a real printer is installed; the PDF path is not the application printer";
        p.askPdfFileName = [file](QWidget*) { return file; };
    }
};

TEST_F(PrintingFixture, PrintButtonPutsTheWindowImageOnOnePage)
{
    const QString file = dir.filePath(QStringLiteral("form12.pdf"));
    UsePdf(file);
    program.Show(WindowId::Form12);
    auto* button = program.Window(WindowId::Form12).findChild<QAbstractButton*>(QStringLiteral("cmdPrint"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Print window"));
    button->click();

    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    // The picture is the window's own pixels: 8250 x 6270 twips = 550 x 418 px.
    EXPECT_TRUE(bytes.contains("/Width 550")) << "no image of the window's width";
    EXPECT_TRUE(bytes.contains("/Height 418")) << "no image of the window's height";

    // Where the picture lands: the page's content stream places it with
    // "a 0 0 d x y cm" (printer units, y down) under a page transform to points.
    const auto media = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                           .match(QString::fromLatin1(bytes));
    ASSERT_TRUE(media.hasMatch());
    const double pageW = media.captured(1).toDouble(), pageH = media.captured(2).toDouble();
    QRegularExpressionMatch placed;
    double toPoints = 0;
    const QRegularExpression streams(QStringLiteral("stream\\r?\\n"));
    for (auto it = streams.globalMatch(QString::fromLatin1(bytes)); it.hasNext() && !placed.hasMatch();) {
        const auto m = it.next();
        const qsizetype end = bytes.indexOf("endstream", m.capturedEnd());
        QByteArray packed = bytes.mid(m.capturedEnd(), end - m.capturedEnd());
        packed.prepend(QByteArray::fromHex("00100000"));  // qUncompress wants a size hint first
        const QString page = QString::fromLatin1(qUncompress(packed));
        const auto base = QRegularExpression(QStringLiteral("^([0-9.]+) 0 0 -[0-9.]+ 0 [0-9.]+ cm"),
                                             QRegularExpression::MultilineOption)
                              .match(page);
        placed = QRegularExpression(QStringLiteral("([0-9.]+) 0 0 ([0-9.]+) ([0-9.]+) ([0-9.]+) cm\\n550 0 0 -418 0 418 cm"))
                     .match(page);
        if (base.hasMatch())
            toPoints = base.captured(1).toDouble();
    }
    ASSERT_TRUE(placed.hasMatch()) << "the page draws no 550 x 418 picture";
    ASSERT_GT(toPoints, 0);
    // At its on-screen size: 550 px at 96 dpi = 412.5 pt wide, 418 px = 313.5 pt high.
    const double scale = placed.captured(1).toDouble() * toPoints;
    EXPECT_NEAR(550 * scale, 412.5, 0.5);
    EXPECT_NEAR(418 * scale, 313.5, 0.5);
    // Centred both ways, to within a point of the page's rounding to inches.
    const double left = placed.captured(3).toDouble() * toPoints;
    const double top = placed.captured(4).toDouble() * toPoints;
    EXPECT_NEAR(left, (pageW - 412.5) / 2, 1.0);
    EXPECT_NEAR(top, (pageH - 313.5) / 2, 1.0);
}

TEST_F(PrintingFixture, CancellingTheFileNamePrintsNothing)
{
    UsePdf(QString());
    program.Show(WindowId::Form16);
    EXPECT_FALSE(program.Printer().PrintWindowImage(&program.Window(WindowId::Form16)));
}

TEST_F(PrintingFixture, SelectPrinterPreselectsTheApplicationPrinter)
{
    program.Show(WindowId::frmSelectPrinter);
    auto* list = program.Window(WindowId::frmSelectPrinter).findChild<QComboBox*>(QStringLiteral("cboPrinterList"));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 0);
    EXPECT_EQ(list->currentText(), program.Printer().ApplicationPrinter());
}

TEST_F(PrintingFixture, AnUnknownTypedNameKeepsTheDialogOpenAndThePrinter)
{
    const QString before = program.Printer().ApplicationPrinter();
    program.Show(WindowId::frmSelectPrinter);
    auto& dialog = program.Window(WindowId::frmSelectPrinter);
    dialog.findChild<QComboBox*>(QStringLiteral("cboPrinterList"))->setEditText(QStringLiteral("No Such Printer"));

    test::DialogCatcher catcher;
    dialog.findChild<QAbstractButton*>(QStringLiteral("cmdOKButton"))->click();
    EXPECT_EQ(catcher.Texts(), QStringList{QStringLiteral("No printer named \"No Such Printer\" is installed.")});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(program.Printer().ApplicationPrinter(), before);
}

TEST_F(PrintingFixture, OkAndCancelCloseTheDialog)
{
    for (const char* button : {"cmdOKButton", "CancelButton"}) {
        program.Show(WindowId::frmSelectPrinter);
        auto& dialog = program.Window(WindowId::frmSelectPrinter);
        dialog.findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
        QCoreApplication::processEvents();
        EXPECT_FALSE(dialog.isVisible()) << button;
    }
}

TEST(PrintingSelect, OnlyAnExactNameIsTaken)
{
    Printing p;
    const QString current = p.ApplicationPrinter();
    ASSERT_FALSE(current.isEmpty());
    EXPECT_FALSE(p.SelectPrinter(current.toUpper() == current ? current.toLower() : current.toUpper()));
    EXPECT_FALSE(p.SelectPrinter(QString()));
    EXPECT_EQ(p.ApplicationPrinter(), current);
    EXPECT_TRUE(p.SelectPrinter(current));
}

} // namespace
