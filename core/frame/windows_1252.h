#pragma once

#include <optional>
#include <string>
#include <string_view>

// The Windows-1252 code page (Western European), in which the favourites file
// is written, and its conversion to and from the program's UTF-8 strings.
// 0x00-0x7F are ASCII, 0xA0-0xFF are Latin-1, 0x80-0x9F hold 27 typographic
// characters; 0x81, 0x8D, 0x8F, 0x90 and 0x9D are undefined.
namespace core::frame {

/// The degree sign of the file and of the printed values, one byte.
inline constexpr char kDegreeByte = '\xB0';

/// Whether byte is one of the five that Windows-1252 leaves undefined.
bool IsUndefinedIn1252(unsigned char byte);

/// UTF-8 text of Windows-1252 bytes (control bytes pass unchanged). nullopt
/// when a byte is undefined in the code page.
std::optional<std::string> Windows1252ToUtf8(std::string_view bytes);

/// Windows-1252 bytes of UTF-8 text. nullopt when the text is not well-formed
/// UTF-8 (overlong forms, surrogates and values above U+10FFFF included) or
/// holds a character the code page lacks; refused, when given, then receives
/// that character (U+FFFD for malformed UTF-8).
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8, char32_t* refused = nullptr);

} // namespace core::frame
