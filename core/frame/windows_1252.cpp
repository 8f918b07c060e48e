#include "core/frame/windows_1252.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace core::frame {

namespace {

constexpr char32_t kUndefined = 0;
constexpr char32_t kReplacement = 0xFFFD;

// The characters of 0x80-0x9F, where the code page differs from Latin-1;
// kUndefined marks the five bytes it leaves undefined. From the code page's
// published mapping table.
constexpr char32_t k1252High[] = {
    0x20AC, kUndefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined,  // 0x88
    kUndefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178,  // 0x98
};
static_assert(std::size(k1252High) == 32);

char32_t CodePoint(unsigned char byte)
{
    return (byte >= 0x80 && byte <= 0x9F) ? k1252High[byte - 0x80] : char32_t{byte};
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Every character of the code page lies in the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// Decodes one character at text[i], advancing i; kReplacement for any
/// malformed sequence (the caller refuses it).
char32_t DecodeUtf8(std::string_view text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t c = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, least = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size())
            return kReplacement;
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return kReplacement;
        c = (c << 6) | (next & 0x3F);
        ++i;
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kReplacement;
    return c;
}

/// The byte of c in the code page, or -1 when it has none.
int Encode1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (std::size_t k = 0; k < std::size(k1252High); ++k)
        if (k1252High[k] != kUndefined && k1252High[k] == c)
            return static_cast<int>(0x80 + k);
    return -1;
}

} // namespace

bool IsUndefinedIn1252(unsigned char byte) { return CodePoint(byte) == kUndefined && byte != 0; }

std::optional<std::string> Windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (IsUndefinedIn1252(byte))
            return std::nullopt;
        AppendUtf8(out, CodePoint(byte));
    }
    return out;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view utf8, char32_t* refused)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = DecodeUtf8(utf8, i);
        const int byte = c == kReplacement ? -1 : Encode1252(c);
        if (byte < 0) {
            if (refused)
                *refused = c;
            return std::nullopt;
        }
        out += static_cast<char>(byte);
    }
    return out;
}

} // namespace core::frame
