/*
 * Builds one worksheet print line on a canvas: each call prints its items where the last stopped,
 * only End breaks the line, and bold is on only around a Bold text. Also gives the sign text and
 * half-upward rounding.
 */
#include "core/tools/tides/work_form.h"

#include <cmath>

namespace core::tools::tides {

WorkLine& WorkLine::Plain(std::string_view text) { return Bold(text, false); }

WorkLine& WorkLine::Bold(std::string_view text, bool bold)
{
    canvas_.SetFontBold(bold);
    canvas_.Print({core::frame::Text(text)}, core::frame::LineEnd::Continue);
    canvas_.SetFontBold(false);
    return *this;
}

WorkLine& WorkLine::Items(std::initializer_list<core::frame::PrintItem> items)
{
    canvas_.SetFontBold(false);
    canvas_.Print(items, core::frame::LineEnd::Continue);
    return *this;
}

WorkLine& WorkLine::End()
{
    canvas_.Print({}, core::frame::LineEnd::NewLine);
    return *this;
}

std::string SignText(double value) { return value < 0 ? "-" : "+"; }

float RoundSingle(float value, int k)
{
    const float scale = static_cast<float>(std::pow(10.0, k));
    const float scaled = value * scale;
    // E.g. 1.25f with k 1: 12.5 + 0.5 floors to 13, giving 1.3; -1.25f gives -12, so -1.2.
    return static_cast<float>(std::floor(scaled + 0.5) / scale);
}

} // namespace core::tools::tides
