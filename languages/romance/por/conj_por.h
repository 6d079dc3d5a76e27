// Unit Conj_Por: the Portuguese tables and helpers the tense routines share: the infinitive
// endings and classes, the ending attachment with its spelling rules and the European and
// Brazilian "ôo", the enclitic pronouns, the vowel-stem types and the "nsi" replacement.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_list.h"
#include "core/language_module.h"
#include "languages/shared/romance_spelling.h"

namespace Conj_Por {

// The module's way to the core (reflexive affix "-se": 'lavar' also finds 'lavar-se').
inline constexpr lexano::ModuleWrappers Wrap{lexano::lang::por, "-se"};

struct TInfinitiveEnding {
    std::string_view ending;
    uint8_t conjugationClass;
};
// Tested in this order, the last match winning; entries 1 to 3 are the endings of classes
// 1 to 3, entries 4 and 5 those of the type of 'pôr'.
inline constexpr TInfinitiveEnding InfinitiveEndings[5] = {
    {"ar", 1}, {"er", 2}, {"ir", 3}, {"ôr", 2}, {"or", 2},
};

// Per person (1 to 6; 0 unused): what "nsi" becomes in verb type 92.
inline constexpr std::string_view NsiReplacements[7] = {"",     "mmim", "nti", "nsi",
                                                        "nnos", "nvos", "nsi"};

// The spelling profile the shared Romance steps run with.
extern const Romance_spelling::TSpellingProfile Profile;

// The brazil option as the routines read it: 0 to 3; any larger value (the setter keeps a
// low byte) reads as the shipped 1.
uint8_t Brazil();

// "ar", "er" or "ir" for classes 1 to 3; "" for any other class.
std::string_view InfinitiveEnding(uint8_t conjugationClass);
// The class of the infinitive's ending (1 to 3); 0 when it has none of the five.
uint8_t ConjugationClass(std::string_view infinitive);
// Types whose stem ends in a vowel that takes the accent of the ending: 17, 25, 44, 56, 66,
// 70.
bool IsVowelStemType(uint8_t type);

// stem + ending with the spelling rules (see Romance_spelling::AttachEnding).
std::string AttachEnding(std::string_view stem, std::string_view ending, uint8_t conjugationClass,
                         std::string_view rules);
std::string PronounIfReflexive(uint8_t reflexive, uint8_t person);
std::string AttachPronoun(std::string_view form, uint8_t reflexive, uint8_t person);

// Verb type 92: each person from `first` to 6 gets "*" and its "nsi" replaced; persons
// before `first` are left empty. Writes PersonForms and WorkText.
std::string ReplaceNsi(std::string_view forms, uint8_t first);

}  // namespace Conj_Por
