#include "gui/frame/about.h"
#include "gui/frame/form3.h"
#include "gui/frame/program.h"
#include "gui/frame/select_printer.h"

namespace gui::frame {

std::unique_ptr<ToolWindow> MakeWindow(Program& program, WindowId id)
{
    switch (id) {
    case WindowId::Form3: return std::make_unique<Form3>(program);
    case WindowId::frmAbout: return std::make_unique<frmAbout>(program);
    case WindowId::frmCredits: return std::make_unique<frmCredits>(program);
    case WindowId::frmSelectPrinter: return std::make_unique<frmSelectPrinter>(program);
    default: return std::make_unique<ToolWindow>(program, id);
    }
}

} // namespace gui::frame
