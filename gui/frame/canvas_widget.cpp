#include "gui/frame/canvas_widget.h"

#include "core/frame/twips.h"
#include "gui/frame/fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>
#include <QPen>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <deque>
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
    // A copy brings its source's revision, which says nothing of the picture.
    record_ = record;
    pictureValid_ = false;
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

namespace {

// A canvas font made ready for one replay: resolved once, however many
// texts use it.
struct ReplayFont {
    core::frame::CanvasFont key;
    QFont font;
    bool fixedPitch = false;
    QFontMetricsF metrics{QFont()};
};

class ReplayFonts {
public:
    explicit ReplayFonts(const core::frame::FontMetrics& measures) : measures_(measures) {}

    const ReplayFont& For(const core::frame::CanvasFont& key)
    {
        for (const ReplayFont& f : fonts_)
            if (f.key == key)
                return f;
        ReplayFont& f = fonts_.emplace_back();
        f.key = key;
        f.font = CanvasWidget::ToQFont(key);
        // A fixed-pitch face must keep the record's column width, or long
        // work-form lines drift off their tab columns.
        f.fixedPitch = QFontInfo(f.font).fixedPitch();
        if (f.fixedPitch) {
            const double wanted = TwipsToPixelsF(measures_.Cell(key).columnWidthTwips);
            const double actual = QFontMetricsF(f.font).horizontalAdvance(QLatin1Char('0'));
            f.font.setLetterSpacing(QFont::AbsoluteSpacing, wanted - actual);
        }
        f.metrics = QFontMetricsF(f.font);
        return f;
    }

private:
    const core::frame::FontMetrics& measures_;
    std::deque<ReplayFont> fonts_;  // stays where it is as fonts are added
};

} // namespace

void CanvasWidget::Render(QPainter& painter, const core::frame::Canvas& record)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    ReplayFonts fonts(record.Metrics());
    const ReplayFont* fontInUse = nullptr;
    // The last text drawn: its line, where the record ends it, and where it
    // starts as drawn (its real end is measured only when a text follows on).
    const core::frame::CanvasText* last = nullptr;
    const ReplayFont* lastFont = nullptr;
    QString lastShown;
    double lastX = 0;
    double lastRecordEndTwips = -1;
    for (const auto& op : record.Ops()) {
        if (const auto* text = std::get_if<core::frame::CanvasText>(&op)) {
            const ReplayFont& font = fonts.For(text->font);
            if (&font != fontInUse) {
                painter.setFont(font.font);
                fontInUse = &font;
            }
            painter.setPen(ToQColor(text->colour));
            QString shown = QString::fromStdString(text->text);
            // The record measures a proportional face by its average width; a
            // text printed straight after another (a bold word inside a line)
            // starts at that one's real end, as printing at the current
            // position does, neither running into it nor leaving a gap. A
            // Tab's column stays where the record put it.
            double x = TwipsToPixelsF(text->xTwips);
            const bool continues =
                last && text->yTwips == last->yTwips && std::fabs(text->xTwips - lastRecordEndTwips) < 0.5;
            if (continues && !font.fixedPitch)
                x = lastX + lastFont->metrics.horizontalAdvance(lastShown);
            painter.drawText(QPointF(x, TwipsToPixelsF(text->yTwips) + font.metrics.ascent()), shown);
            last = text;
            lastFont = &font;
            lastShown = std::move(shown);
            lastX = x;
            lastRecordEndTwips = text->xTwips + record.Metrics().TextWidthTwips(text->font, text->text);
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

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    if (record_.Ops().empty())
        return;
    // The picture is redrawn only when the record or the widget changed; a
    // paint after the window was uncovered or moved copies it.
    const double ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio)));
    if (!pictureValid_ || pictureRevision_ != record_.Revision() || picture_.size() != pixels ||
        picture_.devicePixelRatio() != ratio) {
        if (picture_.size() != pixels)
            picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::transparent);
        QPainter painter(&picture_);
        Render(painter, record_);
        pictureRevision_ = record_.Revision();
        pictureValid_ = true;
    }
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area, picture_,
                      QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

void CanvasWidget::resizeEvent(QResizeEvent* event)
{
    record_.SetSize(core::frame::PixelsToTwips(event->size().width()),
                    core::frame::PixelsToTwips(event->size().height()));
    QWidget::resizeEvent(event);
}

} // namespace gui::frame
