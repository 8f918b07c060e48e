// libFuzzer target: arbitrary bytes as the favourite-places file, as the
// fields of a new place, and as UTF-8 text for the code-page conversion. The
// code under test is compiled into the target with the fuzzer's coverage
// instrumentation. Build with clang:
//   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DVELLOMAR_SANITIZE=ON -DVELLOMAR_FUZZ=ON
//   cmake --build build-fuzz --target favorites_fuzz
// and run it on a copy of the seed corpus with the dictionary:
//   mkdir -p /tmp/favorites-corpus && cp tests/fuzz/corpus/favorites/* /tmp/favorites-corpus/
//   build-fuzz/tests/favorites_fuzz -dict=tests/fuzz/favorites.dict -max_total_time=600 /tmp/favorites-corpus
// A crash, a sanitizer report or a broken invariant (abort) is a fault.
#include "core/frame/favorites.h"
#include "core/frame/windows_1252.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace core::frame;

void Check(bool invariant)
{
    if (!invariant)
        std::abort();
}

/// The fields of a new place, tab-separated in the input: name, latitude
/// degrees, minutes, N/S, longitude degrees, minutes, W/E, lowest and
/// highest azimuth, horizon code (NH, AH, DS), dip-short distance and unit.
FavoriteInput InputOf(std::string_view bytes)
{
    std::array<std::string, 12> field{};
    std::size_t k = 0;
    for (const char c : bytes) {
        if (c == '\t') {
            if (++k == field.size())
                break;
        } else {
            field[k] += c;
        }
    }
    FavoriteInput in;
    in.name = field[0];
    in.latDeg = field[1];
    in.latArcmin = field[2];
    in.latName = field[3];
    in.loDeg = field[4];
    in.loArcmin = field[5];
    in.loName = field[6];
    in.minAzDeg = field[7];
    in.maxAzDeg = field[8];
    in.horizon = field[9] == "DS" ? HorizonCode::DipShort
                 : field[9] == "AH" ? HorizonCode::Artificial
                                    : HorizonCode::Natural;
    in.dsDist = field[10];
    in.dsUnit = field[11];
    return in;
}

/// Where a new line goes: after every entry that does not follow it, before
/// the first that does (each pair compared through the same function).
void CheckInsertIndex(const std::vector<std::string>& lines, const std::string& line)
{
    const std::size_t index = FavoriteInsertIndex(lines, line);
    Check(index <= lines.size());
    for (std::size_t i = 0; i < index; ++i)
        Check(FavoriteInsertIndex({lines[i]}, line) == 1);
    if (index < lines.size())
        Check(FavoriteInsertIndex({lines[index]}, line) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Every line kept is a place, and the kept lines write back and read
    // again whole and unchanged.
    const FavoritesFile read = ReadFavoritesFile(bytes);
    for (const auto& line : read.lines) {
        const auto place = ParseFavoriteLine(line);
        Check(place.has_value());
        HandOverWrites(*place);
    }
    const FavoritesFile again = ReadFavoritesFile(WriteFavoritesFile(read.lines));
    Check(again.Whole() && again.lines == read.lines);
    Check(read.Whole() == (read.firstBadLine == 0));

    // A place built from any fields is a line the reader takes back whole,
    // with the minutes as "00.0"; it goes into the list at its sorted place.
    const FavoriteEntry built = BuildFavoriteLine(InputOf(bytes));
    Check((built.error == FavoriteEntryError::None) == !built.line.empty());
    if (built.error == FavoriteEntryError::None) {
        FavoriteLineFault fault = FavoriteLineFault::None;
        const auto place = ParseFavoriteLine(built.line, &fault);
        Check(place.has_value() && fault == FavoriteLineFault::None);
        Check(place->latArcmin.size() == 4 && place->latArcmin[2] == '.');
        Check(place->loArcmin.size() == 4 && place->loArcmin[2] == '.');
        const FavoritesFile one = ReadFavoritesFile(WriteFavoritesFile({built.line}));
        Check(one.Whole() && one.lines == std::vector<std::string>{built.line});
        CheckInsertIndex(read.lines, built.line);
    }

    // Text that converts to the code page converts back to the same text.
    if (const auto encoded = Utf8ToWindows1252(bytes)) {
        const auto decoded = Windows1252ToUtf8(*encoded);
        Check(decoded && *decoded == bytes);
    }
    if (const auto decoded = Windows1252ToUtf8(bytes)) {
        const auto encoded = Utf8ToWindows1252(*decoded);
        Check(encoded && *encoded == bytes);
    }
    return 0;
}
