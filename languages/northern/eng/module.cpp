// The English module's descriptor. The core builds the perfect forms itself, conjugating
// "have" with these routines; the preterite, pluperfect and present participle have no
// English routine and come back empty.
#include "core/language_list.h"
#include "languages/northern/eng/c_eng.h"
#include "languages/northern/eng/taiv_eng.h"

namespace Taiv_eng {

namespace {

lexano::LanguageModule MakeDescriptor() {
    lexano::LanguageModule m;
    m.id = lexano::lang::eng;
    m.code = "eng";
    m.ruleCodes = C_eng::Table();
    m.classify = ClassifyVerb;
    m.present = ConjugatePresent;
    m.past = ConjugatePast;
    m.future =
        ConjugateFuture;  // also the conditional: the core calls it with SubTense 0 ("would")
    m.imperative = ConjugateImperative;
    m.infinitive = BuildInfinitive;
    m.gerund = BuildGerund;
    m.pastParticiple = BuildPastParticiple;
    m.guessType = GuessType;
    m.lookupKeys = lexano::KeysVerbAffix;
    m.compoundJoin = &CompoundJoin();
    m.routing = &Routing();
    return m;
}

}  // namespace

const lexano::LanguageModule& Descriptor() {
    static const lexano::LanguageModule module = MakeDescriptor();
    return module;
}

}  // namespace Taiv_eng
