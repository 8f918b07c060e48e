#pragma once

// The planner's sky charts: the polar chart (the whole sky as a disc centred
// on the zenith, seen from inside the sphere "Overhead" or from outside it as
// on a star-finder disc), the horizon chart (the half of the sky in front of
// the observer), the best-bodies template drawn over the polar chart, and the
// mouse read-out that turns a pointer position back into altitude and
// azimuth. Everything here is geometry and drawing on a canvas record; the
// window reads its controls into ChartControls and keeps the name records.
//
// Chart units: the client area (10455 x 8520 twips) is mapped to x from
// -5228 (left edge) to 5228 (right edge) and y from 5980 (top edge) to -2540
// (bottom edge), y growing upward, so one chart unit is one twip and the
// zenith (0, 0) lies 5228 twips from the left and 5980 from the top.

#include "core/frame/canvas.h"
#include "core/frame/tool_tip_rect.h"
#include "core/tools/planner/form2_variables.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace core::tools::planner {

enum class ChartView { Overhead, StarFinder, Horizon };
/// The direction the observer faces (the chart's "View toward").
enum class Facing { North, East, South, West };
/// The "Best Bodies Aid" options.
enum class BestBodies { Off, TwoBody, ThreeBoat, ThreeBeach };

/// The chart's controls as the drawing reads them.
struct ChartControls {
    ChartView view = ChartView::Overhead;
    Facing facing = Facing::South;
    bool chkFirst = true;
    bool chkSecond = true;
    bool chkThird = true;
    bool chkNames = false;
    bool chkLimit = false;
    bool chkHelper = false;
    BestBodies template_ = BestBodies::Off;
    std::string txtLowAz = "0";
    std::string txtHighAz = "360";
};

inline constexpr double kChartLeft = -5228;
inline constexpr double kChartTop = 5980;
inline constexpr double kChartRight = 5228;
inline constexpr double kChartBottom = -2540;
/// The horizon circle of the polar chart and the length of the template lines.
inline constexpr double kHorizonRadius = 2400;

/// The polar chart's turn for a view and direction (degrees, added to Zn + 90
/// before cosine and sine): South 0, North 180; East 90 Overhead and 270 on
/// the star finder, West the other way round. The Horizon view keeps 0.
double ChartRotation(ChartView view, Facing facing);

/// The horizon chart's shift (chart units, added to 36 Zn - 3500) and the
/// azimuth at its left edge: North 3240 / 270, East 0 / 0, South -3240 / 90,
/// West -6480 / 180.
struct HorizonDirection {
    double xOffset = 0;
    double leftAz = 0;
};
HorizonDirection HorizonDirectionOf(Facing facing);

/// Where the compass letters stand round a chart (twips of the client area,
/// the letter's top-left corner); a letter not shown keeps its last place.
struct CompassLetter {
    char letter = 'N';
    bool shown = false;
    int left = 0;
    int top = 0;
};
/// The letters N, E, S, W in that order for a view and direction: round the
/// polar chart all four, the direction faced at the bottom; under the
/// horizon chart the three in front, the one behind the observer hidden.
std::array<CompassLetter, 4> CompassLetters(ChartView view, Facing facing);

/// A body's place on the polar chart (chart units) for its azimuth and
/// altitude in whole degrees: 2400 (1 - Hc / 90) from the zenith toward
/// Zn + 90 + the chart's rotation, x mirrored on the star finder facing North
/// or South, y mirrored facing East or West.
struct ChartPoint {
    double x = 0;
    double y = 0;
};
ChartPoint PolarPlot(int zn, int hc, ChartView view, Facing facing, double pi);

/// A body's place on the horizon chart: x = shift + 36 Zn - 3500 (facing
/// North, 270..360 folded to the left half), y = 36 Hc - 2000; inRange when
/// -3500 <= x <= 2980.
struct HorizonPoint {
    double x = 0;
    double y = 0;
    bool inRange = false;
};
HorizonPoint HorizonPlot(int zn, int hc, Facing facing);

/// The three visible-body lists as the charts draw them.
enum class ChartList { First = 0, Second = 1, Third = 2 };

/// The name record's rectangle (client pixels, 15 twips each) round a dot at
/// chart point p: a square of 120 (first list) or 80 (second) twips centred on
/// the dot, or 4 x 4 pixels from 2 pixels left of and above it (third); each
/// edge rounded to the nearest pixel, an exact half to the even one.
core::frame::TipRect NameRect(ChartPoint p, ChartList list);

/// One listed body's name record: the rectangle the read-out tests, the name
/// it shows, and its entry number.
struct NameRecord {
    core::frame::TipRect rect;
    std::string name;
    int toolId = 0;
};
/// The records of one drawing, per list: nullopt for a list whose box is
/// clear (its array keeps its bounds with every element empty), else one
/// record per entry, entry i at index i - 1.
using ChartRecords = std::array<std::optional<std::vector<NameRecord>>, 3>;

/// One line of the best-bodies template: its angle (radians, counterclockwise
/// from the chart's +x axis whatever the view) and draw style.
struct TemplateLine {
    double angle = 0;
    core::frame::DrawStyle style = core::frame::DrawStyle::Solid;
};
/// The lines of the selected template in drawing order (none for Off).
/// Two-body: solid A, A + pi/2; dashed A -/+ pi/8; dash-dot A + pi/2 -/+ pi/8.
/// Three-body: solid B + 2pi/3, B + 4pi/3, then B (boat) or B + pi (beach);
/// dashed round that one -/+ pi/12; dash-dot round B + 2pi/3; dash-dot-dot
/// round B + 4pi/3.
std::vector<TemplateLine> TemplateLines(BestBodies option, float twoBodyAngle, float threeBodyAngle, double pi);

/// Draws the template in red from the zenith to 2400 chart units along each
/// line (end points in single precision) on the chart scale, which it leaves
/// set.
void DrawTemplate(BestBodies option, const Form2Variables& vars, core::frame::Canvas& canvas);

/// DisplayView: the polar chart over what the canvas shows (grid, the ticked
/// lists as filled dots of radius 60, 40, 20 with their names on request, the
/// helper stars as hollow circles of 60, 40, 20, 15, the template unless Off),
/// inside the azimuth window when chkLimit is ticked. Returns the name
/// records (also for bodies outside the window). The canvas is back at twips
/// afterwards with the fill transparent.
ChartRecords DisplayView(const ChartControls& controls, Form2Variables& vars, core::frame::Canvas& canvas);

/// DisplayHorizon: the horizon chart likewise (frame, altitude lines at 75,
/// 60, 45, 30, 15 degrees, azimuth lines every 15 degrees), bodies outside its
/// 180 degrees neither drawn nor named but still recorded; no template.
ChartRecords DisplayHorizon(const ChartControls& controls, Form2Variables& vars, core::frame::Canvas& canvas);

/// The read-out of altitude and azimuth at a pointer position (client
/// pixels): over the chart (inside the horizon circle, or the horizon chart's
/// frame) the whole-degree texts and `over` set; elsewhere, or with no chart
/// shown, empty texts. `horizonScanAll`: on the horizon chart the first list
/// is searched to its end, the last rectangle holding the point winning.
struct ReadOut {
    bool over = false;
    std::string altitude;
    std::string azimuth;
    bool horizonScanAll = false;
};
ReadOut ChartReadOut(ChartView view, Facing facing, bool chartShown, int x, int y, double pi);

} // namespace core::tools::planner
