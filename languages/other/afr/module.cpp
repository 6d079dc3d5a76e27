// The Afrikaans module's descriptor. The core builds the perfect of the present and the
// past itself, conjugating "hê" or "wees" with these routines; the future and the
// conditional build their own perfect. The preterite, the pluperfect, the gerund and the
// extra forms have no routine and come back empty.
#include "core/language_list.h"
#include "languages/other/afr/c_afr.h"
#include "languages/other/afr/prefix_afr.h"
#include "languages/other/afr/taiv_afr.h"

namespace Taiv_afr {

namespace {

// The lookup marks a verb's separable and inseparable prefixes, looking twice.
std::string PrefixCodes(std::string_view verb) {
    return Prefix::PrefixCodesAfr(false, verb);
}

lexano::LanguageModule MakeDescriptor() {
    lexano::LanguageModule m;
    m.id = lexano::lang::afr;
    m.code = "afr";
    m.ruleCodes = C_afr::Table();
    m.classify = ClassifyVerb;
    m.present = ConjugatePresent;
    m.past = ConjugatePast;
    m.future = ConjugateFuture;  // also the conditional: the core calls it with SubTense 0
    m.imperative = ConjugateImperative;
    m.infinitive = BuildInfinitive;
    m.pastParticiple = BuildPastParticiple;
    m.presentParticiple = BuildPresentParticiple;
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

}  // namespace Taiv_afr
