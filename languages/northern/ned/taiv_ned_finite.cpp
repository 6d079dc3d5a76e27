// The Dutch present and past, and the imperative built on the present.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/northern/ger/conj_ger.h"
#include "languages/northern/ned/taiv_ned.h"
#include "languages/shared/module_steps.h"
#include "languages/shared/separable_prefix.h"

namespace Taiv_ned {

namespace {

using con_triv::PersonForms;
using con_triv::RuleFrom;
using con_triv::RuleTo;
using Conj_ger::AddReplacedAlternative;
using Conj_ger::kAllPersons;
using Conj_ger::kPersons;
using Conj_ger::Persons;
using Conj_ger::ReplaceInPersons;
using Module_steps::ApplyRuleReplacement;

constexpr std::size_t kPrefixLimit = 30;
constexpr unsigned kSingular = 0x0Eu;  // persons 1 to 3

// The stem adjustment of "1u" n or "3u" n: 1 (and 3 for all six persons) drops the last
// letter and writes "+" (zwemm: zwem+); 2 (and 4 for all six) doubles the last vowel
// (nem: n+eem). An empty form has no letter to drop.
void AdjustStems(std::string_view code, std::string_view codes, bool allFour) {
    const int n = con_triv::RuleValue(code, codes);
    if (n < 1 || n > (allFour ? 4 : 2)) return;
    const int last = n > 2 ? kPersons : 3;
    for (int p = 1; p <= last; ++p) {
        lexano::TFormString& form = PersonForms[p];
        if (n % 2 == 1) {
            if (!form.empty()) form.pop_back();
            form += '+';
        } else {
            form = DoubleLastVowel(form);
        }
    }
}

// Own codes "3X"{>mask}: each person keeps the alternatives whose place in the mask holds
// "1"; a person the mask keeps nothing of becomes empty.
void KeepMaskedAlternatives(std::string_view own) {
    if (!con_triv::GetRuleReplacement("3X", own, RuleFrom, RuleTo)) return;
    const std::string mask(RuleTo);
    for (int n = 1; n <= kPersons; ++n) {
        const std::string form(PersonForms[n]);
        std::string kept;
        std::size_t start = 0;
        for (std::size_t k = 0;; ++k) {
            const std::size_t end = form.find_first_of(";/", start);
            if (k < mask.size() && mask[k] == '1') {
                if (!kept.empty()) kept += ';';
                kept.append(form, start,
                            end == std::string::npos ? std::string::npos : end - start);
            }
            if (end == std::string::npos) break;
            start = end + 1;
        }
        PersonForms[n] = kept;
    }
}

}  // namespace

std::string ConjugatePresent(TVerbRecord rec) {
    const std::string codes = Wrap.GetRuleCodes(rec.VerbType);
    const std::string_view own = rec.RuleString;
    ApplyRuleReplacement("1a", codes, rec.Verb);
    Module_steps::FillPersons(rec.Verb, kPersons);

    ReplaceInPersons("1b", codes, Persons(1) | Persons(2));
    ReplaceInPersons("1c", codes, Persons(3));
    AdjustStems("1u", codes, false);
    ReplaceInPersons("1d", codes, Persons(5));
    if (!Conj_ger::ApplyPersonList("1s", codes)) {
        const int set = Conj_ger::EndingSet("1p", codes);
        for (int n = 1; n <= kPersons; ++n)
            PersonForms[n] = AttachEnding(PersonForms[n], Module_steps::SetEnding(Wrap, set, n));
    }

    AddReplacedAlternative("1h", codes, Persons(1));
    AddReplacedAlternative("1h", own, Persons(1));
    AddReplacedAlternative("1e", codes, Persons(2));
    // "1f"{from>list}: 2sg and 3sg get a second form from fields 1 and 2 of the list.
    if (con_triv::GetRuleReplacement("1f", codes, RuleFrom, RuleTo)) {
        for (int n = 2; n <= 3; ++n)
            Conj_ger::AddAlternative(n, con_triv::ReplaceLast(PersonForms[n], RuleFrom,
                                                              con_triv::GetField(RuleTo, n - 1)));
    }
    AddReplacedAlternative("1g", codes, kSingular);

    Separable::MovePrefixInPersons(own, kPersons, kPrefixLimit);
    return Module_steps::JoinPersons(kPersons);
}

std::string ConjugatePast(TVerbRecord rec) {
    const std::string codes = Wrap.GetRuleCodes(rec.VerbType);
    const std::string_view own = rec.RuleString;
    const lexano::ShortString<20> stem = rec.Verb;
    ApplyRuleReplacement("3a", codes, rec.Verb);
    Module_steps::FillPersons(rec.Verb, kPersons);

    ReplaceInPersons("3b", codes, kSingular);
    ReplaceInPersons("3c", codes, kAllPersons & ~kSingular);
    AdjustStems("3u", codes, true);
    if (!Conj_ger::ApplyPersonList("3s", codes)) {
        const int set = Conj_ger::EndingSet("3p", codes);
        for (int n = 1; n <= kPersons; ++n) PersonForms[n] += Module_steps::SetEnding(Wrap, set, n);
    }
    Conj_ger::AddStemAlternatives("3f", own, stem);
    Conj_ger::AddStemAlternatives("3f", codes, stem);

    Separable::MovePrefixInPersons(own, kPersons, kPrefixLimit);
    KeepMaskedAlternatives(own);
    return Module_steps::JoinPersons(kPersons);
}

std::string ConjugateImperative(TVerbRecord rec) {
    return ImperativeOf(rec, Wrap.GetRuleCodes(rec.VerbType), ConjugatePresent);
}

std::string ImperativeOf(TVerbRecord rec, std::string_view typeCodes, lexano::OperationFn present) {
    rec.Variant = 0;
    const std::string own(rec.RuleString);
    const std::string forms = present(rec);
    std::string prefix;
    const bool separable = con_triv::GetRuleReplacement("0c", own, RuleFrom, RuleTo);
    if (separable) prefix = RuleTo.substr(0, kPrefixLimit);

    std::string w = con_triv::GetField(forms, 1);
    if (const int n = con_triv::RuleValue("5p", typeCodes); n > 0) {
        // Person n without its last letter (the ending "t"), the moved prefix behind it.
        w = con_triv::GetField(forms, n);
        if (separable) w = con_triv::ReplaceLast(w, " " + prefix, "");
        if (!w.empty()) w.pop_back();
        if (separable) w += " " + prefix;
    }

    Module_steps::FillPersons("", kPersons);
    if (con_triv::GetRuleReplacement("5b", typeCodes, RuleFrom, RuleTo))
        PersonForms[2] = Separable::ChangedStemBeforePrefix(rec.Verb, prefix, RuleFrom, RuleTo);
    else
        PersonForms[2] = w;
    return Module_steps::JoinPersons(kPersons);
}

}  // namespace Taiv_ned
