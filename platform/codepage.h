// Code page 1252, the system code page of this platform, and UTF-8 for the console.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/export.h"
#include "platform/variant.h"

namespace plat {

// The wide character of one byte. The five bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become U+0081 ... so that they survive a round trip.
PLATCOM_API char16_t Cp1252ToUnicode(uint8_t byte);
// The byte of one wide character; '?' for a character the code page lacks.
PLATCOM_API uint8_t UnicodeToCp1252(char32_t c);

PLATCOM_API WideString WidenCp1252(std::string_view text);
// A surrogate pair is one character and becomes one '?'.
PLATCOM_API std::string NarrowCp1252(std::u16string_view text);

// UTF-16 <-> UTF-8; unpaired surrogates become U+FFFD, malformed UTF-8 bytes U+FFFD.
PLATCOM_API std::string Utf16ToUtf8(std::u16string_view text);
PLATCOM_API WideString Utf8ToUtf16(std::string_view text);
// True when text is well-formed UTF-8; otherwise *badOffset (when given) is the byte offset
// of the first byte that is not.
PLATCOM_API bool IsValidUtf8(std::string_view text, std::size_t* badOffset = nullptr);

// text without a UTF-8 byte order mark at its start, which some editors write.
inline std::string_view SkipUtf8Bom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    return text.substr(0, kBom.size()) == kBom ? text.substr(kBom.size()) : text;
}

// UTF-8 source text to code page 1252 bytes. False when the text is not valid UTF-8 or
// holds a character the code page lacks; *badOffset then gives the byte offset of it.
PLATCOM_API bool Utf8ToCp1252(std::string_view text, std::string* out, std::size_t* badOffset);
PLATCOM_API std::string Cp1252ToUtf8(std::string_view text);

}  // namespace plat
