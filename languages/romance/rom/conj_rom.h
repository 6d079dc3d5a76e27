// Unit Conj_Rom: the lookups of the Romanian module, the infinitive-ending classes and the
// spelling rule that joins a stem and an ending. Plain functions; nothing writes the shared
// state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_list.h"
#include "core/language_module.h"

namespace Conj_Rom {

// The module's way to the core: ending table, pronoun rows, rule codes, verb lookup. A
// reflexive verb is stored as "se " + verb, so 'spåla' also finds 'se spåla'.
inline constexpr lexano::ModuleWrappers Wrap{lexano::lang::rom, "se"};

struct TInfinitiveEnding {
    std::string_view ending;
    uint8_t conjugationClass;
};
// All rows are tried in order and the last one that matches wins, so "ea" beats "a".
inline constexpr TInfinitiveEnding InfinitiveEndings[6] = {
    {"a", 1}, {"å", 1}, {"ea", 2}, {"e", 3}, {"i", 4}, {"î", 5},
};

// The class (1 to 5) of the infinitive ending the verb ends with; 0 when it has none.
uint8_t ConjugationClass(std::string_view verb);

// The infinitive ending of a class ("a", "ea", "e", "i", "î"); "" outside 1 to 5.
std::string_view ClassEnding(uint8_t conjugationClass);

// stem + ending with the Romanian spelling rules: in class 1 a stem in "c" keeps its sound
// before a front vowel ('mânc' + 'i' gives 'mânc+hi'); a stem in "t" softens before "i"
// ('bat' + 'i' gives '+baTi').
std::string AttachEnding(std::string_view stem, std::string_view ending, uint8_t conjugationClass);

// Entry n of the Romanian ending table; "" outside it.
std::string Ending(int n);

}  // namespace Conj_Rom
