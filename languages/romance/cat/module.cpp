// The Catalan module as the core sees it.
#include "core/language_list.h"
#include "core/language_module.h"
#include "languages/romance/cat/c_cat.h"
#include "languages/romance/cat/taiv_cat.h"

namespace Taiv_Cat {

namespace {

// Fills the descriptor field by field: the Catalan id and code, the C_cat rule table, one function
// pointer per operation the core dispatches, the verb-plus-affix lookup keys, and the join and
// routing profile from profile_cat.cpp.
lexano::LanguageModule MakeDescriptor() {
    lexano::LanguageModule m;
    m.id = lexano::lang::cat;
    m.code = "cat";
    m.ruleCodes = C_cat::Table();
    m.classify = &ClassifyVerb;
    m.present = &ConjugatePresent;
    m.past = &ConjugatePast;
    m.preterite = &ConjugatePreterite;
    m.future = &ConjugateFuture;
    m.imperative = &ConjugateImperative;
    m.infinitive = &BuildInfinitive;
    m.presentParticiple = &BuildPresentParticiple;
    m.pastParticiple = &BuildPastParticiple;
    m.guessType = &GuessType;
    m.lookupKeys = lexano::KeysVerbAffix;
    m.compoundJoin = &CompoundJoin();
    m.routing = &Routing();
    return m;
}

}  // namespace

const lexano::LanguageModule& Descriptor() {
    // Built on the first call and kept for the process; C++ runs this initialisation once even
    // when several threads make the first call together.
    static const lexano::LanguageModule descriptor = MakeDescriptor();
    return descriptor;
}

}  // namespace Taiv_Cat
