// The French classifier: the reflexive prefix, the database type (or a type guessed from the
// ending), the group and the auxiliary.
#include <string>

#include "languages/romance/fra/conj_fra.h"
#include "languages/romance/fra/taiv_fra.h"
#include "languages/shared/module_steps.h"

namespace Taiv_Fra {

void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec) {
    rec.Verb = verb;  // cut to 30
    rec.VerbType = 0;
    rec.Reflexive = 0;
    const std::string_view given = rec.Verb;
    std::size_t prefix = 0;
    if (given.substr(0, 3) == "se ")
        prefix = 3;  // se lever
    else if (given.substr(0, 2) == "s'")
        prefix = 2;  // s'asseoir
    if (prefix != 0) {
        rec.Verb = std::string(given.substr(prefix));
        rec.Reflexive = 1;
        rec.VerbType = static_cast<uint8_t>(Conj_Fra::LookupVerb(lang, rec.Verb, rec.RuleString));
    }
    if (rec.VerbType == 0)
        rec.VerbType = static_cast<uint8_t>(Conj_Fra::LookupVerb(lang, rec.Verb, rec.RuleString));

    rec.ConjugationClass = Conj_Fra::ConjugationClass(rec.VerbType);
    rec.AuxChoice = 1;
    if (rec.VerbType == 0) return;
    const std::string_view own = rec.RuleString;
    if (Module_steps::HasCode("E", Conj_Fra::GetRuleCodes(rec.VerbType))) rec.AuxChoice = 2;
    if (Module_steps::HasCode("E", own))
        rec.AuxChoice = 2;
    else if (Module_steps::HasCode("A", own))
        rec.AuxChoice = 1;
    else if (Module_steps::HasCode("2", own))
        rec.AuxChoice = 3;  // j'ai monté, je suis monté
    if (rec.Reflexive == 1) rec.AuxChoice = 2;
}

}  // namespace Taiv_Fra
