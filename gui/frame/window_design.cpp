/*
 * Holds the fixed design values of every window in one compile-time table, one row per WindowId in
 * enum order. Design hands out a single row by id and AllDesigns hands out the whole table. A
 * compile-time check walks the table and stops the build if any row's id differs from its
 * position, so Design can index directly without searching. Rows can therefore only be added,
 * removed or reordered together with the enum and kWindowCount.
 */
#include "gui/frame/window_design.h"

namespace gui::frame {
namespace {

using enum WindowId;
// Short aliases for the background column; the one MainWindow row, Form3, spells its value out.
constexpr auto kSys = Background::SystemWindow;
constexpr auto kFace = Background::ButtonFace;

// Where a design's print button would stand past the right edge, the width
// is that of the button's right edge, so the button is whole.
constexpr std::array<WindowDesign, kWindowCount> kDesigns{{
    {Form1, "Form1", "Sight Reduction", 10110, 8520, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 9780, 0},
    {Form2, "Form2", "Sight Planner", 10455, 8520, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 10110, 0},
    {Form3, "Form3", "Vellomar", 11880, 3960, true, true, "Tahoma", 8.25, Background::MainWindow, nullptr, 0, 0},
    {Form4, "Form4", "Establish Fix", 7395, 7080, true, true, "Tahoma", 8.25, kSys, "Command1", 7050, 0},
    {Form5, "Form5", "Noon Sight", 7270, 8520, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 6960, 0},
    {Form6, "Form6", "Vellomar Help", 11415, 8625, true, true, "Arial", 8.25, kFace, "cmdPrint", 11102, 0},
    {Form7, "Form7", "Favorite Places", 11640, 5520, true, true, "Tahoma", 8.25, kFace, nullptr, 0, 0},
    {Form8, "Form8", "Sight Reduction Methods", 10080, 5445, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 9760, 20},
    {Form9, "Form9", "Sight Averaging", 7275, 7335, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 6960, 0},
    {Form10, "Form10", "Arc-Time, LMT-ZT Conversion", 6990, 2775, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 6680, 0},
    {Form11, "Form11", "Establish LoC Fix", 5715, 6645, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 5400, 0},
    {Form12, "Form12", "The Sailings", 8250, 6270, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 7920, 0},
    {Form13, "Form13", "CTS/TR/SOA", 7510, 3870, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 7200, 0},
    {Form14, "Form14", "Distances", 9465, 4485, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 9150, 0},
    {Form15, "Form15", "Navigation Math", 6300, 7995, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 6000, 0},
    {Form16, "Form16", "60D = ST", 4815, 2760, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 4500, 0},
    {Form17, "Form17", "TVMDC", 7995, 3090, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 7680, 0},
    {Form18, "Form18", "Length of a degree", 4965, 3495, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 4650, 0},
    {Form19, "Form19", "Increments and Corrections", 4635, 3060, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 4320, 0},
    {Form20, "Form20", "MoBoard", 9510, 5865, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 9200, 0},
    {Form21, "Form21", "Distance by Two Bearings/Fix by Cross Bearings/CMG by Three Bearings", 11310, 6255, true, true,
     "Tahoma", 8.25, kSys, "cmdPrint", 11000, 0},
    {Form22, "Form22", "Projection on the Plane of the Celestial Meridian", 6910, 6885, true, false, "Tahoma", 8.25, kSys,
     "cmdPrint", 6600, 0},
    {Form23, "Form23", "Height of Tide at Desired Time", 9120, 5295, true, true, "Tahoma", 8.25, kSys, "cmdPrint", 8800, 0},
    {Form24, "Form24", "Set & Drift of Tidal Current at Desired Time", 11520, 4500, true, true, "Tahoma", 8.25, kSys,
     "cmdPrint", 11210, 0},
    {Form25, "Form25", "Vertical Clearances", 7215, 6135, true, false, "Tahoma", 8.25, kSys, "cmdPrint", 6900, 0},
    {frmAbout, "frmAbout", "About", 7215, 4635, true, true, "Tahoma", 8.25, kFace, nullptr, 0, 0},
    {frmSelectPrinter, "frmSelectPrinter", "Select Printer", 6030, 2175, true, true, "Tahoma", 8.25, kFace, nullptr, 0, 0},
    {frmPointsOnGCR, "frmPointsOnGCR", "Points on Great Circle Route", 8595, 8520, true, true, "Tahoma", 8.25, kFace,
     "cmdPrint", 8280, 0},
    {frmCredits, "frmCredits", "Credits", 5130, 2430, false, true, "Tahoma", 8.25, kFace, nullptr, 0, 0},
    {frmPrintHelp, "frmPrintHelp", "Print Help Topics", 4920, 2310, false, true, "Tahoma", 8.25, kFace, nullptr, 0, 0},
}};

// Runs at compile time inside the static_assert. It returns false at the first row whose id, taken
// as a number, differs from its index. For example, swapping the Form1 and Form2 rows gives index
// 0 holding id 1. A row left out also fails: the array's last element is then value-initialised
// with id 0 (Form1), and 0 differs from index 29.
constexpr bool InIdOrder()
{
    for (std::size_t i = 0; i < kDesigns.size(); ++i)
        if (static_cast<std::size_t>(kDesigns[i].id) != i)
            return false;
    // Reached only when every row sits at its own id's index.
    return true;
}
// Design depends on this ordering to look a row up by plain indexing.
static_assert(InIdOrder(), "the design table is indexed by WindowId");

} // namespace

// The id's numeric value is the array index, so id must be one of the named enumerators (0 to 29).
const WindowDesign& Design(WindowId id) { return kDesigns[static_cast<std::size_t>(id)]; }
// The table is a namespace-scope constant, so the reference stays valid for the whole run; rows
// come in WindowId order.
const std::array<WindowDesign, kWindowCount>& AllDesigns() { return kDesigns; }

} // namespace gui::frame
