// The Afrikaans module's descriptor. The core builds the perfect of the present and the
// past itself, conjugating "hê" or "wees" with these routines; the future and the
// conditional build their own perfect. The preterite, the pluperfect, the gerund and the
// extra forms have no routine and come back empty.
#include "languages/other/afr/c_afr.h"
#include "languages/other/afr/taiv_afr.h"

namespace Taiv_afr {

namespace {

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
    return m;
}

}  // namespace

const lexano::LanguageModule& Descriptor() {
    static const lexano::LanguageModule module = MakeDescriptor();
    return module;
}

}  // namespace Taiv_afr
