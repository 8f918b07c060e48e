#include "core/tools/sight_reduction/form1_variables.h"

namespace core::tools::sight_reduction {

Form1Variables::Form1Variables() : core::almanac::AlmanacState(core::almanac::AlmanacTool::SightReduction)
{
    // Set when the window opens; Greenwich takes the UT month's name from it.
    MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
}

} // namespace core::tools::sight_reduction
