#include "core/help/help_topics.h"
#include "dialog_catcher.h"
#include "gui/frame/printing.h"
#include "gui/frame/program.h"
#include "gui/help/form6.h"
#include "gui/help/print_help.h"
#include "pdf_text.h"
#include "text_ink.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::help::HelpTopic;
using core::help::HelpTopics;
using gui::frame::Printing;
using gui::frame::Program;
using gui::frame::WindowId;
using gui::help::Form6;
using gui::help::frmPrintHelp;
using test::PdfLines;

QString Key(const HelpTopic& topic) { return QString::fromLatin1(topic.key.data(), topic.key.size()); }

// The "All" order of the printout, by title.
const QStringList kAllTitles{
    "GENERAL", "SIGHT PLANNER", "SIGHT REDUCTION & FIX", "NOON SIGHT", "YELLOW PAGES (INCREMENTS AND CORRECTIONS)",
    "SIGHT REDUCTION METHODS & FIX", "SIGHT AVERAGING", "CTS/TR/SOA", "MANEUVERING BOARD (MoBoard)",
    "DISTANCE BY TWO BEARINGS/FIX BY CROSS BEARINGS/COURSE MADE GOOD BY THREE BEARINGS",
    "ARCS AND TIMES CONVERTERS", "THE SAILINGS", "DISTANCES", "NAVIGATION MATHEMATICS", "60D=ST", "TVMDC",
    "LENGTH OF DEGREE", "FAVORITE PLACES"};

/// The main window and the help window open, every message caught; the
/// program's end is recorded; prints go to PDF files in a folder of the
/// test's own.
struct HelpFixture : ::testing::Test {
    QTemporaryDir folder;
    bool ended = false;
    Program program{[this] { ended = true; }};
    test::DialogCatcher catcher;
    int pdfAsks = 0;

    void SetUp() override
    {
        program.Show(WindowId::Form3);
        program.Show(WindowId::Form6);
    }
    Form6& Help() { return program.Get<Form6>(WindowId::Form6); }
    QPlainTextEdit* Box(const QString& key)
    {
        auto* box = Help().findChild<QPlainTextEdit*>(QStringLiteral("txtHelp") + key);
        EXPECT_NE(box, nullptr) << key.toStdString();
        return box;
    }
    QPushButton* Button(const QString& key)
    {
        auto* button = Help().findChild<QPushButton*>(QStringLiteral("cmdHelp") + key);
        EXPECT_NE(button, nullptr) << key.toStdString();
        return button;
    }
    /// The key of the one box shown, and whether exactly one is.
    QString Front()
    {
        QStringList shown;
        for (const HelpTopic& topic : HelpTopics())
            if (Box(Key(topic))->isVisible())
                shown << Key(topic);
        EXPECT_EQ(shown.size(), 1) << shown.join(QLatin1Char(' ')).toStdString();
        return shown.value(0);
    }
    QStringList BoldButtons()
    {
        QStringList bold;
        for (const HelpTopic& topic : HelpTopics())
            if (Button(Key(topic))->font().bold())
                bold << Key(topic);
        return bold;
    }
    /// Makes the application printer the PDF entry (when a real printer is
    /// installed the test cannot run) and returns the file prints go to.
    QString UsePdf(const QString& name)
    {
        Printing& printing = program.Printer();
        const QString file = QDir(folder.path()).filePath(name);
        printing.askPdfFileName = [this, file](QWidget*) {
            ++pdfAsks;
            return file;
        };
        return printing.ApplicationPrinter() == Printing::PdfFileEntry() ? file : QString();
    }
    frmPrintHelp& OpenDialog()
    {
        Help().findChild<QAbstractButton*>(QStringLiteral("cmdPrint"))->click();
        return program.Get<frmPrintHelp>(WindowId::frmPrintHelp);
    }
    QComboBox* List(frmPrintHelp& dialog) { return dialog.findChild<QComboBox*>(QStringLiteral("cboPrintHelpList")); }
    void Choose(frmPrintHelp& dialog, const QString& entry)
    {
        QComboBox* list = List(dialog);
        list->setCurrentIndex(list->findText(entry));
        ASSERT_EQ(list->currentText(), entry);
    }
    void PressOK(frmPrintHelp& dialog)
    {
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOKButton"))->click();
        QCoreApplication::processEvents();
    }
};

/// The words of `words` left over when each word of `others` has taken
/// away one equal to it, joined by blanks. Compared in compatibility form,
/// so that a printed ligature counts as its letters.
std::string Unmatched(QStringList words, const QStringList& others)
{
    for (QString& word : words)
        word = word.normalized(QString::NormalizationForm_KC);
    for (const QString& other : others)
        words.removeOne(other.normalized(QString::NormalizationForm_KC));
    return words.join(QLatin1Char(' ')).toStdString();
}

/// A printed line: its words left to right.
using PaperLine = std::vector<test::PdfWord>;

/// The printed lines of every page in turn: each page's words grouped by
/// their top.
std::vector<PaperLine> PaperLines(const std::vector<test::PdfPage>& pages)
{
    std::vector<PaperLine> all;
    for (const test::PdfPage& page : pages) {
        std::vector<PaperLine> lines;
        for (const test::PdfWord& word : page.words) {
            auto line = std::find_if(lines.begin(), lines.end(), [&word](const PaperLine& l) {
                return std::abs(l.front().box.top() - word.box.top()) < 1.0;
            });
            if (line == lines.end())
                lines.push_back({word});
            else
                line->push_back(word);
        }
        for (PaperLine& line : lines) {
            std::sort(line.begin(), line.end(),
                      [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
            all.push_back(std::move(line));
        }
    }
    return all;
}

/// The first printed line whose words are those of text; nullptr when none is.
const PaperLine* FindPaperLine(const std::vector<PaperLine>& lines, const QString& text)
{
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const PaperLine& line : lines) {
        QStringList printed;
        for (const test::PdfWord& word : line)
            printed << word.text;
        if (printed == words)
            return &line;
    }
    return nullptr;
}

/// A cell of a line written with tabs between its cells: its text, where
/// it starts in the line and how many words of the line come before it.
struct Cell {
    QString text;
    int at;
    int word;
};

/// The line's cells that hold text; the empty ones (an indent, a column
/// passed over) are left out.
std::vector<Cell> Cells(const QString& line)
{
    std::vector<Cell> cells;
    int at = 0;
    int word = 0;
    for (const QString& cell : line.split(QLatin1Char('\t'))) {
        if (!cell.isEmpty()) {
            cells.push_back({cell, at, word});
            word += static_cast<int>(cell.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
        }
        at += static_cast<int>(cell.size()) + 1;
    }
    return cells;
}

/// Whether the line is a row of a table: a tab follows some of its text. A
/// line that tabs only indent is none.
bool IsTableRow(const QString& line)
{
    const qsizetype text = line.indexOf(QRegularExpression(QStringLiteral("[^\\t]")));
    return text >= 0 && line.indexOf(QLatin1Char('\t'), text) >= 0;
}

/// The lines of a PDF's text that are some topic's title, in their order.
QStringList TitlesIn(const QStringList& lines)
{
    QStringList titles;
    for (const HelpTopic& topic : HelpTopics())
        titles << QString::fromUtf8(topic.title.data(), static_cast<int>(topic.title.size()));
    QStringList found;
    for (const QString& line : lines)
        if (titles.contains(line))
            found << line;
    return found;
}

TEST_F(HelpFixture, OpensWithGeneralInFrontAndEveryBoxAsDesigned)
{
    EXPECT_EQ(Help().windowTitle(), QStringLiteral("Vellomar Help"));
    EXPECT_EQ(Front(), QStringLiteral("General"));
    EXPECT_EQ(BoldButtons(), QStringList{QStringLiteral("General")});
    for (const HelpTopic& topic : HelpTopics()) {
        SCOPED_TRACE(topic.key);
        const QString key = Key(topic);
        QPushButton* button = Button(key);
        EXPECT_EQ(button->text(), QString::fromUtf8(topic.caption.data(), static_cast<int>(topic.caption.size())));
        const bool arial = key == QLatin1String("Tides") || key == QLatin1String("Currents");
        EXPECT_EQ(button->font().family(), arial ? QStringLiteral("Arial") : QStringLiteral("Tahoma"));
        QPlainTextEdit* box = Box(key);
        EXPECT_EQ(box->font().family(), QStringLiteral("Tahoma"));
        EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 8.25);
        EXPECT_EQ(box->isReadOnly(), topic.readOnly);
        EXPECT_EQ(box->verticalScrollBarPolicy(), topic.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(Help().HelpBoxText(topic.key), QString::fromUtf8(core::help::HelpText(topic.key)));
        // Rows top to bottom; within a row, places left to right.
        for (const HelpTopic& other : HelpTopics()) {
            const QPushButton* o = Button(Key(other));
            if (other.row == topic.row && other.place == topic.place + 1) {
                EXPECT_LT(button->x(), o->x());
            }
            if (other.row == topic.row + 1 && other.place == 1) {
                EXPECT_LT(button->y(), o->y());
            }
        }
    }
    // The two captions that share the access key G.
    EXPECT_EQ(Button(QStringLiteral("Sailings"))->text(), QStringLiteral("The Sailin&gs"));
}

TEST_F(HelpFixture, ATopicsButtonBringsItsBoxToTheFrontAndChangesNothingElse)
{
    QPlainTextEdit* general = Box(QStringLiteral("General"));
    QScrollBar* bar = general->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "General is longer than its box";
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();

    QTest::mouseClick(Button(QStringLiteral("Plan")), Qt::LeftButton);
    EXPECT_EQ(Front(), QStringLiteral("Plan"));
    EXPECT_EQ(BoldButtons(), QStringList{QStringLiteral("Plan")});

    // The topic already in front: nothing changes.
    QTest::mouseClick(Button(QStringLiteral("Plan")), Qt::LeftButton);
    EXPECT_EQ(Front(), QStringLiteral("Plan"));
    EXPECT_EQ(BoldButtons(), QStringList{QStringLiteral("Plan")});

    QTest::mouseClick(Button(QStringLiteral("General")), Qt::LeftButton);
    EXPECT_EQ(Front(), QStringLiteral("General"));
    EXPECT_EQ(general->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(BoldButtons(), QStringList{QStringLiteral("General")});
    EXPECT_FALSE(ended);
}

TEST_F(HelpFixture, TheChosenTopicsCaptionIsDrawnBold)
{
    // General's button as the window opens (its topic in front), then after
    // another topic was chosen; neither time does it have the focus.
    QPushButton* general = Button(QStringLiteral("General"));
    const QRect caption = general->rect().adjusted(4, 4, -4, -4);
    const test::TextInk bold = test::MeasureInk(general->grab().toImage(), caption);
    QTest::mouseClick(Button(QStringLiteral("Plan")), Qt::LeftButton);
    ASSERT_FALSE(general->font().bold());
    const test::TextInk regular = test::MeasureInk(general->grab().toImage(), caption);
    EXPECT_GT(bold.width, regular.width);
    EXPECT_GT(bold.amount, regular.amount * 13 / 10) << "bold " << bold.amount << ", regular " << regular.amount;
}

TEST_F(HelpFixture, OnlyTidesAndCurrentsTakeTypingAndTheirEditsLastUntilClosing)
{
    QTest::mouseClick(Button(QStringLiteral("SRF")), Qt::LeftButton);
    QPlainTextEdit* srf = Box(QStringLiteral("SRF"));
    const QString stored = srf->toPlainText();
    QTest::mouseClick(srf->viewport(), Qt::LeftButton);
    QTest::keyClicks(srf, QStringLiteral("xyz"));
    QTest::keyClick(srf, Qt::Key_Delete);
    EXPECT_EQ(srf->toPlainText(), stored);
    // Still selectable and copyable.
    QTest::keyClick(srf, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(srf->textCursor().selectedText().size(), stored.size());

    QTest::mouseClick(Button(QStringLiteral("Tides")), Qt::LeftButton);
    QPlainTextEdit* tides = Box(QStringLiteral("Tides"));
    tides->moveCursor(QTextCursor::Start);
    tides->setFocus();
    QTest::keyClicks(tides, QStringLiteral("my note "));
    QTest::mouseClick(Button(QStringLiteral("General")), Qt::LeftButton);
    QTest::mouseClick(Button(QStringLiteral("Tides")), Qt::LeftButton);
    EXPECT_TRUE(Box(QStringLiteral("Tides"))->toPlainText().startsWith(QStringLiteral("my note TIDES")));

    Help().close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ended);  // the main window is still open
    program.Show(WindowId::Form6);
    EXPECT_EQ(Front(), QStringLiteral("General"));
    EXPECT_EQ(Help().HelpBoxText("Tides"), QString::fromUtf8(core::help::HelpText("Tides")));
}

TEST_F(HelpFixture, ClosingTheHelpWindowLastEndsTheProgram)
{
    program.Window(WindowId::Form3).close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ended);
    Help().close();
    EXPECT_TRUE(ended);
}

// Every line of every topic shows whole in its box: none is wider than the
// room the box's font leaves inside its frame, its margins and a scroll bar
// (also where the box has none, so that the texts may move between boxes).
TEST_F(HelpFixture, EveryLineFitsItsBoxInItsFont)
{
    double charsWidth = 0;
    long long chars = 0;
    double room = 1e9;
    for (const HelpTopic& topic : HelpTopics()) {
        SCOPED_TRACE(topic.key);
        QPlainTextEdit* box = Box(Key(topic));
        const QFontMetricsF metrics(box->font());
        const int bar = box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box);
        const double inner = box->contentsRect().width() - bar - 2 * box->document()->documentMargin() - 1;
        room = std::min(room, inner);
        const double tab = box->tabStopDistance();
        ASSERT_GT(tab, 0);
        for (const QString& line : box->toPlainText().split(QLatin1Char('\n'))) {
            double x = 0;
            const QStringList parts = line.split(QLatin1Char('\t'));
            for (int i = 0; i < parts.size(); ++i) {
                x += metrics.horizontalAdvance(parts[i]);
                if (i + 1 < parts.size())
                    x = (std::floor(x / tab) + 1) * tab;
            }
            EXPECT_LE(x, inner) << line.toStdString();
            charsWidth += metrics.horizontalAdvance(line);
            chars += line.size();
        }
    }
    // For the writers of the texts: how many characters of typical text fit.
    QPlainTextEdit* box = Box(QStringLiteral("Yellow"));
    const double rows = (box->contentsRect().height() - 2 * box->document()->documentMargin()) /
                        QFontMetricsF(box->font()).lineSpacing();
    if (chars > 0)
        std::cout << "[ help ] room " << room << " px, about " << static_cast<int>(room / (charsWidth / chars))
                  << " characters of typical text a line; " << static_cast<int>(rows)
                  << " lines in a box without a scroll bar\n";
}

TEST_F(HelpFixture, ThePrintButtonOpensTheDialogWithAllChosen)
{
    frmPrintHelp& dialog = OpenDialog();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print Help Topics"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Select which Help topic to print"));
    QComboBox* list = List(dialog);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEditable());
    const QStringList entries{"All", "60D=ST", "Arcs and Times", "CTS/SOA", "Distance by 2 Bearings", "Distances",
                              "Favorite Places", "General", "Navigation Mathematics", "Length of Degree",
                              "SR Methods and Fix", "MoBoard", "Noon Sight", "Sight Averaging", "Sight Planner",
                              "Sight Reduction and Fix", "The Sailings", "TVMDC",
                              "Yellow Pages (Increment and Corrections)"};
    ASSERT_EQ(list->count(), entries.size());
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_EQ(list->itemText(i), entries[i]);
        EXPECT_EQ(list->itemData(i).toInt(), i + 1);
    }
    EXPECT_EQ(list->currentText(), QStringLiteral("All"));
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("cmdOKButton"))->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("CancelButton"))->text(), QStringLiteral("&Cancel"));

    // Enter on the list prints nothing and Esc does not close.
    UsePdf(QStringLiteral("none.pdf"));
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(pdfAsks, 0);
    EXPECT_TRUE(dialog.isVisible());

    // "&Cancel" closes without printing; the selection is not remembered.
    Choose(dialog, QStringLiteral("TVMDC"));
    dialog.findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(pdfAsks, 0);
    OpenDialog();
    EXPECT_EQ(List(dialog)->currentText(), QStringLiteral("All"));
    EXPECT_FALSE(ended);
}

TEST_F(HelpFixture, AllPrintsTheEighteenTopicsInTheirOrderAsOneDocument)
{
    const QString file = UsePdf(QStringLiteral("all.pdf"));
    if (file.isEmpty())
        GTEST_SKIP() << "a real printer is installed";
    // Text typed into Tides never reaches a printout.
    Box(QStringLiteral("Tides"))->setPlainText(QStringLiteral("TYPED INTO TIDES"));
    frmPrintHelp& dialog = OpenDialog();
    PressOK(dialog);
    EXPECT_EQ(pdfAsks, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(catcher.Texts().isEmpty()) << catcher.Texts().join(QLatin1Char('\n')).toStdString();

    const QStringList lines = PdfLines(file);
    EXPECT_EQ(TitlesIn(lines), kAllTitles);
    EXPECT_FALSE(lines.contains(QStringLiteral("TYPED INTO TIDES")));

    // Legible on every page, nothing past the right margin, and every word of
    // the eighteen texts there, each once, wherever the lines broke.
    const std::vector<test::PdfPage> pages = test::PdfWords(file);
    ASSERT_FALSE(pages.empty());
    const QRectF printable = test::PrintableRectPoints();
    QStringList printed;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        std::vector<double> heights;
        for (const test::PdfWord& word : pages[p].words) {
            heights.push_back(word.box.height());
            EXPECT_GE(word.box.left(), printable.left() - 0.5) << word.text.toStdString();
            EXPECT_LE(word.box.right(), printable.right() + 0.5) << word.text.toStdString();
            printed << word.text;
        }
        ASSERT_FALSE(heights.empty());
        std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
        EXPECT_GE(heights[heights.size() / 2], 7.0) << "median text height, points";
    }
    QStringList expected;
    for (const HelpTopic& topic : HelpTopics())
        if (topic.key != "Tides" && topic.key != "Currents")
            expected << QString::fromUtf8(core::help::HelpText(topic.key))
                            .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    EXPECT_EQ(Unmatched(printed, expected), "") << "printed words not in the texts";
    EXPECT_EQ(Unmatched(expected, printed), "") << "words of the texts not printed";
}

// The Yellow Pages table is laid out with tabs: on paper its columns stand
// where the help window shows them, counted in widths of the text's own
// characters (the title line's mean character).
TEST_F(HelpFixture, TabsPrintAtTheHelpWindowsColumns)
{
    const QString file = UsePdf(QStringLiteral("yellow.pdf"));
    if (file.isEmpty())
        GTEST_SKIP() << "a real printer is installed";
    frmPrintHelp& dialog = OpenDialog();
    Choose(dialog, QStringLiteral("Yellow Pages (Increment and Corrections)"));
    PressOK(dialog);
    const std::vector<test::PdfPage> pages = test::PdfWords(file);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PaperLine> paperLines = PaperLines(pages);

    QPlainTextEdit* box = Box(QStringLiteral("Yellow"));
    QTextDocument* document = box->document();
    const QString title = document->firstBlock().text();
    const PaperLine* paperTitle = FindPaperLine(paperLines, title);
    ASSERT_NE(paperTitle, nullptr);
    const double paperLeft = paperTitle->front().box.left();
    const double paperChar = (paperTitle->back().box.right() - paperLeft) / title.size();
    const double screenChar = QFontMetricsF(box->font()).horizontalAdvance(title) / title.size();

    int rows = 0;
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (!text.contains(QLatin1Char('\t')))
            continue;
        SCOPED_TRACE(text.toStdString());
        if (IsTableRow(text))
            ++rows;
        const PaperLine* printed = FindPaperLine(paperLines, text);
        ASSERT_NE(printed, nullptr);
        document->documentLayout()->blockBoundingRect(block);  // lays the block out
        const QTextLine row = block.layout()->lineAt(0);
        // Each cell's first word: its column on screen and on paper.
        for (const Cell& cell : Cells(text)) {
            ASSERT_LT(static_cast<std::size_t>(cell.word), printed->size());
            const double screen = (row.cursorToX(cell.at) - row.cursorToX(0)) / screenChar;
            const double paper = ((*printed)[cell.word].box.left() - paperLeft) / paperChar;
            EXPECT_NEAR(paper, screen, 1.0) << cell.text.toStdString() << ", in characters from the line's start";
        }
    }
    EXPECT_EQ(rows, 3) << "the table's heading and two rows";
}

// A table in a help text is written with tabs between its cells. Each
// heading must stand over the cells of its column, in the box and on paper,
// whatever the widths of headings and cells in the font: a cell wider than a
// tab column pushes what follows it one stop further.
TEST_F(HelpFixture, EveryTablesHeadingsStandOverTheirColumns)
{
    const QString file = UsePdf(QStringLiteral("tables.pdf"));
    if (file.isEmpty())
        GTEST_SKIP() << "a real printer is installed";
    PressOK(OpenDialog());  // "All"
    const std::vector<PaperLine> paperLines = PaperLines(test::PdfWords(file));
    ASSERT_FALSE(paperLines.empty());
    const double paperLeft = test::PrintableRectPoints().left();

    int tables = 0;
    for (const HelpTopic& topic : HelpTopics()) {
        SCOPED_TRACE(topic.key);
        const bool printable = topic.key != "Tides" && topic.key != "Currents";
        QPlainTextEdit* box = Box(Key(topic));
        const double tab = box->tabStopDistance();
        // The printout lays its tabs out at the box's stops, scaled from the
        // screen's pixels to points.
        const double paperTab = tab * 72 / box->logicalDpiX();
        QTextDocument* document = box->document();

        // The columns of each row's cells, in tab columns from the line's
        // start, on screen and on paper; a table's first row is its heading.
        struct Columns {
            QString text;
            std::vector<Cell> cells;
            std::vector<double> screen, paper;
        };
        std::optional<Columns> heading;
        for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            if (!IsTableRow(text)) {
                heading.reset();
                continue;
            }
            SCOPED_TRACE(text.toStdString());
            Columns row{text, Cells(text), {}, {}};
            document->documentLayout()->blockBoundingRect(block);  // lays the block out
            const QTextLayout* layout = block.layout();
            ASSERT_EQ(layout->lineCount(), 1);
            const QTextLine line = layout->lineAt(0);
            const PaperLine* printed = nullptr;
            if (printable) {
                printed = FindPaperLine(paperLines, text);
                ASSERT_NE(printed, nullptr) << "not on paper";
            }
            for (const Cell& cell : row.cells) {
                row.screen.push_back((line.cursorToX(cell.at) - line.cursorToX(0)) / tab);
                if (printed) {
                    ASSERT_LT(static_cast<std::size_t>(cell.word), printed->size());
                    row.paper.push_back(((*printed)[cell.word].box.left() - paperLeft) / paperTab);
                }
            }
            if (!heading) {
                heading = row;
                ++tables;
                continue;
            }
            ASSERT_EQ(row.cells.size(), heading->cells.size()) << "cells, under " << heading->text.toStdString();
            for (std::size_t i = 0; i < row.cells.size(); ++i) {
                const std::string what =
                    row.cells[i].text.toStdString() + " under " + heading->cells[i].text.toStdString();
                EXPECT_NEAR(row.screen[i], heading->screen[i], 0.25) << what << ", tab columns in the box";
                if (printed) {
                    EXPECT_NEAR(row.paper[i], heading->paper[i], 0.25) << what << ", tab columns on paper";
                }
            }
        }
    }
    EXPECT_GE(tables, 1) << "the Yellow Pages topic has a table";
}

TEST_F(HelpFixture, OneEntryPrintsOnlyItsTopic)
{
    const QString file = UsePdf(QStringLiteral("one.pdf"));
    if (file.isEmpty())
        GTEST_SKIP() << "a real printer is installed";
    frmPrintHelp& dialog = OpenDialog();
    Choose(dialog, QStringLiteral("Navigation Mathematics"));
    EXPECT_EQ(dialog.SelectedTexts(), QStringList{QString::fromUtf8(core::help::HelpText("Interpolate"))});
    PressOK(dialog);
    EXPECT_EQ(TitlesIn(PdfLines(file)), QStringList{QStringLiteral("NAVIGATION MATHEMATICS")});

    OpenDialog();
    Choose(dialog, QStringLiteral("General"));
    PressOK(dialog);
    EXPECT_EQ(TitlesIn(PdfLines(file)), QStringList{QStringLiteral("GENERAL")});
}

// The dialog outlives a closed help window: printing then loads the help
// window hidden, with the stored texts, and the hidden window keeps no
// program running.
TEST_F(HelpFixture, PrintingAfterTheHelpWindowClosedLoadsItHidden)
{
    const QString file = UsePdf(QStringLiteral("hidden.pdf"));
    if (file.isEmpty())
        GTEST_SKIP() << "a real printer is installed";
    Box(QStringLiteral("Currents"))->setPlainText(QStringLiteral("EDITED"));
    frmPrintHelp& dialog = OpenDialog();
    Help().close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(Help().IsLoaded());
    Choose(dialog, QStringLiteral("Sight Planner"));
    PressOK(dialog);
    EXPECT_EQ(TitlesIn(PdfLines(file)), QStringList{QStringLiteral("SIGHT PLANNER")});
    EXPECT_TRUE(Help().IsLoaded());
    EXPECT_FALSE(Help().isVisible());
    EXPECT_EQ(Help().HelpBoxText("Currents"), QString::fromUtf8(core::help::HelpText("Currents")));

    // Shown later without another load, General in front.
    program.Show(WindowId::Form6);
    EXPECT_EQ(Front(), QStringLiteral("General"));

    // Neither the hidden help window nor the open dialog keeps the program.
    OpenDialog();
    Help().close();
    QCoreApplication::processEvents();
    Help().EnsureLoaded();
    EXPECT_FALSE(ended);
    program.Window(WindowId::Form3).close();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(HelpFixture, AFileThatCannotBeWrittenIsReported)
{
    const QString file = UsePdf(QStringLiteral("no such folder/help.pdf"));
    if (file.isEmpty())
        GTEST_SKIP() << "a real printer is installed";
    frmPrintHelp& dialog = OpenDialog();
    PressOK(dialog);
    ASSERT_EQ(catcher.Texts().size(), 1);
    EXPECT_TRUE(catcher.Texts()[0].startsWith(QStringLiteral("The help topics could not be printed to ")))
        << catcher.Texts()[0].toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

} // namespace
