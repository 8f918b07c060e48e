/*
 * Writes doubles as text, either through a digit pattern with half-away-from-zero rounding or
 * plainly, with a sign column and an exponent for very large or very small magnitudes. Both paths
 * start from ToDecimalDigits, which fixes 15 significant digits and the place of the point.
 * Rounding, padding and trimming then work on that decimal digit string, not on the binary value.
 * The default separator comes from one function-local static, which SetLocaleDecimalSeparator
 * replaces; PlainWidth and RightAlignColumn measure with "." instead.
 */
#include "core/frame/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace core::frame {

namespace {

constexpr int kSignificantDigits = 15;

// |x| as 15 significant decimal digits and the place of the decimal point:
// |x| = 0.d1 d2 ... d15 * 10^pointPlace. Zero gives all zeros and place 1.
struct DecimalDigits {
    std::array<char, kSignificantDigits> digits{};
    int pointPlace = 1;
};

DecimalDigits ToDecimalDigits(double magnitude)
{
    DecimalDigits d;
    if (magnitude == 0.0) {
        d.digits.fill('0');
        return d;
    }
    // Scientific form with 14 decimals: "d.dddddddddddddde+XX", independent
    // of the locale and correctly rounded from the binary value.
    char buffer[40];
    // With precision 14, scientific form gives one digit, ".", 14 digits, then "e", a sign and at
    // least two exponent digits: 123.456 gives "1.23456000000000e+02", so digits "123456000000000"
    // and pointPlace 3.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                      kSignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    d.digits[0] = text[0];
    for (int i = 1; i < kSignificantDigits; ++i)
        d.digits[i] = text[static_cast<std::size_t>(i) + 1];
    const std::size_t e = text.find('e');
    int exponent = 0;
    // from_chars rejects a leading "+", so it is skipped; a "-" is left in place and parsed as
    // part of the exponent.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    d.pointPlace = exponent + 1;
    return d;
}

struct Pattern {
    int minIntegerDigits = 0;
    int decimals = 0;
    int mandatoryDecimals = 0;
};

// mandatoryDecimals is the place of the last '0' after the point, so a '#' before it is still
// printed: "##0.0#" gives minIntegerDigits 1, decimals 2 and mandatoryDecimals 1. A '#' before the
// point adds nothing.
Pattern ParsePattern(std::string_view pattern)
{
    Pattern p;
    bool afterPoint = false;
    for (const char c : pattern) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                ++p.decimals;
                if (c == '0')
                    p.mandatoryDecimals = p.decimals;
            } else if (c == '0') {
                ++p.minIntegerDigits;
            }
        } else {
            throw std::invalid_argument("number pattern: unexpected character in \"" + std::string(pattern) + "\"");
        }
    }
    return p;
}

std::string& LocaleSeparator()
{
    static std::string separator = ".";
    return separator;
}

} // namespace

void SetLocaleDecimalSeparator(std::string_view separator)
{
    // An empty separator would run the digits together.
    LocaleSeparator() = separator.empty() ? std::string(".") : std::string(separator);
}

std::string_view LocaleDecimalSeparator() { return LocaleSeparator(); }

std::string FormatNumber(double value, std::string_view pattern, std::string_view decimalSeparator)
{
    const Pattern p = ParsePattern(pattern);
    if (!std::isfinite(value))
        return {};

    const DecimalDigits d = ToDecimalDigits(std::fabs(value));

    // The digits kept: all places down to the pattern's last decimal. They
    // are held as a plain digit string with the point after `integerDigits`.
    const int keep = d.pointPlace + p.decimals;
    std::string kept;
    int integerDigits = d.pointPlace;
    if (keep >= kSignificantDigits) {
        kept.assign(d.digits.begin(), d.digits.end());
        kept.append(static_cast<std::size_t>(keep - kSignificantDigits), '0');
    } else if (keep >= 0) {
        kept.assign(d.digits.begin(), d.digits.begin() + keep);
        // keep is at most 14 here, so the digit after the kept ones exists. With keep 0, as for
        // 0.06 with "0.0" (pointPlace -1), kept is empty and a '6' there yields "1", giving "0.1".
        if (d.digits[static_cast<std::size_t>(keep)] >= '5') {
            // Half away from zero: add one unit in the last kept place.
            int i = keep - 1;
            for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i)
                kept[static_cast<std::size_t>(i)] = '0';
            if (i >= 0) {
                ++kept[static_cast<std::size_t>(i)];
            } else {
                // A carry through all nines adds a digit in front: 9.96 with "0.0" keeps "99",
                // rounds to "100", and the point moves one place right, giving "10.0".
                kept.insert(kept.begin(), '1');
                ++integerDigits;
            }
        }
    }
    // else: the value lies below half of the last place and rounds to zero.

    // Lay the kept digits out around the point.
    std::string integerPart;
    std::string fraction;
    if (kept.empty()) {
        fraction.assign(static_cast<std::size_t>(p.decimals), '0');
    } else if (integerDigits >= 0) {
        integerPart = kept.substr(0, static_cast<std::size_t>(integerDigits));
        fraction = kept.substr(static_cast<std::size_t>(integerDigits));
    } else {
        // The point lies before the first kept digit, so zeros fill the gap: 0.00123 with "0.0000"
        // has pointPlace -2 and kept "12", giving the fraction "0012".
        fraction.assign(static_cast<std::size_t>(-integerDigits), '0');
        fraction += kept;
    }
    const std::size_t firstNonZero = integerPart.find_first_not_of('0');
    integerPart.erase(0, firstNonZero == std::string::npos ? integerPart.size() : firstNonZero);
    // Decided before padding and trimming, so -0.04 with "0.0", whose digits are all zero, prints
    // without a sign.
    const bool isZero = integerPart.empty() && fraction.find_first_not_of('0') == std::string::npos;
    if (static_cast<int>(integerPart.size()) < p.minIntegerDigits)
        integerPart.insert(0, static_cast<std::size_t>(p.minIntegerDigits) - integerPart.size(), '0');
    // Trailing zeros go only from the optional '#' places; if the fraction empties, the separator
    // is dropped too.
    while (static_cast<int>(fraction.size()) > p.mandatoryDecimals && fraction.back() == '0')
        fraction.pop_back();

    std::string text;
    text.reserve(integerPart.size() + fraction.size() + 4);
    if (value < 0 && !isZero)
        text += '-';
    text += integerPart;
    if (!fraction.empty()) {
        text += decimalSeparator;
        text += fraction;
    }
    return text;
}

std::string PlainNumberText(double x, std::string_view decimalSeparator)
{
    if (!std::isfinite(x))
        return {};
    // -0.0 does not compare below zero, so it gets the blank column.
    std::string text(1, x < 0 ? '-' : ' ');
    if (x == 0.0)
        return text + '0';

    const DecimalDigits d = ToDecimalDigits(std::fabs(x));
    std::string_view digits(d.digits.data(), d.digits.size());
    // x is not zero, so at least one digit is non-zero and the find never fails.
    digits = digits.substr(0, digits.find_last_not_of('0') + 1);
    const int exponent = d.pointPlace - 1;

    // 1.5e-5 has exponent -5 and digits "15", giving " 1.5E-05"; the exponent is padded to two
    // digits.
    if (exponent >= kSignificantDigits || exponent < -4) {
        text += digits[0];
        if (digits.size() > 1) {
            text += decimalSeparator;
            text += digits.substr(1);
        }
        text += exponent < 0 ? "E-" : "E+";
        const int e = std::abs(exponent);
        if (e < 10)
            text += '0';
        text += std::to_string(e);
        return text;
    }
    // Below 1 there is no leading zero: 0.05 has pointPlace -1, giving " .05".
    if (d.pointPlace <= 0) {
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-d.pointPlace), '0');
        text += digits;
    } else if (static_cast<int>(digits.size()) <= d.pointPlace) {
        text += digits;
        text.append(static_cast<std::size_t>(d.pointPlace) - digits.size(), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(d.pointPlace));
        text += decimalSeparator;
        text += digits.substr(static_cast<std::size_t>(d.pointPlace));
    }
    return text;
}

// With "." each character is one byte, so size() counts characters; a locale separator may take
// several UTF-8 bytes.
int PlainWidth(double x) { return static_cast<int>(PlainNumberText(x, ".").size()); }

int RightAlignColumn(int endColumn, double x) { return endColumn - PlainWidth(x); }

} // namespace core::frame
