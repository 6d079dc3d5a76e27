// The lookups through which the core and the language modules reach the ending tables, the
// pronoun rows and the rule-code tables of the modules.
#include <array>

#include "core/language_module.h"
#include "core/suf.h"
#include "core/verb_lexano4.h"

namespace Verb_lexano4 {

namespace {

// Where each language keeps its pronoun row: entry base + p is person p, and the alternate
// row follows at base + length + p. Identifiers not listed have base 0 and rows of six.
struct PronounRow {
    uint8_t base;
    uint8_t length;
};

struct PronounRange {
    uint8_t first, last;
    PronounRow row;
};

constexpr PronounRange kPronounRanges[] = {
    {1, 1, {90, 6}},    {2, 2, {138, 6}},   {3, 3, {72, 6}},    {4, 4, {126, 6}},
    {5, 5, {90, 6}},    {6, 6, {84, 6}},    {7, 7, {108, 6}},   {8, 8, {84, 6}},
    {9, 9, {240, 6}},   {10, 10, {12, 6}},  {11, 11, {6, 6}},   {12, 12, {84, 6}},
    {13, 14, {6, 6}},   {15, 15, {136, 8}}, {16, 16, {84, 6}},  {17, 17, {6, 6}},
    {18, 18, {102, 6}}, {20, 21, {6, 6}},   {22, 22, {48, 6}},  {23, 23, {102, 6}},
    {24, 26, {48, 6}},  {27, 27, {102, 6}}, {28, 28, {6, 6}},   {29, 30, {7, 7}},
    {31, 41, {6, 6}},   {44, 44, {84, 6}},  {45, 50, {6, 6}},   {55, 56, {84, 6}},
    {65, 65, {84, 6}},  {67, 67, {48, 6}},  {69, 76, {6, 6}},   {77, 77, {48, 6}},
    {83, 83, {136, 8}}, {86, 87, {6, 6}},   {91, 91, {6, 6}},   {97, 97, {6, 6}},
    {99, 99, {7, 7}},   {103, 103, {6, 6}}, {108, 108, {6, 6}}, {110, 110, {6, 6}},
    {119, 120, {6, 6}},
};

constexpr std::array<PronounRow, 256> BuildPronounRows() {
    std::array<PronounRow, 256> rows{};
    for (PronounRow& r : rows) r = {0, 6};
    for (const PronounRange& g : kPronounRanges)
        for (int id = g.first; id <= g.last; ++id) rows[id] = g.row;
    return rows;
}

constexpr std::array<PronounRow, 256> kPronounRows = BuildPronounRows();

}  // namespace

std::string GetEnding(uint16_t lang, uint16_t entry) {
    if (entry == 0) return {};
    const Suf::EndingTable* table = Suf::TableOf(lang);
    if (!table || entry > table->count) return {};
    return table->entries[entry - 1];
}

std::string GetPronounEntry(uint8_t lang, bool alternate, uint8_t person) {
    const PronounRow row = kPronounRows[lang];
    // Person is not bounded: person 7 of a six-person row is the first entry of the next.
    const uint16_t entry = static_cast<uint16_t>(row.base + (alternate ? row.length : 0) + person);
    return GetEnding(lang, entry);
}

void GetRuleCodes(int32_t lang, int type, std::string& text) {
    // Only an identifier with a module has a rule-code table; any other leaves text alone.
    if (lang < 0 || lang > 255) return;
    const lexano::LanguageModule* module = lexano::FindModule(static_cast<uint8_t>(lang));
    if (!module) return;
    const lexano::RuleCodeTable& codes = module->ruleCodes;
    if (type >= 1 && type < codes.count && codes.rows && codes.rows[type])
        text = codes.rows[type];
    else
        text.clear();
}

}  // namespace Verb_lexano4
