#pragma once

// The main window's 22 launcher buttons. The program build also draws their
// pictures from this table ahead of time (see launcher_pictures.h).

#include "gui/frame/window_design.h"

namespace gui::frame {

/// What a launcher's picture shows: something of its tool's own work, or a
/// neutral sign; never an error, warning or question sign, which a user
/// would read as a fault.
enum class Picture {
    OpenBook,          ///< help texts
    Information,       ///< about the program
    PlaceMarker,       ///< a saved place
    StarChart,         ///< the night sky to plan sights in
    StarAltitude,      ///< a star's altitude above the horizon
    NoonSun,           ///< the Sun at the top of its arc
    Printer,
    TablePage,         ///< a page of sight-reduction tables
    YellowPage,        ///< the almanac's yellow increments pages
    VectorTriangle,    ///< course to steer, current and track
    AveragedSights,    ///< scattered sights and their straight line
    ManeuveringBoard,  ///< polar plot with a relative-motion line
    ClockArc,          ///< a clock face, an arc of it marked
    CourseLine,        ///< two points joined on a chart
    DegreeOfArc,       ///< one marked stretch of the globe's rim
    SpeedDial,         ///< speed, time and distance
    CompassCard,
    Lighthouse,        ///< distance off a light
    Bearings,          ///< bearing lines from a track to a landmark
    Calculator,
    TideStaff,         ///< water level on a graduated staff
    CurrentArrow,      ///< water flowing one way
};

struct LauncherButton {
    const char* name;
    const char* caption;
    int leftTwips;
    int topTwips;
    int widthTwips;
    WindowId shows;
    Picture picture;
};

inline constexpr int kLauncherHeightTwips = 855;

inline constexpr LauncherButton kLaunchers[] = {
    {"cmdHelp", "&Help", 120, 120, 855, WindowId::Form6, Picture::OpenBook},
    {"cmdAbout", "Abo&ut", 10920, 120, 855, WindowId::frmAbout, Picture::Information},
    {"cmdFavorites", "&Favorite Places", 120, 1080, 1378, WindowId::Form7, Picture::PlaceMarker},
    {"cmdPlanning", "Sight &Planner", 2640, 1080, 2055, WindowId::Form2, Picture::StarChart},
    {"cmdReduction", "Sight &Reduction && Fix", 4920, 1080, 2055, WindowId::Form1, Picture::StarAltitude},
    {"cmdNoon", "&Noon Sight", 7200, 1080, 2055, WindowId::Form5, Picture::NoonSun},
    {"cmdSelectPrinter", "&Select Printer", 10400, 1080, 1378, WindowId::frmSelectPrinter, Picture::Printer},
    {"SRMethod", "SR Meth&ods && Fix", 120, 2040, 1575, WindowId::Form8, Picture::TablePage},
    {"cmdYellow", "&Yellow Pages (I&&C)", 1800, 2040, 1575, WindowId::Form19, Picture::YellowPage},
    {"cmdCTSSOA", "&CTS/TR/SOA", 3480, 2040, 1575, WindowId::Form13, Picture::VectorTriangle},
    {"cmdAveraging", "Sight A&veraging", 5160, 2040, 1575, WindowId::Form9, Picture::AveragedSights},
    {"cmdCPA", "Mo&Board", 6840, 2040, 1575, WindowId::Form20, Picture::ManeuveringBoard},
    {"cmdArcTime", "&Arcs and Times", 8520, 2040, 1575, WindowId::Form10, Picture::ClockArc},
    {"cmdSailings", "The Sailin&gs", 10200, 2040, 1575, WindowId::Form12, Picture::CourseLine},
    {"cmdLengthDeg", "&Length of Degree", 120, 3000, 1378, WindowId::Form18, Picture::DegreeOfArc},
    {"cmd60DST", "&60D=ST", 1586, 3000, 1378, WindowId::Form16, Picture::SpeedDial},
    {"cmdTVMDC", "TV&MDC", 3052, 3000, 1378, WindowId::Form17, Picture::CompassCard},
    {"cmdDistances", "&Distances", 4518, 3000, 1378, WindowId::Form14, Picture::Lighthouse},
    {"cmdTwoBearings", "&2/3 Bearings", 5984, 3000, 1378, WindowId::Form21, Picture::Bearings},
    {"cmdInterpolate", "Nav&ig. Math", 7450, 3000, 1378, WindowId::Form15, Picture::Calculator},
    {"cmdTides", "&Tides", 8916, 3000, 1378, WindowId::Form23, Picture::TideStaff},
    {"cmdCurrents", "Curr&ents", 10382, 3000, 1378, WindowId::Form24, Picture::CurrentArrow},
};

} // namespace gui::frame
