#pragma once

// Printing the tide and current worksheets: one print line built item by
// item, the entries a student would circle on the paper form in bold.

#include "core/frame/canvas.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace core::tools::tides {

/// One print line of a worksheet, items one after the other from the print
/// position; End() moves to the next line.
class WorkLine {
public:
    explicit WorkLine(core::frame::Canvas& canvas) : canvas_(canvas) {}

    /// A text in the regular face.
    WorkLine& Plain(std::string_view text);
    /// A text in bold when bold is true, regular otherwise; the face is
    /// regular again after it.
    WorkLine& Bold(std::string_view text, bool bold = true);
    /// Items (texts, numbers, Tabs) in the regular face.
    WorkLine& Items(std::initializer_list<core::frame::PrintItem> items);
    /// Ends the line.
    WorkLine& End();

private:
    core::frame::Canvas& canvas_;
};

/// The sign item of a worksheet: "-" for a negative value, "+" otherwise
/// (zero included).
std::string SignText(double value);

/// A single-precision value rounded to k decimals, a half upwards, the way
/// the worksheets round their single-precision results: Int(x * 10^k + 0.5)
/// / 10^k, the product formed in single precision.
float RoundSingle(float value, int k);

} // namespace core::tools::tides
