// The Yiddish module's descriptor. Every tense is built here, the periphrastic ones too; the
// compound flag asks for the native-script column. The preterite, the pluperfect, the gerund
// and the present participle have no routine and come back empty.
#include "core/language_list.h"
#include "languages/other/yid/c_yid.h"
#include "languages/other/yid/prefix_yid.h"
#include "languages/other/yid/taiv_yid.h"

namespace Taiv_yid {

namespace {

// The lookup marks a verb's separable and inseparable prefixes, looking twice.
std::string PrefixCodes(std::string_view verb) {
    return Prefix::PrefixCodesYid(false, verb);
}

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
    m.prefixCodes = PrefixCodes;
    m.lookupKeys = lexano::KeysVerbAffix;
    m.routing = &Routing();
    m.wideText = &WideText();
    return m;
}

}  // namespace

const lexano::LanguageModule& Descriptor() {
    static const lexano::LanguageModule module = MakeDescriptor();
    return module;
}

}  // namespace Taiv_yid
