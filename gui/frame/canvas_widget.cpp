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
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <variant>
#include <vector>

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

/// A record made ready for drawing: each font resolved once, each text's
/// place found and its glyphs shaped once, and the extent of every operation
/// known, so that a paint draws only what lies in its area.
class PreparedReplay {
public:
    explicit PreparedReplay(const core::frame::Canvas& record);
    PreparedReplay(const PreparedReplay&) = delete;  // its texts point at its fonts
    PreparedReplay& operator=(const PreparedReplay&) = delete;
    /// Draws, in the record's order, the operations that reach into `area`
    /// (the painter's pixels).
    void Draw(QPainter& painter, const QRectF& area) const;

private:
    struct Font {
        core::frame::CanvasFont key;
        QFont font;
        bool fixedPitch = false;
        QFontMetricsF metrics{QFont()};
    };
    struct Text {
        QStaticText shaped;
        QPointF topLeft;
        const Font* font = nullptr;
        QColor colour;
    };
    struct Item {
        std::variant<Text, core::frame::CanvasLine, core::frame::CanvasEllipse> op;
        QRectF extent;  // where it can leave ink, in pixels
    };

    const Font& FontFor(const core::frame::CanvasFont& key, const core::frame::FontMetrics& measures);

    std::deque<Font> fonts_;  // stays where it is as fonts are added
    std::vector<Item> items_;
};

PreparedReplay::PreparedReplay(const core::frame::Canvas& record)
{
    // The last text: its line, where the record ends it, and where it starts
    // as drawn (its real end is measured only when a text follows on).
    const core::frame::CanvasText* last = nullptr;
    std::size_t lastItem = 0;
    double lastRecordEndTwips = -1;
    for (const auto& op : record.Ops()) {
        if (const auto* text = std::get_if<core::frame::CanvasText>(&op)) {
            const Font& font = FontFor(text->font, record.Metrics());
            Text prepared;
            prepared.font = &font;
            prepared.colour = ToQColor(text->colour);
            prepared.shaped.setText(QString::fromStdString(text->text));
            prepared.shaped.setTextFormat(Qt::PlainText);
            prepared.shaped.prepare(QTransform(), font.font);
            // The record measures a proportional face by its average width; a
            // text printed straight after another (a bold word inside a line)
            // starts at that one's real end, as printing at the current
            // position does, neither running into it nor leaving a gap. A
            // Tab's column stays where the record put it.
            double x = TwipsToPixelsF(text->xTwips);
            const bool continues =
                last && text->yTwips == last->yTwips && std::fabs(text->xTwips - lastRecordEndTwips) < 0.5;
            if (continues && !font.fixedPitch) {
                const Text& before = std::get<Text>(items_[lastItem].op);
                x = before.topLeft.x() + before.font->metrics.horizontalAdvance(before.shaped.text());
            }
            prepared.topLeft = QPointF(x, TwipsToPixelsF(text->yTwips));
            // Ink can pass the advance a little (overhangs, thickened bold).
            const QRectF extent = QRectF(prepared.topLeft, prepared.shaped.size())
                                      .united(QRectF(prepared.topLeft, QSizeF(0, font.metrics.height())))
                                      .adjusted(-3, -2, 3, 2);
            items_.push_back({std::move(prepared), extent});
            last = text;
            lastItem = items_.size() - 1;
            lastRecordEndTwips = text->xTwips + record.Metrics().TextWidthTwips(text->font, text->text);
        } else if (const auto* line = std::get_if<core::frame::CanvasLine>(&op)) {
            const double pad = line->widthPixels / 2.0 + 2;
            const QRectF extent = QRectF(QPointF(TwipsToPixelsF(line->x1Twips), TwipsToPixelsF(line->y1Twips)),
                                         QPointF(TwipsToPixelsF(line->x2Twips), TwipsToPixelsF(line->y2Twips)))
                                      .normalized()
                                      .adjusted(-pad, -pad, pad, pad);
            items_.push_back({*line, extent});
        } else if (const auto* ellipse = std::get_if<core::frame::CanvasEllipse>(&op)) {
            const double pad = ellipse->widthPixels / 2.0 + 2;
            const double rx = TwipsToPixelsF(ellipse->radiusXTwips), ry = TwipsToPixelsF(ellipse->radiusYTwips);
            const QRectF extent(TwipsToPixelsF(ellipse->centreXTwips) - rx - pad,
                                TwipsToPixelsF(ellipse->centreYTwips) - ry - pad, 2 * (rx + pad), 2 * (ry + pad));
            items_.push_back({*ellipse, extent});
        }
    }
}

const PreparedReplay::Font& PreparedReplay::FontFor(const core::frame::CanvasFont& key,
                                                    const core::frame::FontMetrics& measures)
{
    for (const Font& f : fonts_)
        if (f.key == key)
            return f;
    Font& f = fonts_.emplace_back();
    f.key = key;
    f.font = CanvasWidget::ToQFont(key);
    // A fixed-pitch face must keep the record's column width, or long
    // work-form lines drift off their tab columns.
    f.fixedPitch = QFontInfo(f.font).fixedPitch();
    if (f.fixedPitch) {
        const double wanted = TwipsToPixelsF(measures.Cell(key).columnWidthTwips);
        const double actual = QFontMetricsF(f.font).horizontalAdvance(QLatin1Char('0'));
        f.font.setLetterSpacing(QFont::AbsoluteSpacing, wanted - actual);
    }
    f.metrics = QFontMetricsF(f.font);
    return f;
}

void PreparedReplay::Draw(QPainter& painter, const QRectF& area) const
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const Font* fontInUse = nullptr;
    for (const Item& item : items_) {
        if (!item.extent.intersects(area))
            continue;
        if (const auto* text = std::get_if<Text>(&item.op)) {
            if (text->font != fontInUse) {
                painter.setFont(text->font->font);
                fontInUse = text->font;
            }
            painter.setPen(text->colour);
            painter.drawStaticText(text->topLeft, text->shaped);
        } else if (const auto* line = std::get_if<core::frame::CanvasLine>(&item.op)) {
            painter.setPen(ToPen(line->colour, line->style, line->widthPixels));
            painter.drawLine(QPointF(TwipsToPixelsF(line->x1Twips), TwipsToPixelsF(line->y1Twips)),
                             QPointF(TwipsToPixelsF(line->x2Twips), TwipsToPixelsF(line->y2Twips)));
        } else if (const auto* ellipse = std::get_if<core::frame::CanvasEllipse>(&item.op)) {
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

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent)
{
    InstallAllDesignFaces();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    lower();
    record_.SetSize(core::frame::PixelsToTwips(width()), core::frame::PixelsToTwips(height()));
}

CanvasWidget::~CanvasWidget() = default;

core::frame::Canvas& CanvasWidget::Record()
{
    // A hidden widget gets its resize event only when first shown.
    record_.SetSize(core::frame::PixelsToTwips(width()), core::frame::PixelsToTwips(height()));
    return record_;
}

void CanvasWidget::Replay(const core::frame::Canvas& record)
{
    // A copy brings its source's revision, which says nothing of what was
    // prepared.
    record_ = record;
    prepared_.reset();
    Record();
    update();
}

void CanvasWidget::Render(QPainter& painter, const core::frame::Canvas& record)
{
    const qreal everywhere = std::numeric_limits<int>::max() / 2.0;
    PreparedReplay(record).Draw(painter, QRectF(-everywhere, -everywhere, 2 * everywhere, 2 * everywhere));
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    if (!prepared_ || preparedRevision_ != record_.Revision()) {
        prepared_ = std::make_unique<PreparedReplay>(record_);
        preparedRevision_ = record_.Revision();
    }
    QPainter painter(this);
    prepared_->Draw(painter, QRectF(event->rect()));
}

void CanvasWidget::resizeEvent(QResizeEvent* event)
{
    record_.SetSize(core::frame::PixelsToTwips(event->size().width()),
                    core::frame::PixelsToTwips(event->size().height()));
    QWidget::resizeEvent(event);
}

} // namespace gui::frame
