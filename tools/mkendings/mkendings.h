// Builder of the ending tables: reads the text tables of data/endings (format in
// data/endings/README.md), validates them and writes one C++ source that defines
// Suf::TableOf (core/suf.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/language_list.h"

namespace mkendings {

// Longest entry, in code page 1252 characters.
inline constexpr std::size_t MaxEntryLength = 38;
// Language identifiers: 1 to the highest one of the language list.
inline constexpr int MaxLanguageId = lexano::lang::kLast;
// Entry numbers are 16-bit, so a table ends at entry 65535.
inline constexpr std::size_t MaxEntries = 65535;

struct LanguageTable {
    uint16_t id = 0;
    int idLine = 0;                    // line of the "id" line, for messages
    std::string code;                  // the file name without ".txt"
    std::vector<std::string> entries;  // code page 1252; entry n at index n - 1
    // The pronoun row: entry base + p is person p, the alternate row follows at
    // base + length + p ("pronouns <base> <length>").
    uint8_t pronounBase = 0;
    uint8_t pronounLength = 0;
};

// "file:line: message"; a warning does not stop the build.
struct Diagnostic {
    std::string text;
    bool error = true;
};

// Parses one table file. `sourceName` names it in messages, `code` is the language code
// the file is named after. False when the file is refused (its first error is in *diags);
// warnings are added to *diags as well.
bool ParseTable(std::string_view text, std::string_view sourceName, std::string_view code,
                LanguageTable* out, std::vector<Diagnostic>* diags);

// Reads every "*.txt" of folder, in name order, and returns the tables sorted by id. False
// when any file is refused or two files give one id; every file is checked either way.
bool ReadTables(const std::string& folder, std::vector<LanguageTable>* tables,
                std::vector<Diagnostic>* diags);

// The C++ source of the tables; its first comment names the tool and `command`.
std::string EmitSource(const std::vector<LanguageTable>& tables, std::string_view command);

// Reads folder and writes output atomically (the old file stays when anything is refused).
bool BuildTableSource(const std::string& folder, const std::string& output,
                      std::string_view command, std::vector<Diagnostic>* diags);

}  // namespace mkendings
