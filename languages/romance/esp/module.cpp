// The Spanish module as the core sees it.
#include "core/language_list.h"
#include "core/language_module.h"
#include "languages/romance/esp/c_esp.h"
#include "languages/romance/esp/taiv_esp.h"

namespace Taiv_esp {

namespace {

// Fills the descriptor with the Spanish routines, the C_esp rule table, the affix-based lookup
// keys, and the compound join and routing profile from profile_esp.cpp.
lexano::LanguageModule MakeDescriptor() {
    lexano::LanguageModule m;
    m.id = lexano::lang::esp;
    m.code = "esp";
    m.ruleCodes = C_esp::Table();
    m.classify = &ClassifyVerb;
    m.present = &ConjugatePresent;
    m.past = &ConjugatePast;
    m.preterite = &ConjugatePreterite;
    m.future = &ConjugateFuture;
    m.imperative = &ConjugateImperative;
    m.infinitive = &BuildInfinitive;
    m.gerund = &BuildGerund;
    m.pastParticiple = &BuildPastParticiple;
    m.guessType = &GuessType;
    m.lookupKeys = lexano::KeysVerbAffix;
    m.compoundJoin = &CompoundJoin();
    m.routing = &Routing();
    return m;
}

}  // namespace

const lexano::LanguageModule& Descriptor() {
    // Built on the first call and returned by reference afterwards. A function-local static is
    // initialized once, even when first calls happen at the same time.
    static const lexano::LanguageModule descriptor = MakeDescriptor();
    return descriptor;
}

}  // namespace Taiv_esp
