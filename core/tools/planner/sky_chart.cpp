/*
 * Draws the planner's polar and horizon sky charts on a canvas and turns pointer pixels back into
 * altitude and azimuth. DisplayView and DisplayHorizon each set the chart scale, draw their grid
 * and read the chart's azimuth boxes. Each then hands DrawLists a placement lambda, PolarPlot or
 * HorizonPlot, so both charts share the dot, name, helper-circle and name-record code. DrawLists
 * writes every placed point into vars.PlotX and vars.PlotY, and the polar lambda also writes
 * vars.PlotRadius, so these fields hold the last body placed. Both displays reset the canvas scale
 * before returning; ChartReadOut works only in client pixels.
 */
#include "core/tools/planner/sky_chart.h"

#include "core/almanac/tables.h"
#include "core/frame/twips.h"
#include "core/tools/planner/visible_lists.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace core::tools::planner {

using core::frame::Canvas;
using core::frame::DrawStyle;
using core::frame::FillStyle;
using core::frame::TipRect;

namespace {

// Used only for the best-bodies template lines.
constexpr core::frame::Rgb kTemplateRed{255, 0, 0};

/// Nearest whole number, an exact half to the even one (the default rounding
/// mode).
double RoundEven(double value) { return std::nearbyint(value); }

// A NaN fails the first comparison and gives the minimum; 40000 gives 32767.
std::int16_t ToInt16(double value)
{
    const double rounded = RoundEven(value);
    if (!(rounded >= std::numeric_limits<std::int16_t>::min()))
        return std::numeric_limits<std::int16_t>::min();
    if (rounded > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(rounded);
}

/// What the three list blocks differ in.
struct ListBlock {
    // Radius of a filled list dot, in chart units.
    double dotRadius;
    // How far right of the dot's centre the name starts.
    double nameOffset;
};
// First list 60/70, second 40/50, third 20/30; NameRect reads only the first two radii, since the
// third list gets a fixed square.
constexpr std::array<ListBlock, 3> kListBlocks = {{{60, 70}, {40, 50}, {20, 30}}};
/// The hollow circles of the helper classes, brightest first.
constexpr std::array<double, 4> kHelperRadius = {60, 40, 20, 15};

const VisibleList& ListOf(const Form2Variables& vars, int list)
{
    // Any list number other than 0 or 1 gives the third list.
    return list == 0 ? vars.FirstList : list == 1 ? vars.SecondList : vars.ThirdList;
}

/// The chart's azimuth boxes read as the planner's own.
void ReadChartAzimuthWindow(const ChartControls& c, Form2Variables& vars)
{
    // A blank control record with only the two azimuth boxes set, so ReadAzimuthWindow reads the
    // chart's boxes rather than the planner's.
    Form2Controls azimuths;
    azimuths.txtLowAz = c.txtLowAz;
    azimuths.txtHighAz = c.txtHighAz;
    ReadAzimuthWindow(azimuths, vars);
}

bool ListTicked(const ChartControls& c, int list)
{
    return list == 0 ? c.chkFirst : list == 1 ? c.chkSecond : c.chkThird;
}

bool Drawn(const ChartControls& c, const Form2Variables& vars, int zn)
{
    // With chkLimit clear every body passes; otherwise InAzimuthWindow decides from vars.LowAz and
    // vars.HighAz.
    return !c.chkLimit || InAzimuthWindow(zn, vars.LowAz, vars.HighAz);
}

void SetChartScale(Canvas& canvas) { canvas.SetScaleCorners(kChartLeft, kChartTop, kChartRight, kChartBottom); }

/// The name printed with its top-left corner 90 units above the dot and
/// `offset` units right of its centre, in the canvas's current font.
void PrintName(Canvas& canvas, const std::string& name, double x, double y)
{
    canvas.SetCurrentX(x);
    canvas.SetCurrentY(y);
    canvas.Print({core::frame::Text(name)}, core::frame::LineEnd::Continue);
}

/// The list blocks shared by both charts; `place` gives a body's chart point
/// and whether it lies on the chart at all.
template <class Place>
ChartRecords DrawLists(const ChartControls& c, Form2Variables& vars, Canvas& canvas, Place place)
{
    ChartRecords records;
    // An unticked list leaves its slot nullopt.
    for (int list = 0; list < 3; ++list) {
        if (!ListTicked(c, list))
            continue;
        const ListBlock block = kListBlocks[static_cast<std::size_t>(list)];
        // A ticked list gets an engaged vector even if it has no entries.
        auto& out = records[static_cast<std::size_t>(list)].emplace();
        const VisibleList& entries = ListOf(vars, list);
        // i counts from 1 because it becomes the record's entry number; entry i lives at index i -
        // 1.
        for (int i = 1; i <= entries.Count(); ++i) {
            const VisibleEntry& entry = entries.Entries[static_cast<std::size_t>(i - 1)];
            // The horizon lambda reports bodies outside its 180 degrees as off chart; the polar
            // one never does.
            const auto [point, onChart] = place(entry.Zn, entry.Hc);
            vars.PlotX = point.x;
            vars.PlotY = point.y;
            const bool drawn = onChart && Drawn(c, vars, entry.Zn);
            if (drawn)
                canvas.Circle(point.x, point.y, block.dotRadius);
            // Recorded whether drawn or not, so off-chart and out-of-window bodies still get a
            // rectangle, computed from their unplotted point.
            out.push_back({NameRect(point, static_cast<ChartList>(list)), entry.Name, i});
            if (drawn && c.chkNames)
                PrintName(canvas, entry.Name, point.x + block.nameOffset, point.y + 90);
        }
    }
    // Helper circles come out hollow, while the list dots use the solid fill the caller set; the
    // fill stays transparent after return.
    canvas.SetFillStyle(FillStyle::Transparent);
    if (c.chkHelper) {
        for (std::size_t k = 0; k < 4; ++k) {
            for (std::size_t j = 0; j < static_cast<std::size_t>(core::almanac::HelperCount); ++j) {
                // The helper values are truncated to whole degrees, as list entries are.
                const int hc = static_cast<int>(vars.HelperHc[k][j]);
                const int zn = static_cast<int>(vars.HelperZn[k][j]);
                const auto [point, onChart] = place(zn, hc);
                vars.PlotX = point.x;
                vars.PlotY = point.y;
                // A helper whose altitude truncates to 0 is skipped.
                if (hc != 0 && onChart && Drawn(c, vars, zn))
                    canvas.Circle(point.x, point.y, kHelperRadius[k]);
            }
        }
    }
    return records;
}

} // namespace

// Facing South with rotation 0, azimuth 0 lands at angle 90 degrees, the top of the chart, so
// north is behind the observer.
double ChartRotation(ChartView view, Facing facing)
{
    switch (facing) {
    case Facing::South: return 0;
    case Facing::North: return 180;
    case Facing::East: return view == ChartView::StarFinder ? 270 : 90;
    case Facing::West: return view == ChartView::StarFinder ? 90 : 270;
    }
    // Reached only for a Facing outside the four named values.
    return 0;
}

HorizonDirection HorizonDirectionOf(Facing facing)
{
    switch (facing) {
    case Facing::North: return {3240, 270};
    case Facing::East: return {0, 0};
    case Facing::South: return {-3240, 90};
    case Facing::West: return {-6480, 180};
    }
    return {};
}

std::array<CompassLetter, 4> CompassLetters(ChartView view, Facing facing)
{
    // All four letters start hidden at (0, 0); each branch then places the ones it shows.
    std::array<CompassLetter, 4> letters = {{{'N'}, {'E'}, {'S'}, {'W'}}};
    // The four letters are always in the array, so the letters[0] fallback is never used.
    auto at = [&](char letter) -> CompassLetter& {
        for (CompassLetter& l : letters)
            if (l.letter == letter)
                return l;
        return letters[0];
    };
    // The letters clockwise from the one faced: faced, right hand, behind, left hand.
    static constexpr char kClockwise[] = {'N', 'E', 'S', 'W'};
    // Depends on the enum order North, East, South, West.
    const int faced = static_cast<int>(facing);  // N 0, E 1, S 2, W 3
    const char ahead = kClockwise[faced];
    const char right = kClockwise[(faced + 1) % 4];
    const char behind = kClockwise[(faced + 2) % 4];
    const char left = kClockwise[(faced + 3) % 4];
    // Facing South gives right W and left E, so E stands at 1730, S at 4970 and W at 8210, while N
    // is hidden in place.
    if (view == ChartView::Horizon) {
        at(left) = {left, true, 1730, 8000};
        at(ahead) = {ahead, true, 4970, 8000};
        at(right) = {right, true, 8210, 8000};
        at(behind).shown = false;
        return letters;
    }
    // The polar chart: the direction faced at the bottom, what is behind at
    // the top; Overhead shows the sky from inside the sphere, so the east
    // lies on the left facing south, and the star finder is its mirror image.
    const bool overhead = view == ChartView::Overhead;
    at(ahead) = {ahead, true, 5180, 8350};
    at(behind) = {behind, true, 5180, 3400};
    // Facing South, Overhead puts E on the left at 2640 and the star finder puts W there instead.
    const char onLeft = overhead ? left : right;
    const char onRight = overhead ? right : left;
    at(onLeft) = {onLeft, true, 2640, 5880};
    at(onRight) = {onRight, true, 7680, 5880};
    return letters;
}

ChartPoint PolarPlot(int zn, int hc, ChartView view, Facing facing, double pi)
{
    // Hc 90 gives 0 (the zenith), 30 gives 1600, 0 gives 2400 (the horizon); a negative Hc lands
    // outside the horizon circle.
    const float radius = static_cast<float>(kHorizonRadius * (1 - hc / 90.0));
    const double rotation = ChartRotation(view, facing);
    // Zn 90 facing South Overhead gives angle 180 degrees, the point (-r, 0), so east lies on the
    // left as the letters show.
    ChartPoint p{radius * std::cos((zn + 90 + rotation) * pi / 180), radius * std::sin((zn + 90 + rotation) * pi / 180)};
    // Mirroring flips the disc so it is seen from outside; for East and West this combines with
    // the 270/90 rotation swap.
    if (view == ChartView::StarFinder) {
        if (facing == Facing::North || facing == Facing::South)
            p.x = -p.x;
        else
            p.y = -p.y;
    }
    return p;
}

HorizonPoint HorizonPlot(int zn, int hc, Facing facing)
{
    HorizonPoint p;
    // Facing South (-3240), Zn 90 gives -3500 at the left edge and Zn 270 gives 2980 at the right
    // edge, 36 units a degree.
    p.x = HorizonDirectionOf(facing).xOffset + 36.0 * zn - 3500;
    // Facing North, Zn 270..360 would give 9460..12700; subtracting 12960 moves Zn 270 to -3500,
    // the left edge.
    if (facing == Facing::North && p.x >= 9460 && p.x <= 12700)
        p.x -= 12960;
    p.inRange = p.x >= -3500 && p.x <= 2980;
    // Hc 0 gives -2000 (the bottom edge) and Hc 90 gives 1240 (the top edge).
    p.y = 36.0 * hc - 2000;
    return p;
}

TipRect NameRect(ChartPoint p, ChartList list)
{
    constexpr double t = core::frame::kTwipsPerPixel;
    // The zenith maps to about pixel (348.5, 398.7) at 15 twips a pixel, the centre ChartReadOut
    // uses.
    const double px = (p.x - kChartLeft) / t;
    // The order is reversed because chart y grows upward and pixel y grows downward.
    const double py = (kChartTop - p.y) / t;
    if (list == ChartList::Third)
        return TipRect::FromSize(ToInt16(px - 2), ToInt16(py - 2), 4, 4);
    const double r = kListBlocks[static_cast<std::size_t>(list)].dotRadius;
    // First list: 60 / 15 = 4, so the box starts 4 pixels left of and above the dot and is 8
    // pixels wide.
    return TipRect::FromSize(ToInt16(px - r / t), ToInt16(py - r / t), static_cast<int>(RoundEven(2 * r / t)),
                             static_cast<int>(RoundEven(2 * r / t)));
}

std::vector<TemplateLine> TemplateLines(BestBodies option, float twoBodyAngle, float threeBodyAngle, double pi)
{
    // The float angles are widened here, so every sum below is worked in double.
    const double a = twoBodyAngle;
    const double b = threeBodyAngle;
    switch (option) {
    case BestBodies::Off: return {};
    case BestBodies::TwoBody:
        return {{a, DrawStyle::Solid},
                {a + pi / 2, DrawStyle::Solid},
                {a - pi / 8, DrawStyle::Dash},
                {a + pi / 8, DrawStyle::Dash},
                {a + pi / 2 - pi / 8, DrawStyle::DashDot},
                {a + pi / 2 + pi / 8, DrawStyle::DashDot}};
    case BestBodies::ThreeBoat:
    case BestBodies::ThreeBeach: {
        // Boat keeps B and beach turns it half round; the other two solid lines stay 120 degrees
        // from B in both options.
        const double own = option == BestBodies::ThreeBoat ? b : b + pi;
        return {{b + 2 * pi / 3, DrawStyle::Solid},
                {b + 4 * pi / 3, DrawStyle::Solid},
                {own, DrawStyle::Solid},
                {own - pi / 12, DrawStyle::Dash},
                {own + pi / 12, DrawStyle::Dash},
                {b + 2 * pi / 3 - pi / 12, DrawStyle::DashDot},
                {b + 2 * pi / 3 + pi / 12, DrawStyle::DashDot},
                {b + 4 * pi / 3 - pi / 12, DrawStyle::DashDotDot},
                {b + 4 * pi / 3 + pi / 12, DrawStyle::DashDotDot}};
    }
    }
    // Reached only for an option outside the four named values.
    return {};
}

void DrawTemplate(BestBodies option, const Form2Variables& vars, Canvas& canvas)
{
    // The scale is left set; DisplayView resets it after drawing.
    SetChartScale(canvas);
    for (const TemplateLine& line : TemplateLines(option, vars.TwoBodyAngle, vars.ThreeBodyAngle, vars.Pi)) {
        canvas.SetDrawStyle(line.style);
        canvas.Line(0, 0, static_cast<float>(kHorizonRadius * std::cos(line.angle)),
                    static_cast<float>(kHorizonRadius * std::sin(line.angle)), kTemplateRed);
    }
}

ChartRecords DisplayView(const ChartControls& c, Form2Variables& vars, Canvas& canvas)
{
    SetChartScale(canvas);
    canvas.SetDrawStyle(DrawStyle::Solid);
    // Altitude circles every 15 degrees, 15 and 75 degrees solid, and the
    // azimuth spokes every 15 degrees from the 75-degree circle outward.
    for (const auto& [radius, style] : {std::pair{2400.0, DrawStyle::Solid}, std::pair{2000.0, DrawStyle::Solid},
                                        std::pair{1600.0, DrawStyle::Dot}, std::pair{1200.0, DrawStyle::Dot},
                                        std::pair{800.0, DrawStyle::Dot}, std::pair{400.0, DrawStyle::Solid}}) {
        canvas.SetDrawStyle(style);
        canvas.Circle(0, 0, radius);
    }
    canvas.SetDrawStyle(DrawStyle::Dot);
    // 24 spokes, running from the 75-degree circle (radius 400) out to the horizon.
    for (int t = 0; t < 360; t += 15) {
        const double a = t * vars.Pi / 180;
        canvas.Line(400 * std::cos(a), 400 * std::sin(a), kHorizonRadius * std::cos(a), kHorizonRadius * std::sin(a));
    }
    canvas.SetDrawStyle(DrawStyle::Solid);
    // The list dots are filled; DrawLists switches to transparent for the helpers.
    canvas.SetFillStyle(FillStyle::Solid);
    // Must come before DrawLists, because Drawn reads the azimuth window for every body.
    ReadChartAzimuthWindow(c, vars);

    ChartRecords records = DrawLists(c, vars, canvas, [&](int zn, int hc) {
        vars.PlotRadius = static_cast<float>(kHorizonRadius * (1 - hc / 90.0));
        // Every body counts as on chart, including those below the horizon.
        return std::pair{PolarPlot(zn, hc, c.view, c.facing, vars.Pi), true};
    });
    // A Horizon view passed here gets no template.
    if (c.view != ChartView::Horizon)
        DrawTemplate(c.template_, vars, canvas);
    // Puts the canvas back to twips for whatever draws next.
    canvas.ResetScale();
    return records;
}

ChartRecords DisplayHorizon(const ChartControls& c, Form2Variables& vars, Canvas& canvas)
{
    SetChartScale(canvas);
    canvas.SetDrawStyle(DrawStyle::Solid);
    // The frame: 180 degrees of azimuth at 36 units a degree, the horizon at
    // its bottom edge and the zenith at its top.
    canvas.Line(-3500, -2000, 2980, -2000);
    canvas.Line(2980, -2000, 2980, 1240);
    canvas.Line(2980, 1240, -3500, 1240);
    canvas.Line(-3500, 1240, -3500, -2000);
    // Lines at 36 Hc - 2000: 700 is 75 degrees, 160 is 60, -380 is 45, -920 is 30 and -1460 is 15.
    for (const auto& [y, style] : {std::pair{700.0, DrawStyle::Solid}, std::pair{160.0, DrawStyle::Dot},
                                   std::pair{-380.0, DrawStyle::Dot}, std::pair{-920.0, DrawStyle::Dot},
                                   std::pair{-1460.0, DrawStyle::Solid}}) {
        canvas.SetDrawStyle(style);
        canvas.Line(-3500, y, 2980, y);
    }
    canvas.SetDrawStyle(DrawStyle::Dot);
    // 540 units is 15 degrees, giving 11 interior lines.
    for (int k = 1; k <= 11; ++k)
        canvas.Line(540.0 * k - 3500, -2000, 540.0 * k - 3500, 1240);
    canvas.SetDrawStyle(DrawStyle::Solid);
    canvas.SetFillStyle(FillStyle::Solid);
    ReadChartAzimuthWindow(c, vars);

    ChartRecords records = DrawLists(c, vars, canvas, [&](int zn, int hc) {
        const HorizonPoint p = HorizonPlot(zn, hc, c.facing);
        // HorizonPlot's range test decides both drawing and naming.
        return std::pair{ChartPoint{p.x, p.y}, p.inRange};
    });
    canvas.ResetScale();
    return records;
}

ReadOut ChartReadOut(ChartView view, Facing facing, bool chartShown, int x, int y, double pi)
{
    ReadOut out;
    if (view == ChartView::Horizon) {
        // The frame in pixels is 432 wide (180 degrees) and 216 high (90 degrees), 2.4 pixels a
        // degree.
        if (!(x >= 115 && x <= 547 && y >= 316 && y <= 532 && chartShown))
            return out;
        out.over = true;
        out.horizonScanAll = true;
        // y 532 gives 0 and y 316 gives 90.
        out.altitude = std::to_string(static_cast<int>(RoundEven((532 - y) / 2.4)));
        // Facing South (left edge 90), x 331 gives 90 + 90 = 180.
        int az = static_cast<int>(HorizonDirectionOf(facing).leftAz + RoundEven((x - 115) / 2.4));
        // Facing North, 270 + 135 gives 405, wrapped to 45.
        if (az >= 360)
            az -= 360;
        if (az < 0)
            az += 360;
        out.azimuth = std::to_string(az);
        return out;
    }
    // The disc's centre pixel; its 2400-unit radius is 160 pixels.
    const float dx = static_cast<float>(x - 349);
    const float dy = static_cast<float>(y - 399);
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r > 160 || !chartShown)
        return out;
    out.over = true;
    // r 0 gives 90, r 80 gives 45, r 160 gives 0.
    out.altitude = std::to_string(static_cast<int>(RoundEven((160 - r) * 90.0 / 160)));
    const auto degrees = [pi](double ratio) { return RoundEven(std::atan(ratio) * 180 / pi); };
    int az = 0;
    // A pointer straight above or below the centre would divide by zero, so it is placed directly:
    // below is 180, above is 0.
    if (x == 349)
        az = y >= 399 ? 180 : 0;
    else if (view == ChartView::Overhead)
        az = static_cast<int>((x > 349 ? 270 : 90) + degrees(static_cast<double>(399 - y) / (x - 349)));
    else
        az = static_cast<int>((x > 349 ? 90 : 270) + degrees(static_cast<double>(399 - y) / (349 - x)));
    // Before this turn the value lies within 0..360, so after adding at most 270 one subtraction
    // of 360 is enough.
    switch (facing) {
    case Facing::South: break;
    case Facing::North: az += 180; break;
    case Facing::East: az += 270; break;
    case Facing::West: az += 90; break;
    }
    if (az >= 360)
        az -= 360;
    out.azimuth = std::to_string(az);
    return out;
}

} // namespace core::tools::planner
