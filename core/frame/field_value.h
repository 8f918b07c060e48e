#pragma once

#include <string_view>

namespace core::frame {

/// The numeric reading of an entry box's text, the same in every locale:
/// leading blanks are skipped, then an optional sign, digits and at most one
/// "." as the decimal separator; reading stops at the first other character
/// (a "," ends the number). An empty or unreadable text is 0.
/// The result is always finite: an absurdly long run of digits saturates
/// instead of overflowing to infinity.
double FieldValue(std::string_view text);

} // namespace core::frame
