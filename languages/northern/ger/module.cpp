// The German module's descriptor. The core builds the perfect forms itself, conjugating
// "haben" or "sein" with these routines; the preterite, the pluperfect and the extra forms
// have no German routine and come back empty. Index 21 is the present participle, built by
// BuildGerund.
#include "core/language_list.h"
#include "languages/northern/ger/c_ger.h"
#include "languages/northern/ger/prefix_ger.h"
#include "languages/northern/ger/taiv_ger.h"

namespace Taiv_ger {

namespace {

// The lookup marks a verb's separable and inseparable prefixes, looking twice.
std::string PrefixCodes(std::string_view verb) {
    return Prefix::PrefixCodesGer(false, verb);
}

lexano::LanguageModule MakeDescriptor() {
    lexano::LanguageModule m;
    m.id = lexano::lang::ger;
    m.code = "ger";
    m.ruleCodes = C_ger::Table();
    m.classify = ClassifyVerb;
    m.present = ConjugatePresent;
    m.past = ConjugatePast;
    m.future =
        ConjugateFuture;  // also the conditional: the core calls it with SubTense 0 ("würde")
    m.imperative = ConjugateImperative;
    m.infinitive = BuildInfinitive;
    m.gerund = BuildGerund;
    m.pastParticiple = BuildPastParticiple;
    m.guessType = GuessType;
    m.prefixCodes = PrefixCodes;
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

}  // namespace Taiv_ger
