// Draws the main window's launcher pictures when the program is built, at the
// size a launcher button shows them and at twice that, and writes them as a
// C++ source of premultiplied ARGB pixels: the main window then starts without
// drawing, decoding or scaling a picture.
//
// Each picture is drawn on a grid of 16 × 16 units, one unit a pixel at the
// shown size: lines of one unit lie on half units so that they fall on whole
// pixels, and shapes are few and bold enough to read at that size.
//
// Usage: launcher_pictures OUTPUT.cpp  (run with QT_QPA_PLATFORM=offscreen)
#include "gui/frame/launchers.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>
#include <QToolButton>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>

namespace {

using gui::frame::kLaunchers;
using gui::frame::Picture;

// One small palette for all pictures, so that they look of one family.
const QColor kInk(0x1d, 0x2b, 0x3a);
const QColor kBlue(0x2f, 0x6d, 0xb5);
const QColor kNight(0x14, 0x2c, 0x5c);
const QColor kPale(0xd6, 0xe8, 0xf8);
const QColor kSea(0x3a, 0x8e, 0xd0);
const QColor kYellow(0xf2, 0xc1, 0x2e);
const QColor kOrange(0xe0, 0x7b, 0x16);
const QColor kGreen(0x2e, 0x8b, 0x46);
const QColor kRed(0xc4, 0x3b, 0x2c);
const QColor kGrey(0x8a, 0x96, 0xa3);
const QColor kPaper(Qt::white);

QPen Pen(const QColor& colour, double width = 1)
{
    return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

void Shape(QPainter& p, const QColor& fill, const QColor& line, double width = 1)
{
    p.setBrush(fill);
    p.setPen(line.isValid() ? Pen(line, width) : QPen(Qt::NoPen));
}

void Lines(QPainter& p, const QColor& line, double width = 1)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(line, width));
}

// A line ending in a filled arrowhead at `to`.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width = 1.5, double head = 4)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const QPointF base = to - u * head;
    Lines(p, colour, width);
    p.drawLine(from, base + u * 0.5);
    Shape(p, colour, QColor());
    p.drawPolygon(QPolygonF({to, base + n * (head * 0.55), base - n * (head * 0.55)}));
}

// A five-pointed star about `centre`.
QPolygonF Star(QPointF centre, double outer, double inner)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 ? inner : outer;
        star << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return star;
}

void OpenBook(QPainter& p)
{
    Shape(p, kBlue, QColor());
    p.drawRect(QRectF(0, 12, 16, 3));
    Shape(p, kPaper, kInk);
    QPainterPath left;
    left.moveTo(0.5, 13.5);
    left.lineTo(0.5, 2.5);
    left.quadTo(4.5, 1.5, 7.5, 3.5);
    left.lineTo(7.5, 14.5);
    left.quadTo(4.5, 12.5, 0.5, 13.5);
    p.drawPath(left);
    QPainterPath right;
    right.moveTo(15.5, 13.5);
    right.lineTo(15.5, 2.5);
    right.quadTo(11.5, 1.5, 7.5, 3.5);
    right.lineTo(7.5, 14.5);
    right.quadTo(11.5, 12.5, 15.5, 13.5);
    p.drawPath(right);
    Lines(p, kGrey);
    for (const double y : {5.5, 7.5, 9.5, 11.5}) {
        p.drawLine(QPointF(2, y), QPointF(6, y));
        p.drawLine(QPointF(9, y), QPointF(14, y));
    }
}

void Information(QPainter& p)
{
    Shape(p, kBlue, QColor());
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    Shape(p, kPaper, QColor());
    p.drawEllipse(QRectF(6.6, 2.6, 2.8, 2.8));
    p.drawRect(QRectF(6.5, 6.5, 3, 7));
    p.drawRect(QRectF(5.5, 6.5, 1, 1.5));
    p.drawRect(QRectF(5.5, 12, 5, 1.5));
}

void PlaceMarker(QPainter& p)
{
    QPainterPath pin;
    pin.moveTo(8, 15.5);
    pin.cubicTo(6, 11.5, 2.5, 9, 2.5, 6);
    pin.arcTo(QRectF(2.5, 0.5, 11, 11), 180, -180);
    pin.cubicTo(13.5, 9, 10, 11.5, 8, 15.5);
    Shape(p, kGreen, kInk);
    p.drawPath(pin);
    Shape(p, kYellow, QColor());
    p.drawPolygon(Star(QPointF(8, 6.2), 3.6, 1.5));
}

void StarChart(QPainter& p)
{
    Shape(p, kNight, kInk);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    Shape(p, kYellow, QColor());
    p.drawPolygon(Star(QPointF(9.5, 6.5), 3.4, 1.4));
    Shape(p, kPaper, QColor());
    for (const QRectF dot : {QRectF(4, 4, 1.5, 1.5), QRectF(3, 10, 2, 2), QRectF(7, 11.5, 1.5, 1.5), QRectF(11.5, 11, 1.5, 1.5)})
        p.drawRect(dot);
}

void StarAltitude(QPainter& p)
{
    Lines(p, kBlue, 2);
    p.drawArc(QRectF(-7, 5, 18, 18), 0, 45 * 16);
    Lines(p, kInk, 1.5);
    p.drawLine(QPointF(0, 14.25), QPointF(16, 14.25));
    p.drawLine(QPointF(2, 14), QPointF(10.5, 5.5));
    Shape(p, kYellow, kInk, 0.8);
    p.drawPolygon(Star(QPointF(11.7, 4.6), 4.4, 1.9));
}

void NoonSun(QPainter& p)
{
    Lines(p, kBlue, 1.5);
    p.drawArc(QRectF(1.75, 4, 12.5, 21), 0, 180 * 16);
    Lines(p, kInk, 1.5);
    p.drawLine(QPointF(0, 14.25), QPointF(16, 14.25));
    Shape(p, kYellow, kOrange);
    p.drawEllipse(QRectF(3.5, 0.5, 9, 9));
}

void Printer(QPainter& p)
{
    Shape(p, kPaper, kInk);
    p.drawRect(QRectF(3.5, 0.5, 9, 6));
    Shape(p, kGrey, kInk);
    p.drawRoundedRect(QRectF(0.5, 5.5, 15, 7), 1.5, 1.5);
    Shape(p, kGreen, QColor());
    p.drawRect(QRectF(12, 7, 2, 1.5));
    Shape(p, kPaper, kInk);
    p.drawRect(QRectF(3.5, 9.5, 9, 6));
    Lines(p, kBlue);
    p.drawLine(QPointF(5, 12.5), QPointF(11, 12.5));
}

void TablePage(QPainter& p)
{
    Shape(p, kPaper, kInk);
    p.drawRect(QRectF(0.5, 0.5, 15, 15));
    Shape(p, kBlue, QColor());
    p.drawRect(QRectF(1, 1, 14, 3.5));
    Shape(p, kYellow, QColor());
    p.drawRect(QRectF(1, 9, 14, 2.5));
    Lines(p, kInk);
    p.drawLine(QPointF(5.5, 1), QPointF(5.5, 15));
    p.drawLine(QPointF(10.5, 1), QPointF(10.5, 15));
    Lines(p, kGrey);
    for (const double y : {6.5, 12.5})
        p.drawLine(QPointF(1, y), QPointF(15, y));
}

void YellowPage(QPainter& p)
{
    Shape(p, kYellow, kInk);
    p.drawPolygon(QPolygonF({QPointF(1.5, 0.5), QPointF(10.5, 0.5), QPointF(14.5, 4.5), QPointF(14.5, 15.5), QPointF(1.5, 15.5)}));
    Shape(p, QColor(0xfa, 0xe3, 0x8f), kInk);
    p.drawPolygon(QPolygonF({QPointF(10.5, 0.5), QPointF(10.5, 4.5), QPointF(14.5, 4.5)}));
    Lines(p, kInk);
    for (const double y : {3.5, 6.5, 9.5, 12.5})
        p.drawLine(QPointF(3, y), QPointF(y < 5 ? 9 : 13, y));
}

void VectorTriangle(QPainter& p)
{
    Lines(p, kGreen, 2);
    p.drawLine(QPointF(1, 14.5), QPointF(15, 11.5));
    Arrow(p, QPointF(1.5, 14), QPointF(10.5, 1), kInk, 2, 5);
    Arrow(p, QPointF(10.5, 1), QPointF(15, 11.5), kSea, 2, 5);
}

void AveragedSights(QPainter& p)
{
    Lines(p, kInk);
    p.drawLine(QPointF(0.5, 0), QPointF(0.5, 15.5));
    p.drawLine(QPointF(0.5, 15.5), QPointF(16, 15.5));
    Lines(p, kBlue, 1.5);
    p.drawLine(QPointF(2, 13.5), QPointF(15.5, 2));
    Shape(p, kOrange, QColor());
    for (const QPointF dot : {QPointF(3.5, 10), QPointF(6, 12.5), QPointF(8, 6.5), QPointF(11, 9), QPointF(13, 2.5)})
        p.drawEllipse(dot, 1.6, 1.6);
}

void ManeuveringBoard(QPainter& p)
{
    Shape(p, kPaper, kInk);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    Lines(p, kGrey);
    p.drawEllipse(QRectF(4.5, 4.5, 6, 6));
    p.drawLine(QPointF(7.5, 1), QPointF(7.5, 15));
    p.drawLine(QPointF(1, 7.5), QPointF(15, 7.5));
    Shape(p, kInk, QColor());
    p.drawRect(QRectF(6.5, 6.5, 2, 2));
    Arrow(p, QPointF(1.5, 12.5), QPointF(14, 4), kBlue, 2, 5);
}

void ClockArc(QPainter& p)
{
    Shape(p, kPaper, kInk);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    Shape(p, kPale, QColor());
    p.drawPie(QRectF(1.5, 1.5, 13, 13), 90 * 16, -120 * 16);
    Lines(p, kBlue, 1.5);
    p.drawArc(QRectF(1.75, 1.75, 12.5, 12.5), 90 * 16, -120 * 16);
    Lines(p, kInk, 1.5);
    p.drawLine(QPointF(8, 8), QPointF(8, 3));
    p.drawLine(QPointF(8, 8), QPointF(11.5, 10));
}

void CourseLine(QPainter& p)
{
    Shape(p, kPale, kInk);
    p.drawRect(QRectF(0.5, 0.5, 15, 15));
    Lines(p, kSea);
    for (const double at : {5.5, 10.5}) {
        p.drawLine(QPointF(1, at), QPointF(15, at));
        p.drawLine(QPointF(at, 1), QPointF(at, 15));
    }
    Lines(p, kInk, 1.5);
    QPainterPath route;
    route.moveTo(3, 12.5);
    route.quadTo(5, 3, 13, 3.5);
    p.drawPath(route);
    Shape(p, kRed, QColor());
    p.drawEllipse(QPointF(3, 12.5), 2, 2);
    p.drawEllipse(QPointF(13, 3.5), 2, 2);
}

void DegreeOfArc(QPainter& p)
{
    Shape(p, kPale, kInk);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    Lines(p, kSea);
    p.drawEllipse(QRectF(4.5, 1, 6, 14));
    p.drawLine(QPointF(1, 7.5), QPointF(15, 7.5));
    p.drawLine(QPointF(7.5, 1), QPointF(7.5, 15));
    Lines(p, kOrange, 2.5);
    p.drawArc(QRectF(1.25, 1.25, 13.5, 13.5), 25 * 16, 40 * 16);
}

void SpeedDial(QPainter& p)
{
    // A dial of 240 degrees, open at the bottom.
    const QPointF c(8, 9);
    Shape(p, kPaper, kInk);
    p.drawChord(QRectF(0.5, 1.5, 15, 15), -30 * 16, 240 * 16);
    Lines(p, kInk, 1.5);
    for (int i = 0; i <= 4; ++i) {
        const double a = std::numbers::pi * (-30 + 60 * i) / 180;
        const QPointF u(std::cos(a), -std::sin(a));
        p.drawLine(c + u * 4.5, c + u * 7);
    }
    Lines(p, kOrange, 2);
    p.drawLine(c, c + QPointF(4, -4.5));
    Shape(p, kInk, QColor());
    p.drawEllipse(c, 2, 2);
}

void CompassCard(QPainter& p)
{
    Shape(p, kPaper, kInk);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    const QPointF c(7.5, 8);
    Shape(p, kBlue, QColor());
    p.drawPolygon(QPolygonF({c + QPointF(-6, 0), c + QPointF(0, -1.6), c + QPointF(6, 0), c + QPointF(0, 1.6)}));
    Shape(p, kInk, QColor());
    p.drawPolygon(QPolygonF({c + QPointF(0, 6.5), c + QPointF(-1.8, 0), c + QPointF(1.8, 0)}));
    Shape(p, kRed, QColor());
    p.drawPolygon(QPolygonF({c + QPointF(0, -6.5), c + QPointF(-1.8, 0), c + QPointF(1.8, 0)}));
}

void Lighthouse(QPainter& p)
{
    Lines(p, kSea, 1.5);
    p.drawLine(QPointF(0, 14.75), QPointF(16, 14.75));
    Shape(p, kYellow, QColor());
    p.drawPolygon(QPolygonF({QPointF(9, 3.5), QPointF(1, 1), QPointF(1, 6)}));
    Shape(p, kInk, QColor());
    p.drawPolygon(QPolygonF({QPointF(9, 1), QPointF(12, 0), QPointF(15, 1)}));
    Shape(p, kYellow, kInk);
    p.drawRect(QRectF(9.5, 1.5, 5, 3));
    QPainterPath tower;
    tower.addPolygon(QPolygonF({QPointF(9.5, 4.5), QPointF(14.5, 4.5), QPointF(15.5, 14), QPointF(8.5, 14)}));
    tower.closeSubpath();
    Shape(p, kPaper, kInk);
    p.drawPath(tower);
    p.save();
    p.setClipPath(tower);
    Shape(p, kRed, QColor());
    p.drawRect(QRectF(8, 7, 8, 2.5));
    p.drawRect(QRectF(8, 11.5, 8, 2.5));
    p.restore();
    Lines(p, kInk);
    p.drawPath(tower);
}

void Bearings(QPainter& p)
{
    Lines(p, kBlue, 1.5);
    for (const double x : {1.5, 8.0, 14.5})
        p.drawLine(QPointF(8, 3), QPointF(x, 14));
    Shape(p, kInk, QColor());
    p.drawPolygon(QPolygonF({QPointF(8, 0), QPointF(11.5, 6), QPointF(4.5, 6)}));
    QPen dashed = Pen(kInk, 1.5);
    dashed.setDashPattern({1.5, 1});
    p.setPen(dashed);
    p.drawLine(QPointF(0, 14.25), QPointF(16, 14.25));
    Shape(p, kOrange, QColor());
    for (const double x : {1.5, 8.0, 14.5})
        p.drawEllipse(QPointF(x, 14.25), 1.6, 1.6);
}

void Calculator(QPainter& p)
{
    Shape(p, kGrey, kInk);
    p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
    Shape(p, kPale, kInk);
    p.drawRect(QRectF(4.5, 2.5, 7, 3));
    Shape(p, kPaper, QColor());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            p.drawRect(QRectF(4 + column * 3, 7 + row * 2.75, 2, 1.75));
}

void TideStaff(QPainter& p)
{
    Shape(p, kPaper, kInk);
    p.drawRect(QRectF(5.5, 0.5, 5, 15));
    Lines(p, kInk);
    for (int i = 0; i < 7; ++i) {
        const double y = 2.5 + i * 2;
        p.drawLine(QPointF(6, y), QPointF(i % 2 ? 8 : 10, y));
    }
    QPainterPath water;
    water.moveTo(0, 9.5);
    for (double x = 0; x < 16; x += 4)
        water.cubicTo(x + 1, 8, x + 3, 11, x + 4, 9.5);
    water.lineTo(16, 16);
    water.lineTo(0, 16);
    water.closeSubpath();
    QColor sea = kSea;
    sea.setAlpha(215);
    Shape(p, sea, QColor());
    p.drawPath(water);
    Lines(p, kBlue);
    p.drawPath(water);
}

void CurrentArrow(QPainter& p)
{
    Lines(p, kSea, 1.5);
    for (const double y : {11.5, 14.5}) {
        QPainterPath wave;
        wave.moveTo(0, y);
        for (double x = 0; x < 16; x += 4)
            wave.cubicTo(x + 1, y - 1.5, x + 3, y + 1.5, x + 4, y);
        p.drawPath(wave);
    }
    Shape(p, kBlue, kInk);
    p.drawPolygon(QPolygonF({QPointF(0.5, 3.5), QPointF(8.5, 3.5), QPointF(8.5, 0.5), QPointF(15.5, 5.5),
                             QPointF(8.5, 10.5), QPointF(8.5, 7.5), QPointF(0.5, 7.5)}));
}

void Draw(Picture picture, QPainter& p)
{
    switch (picture) {
    case Picture::OpenBook: return OpenBook(p);
    case Picture::Information: return Information(p);
    case Picture::PlaceMarker: return PlaceMarker(p);
    case Picture::StarChart: return StarChart(p);
    case Picture::StarAltitude: return StarAltitude(p);
    case Picture::NoonSun: return NoonSun(p);
    case Picture::Printer: return Printer(p);
    case Picture::TablePage: return TablePage(p);
    case Picture::YellowPage: return YellowPage(p);
    case Picture::VectorTriangle: return VectorTriangle(p);
    case Picture::AveragedSights: return AveragedSights(p);
    case Picture::ManeuveringBoard: return ManeuveringBoard(p);
    case Picture::ClockArc: return ClockArc(p);
    case Picture::CourseLine: return CourseLine(p);
    case Picture::DegreeOfArc: return DegreeOfArc(p);
    case Picture::SpeedDial: return SpeedDial(p);
    case Picture::CompassCard: return CompassCard(p);
    case Picture::Lighthouse: return Lighthouse(p);
    case Picture::Bearings: return Bearings(p);
    case Picture::Calculator: return Calculator(p);
    case Picture::TideStaff: return TideStaff(p);
    case Picture::CurrentArrow: return CurrentArrow(p);
    }
}

QImage Drawn(Picture picture, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 16.0, size.height() / 16.0);
    Draw(picture, p);
    return image;
}

void WritePixels(QTextStream& out, const QString& name, const QImage& image)
{
    out << "constexpr std::uint32_t " << name << "[] = {";
    int column = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out << (column++ % 8 == 0 ? "\n    " : " ") << QStringLiteral("0x%1,").arg(row[x], 8, 16, QLatin1Char('0'));
        }
    }
    out << "\n};\n";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: launcher_pictures OUTPUT.cpp\n");
        return 2;
    }
    QToolButton probe;
    probe.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const QSize shown = probe.iconSize();

    QString text;
    QTextStream out(&text);
    out << "// Made by tools/launcher_pictures.cpp when the program is built; do not edit.\n"
        << "#include \"gui/frame/launcher_pictures.h\"\n\n"
        << "namespace gui::frame {\nnamespace {\n\n";
    QStringList rows;
    for (std::size_t i = 0; i < std::size(kLaunchers); ++i) {
        QStringList sizes;
        for (const QSize size : {shown, shown * 2}) {
            const QImage image = Drawn(kLaunchers[i].picture, size);
            const QString name = QStringLiteral("k%1_%2").arg(QString::fromLatin1(kLaunchers[i].name)).arg(size.width());
            WritePixels(out, name, image);
            sizes << QStringLiteral("{%1, %2, %3}").arg(image.width()).arg(image.height()).arg(name);
        }
        rows << QStringLiteral("    {%1},").arg(sizes.join(QStringLiteral(", ")));
    }
    out << "\n} // namespace\n\n"
        << "const LauncherPictureData kLauncherPictureData[] = {\n" << rows.join(QLatin1Char('\n')) << "\n};\n"
        << "const std::size_t kLauncherPictureCount = " << rows.size() << ";\n\n"
        << "} // namespace gui::frame\n";
    out.flush();

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) != text.toUtf8().size()) {
        std::fprintf(stderr, "launcher_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
