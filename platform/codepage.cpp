/*
 * Converts between code page 1252 bytes, UTF-16 and UTF-8. The single-character mappings share the
 * table of bytes 0x80-0x9F, and the string routines walk their input one character at a time with
 * the UTF-16 or UTF-8 reader and write with the matching appender. The lenient conversions turn
 * bad input into U+FFFD or '?', while the validating ones stop at the first bad byte and report
 * its offset.
 */
#include "platform/codepage.h"

#include <utility>

namespace plat {

namespace {

// Bytes 0x80-0x9F. The five bytes the code page leaves undefined stand for the control
// character of the same number, so every byte has a character and comes back unchanged.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr char16_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// One character of UTF-16 text at *pos (advanced past it); an unpaired surrogate is
// returned as itself.
char32_t NextUtf16(std::u16string_view text, std::size_t* pos) {
    // A high surrogate takes the next unit only when that is a low one; a lone low surrogate, or a
    // high one at the end, comes back alone for the caller to handle.
    const char32_t c = text[(*pos)++];
    if (IsHighSurrogate(c) && *pos < text.size() && IsLowSurrogate(text[*pos])) {
        const char32_t low = text[(*pos)++];
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        return 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
    }
    return c;
}

// Decodes one UTF-8 character at text[pos]. Returns the number of bytes it takes, or 0 when
// the bytes there are malformed (overlong, surrogate, beyond U+10FFFF, truncated); *length
// then gives the bytes of the malformed run, so that it becomes one replacement character.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t* out, std::size_t* length) {
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(pos);
    if (lead < 0x80) {
        *out = lead;
        return *length = 1;
    }
    std::size_t need;
    char32_t c;
    // lo and hi narrow only the first continuation byte; the loop resets them to 0x80-0xBF after
    // it.
    uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the first continuation byte
    // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms; 0xF5 and
    // above reach the else branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        c = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;  // overlong
        if (lead == 0xED) hi = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        c = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;  // overlong
        if (lead == 0xF4) hi = 0x8F;  // beyond U+10FFFF
    } else {
        *length = 1;
        return 0;
    }
    std::size_t i = 1;
    for (; i <= need; ++i) {
        // Running out of text counts as a truncated character.
        if (pos + i >= text.size()) break;
        const uint8_t b = byte(pos + i);
        if (b < lo || b > hi) break;
        c = c << 6 | (b & 0x3F);
        lo = 0x80;
        hi = 0xBF;
    }
    // length covers the lead and the good continuation bytes only, so decoding resumes at the byte
    // that broke the sequence: E2 82 41 gives length 2, then 'A'.
    if (i <= need) {
        *length = i;
        return 0;
    }
    *out = c;
    return *length = need + 1;
}

// Surrogate values are not checked here; Utf16ToUtf8 replaces them before calling.
void AppendUtf8(char32_t c, std::string* out) {
    if (c < 0x80) {
        out->push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out->push_back(static_cast<char>(0xC0 | c >> 6));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out->push_back(static_cast<char>(0xE0 | c >> 12));
        out->push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xF0 | c >> 18));
        out->push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Above 0xFFFF a surrogate pair is written: U+1F600 becomes D83D DE00.
void AppendUtf16(char32_t c, WideString* out) {
    if (c < 0x10000) {
        out->push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        out->push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out->push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

}  // namespace

char16_t Cp1252ToUnicode(uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

uint8_t UnicodeToCp1252(char32_t c) {
    // Below 0x80 and in 0xA0-0xFF the byte equals the code point; only the rest needs the table
    // search.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<uint8_t>(c);
    for (uint8_t i = 0; i < 32; ++i)
        if (kHighControls[i] == c) return static_cast<uint8_t>(0x80 + i);
    // '?' itself also maps to 0x3F, which is why Utf8ToCp1252 compares with the decoded character.
    return '?';
}

WideString WidenCp1252(std::string_view text) {
    // One byte always gives one UTF-16 unit, since every table value is below 0x10000.
    WideString out(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = Cp1252ToUnicode(static_cast<uint8_t>(text[i]));
    return out;
}

std::string NarrowCp1252(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    // A surrogate pair arrives as one character above 0xFFFF, which the table lacks, so it gives
    // one '?'.
    for (std::size_t pos = 0; pos < text.size();)
        out.push_back(static_cast<char>(UnicodeToCp1252(NextUtf16(text, &pos))));
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = NextUtf16(text, &pos);
        if (IsHighSurrogate(c) || IsLowSurrogate(c)) c = kReplacement;
        AppendUtf8(c, &out);
    }
    return out;
}

WideString Utf8ToUtf16(std::string_view text) {
    WideString out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        // DecodeUtf8's result is ignored: on malformed input c stays U+FFFD and length spans the
        // bad run, at least one byte, so each run becomes one replacement character and pos always
        // advances.
        char32_t c = kReplacement;
        std::size_t length = 0;
        DecodeUtf8(text, pos, &c, &length);
        AppendUtf16(c, &out);
        pos += length;
    }
    return out;
}

bool IsValidUtf8(std::string_view text, std::size_t* badOffset) {
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        std::size_t length = 0;
        // The offset is the start of the malformed run, not the byte inside it that failed.
        if (DecodeUtf8(text, pos, &c, &length) == 0) {
            if (badOffset) *badOffset = pos;
            return false;
        }
        pos += length;
    }
    return true;
}

bool Utf8ToCp1252(std::string_view text, std::string* out, std::size_t* badOffset) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        std::size_t length = 0;
        const bool decoded = DecodeUtf8(text, pos, &c, &length) != 0;
        const uint8_t byte = decoded ? UnicodeToCp1252(c) : '?';
        // A '?' caused by a character the code page lacks fails, but a real '?' in the text maps
        // to itself and passes.
        if (!decoded || (byte == '?' && c != U'?')) {
            if (badOffset) *badOffset = pos;
            return false;
        }
        result.push_back(static_cast<char>(byte));
        pos += length;
    }
    // out is written only on success, so a failing call leaves it as it was.
    if (out) *out = std::move(result);
    return true;
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    // Bytes above 0x7F take two or three UTF-8 bytes; half again the size is an estimate, not a
    // bound.
    out.reserve(text.size() + text.size() / 2);
    for (const char ch : text) AppendUtf8(Cp1252ToUnicode(static_cast<uint8_t>(ch)), &out);
    return out;
}

}  // namespace plat
