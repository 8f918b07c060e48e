/*
 * Records what a tool draws as an ordered list of text, line and ellipse operations on a surface
 * measured in twips, and rebuilds plain text lines from the recorded texts. Coordinates pass
 * through an optional user scale into twips. A current position, moved by Print and the drawing
 * calls, places the next text. FontMetrics gives each font a character cell, from calibrations or
 * built-in face proportions, and that cell drives Tab, Spc, NextLine and the columns of TextLines.
 * Each recorded operation and each Clear raises the revision.
 */
#include "core/frame/canvas.h"

#include "core/frame/number_format.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace core::frame {

namespace {

// Face proportions, in units of the em: the column width (advance of the
// fixed-pitch face, average character width of the others), ascent and
// descent. Cells are laid out at 96 dpi in whole pixels, as the screen does.
struct Face {
    std::string_view name;
    double columnEm;
    double ascentEm;
    double descentEm;
    // Extra space added to each line; of the three faces only the fixed-pitch one has any.
    double leadingEm;
};
// Courier New's line carries the leading the work forms were laid out with:
// at 8.25 points one line is 210 twips, so that 19 rows of the written form
// fill the space between its rules.
constexpr std::string_view kFixedPitchFace = "Courier New";
// Cell starts from the first row and takes the row whose name matches case-insensitively, so an
// unknown face is measured as the first.
constexpr Face kFaces[] = {
    {"Tahoma", 1004.0 / 2048, 2049.0 / 2048, 423.0 / 2048, 0.0},  // first: the fallback
    {kFixedPitchFace, 1229.0 / 2048, 1705.0 / 2048, 615.0 / 2048, 289.0 / 2048},
    {"Arial", 904.0 / 2048, 1854.0 / 2048, 434.0 / 2048, 0.0},
};
static_assert(std::size(kFaces) == 3);

// 1440 twips per inch over 96 pixels per inch.
constexpr double kTwipsPerPixel = 15;
constexpr double kPixelsPerPoint = 96.0 / 72.0;

// Both names must have the same length, and only ASCII letters fold to lower case.
bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// Sizes within 0.005 point count as equal, so 8.25 matches a calibration stored as 8.2500001.
bool SameSize(double a, double b) { return std::fabs(a - b) < 0.005; }

bool Finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the two-byte degree sign
// counts as one character.
std::size_t CharacterCount(std::string_view utf8)
{
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A calibration with the same name and size wins over the face table. For Courier New at 8.25 pt
// the em is 11 pixels and the column round(6.60) = 7 pixels, or 105 twips. The line is 9 + 3 + 2 =
// 14 pixels, or 210 twips, each part rounded separately.
FontCell FontMetrics::Cell(const CanvasFont& font) const
{
    for (const auto& c : calibrations_)
        if (SameName(c.name, font.name) && SameSize(c.sizePt, font.sizePt))
            return c.cell;
    const Face* face = &kFaces[0];
    for (const auto& f : kFaces)
        if (SameName(f.name, font.name))
            face = &f;
    const double emPixels = std::max(1.0, std::round(font.sizePt * kPixelsPerPoint));
    const double columnPixels = std::max(1.0, std::round(face->columnEm * emPixels));
    const double linePixels = std::round(face->ascentEm * emPixels) + std::round(face->descentEm * emPixels) +
                              std::round(face->leadingEm * emPixels);
    return {columnPixels * kTwipsPerPixel, std::max(1.0, linePixels) * kTwipsPerPixel};
}

bool FontMetrics::FixedPitch(const CanvasFont& font) { return SameName(font.name, kFixedPitchFace); }

// The measurer is used only for proportional fonts, and only while it returns a finite,
// non-negative width. Fixed-pitch text is always characters times the column width, so it lines up
// with Tab columns.
double FontMetrics::TextWidthTwips(const CanvasFont& font, std::string_view utf8) const
{
    if (measure_ && !FixedPitch(font)) {
        const double measured = measure_->AdvanceTwips(font, utf8);
        if (std::isfinite(measured) && measured >= 0)
            return measured;
    }
    return static_cast<double>(CharacterCount(utf8)) * Cell(font).columnWidthTwips;
}

// A non-finite size, or a non-finite or non-positive cell, is ignored. A matching name and size is
// overwritten, not added twice.
void FontMetrics::Calibrate(std::string_view name, double sizePt, FontCell cell)
{
    if (!Finite({sizePt, cell.columnWidthTwips, cell.lineHeightTwips}) || cell.columnWidthTwips <= 0 ||
        cell.lineHeightTwips <= 0)
        return;
    for (auto& c : calibrations_)
        if (SameName(c.name, name) && SameSize(c.sizePt, sizePt)) {
            c.cell = cell;
            return;
        }
    calibrations_.push_back({std::string(name), sizePt, cell});
}

PrintItem Num(double value)
{
    PrintItem item;
    item.kind = PrintItem::Kind::Number;
    item.value = value;
    return item;
}

// column is 1-based: Print puts Tab(1) at the left edge.
PrintItem Tab(int column)
{
    PrintItem item;
    item.kind = PrintItem::Kind::Tab;
    item.count = column;
    return item;
}

PrintItem Spc(int count)
{
    PrintItem item;
    item.kind = PrintItem::Kind::Spc;
    item.count = count;
    return item;
}

// SetSize's result is not checked, so an invalid size leaves the size as initialised.
Canvas::Canvas(double widthTwips, double heightTwips, FontMetrics metrics) : metrics_(std::move(metrics))
{
    SetSize(widthTwips, heightTwips);
}

bool Canvas::SetSize(double widthTwips, double heightTwips)
{
    if (!Finite({widthTwips, heightTwips}) || widthTwips < 0 || heightTwips < 0)
        return false;
    widthTwips_ = widthTwips;
    heightTwips_ = heightTwips;
    return true;
}

// The position goes to the point 0,0 of the current scale, which is not the surface corner when
// the scale's left or top is non-zero.
void Canvas::Clear()
{
    ops_.clear();
    ++revision_;
    xTwips_ = ToTwipsX(0);
    yTwips_ = ToTwipsY(0);
}

bool Canvas::SetFont(const CanvasFont& font)
{
    // A rejected font leaves the current one in place; SetFontName and SetFontSize go through here
    // on a copy.
    if (font.name.empty() || !std::isfinite(font.sizePt) || font.sizePt < 1 || font.sizePt > 2048)
        return false;
    font_ = font;
    return true;
}

bool Canvas::SetFontName(std::string_view name)
{
    CanvasFont font = font_;
    font.name = name;
    return SetFont(font);
}

bool Canvas::SetFontSize(double sizePt)
{
    CanvasFont font = font_;
    font.sizePt = sizePt;
    return SetFont(font);
}

// Twips per scale unit. With a scale 100 units wide on a 1500-twip surface the factor is 15, so
// with a left of 0, x = 10 maps to 150 twips.
double Canvas::FactorX() const { return userScale_ ? widthTwips_ / scaleWidth_ : 1.0; }
double Canvas::FactorY() const { return userScale_ ? heightTwips_ / scaleHeight_ : 1.0; }
double Canvas::ToTwipsX(double x) const { return (x - ScaleLeft()) * FactorX(); }
double Canvas::ToTwipsY(double y) const { return (y - ScaleTop()) * FactorY(); }

double Canvas::CurrentX() const { return xTwips_ / FactorX() + ScaleLeft(); }
double Canvas::CurrentY() const { return yTwips_ / FactorY() + ScaleTop(); }

void Canvas::SetCurrentX(double x)
{
    const double twips = ToTwipsX(x);
    if (std::isfinite(twips))
        xTwips_ = twips;
}

void Canvas::SetCurrentY(double y)
{
    const double twips = ToTwipsY(y);
    if (std::isfinite(twips))
        yTwips_ = twips;
}

void Canvas::NextLine()
{
    // x returns to the surface's left edge, not to the scale's 0. y drops by the current font's
    // line height.
    xTwips_ = 0;
    yTwips_ += Cell().lineHeightTwips;
}

void Canvas::Add(CanvasOp op)
{
    ops_.push_back(std::move(op));
    ++revision_;
}

void Canvas::PrintText(const std::string& text)
{
    // An empty text records nothing and leaves the position unchanged.
    if (text.empty())
        return;
    const double width = metrics_.TextWidthTwips(font_, text);
    // The width is stored with the text so that TextLines can tell where the next text on the row
    // follows on.
    Add(CanvasText{xTwips_, yTwips_, text, font_, foreColour_, width});
    xTwips_ += width;
}

void Canvas::Print(std::initializer_list<PrintItem> items, LineEnd end)
{
    Print(std::span<const PrintItem>(items.begin(), items.size()), end);
}

void Canvas::Print(std::span<const PrintItem> items, LineEnd end)
{
    for (const PrintItem& item : items) {
        switch (item.kind) {
        case PrintItem::Kind::Text:
            PrintText(item.text);
            break;
        case PrintItem::Kind::Number:
            // A non-finite number prints nothing; a finite one prints with a trailing blank.
            if (std::isfinite(item.value))
                PrintText(PlainNumberText(item.value) + ' ');
            break;
        case PrintItem::Kind::Tab: {
            const int column = std::clamp(item.count, 1, kMaxColumn);
            const double target = (column - 1) * Cell().columnWidthTwips;
            // A small allowance, so that a position reached by adding widths
            // counts as being at the column, not past it.
            if (xTwips_ > target + 1e-6)
                yTwips_ += Cell().lineHeightTwips;
            // A position already past the column drops a line but keeps the column. With 105-twip
            // columns, Tab(11) aims at 1050 twips, so from x = 1100 it moves down a line to x =
            // 1050.
            xTwips_ = target;
            break;
        }
        case PrintItem::Kind::Spc:
            xTwips_ += std::clamp(item.count, 0, kMaxColumn) * Cell().columnWidthTwips;
            break;
        }
    }
    // Without NewLine the position stays after the last item, so the next Print continues the
    // line.
    if (end == LineEnd::NewLine)
        NextLine();
}

bool Canvas::SetScale(double left, double top, double width, double height)
{
    // A negative width or height is allowed and reverses that axis; only zero is refused.
    if (!Finite({left, top, width, height}) || width == 0 || height == 0 || widthTwips_ <= 0 || heightTwips_ <= 0)
        return false;
    // The factors must be finite and non-zero too (a width of 1e-320 is not).
    const double fx = widthTwips_ / width;
    const double fy = heightTwips_ / height;
    if (!Finite({fx, fy}) || fx == 0 || fy == 0)
        return false;
    userScale_ = true;
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = width;
    scaleHeight_ = height;
    return true;
}

bool Canvas::SetScaleCorners(double x1, double y1, double x2, double y2)
{
    // The first corner maps to the surface's top left. Corners (0, 10) and (10, 0) give a height
    // of -10, so y grows upwards.
    return SetScale(x1, y1, x2 - x1, y2 - y1);
}

void Canvas::ResetScale() { userScale_ = false; }

void Canvas::SetDrawWidth(int pixels) { drawWidth_ = std::clamp(pixels, 1, 1000); }

bool Canvas::RecordLine(double x1, double y1, double x2, double y2, Rgb colour)
{
    const double tx1 = ToTwipsX(x1), ty1 = ToTwipsY(y1), tx2 = ToTwipsX(x2), ty2 = ToTwipsY(y2);
    // All four ends are converted before anything changes, so a non-finite end leaves both the
    // record and the position as they were.
    if (!Finite({tx1, ty1, tx2, ty2}))
        return false;
    // A transparent line records nothing but still moves the position to its end.
    if (drawStyle_ != DrawStyle::Transparent)
        Add(CanvasLine{tx1, ty1, tx2, ty2, colour, drawStyle_, drawWidth_});
    xTwips_ = tx2;
    yTwips_ = ty2;
    return true;
}

bool Canvas::Line(double x1, double y1, double x2, double y2) { return RecordLine(x1, y1, x2, y2, foreColour_); }

bool Canvas::Line(double x1, double y1, double x2, double y2, Rgb colour)
{
    return RecordLine(x1, y1, x2, y2, colour);
}

bool Canvas::LineTo(double x2, double y2) { return RecordLine(CurrentX(), CurrentY(), x2, y2, foreColour_); }

bool Canvas::LineTo(double x2, double y2, Rgb colour) { return RecordLine(CurrentX(), CurrentY(), x2, y2, colour); }

bool Canvas::Circle(double x, double y, double r) { return Circle(x, y, r, foreColour_, 1.0); }

bool Canvas::Circle(double x, double y, double r, Rgb colour, double aspect)
{
    if (!Finite({x, y, r, aspect}) || aspect <= 0)
        return false;
    const double cx = ToTwipsX(x), cy = ToTwipsY(y);
    // The radius is measured on the x scale; the circle stays round on the
    // surface whatever the y scale.
    const double radius = std::fabs(r * FactorX());
    // The larger radius is always the given one. r = 100 units at 15 twips per unit gives 1500 by
    // 750 twips for aspect 0.5, and 750 by 1500 for aspect 2.
    const double rx = aspect <= 1 ? radius : radius / aspect;
    const double ry = aspect <= 1 ? radius * aspect : radius;
    if (!Finite({cx, cy, rx, ry}))
        return false;
    CanvasEllipse ellipse;
    ellipse.centreXTwips = cx;
    ellipse.centreYTwips = cy;
    ellipse.radiusXTwips = rx;
    ellipse.radiusYTwips = ry;
    ellipse.colour = colour;
    ellipse.style = drawStyle_;
    ellipse.widthPixels = drawWidth_;
    ellipse.filled = fillStyle_ == FillStyle::Solid;
    ellipse.fillColour = fillColour_;
    // A transparent outline still shows the filling.
    if (drawStyle_ != DrawStyle::Transparent || ellipse.filled)
        Add(ellipse);
    xTwips_ = cx;
    yTwips_ = cy;
    return true;
}

bool Canvas::Arc(double x, double y, double r, double startRad, double endRad, Rgb colour)
{
    if (!Finite({x, y, r, startRad, endRad}))
        return false;
    const double cx = ToTwipsX(x), cy = ToTwipsY(y);
    const double radius = std::fabs(r * FactorX());
    if (!Finite({cx, cy, radius}))
        return false;
    constexpr double kTurn = 360;
    const double degPerRad = 45 / std::atan(1.0);
    const auto fold = [](double deg) {
        deg = std::fmod(deg, kTurn);
        return deg < 0 ? deg + kTurn : deg;
    };
    // The span runs from start to end, folded into [0, 360) degrees. Equal ends, or ends a whole
    // turn apart, give a full circle.
    double spanDeg = fold((endRad - startRad) * degPerRad);
    if (spanDeg == 0)
        spanDeg = kTurn;
    // On the surface x grows to the right and y downwards. A scale whose axes
    // keep that handedness turns the scale's counterclockwise into the
    // surface's clockwise, so the arc is then recorded from its other end.
    const double sx = FactorX() > 0 ? 1 : -1;
    const double sy = FactorY() > 0 ? 1 : -1;
    const double startScale = startRad, endScale = startRad + spanDeg / degPerRad;
    const double seenStart = std::atan2(-sy * std::sin(startScale), sx * std::cos(startScale)) * degPerRad;
    const double seenEnd = std::atan2(-sy * std::sin(endScale), sx * std::cos(endScale)) * degPerRad;
    CanvasEllipse arc;
    arc.centreXTwips = cx;
    arc.centreYTwips = cy;
    arc.radiusXTwips = radius;
    arc.radiusYTwips = radius;
    arc.colour = colour;
    arc.style = drawStyle_;
    arc.widthPixels = drawWidth_;
    // On the default scale, an arc from 0 to pi/2 has seenEnd = atan2(-1, 0) = -90 degrees, so it
    // is recorded from 270 for 90 degrees. With the y axis reversed (sy = -1) it is recorded from
    // 0 for 90 degrees.
    arc.startDeg = fold(sx * sy < 0 ? seenStart : seenEnd);
    arc.spanDeg = spanDeg;
    // An arc is never filled, so a transparent style records nothing; the position still moves to
    // the centre.
    if (drawStyle_ != DrawStyle::Transparent)
        Add(arc);
    xTwips_ = cx;
    yTwips_ = cy;
    return true;
}

std::vector<CanvasText> Canvas::Texts() const
{
    std::vector<CanvasText> result;
    for (const auto& op : ops_)
        if (const auto* t = std::get_if<CanvasText>(&op))
            result.push_back(*t);
    return result;
}

std::vector<CanvasLine> Canvas::Lines() const
{
    std::vector<CanvasLine> result;
    for (const auto& op : ops_)
        if (const auto* l = std::get_if<CanvasLine>(&op))
            result.push_back(*l);
    return result;
}

std::vector<CanvasEllipse> Canvas::Ellipses() const
{
    std::vector<CanvasEllipse> result;
    for (const auto& op : ops_)
        if (const auto* e = std::get_if<CanvasEllipse>(&op))
            result.push_back(*e);
    return result;
}

std::vector<TextLine> Canvas::TextLines() const
{
    // One cell per character column, each holding one UTF-8 character, and
    // where the row's last item ends, in twips and in cells.
    struct Row {
        std::vector<std::string> cells;
        bool ended = false;  // an item stands on it
        double endTwips = 0;
        long long endColumn = 0;
    };
    // Keyed by the exact y in twips, so rows come out top to bottom, and texts whose y differ by
    // any fraction form separate lines.
    std::map<double, Row> rows;
    for (const auto& op : ops_) {
        const auto* t = std::get_if<CanvasText>(&op);
        if (t == nullptr)
            continue;
        Row& row = rows[t->yTwips];
        // A proportional text's measured end is no whole number of columns:
        // what follows it on is read as following it. Its characters may
        // also count past where it really ends (narrow letters), so a text
        // placed right of that end, whose column falls on them, reads after
        // them, with as many blanks as the real gap is columns wide.
        long long col = row.endColumn;
        // A text starting within half a twip of the row's last end continues at that end's column.
        // With 75-twip columns, "ill" at x = 0, measured 60 twips wide, ends at column 3. A text
        // at x = 120 rounds to column 2, inside "ill", so it becomes 3 + round(60 / 75) = 4.
        if (!row.ended || std::fabs(t->xTwips - row.endTwips) >= 0.5) {
            const double columnWidth = metrics_.Cell(t->font).columnWidthTwips;
            double column = std::round(t->xTwips / columnWidth);
            if (row.ended && t->xTwips > row.endTwips && column < static_cast<double>(row.endColumn))
                column = static_cast<double>(row.endColumn) + std::round((t->xTwips - row.endTwips) / columnWidth);
            col = static_cast<long long>(std::clamp(column, -1.0 * kMaxColumn, 1.0 * kMaxColumn));
        }
        for (std::size_t i = 0; i < t->text.size();) {
            std::size_t len = 1;
            while (i + len < t->text.size() && (static_cast<unsigned char>(t->text[i + len]) & 0xC0) == 0x80)
                ++len;
            // Characters outside the columns are dropped but still advance the column. A later
            // text overwrites earlier cells, and gaps fill with blanks.
            if (col >= 0 && col < kMaxColumn) {
                if (row.cells.size() <= static_cast<std::size_t>(col))
                    row.cells.resize(static_cast<std::size_t>(col) + 1, " ");
                row.cells[static_cast<std::size_t>(col)] = t->text.substr(i, len);
            }
            ++col;
            i += len;
        }
        row.ended = true;
        row.endTwips = t->xTwips + t->widthTwips;
        row.endColumn = std::min<long long>(col, kMaxColumn);
    }
    std::vector<TextLine> lines;
    for (const auto& [y, row] : rows) {
        std::string text;
        for (const auto& c : row.cells)
            text += c;
        // Trailing blanks are cut. A row of only blanks gives an empty text, since
        // find_last_not_of returns npos and npos + 1 is 0.
        text.erase(text.find_last_not_of(' ') + 1);
        lines.push_back({y, std::move(text)});
    }
    return lines;
}

} // namespace core::frame
