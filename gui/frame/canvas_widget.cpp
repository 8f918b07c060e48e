#include "gui/frame/canvas_widget.h"

#include "core/frame/twips.h"
#include "gui/frame/fonts.h"

#include <QCoreApplication>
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
#include <numbers>
#include <string>
#include <unordered_map>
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

/// Measures a text with the font the replay draws it with, so that the record
/// lays a line out where it is drawn. A press prints many texts, most of them
/// printed before, so each font keeps the advances it has measured.
class DrawnTextMeasure : public core::frame::TextMeasure {
public:
    double AdvanceTwips(const core::frame::CanvasFont& font, std::string_view utf8) const override
    {
        Face& face = FaceFor(font);
        std::string text(utf8);
        if (const auto found = face.advances.find(text); found != face.advances.end())
            return found->second;
        // At the bound the oldest goes as each new one comes, so no press
        // pays for emptying the whole store at once.
        if (face.advances.size() >= CanvasWidget::kMeasuredTextsKept) {
            face.advances.erase(face.advances.find(*face.order.front()));
            face.order.pop_front();
        }
        const double advance = core::frame::kTwipsPerPixel *
                               face.metrics.horizontalAdvance(QString::fromUtf8(utf8.data(), utf8.size()));
        face.order.push_back(&face.advances.emplace(std::move(text), advance).first->first);
        return advance;
    }

    /// Drops the fonts, which must not outlive the application.
    void Forget() const { faces_.clear(); }

private:
    struct Face {
        core::frame::CanvasFont key;
        QFontMetricsF metrics;
        std::unordered_map<std::string, double> advances;
        std::deque<const std::string*> order;  // the keys of advances, oldest first
    };

    Face& FaceFor(const core::frame::CanvasFont& font) const
    {
        for (Face& f : faces_)
            if (f.key == font)
                return f;
        return faces_.emplace_back(Face{font, QFontMetricsF(CanvasWidget::ToQFont(font)), {}, {}});
    }

    mutable std::deque<Face> faces_;
};

std::shared_ptr<const DrawnTextMeasure> WindowTextMeasure()
{
    static const auto measure = [] {
        qAddPostRoutine([] { WindowTextMeasure()->Forget(); });
        return std::make_shared<const DrawnTextMeasure>();
    }();
    return measure;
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
/// glyphs shaped once, and the extent of every operation known, so that a
/// paint draws only what lies in its area.
class PreparedReplay {
public:
    explicit PreparedReplay(const core::frame::Canvas& record);
    PreparedReplay(const PreparedReplay&) = delete;  // its texts point at its fonts
    PreparedReplay& operator=(const PreparedReplay&) = delete;
    /// Draws, in the record's order, the operations that reach into `area`
    /// (the painter's pixels), or all of them when it is null.
    void Draw(QPainter& painter, const QRegion* area) const;
    /// Where this drawing and `other` can differ, in pixels: the extents of
    /// the operations between what both begin with alike and what both end
    /// with alike, in either. Outside them only those shared operations leave
    /// ink, in the same order, so the two look the same there.
    QRegion Differences(const PreparedReplay& other) const;

private:
    struct Font {
        core::frame::CanvasFont key;
        QFont font;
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
        QRect extent;  // where it can leave ink, in whole pixels
    };

    const Font& FontFor(const core::frame::CanvasFont& key, const core::frame::FontMetrics& measures);
    /// Whether two items leave the same ink.
    static bool Alike(const Item& a, const Item& b);

    std::deque<Font> fonts_;  // stays where it is as fonts are added
    std::vector<Item> items_;
};

PreparedReplay::PreparedReplay(const core::frame::Canvas& record)
{
    for (const auto& op : record.Ops()) {
        if (const auto* text = std::get_if<core::frame::CanvasText>(&op)) {
            const Font& font = FontFor(text->font, record.Metrics());
            Text prepared;
            prepared.font = &font;
            prepared.colour = ToQColor(text->colour);
            prepared.shaped.setText(QString::fromStdString(text->text));
            prepared.shaped.setTextFormat(Qt::PlainText);
            prepared.shaped.prepare(QTransform(), font.font);
            // Where the record puts it, which measured it with this same font.
            prepared.topLeft = QPointF(TwipsToPixelsF(text->xTwips), TwipsToPixelsF(text->yTwips));
            // Ink can pass the advance a little (overhangs, thickened bold).
            const QRectF extent = QRectF(prepared.topLeft, prepared.shaped.size())
                                      .united(QRectF(prepared.topLeft, QSizeF(0, font.metrics.height())))
                                      .adjusted(-3, -2, 3, 2);
            items_.push_back({std::move(prepared), extent.toAlignedRect()});
        } else if (const auto* line = std::get_if<core::frame::CanvasLine>(&op)) {
            // A wide pen's square cap reaches half its width beyond the end
            // in both directions, so up to sqrt(2) / 2 of it diagonally.
            const double pad = line->widthPixels * std::numbers::sqrt2 / 2 + 2;
            const QRectF extent = QRectF(QPointF(TwipsToPixelsF(line->x1Twips), TwipsToPixelsF(line->y1Twips)),
                                         QPointF(TwipsToPixelsF(line->x2Twips), TwipsToPixelsF(line->y2Twips)))
                                      .normalized()
                                      .adjusted(-pad, -pad, pad, pad);
            items_.push_back({*line, extent.toAlignedRect()});
        } else if (const auto* ellipse = std::get_if<core::frame::CanvasEllipse>(&op)) {
            const double pad = ellipse->widthPixels / 2.0 + 2;
            const double rx = TwipsToPixelsF(ellipse->radiusXTwips), ry = TwipsToPixelsF(ellipse->radiusYTwips);
            const QRectF extent(TwipsToPixelsF(ellipse->centreXTwips) - rx - pad,
                                TwipsToPixelsF(ellipse->centreYTwips) - ry - pad, 2 * (rx + pad), 2 * (ry + pad));
            items_.push_back({*ellipse, extent.toAlignedRect()});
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
    if (core::frame::FontMetrics::FixedPitch(key)) {
        const double wanted = TwipsToPixelsF(measures.Cell(key).columnWidthTwips);
        const double actual = QFontMetricsF(f.font).horizontalAdvance(QLatin1Char('0'));
        f.font.setLetterSpacing(QFont::AbsoluteSpacing, wanted - actual);
    }
    f.metrics = QFontMetricsF(f.font);
    return f;
}

void PreparedReplay::Draw(QPainter& painter, const QRegion* area) const
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const Font* fontInUse = nullptr;
    for (const Item& item : items_) {
        // Against each rectangle of the area, not its bounds: a paint of a
        // few scattered controls' places would otherwise draw nearly all.
        if (area && !area->intersects(item.extent))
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

bool PreparedReplay::Alike(const Item& a, const Item& b)
{
    if (a.op.index() != b.op.index() || a.extent != b.extent)
        return false;
    if (const auto* text = std::get_if<Text>(&a.op)) {
        const Text& other = std::get<Text>(b.op);
        // The face, not only its name: new metrics change a fixed-pitch
        // face's spacing.
        return text->topLeft == other.topLeft && text->colour == other.colour &&
               text->shaped.text() == other.shaped.text() && text->font->font == other.font->font;
    }
    if (const auto* line = std::get_if<core::frame::CanvasLine>(&a.op))
        return *line == std::get<core::frame::CanvasLine>(b.op);
    return std::get<core::frame::CanvasEllipse>(a.op) == std::get<core::frame::CanvasEllipse>(b.op);
}

QRegion PreparedReplay::Differences(const PreparedReplay& other) const
{
    const std::size_t shared = std::min(items_.size(), other.items_.size());
    std::size_t start = 0;
    while (start < shared && Alike(items_[start], other.items_[start]))
        ++start;
    std::size_t end = 0;
    while (end < shared - start && Alike(items_[items_.size() - 1 - end], other.items_[other.items_.size() - 1 - end]))
        ++end;
    // One box for each side's changed operations: a region of every extent
    // would cost more to build than the little it saves.
    const auto box = [start, end](const std::vector<Item>& items) {
        QRect bounds;
        for (std::size_t i = start; i + end < items.size(); ++i)
            bounds |= items[i].extent;
        return bounds;
    };
    return QRegion(box(items_)).united(box(other.items_));
}

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent)
{
    InstallAllDesignFaces();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    lower();
    record_.SetTextMeasure(WindowTextMeasure());
    record_.SetSize(core::frame::PixelsToTwips(width()), core::frame::PixelsToTwips(height()));
    shown_ = std::make_unique<PreparedReplay>(record_);
    shownRevision_ = record_.Revision();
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
    // A copy brings its source's revision, which says nothing of what is
    // shown; what is printed into it from now on is measured as drawn.
    record_ = record;
    record_.SetTextMeasure(WindowTextMeasure());
    shownRevision_.reset();
    Record();
    ShowChanges();
}

void CanvasWidget::ShowChanges()
{
    if (showPending_)
        return;
    showPending_ = true;
    QMetaObject::invokeMethod(this, &CanvasWidget::ShowPendingChanges, Qt::QueuedConnection);
}

void CanvasWidget::ShowPendingChanges()
{
    showPending_ = false;
    if (ChangedSinceShown())
        update(TakeChanges());
}

QRegion CanvasWidget::TakeChanges()
{
    auto now = std::make_unique<PreparedReplay>(record_);
    const QRegion changed = shown_->Differences(*now);
    shown_ = std::move(now);
    shownRevision_ = record_.Revision();
    return changed;
}

void CanvasWidget::Render(QPainter& painter, const core::frame::Canvas& record)
{
    PreparedReplay(record).Draw(painter, nullptr);
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    // A change not yet shown (a grab or a repaint straight after drawing, a
    // caller that did not say): this paint draws it, and the rest of what it
    // changed is repainted after.
    if (ChangedSinceShown())
        update(TakeChanges());
    QPainter painter(this);
    shown_->Draw(painter, &event->region());
}

void CanvasWidget::resizeEvent(QResizeEvent* event)
{
    record_.SetSize(core::frame::PixelsToTwips(event->size().width()),
                    core::frame::PixelsToTwips(event->size().height()));
    QWidget::resizeEvent(event);
}

} // namespace gui::frame
