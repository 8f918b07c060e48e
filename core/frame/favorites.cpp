/*
 * Builds, checks and reads the fixed-column lines of a favourite-places list, held as Windows-1252
 * bytes. BuildFavoriteLine turns the new-location boxes into one line, ParseFavoriteLine takes a
 * line apart at the same columns, and ReadFavoritesFile splits a file into lines, keeps those that
 * parse and counts the rest, while WriteFavoritesFile joins lines with CRLF. FavoriteInsertIndex
 * places a new line in a case-folded order, and HandOverWrites lists the control values a parsed
 * place sets in the forms. Builder and parser must agree on every column: degree bytes at 40, 53,
 * 68 and 77, apostrophes at 45 and 58, hemispheres at 46 and 59, horizon code at 82-83, distance
 * from 87, unit from 93.
 */
#include "core/frame/favorites.h"

#include "core/frame/field_value.h"
#include "core/frame/number_format.h"
#include "core/frame/windows_1252.h"

#include <algorithm>

namespace core::frame {

namespace {

// The limits of the new-location boxes.
constexpr double kLatDegLimit = 90;
constexpr double kLoDegLimit = 180;
// The largest minutes value a box may hold; with the "00.0" pattern it keeps the text at four
// characters, which the parser requires.
constexpr double kArcminLimit = 59.9;
constexpr double kAzLimit = 360;

// Columns 1-37 hold the name padded with blanks, so the latitude degrees always start at column
// 38.
constexpr std::size_t kNameWidth = 37;
constexpr std::size_t kDistanceColumn = 87;
constexpr std::size_t kUnitColumn = 93;

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

/// The first control character of Windows-1252 bytes (NUL included).
std::optional<char32_t> FirstControl(std::string_view bytes)
{
    // The byte itself is returned: for bytes below 0x20 and 0x7F the Windows-1252 value equals the
    // code point, so it can be reported as the refused character.
    for (const char ch : bytes)
        if (IsControl(static_cast<unsigned char>(ch)))
            return static_cast<unsigned char>(ch);
    return std::nullopt;
}

/// Columns [column, column + width) of a line, 1-based; the part that lies
/// beyond the line's end is left out.
std::string_view Columns(std::string_view line, std::size_t column, std::size_t width)
{
    // Column 0 wraps start to the largest size_t, which fails the check below and gives an empty
    // view, as a column past the end does.
    const std::size_t start = column - 1;
    if (start >= line.size())
        return {};
    return line.substr(start, width);
}

// A missing column reads '\0', which never equals the degree byte, an apostrophe or a blank, so a
// short line fails those checks.
char At(std::string_view line, std::size_t column) { return column - 1 < line.size() ? line[column - 1] : '\0'; }

/// A whole number of a box: FieldValue rounded, right-aligned in width.
std::optional<std::string> WholeField(std::string_view text, double limit, std::size_t width)
{
    // The negated test also refuses a NaN from a box that does not read as a number.
    const double value = FieldValue(text);
    if (!(value >= 0 && value <= limit))
        return std::nullopt;
    // Rounds to whole degrees: 89.6 gives "90", still within the latitude limit; WholeField("5",
    // 90, 2) gives " 5".
    const std::string digits = FormatNumber(value, "0");
    if (digits.size() > width)
        return std::nullopt;
    return std::string(width - digits.size(), ' ') + digits;
}

/// Minutes of a box, "00.0" with "." whatever the locale.
std::optional<std::string> ArcminField(std::string_view text)
{
    const double value = FieldValue(text);
    if (!(value >= 0 && value <= kArcminLimit))
        return std::nullopt;
    // The "." separator is passed explicitly so a stored line reads the same under any locale;
    // "7.5" gives "07.5".
    std::string minutes = FormatNumber(value, "00.0", ".");
    if (minutes.size() != 4)
        return std::nullopt;
    return minutes;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// A right-aligned whole number: blanks, then one or more digits to the end.
bool IsRightAlignedWhole(std::string_view field, double limit)
{
    // "  5" and "05" pass; " 5 " fails because the trailing blank is not a digit, and an all-blank
    // field fails on npos.
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    const std::string_view digits = field.substr(first);
    if (!std::all_of(digits.begin(), digits.end(), IsDigit))
        return false;
    return FieldValue(digits) <= limit;
}

/// Minutes "dd.d", or "dd,d" as a locale separator once wrote them; returns
/// them with ".".
std::optional<std::string> ReadArcmin(std::string_view field)
{
    if (field.size() != 4 || !IsDigit(field[0]) || !IsDigit(field[1]) || (field[2] != '.' && field[2] != ',') ||
        !IsDigit(field[3]))
        return std::nullopt;
    // A comma in the third character is rewritten to "." so both spellings return "07.5" and
    // compare against the limit alike.
    std::string minutes(field);
    minutes[2] = '.';
    if (FieldValue(minutes) > kArcminLimit)
        return std::nullopt;
    return minutes;
}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool IsUnit(std::string_view unit)
{
    return std::find(kDipShortUnits.begin(), kDipShortUnits.end(), unit) != kDipShortUnits.end();
}

// An enum value outside the three cases falls through to "NH".
std::string_view Code(HorizonCode horizon)
{
    switch (horizon) {
    case HorizonCode::Natural: return "NH";
    case HorizonCode::Artificial: return "AH";
    case HorizonCode::DipShort: return "DS";
    }
    return "NH";
}

// A refused entry carries no line, only the error, the field to point at and, for unstorable text,
// the offending character.
FavoriteEntry Refused(FavoriteEntryError error, FavoriteField field, char32_t refused = 0)
{
    return FavoriteEntry{{}, error, field, refused};
}

unsigned char FoldCase(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

/// Negative, zero or positive as a sorts before, with or after b.
int CompareEntries(std::string_view a, std::string_view b)
{
    // Bytes compare with ASCII letters folded to upper case and other bytes by value; on a common
    // prefix the shorter text sorts first, so "abc" before "ABD" and "Ab" before "abc".
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = FoldCase(a[i]);
        const unsigned char y = FoldCase(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

FavoriteEntry BuildFavoriteLine(const FavoriteInput& in)
{
    // Reused by the distance conversion below, which may overwrite it.
    char32_t refused = 0;
    const auto name = Utf8ToWindows1252(in.name, &refused);
    if (!name)
        return Refused(FavoriteEntryError::NameNotStorable, FavoriteField::Name, refused);
    // A name that converts may still hold control bytes, which would break the one-line-per-place
    // file.
    if (const auto control = FirstControl(*name))
        return Refused(FavoriteEntryError::NameNotStorable, FavoriteField::Name, *control);
    if (name->size() > kFavoriteNameMax)
        return Refused(FavoriteEntryError::NameTooLong, FavoriteField::Name);

    const auto latDeg = WholeField(in.latDeg, kLatDegLimit, 2);
    if (!latDeg)
        return Refused(FavoriteEntryError::OutOfRange, FavoriteField::LatDeg);
    const auto latArcmin = ArcminField(in.latArcmin);
    if (!latArcmin)
        return Refused(FavoriteEntryError::OutOfRange, FavoriteField::LatArcmin);
    const auto loDeg = WholeField(in.loDeg, kLoDegLimit, 3);
    if (!loDeg)
        return Refused(FavoriteEntryError::OutOfRange, FavoriteField::LoDeg);
    const auto loArcmin = ArcminField(in.loArcmin);
    if (!loArcmin)
        return Refused(FavoriteEntryError::OutOfRange, FavoriteField::LoArcmin);
    const auto minAz = WholeField(in.minAzDeg, kAzLimit, 3);
    if (!minAz)
        return Refused(FavoriteEntryError::OutOfRange, FavoriteField::MinAz);
    const auto maxAz = WholeField(in.maxAzDeg, kAzLimit, 3);
    if (!maxAz)
        return Refused(FavoriteEntryError::OutOfRange, FavoriteField::MaxAz);
    // Hemispheres are checked after all number boxes, so a bad number is reported before a bad
    // hemisphere.
    if (in.latName != "N" && in.latName != "S")
        return Refused(FavoriteEntryError::OutOfRange, FavoriteField::LatName);
    if (in.loName != "W" && in.loName != "E")
        return Refused(FavoriteEntryError::OutOfRange, FavoriteField::LoName);

    const bool dipShort = in.horizon == HorizonCode::DipShort;
    std::string distance;
    if (dipShort) {
        if (!IsUnit(in.dsUnit))
            return Refused(FavoriteEntryError::OutOfRange, FavoriteField::DsUnit);
        const auto typed = Utf8ToWindows1252(in.dsDist, &refused);
        if (!typed)
            return Refused(FavoriteEntryError::DistanceNotStorable, FavoriteField::DsDist, refused);
        if (const auto control = FirstControl(*typed))
            return Refused(FavoriteEntryError::DistanceNotStorable, FavoriteField::DsDist, *control);
        if (typed->size() > kFavoriteDistanceMax)
            return Refused(FavoriteEntryError::DistanceNotStorable, FavoriteField::DsDist);
        // A distance that reads as zero, including an empty box, is refused even though its text
        // is kept as typed.
        if (FieldValue(*typed) == 0)
            return Refused(FavoriteEntryError::ZeroDistance, FavoriteField::DsDist);
        distance = *typed;
    }

    std::string line = *name;
    // Pads to 37 columns; together with the fixed field widths this puts the degree bytes at 40,
    // 53, 68 and 77, which ParseFavoriteLine checks.
    line.append(kNameWidth - name->size(), ' ');
    line += *latDeg;
    line += kDegreeByte;
    line += *latArcmin;
    line += '\'';
    line += in.latName;
    line += "   ";
    line += *loDeg;
    line += kDegreeByte;
    line += *loArcmin;
    line += '\'';
    line += in.loName;
    line += "     ";
    line += *minAz;
    line += kDegreeByte;
    line += "     ";
    line += *maxAz;
    line += kDegreeByte;
    line += "    ";
    line += Code(in.horizon);
    line += "   ";
    // Right-aligns the distance in its column; for the natural and artificial horizons distance is
    // empty, so the line ends with blanks only and a unit is never appended.
    line.append(kFavoriteDistanceMax - distance.size(), ' ');
    line += distance;
    // A blank, then the unit starting at column 93; the parser requires that blank at column 92.
    if (dipShort) {
        line += ' ';
        line += in.dsUnit;
    }
    return FavoriteEntry{std::move(line), FavoriteEntryError::None, FavoriteField::None, 0};
}

std::optional<FavoritePlace> ParseFavoriteLine(std::string_view line, FavoriteLineFault* fault)
{
    // Every failure writes its fault through the optional pointer and returns no place.
    const auto fail = [fault](FavoriteLineFault f) -> std::optional<FavoritePlace> {
        if (fault)
            *fault = f;
        return std::nullopt;
    };
    // Reset first so a caller reusing the variable never sees a stale fault after success.
    if (fault)
        *fault = FavoriteLineFault::None;

    // The whole line must convert and hold no control byte before any column is read.
    const auto name = Windows1252ToUtf8(line);
    if (!name || FirstControl(line))
        return fail(FavoriteLineFault::NotText);
    if (line.size() < kFavoriteLineLength)
        return fail(FavoriteLineFault::TooShort);

    // Only the layout bytes are checked here; numbers are checked after the hemisphere and horizon
    // code have been read.
    for (const std::size_t column : {40, 53, 68, 77})
        if (At(line, column) != kDegreeByte)
            return fail(FavoriteLineFault::BadLayout);
    if (At(line, 45) != '\'' || At(line, 58) != '\'')
        return fail(FavoriteLineFault::BadLayout);

    FavoritePlace place;
    place.latName = std::string(Columns(line, 46, 1));
    place.loName = std::string(Columns(line, 59, 1));
    if ((place.latName != "N" && place.latName != "S") || (place.loName != "W" && place.loName != "E"))
        return fail(FavoriteLineFault::BadLayout);

    const std::string_view code = Columns(line, 82, 2);
    if (code == "NH")
        place.horizon = HorizonCode::Natural;
    else if (code == "AH")
        place.horizon = HorizonCode::Artificial;
    else if (code == "DS")
        place.horizon = HorizonCode::DipShort;
    else
        return fail(FavoriteLineFault::BadLayout);

    // Degree and azimuth fields are kept as their raw column text, leading blanks included, as the
    // boxes receive them.
    place.latDeg = std::string(Columns(line, 38, 2));
    place.loDeg = std::string(Columns(line, 50, 3));
    place.minAzDeg = std::string(Columns(line, 65, 3));
    place.maxAzDeg = std::string(Columns(line, 74, 3));
    const auto latArcmin = ReadArcmin(Columns(line, 41, 4));
    const auto loArcmin = ReadArcmin(Columns(line, 54, 4));
    if (!latArcmin || !loArcmin || !IsRightAlignedWhole(place.latDeg, kLatDegLimit) ||
        !IsRightAlignedWhole(place.loDeg, kLoDegLimit) || !IsRightAlignedWhole(place.minAzDeg, kAzLimit) ||
        !IsRightAlignedWhole(place.maxAzDeg, kAzLimit))
        return fail(FavoriteLineFault::BadNumber);
    place.latArcmin = *latArcmin;
    place.loArcmin = *loArcmin;

    // Without a dip-short distance, nothing but blanks may follow the fixed part of the line.
    if (place.horizon != HorizonCode::DipShort && !Trim(line.substr(kFavoriteLineLength)).empty())
        return fail(FavoriteLineFault::BadLayout);
    if (place.horizon == HorizonCode::DipShort) {
        if (line.size() < kUnitColumn)
            return fail(FavoriteLineFault::TooShort);
        // The distance keeps its leading padding blanks; the unit is everything from column 93 to
        // the end, trimmed.
        place.dsDist = std::string(Columns(line, kDistanceColumn, kFavoriteDistanceMax));
        place.dsUnit = std::string(Trim(Columns(line, kUnitColumn, line.size())));
        if (At(line, kUnitColumn - 1) != ' ' || !IsUnit(place.dsUnit))
            return fail(FavoriteLineFault::BadLayout);
    }

    // The name is the only part that may hold characters beyond ASCII.
    const std::string_view nameColumns = Columns(line, 1, kNameWidth);
    // The whole line passed the same conversion above, so its prefix converts as well; trailing
    // blanks are cut, and an all-blank name gives npos + 1 = 0, an empty name.
    place.name = *Windows1252ToUtf8(nameColumns.substr(0, nameColumns.find_last_not_of(' ') + 1));
    return place;
}

FavoritesFile ReadFavoritesFile(std::string_view bytes)
{
    FavoritesFile file;
    // Every left-out line is counted, but only the first one's number and fault are kept.
    const auto leaveOut = [&file](int number, FavoriteLineFault fault) {
        if (file.badLines++ == 0) {
            file.firstBadLine = number;
            file.firstFault = fault;
        }
    };
    int number = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // CR, LF and CRLF each end a line; "a\r\r\nb" gives "a", an empty line and "b". A final
        // line ending adds no empty line, since the loop stops at the end of the bytes.
        std::size_t end = bytes.find_first_of("\r\n", start);
        std::size_t next = bytes.size();
        if (end == std::string_view::npos)
            end = bytes.size();
        else if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            next = end + 2;
        else
            next = end + 1;
        const std::string_view line = bytes.substr(start, end - start);
        start = next;
        ++number;

        // Once the limit of kept places is reached, each later line is left out as TooMany without
        // being parsed.
        if (file.lines.size() >= kMaxFavoritePlaces) {
            leaveOut(number, FavoriteLineFault::TooMany);
            continue;
        }
        FavoriteLineFault fault = FavoriteLineFault::None;
        // Kept lines are stored exactly as read, unchanged bytes, so writing them back reproduces
        // them.
        if (ParseFavoriteLine(line, &fault))
            file.lines.emplace_back(line);
        else
            leaveOut(number, fault);
    }
    return file;
}

std::string WriteFavoritesFile(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

std::size_t FavoriteInsertIndex(const std::vector<std::string>& lines, std::string_view line)
{
    // Returns the first line that sorts strictly after the new one, so a new line goes after any
    // equal ones; for "Alpha", "Gamma" and "beta" the index is 1.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (CompareEntries(lines[i], line) > 0)
            return i;
    return lines.size();
}

std::vector<HandOverWrite> HandOverWrites(const FavoritePlace& p)
{
    using enum HandOverWindow;
    constexpr auto kText = HandOverKind::Text;
    constexpr auto kEntry = HandOverKind::ListEntry;
    constexpr auto kOption = HandOverKind::Option;

    std::vector<HandOverWrite> writes;
    // Form1 and Form2 get the same six latitude and longitude controls; then Form5, Form8, Form5's
    // longitude hemisphere and Form2's azimuth limits follow, in that order.
    for (const HandOverWindow w : {Form1, Form2}) {
        writes.push_back({w, "txtLDeg", kText, p.latDeg});
        writes.push_back({w, "txtLMin", kText, p.latArcmin});
        writes.push_back({w, "cboL", kEntry, p.latName});
        writes.push_back({w, "txtLoDeg", kText, p.loDeg});
        writes.push_back({w, "txtLoMin", kText, p.loArcmin});
        writes.push_back({w, "cboLo", kEntry, p.loName});
    }
    writes.push_back({Form5, "txtDRLDeg", kText, p.latDeg});
    writes.push_back({Form5, "txtDRLMin", kText, p.latArcmin});
    writes.push_back({Form5, "cboDRL", kEntry, p.latName});
    writes.push_back({Form5, "txtLoDeg", kText, p.loDeg});
    writes.push_back({Form5, "txtLoMin", kText, p.loArcmin});
    writes.push_back({Form8, "txtLDeg", kText, p.latDeg});
    writes.push_back({Form8, "txtLMin", kText, p.latArcmin});
    writes.push_back({Form8, "cboL", kEntry, p.latName});
    writes.push_back({Form8, "txtLoDeg", kText, p.loDeg});
    writes.push_back({Form8, "txtLoMin", kText, p.loArcmin});
    writes.push_back({Form8, "cboLo", kEntry, p.loName});
    writes.push_back({Form5, "cboLo", kEntry, p.loName});
    writes.push_back({Form2, "txtLowAz", kText, p.minAzDeg});
    writes.push_back({Form2, "txtHighAz", kText, p.maxAzDeg});

    // Form1 and Form5 each get the horizon option, and for dip short also its distance and unit;
    // an option write carries an empty value. A dip-short place gives 32 writes, any other 28.
    for (const HandOverWindow w : {Form1, Form5}) {
        switch (p.horizon) {
        case HorizonCode::DipShort:
            writes.push_back({w, "optHorizonDipShort", kOption, {}});
            writes.push_back({w, "txtDsDist", kText, p.dsDist});
            writes.push_back({w, "cboDsUnit", kEntry, p.dsUnit});
            break;
        case HorizonCode::Artificial:
            writes.push_back({w, "optHorizonArtificial", kOption, {}});
            break;
        case HorizonCode::Natural:
            writes.push_back({w, "optHorizonNatural", kOption, {}});
            break;
        }
    }
    return writes;
}

} // namespace core::frame
