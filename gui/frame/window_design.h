#pragma once

#include <array>
#include <cstddef>

namespace gui::frame {

/// Every window of the program, in the order the end-of-program count uses.
enum class WindowId {
    Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10,
    Form11, Form12, Form13, Form14, Form15, Form16, Form17, Form18, Form19, Form20,
    Form21, Form22, Form23, Form24, Form25,
    frmAbout, frmSelectPrinter, frmPointsOnGCR,
    frmCredits, frmPrintHelp,
};
inline constexpr std::size_t kWindowCount = 30;

enum class Background { SystemWindow, ButtonFace, MainWindow };

/// The design values of one window: what it looks like before any load step
/// changes it. Sizes are the client area in twips (the design's sizes are
/// taken as the area the controls are laid out in, so that nothing placed
/// near the right or bottom edge is cut off by the title bar or border).
struct WindowDesign {
    WindowId id;
    const char* name;          // objectName, as the other windows refer to it
    const char* caption;
    int widthTwips;
    int heightTwips;
    bool counted;              // takes part in the end-of-program count
    bool centred;              // else the windowing system's default place
    const char* fontName;
    double fontPoints;
    Background background;
    const char* printButton;   // nullptr: the window has no print button
    int printLeftTwips;
    int printTopTwips;
};

const WindowDesign& Design(WindowId id);
const std::array<WindowDesign, kWindowCount>& AllDesigns();

} // namespace gui::frame
