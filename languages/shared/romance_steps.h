// Namespace Romance_steps: the accent routines and the person-by-person steps that the
// Catalan and Occitan tense routines share. Each module passes its own rule codes, its own
// remembered vowel and its own person slots; nothing here reads a language id.
//
// The slots are any ShortString<N> array indexed 1 to 6 (0 unused), so a routine's 36-letter
// rows and the shared PersonForms go through the same code.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "core/short_string.h"

namespace Romance_steps {

inline constexpr int kPersons = 6;

// The last character of s found in "áéíóúàèìòù" (one character), or "" when there is none.
std::string LastAccentedVowel(std::string_view s);

// form with the last occurrence of the accented vowel made plain ("è" in 'conèix' gives
// 'coneix'); any other vowel, or an empty one, leaves form unchanged.
std::string UnaccentVowel(std::string_view form, std::string_view vowel);

// The stem a tense routine works on: when the type's codes hold "0p", the stem without the
// accent of the vowel the classifier remembered, cut to 30 characters.
template <std::size_t N>
void UnaccentStem(lexano::ShortString<N>& stem, std::string_view typeCodes, std::string_view vowel) {
    if (con_triv::RuleValue("0p", typeCodes) >= 0) stem = UnaccentVowel(stem, vowel);
}

// Reads key's {from>to} of rules into from/to; false (and both emptied) when key is absent.
inline bool ReadPair(std::string_view key, std::string_view rules, lexano::TFormString& from,
                     lexano::TFormString& to) {
    return con_triv::GetRuleReplacement(key, rules, from, to);
}

// Replace: slot p := ReplaceLast(slot p, from, to) for each person p of `persons`.
template <class Slot, std::size_t K>
void ReplaceIn(Slot* slots, const int (&persons)[K], std::string_view from, std::string_view to) {
    for (int p : persons) slots[p] = con_triv::ReplaceLast(slots[p], from, to);
}
template <class Slot>
void ReplaceInAll(Slot* slots, std::string_view from, std::string_view to) {
    for (int p = 1; p <= kPersons; ++p) slots[p] = con_triv::ReplaceLast(slots[p], from, to);
}

// Person-list replacement {from>list}: person i becomes the alternatives of field i of list,
// each the stem with from replaced by it, joined by ";". An empty field gives the stem with
// from removed. The slot's length cut is taken before the leading ";" goes, so a person
// keeps at most N - 1 characters.
template <std::size_t N>
void ReplaceFromList(lexano::ShortString<N>* slots, std::string_view stem, std::string_view from,
                     std::string_view list) {
    lexano::ShortString<N> built;
    for (int p = 1; p <= kPersons; ++p) {
        const std::string field = con_triv::GetField(list, p);
        const int count = con_triv::SubFieldCount(field);
        built.clear();
        for (int k = 1; k <= count; ++k) {
            built += ';';
            built += con_triv::ReplaceLast(stem, from, con_triv::GetSubField(field, k));
        }
        slots[p] = std::string_view(built).substr(built.empty() ? 0 : 1);
    }
}

// Added alternative {from>to}: each person's form gets ";" and itself with from replaced.
template <class Slot>
void AddAlternative(Slot* slots, std::string_view from, std::string_view to) {
    for (int p = 1; p <= kPersons; ++p) {
        const std::string changed = con_triv::ReplaceLast(slots[p], from, to);
        slots[p] += ';';
        slots[p] += changed;
    }
}

// Added list alternative {from>list}: person i gets ";" and the stem with from replaced by
// field i of list.
template <class Slot>
void AddListAlternative(Slot* slots, std::string_view stem, std::string_view from,
                        std::string_view list) {
    for (int p = 1; p <= kPersons; ++p) {
        slots[p] += ';';
        slots[p] += con_triv::ReplaceLast(stem, from, con_triv::GetField(list, p));
    }
}

// "P1/P2/.../P6/", built in the shared WorkText and returned as a copy.
template <class Slot>
std::string Join(const Slot* slots) {
    std::string& text = con_triv::WorkText;
    text.clear();
    for (int p = 1; p <= kPersons; ++p) {
        text += slots[p];
        text += '/';
    }
    return text;
}

}  // namespace Romance_steps
