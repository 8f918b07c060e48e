// libFuzzer target: arbitrary bytes as the favourite-places file, and as UTF-8
// text for the code-page conversion. Build with clang:
//   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DVELLOMAR_SANITIZE=ON -DVELLOMAR_FUZZ=ON
//   cmake --build build-fuzz --target favorites_fuzz
// and run build-fuzz/tests/favorites_fuzz -max_total_time=60. A crash, a
// sanitizer report or a broken invariant (abort) is a fault.
#include "core/frame/favorites.h"
#include "core/frame/windows_1252.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    using namespace core::frame;

    // Every line kept is a place, and the kept lines write back and read
    // again whole and unchanged.
    const FavoritesFile read = ReadFavoritesFile(bytes);
    for (const auto& line : read.lines) {
        const auto place = ParseFavoriteLine(line);
        if (!place)
            std::abort();
        HandOverWrites(*place);
    }
    const FavoritesFile again = ReadFavoritesFile(WriteFavoritesFile(read.lines));
    if (!again.Whole() || again.lines != read.lines)
        std::abort();
    if (read.Whole() != (read.firstBadLine == 0))
        std::abort();

    // Text that converts to the code page converts back to the same text.
    if (const auto encoded = Utf8ToWindows1252(bytes)) {
        const auto decoded = Windows1252ToUtf8(*encoded);
        if (!decoded || *decoded != bytes)
            std::abort();
    }
    if (const auto decoded = Windows1252ToUtf8(bytes)) {
        const auto encoded = Utf8ToWindows1252(*decoded);
        if (!encoded || *encoded != bytes)
            std::abort();
    }
    return 0;
}
