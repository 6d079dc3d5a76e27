/*
 * Moves a verb's separable prefix from the front of its forms to behind them, and builds the past
 * participle from prefix codes in the verb's own rule string and the type's string. The person
 * routine splits every PersonForms slot with the same cutting step, while the participle routines
 * run start, prefix back in front, replacements, then extra readings. Each GetRuleReplacement call
 * overwrites the shared RuleFrom and RuleTo, so a value read from them is used before the next
 * lookup.
 */
#include "languages/shared/separable_prefix.h"

#include <algorithm>
#include <iterator>

#include "core/con_triv.h"
#include "languages/shared/module_steps.h"

namespace Separable {

std::string SplitSeparablePrefix(std::string_view forms, std::string_view prefix) {
    std::string result;
    // Room for about four alternatives, each gaining the prefix, a space and a separator; more
    // only cost a reallocation.
    result.reserve(forms.size() + 4 * (prefix.size() + 2));
    std::size_t start = 0;
    for (;;) {
        // Alternatives may end at ";" or "/", but all are rejoined with ";", so 'anfange/anfang'
        // with prefix 'an' gives 'fange an;fang an'. A trailing separator leaves a last empty
        // alternative that becomes " " + prefix.
        const std::size_t end = forms.find_first_of(";/", start);
        std::string_view alternative = forms.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // The cut is capped at the alternative's length, so a shorter alternative becomes empty
        // instead of throwing.
        alternative.remove_prefix(std::min(prefix.size(), alternative.size()));
        if (start != 0) result += ';';
        result.append(alternative);
        result += ' ';
        result.append(prefix);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return result;
}

void MovePrefixInPersons(std::string_view ownCodes, int persons, std::size_t prefixLimit) {
    using con_triv::PersonForms;
    // Slot 0 of PersonForms is unused, hence size minus one; persons of 0 or less touches no slot.
    const int count = std::min(persons, static_cast<int>(std::size(PersonForms)) - 1);
    if (con_triv::GetRuleReplacement("0c", ownCodes, con_triv::RuleFrom, con_triv::RuleTo)) {
        const std::string prefix = con_triv::RuleTo.substr(0, prefixLimit);
        for (int n = 1; n <= count; ++n)
            PersonForms[n] = SplitSeparablePrefix(PersonForms[n], prefix);
    }
    // 0e runs after 0c, on the forms 0c has already left in the slots.
    if (con_triv::GetRuleReplacement("0e", ownCodes, con_triv::RuleFrom, con_triv::RuleTo)) {
        const std::string prefix = con_triv::RuleTo.substr(0, prefixLimit);
        for (int n = 1; n <= count; ++n) {
            // The joined form is copied first because the slot is overwritten with both readings,
            // joined first and split second.
            std::string both(PersonForms[n]);
            both += ';';
            both += SplitSeparablePrefix(PersonForms[n], prefix);
            PersonForms[n] = both;
        }
    }
}

ParticipleStart StartParticiple(std::string_view stem, std::string_view ownCodes,
                                std::string_view ge) {
    using con_triv::RuleTo;
    ParticipleStart start;
    // The separable prefix comes off the stem here and BuildParticiple puts it back in front:
    // 'aufhelf' with 0c 'auf' and ge 'ge' gives 'gehelf', then 'aufgehelf'.
    if (con_triv::GetRuleReplacement("0c", ownCodes, con_triv::RuleFrom, RuleTo)) {
        start.separable = RuleTo;
        stem.remove_prefix(std::min(RuleTo.size(), stem.size()));
    }
    // A RuleValue of -1 is taken as no 0e code; a verb with 0e gets neither ge nor an inseparable
    // prefix here.
    if (con_triv::RuleValue("0e", ownCodes) == -1) {
        if (con_triv::GetRuleReplacement("0d", ownCodes, con_triv::RuleFrom, RuleTo)) {
            start.text = RuleTo;
            // As many leading stem characters as 0d's to-part holds are dropped, so the
            // inseparable prefix is not written twice.
            stem.remove_prefix(std::min(RuleTo.size(), stem.size()));
            start.inseparable = true;
        } else {
            start.text = ge;
        }
    }
    start.text += stem;
    return start;
}

void AddParticipleReadings(lexano::TFormString& participle, std::string_view ownCodes,
                           std::string_view typeCodes, std::string_view ge) {
    using con_triv::RuleFrom;
    using con_triv::RuleTo;
    // 0e's to-part gives only the length at which ge goes; 'omkeer' with prefix 'om' and ge 'ge'
    // gives 'omgekeer'.
    if (con_triv::GetRuleReplacement("0e", ownCodes, RuleFrom, RuleTo) &&
        con_triv::RuleValue("0d", ownCodes) == -1) {
        std::string joined = participle.substr(0, 30);
        // The insert position is capped at the text's length, so a prefix longer than the
        // participle puts ge at the end.
        joined.insert(std::min<std::size_t>(RuleTo.size(), joined.size()), ge);
        participle += ';';
        participle += joined;
    }
    if (con_triv::GetRuleReplacement("4b", ownCodes, RuleFrom, RuleTo)) {
        participle += ';';
        participle += RuleTo;
    } else if (con_triv::GetRuleReplacement("4b", typeCodes, RuleFrom, RuleTo)) {
        const std::string other = con_triv::ReplaceLast(participle, RuleFrom, RuleTo);
        participle += ';';
        participle += other;
    }
}

std::string BuildParticiple(std::string_view stem, std::string_view ownCodes,
                            std::string_view typeCodes, std::string_view ge) {
    ParticipleStart start = StartParticiple(stem, ownCodes, ge);
    lexano::TFormString& p = start.text;
    if (!start.separable.empty()) p.insert(0, start.separable.substr(0, 30));
    // Each of the three replacements works on the result of the one before, in this order.
    Module_steps::ApplyRuleReplacement("4c", typeCodes, p);
    Module_steps::ApplyRuleReplacement("4a", ownCodes, p);
    Module_steps::ApplyRuleReplacement("4a", typeCodes, p);
    AddParticipleReadings(p, ownCodes, typeCodes, ge);
    std::string text(p);
    text += '/';
    return text;
}

std::string ChangedStemBeforePrefix(std::string_view stem, std::string_view prefix,
                                    std::string_view from, std::string_view to) {
    // 'aufhelf' with prefix 'auf', from 'e' and to 'i' gives 'helf', then 'hilf', then 'hilf auf';
    // the stem left after the prefix is cut to 30 characters.
    if (!prefix.empty()) stem.remove_prefix(std::min(prefix.size(), stem.size()));
    std::string text = con_triv::ReplaceLast(stem.substr(0, 30), from, to);
    if (!prefix.empty()) {
        text += ' ';
        text.append(prefix);
    }
    return text;
}

}  // namespace Separable
