#include "core/tools/calculators/short_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace core::tools::calculators {

std::string ShortNumberText(float x)
{
    if (!std::isfinite(x))
        return {};
    if (x == 0)
        return " 0";
    // The general form drops trailing zeros and switches to the exponent form
    // exactly where seven significant digits stop showing the number plainly.
    // to_chars ignores the locale (the toolkit sets the user's).
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(x)), std::chars_format::general, 7)
            .ptr;
    std::string digits(buffer, end);
    std::replace(digits.begin(), digits.end(), 'e', 'E');
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
        digits.erase(0, 1);
    return (x < 0 ? "-" : " ") + digits;
}

} // namespace core::tools::calculators
