#include "gui/frame/canvas_widget.h"

#include "core/frame/twips.h"
#include "gui/frame/fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <variant>

namespace gui::frame {

namespace {

using core::frame::TwipsToPixelsF;

QColor ToQColor(core::frame::Rgb c) { return QColor(c.r, c.g, c.b); }

Qt::PenStyle ToPenStyle(core::frame::DrawStyle style)
{
    switch (style) {
    case core::frame::DrawStyle::Solid: return Qt::SolidLine;
    case core::frame::DrawStyle::Dash: return Qt::DashLine;
    case core::frame::DrawStyle::Dot: return Qt::DotLine;
    case core::frame::DrawStyle::DashDot: return Qt::DashDotLine;
    case core::frame::DrawStyle::DashDotDot: return Qt::DashDotDotLine;
    case core::frame::DrawStyle::Transparent: return Qt::NoPen;
    }
    return Qt::SolidLine;
}

QPen ToPen(core::frame::Rgb colour, core::frame::DrawStyle style, int widthPixels)
{
    QPen pen(ToQColor(colour));
    pen.setWidth(widthPixels);
    pen.setStyle(ToPenStyle(style));
    return pen;
}

// An arc in the painter's pixels; angles in degrees, counterclockwise as seen.
// A path keeps the angles unrounded (the painter's own arc takes them in
// sixteenths of a degree, which moves the ends of a large circle's arc) and
// copes with the huge circles of nearly straight arcs.
void DrawArc(QPainter& painter, QPointF centre, double rx, double ry, double startDeg, double spanDeg)
{
    const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    QPainterPath path;
    path.arcMoveTo(box, startDeg);
    path.arcTo(box, startDeg, spanDeg);
    painter.drawPath(path);
}

} // namespace

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent)
{
    InstallAllDesignFaces();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    lower();
    record_.SetSize(core::frame::PixelsToTwips(width()), core::frame::PixelsToTwips(height()));
}

core::frame::Canvas& CanvasWidget::Record()
{
    // A hidden widget gets its resize event only when first shown.
    record_.SetSize(core::frame::PixelsToTwips(width()), core::frame::PixelsToTwips(height()));
    return record_;
}

void CanvasWidget::Replay(const core::frame::Canvas& record)
{
    record_ = record;
    Record();
    update();
}

QFont CanvasWidget::ToQFont(const core::frame::CanvasFont& font)
{
    InstallAllDesignFaces();
    QFont f(QString::fromStdString(font.name));
    // The record lays text out at 96 dpi; a pixel size keeps the screen, an
    // image and a printer (whose painter is scaled) in step with it.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.sizePt * 96.0 / 72.0))));
    f.setBold(font.bold);
    f.setUnderline(font.underline);
    if (font.name == "Courier New")
        f.setStyleHint(QFont::TypeWriter);
    return f;
}

void CanvasWidget::Render(QPainter& painter, const core::frame::Canvas& record)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The last text drawn: its line, where the record ends it and where its
    // ink really ends.
    double lastYTwips = -1;
    double lastRecordEndTwips = -1;
    double lastDrawnEnd = 0;
    for (const auto& op : record.Ops()) {
        if (const auto* text = std::get_if<core::frame::CanvasText>(&op)) {
            QFont font = ToQFont(text->font);
            // A fixed-pitch face must keep the record's column width, or long
            // work-form lines drift off their tab columns.
            const bool fixedPitch = QFontInfo(font).fixedPitch();
            if (fixedPitch) {
                const double wanted = TwipsToPixelsF(record.Metrics().Cell(text->font).columnWidthTwips);
                const double actual = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
                font.setLetterSpacing(QFont::AbsoluteSpacing, wanted - actual);
            }
            painter.setFont(font);
            painter.setPen(ToQColor(text->colour));
            const QFontMetricsF metrics(font);
            const QString shown = QString::fromStdString(text->text);
            // The record measures a proportional face by its average width; a
            // text printed straight after another (a bold word inside a line)
            // starts at that one's real end, as printing at the current
            // position does, neither running into it nor leaving a gap. A
            // Tab's column stays where the record put it.
            double x = TwipsToPixelsF(text->xTwips);
            const bool continues =
                text->yTwips == lastYTwips && std::fabs(text->xTwips - lastRecordEndTwips) < 0.5;
            if (continues && !fixedPitch)
                x = lastDrawnEnd;
            painter.drawText(QPointF(x, TwipsToPixelsF(text->yTwips) + metrics.ascent()), shown);
            lastYTwips = text->yTwips;
            lastRecordEndTwips = text->xTwips + record.Metrics().TextWidthTwips(text->font, text->text);
            lastDrawnEnd = x + metrics.horizontalAdvance(shown);
        } else if (const auto* line = std::get_if<core::frame::CanvasLine>(&op)) {
            painter.setPen(ToPen(line->colour, line->style, line->widthPixels));
            painter.drawLine(QPointF(TwipsToPixelsF(line->x1Twips), TwipsToPixelsF(line->y1Twips)),
                             QPointF(TwipsToPixelsF(line->x2Twips), TwipsToPixelsF(line->y2Twips)));
        } else if (const auto* ellipse = std::get_if<core::frame::CanvasEllipse>(&op)) {
            painter.setPen(ToPen(ellipse->colour, ellipse->style, ellipse->widthPixels));
            const QPointF centre(TwipsToPixelsF(ellipse->centreXTwips), TwipsToPixelsF(ellipse->centreYTwips));
            const double rx = TwipsToPixelsF(ellipse->radiusXTwips), ry = TwipsToPixelsF(ellipse->radiusYTwips);
            if (ellipse->spanDeg >= 360) {
                if (ellipse->filled)
                    painter.setBrush(ToQColor(ellipse->fillColour));
                painter.drawEllipse(centre, rx, ry);
                painter.setBrush(Qt::NoBrush);
            } else {
                DrawArc(painter, centre, rx, ry, ellipse->startDeg, ellipse->spanDeg);
            }
        }
    }
    painter.restore();
}

void CanvasWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    Render(painter, record_);
}

void CanvasWidget::resizeEvent(QResizeEvent* event)
{
    record_.SetSize(core::frame::PixelsToTwips(event->size().width()),
                    core::frame::PixelsToTwips(event->size().height()));
    QWidget::resizeEvent(event);
}

} // namespace gui::frame
