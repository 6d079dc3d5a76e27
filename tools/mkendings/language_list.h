// Builder of the language list: reads data/languages.txt (identifier, code, display name per
// line) and writes the C++ header core/language_list.h, the one place the core, the tools
// and the modules take identifiers, codes and the highest identifier from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mklanguages {

struct Language {
    uint8_t id = 0;
    std::string code;
};

// Parses the list; false with "name:line: message" in *error on the first bad line (an id
// outside 1 to 255, a code that is not three lower-case letters, an id or code given twice,
// a line without its three fields).
bool ParseLanguages(std::string_view text, std::string_view name, std::vector<Language>* out,
                    std::string* error);

// The header; its first comment names the tool and `command`.
std::string EmitHeader(const std::vector<Language>& languages, std::string_view command);

}  // namespace mklanguages
