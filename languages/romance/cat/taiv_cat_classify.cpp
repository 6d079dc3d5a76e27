// The Catalan classifier: reflexive affix, database type (or the type guessed from the
// ending), the verb's own "0x" change, class, stem and the remembered accent.
#include <string>

#include "core/affix_text.h"
#include "core/con_triv.h"
#include "languages/romance/cat/conj_cat.h"
#include "languages/romance/cat/taiv_cat.h"
#include "languages/romance/cat/taiv_cat_common.h"

namespace Taiv_Cat {

namespace common {

std::string& AccentStore() {
    static std::string vowel;
    return vowel;
}

}  // namespace common

const std::string& AccentedVowel() {
    return common::AccentStore();
}

void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec) {
    rec.Verb = verb;  // cut to 30
    rec.Reflexive = 0;
    for (std::string_view affix : {std::string_view("-se"), std::string_view("'s")}) {
        if (lexano::EndsWith(rec.Verb, affix)) {
            rec.Verb = std::string_view(rec.Verb).substr(0, rec.Verb.size() - affix.size());
            rec.Reflexive = 1;
            break;
        }
    }
    rec.VerbType = static_cast<uint8_t>(Conj_Cat::Wrap.LookupVerb(lang, rec.Verb, rec.RuleString));
    if (rec.VerbType != 0 &&
        con_triv::GetRuleReplacement("0x", rec.RuleString, con_triv::RuleFrom, con_triv::RuleTo))
        rec.Verb = con_triv::ReplaceLast(rec.Verb, con_triv::RuleFrom, con_triv::RuleTo);
    rec.ConjugationClass = Conj_Cat::ConjugationClass(rec.Verb);
    rec.Verb = std::string_view(rec.Verb).substr(0, rec.Verb.size() >= 2 ? rec.Verb.size() - 2 : 0);
    // Every tense builds on a class ending: a verb without one, even a stored one, has no
    // forms.
    if (rec.ConjugationClass == 0) rec.VerbType = 0;
    if (rec.VerbType != 0 &&
        con_triv::RuleValue("0p", Conj_Cat::Wrap.GetRuleCodes(rec.VerbType)) >= 0)
        common::AccentStore() = Romance_steps::LastAccentedVowel(rec.Verb);
}

}  // namespace Taiv_Cat
