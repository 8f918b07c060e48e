#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The favourite places. Each place is one line of fixed columns, at once an
// entry of the window's list and a line of the file Favorite_Places.txt.
// Lines are held as Windows-1252 bytes, one byte per column, so the column
// arithmetic below is byte arithmetic; the window converts them to UTF-8 for
// display (windows_1252.h).
//
// Columns (1-based):
//   1-37 name, blank-padded     38-39 latitude degrees, right-aligned
//   40 degree byte 0xB0         41-44 latitude minutes "00.0"    45 "'"
//   46 N/S                      47-49 blanks
//   50-52 longitude degrees     53 0xB0   54-57 minutes "00.0"   58 "'"
//   59 W/E                      60-64 blanks
//   65-67 lowest azimuth        68 0xB0   69-73 blanks
//   74-76 highest azimuth       77 0xB0   78-81 blanks
//   82-83 horizon "NH"/"AH"/"DS"          84-86 blanks
//   87-91 dip-short distance as typed, right-aligned (blanks unless "DS")
//   "DS" only: 92 a blank, 93 to the end the unit.
// A natural or artificial horizon line is 91 characters, a dip-short line
// 92 plus the unit.
namespace core::frame {

inline constexpr std::string_view kFavoritesFileName = "Favorite_Places.txt";
inline constexpr std::size_t kFavoriteNameMax = 35;  // characters
inline constexpr std::size_t kFavoriteLineLength = 91;  // without a dip-short unit
inline constexpr std::size_t kFavoriteDistanceMax = 5;  // characters
/// The list's entries are counted in 16 bits.
inline constexpr std::size_t kMaxFavoritePlaces = 32767;

enum class HorizonCode { Natural, Artificial, DipShort };  // "NH", "AH", "DS"

inline constexpr std::array<std::string_view, 5> kDipShortUnits{"feet", "yards", "meters", "statute miles",
                                                                "nautical miles"};

/// The new-location fields as the window reads them: the boxes' texts and
/// the lists' entries, UTF-8.
struct FavoriteInput {
    std::string name;
    std::string latDeg, latArcmin, latName;  // latName "N" or "S"
    std::string loDeg, loArcmin, loName;     // loName "W" or "E"
    std::string minAzDeg, maxAzDeg;
    HorizonCode horizon = HorizonCode::Natural;
    std::string dsDist;  // read only for a dip-short horizon
    std::string dsUnit;  // one of kDipShortUnits; read only for a dip-short horizon
};

/// The field a refused entry points at, so the window can put the focus there.
enum class FavoriteField { None, Name, LatDeg, LatArcmin, LatName, LoDeg, LoArcmin, LoName, MinAz, MaxAz, DsDist, DsUnit };

enum class FavoriteEntryError {
    None,
    NameNotStorable,      // a character the file's code page lacks, or a control character
    NameTooLong,          // more than 35 characters
    OutOfRange,           // a number below 0 or above its box's limit, or a list entry not in the list
    DistanceNotStorable,  // dip short: more than 5 characters, or characters the file cannot hold
    ZeroDistance,         // dip short: FieldValue of the distance is 0
};

struct FavoriteEntry {
    std::string line;  // Windows-1252; empty unless error is None
    FavoriteEntryError error = FavoriteEntryError::None;
    FavoriteField field = FavoriteField::None;
    char32_t refused = 0;  // NameNotStorable, DistanceNotStorable: the first character refused
};

/// Builds the line of a new place from the fields.
/// Whole numbers (degrees, azimuths) are FieldValue of the box rounded to a
/// whole number and right-aligned in their width; minutes are FieldValue
/// formatted "00.0", rounded half up, always with "." as the separator
/// whatever the locale. For a natural or artificial horizon the distance is
/// ignored and its columns are blanks. The limits are the boxes' own (90,
/// 59.9, 180, 59.9, 360, 360); a number outside 0 to its limit is refused, as
/// it would break the columns (a pasted "-5" would need three).
/// Checks, in order: the name, the numbers, the lists, the distance's text,
/// then a zero distance (dip short only).
FavoriteEntry BuildFavoriteLine(const FavoriteInput& input);

/// A line read back by columns: the texts the hand-over copies.
struct FavoritePlace {
    std::string name;       // columns 1-37, trailing blanks removed, UTF-8
    std::string latDeg;     // 38-39, with its leading blank
    std::string latArcmin;  // 41-44, a "," written by an older version read as "."
    std::string latName;    // 46
    std::string loDeg;      // 50-52
    std::string loArcmin;   // 54-57, "." as separator
    std::string loName;     // 59
    std::string minAzDeg;   // 65-67
    std::string maxAzDeg;   // 74-76
    HorizonCode horizon = HorizonCode::Natural;
    std::string dsDist;     // 87-91 with their leading blanks; dip short only
    std::string dsUnit;     // 93 to the end, blanks around it removed; dip short only
};

/// Why a line of the file is not a place.
enum class FavoriteLineFault {
    None,
    NotText,    // a byte undefined in Windows-1252, or a control character
    TooShort,   // fewer than 91 characters (93 and a unit for dip short)
    BadLayout,  // the degree signs, "'", hemisphere letters, horizon code or unit are not where they belong,
                // or a natural or artificial horizon line goes on after column 91 with more than blanks
    BadNumber,  // a degree, minute or azimuth field is not a number of its form, or beyond its box's limit
    TooMany,    // beyond the 32767 places the list holds
};

/// The place of a Windows-1252 line; nullopt, with fault set, when the line
/// does not hold one. Every slice is bounds-checked: any bytes are safe.
/// Minutes are accepted with "." or ",", as any older file may hold either.
std::optional<FavoritePlace> ParseFavoriteLine(std::string_view line, FavoriteLineFault* fault = nullptr);

/// The content of Favorite_Places.txt as read.
struct FavoritesFile {
    std::vector<std::string> lines;  // the lines that hold places, Windows-1252, in file order
    int badLines = 0;                // lines left out
    int firstBadLine = 0;            // 1-based number of the first line left out; 0 when none
    FavoriteLineFault firstFault = FavoriteLineFault::None;
    /// Every line of the file is in lines: saving the list loses nothing.
    bool Whole() const { return badLines == 0; }
};

/// Splits the file's bytes into lines (ended by CR LF, by LF alone or by CR
/// alone, as other systems' editors write them; the last line may lack its
/// end) and keeps those that hold places. Never fails: a line that is not a
/// place is counted and left out.
FavoritesFile ReadFavoritesFile(std::string_view bytes);

/// The bytes of the file: every line followed by CR LF, in the given order.
std::string WriteFavoritesFile(const std::vector<std::string>& lines);

/// Where a new line goes in the sorted list: before the first entry that
/// follows it (case-insensitive, letters compared by their ASCII capitals;
/// digits come before letters), after equal ones. Loaded lines keep the
/// file's order, so the list may be unsorted; the first following entry still
/// gives a sensible place.
std::size_t FavoriteInsertIndex(const std::vector<std::string>& lines, std::string_view line);

/// The windows that receive a place, and what each write does.
enum class HandOverWindow { Form1, Form2, Form5, Form8 };
enum class HandOverKind {
    Text,       // an entry box's text is set (its change check runs)
    ListEntry,  // the list entry with this text is selected
    Option,     // the option button is selected (its click runs)
};

struct HandOverWrite {
    HandOverWindow window;
    std::string_view control;
    HandOverKind kind;
    std::string text;  // empty for Option
};

/// The writes of "Use Location", in the order they must run: the position to
/// Form1, Form2, Form5 and Form8, Form5's W/E, Form2's azimuths, then the
/// horizon of Form1 and Form5 (for a dip-short place its option, distance
/// and unit). Degrees and azimuths keep their leading blanks.
std::vector<HandOverWrite> HandOverWrites(const FavoritePlace& place);

} // namespace core::frame
