/*
 * Turns a WindowId into a newly built window object of the class that implements that window. Each
 * object is constructed against the one Program passed in. The switch has a case for each of the
 * thirty named WindowId values, so the generic ToolWindow fallback is reached only for a value
 * outside them. The caller receives sole ownership of the result; nothing here keeps or reuses
 * windows, so each call builds a fresh one.
 */
#include "gui/frame/about.h"
#include "gui/frame/form3.h"
#include "gui/frame/form7.h"
#include "gui/frame/program.h"
#include "gui/frame/select_printer.h"
#include "gui/help/form6.h"
#include "gui/help/print_help.h"
#include "gui/tools/calculators/form14.h"
#include "gui/tools/calculators/form15.h"
#include "gui/tools/calculators/form16.h"
#include "gui/tools/calculators/form17.h"
#include "gui/tools/calculators/form18.h"
#include "gui/tools/methods/form11.h"
#include "gui/tools/methods/form8.h"
#include "gui/tools/noon/form10.h"
#include "gui/tools/noon/form19.h"
#include "gui/tools/noon/form9.h"
#include "gui/tools/noon/form5.h"
#include "gui/tools/piloting/form13.h"
#include "gui/tools/piloting/form20.h"
#include "gui/tools/piloting/form21.h"
#include "gui/tools/sailings/form12.h"
#include "gui/tools/sailings/points_on_gcr.h"
#include "gui/tools/planner/form2.h"
#include "gui/tools/sight_reduction/form1.h"
#include "gui/tools/sight_reduction/form22.h"
#include "gui/tools/sight_reduction/form4.h"
#include "gui/tools/tides/form23.h"
#include "gui/tools/tides/form24.h"
#include "gui/tools/tides/form25.h"

namespace gui::frame {

// Builds a new object on every call and hands ownership to the caller through the unique_ptr.
// Whether a window already exists is left to the caller.
std::unique_ptr<ToolWindow> MakeWindow(Program& program, WindowId id)
{
    // The order of the cases has no effect. Adding a window means adding a WindowId, a design row
    // and a case here; without the case, the id falls to the plain ToolWindow.
    switch (id) {
    case WindowId::Form1: return std::make_unique<gui::tools::sight_reduction::Form1>(program);
    case WindowId::Form2: return std::make_unique<gui::tools::planner::Form2>(program);
    // Unqualified classes (Form3, Form7, frmAbout, frmCredits, frmSelectPrinter) belong to
    // gui::frame itself; the others come from the tools and help namespaces.
    case WindowId::Form3: return std::make_unique<Form3>(program);
    case WindowId::Form7: return std::make_unique<Form7>(program);
    case WindowId::frmAbout: return std::make_unique<frmAbout>(program);
    case WindowId::frmCredits: return std::make_unique<frmCredits>(program);
    case WindowId::frmSelectPrinter: return std::make_unique<frmSelectPrinter>(program);
    case WindowId::Form5: return std::make_unique<gui::tools::noon::Form5>(program);
    case WindowId::Form4: return std::make_unique<gui::tools::sight_reduction::Form4>(program);
    case WindowId::Form14: return std::make_unique<gui::tools::calculators::Form14>(program);
    case WindowId::Form15: return std::make_unique<gui::tools::calculators::Form15>(program);
    case WindowId::Form16: return std::make_unique<gui::tools::calculators::Form16>(program);
    case WindowId::Form17: return std::make_unique<gui::tools::calculators::Form17>(program);
    case WindowId::Form18: return std::make_unique<gui::tools::calculators::Form18>(program);
    case WindowId::Form22: return std::make_unique<gui::tools::sight_reduction::Form22>(program);
    case WindowId::Form9: return std::make_unique<gui::tools::noon::Form9>(program);
    case WindowId::Form10: return std::make_unique<gui::tools::noon::Form10>(program);
    case WindowId::Form19: return std::make_unique<gui::tools::noon::Form19>(program);
    case WindowId::Form13: return std::make_unique<gui::tools::piloting::Form13>(program);
    case WindowId::Form20: return std::make_unique<gui::tools::piloting::Form20>(program);
    case WindowId::Form21: return std::make_unique<gui::tools::piloting::Form21>(program);
    case WindowId::Form8: return std::make_unique<gui::tools::methods::Form8>(program);
    case WindowId::Form11: return std::make_unique<gui::tools::methods::Form11>(program);
    case WindowId::Form12: return std::make_unique<gui::tools::sailings::Form12>(program);
    case WindowId::frmPointsOnGCR: return std::make_unique<gui::tools::sailings::frmPointsOnGCR>(program);
    case WindowId::Form23: return std::make_unique<gui::tools::tides::Form23>(program);
    case WindowId::Form24: return std::make_unique<gui::tools::tides::Form24>(program);
    case WindowId::Form25: return std::make_unique<gui::tools::tides::Form25>(program);
    // Both help windows live in gui::help: the help text viewer and the window that prints its
    // topics.
    case WindowId::Form6: return std::make_unique<gui::help::Form6>(program);
    case WindowId::frmPrintHelp: return std::make_unique<gui::help::frmPrintHelp>(program);
    // Gives a bare ToolWindow built from the id alone, with only the behaviour the base class
    // provides.
    default: return std::make_unique<ToolWindow>(program, id);
    }
}

} // namespace gui::frame
