/*
 * Tests the favourite places file end to end. Boxes of user text are built into one fixed-column
 * Windows-1252 line, or refused with the field at fault. Lines are written with CRLF and read
 * back, keeping good lines and counting bad ones. A line is parsed into raw column texts, and
 * those texts are handed over as ordered control writes to four windows. Separate sections check
 * where a new line sorts into the list and how Windows-1252 bytes convert to and from UTF-8, which
 * the name field depends on.
 */
#include "core/frame/favorites.h"
#include "core/frame/field_value.h"
#include "core/frame/windows_1252.h"

#include "decimal_separator_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using core::frame::BuildFavoriteLine;
using core::frame::FavoriteEntryError;
using core::frame::FavoriteField;
using core::frame::FavoriteInput;
using core::frame::FavoriteLineFault;
using core::frame::FavoritePlace;
using core::frame::HandOverKind;
using core::frame::HandOverWindow;
using core::frame::HorizonCode;
using core::frame::ParseFavoriteLine;
using core::frame::ReadFavoritesFile;
using core::frame::WriteFavoritesFile;

// In the file the degree sign is the single Windows-1252 byte 0xB0, not its two-byte UTF-8 form.
const std::string kDeg = "\xB0";  // the file's degree sign, one byte
const std::string kCrLf = "\r\n";

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

/// Shows bytes readably in failure messages: printable ASCII as is, others as \xNN.
std::string Visible(const std::string& bytes)
{
    std::string out;
    for (const unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            static const char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            // High nibble, then low nibble: byte 0xB0 shows as \xB0.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// The layout example of the file format, written column by column by hand:
// Home Port at 41°05.3' N, 71°30.0' W, azimuths 0 to 360, natural horizon.
const std::string kHomePort = "Home Port" + Blanks(28) + "41" + kDeg + "05.3'N" + Blanks(3) + " 71" + kDeg +
                              "30.0'W" + Blanks(5) + "  0" + kDeg + Blanks(5) + "360" + kDeg + Blanks(4) + "NH" +
                              Blanks(8);

// Box texts as typed. The horizon is left at its default, which kHomePort shows writes "NH", and
// the unit is only written for a dip-short horizon.
FavoriteInput HomePortInput()
{
    FavoriteInput in;
    in.name = "Home Port";
    in.latDeg = "41";
    in.latArcmin = "5.3";
    in.latName = "N";
    in.loDeg = "71";
    in.loArcmin = "30";
    in.loName = "W";
    in.minAzDeg = "0";
    in.maxAzDeg = "360";
    in.dsUnit = "feet";
    return in;
}

// ---------------------------------------------------------------- building

struct BuildCase {
    const char* label;
    FavoriteInput input;
    std::string expected;  // Windows-1252 bytes
    // Gives gtest a short name for the case instead of a byte dump.
    friend void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.label; }
};

// Takes the input by value and a plain function pointer, so each case can use a captureless lambda
// to change a copy of HomePortInput.
FavoriteInput With(FavoriteInput in, void (*change)(FavoriteInput&))
{
    change(in);
    return in;
}

// Columns 60–81: the default 0 and 360 azimuth limits with their degree signs.
const std::string kTail = Blanks(5) + "  0" + kDeg + Blanks(5) + "360" + kDeg + Blanks(4);

std::vector<BuildCase> BuildCases()
{
    const std::string homePosition = "41" + kDeg + "05.3'N" + Blanks(3) + " 71" + kDeg + "30.0'W";
    // Worked from the cases below: degrees are right-aligned in their field (" 5", " 71") and
    // minutes are zero-padded to "07.5". A dip-short distance is right-aligned in five columns
    // after three blanks, and the unit follows a blank. "5.25" becomes "05.3" and "9.95" carries
    // to "10.0". The three Western European characters become one byte each, so the name is padded
    // with 29 blanks. A 35-character name still leaves two blanks before column 38.
    return {
        {"HomePortExample", HomePortInput(), kHomePort},
        {"EmptyNameIs37Blanks", With(HomePortInput(), [](FavoriteInput& in) { in.name.clear(); }),
         Blanks(37) + homePosition + kTail + "NH" + Blanks(8)},
        {"FiveDegreesSeven5South",
         With(HomePortInput(),
              [](FavoriteInput& in) {
                  in.latDeg = "5";
                  in.latArcmin = "7.5";
                  in.latName = "S";
              }),
         "Home Port" + Blanks(28) + " 5" + kDeg + "07.5'S" + Blanks(3) + " 71" + kDeg + "30.0'W" + kTail + "NH" +
             Blanks(8)},
        {"ArtificialHorizon", With(HomePortInput(), [](FavoriteInput& in) { in.horizon = HorizonCode::Artificial; }),
         "Home Port" + Blanks(28) + homePosition + kTail + "AH" + Blanks(8)},
        {"NaturalIgnoresDistance",
         With(HomePortInput(), [](FavoriteInput& in) { in.dsDist = "0"; }), kHomePort},
        {"DipShortHalfFoot",
         With(HomePortInput(),
              [](FavoriteInput& in) {
                  in.horizon = HorizonCode::DipShort;
                  in.dsDist = "0.5";
              }),
         "Home Port" + Blanks(28) + homePosition + kTail + "DS" + Blanks(3) + "  0.5 feet"},
        {"DipShortTwelveMeters",
         With(HomePortInput(),
              [](FavoriteInput& in) {
                  in.horizon = HorizonCode::DipShort;
                  in.dsDist = "12";
                  in.dsUnit = "meters";
              }),
         "Home Port" + Blanks(28) + homePosition + kTail + "DS" + Blanks(3) + "   12 meters"},
        {"DipShortFiveCharacters",
         With(HomePortInput(),
              [](FavoriteInput& in) {
                  in.horizon = HorizonCode::DipShort;
                  in.dsDist = "123.4";
                  in.dsUnit = "nautical miles";
              }),
         "Home Port" + Blanks(28) + homePosition + kTail + "DS" + Blanks(3) + "123.4 nautical miles"},
        // Minutes: one decimal, a half rounded up, "." whatever the locale.
        {"MinutesHalfRoundsUp", With(HomePortInput(), [](FavoriteInput& in) { in.latArcmin = "5.25"; }), kHomePort},
        {"MinutesCarryToTen",
         With(HomePortInput(), [](FavoriteInput& in) { in.loArcmin = "9.95"; }),
         "Home Port" + Blanks(28) + "41" + kDeg + "05.3'N" + Blanks(3) + " 71" + kDeg + "10.0'W" + kTail + "NH" +
             Blanks(8)},
        {"EmptyBoxesAreZero",
         With(HomePortInput(),
              [](FavoriteInput& in) {
                  in.latDeg = in.latArcmin = in.loDeg = in.loArcmin = in.minAzDeg = in.maxAzDeg = "";
              }),
         "Home Port" + Blanks(28) + " 0" + kDeg + "00.0'N" + Blanks(3) + "  0" + kDeg + "00.0'W" + Blanks(5) + "  0" +
             kDeg + Blanks(5) + "  0" + kDeg + Blanks(4) + "NH" + Blanks(8)},
        {"LimitsAreInRange",
         With(HomePortInput(),
              [](FavoriteInput& in) {
                  in.latDeg = "90";
                  in.latArcmin = "59.9";
                  in.loDeg = "180";
                  in.loArcmin = "59.9";
                  in.loName = "E";
              }),
         "Home Port" + Blanks(28) + "90" + kDeg + "59.9'N" + Blanks(3) + "180" + kDeg + "59.9'E" + kTail + "NH" +
             Blanks(8)},
        {"WesternEuropeanName",
         With(HomePortInput(), [](FavoriteInput& in) { in.name = "Caf\u00E9 \u20AC \u0152"; }),
         "Caf\xE9 \x80 \x8C" + Blanks(29) + homePosition + kTail + "NH" + Blanks(8)},
        {"ThirtyFiveCharacterName",
         With(HomePortInput(), [](FavoriteInput& in) { in.name = std::string(35, 'x'); }),
         std::string(35, 'x') + Blanks(2) + homePosition + kTail + "NH" + Blanks(8)},
    };
}

class BuildLine : public ::testing::TestWithParam<BuildCase> {};

TEST_P(BuildLine, WritesTheColumns)
{
    const auto& c = GetParam();
    const auto entry = BuildFavoriteLine(c.input);
    ASSERT_EQ(entry.error, FavoriteEntryError::None);
    EXPECT_EQ(Visible(entry.line), Visible(c.expected));
    // A dip-short line is 92 bytes plus the unit name: "meters" gives 98. Every other line is
    // exactly 91.
    const std::size_t length = c.input.horizon == HorizonCode::DipShort ? 92 + c.input.dsUnit.size() : 91;
    EXPECT_EQ(entry.line.size(), length);
}

// The label becomes the test name, so each label must be a unique identifier.
INSTANTIATE_TEST_SUITE_P(Favorites, BuildLine, ::testing::ValuesIn(BuildCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// refused holds the code point that could not be stored, or 0 when the refusal is not about a
// character.
struct RefusalCase {
    const char* label;
    FavoriteInput input;
    FavoriteEntryError error;
    FavoriteField field;
    char32_t refused;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.label; }
};

FavoriteInput DipShort(const char* distance)
{
    FavoriteInput in = HomePortInput();
    in.horizon = HorizonCode::DipShort;
    in.dsDist = distance;
    return in;
}

// Zero, empty and a lone point all read as a zero distance. Six characters do not fit the
// five-column field. For a character Windows-1252 lacks, the first such code point is reported:
// U+4E2D in the distance, U+014D in the name. Bytes that are not UTF-8 report U+FFFD. Nul, tab and
// CR are refused in a name and reported as 0, 9 and 13. The first of CR LF is the one named.
std::vector<RefusalCase> RefusalCases()
{
    using E = FavoriteEntryError;
    using F = FavoriteField;
    return {
        {"ZeroDistance", DipShort("0"), E::ZeroDistance, F::DsDist, 0},
        {"EmptyDistance", DipShort(""), E::ZeroDistance, F::DsDist, 0},
        {"PointOnlyDistance", DipShort("."), E::ZeroDistance, F::DsDist, 0},
        {"SixCharacterDistance", DipShort("123456"), E::DistanceNotStorable, F::DsDist, 0},
        {"DistanceOutside1252", DipShort("1\u4E2D"), E::DistanceNotStorable, F::DsDist, 0x4E2D},
        {"NameOutside1252", With(HomePortInput(), [](FavoriteInput& in) { in.name = "T\u014Dky\u014D"; }),
         E::NameNotStorable, F::Name, 0x014D},
        {"NameWithNul", With(HomePortInput(), [](FavoriteInput& in) { in.name = std::string("Home\0", 5); }),
         E::NameNotStorable, F::Name, 0},
        {"NameWithTab", With(HomePortInput(), [](FavoriteInput& in) { in.name = "Home\tPort"; }), E::NameNotStorable,
         F::Name, 9},
        {"NameWithLineBreak", With(HomePortInput(), [](FavoriteInput& in) { in.name = "Home\r\nPort"; }),
         E::NameNotStorable, F::Name, 13},
        {"NameNotUtf8", With(HomePortInput(), [](FavoriteInput& in) { in.name = "Home\xFF"; }), E::NameNotStorable,
         F::Name, 0xFFFD},
        {"Name36Characters", With(HomePortInput(), [](FavoriteInput& in) { in.name = std::string(36, 'x'); }),
         E::NameTooLong, F::Name, 0},
        // A pasted sign or an over-limit value would need more columns than the field has.
        {"NegativeLatitude", With(HomePortInput(), [](FavoriteInput& in) { in.latDeg = "-5"; }), E::OutOfRange,
         F::LatDeg, 0},
        {"Latitude91", With(HomePortInput(), [](FavoriteInput& in) { in.latDeg = "91"; }), E::OutOfRange, F::LatDeg, 0},
        {"Minutes60", With(HomePortInput(), [](FavoriteInput& in) { in.latArcmin = "60"; }), E::OutOfRange,
         F::LatArcmin, 0},
        {"HugeMinutes", With(HomePortInput(), [](FavoriteInput& in) { in.loArcmin = "9999"; }), E::OutOfRange,
         F::LoArcmin, 0},
        {"Longitude181", With(HomePortInput(), [](FavoriteInput& in) { in.loDeg = "181"; }), E::OutOfRange, F::LoDeg,
         0},
        {"Azimuth361", With(HomePortInput(), [](FavoriteInput& in) { in.maxAzDeg = "361"; }), E::OutOfRange,
         F::MaxAz, 0},
        {"UnknownUnit",
         With(DipShort("12"), [](FavoriteInput& in) { in.dsUnit = "furlongs"; }), E::OutOfRange, F::DsUnit, 0},
    };
}

class RefuseEntry : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefuseEntry, NamesTheFieldAndBuildsNothing)
{
    const auto& c = GetParam();
    const auto entry = BuildFavoriteLine(c.input);
    EXPECT_EQ(entry.error, c.error);
    EXPECT_EQ(entry.field, c.field);
    EXPECT_EQ(static_cast<std::uint32_t>(entry.refused), static_cast<std::uint32_t>(c.refused));
    // A refused entry yields no line, so nothing partial can reach the file.
    EXPECT_TRUE(entry.line.empty());
}

INSTANTIATE_TEST_SUITE_P(Favorites, RefuseEntry, ::testing::ValuesIn(RefusalCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------- the file

TEST(FavoritesFile, RoundTripWritesTheExampleBytesExactly)
{
    // Every case is built, written and read back: the bytes must match the hand-written lines
    // joined with CRLF, and reading then writing again must reproduce the same bytes.
    std::vector<std::string> lines;
    for (const auto& c : BuildCases())
        lines.push_back(BuildFavoriteLine(c.input).line);
    std::string expected;
    for (const auto& c : BuildCases())
        expected += c.expected + kCrLf;

    const std::string written = WriteFavoritesFile(lines);
    EXPECT_EQ(Visible(written), Visible(expected));
    const auto read = ReadFavoritesFile(written);
    EXPECT_TRUE(read.Whole());
    EXPECT_EQ(read.lines, lines);
    EXPECT_EQ(WriteFavoritesFile(read.lines), written);
}

TEST(FavoritesFile, ExampleLineReadsBackByColumns)
{
    // Starts from a non-None value so the assertion shows the parser really wrote None.
    FavoriteLineFault fault = FavoriteLineFault::BadLayout;
    const auto place = ParseFavoriteLine(kHomePort, &fault);
    ASSERT_TRUE(place);
    EXPECT_EQ(fault, FavoriteLineFault::None);
    EXPECT_EQ(place->name, "Home Port");
    EXPECT_EQ(place->latDeg, "41");
    EXPECT_EQ(place->latArcmin, "05.3");
    EXPECT_EQ(place->latName, "N");
    // Fields come back as the raw column text, leading blanks included, so " 71" and "  0" keep
    // their field widths.
    EXPECT_EQ(place->loDeg, " 71");
    EXPECT_EQ(place->loArcmin, "30.0");
    EXPECT_EQ(place->loName, "W");
    EXPECT_EQ(place->minAzDeg, "  0");
    EXPECT_EQ(place->maxAzDeg, "360");
    EXPECT_EQ(place->horizon, HorizonCode::Natural);
    EXPECT_EQ(place->dsDist, "");
    EXPECT_EQ(place->dsUnit, "");

    const auto dipShort = ParseFavoriteLine(BuildFavoriteLine(DipShort("0.5")).line);
    ASSERT_TRUE(dipShort);
    EXPECT_EQ(dipShort->horizon, HorizonCode::DipShort);
    EXPECT_EQ(dipShort->dsDist, "  0.5");
    // FieldValue reads the right-aligned "  0.5" as 0.5.
    EXPECT_EQ(core::frame::FieldValue(dipShort->dsDist), 0.5);
    EXPECT_EQ(dipShort->dsUnit, "feet");

    // The last build case is a 35-x name. Overwriting its first four bytes gives "Café" plus 31 x,
    // and the parsed name comes back in UTF-8.
    const auto cafe = ParseFavoriteLine(BuildCases().back().expected.replace(0, 4, "Caf\xE9"));
    ASSERT_TRUE(cafe);
    EXPECT_EQ(cafe->name, "Caf\u00E9" + std::string(31, 'x'));
}

TEST(FavoritesFile, MinutesWrittenWithACommaAreReadWithAPoint)
{
    std::string line = kHomePort;
    // Index 42 is column 43, the point in "05.3". Index 55 is column 56, the point in "30.0".
    line[42] = ',';  // column 43: the separator of the latitude minutes
    line[55] = ',';
    const auto place = ParseFavoriteLine(line);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->latArcmin, "05.3");
    EXPECT_EQ(place->loArcmin, "30.0");
    // The list keeps the line as the file held it.
    EXPECT_EQ(ReadFavoritesFile(line + kCrLf).lines, std::vector<std::string>{line});
}

// Overwrites with.size() bytes starting at a one-based column, so the line keeps its length when
// the text fits.
std::string Replaced(std::string line, std::size_t column, const std::string& with)
{
    return line.replace(column - 1, with.size(), with);
}

// badLines counts refused lines. firstBadLine is the one-based line number of the first of them,
// and fault is that line's reason. Both are 0 and None when every line is good.
struct FileCase {
    const char* label;
    std::string bytes;
    std::vector<std::string> kept;
    int badLines;
    int firstBadLine;
    FavoriteLineFault fault;
    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.label; }
};

std::vector<FileCase> FileCases()
{
    using F = FavoriteLineFault;
    // substr(5) drops "Home ", so the names become "AlphaPort", "Mike Port" and "Zulu Port" with
    // every other column unchanged.
    const std::string a = "Alpha" + kHomePort.substr(5);
    const std::string m = "Mike " + kHomePort.substr(5);
    const std::string z = "Zulu " + kHomePort.substr(5);
    const std::string ds = BuildFavoriteLine(DipShort("12")).line;
    return {
        {"Empty", "", {}, 0, 0, F::None},
        {"ThreeLinesInFileOrder", z + kCrLf + a + kCrLf + m + kCrLf, {z, a, m}, 0, 0, F::None},
        {"LastLineWithoutEnd", a + kCrLf + m, {a, m}, 0, 0, F::None},
        {"LineFeedsOnly", a + "\n" + m + "\n", {a, m}, 0, 0, F::None},
        {"EmptyLineBetween", a + kCrLf + kCrLf + m + kCrLf, {a, m}, 1, 2, F::TooShort},
        {"OnlyALineEnd", kCrLf, {}, 1, 1, F::TooShort},
        {"TruncatedLine", a + kCrLf + m.substr(0, 50), {a}, 1, 2, F::TooShort},
        {"NinetyCharacters", kHomePort.substr(0, 90) + kCrLf, {}, 1, 1, F::TooShort},
        {"UndefinedByte", Replaced(a, 3, "\x81") + kCrLf + m + kCrLf, {m}, 1, 1, F::NotText},
        {"NulByte", a + kCrLf + Replaced(m, 1, std::string(1, '\0')) + kCrLf, {a}, 1, 2, F::NotText},
        {"LoneCarriageReturns", a + "\r" + m + "\r" + z, {a, m, z}, 0, 0, F::None},
        {"MixedLineEnds", a + "\r" + m + kCrLf + z + "\n", {a, m, z}, 0, 0, F::None},
        {"CarriageReturnTwiceIsAnEmptyLine", a + "\r\r\n" + m + kCrLf, {a, m}, 1, 2, F::TooShort},
        {"Utf8ByteOrderMark", "\xEF\xBB\xBF" + a + kCrLf, {}, 1, 1, F::BadLayout},
        {"Utf8DegreeSign", Replaced(a, 40, "\xC2\xB0") + kCrLf, {}, 1, 1, F::BadLayout},
        {"HemisphereX", Replaced(a, 46, "X") + kCrLf, {}, 1, 1, F::BadLayout},
        {"HorizonLowerCase", Replaced(a, 82, "ds") + kCrLf, {}, 1, 1, F::BadLayout},
        {"DipShortWithoutUnit", Replaced(a, 82, "DS") + kCrLf, {}, 1, 1, F::TooShort},
        {"DipShortUnknownUnit", ds.substr(0, 92) + "furlongs" + kCrLf, {}, 1, 1, F::BadLayout},
        {"LetterInDegrees", Replaced(a, 38, "4x") + kCrLf, {}, 1, 1, F::BadNumber},
        {"BlankDegrees", Replaced(a, 50, "   ") + kCrLf, {}, 1, 1, F::BadNumber},
        {"MinutesWithoutPoint", Replaced(a, 41, "0530") + kCrLf, {}, 1, 1, F::BadNumber},
        {"Minutes60", Replaced(a, 41, "60.0") + kCrLf, {}, 1, 1, F::BadNumber},
        {"Latitude91", Replaced(a, 38, "91") + kCrLf, {}, 1, 1, F::BadNumber},
        {"Azimuth400", Replaced(a, 74, "400") + kCrLf, {}, 1, 1, F::BadNumber},
        {"SeveralBadLines", "junk" + kCrLf + a + kCrLf + Replaced(m, 46, "Q") + kCrLf + z + kCrLf, {a, z}, 2, 1,
         F::TooShort},
        {"DipShortKept", ds + kCrLf, {ds}, 0, 0, F::None},
        {"TrailingBlanksKept", a + "  " + kCrLf, {a + "  "}, 0, 0, F::None},
        {"TextAfterColumn91", a + "x" + kCrLf, {}, 1, 1, F::BadLayout},
    };
}

class ReadFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(ReadFile, KeepsThePlacesAndReportsTheFirstBadLine)
{
    const auto& c = GetParam();
    const auto read = ReadFavoritesFile(c.bytes);
    ASSERT_EQ(read.lines.size(), c.kept.size());
    for (std::size_t i = 0; i < c.kept.size(); ++i)
        EXPECT_EQ(Visible(read.lines[i]), Visible(c.kept[i])) << "line " << i;
    EXPECT_EQ(read.badLines, c.badLines);
    EXPECT_EQ(read.firstBadLine, c.firstBadLine);
    EXPECT_EQ(read.firstFault, c.fault);
    // Whole() is true exactly when no line was refused.
    EXPECT_EQ(read.Whole(), c.badLines == 0);
}

INSTANTIATE_TEST_SUITE_P(Favorites, ReadFile, ::testing::ValuesIn(FileCases()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(FavoritesFile, KeepsAtMost32767Places)
{
    std::string bytes;
    // Writes two more lines than the limit. The extras are refused as TooMany, and the first of
    // them is line kMaxFavoritePlaces + 1.
    for (std::size_t i = 0; i < core::frame::kMaxFavoritePlaces + 2; ++i)
        bytes += kHomePort + kCrLf;
    const auto read = ReadFavoritesFile(bytes);
    EXPECT_EQ(read.lines.size(), core::frame::kMaxFavoritePlaces);
    EXPECT_EQ(read.badLines, 2);
    EXPECT_EQ(read.firstBadLine, 32768);
    EXPECT_EQ(read.firstFault, FavoriteLineFault::TooMany);
}

// Arbitrary bytes, and valid files with random damage, must never crash the
// reader (run under the sanitizers), and whatever it keeps must be places
// that write back and read again unchanged.
TEST(FavoritesFile, RandomBytesNeverBreakTheReader)
{
    // A fixed seed makes a failing round reproducible by its number.
    std::mt19937 random(20240605);
    const std::string valid = WriteFavoritesFile({kHomePort, BuildFavoriteLine(DipShort("0.5")).line,
                                                  BuildCases()[2].expected});
    const std::string alphabet = " 0123456789.,'NSWEHADfeto\xB0\r\n\x81\x80\xFF";
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        // The three kinds of input take turns by round number.
        switch (round % 3) {
        case 0: {  // any bytes at all
            bytes.resize(random() % 400);
            for (char& b : bytes)
                b = static_cast<char>(random() & 0xFF);
            break;
        }
        case 1: {  // the file's own characters in random order
            bytes.resize(random() % 400);
            for (char& b : bytes)
                b = alphabet[random() % alphabet.size()];
            break;
        }
        default: {  // a valid file with a few bytes changed, cut or inserted
            bytes = valid;
            // Makes one to four edits. A position may equal the size, so an insertion can land at
            // the very end.
            for (int k = 1 + static_cast<int>(random() % 4); k > 0; --k) {
                const std::size_t at = random() % (bytes.size() + 1);
                switch (random() % 3) {
                case 0:
                    // Overwriting needs an existing byte, so a position at the end skips the
                    // change.
                    if (at < bytes.size())
                        bytes[at] = static_cast<char>(random() & 0xFF);
                    break;
                case 1: bytes.resize(at); break;
                default: bytes.insert(at, 1, alphabet[random() % alphabet.size()]); break;
                }
            }
            break;
        }
        }
        const auto read = ReadFavoritesFile(bytes);
        // A loose bound: every kept or refused line consumes at least one byte of input, with one
        // extra allowed for the empty case.
        ASSERT_LE(read.lines.size() + static_cast<std::size_t>(read.badLines), bytes.size() + 1) << round;
        for (const auto& line : read.lines) {
            ASSERT_TRUE(ParseFavoriteLine(line)) << round << ": " << Visible(line);
            ASSERT_TRUE(core::frame::Windows1252ToUtf8(line)) << round;
        }
        // Whatever survived reading must form a file that reads back whole and unchanged.
        const auto again = ReadFavoritesFile(WriteFavoritesFile(read.lines));
        ASSERT_TRUE(again.Whole()) << round;
        ASSERT_EQ(again.lines, read.lines) << round;
    }
}

// Whatever the boxes hold, a line that is built reads back as the same place.
TEST(FavoritesFile, EveryBuiltLineReadsBack)
{
    std::mt19937 random(7);
    // Mixes valid values, limits, out-of-range values, signs, text, a comma, six characters and
    // non-ASCII, so that many combinations are refused and the rest exercise building.
    const char* kTexts[] = {"", "0", "5", "9.95", "59.9", "60", "90", "180", "360", "361", "-1", "4.5", "12abc",
                            ".", "1,5", "99", "0.04", "123.4", "123456", "\u00E9", "\u4E2D"};
    const auto pick = [&] { return std::string(kTexts[random() % std::size(kTexts)]); };
    int built = 0;
    for (int round = 0; round < 5000; ++round) {
        FavoriteInput in;
        in.name = pick();
        // Comma operators let each line assign several boxes.
        in.latDeg = pick(), in.latArcmin = pick(), in.latName = random() % 2 ? "N" : "S";
        in.loDeg = pick(), in.loArcmin = pick(), in.loName = random() % 2 ? "W" : "E";
        in.minAzDeg = pick(), in.maxAzDeg = pick();
        // The cast assumes HorizonCode has values 0, 1 and 2.
        in.horizon = static_cast<HorizonCode>(random() % 3);
        in.dsDist = pick();
        in.dsUnit = std::string(core::frame::kDipShortUnits[random() % 5]);
        const auto entry = BuildFavoriteLine(in);
        // Refused inputs are skipped: only lines that were built must read back.
        if (entry.error != FavoriteEntryError::None)
            continue;
        ++built;
        const auto place = ParseFavoriteLine(entry.line);
        ASSERT_TRUE(place) << Visible(entry.line);
        EXPECT_EQ(place->name, in.name);
        EXPECT_EQ(place->latName, in.latName);
        EXPECT_EQ(place->horizon, in.horizon);
        // A tolerance of 0 means the stored degrees must equal the typed value rounded to a whole
        // number.
        EXPECT_NEAR(core::frame::FieldValue(place->latDeg), std::round(core::frame::FieldValue(in.latDeg)), 0);
        // Minutes are kept to one decimal, so they may move by up to 0.05, with 1e-9 slack for
        // binary rounding.
        EXPECT_NEAR(core::frame::FieldValue(place->loArcmin), core::frame::FieldValue(in.loArcmin), 0.05 + 1e-9);
    }
    // Guards against the random inputs being refused so often that the loop checks nothing.
    EXPECT_GT(built, 100);
}

// ---------------------------------------------------------------- the list

TEST(FavoritesList, NewLinesGoBeforeTheFirstFollowingEntry)
{
    const std::vector<std::string> lines = {"  Anchorage", "12 Mile Reef", "Alpha", "bravo", "Charlie"};
    struct Row {
        const char* line;
        std::size_t index;
    };
    // The list is already in case-insensitive order. A new line goes after any entry that compares
    // equal and before the first greater one. Worked: "Bravo" equals "bravo", so it lands at 4. "
    // " is a prefix of "  Anchorage", so it sorts first.
    const Row rows[] = {
        {" ", 0},             // blanks come first
        {"  Anchorage", 1},   // after an equal entry
        {"1", 1},             // digits before letters
        {"Bravo", 4},         // case-insensitive: after "bravo"
        {"BRAVO2", 4},
        {"alpha", 3},
        {"Delta", 5},
    };
    for (const auto& r : rows)
        EXPECT_EQ(core::frame::FavoriteInsertIndex(lines, r.line), r.index) << r.line;
}

// ---------------------------------------------------------------- hand-over

struct Write {
    HandOverWindow window;
    const char* control;
    HandOverKind kind;
    const char* text;
};

// Writes are compared in order, and the trace numbers them from 1 so a failure points at the exact
// write.
void ExpectWrites(const FavoritePlace& place, const std::vector<Write>& expected)
{
    const auto writes = core::frame::HandOverWrites(place);
    ASSERT_EQ(writes.size(), expected.size());
    for (std::size_t i = 0; i < writes.size(); ++i) {
        SCOPED_TRACE("write " + std::to_string(i + 1));
        EXPECT_EQ(writes[i].window, expected[i].window);
        EXPECT_EQ(writes[i].control, expected[i].control);
        EXPECT_EQ(writes[i].kind, expected[i].kind);
        EXPECT_EQ(writes[i].text, expected[i].text);
    }
}

TEST(FavoritesHandOver, WritesTheFourWindowsInOrder)
{
    using enum HandOverWindow;
    constexpr auto T = HandOverKind::Text;
    constexpr auto L = HandOverKind::ListEntry;
    constexpr auto O = HandOverKind::Option;
    FavoriteInput in = DipShort("0.5");
    in.latDeg = "5";
    in.latArcmin = "7.5";
    in.latName = "S";
    in.dsUnit = "meters";
    in.minAzDeg = "45";
    const auto place = ParseFavoriteLine(BuildFavoriteLine(in).line);
    ASSERT_TRUE(place);
    // 32 writes: latitude and longitude to Form1, Form2 and Form8 (six each) and to Form5 (five,
    // its cboLo coming after Form8). Then Form2 gets the azimuths, and Form1 and Form5 each get
    // the horizon option, distance and unit. Texts are the raw column texts, so "45" is handed
    // over as " 45".
    ExpectWrites(*place, {
                             {Form1, "txtLDeg", T, " 5"},       {Form1, "txtLMin", T, "07.5"},
                             {Form1, "cboL", L, "S"},           {Form1, "txtLoDeg", T, " 71"},
                             {Form1, "txtLoMin", T, "30.0"},    {Form1, "cboLo", L, "W"},
                             {Form2, "txtLDeg", T, " 5"},       {Form2, "txtLMin", T, "07.5"},
                             {Form2, "cboL", L, "S"},           {Form2, "txtLoDeg", T, " 71"},
                             {Form2, "txtLoMin", T, "30.0"},    {Form2, "cboLo", L, "W"},
                             {Form5, "txtDRLDeg", T, " 5"},     {Form5, "txtDRLMin", T, "07.5"},
                             {Form5, "cboDRL", L, "S"},         {Form5, "txtLoDeg", T, " 71"},
                             {Form5, "txtLoMin", T, "30.0"},    {Form8, "txtLDeg", T, " 5"},
                             {Form8, "txtLMin", T, "07.5"},     {Form8, "cboL", L, "S"},
                             {Form8, "txtLoDeg", T, " 71"},     {Form8, "txtLoMin", T, "30.0"},
                             {Form8, "cboLo", L, "W"},          {Form5, "cboLo", L, "W"},
                             {Form2, "txtLowAz", T, " 45"},     {Form2, "txtHighAz", T, "360"},
                             {Form1, "optHorizonDipShort", O, ""}, {Form1, "txtDsDist", T, "  0.5"},
                             {Form1, "cboDsUnit", L, "meters"}, {Form5, "optHorizonDipShort", O, ""},
                             {Form5, "txtDsDist", T, "  0.5"},  {Form5, "cboDsUnit", L, "meters"},
                         });
}

TEST(FavoritesHandOver, HorizonOptionsOfNaturalAndArtificialPlaces)
{
    using enum HandOverWindow;
    for (const auto& [horizon, option] : {std::pair{HorizonCode::Natural, "optHorizonNatural"},
                                          std::pair{HorizonCode::Artificial, "optHorizonArtificial"}}) {
        FavoriteInput in = HomePortInput();
        in.horizon = horizon;
        const auto place = ParseFavoriteLine(BuildFavoriteLine(in).line);
        ASSERT_TRUE(place);
        const auto writes = core::frame::HandOverWrites(*place);
        // Without a dip-short horizon, each window gets only its option and no distance or unit,
        // so the 32 writes drop to 28.
        ASSERT_EQ(writes.size(), 28u);
        EXPECT_EQ(writes[26].window, Form1);
        EXPECT_EQ(writes[26].control, option);
        EXPECT_EQ(writes[27].window, Form5);
        EXPECT_EQ(writes[27].control, option);
    }
}

// The file holds "." whatever the user's locale, so that the file reads the
// same on every machine and its minutes go into the boxes as FieldValue reads.
TEST(FavoritesFile, MinutesAreWrittenWithAPointInACommaLocale)
{
    test::DecimalSeparatorScope comma(",");
    // The minutes must still be written with a point while a comma locale is in force.
    const auto entry = BuildFavoriteLine(HomePortInput());
    ASSERT_EQ(entry.error, FavoriteEntryError::None);
    EXPECT_EQ(Visible(entry.line), Visible(kHomePort));
}

TEST(FavoritesHandOver, MinutesAreHandedOverWithAPoint)
{
    std::string line = kHomePort;
    line[42] = ',';
    const auto place = ParseFavoriteLine(line);
    ASSERT_TRUE(place);
    // Write index 1 is Form1's latitude minutes, which carry the point even though the file held a
    // comma.
    EXPECT_EQ(core::frame::HandOverWrites(*place)[1].text, "05.3");
}

// ---------------------------------------------------------------- code page

TEST(Windows1252, EveryDefinedByteRoundTrips)
{
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const auto utf8 = core::frame::Windows1252ToUtf8(byte);
        // These are the five bytes Windows-1252 leaves undefined. Conversion refuses them rather
        // than mapping them to C1 controls.
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
            EXPECT_FALSE(utf8) << "byte " << b;
            continue;
        }
        ASSERT_TRUE(utf8) << "byte " << b;
        EXPECT_EQ(core::frame::Utf8ToWindows1252(*utf8), byte) << "byte " << b;
    }
}

TEST(Windows1252, KnownCharacters)
{
    struct Row {
        const char* bytes;
        const char* utf8;
    };
    const Row rows[] = {
        {"\xB0", "\u00B0"}, {"\x80", "\u20AC"}, {"\x9F", "\u0178"}, {"\x8A", "\u0160"},
        {"\x99", "\u2122"}, {"\xE9", "\u00E9"}, {"\xFF", "\u00FF"}, {"A", "A"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(core::frame::Windows1252ToUtf8(r.bytes), std::string(r.utf8)) << r.utf8;
        EXPECT_EQ(core::frame::Utf8ToWindows1252(r.utf8), std::string(r.bytes)) << r.utf8;
    }
}

TEST(Windows1252, RefusesWhatItCannotHold)
{
    struct Row {
        const char* label;
        std::string utf8;
        char32_t refused;
    };
    // Characters outside the code page report their own code point. Malformed UTF-8 (overlong
    // forms, surrogates, values above U+10FFFF, truncation, stray continuation bytes, invalid lead
    // bytes) reports U+FFFD.
    const Row rows[] = {
        {"MacronO", "T\u014D", 0x014D},
        {"ChineseCharacter", "\u4E2D", 0x4E2D},
        {"Emoji", "\U0001F600", 0x1F600},
        {"C1ControlAsUnicode", "\u0081", 0x81},  // U+0081 is not byte 0x81's character
        {"OverlongSlash", "\xC0\xAF", 0xFFFD},
        {"Surrogate", "\xED\xA0\x80", 0xFFFD},
        {"AboveUnicode", "\xF4\x90\x80\x80", 0xFFFD},
        {"Truncated", "\xE2\x82", 0xFFFD},
        {"LoneContinuation", "\x80", 0xFFFD},
        {"LeadByteF8", "\xF8\x88\x80\x80\x80", 0xFFFD},
    };
    for (const auto& r : rows) {
        // Starts at 0 so the assertion shows the converter set the refused code point.
        char32_t refused = 0;
        EXPECT_FALSE(core::frame::Utf8ToWindows1252(r.utf8, &refused)) << r.label;
        EXPECT_EQ(static_cast<std::uint32_t>(refused), static_cast<std::uint32_t>(r.refused)) << r.label;
    }
}

} // namespace
