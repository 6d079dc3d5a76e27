// The Yiddish module's descriptor. Every tense is built here, the periphrastic ones too; the
// compound flag asks for the native-script column. The preterite, the pluperfect, the gerund
// and the present participle have no routine and come back empty.
#include "languages/other/yid/c_yid.h"
#include "languages/other/yid/taiv_yid.h"

namespace Taiv_yid {

namespace {

lexano::LanguageModule MakeDescriptor() {
    lexano::LanguageModule m;
    m.id = lexano::lang::yid;
    m.code = "yid";
    m.ruleCodes = C_yid::Table();
    m.classify = ClassifyVerb;
    m.present = ConjugatePresent;
    m.past = ConjugatePast;
    m.future = ConjugateFuture;  // also the conditional: the core calls it with SubTense 0
    m.imperative = ConjugateImperative;
    m.infinitive = BuildInfinitive;
    m.pastParticiple = BuildPastParticiple;
    return m;
}

}  // namespace

const lexano::LanguageModule& Descriptor() {
    static const lexano::LanguageModule module = MakeDescriptor();
    return module;
}

}  // namespace Taiv_yid
