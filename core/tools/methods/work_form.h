#pragma once

// What every work form of the methods workbench shares: its start (font,
// cleared surface, print position, the fixed lines and boxes hidden), the
// character-column placing of numbers, the names and signs printed beside
// values, and the intercept's Toward/Away text. The method forms build their
// lines from these pieces.
//
// Columns count from 1 in the width of one "Courier New" character. A number
// "right-aligned to column n" has its last character in column n; "Str" is
// the plain text of a number (a leading blank unless negative), whose width
// the forms use to place degrees before a degree sign.

#include "core/frame/canvas.h"
#include "core/tools/methods/method_chain.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace core::tools::methods {

/// The work area: every work form prints from this height (twips) down, in
/// "Courier New" at the window's size.
inline constexpr double kWorkFormTopTwips = 2260;
inline constexpr std::string_view kWorkFormFont = "Courier New";

/// The degree sign and the masculine ordinal indicator some lines print as
/// stored ("Pº").
inline constexpr std::string_view kDeg = "\u00B0";
inline constexpr std::string_view kOrdinal = "\u00BA";

/// The common start of every work form: the font name becomes "Courier
/// New" (the size stays), the user scale is dropped, the surface is cleared
/// and the print position set to kWorkFormTopTwips at the left margin.
/// Returns the visibility changes every work form makes first: all fixed
/// lines and boxes hidden; frameNASRUsing, frame214 and Label9 hidden;
/// frame211 too when hideFrame211; "Save for Fix" and "Establish Fix" hidden
/// unless keepSaveAndFix (the law of cosines, which leaves them).
std::vector<Shown> BeginWorkForm(core::frame::Canvas& canvas, bool hideFrame211, bool keepSaveAndFix = false);

/// A number by a display pattern ("0", "00", "00.0", "0.00000"), rounded
/// half away from zero at the pattern's last place.
std::string F(double value, std::string_view pattern);

/// The width of Str(x): " 57" is 3, "-5" is 2.
int StrWidth(double x);

/// The Tab column that puts `text` with its last character in column n. The
/// forms right-align their "0.0" angles so, whole or not and also below 1
/// (where Str drops the leading zero that the pattern prints).
int RightAlignedColumn(int n, std::string_view text);

/// Whether x printed by `pattern` shows only zeros ("0.0" for 0.04).
bool PrintsAsZero(double x, std::string_view pattern);

/// The intercept's text, decided by the intercept as the form prints it
/// with `pattern`: "T  Ho > Hc....Toward" below 0, "A  Hc > Ho....Away"
/// above, nothing when it prints as 0.
std::string_view TowardAwayText(double intercept, std::string_view pattern);

/// Names by sign, a blank for 0: latitude "N"/"S", longitude "W"/"E",
/// distance to the LOP "A"/"T"; and the sign "+", "-" or " ". A value that
/// is printed rounded takes its name from the printed value (AwayToward of a
/// 0.1-mile distance is called with that distance).
std::string_view NorthSouth(double x);
std::string_view WestEast(double x);
std::string_view AwayToward(double x);
std::string_view SignText(double x);

/// One printed line, collected and printed at once.
class FormLine {
public:
    FormLine& Add(std::initializer_list<core::frame::PrintItem> items);
    /// Prints the items and ends the line.
    void End(core::frame::Canvas& canvas);

private:
    std::vector<core::frame::PrintItem> items_;
};

/// "<deg>°<min>'<name>" of a position's split parts, the minutes "00.0";
/// kUndefined in place of a longitude that has none.
std::string PositionText(int deg, double min, std::string_view name, bool undefined = false);

} // namespace core::tools::methods
