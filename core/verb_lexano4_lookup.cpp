// The searches over one language's sorted verbs: the lookup that classification uses (with
// the reflexive spellings, the guess from the ending and the prefix codes), the exact test
// and the nearest verb at or after a word. Each probe reads one record; nothing is cached.
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "core/con_triv.h"
#include "core/prefix.h"
#include "core/verb_lexano4.h"
#include "core/verb_lexano4_db.h"

namespace Verb_lexano4 {

namespace {

using detail::VerbProbe;

constexpr std::size_t kMaxKeyPart = 30;  // the verb and the affix are cut to this

// An alternate spelling of the verb, built in a fixed buffer (at most 30 + 1 + 30).
class Key {
public:
    bool present = false;

    void Build(std::string_view a, std::string_view b, std::string_view c = {}) {
        length_ = 0;
        for (std::string_view part : {a, b, c})
            for (char ch : part) buffer_[length_++] = ch;
        present = true;
    }
    bool Matches(std::string_view text) const {
        return present && std::string_view(buffer_, length_) == text;
    }

private:
    char buffer_[2 * kMaxKeyPart + 2] = {};
    std::size_t length_ = 0;
};

bool In(int lang, std::initializer_list<int> ids) {
    for (int id : ids)
        if (id == lang) return true;
    return false;
}

// The spellings besides the verb itself under which a language stores reflexive verbs.
void BuildKeys(int lang, std::string_view verb, std::string_view affix, Key& first, Key& second) {
    if (In(lang, {1, 2, 6, 7, 20, 21, 22, 24, 25, 26, 28, 29, 30, 65, 67, 77, 96, 103, 110})) {
        first.Build(verb, affix);  // 'lavar' + "se"
    } else if (lang == 3) {
        first.Build(affix, verb);  // "se " + 'laver'
    } else if (lang == 4) {
        first.Build(verb.substr(0, verb.size() - 1), affix);  // 'lavar' + "si"
    } else if (lang == 5) {
        first.Build(affix, " ", verb);
    } else if (lang == 8 || lang == 55) {
        first.Build(affix, verb);
        second.Build("s'", verb);
    }
    // Every other language finds a verb under its own spelling only.
}

// The binary search of the language's verbs, steered by `word`; a record also matches under
// the alternate keys. On a match, probe holds the record found. lo and hi end as the
// positions around the word (0 and count + 1 stand before the first and after the last).
// An empty word and a language without verbs never match.
bool Search(int lang, std::string_view word, const Key& first, const Key& second, VerbProbe& probe,
            int& lo, int& hi) {
    lo = 0;
    hi = VerbCountOf(lang) + 1;
    if (hi == 1 || word.empty()) return false;
    do {
        const int mid = lo + (hi - lo) / 2;
        // A record that cannot be read counts as an empty text: absent, and before any word.
        const std::string_view text =
            detail::ProbeVerb(lang, mid, probe) ? probe.Text() : std::string_view();
        if (!text.empty() && (text == word || first.Matches(text) || second.Matches(text)))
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
    switch (lang) {
        case 22:
            return Prefix::PrefixCodesGer(false, verb);
        case 24:
            return Prefix::PrefixCodesNed(verb);
        case 27:
            return Prefix::PrefixCodesMge(verb);
        case 67:
            return Prefix::PrefixCodesAfr(false, verb);
        case 96:
            return Prefix::PrefixCodesYid(false, verb);
        default:
            return std::string();
    }
}

}  // namespace

int LookupVerb(uint8_t lang, std::string_view verb, std::string_view reflexive,
               std::string& ruleText, uint8_t /*flag: a result slot nothing fills*/) {
    con_triv::CurrentLanguage = lang;
    verb = verb.substr(0, kMaxKeyPart);
    reflexive = reflexive.substr(0, kMaxKeyPart);
    Key first, second;
    BuildKeys(lang, verb, reflexive, first, second);

    VerbProbe probe;
    int lo = 0, hi = 0;
    const bool found = Search(lang, verb, first, second, probe, lo, hi);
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
    return Search(lang, word, Key(), Key(), probe, lo, hi);
}

std::string FindVerbAtOrAfter(int lang, std::string_view word) {
    VerbProbe probe;
    int lo = 0, hi = 0;
    if (Search(lang, word, Key(), Key(), probe, lo, hi)) return std::string(probe.Text());
    // The search leaves the verb at lo before the word; the one after it is the answer
    // (position count + 1 gives the empty text).
    if (lo == 0 || VerbAt(lang, lo) < word) return VerbAt(lang, lo + 1);
    return VerbAt(lang, lo);
}

}  // namespace Verb_lexano4
