// The English participles: the past participle (also the participle of every perfect form)
// and the -ing form.
#include <limits>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/northern/eng/conj_eng.h"
#include "languages/northern/eng/taiv_eng.h"
#include "languages/shared/module_kit.h"
#include "languages/shared/module_steps.h"

namespace Taiv_eng {

namespace {

using con_triv::RuleFrom;
using con_triv::RuleTo;
using Conj_eng::kTypeBe;
using lexano::TFormString;
using Module_kit::EndsWith;
using Module_steps::ApplyRuleReplacement;
using Module_steps::HasCode;

// The types whose -ing form doubles the final consonant when the spelling test says so
// (swim, swimming; put, putting).
bool DoublesBeforeIng(uint8_t type) {
    return type == 15 || type == 25 || type == 27;
}

}  // namespace

std::string BuildPastParticiple(TVerbRecord rec) {
    const std::string codes = Conj_eng::Wrap.GetRuleCodes(rec.VerbType);
    const std::string_view own = rec.RuleString;
    if (HasCode("3f", codes)) rec.Verb = Conj_eng::WithLastDoubled(rec.Verb);
    TFormString w = rec.Verb;

    ApplyRuleReplacement("3v", codes, w);
    if (con_triv::GetRuleReplacement("3e", codes, RuleFrom, RuleTo)) w += RuleTo;
    // "3g" lists every participle of the type and replaces what "3v" and "3e" built.
    if (con_triv::GetRuleReplacement("3g", codes, RuleFrom, RuleTo)) {
        std::string all;
        Module_steps::ForEachField(RuleTo, std::numeric_limits<int>::max(),
                                   [&all, &rec](int k, std::string_view field) {
                                       if (k > 1) all += ';';
                                       all += con_triv::ReplaceLast(rec.Verb, RuleFrom, field);
                                   });
        w = all;
    }
    if (con_triv::GetRuleReplacement("4b", own, RuleFrom, RuleTo)) {
        w += ';';
        w += RuleTo;
    }
    if (HasCode("3h", codes)) w = Conj_eng::PlainAndDoubled(w, "ed");
    ApplyRuleReplacement("3e", own, w);
    if (HasCode("3x", own)) w = Conj_eng::FirstTwoSwapped(w);

    return Conj_eng::ApplyNorm(std::string(w) + '/');
}

std::string BuildGerund(TVerbRecord rec) {
    const std::string codes = Conj_eng::Wrap.GetRuleCodes(rec.VerbType);
    if (HasCode("4f", codes)) rec.Verb = Conj_eng::WithLastDoubled(rec.Verb);
    TFormString w = rec.Verb;
    ApplyRuleReplacement("4v", codes, w);

    // tie -> tying; make -> making, but see -> seeing and dye -> dyeing keep their e.
    if (EndsWith(w, "ie")) {
        w.replace(w.size() - 2, 2, "+y");
    } else if (EndsWith(w, "e") && !EndsWith(w, "ye") && !EndsWith(w, "ee")) {
        w.back() = '+';
    }
    if (HasCode("4h", codes)) {
        std::string both(w);
        both += "ing;";
        both += Conj_eng::WithLastDoubled(w);
        w = both;
    }
    if (rec.VerbType == kTypeBe) {
        w += "+e";  // b+ becomes b++e: "being"
    } else if (DoublesBeforeIng(rec.VerbType) && Conj_eng::DoublesFinalConsonant(rec.Verb)) {
        w = Conj_eng::WithLastDoubled(w);
    }
    return Conj_eng::ApplyNorm(std::string(w) + "ing/");
}

}  // namespace Taiv_eng
