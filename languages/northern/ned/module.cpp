// The Dutch module's descriptor. The core builds the perfect forms itself, conjugating
// "hebben" or "zijn" with these routines; the preterite, the pluperfect, the gerund and the
// extra forms have no Dutch routine and come back empty.
#include "core/language_list.h"
#include "languages/northern/ned/c_ned.h"
#include "languages/northern/ned/prefix_ned.h"
#include "languages/northern/ned/taiv_ned.h"

namespace Taiv_ned {

namespace {

// The lookup marks a verb's separable and inseparable prefixes, looking once.
std::string PrefixCodes(std::string_view verb) {
    return Prefix::PrefixCodesNed(verb);
}

lexano::LanguageModule MakeDescriptor() {
    lexano::LanguageModule m;
    m.id = lexano::lang::ned;
    m.code = "ned";
    m.ruleCodes = C_ned::Table();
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

}  // namespace Taiv_ned
