#include "core/tools/noon/form5_variables.h"

namespace core::tools::noon {

Form5Variables::Form5Variables() : core::almanac::AlmanacState(core::almanac::AlmanacTool::NoonSight)
{
    // Set when the window opens; Greenwich takes the UT month's name from it.
    MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
}

} // namespace core::tools::noon
