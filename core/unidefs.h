// Unit UniDefs: 8-bit text of a Windows code page to wide text.
//
// Only code page 1252 (the system code page, table entry 8) exists on this platform; the
// other entries are kept so that the table's numbering stays as callers know it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/variant.h"

namespace UniDefs {

inline constexpr std::array<uint16_t, 15> CodePages = {
    874, 932, 936, 949, 950, 1200, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1361};

// Index of code page 1252 in CodePages.
inline constexpr uint8_t Cp1252Index = 8;

// Converts text with the code page CodePages[index]; "" for an index outside the table.
plat::WideString AnsiToWide(uint8_t index, std::string_view text);

// Converts text with the given code page, one wide character per byte. A code page that
// this platform cannot convert converts nothing and gives "". There is no length limit:
// the result is sized from the text.
plat::WideString AnsiToWideCodePage(uint16_t codePage, std::string_view text);

}  // namespace UniDefs
