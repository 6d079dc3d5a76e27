// The four services of a language module, one implementation for every module.
#include "core/language_module.h"
#include "core/verb_lexano4.h"

namespace lexano {

// Fills a local string through Verb_lexano4 for this wrapper's language and returns it.
std::string ModuleWrappers::GetRuleCodes(int type) const {
    std::string text;
    Verb_lexano4::GetRuleCodes(lang, type, text);
    return text;
}

std::string ModuleWrappers::GetEnding(uint16_t entry) const {
    return Verb_lexano4::GetEnding(lang, entry);
}

std::string ModuleWrappers::GetPronounEntry(bool alternateRow, uint8_t person) const {
    return Verb_lexano4::GetPronounEntry(lang, alternateRow, person);
}

int ModuleWrappers::LookupVerb(uint8_t language, std::string_view verb,
                               ShortString<240>& ruleString) const {
    std::string ruleText;
    // Uses the language argument rather than the member lang, and the member reflexive. The verb
    // is cut to at most 255 characters before the lookup.
    int type = Verb_lexano4::LookupVerb(language, verb.substr(0, 255), reflexive, ruleText);
    ruleString = ruleText;
    return type;
}

}  // namespace lexano
