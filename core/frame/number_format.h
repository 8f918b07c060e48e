#pragma once

#include <string>
#include <string_view>

namespace core::frame {

/// The user's locale decimal separator (UTF-8): "." until the program sets
/// it, once at start, from the system's locale. Not for use across threads
/// while it is being set.
void SetLocaleDecimalSeparator(std::string_view separator);
std::string_view LocaleDecimalSeparator();

/// A number written by a display pattern, as the work forms print it.
///
/// pattern: '0' is a digit that is always printed, '#' a digit printed only
/// when it carries value, and at most one '.' marks the decimal point, e.g.
/// "0", "00", "#0", "##0", "0.0", "00.0", "##0.0", "0.00", "000.0", "0000".
/// Before the point the '0's give the least number of integer digits (leading
/// zeros pad to it; a longer integer part is printed whole); after the point
/// every place is printed, except that trailing zeros in '#' places are dropped
/// (and the point with them when no decimal is left).
///
/// Rounding: the value is first taken to 15 significant decimal digits (the
/// precision the number-to-text conversion shows, so 0.15 is rounded as the
/// 0.15 the user sees and not as the binary 0.1499999999999999944...), then
/// rounded half away from zero at the pattern's last place: 2.25 -> "2.3",
/// -2.25 -> "-2.3" with "0.0". Binary residue below the 15th digit is thereby
/// ignored on purpose.
///
/// Sign: "-" in front of a negative value, except one that rounds to zero,
/// which prints without a sign (-0.04 with "0.0" is "0.0", never "-0.0").
/// decimalSeparator replaces the "." of the pattern. By default it is the
/// user's locale separator, as work forms and results print numbers; a text
/// that goes back into an entry box or a file, which FieldValue reads with
/// "." whatever the locale, passes "." explicitly. A non-finite value prints
/// as an empty text.
/// Throws std::invalid_argument for a pattern with any other character or a
/// second '.' (a programming error: patterns are fixed in the code).
std::string FormatNumber(double value, std::string_view pattern,
                         std::string_view decimalSeparator = LocaleDecimalSeparator());

/// The plain text of a number, as a number printed without a pattern shows:
/// a blank for a value that is not negative or "-" for a negative one, then at
/// most 15 significant digits without trailing zeros after the point, without
/// the point for a whole number and without a zero before the point when
/// |x| < 1: 45 -> " 45", -1 -> "-1", 0 -> " 0", 0.5 -> " .5", 12.3 -> " 12.3".
/// Magnitudes from 1e15 up or below 1e-4 are written with an exponent
/// (" 1E+15", " 1.5E-05"). -0 is " 0". A non-finite value gives an empty text.
/// decimalSeparator replaces the "." as in FormatNumber: the user's locale
/// separator by default, as a number printed on a surface shows; a text that
/// goes back into an entry box or a file, or whose characters are taken
/// apart, passes "." explicitly.
std::string PlainNumberText(double x, std::string_view decimalSeparator = LocaleDecimalSeparator());

/// The plain width W(x): the number of characters of PlainNumberText(x), the
/// same whatever the separator (which is one character, if not one byte).
int PlainWidth(double x);

/// The Tab column that right-aligns a number's plain text against a column:
/// endColumn - W(x). With "Tab(RightAlignColumn(n, k)); k as "0"; degree sign"
/// the last digit of k falls in column n - 2 and the degree sign in n - 1.
int RightAlignColumn(int endColumn, double x);

} // namespace core::frame
