// The Afrikaans classifier and tense routines.
#include "languages/other/afr/taiv_afr.h"

#include "core/con_triv.h"
#include "languages/northern/ned/taiv_ned.h"
#include "languages/shared/module_steps.h"
#include "languages/shared/separable_prefix.h"

namespace Taiv_afr {

namespace {

using con_triv::RuleFrom;
using con_triv::RuleTo;
using lexano::TFormString;
using Module_steps::ApplyRuleReplacement;

constexpr int kPersons = 6;
constexpr std::size_t kPrefixLimit = 30;
constexpr std::string_view kGe = "ge";
// Every field is the same word, so the field taken for any person is always "sal" or "sou".
constexpr std::string_view kWill = "sal/sal/sal/sal/sal/sal/";
constexpr std::string_view kWould = "sou/sou/sou/sou/sou/sou/";

// One form in all six persons: the stem changed by the indicative or the subjunctive code,
// the person list of `listCode`, the separable prefix moved behind.
std::string Finite(TVerbRecord& rec, std::string_view indicative, std::string_view subjunctive,
                   std::string_view listCode) {
    // The type's codes are read once and serve both the stem change and the person list.
    const std::string codes = Wrap.GetRuleCodes(rec.VerbType);
    // The variant chooses the code, so the stem change applies to rec.Verb before the six fields
    // are copied from it.
    ApplyRuleReplacement(rec.Variant == 0 ? indicative : subjunctive, codes, rec.Verb);
    Module_steps::FillPersons(rec.Verb, kPersons);
    // Only a type with a rule under listCode rewrites the fields: field n of the rule's target
    // replaces the last occurrence of its source in person n.
    if (con_triv::GetRuleReplacement(listCode, codes, RuleFrom, RuleTo)) {
        for (int n = 1; n <= kPersons; ++n)
            con_triv::PersonForms[n] = con_triv::ReplaceLast(con_triv::PersonForms[n], RuleFrom,
                                                             con_triv::GetField(RuleTo, n));
    }
    // The prefix moves only after every field is complete, so it lands behind the changed stem.
    Separable::MovePrefixInPersons(rec.RuleString, kPersons, kPrefixLimit);
    return Module_steps::JoinPersons(kPersons);
}

}  // namespace

std::string SplitSeparablePrefix(std::string_view forms, std::string_view prefix) {
    return Taiv_ned::SplitSeparablePrefix(forms, prefix);
}

void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec) {
    rec.Verb = verb;
    rec.Reflexive = 0;
    // Verb is set before the lookup, so a failed lookup returns the unchanged verb with Reflexive
    // 0.
    if (!Module_steps::LookUpType(Wrap, lang, rec)) return;
    // The verb's own "0x" code changes the stem before the auxiliary choice is read.
    ApplyRuleReplacement("0x", rec.RuleString, rec.Verb);
    rec.AuxChoice = Module_steps::AuxiliaryChoice(Wrap.GetRuleCodes(rec.VerbType), rec.RuleString);
}

std::string BuildInfinitive(TVerbRecord rec) {
    // rec is a copy, so the "0a" change stays local; the result is one field closed by "/".
    ApplyRuleReplacement("0a", rec.RuleString, rec.Verb);
    std::string text(rec.Verb);
    text += '/';
    return text;
}

std::string ConjugatePresent(TVerbRecord rec) {
    return Finite(rec, "1a", "1b", "1s");
}

std::string ConjugatePast(TVerbRecord rec) {
    return Finite(rec, "3a", "3b", "3s");
}

std::string ConjugateFuture(TVerbRecord rec) {
    // With Compound the base is the participle, giving "sal" + participle + " het". Only field 1
    // of the base is used, with its markers stripped.
    const std::string base = rec.Compound ? BuildPastParticiple(rec) : BuildInfinitive(rec);
    // Every person the same: "sal" or "sou" before each alternative, " het" after it.
    Module_steps::AuxiliaryBeforeEach(rec.SubTense == 0 ? kWould : kWill,
                                      con_triv::StripMarkers(con_triv::GetField(base, 1)), kPersons,
                                      rec.Compound ? " het" : "");
    return Module_steps::JoinPersons(kPersons);
}

std::string BuildPastParticiple(TVerbRecord rec) {
    const std::string codes = Wrap.GetRuleCodes(rec.VerbType);
    // "4f"{>t}: t stands where "ge" would ("(ge)" optional, "_" no participle).
    TFormString ge = kGe;
    // The "4f" target replaces "ge" outright: type 2 gives "(ge)", and types 12 to 16 give "_".
    if (con_triv::GetRuleReplacement("4f", codes, RuleFrom, RuleTo)) ge = RuleTo;
    return Separable::BuildParticiple(rec.Verb, rec.RuleString, codes, ge);
}

std::string BuildPresentParticiple(TVerbRecord rec) {
    const std::string codes = Wrap.GetRuleCodes(rec.VerbType);
    TFormString w = rec.Verb;
    // The verb's own "5a" code runs first, so the type's code sees the word it already changed.
    ApplyRuleReplacement("5a", rec.RuleString, w);
    ApplyRuleReplacement("5a", codes, w);
    std::string text(w);
    text += '/';
    return text;
}

std::string ConjugateImperative(TVerbRecord rec) {
    // The imperative comes from this module's present through the Dutch helper.
    return Taiv_ned::ImperativeOf(rec, Wrap.GetRuleCodes(rec.VerbType), ConjugatePresent);
}

}  // namespace Taiv_afr
