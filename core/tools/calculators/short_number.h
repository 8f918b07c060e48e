#pragma once

#include <string>

namespace core::tools::calculators {

/// The text of a single-precision result written into a box as a plain
/// number: a blank for zero or a positive value and "-" for a negative one,
/// at most seven significant digits, no trailing zeros, no point for a whole
/// number, "." as the point whatever the locale and no 0 before it when the
/// magnitude is below 1: 0.5f -> " .5", 26.0f -> " 26", -0.25f -> "-.25".
/// Magnitudes from 1e7 up or below 1e-4, which seven digits cannot show in
/// that form, are written with an exponent (" 1.234568E+07", " 5E-05").
/// A non-finite value gives an empty text.
std::string ShortNumberText(float x);

} // namespace core::tools::calculators
