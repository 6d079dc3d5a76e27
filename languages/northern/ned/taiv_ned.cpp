// The Dutch helpers, the classifier and the forms built from the stem as it stands:
// infinitive, future and conditional, present participle.
#include "languages/northern/ned/taiv_ned.h"

#include <algorithm>

#include "core/con_triv.h"
#include "languages/northern/ger/taiv_ger.h"
#include "languages/shared/module_steps.h"
#include "languages/shared/separable_prefix.h"

namespace Taiv_ned {

namespace {

using con_triv::RuleFrom;
using con_triv::RuleTo;

constexpr std::string_view kFuture = "zal/zult/zal/zullen/zullen/zullen/";
constexpr std::string_view kConditional = "zou/zou/zou/zouden/zouden/zouden/";

}  // namespace

std::string DoubleLastVowel(std::string_view s) {
    const std::size_t at = s.find_last_of(con_triv::VowelLetters);
    std::string text(s);
    if (at == std::string_view::npos) return text;
    const char c = s[at];
    const char doubled[] = {'+', c, c};
    text.replace(at, 1, doubled, sizeof doubled);
    return text;
}

lexano::TFormString AttachEnding(std::string_view stem, std::string_view ending) {
    lexano::TFormString text = stem;
    if (ending == "t" && !stem.empty() && stem.back() == 't')
        text += '+';
    else
        text += ending;
    return text;
}

std::string SplitSeparablePrefix(std::string_view forms, std::string_view prefix) {
    return Separable::SplitSeparablePrefix(forms, prefix.substr(0, 30));
}

void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec) {
    rec.Verb = verb;
    rec.Reflexive = 0;
    rec.VerbType = static_cast<uint8_t>(Wrap.LookupVerb(lang, rec.Verb, rec.RuleString));
    if (rec.VerbType == 0) {
        rec.ConjugationClass = 0;
        return;
    }
    rec.ConjugationClass = 1;
    const std::string codes = Wrap.GetRuleCodes(rec.VerbType);
    // The stem: the verb without its infinitive ending ("en", or the type's "0d"{x>}).
    std::size_t ending = 2;
    if (con_triv::GetRuleReplacement("0d", codes, RuleFrom, RuleTo)) ending = RuleFrom.size();
    rec.Verb.resize(rec.Verb.size() - std::min(ending, rec.Verb.size()));
    Module_steps::ApplyRuleReplacement("0x", rec.RuleString, rec.Verb);
    rec.AuxChoice = Module_steps::AuxiliaryChoice(codes, rec.RuleString);
}

std::string BuildInfinitive(TVerbRecord rec) {
    const std::string codes = Wrap.GetRuleCodes(rec.VerbType);
    Module_steps::ApplyRuleReplacement("0a", rec.RuleString, rec.Verb);
    std::string text(rec.Verb);
    if (con_triv::GetRuleReplacement("0d", codes, RuleFrom, RuleTo))
        text += RuleFrom;
    else
        text += "en";
    text += '/';
    return text;
}

std::string ConjugateFuture(TVerbRecord rec) {
    return Taiv_ger::PeriphrasticFuture(rec.SubTense, con_triv::GetField(BuildInfinitive(rec), 1),
                                        kFuture, kConditional);
}

std::string BuildPresentParticiple(TVerbRecord rec) {
    std::string text =
        con_triv::ReplaceLastInEach(con_triv::GetField(BuildInfinitive(rec), 1), "", "d");
    text += '/';
    return text;
}

}  // namespace Taiv_ned
