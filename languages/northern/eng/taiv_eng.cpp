// The English classifier and the tenses that take the verb as it stands: infinitive,
// future and conditional, imperative.
#include "languages/northern/eng/taiv_eng.h"

#include <cstdlib>

#include "core/con_triv.h"
#include "languages/northern/eng/conj_eng.h"
#include "languages/shared/module_steps.h"

namespace Taiv_eng {

using con_triv::PersonForms;
using Conj_eng::kPersons;

void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec) {
    // An empty verb reads as 0 here, so it fails the a-to-z test below like any verb ending in a
    // capital, digit or other byte.
    const unsigned char last = verb.empty() ? 0 : static_cast<unsigned char>(verb.back());
    if (last < 'a' || last > 'z') {
        rec.VerbType = 0;
        rec.ConjugationClass = 0;
        return;
    }
    rec.Verb = verb;
    // The lookup's sign is dropped by abs before the narrowing cast, so a negative and a positive
    // result give the same type.
    rec.VerbType =
        static_cast<uint8_t>(std::abs(Conj_eng::Wrap.LookupVerb(lang, rec.Verb, rec.RuleString)));
    // The size test keeps a one-letter verb out of DoublesFinalConsonant.
    if (rec.VerbType == 0 && rec.Verb.size() > 1 && Conj_eng::DoublesFinalConsonant(rec.Verb))
        rec.VerbType = 10;
    rec.ConjugationClass = rec.VerbType > 0 ? 1 : 0;
    rec.Reflexive = 0;
}

std::string BuildInfinitive(TVerbRecord rec) {
    // The text is built in the shared WorkText before ApplyNorm sees it: "go" gives "to go/".
    std::string& text = con_triv::WorkText;
    text.assign("to ");
    text += rec.Verb;
    text += '/';
    return Conj_eng::ApplyNorm(text);
}

std::string ConjugateFuture(TVerbRecord rec) {
    // SubTense 1 gives "will go" in all six persons, SubTense 0 gives "would go".
    const std::string_view auxiliary = rec.SubTense != 0 ? "will" : "would";
    for (int n = 1; n <= kPersons; ++n) {
        PersonForms[n] = auxiliary;
        PersonForms[n] += ' ';
        PersonForms[n] += rec.Verb;
    }
    return Module_steps::JoinPersons(kPersons);
}

std::string ConjugateImperative(TVerbRecord rec) {
    // The empty persons still take their slot in the join, so "go" gives "/go//Let´s go/go//" and
    // the six-field layout stays.
    PersonForms[1] = "";
    PersonForms[2] = rec.Verb;
    PersonForms[3] = "";
    PersonForms[4] = "Let´s ";
    PersonForms[4] += rec.Verb;
    PersonForms[5] = rec.Verb;
    PersonForms[6] = "";
    return Module_steps::JoinPersons(kPersons);
}

}  // namespace Taiv_eng
