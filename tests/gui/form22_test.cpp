// The meridian diagram window: drawn for a sight, looked at as an image.

#include "core/frame/twips.h"
#include "dialog_catcher.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/program.h"
#include "gui/tools/sight_reduction/form22.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

namespace sr = core::tools::sight_reduction;
using gui::frame::Program;
using gui::frame::WindowId;
using gui::tools::sight_reduction::Form22;

constexpr double kPi = 3.14159265358979323846;
double Rad(double deg) { return deg * kPi / 180; }

// A consistent sight: Hc and Zn from L, Dec and LHA.
sr::MeridianSight Sight(double L, double dec, double lha)
{
    // Hc comes from sin Hc = sin L sin Dec + cos L cos Dec cos LHA, and Zn from atan2. For L 40,
    // Dec 10, LHA 300, sin Hc = 0.1116 + 0.3772 = 0.4888, so Hc is about 29.26. Zn is atan2(0.853,
    // -0.184), about 102.1, which puts the body east.
    const double sL = std::sin(Rad(L)), cL = std::cos(Rad(L));
    const double sD = std::sin(Rad(dec)), cD = std::cos(Rad(dec));
    const double hc = std::asin(sL * sD + cL * cD * std::cos(Rad(lha))) * 180 / kPi;
    double zn = std::atan2(-cD * std::sin(Rad(lha)), cL * sD - sL * cD * std::cos(Rad(lha))) * 180 / kPi;
    // atan2 returns values in (-180, 180], so adding 360 to the negative ones puts Zn in [0, 360).
    if (zn < 0)
        zn += 360;
    // Zn is rounded to a whole degree. The fields go in the order L, Hc, Zn, LHA, Dec, the same
    // order the literal sights later in this file use.
    return {L, hc, std::round(zn), lha, dec};
}

// The diagram's point (x, y) in the window's pixels.
QPoint Pixel(double x, double y)
{
    // Diagram points are twips from the centre, with y pointing up. Shifting by 3442 and flipping
    // y gives window twips, which are scaled by 6885/6884 and then turned into pixels. For
    // example, (0, 3000) becomes (3442, 442) times that factor before the division.
    const double factor = 6885.0 / 6884;
    return {static_cast<int>(std::lround((x + 3442) * factor / core::frame::kTwipsPerPixel)),
            static_cast<int>(std::lround((3442 - y) * factor / core::frame::kTwipsPerPixel))};
}

// Pixels of the colour within `radius` pixels of p.
int Ink(const QImage& image, QPoint p, QRgb colour, int radius = 2)
{
    // Counts a (2·radius+1) square, so 25 pixels at the default radius. Pixels outside the image
    // are skipped. Colours must match exactly, so blended edge pixels do not count.
    int count = 0;
    for (int y = p.y() - radius; y <= p.y() + radius; ++y)
        for (int x = p.x() - radius; x <= p.x() + radius; ++x)
            if (image.rect().contains(x, y) && image.pixel(x, y) == colour)
                ++count;
    return count;
}

// Pixels of the colour below the legend (whose labels share the hour
// circle's green and the altitude's red).
int InkAll(const QImage& image, QRgb colour)
{
    int count = 0;
    // Starts at 1215 twips down, so the coloured legend labels above that line are not counted.
    for (int y = core::frame::TwipsToPixels(1215); y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                ++count;
    return count;
}

// These are exact opaque RGB values. They compare equal only because Image() converts to RGB32.
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBrown = qRgb(192, 64, 0);
const QRgb kMagenta = qRgb(255, 0, 255);
const QRgb kGreen = qRgb(0, 128, 0);

struct Form22Fixture : ::testing::Test {
    bool ended = false;
    // The callback records whether the program asked to end.
    Program program{[this] { ended = true; }};
    // The reference is bound after `program`, because members are initialised in declaration
    // order.
    Form22& form = program.Get<Form22>(WindowId::Form22);

    QImage Image()
    {
        // Runs pending paint and layout events so that the grab shows the latest drawing.
        QCoreApplication::processEvents();
        return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Returns null if no radio button has that name, so tests assert on it before using it.
    QRadioButton* Option(const char* name) { return form.findChild<QRadioButton*>(QString::fromLatin1(name)); }
};

TEST_F(Form22Fixture, DesignLegendAndOptions)
{
    program.Show(WindowId::Form22);
    EXPECT_EQ(form.objectName(), "Form22");
    EXPECT_EQ(form.windowTitle(), "Projection on the Plane of the Celestial Meridian");
    struct Legend {
        const char* name;
        const char* text;
        QColor colour;
    };
    // Each legend label's text colour is checked. The Zn label's 192,0,192 differs from the
    // kMagenta that the azimuth ink is searched for.
    for (const Legend& l : {Legend{"lblL", "Latitude (L)", QColor(0, 0, 192)},
                            Legend{"lvlLHA", "Local Hour Angle (LHA)", QColor(0, 128, 0)},
                            Legend{"lblDec", "Declination (Dec)", QColor(192, 64, 0)},
                            Legend{"lblHo", "Altitude (h)", QColor(255, 0, 0)},
                            Legend{"lblZn", "Azimuth (Zn)", QColor(192, 0, 192)}}) {
        const auto* label = form.findChild<QLabel*>(QString::fromLatin1(l.name));
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->text(), l.text);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), l.colour) << l.name;
        EXPECT_TRUE(label->font().bold());
    }
    for (const char* name : {"lblZ", "lblNa", "lblN", "lblS"})
        EXPECT_NE(form.findChild<QLabel*>(QString::fromLatin1(name)), nullptr) << name;
    const auto* frame = form.findChild<QGroupBox*>(QStringLiteral("Frame1"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "Use");
    ASSERT_NE(Option("optEllipse"), nullptr);
    ASSERT_NE(Option("optCircle"), nullptr);
    EXPECT_TRUE(Option("optEllipse")->isChecked());
    EXPECT_NE(form.findChild<QAbstractButton*>(QStringLiteral("cmdPrint")), nullptr);
    // The diagram's surface is the square client area, so its scale is the same both ways.
    ASSERT_NE(form.Canvas(), nullptr);
    // A square canvas is what lets Pixel use one scale for both axes.
    EXPECT_EQ(form.Canvas()->width(), form.Canvas()->height());
}

TEST_F(Form22Fixture, EastBodyInEllipsesInkWhereExpected)
{
    // With LHA 300 the traced Zn is about 102, so the body is east and its great circles are
    // dashed.
    const auto sight = Sight(40, 10, 300);  // east of the meridian: dashed
    gui::tools::sight_reduction::ShowMeridianDiagram(program, sight);
    ASSERT_TRUE(form.isVisible());
    const QImage image = Image();

    const double hc = Rad(sight.Hc), zn = Rad(sight.ZN);
    // The body's place is x = -3000·cos Hc·cos Zn and y = 3000·sin Hc. Here that is about (544,
    // 1466).
    const double xB = -3000 * std::cos(hc) * std::cos(zn), yB = 3000 * std::sin(hc);
    // The meridian circle at the zenith and at the south point, the dot filled.
    EXPECT_GT(Ink(image, Pixel(0, 3000), kBlack), 0);
    EXPECT_GT(Ink(image, Pixel(3000, 0), kBlack), 0);
    // At least 20 of the 25 pixels around the body must be black, which only a filled dot gives.
    EXPECT_GE(Ink(image, Pixel(xB, yB), kBlack), 20) << "the filled dot";
    // The equator halfway out toward Q, the parallel of altitude away from the dot.
    EXPECT_GT(Ink(image, Pixel(1500 * std::cos(Rad(50)), 1500 * std::sin(Rad(50))), kBlue, 1), 0);
    EXPECT_GT(Ink(image, Pixel(-xB / 2, yB), kRed, 1), 0);
    // A sits on the meridian circle at 60 degrees, the equator's 50 plus Dec 10. The midpoint of A
    // and the dot lies on the straight parallel between them.
    EXPECT_GT(Ink(image, Pixel((xB + 3000 * std::cos(Rad(60))) / 2, (yB + 3000 * std::sin(Rad(60))) / 2), kBrown, 1),
              0)
        << "the parallel of declination between A and the dot";
    // Dashed great circles: plenty of ink, and the vertical circle's widest
    // point (a drawn run at t = 90 degrees) on the dot's side of the zenith line.
    EXPECT_GT(InkAll(image, kMagenta), 150);
    EXPECT_GT(InkAll(image, kGreen), 150);
    // Folds Zn into 0 to 180, so 102 stays 102 and 258 would also give 102. At y = 0, -3000·cos
    // 102° puts the expected run at about x = 624.
    const double folded = sight.ZN > 180 ? 360 - sight.ZN : sight.ZN;
    EXPECT_GT(Ink(image, Pixel(-3000 * std::cos(Rad(folded)), 0), kMagenta), 0);
    // Nothing drawn beyond the meridian circle in the lower right corner.
    int stray = 0;
    // The pixel at (455, 455) is taken as background. Any other colour in the 55-pixel square
    // counts as stray.
    for (int y = 400; y < 455; ++y)
        for (int x = 400; x < 455; ++x)
            if (image.pixel(x, y) != image.pixel(455, 455))
                ++stray;
    EXPECT_EQ(stray, 0);
}

TEST_F(Form22Fixture, OptionsRedrawTheLastReducingWindowsSight)
{
    const auto sight = Sight(-35, 20, 30);  // southern latitude, west: solid
    int form1Calls = 0, form8Calls = 0;
    // Only Form8's first callable reports true, so a click on an option runs only Form8's redraw.
    // That redraw shows the L -35 sight, not the L 40 one drawn at first.
    form.SetSightSource(Form22::SourceWindow::Form1, {[] { return false; }, [&] { ++form1Calls; }});
    form.SetSightSource(Form22::SourceWindow::Form8, {[] { return true; }, [&] {
                                                          ++form8Calls;
                                                          gui::tools::sight_reduction::ShowMeridianDiagram(program,
                                                                                                           sight);
                                                      }});
    gui::tools::sight_reduction::ShowMeridianDiagram(program, {40, 30, 100, 300, 10});

    QTest::mouseClick(Option("optCircle"), Qt::LeftButton);
    EXPECT_TRUE(Option("optCircle")->isChecked());
    EXPECT_EQ(form1Calls, 0);
    EXPECT_EQ(form8Calls, 1);
    EXPECT_EQ(form.LastSight().L, -35);

    // Circles: two arcs, solid for a body west of the meridian, with ink on them.
    const auto& record = form.Canvas()->Record();
    std::vector<core::frame::CanvasEllipse> arcs;
    // A span under 360 marks an arc. Full ellipses always have 360.
    for (const auto& e : record.Ellipses())
        if (e.spanDeg < 360)
            arcs.push_back(e);
    ASSERT_EQ(arcs.size(), 2u);
    const QImage image = Image();
    for (const auto& arc : arcs) {
        EXPECT_EQ(arc.style, core::frame::DrawStyle::Solid);
        const QRgb colour = qRgb(arc.colour.r, arc.colour.g, arc.colour.b);
        for (const double f : {0.2, 0.5, 0.8}) {
            // Points at 20, 50 and 80 per cent of each arc's sweep are mapped to pixels by
            // dividing twips by 15, with y taken downwards through the minus sign.
            const double t = Rad(arc.startDeg + f * arc.spanDeg);
            const QPoint p(static_cast<int>(std::lround((arc.centreXTwips + arc.radiusXTwips * std::cos(t)) / 15)),
                           static_cast<int>(std::lround((arc.centreYTwips - arc.radiusYTwips * std::sin(t)) / 15)));
            EXPECT_GT(Ink(image, p, colour, 1), 0) << "arc at " << f << " of its way";
        }
    }
    // Back to ellipses: no arcs.
    QTest::mouseClick(Option("optEllipse"), Qt::LeftButton);
    // The option is clicked a second time, so Form8's redraw runs again.
    EXPECT_EQ(form8Calls, 2);
    for (const auto& e : form.Canvas()->Record().Ellipses())
        EXPECT_EQ(e.spanDeg, 360);
}

TEST_F(Form22Fixture, DrawnBeforeShowingLandsInTheSamePlace)
{
    const auto sight = Sight(40, 10, 300);
    // The sight is drawn while the window is hidden. The recorded ellipses must already match what
    // the shown window records.
    form.DisplayMerDiag(sight);
    ASSERT_FALSE(form.isVisible());
    const auto hidden = form.Canvas()->Record().Ellipses();
    program.Show(WindowId::Form22);
    QCoreApplication::processEvents();
    const auto shown = form.Canvas()->Record().Ellipses();
    ASSERT_EQ(hidden.size(), shown.size());
    ASSERT_FALSE(hidden.empty());
    EXPECT_EQ(hidden[0].radiusXTwips, shown[0].radiusXTwips);
    // The meridian circle's radius is 3000 scaled by the same 6885/6884 factor that Pixel uses.
    EXPECT_NEAR(hidden[0].radiusXTwips, 3000 * 6885.0 / 6884, 0.01);
    EXPECT_GE(Ink(Image(), Pixel(0, 3000), kBlack), 1) << "the meridian circle at the zenith";
}

TEST_F(Form22Fixture, BadSightShowsTheMessageAndNoGreatCircles)
{
    test::DialogCatcher catcher;
    // Declination -70 with these values draws the "Bad sight" message. The vertical circle and
    // hour circle are left out, while the blue and red ink still appears.
    gui::tools::sight_reduction::ShowMeridianDiagram(program, {40, 30, 120, 300, -70});
    EXPECT_EQ(catcher.Texts(), QStringList{"Bad sight.  Check data."});
    const QImage image = Image();
    EXPECT_EQ(InkAll(image, kMagenta), 0);
    EXPECT_EQ(InkAll(image, kGreen), 0);
    EXPECT_GT(InkAll(image, kBlue), 100);
    EXPECT_GT(InkAll(image, kRed), 50);
    EXPECT_TRUE(form.isVisible()) << "the window stays for the next sight";
}

} // namespace
