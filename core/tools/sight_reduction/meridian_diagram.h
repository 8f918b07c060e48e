#pragma once

// The meridian diagram: the last reduced sight projected on the plane of the
// observer's celestial meridian, seen from the west. North is on the left,
// south on the right, the zenith Z at the top and the nadir Na at the bottom.
// The meridian is a circle of radius 3000 units about the origin, with the
// horizon, the zenith-nadir line, the equator QQ' and the polar axis PnPs as
// diameters; the body's parallel of altitude (red) and parallel of
// declination (brown) meet at the body's dot; its vertical circle (magenta)
// and hour circle (green) are drawn as half ellipses, the exact projection, or
// as arcs of circles forced through the dot, solid for a body west of the
// meridian (the near side) and dashed for one east of it.
//
// Vocabulary, once: L latitude, Hc computed altitude, Zn true azimuth, LHA
// local hour angle, Dec declination (north positive), Q and Q' the equator's
// points on the meridian, Pn and Ps the poles.

#include "core/frame/canvas.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace core::tools::sight_reduction {

/// The public results of a reduction that the diagram reads, all decimal
/// degrees. The Sight Reduction window fills it from Lat, Hc, ZN, LHA and
/// TotDE; the methods workbench from L, Htot, ZN, LHA and Dec.
struct MeridianSight {
    double L = 0;    ///< latitude, north positive
    double Hc = 0;   ///< computed altitude, signed
    double ZN = 0;   ///< azimuth, whole degrees 0-359
    double LHA = 0;  ///< local hour angle, 0 up to 360
    double Dec = 0;  ///< declination, north positive
};

/// The two windows whose sights the diagram draws, each with its FlagMD.
struct MeridianSources {
    std::int16_t form1FlagMD = 0;  ///< -1: draw the Sight Reduction window's sight
    MeridianSight form1;
    std::int16_t form8FlagMD = 0;  ///< -1: draw the methods workbench's sight
    MeridianSight form8;
};

/// The sight to draw: the Sight Reduction window's when its FlagMD is -1,
/// replaced by the workbench's when that one's FlagMD is -1; `previous`
/// (the sight drawn last) when neither is.
MeridianSight ChooseMeridianSight(const MeridianSources& sources, const MeridianSight& previous);

/// How the two great circles are drawn (the window's "Ellipses" and
/// "Circles" options).
enum class GreatCircleMode { Ellipses, Circles };

/// The message of a sight whose dot falls outside the meridian circle.
inline constexpr std::string_view kBadSight = "Bad sight.  Check data.";

/// The diagram's user scale on the window's canvas (client area 6885 by 6885
/// twips): the origin in the middle, y upwards, about one twip a unit.
inline constexpr double kMeridianScaleHalf = 3442;
inline constexpr double kMeridianRadius = 3000;

/// Colours of the diagram's elements.
inline constexpr core::frame::Rgb kEquatorColour{0, 0, 255};
inline constexpr core::frame::Rgb kAltitudeColour{255, 0, 0};
inline constexpr core::frame::Rgb kDeclinationColour{192, 64, 0};
inline constexpr core::frame::Rgb kVerticalCircleColour{255, 0, 255};
inline constexpr core::frame::Rgb kHourCircleColour{0, 128, 0};

/// What a drawing found.
struct MeridianDrawing {
    /// The body's dot, in the diagram's units, when the parallels meet.
    std::optional<double> xB, yB;
    /// True when the dot fell outside the meridian circle (|xB| above 3000
    /// by more than one unit of rounding allowance) or a value was not finite: the window shows kBadSight, and the
    /// drawing stops before the dot and the great circles.
    bool badSight = false;
    /// The side of P1 for the hour circle's construction line in "Circles"
    /// mode: -1 toward Pn, +1 toward Ps.
    int walkDirection = 1;
};

/// DisplayMerDiag's drawing: clears the canvas and draws the whole diagram of
/// `sight` in `mode`. The frame and the labels Q, Q', Pn and Ps take the
/// canvas's fore colour and font (the window's black and "Tahoma" 8.25). Never divides by zero
/// and records no coordinate that is not finite: a parallel of declination
/// that runs level (L or Dec of 90 degrees) gives no dot and no message; in
/// "Circles" mode the arcs and their construction lines then need the dot and
/// are left out; an hour circle whose three points are in line (the dot on
/// the polar axis, or on a pole) is left out; a vertical circle too large to
/// draw (radius 1e10 or more) is left out, its construction line kept.
MeridianDrawing DrawMeridianDiagram(const MeridianSight& sight, GreatCircleMode mode, core::frame::Canvas& canvas);

} // namespace core::tools::sight_reduction
