// The Finnish module's descriptor. The core builds the compound tenses from "olla" and
// participle 2, routes the passive through Variant and reads the infinitives II to V from
// BuildExtraForms; Finnish has no gerund, preterite, pluperfect or present-participle
// operation.
#include "core/language_list.h"
#include "languages/northern/suo/c_suo.h"
#include "languages/northern/suo/taiv_suo.h"

namespace Taiv_Suo {

namespace {

lexano::LanguageModule MakeDescriptor() {
    lexano::LanguageModule m;
    m.id = lexano::lang::suo;
    m.code = "suo";
    m.ruleCodes = C_suo::Table();
    m.classify = ClassifyVerb;
    m.present = ConjugatePresent;
    m.past = ConjugatePast;
    m.future = ConjugateFuture;  // the potential
    m.conditional = ConjugateConditional;
    m.imperative = ConjugateImperative;
    m.infinitive = BuildInfinitive;
    m.numberedPastParticiple = BuildPastParticiple;
    m.extraForms = BuildExtraForms;
    m.compoundJoin = &CompoundJoin();
    m.routing = &Routing();
    return m;
}

}  // namespace

const lexano::LanguageModule& Descriptor() {
    static const lexano::LanguageModule module = MakeDescriptor();
    return module;
}

}  // namespace Taiv_Suo
