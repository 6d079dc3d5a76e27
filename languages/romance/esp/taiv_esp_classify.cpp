// The Spanish classifier: database type (or a type guessed from the ending), class, accent
// flag, reflexive flag and stem.
#include <string>

#include "core/con_triv.h"
#include "languages/romance/esp/conj_esp.h"
#include "languages/romance/esp/taiv_esp.h"

namespace Taiv_esp {

void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec) {
    rec.Verb = verb;  // cut to 30
    rec.VerbType = 0;

    // 'lavarse' is looked up as it stands first, then as 'lavar'.
    const std::string given = rec.Verb;
    if (given.size() >= 2 && given.compare(given.size() - 2, 2, "se") == 0) {
        rec.VerbType = static_cast<uint8_t>(Conj_Esp::Wrap.LookupVerb(lang, given, rec.RuleString));
        rec.Verb = given.substr(0, given.size() - 2);
        rec.Reflexive = 1;
    } else {
        rec.Reflexive = 0;
    }
    if (rec.VerbType == 0)
        rec.VerbType =
            static_cast<uint8_t>(Conj_Esp::Wrap.LookupVerb(lang, rec.Verb, rec.RuleString));

    rec.ConjugationClass = Conj_Esp::ConjugationClass(rec.Verb);
    rec.StemFlag = Conj_Esp::HasAccentedEnding(rec.Verb);
    // Every routine builds on a stem and a class: a verb (even one of the database) whose
    // infinitive has none of the endings cannot be conjugated.
    if (rec.ConjugationClass == 0)
        rec.VerbType = 0;
    else if (rec.VerbType == 0)
        rec.VerbType = static_cast<uint8_t>(rec.ConjugationClass + 4);

    const std::string infinitive = rec.Verb;
    rec.Verb = infinitive.substr(0, infinitive.size() >= 2 ? infinitive.size() - 2 : 0);
    // 'podrir' is conjugated on the stem 'pudr' (pudro, pudrió); the infinitive offers both.
    if (rec.VerbType == 48) rec.Verb = con_triv::ReplaceLast(rec.Verb, "podr", "pudr");
}

}  // namespace Taiv_esp
