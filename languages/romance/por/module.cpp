// The Portuguese module as the core sees it.
#include "core/language_list.h"
#include "core/language_module.h"
#include "languages/romance/por/c_por.h"
#include "languages/romance/por/taiv_por.h"

namespace Taiv_Por {

namespace {

// Every hook points at a Taiv_Por routine. The routing profile and the compound join are addresses
// of objects that live for the whole program, so the descriptor may keep them.
lexano::LanguageModule MakeDescriptor() {
    lexano::LanguageModule m;
    m.id = lexano::lang::por;
    m.code = "por";
    m.ruleCodes = C_por::Table();
    m.classify = &ClassifyVerb;
    m.present = &ConjugatePresent;
    m.past = &ConjugatePast;
    m.preterite = &ConjugatePreterite;
    m.future = &ConjugateFuture;
    m.imperative = &ConjugateImperative;
    m.infinitive = &BuildInfinitive;
    m.gerund = &BuildGerund;
    m.pastParticiple = &BuildPastParticiple;
    m.extraForms = &BuildExtraForms;
    m.guessType = &GuessType;
    m.lookupKeys = lexano::KeysVerbAffix;
    m.compoundJoin = &CompoundJoin();
    m.routing = &Routing();
    return m;
}

}  // namespace

const lexano::LanguageModule& Descriptor() {
    // Built on the first call only; later calls return the same object.
    static const lexano::LanguageModule descriptor = MakeDescriptor();
    return descriptor;
}

}  // namespace Taiv_Por
