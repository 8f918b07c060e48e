#pragma once

// The placing rules shared by the work forms worked with the H.O. 211 tables
// (H.O. 211 and the Sadler technique): angle fields right-aligned by their
// degrees, and table values right-aligned by their units digit under a label.

#include "core/frame/canvas.h"
#include "core/frame/rounding.h"
#include "core/tools/methods/ho211.h"
#include "core/tools/methods/work_form.h"

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

namespace core::tools::methods {

/// The characters of a printed number before its decimal separator.
inline int WholeWidth(std::string_view text)
{
    std::size_t whole = 0;
    while (whole < text.size() && (std::isdigit(static_cast<unsigned char>(text[whole])) || text[whole] == '-'))
        ++whole;
    return static_cast<int>(whole);
}

/// One form's lines, collected item by item.
class HO211FormWriter {
public:
    HO211FormWriter(bool original, core::frame::Canvas& canvas) : original_(original), canvas_(canvas) {}

    /// An angle: degrees right-aligned to column `degEnd`, "°", minutes at
    /// the version's pattern, "'"; minutes that print as 60 carry into the
    /// degrees, negative ones (an Ho below the horizon, 0°-60') away from
    /// zero (-1°00'); a minus sign just before the degrees when asked.
    void Angle(int degEnd, double deg, double min, bool negative = false)
    {
        if (core::frame::RoundHalfUp(std::fabs(min), original_ ? 1 : 0) >= 60) {
            const double away = min < 0 ? -1 : 1;
            min -= 60 * away;
            deg += away;
        }
        const std::string degText = F(deg, "0");
        const int start = RightAlignedColumn(degEnd, degText);
        if (negative)
            line_.Add({core::frame::Tab(start - 1), "-"});
        line_.Add({core::frame::Tab(start), degText, kDeg, F(min, MinPattern()), "'"});
    }

    /// A table value at label column c: its units digit in column c + 8.
    void Value(int c, std::string_view label, double value, bool tenths)
    {
        const std::string text = F(value, tenths ? "0.0" : "0");
        line_.Add({core::frame::Tab(c), label, core::frame::Tab(c + 9 - WholeWidth(text)), text});
    }
    /// With tenths as the version prints the value.
    void ByTable(int c, std::string_view label, double value)
    {
        Value(c, label, value, TableTenths211(value, original_));
    }
    /// With tenths when the value has a fraction.
    void ByFraction(int c, std::string_view label, double value)
    {
        Value(c, label, value, value != core::frame::Int(value));
    }

    FormLine& Line() { return line_; }
    void End() { line_.End(canvas_); }
    std::string_view MinPattern() const { return original_ ? "00.0" : "00"; }

private:
    bool original_;
    core::frame::Canvas& canvas_;
    FormLine line_;
};

} // namespace core::tools::methods
