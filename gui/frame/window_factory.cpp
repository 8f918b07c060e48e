#include "gui/frame/about.h"
#include "gui/frame/form3.h"
#include "gui/frame/form7.h"
#include "gui/frame/program.h"
#include "gui/frame/select_printer.h"
#include "gui/tools/methods/form11.h"
#include "gui/tools/methods/form8.h"
#include "gui/tools/noon/form5.h"
#include "gui/tools/sight_reduction/form1.h"
#include "gui/tools/sight_reduction/form22.h"
#include "gui/tools/sight_reduction/form4.h"
#include "gui/tools/tides/form23.h"
#include "gui/tools/tides/form24.h"
#include "gui/tools/tides/form25.h"

namespace gui::frame {

std::unique_ptr<ToolWindow> MakeWindow(Program& program, WindowId id)
{
    switch (id) {
    case WindowId::Form1: return std::make_unique<gui::tools::sight_reduction::Form1>(program);
    case WindowId::Form3: return std::make_unique<Form3>(program);
    case WindowId::Form7: return std::make_unique<Form7>(program);
    case WindowId::frmAbout: return std::make_unique<frmAbout>(program);
    case WindowId::frmCredits: return std::make_unique<frmCredits>(program);
    case WindowId::frmSelectPrinter: return std::make_unique<frmSelectPrinter>(program);
    case WindowId::Form5: return std::make_unique<gui::tools::noon::Form5>(program);
    case WindowId::Form4: return std::make_unique<gui::tools::sight_reduction::Form4>(program);
    case WindowId::Form22: return std::make_unique<gui::tools::sight_reduction::Form22>(program);
    case WindowId::Form8: return std::make_unique<gui::tools::methods::Form8>(program);
    case WindowId::Form11: return std::make_unique<gui::tools::methods::Form11>(program);
    case WindowId::Form23: return std::make_unique<gui::tools::tides::Form23>(program);
    case WindowId::Form24: return std::make_unique<gui::tools::tides::Form24>(program);
    case WindowId::Form25: return std::make_unique<gui::tools::tides::Form25>(program);
    default: return std::make_unique<ToolWindow>(program, id);
    }
}

} // namespace gui::frame
