// The Yiddish present, the periphrastic past, future and conditional, and the imperative.
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/other/yid/taiv_yid.h"
#include "languages/other/yid/taiv_yid_common.h"
#include "languages/shared/module_steps.h"
#include "languages/shared/separable_prefix.h"

namespace Taiv_yid {

namespace Detail {

std::string Field(const lexano::TVerbRecord& rec, std::string_view form) {
    std::string text;
    text.reserve(form.size() + 3);
    if (rec.Compound) text += kScriptMark;
    text += form;
    text += '/';
    return text;
}

std::string Bare(std::string_view field) {
    return con_triv::ReplaceLast(con_triv::StripMarkers(field), kScriptMark, "");
}

std::string JoinMarked(const lexano::TVerbRecord& rec) {
    if (rec.Compound)
        for (int n = 1; n <= kPersons; ++n) con_triv::PersonForms[n].insert(0, kScriptMark);
    return Module_steps::JoinPersons(kPersons);
}

}  // namespace Detail

namespace {

using con_triv::PersonForms;
using con_triv::RuleFrom;
using con_triv::RuleTo;
using Detail::kPersons;
using Module_steps::ApplyRuleReplacement;

// The first ending set of the table: entries 1 to 12 hold the pronouns, not endings.
constexpr int kFirstEndingSet = 3;

}  // namespace

std::string ConjugatePresent(TVerbRecord rec) {
    if (rec.ConjugationClass == kSeinClass || rec.ConjugationClass == kWernClass) {
        Module_steps::AuxiliaryBeforeEach(
            rec.ConjugationClass == kSeinClass ? Detail::kBe : Detail::kBecome, rec.Verb, kPersons);
        return Detail::JoinMarked(rec);
    }
    const std::string codes = Wrap.GetRuleCodes(rec.VerbType);
    ApplyRuleReplacement("1a", codes, rec.Verb);
    Module_steps::FillPersons(rec.Verb, kPersons);
    ApplyRuleReplacement("1b", codes, PersonForms[2]);
    ApplyRuleReplacement("1b", rec.RuleString, PersonForms[2]);
    if (con_triv::GetRuleReplacement("1s", codes, RuleFrom, RuleTo)) {
        for (int n = 1; n <= kPersons; ++n)
            PersonForms[n] =
                con_triv::ReplaceLast(PersonForms[n], RuleFrom, con_triv::GetField(RuleTo, n));
    } else if (const int set = con_triv::RuleValue("1p", codes); set >= kFirstEndingSet) {
        for (int n = 1; n <= kPersons; ++n)
            PersonForms[n] = AttachEnding(PersonForms[n], Module_steps::SetEnding(Wrap, set, n));
    }
    // A type without an ending set keeps the bare stem: below set 3 the table holds the
    // pronouns, which are no endings.
    Separable::MovePrefixInPersons(rec.RuleString, kPersons, 30);
    return Detail::JoinMarked(rec);
}

std::string ConjugatePast(TVerbRecord rec) {
    const std::string participle = Detail::Bare(con_triv::GetField(BuildPastParticiple(rec), 1));
    Module_steps::AuxiliaryBeforeEach(rec.AuxChoice == 1 ? Detail::kHave : Detail::kBe, participle,
                                      kPersons);
    return Detail::JoinMarked(rec);
}

std::string ConjugateFuture(TVerbRecord rec) {
    const bool future = rec.SubTense != 0;
    const std::string base = future ? BuildInfinitive(rec) : BuildPastParticiple(rec);
    Module_steps::AuxiliaryBeforeEach(future ? Detail::kWill : Detail::kWould,
                                      Detail::Bare(con_triv::GetField(base, 1)), kPersons);
    return Detail::JoinMarked(rec);
}

std::string ConjugateImperative(TVerbRecord rec) {
    const std::string codes = Wrap.GetRuleCodes(rec.VerbType);
    TVerbRecord plain = rec;
    plain.Compound = 0;
    const std::string w = con_triv::GetField(ConjugatePresent(plain), 1);
    Module_steps::FillPersons("", kPersons);
    // To be has an imperative of its own ("sei"), not the 1sg "bin": a verb with " sein"
    // takes it before its word, and sein itself names it with its own "5b".
    if (rec.ConjugationClass == kSeinClass) {
        PersonForms[2] = "sei ";
        PersonForms[2] += rec.Verb;
    } else if (con_triv::GetRuleReplacement("5b", codes, RuleFrom, RuleTo) ||
               con_triv::GetRuleReplacement("5b", rec.RuleString, RuleFrom, RuleTo)) {
        PersonForms[2] = con_triv::ReplaceLast(rec.Verb, RuleFrom, RuleTo);
    } else {
        PersonForms[2] = w;
    }
    return Detail::JoinMarked(rec);
}

}  // namespace Taiv_yid
