/*
 * Parses INI text into one sorted map keyed by the lower-cased section and key joined with a
 * newline, and answers string, integer and boolean lookups from it. Parse builds the map in a
 * single pass over the lines; Load reads a file and replaces the whole object with the result, so
 * a reload drops keys of an earlier load. Every lookup rebuilds the key through StoreKey, so
 * trimming and case folding match on both sides.
 */
#include "platform/inifile.h"

#include <utility>

#include "platform/codepage.h"
#include "platform/file.h"
#include "platform/numbers.h"

namespace plat {

namespace {

using detail::TrimBlanks;

void AppendLower(std::string_view text, std::string* out) {
    for (const char c : text)
        out->push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
}

// A parsed line never holds '\n', so it separates section from key without collisions: section "a"
// with key "bc" stays distinct from "ab" with "c".
std::string StoreKey(std::string_view section, std::string_view key) {
    std::string k;
    k.reserve(section.size() + 1 + key.size());
    AppendLower(TrimBlanks(section), &k);
    k.push_back('\n');
    AppendLower(TrimBlanks(key), &k);
    return k;
}

}  // namespace

IniFile IniFile::Parse(std::string_view text) {
    IniFile ini;
    text = SkipUtf8Bom(text);
    // Keys before any header belong to the empty section and are stored as "\nkey".
    std::string_view section;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // On the last line without '\n' the whole rest is consumed, ending the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = TrimBlanks(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            // "[name]"; whatever follows the bracket is ignored, and a header missing its
            // closing bracket still names the section.
            line.remove_prefix(1);
            section = line.substr(0, line.find(']'));
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = TrimBlanks(line.substr(0, eq));
        if (key.empty()) continue;
        // emplace keeps the first occurrence of a key.
        ini.values_.emplace(StoreKey(section, key), std::string(TrimBlanks(line.substr(eq + 1))));
    }
    return ini;
}

bool IniFile::Load(const std::string& path) {
    std::string text;
    if (!ReadWholeFile(path, &text)) {
        values_.clear();
        return false;
    }
    *this = Parse(text);
    return true;
}

std::optional<std::string> IniFile::ReadString(std::string_view section,
                                               std::string_view key) const {
    const auto it = values_.find(StoreKey(section, key));
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
    const auto it = values_.find(StoreKey(section, key));
    if (it == values_.end()) return def;
    const std::string_view text = TrimBlanks(std::string_view(it->second));
    // Plain "0x" (size 2) is not taken as hexadecimal and falls to the decimal parse, which
    // rejects it; "0xFFFFFFFF" gives -1.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // Hexadecimal covers the whole 32 bits; values above INT32_MAX keep their bit pattern.
        uint64_t value = 0;
        if (!detail::ParseDigits(text.substr(2), 16, UINT32_MAX, &value)) return def;
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    }
    int32_t value = 0;
    return detail::ParseDecimal32(text, &value) ? value : def;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    // Any non-zero value such as "2" or "-1" is true; an unparseable value yields def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

}  // namespace plat
