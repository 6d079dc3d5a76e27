// The German present, indicative and (Variant 1) subjunctive, and the imperative built on
// it.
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

void Indicative(std::string_view codes) {
    ReplaceInPersons("1b", codes, Persons(2) | Persons(3));
    ReplaceInPersons("1g", codes, Persons(1) | Persons(2) | Persons(3));
    ReplaceInPersons("1c", codes, Persons(1));
    ReplaceInPersons("1d", codes, Persons(5));
    if (!Conj_ger::ApplyPersonList("1s", codes))
        Conj_ger::AppendEndings(Conj_ger::EndingSet("1p", codes));
    AddReplacedAlternative("1e", codes, Persons(2));
    // "1f"{from>list}: 2sg and 3sg get a second form from fields 1 and 2 of the list.
    if (con_triv::GetRuleReplacement("1f", codes, RuleFrom, RuleTo)) {
        for (int n = 2; n <= 3; ++n)
            Conj_ger::AddAlternative(n, con_triv::ReplaceLast(PersonForms[n], RuleFrom,
                                                              con_triv::GetField(RuleTo, n - 1)));
    }
    AddReplacedAlternative("1h", codes, Persons(1));
}

void Subjunctive(std::string_view codes) {
    ReplaceInPersons("1c", codes, kAllPersons);
    if (!Conj_ger::ApplyPersonList("1t", codes))
        Conj_ger::AppendEndings(Conj_ger::EndingSet("1q", codes));
    AddReplacedAlternative("1h", codes, Persons(1) | Persons(2) | Persons(3));
}

// The prefix that the imperative keeps behind the form: the verb's own separable prefix,
// or the one it uses both ways; "" when it has neither.
std::string MovedPrefix(std::string_view own) {
    if (con_triv::GetRuleReplacement("0c", own, RuleFrom, RuleTo) ||
        con_triv::GetRuleReplacement("0e", own, RuleFrom, RuleTo))
        return std::string(RuleTo);
    return std::string();
}

// Calls f(alternative) for each ";"-alternative of `form` with a moved prefix (" " + p at
// its end) taken off, and joins what f returns with ";", the prefix put back behind each.
template <class F>
std::string EachAlternative(std::string_view form, std::string_view prefix, F f) {
    std::string tail;
    if (!prefix.empty()) {
        tail = ' ';
        tail += prefix;
    }
    std::string result;
    result.reserve(form.size() + 8);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = form.find(';', start);
        std::string_view a = form.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const bool moved =
            !tail.empty() && a.size() >= tail.size() && a.substr(a.size() - tail.size()) == tail;
        if (moved) a.remove_suffix(tail.size());
        if (start != 0) result += ';';
        result += f(a);
        if (moved) result += tail;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return result;
}

}  // namespace

std::string ConjugatePresent(TVerbRecord rec) {
    const std::string codes = Conj_ger::Wrap.GetRuleCodes(rec.VerbType);
    ApplyRuleReplacement("1a", codes, rec.Verb);
    Conj_ger::FillPersons(rec.Verb);
    if (rec.Variant == 0)
        Indicative(codes);
    else
        Subjunctive(codes);
    Separable::MovePrefixInPersons(rec.RuleString, kPersons);
    return Conj_ger::JoinPersons();
}

std::string ConjugateImperative(TVerbRecord rec) {
    const std::string codes = Conj_ger::Wrap.GetRuleCodes(rec.VerbType);
    const std::string own(rec.RuleString);
    rec.Variant = 0;
    const std::string present = ConjugatePresent(rec);
    const std::string prefix = MovedPrefix(own);

    // "5p" n: the 2sg imperative is present person n without its last letter (sieht: sieh),
    // the moved prefix left behind it (sieht an: sieh an).
    std::string w = con_triv::GetField(present, 1);
    if (const int n = con_triv::RuleValue("5p", codes); n > 0) {
        w = EachAlternative(con_triv::GetField(present, n), prefix, [](std::string_view a) {
            return std::string(a.substr(0, a.empty() ? 0 : a.size() - 1));
        });
    }

    Conj_ger::FillPersons("");
    if (con_triv::GetRuleReplacement("5b", codes, RuleFrom, RuleTo)) {
        // The stem changed (helf: hilf); a separable prefix goes behind it.
        const bool separable = con_triv::RuleValue("0c", own) != -1;
        PersonForms[2] = Separable::ChangedStemBeforePrefix(
            rec.Verb, separable ? std::string_view(prefix) : std::string_view(), RuleFrom, RuleTo);
    } else {
        PersonForms[2] = w;
    }

    // "5c" adds the short form (gehe: geh). It changes each alternative on its own and
    // leaves a moved prefix alone, so that "gehe weg" gives "geh+ weg", not "gehe w+g".
    if (con_triv::GetRuleReplacement("5c", codes, RuleFrom, RuleTo)) {
        const std::string from(RuleFrom), to(RuleTo);
        Conj_ger::AddAlternative(
            2, EachAlternative(PersonForms[2], prefix, [&from, &to](std::string_view a) {
                return con_triv::ReplaceLast(a, from, to);
            }));
    }
    return Conj_ger::JoinPersons();
}

}  // namespace Taiv_ger
