// Unit Conj_Esp: the small tables and spelling rules shared by the Spanish tense routines.
// Everything here is a plain function of its arguments; nothing writes the shared state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_list.h"
#include "core/language_module.h"

namespace Conj_Esp {

// The module's way to the core: ending table, pronoun rows, rule codes, verb lookup
// (reflexive affix "se", so 'lavar' also finds 'lavarse').
inline constexpr lexano::ModuleWrappers Wrap{lexano::lang::esp, "se"};

struct TInfinitiveEnding {
    std::string_view ending;
    uint8_t conjugationClass;
    uint8_t accented;
};
// Tested in this order; the plain ending of class c is row 2c - 1, the accented one row 2c.
inline constexpr TInfinitiveEnding InfinitiveEndings[6] = {
    {"ar", 1, 0}, {"ár", 1, 1}, {"er", 2, 0}, {"ér", 2, 1}, {"ir", 3, 0}, {"ír", 3, 1},
};

struct TPair {
    std::string_view from;
    std::string_view to;
};
// Index n is the pair of rule value n; index 0 is unused.
// "1a": the stem vowel of the stressed persons of the present.
inline constexpr TPair DiphthongPairs[10] = {
    {"", ""},    {"e", "ie"}, {"i", "ie"}, {"o", "ue"},  {"u", "ue"},
    {"e", "ie"}, {"o", "ue"}, {"o", "üe"}, {"o", "hue"}, {"e", "ye"},
};
// "1c": the first singular present stem; an empty from-part appends. Pair 5 replaces the
// stem's last letter whatever it is (so that 'argü' also gives 'arguy').
inline constexpr TPair FirstPersonPairs[9] = {
    {"", ""},    {"c", "zc"}, {"n", "ng"}, {"l", "lg"}, {"s", "sg"},
    {"u", "uy"}, {"", "ig"},  {"", "e"},   {"", "í"},
};
// "5b": the second singular imperative; an empty to-part deletes.
inline constexpr TPair ImperativePairs[5] = {
    {"", ""}, {"a", "e"}, {"ce", "z"}, {"ce", ""}, {"es", "sé"},
};

// The plain ("ar", "er", "ir") or accented ("ár", "ér", "ír") infinitive ending of a class;
// "" for a class outside 1 to 3.
std::string_view InfinitiveEnding(uint8_t conjugationClass, bool accented);

// The class (1 to 3) of the infinitive ending the verb ends with; 0 when it has none.
uint8_t ConjugationClass(std::string_view verb);
// 1 when the verb ends with "ár", "ér" or "ír", else 0.
uint8_t HasAccentedEnding(std::string_view verb);

// The plain vowel of an accented vowel; any other character unchanged.
uint8_t StripAccent(uint8_t c);

// stem + ending with the Spanish spelling rules: c/g/z/gu before a front vowel in class 1,
// c/g/gu/qu before a back vowel in classes 2 and 3, and the glide rule for an ending in
// "i" + vowel ('le' + 'ió' gives '+leyó', 'bull' + 'ió' gives '+bulló'). Each rule that
// fires puts "+" in front of the stem.
std::string AttachEnding(std::string_view stem, std::string_view ending, uint8_t conjugationClass);

// The voseo form of a second plural field (alternatives separated by ";"): classes 1 and 2
// lose the last plain "i" of each alternative ('habláis' gives 'hablás').
std::string VosForm(std::string_view field, uint8_t conjugationClass);
// The voseo imperative of a second plural imperative field ('hablad' gives 'hablá').
std::string VosImperative(std::string_view field, uint8_t conjugationClass);

}  // namespace Conj_Esp
