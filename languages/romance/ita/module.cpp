// The Italian module as the core sees it.
#include "core/language_list.h"
#include "core/language_module.h"
#include "languages/romance/ita/c_ita.h"
#include "languages/romance/ita/taiv_ita.h"

namespace Taiv_Ita {

namespace {

lexano::LanguageModule MakeDescriptor() {
    lexano::LanguageModule m;
    m.id = lexano::lang::ita;
    m.code = "ita";
    m.ruleCodes = C_ita::Table();
    m.classify = &ClassifyVerb;
    m.present = &ConjugatePresent;
    m.past = &ConjugatePast;
    m.preterite = &ConjugatePreterite;
    m.future = &ConjugateFuture;  // the conditional too, by SubTense
    m.imperative = &ConjugateImperative;
    m.infinitive = &BuildInfinitive;
    m.gerund = &BuildGerund;
    m.pastParticiple = &BuildPastParticiple;
    m.presentParticiple = &BuildPresentParticiple;
    m.guessType = &GuessType;
    m.lookupKeys = lexano::KeysStemAffix;  // 'lavare' less its last letter + "si"
    m.compoundJoin = &CompoundJoin();
    m.routing = &Routing();
    return m;
}

}  // namespace

const lexano::LanguageModule& Descriptor() {
    static const lexano::LanguageModule descriptor = MakeDescriptor();
    return descriptor;
}

}  // namespace Taiv_Ita
