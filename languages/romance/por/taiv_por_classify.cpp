// The Portuguese classifier: reflexive flag, database type (or a type guessed from the
// ending), class, vowel-stem flag, the spelling of the primary norm and the stem.
#include <string>

#include "core/con_triv.h"
#include "languages/romance/por/conj_por.h"
#include "languages/romance/por/taiv_por.h"
#include "languages/romance/por/taiv_por_common.h"

namespace Taiv_Por {

namespace {

uint8_t DefaultType(uint8_t conjugationClass) {
    switch (conjugationClass) {
        case 1:
            return 14;  // falar
        case 2:
            return 77;  // comer
        case 3:
            return 49;  // partir
        default:
            return 0;
    }
}

}  // namespace

void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec) {
    using con_triv::RuleFrom;
    using con_triv::RuleTo;

    rec.Verb = verb;  // cut to 30
    rec.Reflexive = 0;
    if (rec.Verb.size() >= 3 && rec.Verb.compare(rec.Verb.size() - 3, 3, "-se") == 0) {
        rec.Verb = std::string(common::DropLast(rec.Verb, 3));
        rec.Reflexive = 1;
    }
    rec.VerbType = static_cast<uint8_t>(Conj_Por::Wrap.LookupVerb(lang, rec.Verb, rec.RuleString));
    rec.ConjugationClass = Conj_Por::ConjugationClass(rec.Verb);
    // Every routine builds on a class: an infinitive with none of the endings, even one of
    // the database, has nothing to conjugate.
    if (rec.ConjugationClass == 0)
        rec.VerbType = 0;
    else if (rec.VerbType == 0)
        rec.VerbType = DefaultType(rec.ConjugationClass);
    rec.StemFlag = Conj_Por::IsVowelStemType(rec.VerbType) ? 1 : 0;

    if (rec.VerbType != 0) {
        const uint8_t brazil = Conj_Por::Brazil();
        if (con_triv::GetRuleReplacement("P", rec.RuleString, RuleFrom, RuleTo) && brazil > 1)
            rec.Verb = con_triv::ReplaceLast(rec.Verb, RuleFrom, RuleTo);
        else if (con_triv::GetRuleReplacement("B", rec.RuleString, RuleFrom, RuleTo) && brazil < 2)
            rec.Verb = con_triv::ReplaceLast(rec.Verb, RuleFrom, RuleTo);
    }
    rec.Verb = std::string(common::DropLast(rec.Verb, 2));  // 'falar' gives 'fal', 'pôr' 'p'
}

}  // namespace Taiv_Por
