// Unit Suf: the ending tables of the languages (endings, the pronoun row and the alternate
// row), generated at build time from data/endings/*.txt by tools/mkendings.
#pragma once

#include <cstdint>

namespace Suf {

// One language's table: entry n (1-based) is entries[n - 1] for 1 <= n <= count; every
// other entry number reads as "". Entries are code page 1252 text of at most 38 characters,
// never holding a comma.
struct EndingTable {
    const char* const* entries;
    uint16_t count;
};

// Where a language keeps its pronoun row: entry base + p is person p, and the alternate row
// follows at base + length + p.
struct PronounRow {
    uint8_t base;
    uint8_t length;
};

// The row of an identifier without a table (which reads "" whatever the row).
inline constexpr PronounRow kNoPronounRow = {0, 6};

// The table of a language; null for an identifier without one. Constant data, so any
// thread may read it.
const EndingTable* TableOf(uint16_t lang);

// The pronoun row of a language, as its table file states it.
PronounRow PronounRowOf(uint16_t lang);

}  // namespace Suf
