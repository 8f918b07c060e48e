/*
 * Builds the window's variables, with Pi set once as 4 atan(1).
 */
#include "core/tools/sailings/form12_state.h"

#include <cmath>

namespace core::tools::sailings {

Form12Variables::Form12Variables() : Pi(4 * std::atan(1.0)) {}

} // namespace core::tools::sailings
