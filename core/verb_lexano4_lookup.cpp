// The searches over one language's sorted verbs: the lookup that classification uses (with
// the reflexive spellings, the guess from the ending and the prefix codes), the exact test
// and the nearest verb at or after a word. Each probe reads one record; nothing is cached.
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "core/con_triv.h"
#include "core/language_module.h"
#include "core/prefix.h"
#include "core/verb_lexano4.h"
#include "core/verb_lexano4_db.h"

namespace Verb_lexano4 {

namespace {

using detail::VerbProbe;

using lexano::LookupKey;
using lexano::LookupKeys;

constexpr std::size_t kMaxKeyPart = LookupKey::kMaxPart;  // the verb and the affix are cut to this

// The key strategies of the languages whose modules have not taken them over yet; each
// language's module takes its line into its descriptor (LanguageModule::lookupKeys).
namespace awaiting_module {
struct KeyRule {
    int lang;
    lexano::LookupKeysFn keys;
};
constexpr KeyRule kKeys[] = {
    {6, lexano::KeysVerbAffix},
    {8, lexano::KeysAffixVerbOrElided},  {21, lexano::KeysVerbAffix},
    {25, lexano::KeysVerbAffix},         {26, lexano::KeysVerbAffix},
    {28, lexano::KeysVerbAffix},         {29, lexano::KeysVerbAffix},
    {30, lexano::KeysVerbAffix},         {55, lexano::KeysAffixVerbOrElided},
    {65, lexano::KeysVerbAffix},         {77, lexano::KeysVerbAffix},
    {103, lexano::KeysVerbAffix},        {110, lexano::KeysVerbAffix},
};
}  // namespace awaiting_module

// The spellings besides the verb itself under which a language stores reflexive verbs; every
// other language finds a verb under its own spelling only.
void BuildKeys(int lang, std::string_view verb, std::string_view affix, LookupKeys& keys) {
    const lexano::LanguageModule* module = lexano::FindModule(static_cast<uint8_t>(lang));
    if (module && module->lookupKeys) return module->lookupKeys(verb, affix, keys);
    for (const awaiting_module::KeyRule& rule : awaiting_module::kKeys)
        if (rule.lang == lang) return rule.keys(verb, affix, keys);
}

// The binary search of the language's verbs, steered by `word`; a record also matches under
// the alternate keys. On a match, probe holds the record found. lo and hi end as the
// positions around the word (0 and count + 1 stand before the first and after the last).
// An empty word and a language without verbs never match.
bool Search(int lang, std::string_view word, const LookupKeys& keys, VerbProbe& probe, int& lo,
            int& hi) {
    lo = 0;
    hi = VerbCountOf(lang) + 1;
    if (hi == 1 || word.empty()) return false;
    do {
        const int mid = lo + (hi - lo) / 2;
        // A record that cannot be read counts as an empty text: absent, and before any word.
        const std::string_view text =
            detail::ProbeVerb(lang, mid, probe) ? probe.Text() : std::string_view();
        if (!text.empty() &&
            (text == word || keys.first.Matches(text) || keys.second.Matches(text)))
            return true;
        if (word < text)
            hi = mid;
        else
            lo = mid;
    } while (hi - lo > 1);
    return false;
}

bool HasPrefixCodes(std::string_view rules) {
    for (std::string_view code : {"N", "0c", "0d", "0e"})
        if (rules.find(code) != std::string_view::npos) return true;
    return false;
}

// The prefix codes of the languages whose modules split off separable prefixes.
std::string PrefixCodesOf(int lang, std::string_view verb) {
    const lexano::LanguageModule* module = lexano::FindModule(static_cast<uint8_t>(lang));
    if (module && module->prefixCodes) return module->prefixCodes(verb);
    return Prefix::AwaitingModulePrefixCodes(lang, verb);
}

}  // namespace

int LookupVerb(uint8_t lang, std::string_view verb, std::string_view reflexive,
               std::string& ruleText) {
    con_triv::CurrentLanguage = lang;
    verb = verb.substr(0, kMaxKeyPart);
    reflexive = reflexive.substr(0, kMaxKeyPart);
    LookupKeys keys;
    BuildKeys(lang, verb, reflexive, keys);

    VerbProbe probe;
    int lo = 0, hi = 0;
    const bool found = Search(lang, verb, keys, probe, lo, hi);
    int type = found ? std::abs(static_cast<int>(probe.StoredType())) : 0;
    // A verb stored with type 0 keeps its own rule text but takes its type from the ending.
    std::string rules = found ? detail::RuleTextOf(probe) : std::string();
    if (type == 0) type = Prefix::GuessVerbType(lang, verb);

    if (!HasPrefixCodes(rules)) rules += PrefixCodesOf(lang, verb);
    if (rules.size() > format::kMaxRuleText) rules.resize(format::kMaxRuleText);
    ruleText = std::move(rules);
    return type;
}

bool VerbInDatabase(int lang, std::string_view word) {
    VerbProbe probe;
    int lo = 0, hi = 0;
    return Search(lang, word, LookupKeys(), probe, lo, hi);
}

std::string FindVerbAtOrAfter(int lang, std::string_view word) {
    VerbProbe probe;
    int lo = 0, hi = 0;
    if (Search(lang, word, LookupKeys(), probe, lo, hi)) return std::string(probe.Text());
    // The search leaves the verb at lo before the word; the one after it is the answer
    // (position count + 1 gives the empty text).
    if (lo == 0 || VerbAt(lang, lo) < word) return VerbAt(lang, lo + 1);
    return VerbAt(lang, lo);
}

}  // namespace Verb_lexano4
