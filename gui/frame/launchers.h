#pragma once

// The main window's 22 launcher buttons. The program build also draws their
// pictures from this table ahead of time (see launcher_pictures.h).

#include "gui/frame/window_design.h"

#include <QStyle>

namespace gui::frame {

struct LauncherButton {
    const char* name;
    const char* caption;
    int leftTwips;
    int topTwips;
    int widthTwips;
    WindowId shows;
    QStyle::StandardPixmap picture;  ///< the toolkit's standard picture it shows
};

inline constexpr int kLauncherHeightTwips = 855;

inline constexpr LauncherButton kLaunchers[] = {
    {"cmdHelp", "&Help", 120, 120, 855, WindowId::Form6, QStyle::SP_DialogHelpButton},
    {"cmdAbout", "Abo&ut", 10920, 120, 855, WindowId::frmAbout, QStyle::SP_MessageBoxInformation},
    {"cmdFavorites", "&Favorite Places", 120, 1080, 1378, WindowId::Form7, QStyle::SP_DirHomeIcon},
    {"cmdPlanning", "Sight &Planner", 2640, 1080, 2055, WindowId::Form2, QStyle::SP_FileDialogDetailedView},
    {"cmdReduction", "Sight &Reduction && Fix", 4920, 1080, 2055, WindowId::Form1, QStyle::SP_FileDialogContentsView},
    {"cmdNoon", "&Noon Sight", 7200, 1080, 2055, WindowId::Form5, QStyle::SP_ArrowUp},
    {"cmdSelectPrinter", "&Select Printer", 10400, 1080, 1378, WindowId::frmSelectPrinter, QStyle::SP_ComputerIcon},
    {"SRMethod", "SR Meth&ods && Fix", 120, 2040, 1575, WindowId::Form8, QStyle::SP_FileDialogListView},
    {"cmdYellow", "&Yellow Pages (I&&C)", 1800, 2040, 1575, WindowId::Form19, QStyle::SP_FileIcon},
    {"cmdCTSSOA", "&CTS/TR/SOA", 3480, 2040, 1575, WindowId::Form13, QStyle::SP_ArrowRight},
    {"cmdAveraging", "Sight A&veraging", 5160, 2040, 1575, WindowId::Form9, QStyle::SP_FileDialogInfoView},
    {"cmdCPA", "Mo&Board", 6840, 2040, 1575, WindowId::Form20, QStyle::SP_DesktopIcon},
    {"cmdArcTime", "&Arcs and Times", 8520, 2040, 1575, WindowId::Form10, QStyle::SP_BrowserReload},
    {"cmdSailings", "The Sailin&gs", 10200, 2040, 1575, WindowId::Form12, QStyle::SP_DriveNetIcon},
    {"cmdLengthDeg", "&Length of Degree", 120, 3000, 1378, WindowId::Form18, QStyle::SP_ToolBarHorizontalExtensionButton},
    {"cmd60DST", "&60D=ST", 1586, 3000, 1378, WindowId::Form16, QStyle::SP_MediaSeekForward},
    {"cmdTVMDC", "TV&MDC", 3052, 3000, 1378, WindowId::Form17, QStyle::SP_BrowserStop},
    {"cmdDistances", "&Distances", 4518, 3000, 1378, WindowId::Form14, QStyle::SP_ArrowForward},
    {"cmdTwoBearings", "&2/3 Bearings", 5984, 3000, 1378, WindowId::Form21, QStyle::SP_DialogYesButton},
    {"cmdInterpolate", "Nav&ig. Math", 7450, 3000, 1378, WindowId::Form15, QStyle::SP_FileDialogToParent},
    {"cmdTides", "&Tides", 8916, 3000, 1378, WindowId::Form23, QStyle::SP_ArrowDown},
    {"cmdCurrents", "Curr&ents", 10382, 3000, 1378, WindowId::Form24, QStyle::SP_MediaPlay},
};

} // namespace gui::frame
