// The German classifier and the forms built from the stem as it stands: infinitive, future
// and conditional, present participle.
#include "languages/northern/ger/taiv_ger.h"

#include "core/con_triv.h"
#include "languages/northern/ger/conj_ger.h"
#include "languages/shared/module_kit.h"

namespace Taiv_ger {

namespace {

using Conj_ger::ApplyRuleReplacement;
using Conj_ger::kPersons;

// The trailing blank makes StartsWith match only the separate word, so "sichern" is not taken as
// reflexive.
constexpr std::string_view kReflexive = "sich ";
// Six "/"-terminated persons, the same layout as every finite form list, so each field lines up
// with one person.
constexpr std::string_view kFuture = "werde/wirst/wird/werden/werdet/werden/";
constexpr std::string_view kConditional = "würde/würdest/würde/würden/würdet/würden/";

using Module_kit::StartsWith;

}  // namespace

// The blank flag defers each space until a later letter arrives, so leading and trailing blanks
// never reach the result: "  sich   waschen " becomes "sich waschen".
std::string NormalizeInput(std::string_view verb) {
    std::string text;
    text.reserve(verb.size());
    bool blank = false;
    for (const char c : verb) {
        if (c == ' ') {
            // Set only once text is non-empty, which is what drops leading blanks.
            blank = !text.empty();
            continue;
        }
        if (blank) text += ' ';
        blank = false;
        // The char goes through unsigned char, so bytes above 127 reach the code-page lookup as
        // 128 to 255 rather than as negative values.
        text += static_cast<char>(Conj_ger::LowerCase1252(static_cast<unsigned char>(c)));
    }
    return text;
}

void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec) {
    std::string_view v;
    const std::string normalized = NormalizeInput(verb);
    v = normalized;
    rec.Reflexive = StartsWith(v, kReflexive) ? 1 : 0;
    // Verb is assigned after the prefix is removed, so the lookup sees "waschen", not "sich
    // waschen".
    if (rec.Reflexive) v.remove_prefix(kReflexive.size());

    rec.Verb = v;
    // If the lookup fails, the routine stops here: Verb still holds the whole infinitive, with no
    // ending cut and no AuxChoice set.
    if (!Module_steps::LookUpType(Conj_ger::Wrap, lang, rec)) return;
    const std::string codes = Conj_ger::Wrap.GetRuleCodes(rec.VerbType);
    Conj_ger::CutInfinitiveEnding(codes, rec);
    // Both the type's codes and the verb's own rule text go into the choice.
    rec.AuxChoice = Module_steps::AuxiliaryChoice(codes, rec.RuleString);
}

std::string BuildInfinitive(TVerbRecord rec) {
    return Conj_ger::InfinitiveOf(Conj_ger::Wrap.GetRuleCodes(rec.VerbType), rec,
                                  rec.Reflexive ? kReflexive : std::string_view());
}

std::string ConjugateFuture(TVerbRecord rec) {
    // Field 1 is the first "/"-field of the infinitive, so any further field is left out of the
    // future.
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
    // Without a "6a" rule, the stem just takes "end": "mach" gives "machend".
    if (!ApplyRuleReplacement("6a", codes, w)) w += "end";
    std::string text(w);
    // The trailing "/" makes the gerund one field, like the other nominal forms.
    text += '/';
    return text;
}

}  // namespace Taiv_ger
