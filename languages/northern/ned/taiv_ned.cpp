// The Dutch helpers, the classifier and the forms built from the stem as it stands:
// infinitive, future and conditional, present participle.
#include "languages/northern/ned/taiv_ned.h"

#include "core/con_triv.h"
#include "languages/northern/ger/conj_ger.h"
#include "languages/northern/ger/taiv_ger.h"
#include "languages/shared/module_steps.h"
#include "languages/shared/separable_prefix.h"

namespace Taiv_ned {

namespace {

// The six auxiliary forms, one per person, each ending in "/"; ConjugateFuture passes both lists
// and SubTense decides which one is used.
constexpr std::string_view kFuture = "zal/zult/zal/zullen/zullen/zullen/";
constexpr std::string_view kConditional = "zou/zou/zou/zouden/zouden/zouden/";

}  // namespace

// find_last_of looks for the last letter of VowelLetters, so with nem the hit is the "e" at index
// 1.
std::string DoubleLastVowel(std::string_view s) {
    const std::size_t at = s.find_last_of(con_triv::VowelLetters);
    std::string text(s);
    if (at == std::string_view::npos) return text;
    const char c = s[at];
    const char doubled[] = {'+', c, c};
    // That one letter is replaced by the three characters "+", c, c, which makes the word two
    // characters longer: n + "+ee" + m gives n+eem.
    text.replace(at, 1, doubled, sizeof doubled);
    return text;
}

lexano::TFormString AttachEnding(std::string_view stem, std::string_view ending) {
    lexano::TFormString text = stem;
    // An empty stem has no "t" to test and simply takes the ending.
    if (ending == "t" && !stem.empty() && stem.back() == 't')
        text += '+';
    else
        text += ending;
    return text;
}

std::string SplitSeparablePrefix(std::string_view forms, std::string_view prefix) {
    // The prefix is cut to its first 30 characters, the same limit the finite routines use.
    return Separable::SplitSeparablePrefix(forms, prefix.substr(0, 30));
}

void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec) {
    rec.Verb = verb;
    rec.Reflexive = 0;
    // When the lookup fails, the record keeps the whole verb in Verb and Reflexive 0, and nothing
    // else is set.
    if (!Module_steps::LookUpType(Wrap, lang, rec)) return;
    const std::string codes = Wrap.GetRuleCodes(rec.VerbType);
    // The type's codes decide how the infinitive ending is cut, which leaves the stem in Verb.
    Conj_ger::CutInfinitiveEnding(codes, rec);
    rec.AuxChoice = Module_steps::AuxiliaryChoice(codes, rec.RuleString);
}

std::string BuildInfinitive(TVerbRecord rec) {
    return Conj_ger::InfinitiveOf(Wrap.GetRuleCodes(rec.VerbType), rec);
}

std::string ConjugateFuture(TVerbRecord rec) {
    // Field 1 of the infinitive is the main verb that follows the auxiliary.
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
