// The English present and past, indicative and (Variant 1) subjunctive.
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/northern/eng/conj_eng.h"
#include "languages/northern/eng/taiv_eng.h"
#include "languages/shared/module_steps.h"

namespace Taiv_eng {

namespace {

using con_triv::PersonForms;
using con_triv::RuleFrom;
using con_triv::RuleTo;
using Conj_eng::kPersons;
using Module_steps::ApplyRuleReplacement;
using Module_steps::HasCode;

using Conj_eng::kTypeBe;

// Fixes the count at kPersons so the routines below always fill all six persons.
void FillPersons(std::string_view form) {
    Module_kit::FillPersons(form, kPersons);
}

// Code `code` of the type holds {from>list}: person n takes from replaced by field n of the
// list ("," counts as "/").
void ApplyPersonList(std::string_view code, std::string_view codes) {
    // An absent code leaves every person unchanged.
    if (!con_triv::GetRuleReplacement(code, codes, RuleFrom, RuleTo)) return;
    // Turning the commas into "/" lets GetField pick field n of the list for person n.
    const std::string list = con_triv::SlashForChar(',', RuleTo);
    for (int n = 1; n <= kPersons; ++n)
        PersonForms[n] =
            con_triv::ReplaceLast(PersonForms[n], RuleFrom, con_triv::GetField(list, n));
}

// Every person: the last `from` of the code's replacement becomes its `to`.
void ApplyToEveryPerson(std::string_view code, std::string_view rules) {
    if (!con_triv::GetRuleReplacement(code, rules, RuleFrom, RuleTo)) return;
    for (int n = 1; n <= kPersons; ++n)
        PersonForms[n] = con_triv::ReplaceLast(PersonForms[n], RuleFrom, RuleTo);
}

}  // namespace

// The order matters: "1v" changes the verb before the persons are filled, so all six see it, and
// "1f", "1a" and "1b" then touch only the third person before the list and the final "s". With no
// codes, "walk" gives "walk/walk/walks/walk/walk/walk/" before ApplyNorm.
std::string ConjugatePresent(TVerbRecord rec) {
    const std::string codes = Conj_eng::Wrap.GetRuleCodes(rec.VerbType);
    ApplyRuleReplacement("1v", codes, rec.Verb);
    FillPersons(rec.Verb);
    if (HasCode("1f", codes)) PersonForms[3] = Conj_eng::WithLastDoubled(PersonForms[3]);
    ApplyRuleReplacement("1a", codes, PersonForms[3]);
    // "1b" marks a verb without the ending "s" (can, may, must).
    const bool noEnding = ApplyRuleReplacement("1b", codes, PersonForms[3]);
    ApplyPersonList("1k", codes);
    if (!noEnding) PersonForms[3] += 's';
    // The subjunctive refills every person with the verb as "1v" left it, throwing away the
    // indicative's third-person ending.
    if (rec.Variant == 1) {
        FillPersons(rec.Verb);
        // For a form X in person 2 this gives "X;½*Xest", two alternatives in one person.
        if (rec.VerbType == kTypeBe) {
            const std::string be(PersonForms[2]);
            PersonForms[2] += ";½*";
            PersonForms[2] += be;
            PersonForms[2] += "est";
        }
    }
    return Conj_eng::ApplyNorm(Module_steps::JoinPersons(kPersons));
}

std::string ConjugatePast(TVerbRecord rec) {
    const std::string codes = Conj_eng::Wrap.GetRuleCodes(rec.VerbType);
    // The verb's own codes run after all of the type's steps, so its "2e" and "2x" act on what the
    // type built.
    const std::string_view own = rec.RuleString;
    ApplyRuleReplacement("2v", codes, rec.Verb);
    // The doubling goes into the verb before the fill, so every person gets it; rec is a copy, so
    // the caller's record keeps its verb.
    if (HasCode("2f", codes)) rec.Verb = Conj_eng::WithLastDoubled(rec.Verb);
    FillPersons(rec.Verb);

    ApplyPersonList("2k", codes);
    ApplyToEveryPerson("2e", codes);
    // A two-field list turns each person into two alternatives: from replaced by field 1, then
    // ";", then from replaced by field 2.
    if (con_triv::GetRuleReplacement("2g", codes, RuleFrom, RuleTo)) {
        const std::string first = con_triv::GetField(RuleTo, 1);
        const std::string second = con_triv::GetField(RuleTo, 2);
        for (int n = 1; n <= kPersons; ++n) {
            std::string both = con_triv::ReplaceLast(PersonForms[n], RuleFrom, first);
            both += ';';
            both += con_triv::ReplaceLast(PersonForms[n], RuleFrom, second);
            PersonForms[n] = both;
        }
    }
    if (HasCode("2h", codes))
        for (int n = 1; n <= kPersons; ++n)
            PersonForms[n] = Conj_eng::PlainAndDoubled(PersonForms[n], "ed");

    ApplyToEveryPerson("2e", own);
    if (HasCode("2x", own))
        for (int n = 1; n <= kPersons; ++n)
            PersonForms[n] = Conj_eng::FirstTwoSwapped(PersonForms[n]);

    // The subjunctive puts the built second person into all six persons.
    if (rec.Variant == 1) {
        // The copy is needed because FillPersons overwrites PersonForms[2] while reading the form
        // it is given.
        const std::string second(PersonForms[2]);
        FillPersons(second);
        if (rec.VerbType == kTypeBe) {
            // were, and the archaic wert
            const std::string archaic = con_triv::ReplaceLast(PersonForms[2], "e", "½*t");
            PersonForms[2] += ';';
            PersonForms[2] += archaic;
        }
    }
    return Conj_eng::ApplyNorm(Module_steps::JoinPersons(kPersons));
}

}  // namespace Taiv_eng
