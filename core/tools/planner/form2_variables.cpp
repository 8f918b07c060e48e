#include "core/tools/planner/form2_variables.h"

namespace core::tools::planner {

Form2Variables::Form2Variables() : core::almanac::AlmanacState(core::almanac::AlmanacTool::Planner)
{
    // The planner's window sets the month names when it loads; the record has
    // them from the start, so that a computation never meets an empty text.
    MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
}

} // namespace core::tools::planner
