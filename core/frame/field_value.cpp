#include "core/frame/field_value.h"

#include <charconv>
#include <limits>
#include <string>

namespace core::frame {

double FieldValue(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;

    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        number += text[i++];
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            number += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            number += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;

    // from_chars ignores the locale (the GUI toolkit sets the user's), and
    // does not accept a leading "+".
    const bool negative = number[0] == '-';
    const std::size_t start = (number[0] == '-' || number[0] == '+') ? 1 : 0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data() + start, number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Without an exponent, a number with a whole part can only overflow
        // and one below 1 can only underflow: the first saturates, the second
        // is 0 to double precision.
        const std::size_t firstNonZero = number.find_first_not_of('0', start);
        const bool wholePart = firstNonZero != std::string::npos && number[firstNonZero] != '.';
        value = wholePart ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

} // namespace core::frame
