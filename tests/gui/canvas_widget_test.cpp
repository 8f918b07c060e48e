#include "gui/frame/canvas_widget.h"
#include "repaint_check.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>

namespace {

using core::frame::Canvas;
using core::frame::Tab;

// Pixels in a rectangle that differ from the background.
int Ink(const QImage& image, const QRect& area, QRgb background)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background)
                ++count;
    return count;
}

// A work-form line at column 5 of the first line and a red line across at
// y = 100 px, x = 100 ... 300 px.
Canvas SampleRecord()
{
    Canvas record(6000, 3000);
    record.SetFont({"Courier New", 8.25});
    record.Print({Tab(5), "WORK FORM"});
    record.Line(1500, 1500, 4500, 1500, {255, 0, 0});
    return record;
}

TEST(CanvasWidget, RendersTextAndLinesWhereTheyWereRecorded)
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        gui::frame::CanvasWidget::Render(painter, SampleRecord());
    }
    const QRgb white = QColor(Qt::white).rgb();
    // "WORK FORM" spans columns 5 to 13: x 28 ... 91 px, y 0 ... 12 px.
    EXPECT_GT(Ink(image, QRect(28, 0, 63, 12), white), 40);
    EXPECT_EQ(Ink(image, QRect(0, 0, 27, 12), white), 0) << "ink left of column 5";
    int red = 0;
    for (int x = 100; x < 300; ++x)
        if (image.pixel(x, 100) == qRgb(255, 0, 0))
            ++red;
    EXPECT_GE(red, 195);
    EXPECT_EQ(Ink(image, QRect(0, 120, 400, 80), white), 0) << "ink where nothing was recorded";
}

// Rightmost column holding ink, or -1.
int RightmostInk(const QImage& image, QRgb background)
{
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background)
                return x;
    return -1;
}

QImage Rendered(const Canvas& record)
{
    QImage image(200, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    gui::frame::CanvasWidget::Render(painter, record);
    return image;
}

TEST(CanvasWidget, TextPrintedAfterAProportionalWordFollowsItsRealEnd)
{
    const QRgb white = QColor(Qt::white).rgb();
    // Bold capitals are far wider than the face's average width; a window's
    // record measures them as they are drawn.
    gui::frame::CanvasWidget widget;
    widget.resize(200, 20);
    Canvas& word = widget.Record();
    word.SetFont({"Tahoma", 8.25, true});
    word.Print({"WWWW"}, core::frame::LineEnd::Continue);
    const int wordEnd = RightmostInk(Rendered(word), white);
    ASSERT_GT(wordEnd, 4 * 5);

    Canvas line = word;
    line.SetFontBold(false);
    line.Print({"III"}, core::frame::LineEnd::Continue);
    const QImage both = Rendered(line);
    // Nothing of the second text is drawn inside the first.
    EXPECT_EQ(Ink(both, QRect(0, 0, wordEnd + 1, 20), white), Ink(Rendered(word), QRect(0, 0, wordEnd + 1, 20), white));
    EXPECT_GT(Ink(both, QRect(wordEnd + 1, 0, 20, 20), white), 0);

    // A Tab still places its text at the column.
    line.Print({Tab(25), "I"});
    const QImage tabbed = Rendered(line);
    EXPECT_EQ(Ink(tabbed, QRect(wordEnd + 25, 0, 24 * 5 - wordEnd - 25, 20), white), 0);
    EXPECT_GT(Ink(tabbed, QRect(24 * 5, 0, 8, 20), white), 0);
}

// A window measures each text as it is drawn however many it has measured:
// past its store's bound the oldest make room, and a text measured again
// after it went measures the same.
TEST(CanvasWidget, MeasuresTextsAsDrawnPastTheStoreOfMeasuredTexts)
{
    gui::frame::CanvasWidget widget;
    const core::frame::FontMetrics& metrics = widget.Record().Metrics();
    const core::frame::CanvasFont font{"Arial", 11.25};  // a face and size no other test measures
    const QFontMetricsF drawn(gui::frame::CanvasWidget::ToQFont(font));
    const auto text = [](int i) { return std::string(static_cast<std::size_t>(i % 9 + 1), 'W') + std::to_string(i); };
    const auto drawnTwips = [&](int i) {
        return 15 * drawn.horizontalAdvance(QString::fromStdString(text(i)));
    };
    // More than the store keeps: the first ones have gone, the last are kept.
    constexpr int kKept = static_cast<int>(gui::frame::CanvasWidget::kMeasuredTextsKept);
    constexpr int kTexts = kKept + 5000;
    for (int i = 0; i < kTexts; ++i)
        metrics.TextWidthTwips(font, text(i));
    for (const int i : {0, 1, kTexts - kKept - 1, kTexts - kKept, kTexts - 1}) {
        SCOPED_TRACE(text(i));
        EXPECT_DOUBLE_EQ(metrics.TextWidthTwips(font, text(i)), drawnTwips(i));
        EXPECT_DOUBLE_EQ(metrics.TextWidthTwips(font, text(i)), drawnTwips(i));
    }
}

TEST(CanvasWidget, CourierNewResolvesToAFixedPitchFace)
{
    const QFont font = gui::frame::CanvasWidget::ToQFont({"Courier New", 8.25, true, true});
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
}

TEST(CanvasWidget, RepaintsFromTheRecordUntilCleared)
{
    QWidget window;
    window.resize(400, 200);
    auto* canvas = new gui::frame::CanvasWidget(&window);
    canvas->setGeometry(0, 0, 400, 200);
    canvas->Replay(SampleRecord());
    EXPECT_EQ(canvas->Record().WidthTwips(), 6000);

    // Two grabs, as after being covered and shown again, give the same image.
    const QImage first = canvas->grab().toImage();
    const QImage second = canvas->grab().toImage();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.pixelColor(200, 100), QColor(Qt::red));

    canvas->Record().Clear();
    canvas->update();
    EXPECT_NE(canvas->grab().toImage().pixelColor(200, 100), QColor(Qt::red));
}

// A canvas prepares its replay once for each revision of its record and
// keeps it between paints; every change of what it shows must reach the
// screen all the same.
TEST(CanvasWidget, WhatIsShownFollowsEveryChangeOfTheRecordAndTheSize)
{
    QWidget window;
    window.resize(400, 200);
    auto* canvas = new gui::frame::CanvasWidget(&window);
    canvas->setGeometry(0, 0, 400, 200);
    const auto colourAt = [canvas](int x, int y) { return canvas->grab().toImage().pixelColor(x, y); };

    // A record of as many operations as before, drawn anew into the same one.
    canvas->Replay(SampleRecord());
    ASSERT_EQ(colourAt(200, 100), QColor(Qt::red));
    canvas->Record().Clear();
    canvas->Record().SetFont({"Courier New", 8.25});
    canvas->Record().Print({"WORK FORM"});
    canvas->Record().Line(1500, 1500, 4500, 1500, {0, 0, 255});
    canvas->update();
    EXPECT_EQ(colourAt(200, 100), QColor(Qt::blue));

    // A copy of another record that has seen as many changes.
    Canvas green(6000, 3000);
    green.SetFont({"Courier New", 8.25});
    green.Print({"WORK FORM"});
    green.Line(1500, 1500, 4500, 1500, {0, 255, 0});
    green.Clear();
    green.Print({"WORK FORM"});
    green.Line(1500, 1500, 4500, 1500, {0, 255, 0});
    ASSERT_EQ(green.Revision(), canvas->Record().Revision());
    canvas->Replay(green);
    EXPECT_EQ(colourAt(200, 100), QColor(Qt::green));

    // Wider: what lay beyond the old edge shows.
    canvas->Record().Line(1500, 2250, 9000, 2250, {255, 0, 0});
    canvas->update();
    EXPECT_EQ(colourAt(399, 150), QColor(Qt::red));
    window.resize(700, 200);
    canvas->setGeometry(0, 0, 700, 200);
    EXPECT_EQ(colourAt(550, 150), QColor(Qt::red));

    // Nothing recorded: nothing drawn.
    canvas->Record().Clear();
    canvas->update();
    EXPECT_NE(colourAt(200, 100), QColor(Qt::green));
}

// A change of the record repaints where the old or the new drawing can
// differ, and no more: what both drawings share at their start and their end
// stays as it is on the screen.
struct ChangeCase {
    const char* what;
    std::function<void(gui::frame::CanvasWidget&)> change;
    QRegion changedAt;  // must be repainted (empty: nothing may be)
    QRegion untouched;  // must not be repainted
    bool shown = true;  // ShowChanges() called after the change
};

// A work-form line at the top (x 28 ... 91 px, y 0 ... 12 px), a red line
// across at y = 100 px, x 100 ... 300, and a circle of radius 20 px round
// (200, 160): three revisions.
void DrawSample(Canvas& record, core::frame::Rgb lineColour = {255, 0, 0})
{
    record.SetFont({"Courier New", 8.25});
    record.Print({Tab(5), "WORK FORM"});
    record.Line(1500, 1500, 4500, 1500, lineColour);
    record.Circle(3000, 2400, 300);
}

TEST(CanvasWidget, AChangeRepaintsOnlyWhereTheDrawingsDiffer)
{
    const QRect text(28, 0, 63, 12), line(100, 99, 201, 3), circle(180, 140, 41, 41);
    const QRect below(50, 180, 301, 1);  // where a line added at y = 180 px runs
    const ChangeCase cases[] = {
        {"a line added", [](auto& c) { c.Record().Line(750, 2700, 5250, 2700, {0, 0, 255}); }, below,
         QRect(0, 0, 400, 170)},
        {"the same drawing again after a Clear",
         [](auto& c) {
             c.Record().Clear();
             DrawSample(c.Record());
         },
         QRegion(), QRect(0, 0, 400, 200)},
        {"a Clear", [](auto& c) { c.Record().Clear(); }, QRegion(text) + line + circle, QRegion()},
        {"the middle operation in another colour",
         [](auto& c) {
             c.Record().Clear();
             DrawSample(c.Record(), {0, 128, 0});
         },
         line, QRegion(text) + circle},
        {"new font measures: the columns widen",
         [](auto& c) {
             core::frame::FontMetrics wider;
             wider.Calibrate("Courier New", 8.25, {150, 210});
             c.Record().SetMetrics(wider);
         },
         text, QRegion(line) + circle},
        {"a copy of another record of as many revisions",
         [](auto& c) {
             Canvas other(6000, 3000);
             other.SetFont({"Courier New", 8.25});
             other.Print({Tab(5), "WORK FORM"});
             other.Line(0, 0, 6000, 3000);
             other.Circle(3000, 2400, 300);
             EXPECT_EQ(other.Revision(), c.Record().Revision());
             c.Replay(other);
         },
         QRect(5, 5, 390, 190), QRegion()},
        // A nearly straight arc across at y = 180 px: the top of a circle
        // of radius 10^11 twips, far beyond what whole pixels can count.
        {"a nearly straight arc added",
         [](auto& c) {
             const double r = 1e11, half = 1e-7, pi = std::numbers::pi;
             c.Record().Arc(3000, 2700 + r, r, 1.5 * pi - half, 1.5 * pi + half, {0, 0, 255});
         },
         below, QRect(0, 0, 400, 170)},
        // A caller that did not say: the next paint, of any area, shows it,
        // and the rest of it is repainted after.
        {"a change not shown, then a paint of a corner",
         [](auto& c) {
             c.Record().Line(750, 2700, 5250, 2700, {0, 0, 255});
             c.update(QRect(0, 0, 10, 10));
         },
         below, QRect(20, 20, 380, 140), false},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(400, 200);
        auto* canvas = new gui::frame::CanvasWidget(&window);
        canvas->setGeometry(0, 0, 400, 200);
        DrawSample(canvas->Record());
        canvas->ShowChanges();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        test::Settle();

        test::PaintedArea painted(canvas);
        c.change(*canvas);
        if (c.shown)
            canvas->ShowChanges();
        test::Settle();
        if (c.changedAt.isEmpty()) {
            EXPECT_TRUE(painted.area.isEmpty());
        }
        EXPECT_TRUE(c.changedAt.subtracted(painted.area).isEmpty()) << "a changed place was not repainted";
        EXPECT_FALSE(painted.area.intersects(c.untouched)) << "an unchanged place was repainted";
        // What the screen shows is what a whole repaint shows.
        EXPECT_TRUE(test::ShowsAsRepaintedWhole(window));
    }
}

TEST(CanvasWidget, ClicksGoThroughToTheControls)
{
    QWidget window;
    window.resize(400, 200);
    auto* button = new QPushButton("cmdCalculate", &window);
    button->setGeometry(10, 10, 100, 30);
    auto* canvas = new gui::frame::CanvasWidget(&window);
    canvas->setGeometry(0, 0, 400, 200);
    canvas->raise();  // even above the button it takes no click
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QSignalSpy clicked(button, &QPushButton::clicked);
    EXPECT_EQ(window.childAt(50, 25), button);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(50, 25));
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
