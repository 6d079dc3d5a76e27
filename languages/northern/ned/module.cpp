// The Dutch module's descriptor. The core builds the perfect forms itself, conjugating
// "hebben" or "zijn" with these routines; the preterite, the pluperfect, the gerund and the
// extra forms have no Dutch routine and come back empty.
#include "languages/northern/ned/c_ned.h"
#include "languages/northern/ned/taiv_ned.h"

namespace Taiv_ned {

namespace {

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
    return m;
}

}  // namespace

const lexano::LanguageModule& Descriptor() {
    static const lexano::LanguageModule module = MakeDescriptor();
    return module;
}

}  // namespace Taiv_ned
