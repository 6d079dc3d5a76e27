// The German classifier and the forms built from the stem as it stands: infinitive, future
// and conditional, present participle.
#include "languages/northern/ger/taiv_ger.h"

#include "core/con_triv.h"
#include "languages/northern/ger/conj_ger.h"
#include "languages/shared/module_kit.h"

namespace Taiv_ger {

namespace {

using con_triv::RuleFrom;
using con_triv::RuleTo;
using Conj_ger::ApplyRuleReplacement;
using Conj_ger::kPersons;

constexpr std::string_view kReflexive = "sich ";
constexpr std::string_view kFuture = "werde/wirst/wird/werden/werdet/werden/";
constexpr std::string_view kConditional = "würde/würdest/würde/würden/würdet/würden/";

using Module_kit::StartsWith;

}  // namespace

std::string NormalizeInput(std::string_view verb) {
    std::string text;
    text.reserve(verb.size());
    bool blank = false;
    for (const char c : verb) {
        if (c == ' ') {
            blank = !text.empty();
            continue;
        }
        if (blank) text += ' ';
        blank = false;
        text += static_cast<char>(Conj_ger::LowerCase1252(static_cast<unsigned char>(c)));
    }
    return text;
}

void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec) {
    std::string_view v;
    const std::string normalized = NormalizeInput(verb);
    v = normalized;
    rec.Reflexive = StartsWith(v, kReflexive) ? 1 : 0;
    if (rec.Reflexive) v.remove_prefix(kReflexive.size());

    rec.Verb = v;
    rec.VerbType = static_cast<uint8_t>(Conj_ger::Wrap.LookupVerb(lang, rec.Verb, rec.RuleString));
    if (rec.VerbType == 0) {
        rec.ConjugationClass = 0;
        return;
    }
    rec.ConjugationClass = 1;
    const std::string codes = Conj_ger::Wrap.GetRuleCodes(rec.VerbType);
    // The stem: the verb without its infinitive ending ("en", or the type's "0d"{x>}).
    std::size_t ending = 2;
    if (con_triv::GetRuleReplacement("0d", codes, RuleFrom, RuleTo)) ending = RuleFrom.size();
    rec.Verb.resize(rec.Verb.size() - std::min(ending, rec.Verb.size()));
    ApplyRuleReplacement("0x", rec.RuleString, rec.Verb);
    rec.AuxChoice = Module_steps::AuxiliaryChoice(codes, rec.RuleString);
}

std::string BuildInfinitive(TVerbRecord rec) {
    const std::string codes = Conj_ger::Wrap.GetRuleCodes(rec.VerbType);
    ApplyRuleReplacement("0a", rec.RuleString, rec.Verb);
    std::string text;
    text.reserve(rec.Verb.size() + 16);
    if (rec.Reflexive) text += kReflexive;
    text += rec.Verb;
    if (con_triv::GetRuleReplacement("0d", codes, RuleFrom, RuleTo))
        text += RuleFrom;
    else
        text += "en";
    text += '/';
    return text;
}

std::string ConjugateFuture(TVerbRecord rec) {
    return PeriphrasticFuture(rec.SubTense, con_triv::GetField(BuildInfinitive(rec), 1), kFuture,
                              kConditional);
}

std::string PeriphrasticFuture(uint8_t subTense, std::string_view infinitive,
                               std::string_view future, std::string_view conditional) {
    Module_steps::AuxiliaryBeforeEach(subTense != 0 ? future : conditional, infinitive, kPersons);
    return Conj_ger::JoinPersons();
}

std::string BuildGerund(TVerbRecord rec) {
    const std::string codes = Conj_ger::Wrap.GetRuleCodes(rec.VerbType);
    lexano::TFormString w = rec.Verb;
    if (!ApplyRuleReplacement("6a", codes, w)) w += "end";
    std::string text(w);
    text += '/';
    return text;
}

}  // namespace Taiv_ger
