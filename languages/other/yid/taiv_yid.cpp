// The Yiddish helpers, the classifier, the infinitive and the past participle.
#include "languages/other/yid/taiv_yid.h"

#include "core/con_triv.h"
#include "languages/other/yid/taiv_yid_common.h"
#include "languages/shared/module_steps.h"
#include "languages/shared/separable_prefix.h"

namespace Taiv_yid {

namespace {

using con_triv::RuleFrom;
using con_triv::RuleTo;
using lexano::TFormString;
using Module_steps::ApplyRuleReplacement;

// The classifier strips these suffixes in this order: " sich" first, then " sein" or " wern", so a
// reflexive unit is written "word sein sich".
constexpr std::string_view kReflexive = " sich";
constexpr std::string_view kSein = " sein";
constexpr std::string_view kWern = " wern";
constexpr std::string_view kGe = "ge";

bool EndsWith(std::string_view s, std::string_view end) {
    // An empty end always matches; a string shorter than end never does.
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Takes `end` off the verb when it is there.
bool CutEnd(lexano::ShortString<30>& verb, std::string_view end) {
    // When end is absent, verb is left unchanged and the result is false.
    if (!EndsWith(verb, end)) return false;
    verb.resize(verb.size() - end.size());
    return true;
}

}  // namespace

lexano::TFormString AttachEnding(std::string_view stem, std::string_view ending) {
    TFormString text = stem;
    // An empty stem or ending yields '\0' here, so neither case fires and back() is never called
    // on an empty text. Example: arbet + st has last 't' and an ending starting with "st", so it
    // gives arbe+st.
    const char last = stem.empty() ? '\0' : stem.back();
    const char first = ending.empty() ? '\0' : ending.front();
    // "st" begins with "s", so a stem in "t" before "st" is the third case.
    if ((last == 's' && first == 's') ||
        (last == 't' && (first == 't' || ending.substr(0, 2) == "st")))
        text.back() = '+';
    text += ending;
    return text;
}

std::string SplitSeparablePrefix(std::string_view forms, std::string_view prefix) {
    // The prefix is cut to 30 characters before the split.
    return Separable::SplitSeparablePrefix(forms, prefix.substr(0, 30));
}

uint8_t GuessType(std::string_view verb) {
    // The order matters because each later ending is a suffix of the earlier one: "arbeten" gives
    // 3, "shreiben" gives 2, "zogn" gives 1.
    if (EndsWith(verb, "ten")) return 3;
    if (EndsWith(verb, "en")) return 2;
    if (EndsWith(verb, "n")) return 1;
    return 0;
}

void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec) {
    rec.Verb = verb;
    rec.Reflexive = CutEnd(rec.Verb, kReflexive) ? 1 : 0;
    // "to be" and "to become" make their past with "bin": "bin gliklech gewen".
    const bool sein = CutEnd(rec.Verb, kSein);
    if (sein || CutEnd(rec.Verb, kWern)) {
        rec.ConjugationClass = sein ? kSeinClass : kWernClass;
        rec.VerbType = sein ? 8 : 9;
        // These verbs skip the lookup: type 8 or 9, whose rows are empty, AuxChoice 2 and no rule
        // text.
        rec.AuxChoice = 2;
        rec.RuleString.clear();
        return;
    }
    // A failed lookup returns with Verb holding the verb minus any stripped suffix.
    if (!Module_steps::LookUpType(Wrap, lang, rec, GuessType)) return;
    const std::string codes = Wrap.GetRuleCodes(rec.VerbType);
    ApplyRuleReplacement("0x", rec.RuleString, rec.Verb);
    // The type's "0a" cuts the infinitive ending, leaving the stem that BuildInfinitive restores.
    ApplyRuleReplacement("0a", codes, rec.Verb);
    rec.AuxChoice = Module_steps::AuxiliaryChoice(codes, rec.RuleString);
}

std::string BuildInfinitive(TVerbRecord rec) {
    TFormString w = rec.Verb;
    if (rec.ConjugationClass == kSeinClass) {
        w += kSein;
    } else if (rec.ConjugationClass == kWernClass) {
        w += kWern;
    } else if (con_triv::GetRuleReplacement("0a", Wrap.GetRuleCodes(rec.VerbType), RuleFrom,
                                            RuleTo)) {
        // The classifier cut "n" or "en" (from > ""): put it back.
        w = con_triv::ReplaceLast(w, RuleTo, RuleFrom);
    }
    return Detail::Field(rec, w);
}

std::string BuildPastParticiple(TVerbRecord rec) {
    TFormString p;
    if (rec.ConjugationClass == kSeinClass || rec.ConjugationClass == kWernClass) {
        p = rec.Verb;
        // The word in Verb stays, and the auxiliary's participle follows it after a blank.
        p += rec.ConjugationClass == kSeinClass ? " gewen" : " geworn";
        return Detail::Field(rec, p);
    }
    const std::string codes = Wrap.GetRuleCodes(rec.VerbType);
    const std::string own(rec.RuleString);
    Separable::ParticipleStart start = Separable::StartParticiple(rec.Verb, own, kGe);
    p = start.text;
    // A separable prefix goes back in front of the participle text, cut to 30 characters.
    if (!start.separable.empty()) p.insert(0, start.separable.substr(0, 30));
    // The stem change "4c" runs before the ending "4a", and the type's "4a" runs before the verb's
    // own.
    ApplyRuleReplacement("4c", codes, p);
    ApplyRuleReplacement("4a", codes, p);
    ApplyRuleReplacement("4a", own, p);
    Separable::AddParticipleReadings(p, own, codes, kGe);
    return Detail::Field(rec, p);
}

}  // namespace Taiv_yid
