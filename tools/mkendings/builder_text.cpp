#include "tools/mkendings/builder_text.h"

#include <cstdio>

namespace mkendings {

void Report(std::vector<Diagnostic>* diags, std::string_view where, int line,
            const std::string& message, bool error) {
    std::string text(where);
    if (line > 0) text += ":" + std::to_string(line);
    text += error ? ": " : ": warning: ";
    text += message;
    diags->push_back({std::move(text), error});
}

// A decimal number without sign or blanks, at most `limit`.
bool ParseNumber(std::string_view s, unsigned long limit, unsigned long* value) {
    if (s.empty() || s.size() > 9) return false;
    unsigned long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<unsigned long>(c - '0');
    }
    if (v > limit) return false;
    *value = v;
    return true;
}

// Control characters and the five bytes code page 1252 leaves undefined cannot be letters of
// an entry.
bool IsForbiddenByte(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// A C string literal of the bytes, the same under any execution character set: printable
// ASCII as itself, everything else as a three-digit octal escape; "?" is escaped so that no
// trigraph can form.
void AppendLiteral(std::string& out, std::string_view bytes) {
    out += '"';
    for (char ch : bytes) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\' || c == '?') {
            out += '\\';
            out += ch;
        } else if (c >= 0x20 && c < 0x7F) {
            out += ch;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
        }
    }
    out += '"';
}

std::string PrintableCommand(std::string_view command) {
    std::string s(command);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return s;
}

}  // namespace mkendings
