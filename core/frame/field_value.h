#pragma once

#include <string_view>

namespace core::frame {

/// The numeric reading of an entry box's text, the same in every locale:
/// leading blanks are skipped, then an optional sign, digits and at most one
/// "." as the decimal separator; reading stops at the first other character
/// (a "," ends the number). An empty or unreadable text is 0.
/// The result is always finite: a number too large for a double (an absurdly
/// long run of digits) saturates at the largest one instead of overflowing to
/// infinity; one too small for it (a long run of zeros after the ".") is 0.
double FieldValue(std::string_view text);

} // namespace core::frame
