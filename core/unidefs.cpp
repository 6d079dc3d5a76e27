/*
 * Converts 8-bit text to wide text, chosen by CodePages index or by code page number; only 1252
 * converts, and everything else gives "".
 */
#include "core/unidefs.h"

#include "platform/codepage.h"

namespace UniDefs {

plat::WideString AnsiToWide(uint8_t index, std::string_view text) {
    // Index 15 or more is outside the 15-entry table and gives "".
    if (index >= CodePages.size()) return {};
    return AnsiToWideCodePage(CodePages[index], text);
}

plat::WideString AnsiToWideCodePage(uint16_t codePage, std::string_view text) {
    if (codePage != CodePages[Cp1252Index]) return {};
    return plat::WidenCp1252(text);
}

}  // namespace UniDefs
