/*
 * Converts a GUID to and from its 38-character braced text, with both directions walking the same
 * offsets and skipping the four hyphen positions, so text from GuidToString always parses back to
 * an equal GUID. Data1 to Data3 are written most significant byte first, whatever the machine's
 * byte order.
 */
#include "platform/guid.h"

namespace plat {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Value of one hexadecimal digit, -1 for anything else.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Offsets of the hyphens in "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
constexpr std::size_t kTextLength = 38;
// Offsets count from the opening brace at 0: after 8 digits the first hyphen is at 9, then every 4
// digits at 14, 19 and 24.
bool IsHyphenOffset(std::size_t i) {
    return i == 9 || i == 14 || i == 19 || i == 24;
}

}  // namespace

std::string GuidToString(const GUID& g) {
    // The 16 bytes in text order: Data1..Data3 big-endian as written, then Data4.
    uint8_t bytes[16] = {
        static_cast<uint8_t>(g.Data1 >> 24), static_cast<uint8_t>(g.Data1 >> 16),
        static_cast<uint8_t>(g.Data1 >> 8),  static_cast<uint8_t>(g.Data1),
        static_cast<uint8_t>(g.Data2 >> 8),  static_cast<uint8_t>(g.Data2),
        static_cast<uint8_t>(g.Data3 >> 8),  static_cast<uint8_t>(g.Data3),
    };
    for (int i = 0; i < 8; ++i) bytes[8 + i] = g.Data4[i];

    std::string text(kTextLength, '-');
    text.front() = '{';
    text.back() = '}';
    std::size_t pos = 1;
    for (uint8_t b : bytes) {
        // The hyphen check comes before a byte's two digits: bytes 0 to 3 fill offsets 1 to 8,
        // offset 9 is skipped, and byte 4 lands at 10.
        if (IsHyphenOffset(pos)) ++pos;
        text[pos++] = kHexDigits[b >> 4];
        text[pos++] = kHexDigits[b & 0xF];
    }
    return text;
}

bool ParseGuid(std::string_view text, GUID* out) {
    if (!out || text.size() != kTextLength || text.front() != '{' || text.back() != '}')
        return false;
    uint8_t bytes[16];
    std::size_t n = 0;
    // The loop stops before the closing brace; digits go in pairs, and every group has an even
    // length, so a pair never straddles a hyphen and n ends at exactly 16.
    for (std::size_t i = 1; i + 1 < kTextLength;) {
        if (IsHyphenOffset(i)) {
            if (text[i] != '-') return false;
            ++i;
            continue;
        }
        const int hi = HexValue(text[i]);
        const int lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[n++] = static_cast<uint8_t>(hi << 4 | lo);
        i += 2;
    }
    GUID g;
    g.Data1 =
        uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
    g.Data2 = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
    g.Data3 = static_cast<uint16_t>(bytes[6] << 8 | bytes[7]);
    for (int i = 0; i < 8; ++i) g.Data4[i] = bytes[8 + i];
    *out = g;
    return true;
}

}  // namespace plat
