/*
 * Gives the work forms their common start and the small text pieces their lines are built from:
 * number formatting, column placing, names by sign and position texts. BeginWorkForm prepares the
 * canvas but only returns the visibility changes, leaving the caller to apply them. FormLine
 * collects print items through chained Add calls and prints them at once with End.
 */
#include "core/tools/methods/work_form.h"

#include "core/frame/number_format.h"
#include "core/tools/sight_reduction/fix.h"

namespace core::tools::methods {

using core::frame::Canvas;
using core::frame::CharacterCount;

std::vector<Shown> BeginWorkForm(Canvas& canvas, bool hideFrame211, bool keepSaveAndFix)
{
    canvas.SetFontName(kWorkFormFont);
    canvas.ResetScale();
    canvas.Clear();
    canvas.SetCurrentX(0);
    canvas.SetCurrentY(kWorkFormTopTwips);

    std::vector<Shown> changes;
    // With keepSaveAndFix no change is returned for the two buttons, so they keep whatever
    // visibility they had.
    if (!keepSaveAndFix) {
        changes.push_back({Control::cmdSave, false});
        changes.push_back({Control::cmdFix, false});
    }
    for (const Control c : {Control::Shape1, Control::Shape2, Control::Shape3, Control::Line4, Control::Line6,
                            Control::Line7, Control::Line8, Control::Line9, Control::Line10, Control::Line11,
                            Control::Line12, Control::Line13, Control::Line14, Control::Line15, Control::Line16,
                            Control::frameNASRUsing, Control::frame214, Control::Label9})
        changes.push_back({c, false});
    if (hideFrame211)
        changes.push_back({Control::frame211, false});
    return changes;
}

std::string F(double value, std::string_view pattern) { return core::frame::FormatNumber(value, pattern); }

int StrWidth(double x) { return core::frame::PlainWidth(x); }

// Example: n = 10 and "12.5", four characters, give column 7, so the text fills columns 7 to 10.
int RightAlignedColumn(int n, std::string_view text) { return n + 1 - static_cast<int>(CharacterCount(text)); }

bool PrintsAsZero(double x, std::string_view pattern)
{
    // The point is fixed here, whatever separator the forms print with.
    const std::string text = core::frame::FormatNumber(x, pattern, ".");
    // The value counts as zero only when the text has no character besides zeros, points and a
    // minus, so "-0.0" counts and "0.1" doesn't.
    return text.find_first_not_of("0.-") == std::string::npos;
}

std::string_view TowardAwayText(double intercept, std::string_view pattern)
{
    // Zero is judged on the printed text, so a positive 0.04 with "0.0" shows no words beside its
    // printed 0.0.
    if (PrintsAsZero(intercept, pattern))
        return "";
    return intercept < 0 ? "T  Ho > Hc....Toward" : "A  Hc > Ho....Away";
}

std::string_view NorthSouth(double x) { return x > 0 ? "N" : (x < 0 ? "S" : " "); }
std::string_view WestEast(double x) { return x > 0 ? "W" : (x < 0 ? "E" : " "); }
std::string_view AwayToward(double x) { return x > 0 ? "A" : (x < 0 ? "T" : " "); }
std::string_view SignText(double x) { return x > 0 ? "+" : (x < 0 ? "-" : " "); }

FormLine& FormLine::Add(std::initializer_list<core::frame::PrintItem> items)
{
    items_.insert(items_.end(), items);
    return *this;
}

void FormLine::End(Canvas& canvas)
{
    canvas.Print(items_);
    // Emptying the items lets the same FormLine build the next line.
    items_.clear();
}

std::string PositionText(int deg, double min, std::string_view name, bool undefined)
{
    // An undefined position prints only kUndefined; deg, min and name are not used.
    if (undefined)
        return std::string(core::tools::sight_reduction::kUndefined);
    return F(deg, "0") + std::string(kDeg) + F(min, "00.0") + "'" + std::string(name);
}

} // namespace core::tools::methods
