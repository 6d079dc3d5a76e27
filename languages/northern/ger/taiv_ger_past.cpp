// The German past, indicative and (Variant 1) subjunctive.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/northern/ger/conj_ger.h"
#include "languages/northern/ger/taiv_ger.h"
#include "languages/shared/separable_prefix.h"

namespace Taiv_ger {

namespace {

using con_triv::PersonForms;
using con_triv::RuleFrom;
using con_triv::RuleTo;
using Conj_ger::AddReplacedAlternative;
using Conj_ger::ApplyRuleReplacement;
using Conj_ger::kAllPersons;
using Conj_ger::kPersons;
using Conj_ger::Persons;
using Conj_ger::ReplaceInPersons;

// The stem as classified, kept for the further past forms of "3f" and "3h".
using TPastStem = lexano::ShortString<20>;

// The stem argument is the one from before "3a" changed Verb; the "3f" and "3h" alternatives are
// built from it.
void Indicative(std::string_view codes, std::string_view own, const TPastStem& stem) {
    ReplaceInPersons("3b", codes, kAllPersons);
    // Persons(1) | Persons(3) selects 1sg and 3sg only.
    ReplaceInPersons("3e", codes, Persons(1) | Persons(3));
    ReplaceInPersons("3g", codes, Persons(1) | Persons(3) | Persons(5));
    // A full "3s" person list replaces the endings; only when there is none is the "3p" ending set
    // appended.
    if (!Conj_ger::ApplyPersonList("3s", codes))
        Conj_ger::AppendEndings(Conj_ger::EndingSet("3p", codes));
    // The verb's own "3f" comes before the type's, so its alternatives stand first.
    Conj_ger::AddStemAlternatives("3f", own, stem);
    Conj_ger::AddStemAlternatives("3f", codes, stem);
    Conj_ger::AddStemAlternatives("3h", codes, stem);
}

void Subjunctive(std::string_view codes, std::string_view own) {
    ReplaceInPersons("3c", codes, kAllPersons);
    // A full "3t" list ends the subjunctive here, so "3q" and the "3d" alternatives are skipped.
    if (Conj_ger::ApplyPersonList("3t", codes)) return;
    Conj_ger::AppendEndings(Conj_ger::EndingSet("3q", codes));
    AddReplacedAlternative("3d", codes, kAllPersons);
    AddReplacedAlternative("3d", own, kAllPersons);
}

}  // namespace

std::string ConjugatePast(TVerbRecord rec) {
    const std::string codes = Conj_ger::Wrap.GetRuleCodes(rec.VerbType);
    const std::string_view own = rec.RuleString;
    // The stem is copied before "3a" rewrites rec.Verb; swapping these two lines would hand
    // Indicative the changed stem.
    const TPastStem stem = rec.Verb;
    ApplyRuleReplacement("3a", codes, rec.Verb);
    Conj_ger::FillPersons(rec.Verb);
    if (rec.Variant == 0)
        Indicative(codes, own, stem);
    else
        Subjunctive(codes, own);
    // The prefix is moved only after all alternatives are added, so they carry it as well.
    Separable::MovePrefixInPersons(own, kPersons);
    return Conj_ger::JoinPersons();
}

}  // namespace Taiv_ger
