// The lookups through which the core and the language modules reach the ending tables, the
// pronoun rows and the rule-code tables of the modules.
#include "core/language_module.h"
#include "core/suf.h"
#include "core/verb_lexano4.h"

namespace Verb_lexano4 {

namespace {

std::string EntryOf(const Suf::EndingTable* table, uint16_t entry) {
    if (!table || entry == 0 || entry > table->count) return {};
    return table->entries[entry - 1];
}

}  // namespace

std::string GetEnding(uint16_t lang, uint16_t entry) {
    return EntryOf(Suf::TableOf(lang), entry);
}

std::string GetPronounEntry(uint8_t lang, bool alternate, uint8_t person) {
    const Suf::PronounRow row = Suf::PronounRowOf(lang);
    // Person is not bounded: person 7 of a six-person row is the first entry of the next.
    const uint16_t entry = static_cast<uint16_t>(row.base + (alternate ? row.length : 0) + person);
    return EntryOf(Suf::TableOf(lang), entry);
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
