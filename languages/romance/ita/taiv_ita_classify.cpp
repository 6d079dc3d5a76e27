// The Italian classifier: reflexive suffix, database type (or a type guessed from the
// ending, else the regular model of the class), the verb's own infinitive substitutions,
// class, stem and auxiliary.
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "core/verb_lexano4.h"
#include "languages/romance/ita/conj_ita.h"
#include "languages/romance/ita/taiv_ita.h"
#include "languages/romance/ita/taiv_ita_common.h"

namespace Taiv_Ita {

namespace {

using namespace common;

// The verb's own "0a"/"0x" replacement applied to the infinitive before the stem is cut.
void ApplyOwnReplacement(std::string_view key, TVerbRecord& rec) {
    if (!con_triv::GetRuleReplacement(key, rec.RuleString, RuleFrom, RuleTo)) return;
    rec.Verb = ReplaceLast(rec.Verb, RuleFrom, RuleTo);
}

// The last row of the rule-code table.
constexpr int kLastType = 162;

// Types that conjugate in class 2 whatever their infinitive shows (fare, porre, condurre).
bool ForcedSecondClass(int type) {
    return type == 22 || type == 99 || type == 122 || type == 125 || type == 139;
}

// The verb without its reflexive "si" as the lookup wants it. Reflexive "-rre" verbs lose
// one "r" with the suffix ('porsi', 'tradursi', 'trarsi'): when the rest ends in "r" and
// the rest + "e" is no infinitive ('pore') or the database holds the rest + "re"
// ('trarre'), the verb is the rest + "re" and keeps the "rre" flag, so that it is classed,
// cut and given back its infinitive as 'porre' is.
void DropReflexiveSuffix(uint8_t lang, TVerbRecord& rec) {
    const std::string rest(DropLast(rec.Verb, 2));
    rec.Reflexive = 1;
    if (EndsWith(rest, "r")) {
        const std::string doubled = rest + "re";
        if (Conj_ita::ConjugationClass(rest + "e") == 0 ||
            Verb_lexano4::VerbInDatabase(lang, doubled)) {
            rec.Verb = doubled;
            rec.StemFlag = 1;
            return;
        }
    }
    rec.Verb = rest + "e";
}

// 2 essere, 1 avere, 3 both. A reflexive verb takes essere unless a code says otherwise;
// the type's codes go before the verb's own.
uint8_t AuxiliaryOf(const TVerbRecord& rec, const TypeCodes& codes) {
    const uint8_t byDefault = rec.Reflexive == 1 ? 2 : 1;
    if (rec.VerbType == 0) return byDefault;
    const std::string_view own = rec.RuleString;
    if (codes.Has("E")) return 2;
    if (codes.Has("A")) return 1;
    if (con_triv::RuleValue("E", own) >= 0) return 2;
    if (con_triv::RuleValue("A", own) >= 0) return 1;
    if (con_triv::RuleValue("2", own) >= 0) return 3;
    return byDefault;
}

}  // namespace

void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec) {
    rec.Verb = verb;  // cut to 30
    rec.StemFlag = EndsWith(rec.Verb, "rre") ? 1 : 0;
    rec.Reflexive = 0;
    if (EndsWith(rec.Verb, "si")) DropReflexiveSuffix(lang, rec);

    // A stored type outside the table (a damaged verb.db) counts as none rather than being
    // narrowed into another row.
    const int type = Conj_ita::LookupVerb(lang, rec.Verb, rec.RuleString);
    rec.VerbType = static_cast<uint8_t>(type >= 1 && type <= kLastType ? type : 0);
    ApplyOwnReplacement("0a", rec);
    ApplyOwnReplacement("0x", rec);

    rec.ConjugationClass = Conj_ita::ConjugationClass(rec.Verb);
    if (rec.VerbType == 0 && rec.ConjugationClass != 0)
        rec.VerbType = static_cast<uint8_t>(rec.ConjugationClass + 2);  // parlare, credere, dormire
    if (ForcedSecondClass(rec.VerbType)) rec.ConjugationClass = 2;

    rec.Verb = std::string(DropLast(rec.Verb, 3));
    rec.AuxChoice = AuxiliaryOf(rec, TypeCodes(rec.VerbType));
}

}  // namespace Taiv_Ita
