// The French module as the core sees it. No gerund: the present participle (index 23) and
// its compound stand in its place.
#include "core/language_list.h"
#include "core/language_module.h"
#include "languages/romance/fra/c_fra.h"
#include "languages/romance/fra/taiv_fra.h"

namespace Taiv_Fra {

namespace {

lexano::LanguageModule MakeDescriptor() {
    lexano::LanguageModule m;
    m.id = lexano::lang::fra;
    m.code = "fra";
    m.ruleCodes = C_fra::Table();
    m.classify = &ClassifyVerb;
    m.present = &ConjugatePresent;
    m.past = &ConjugatePast;
    m.preterite = &ConjugatePreterite;
    m.future = &ConjugateFuture;
    m.imperative = &ConjugateImperative;
    m.infinitive = &BuildInfinitive;
    m.pastParticiple = &BuildPastParticiple;
    m.presentParticiple = &BuildPresentParticiple;
    m.guessType = &GuessType;
    m.lookupKeys = lexano::KeysAffixVerb;  // "se " + 'laver'
    m.compoundJoin = &CompoundJoin();
    m.routing = &Routing();
    return m;
}

}  // namespace

const lexano::LanguageModule& Descriptor() {
    static const lexano::LanguageModule descriptor = MakeDescriptor();
    return descriptor;
}

}  // namespace Taiv_Fra
