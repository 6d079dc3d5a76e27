// Read-only initialisation files: "[section]" headers and "key=value" lines.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace plat {

class PLATCOM_API IniFile {
public:
    // Parses text. Section and key names are matched ASCII case-insensitively, with blanks
    // around them trimmed; lines starting with ';' or '#' and lines without '=' are ignored;
    // the first occurrence of a key in a section wins.
    static IniFile Parse(std::string_view text);
    // False (and an empty file) when the path cannot be read.
    bool Load(const std::string& path);

    std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
    // A decimal integer (optional sign) or "0x"/"0X" followed by hexadecimal digits, blanks
    // around it allowed, that fits in 32 bits; anything else, or a missing key, gives def.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;
    // Read as an integer with default 1 for true and 0 for false; non-zero is true.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;

private:
    // Keys are stored as "section\nkey" in ASCII lower case.
    std::map<std::string, std::string> values_;
};

}  // namespace plat
