// Unit Conj_Cat: the Catalan way to the core (ending table, rule codes, lookup under the
// reflexive affix "'s"), the conjugation class of an infinitive and the attachment of an
// ending with the Catalan spelling rules. Nothing here writes the shared state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_list.h"
#include "core/language_module.h"

namespace Conj_Cat {

inline constexpr lexano::ModuleWrappers Wrap{lexano::lang::cat, "'s"};

// Entry n of the Catalan ending table, read once per process; "" outside 1 to 120.
const std::string& Ending(int n);

// 1 "ar", 2 "er", 6 "ur", 3 "ir", 4 "re", 0 anything else.
uint8_t ConjugationClass(std::string_view verb);

// stem + ending with the spelling rules of the class: in class 1 c/g/j/ç before e or i
// ('toc' + 'i' gives 'toqu+i'), gu/qu before e or i ('averigu' + 'i' gives 'averigü+i') and
// the diaeresis of an "i" after a vowel ('cre' + 'i' gives 'cre+ï'); in classes 2 to 5 g
// before a back vowel ('fug' + 'o' gives '+fujo') and the same diaeresis. Classes 0 and 6
// join the two unchanged.
std::string AttachEnding(std::string_view stem, std::string_view ending, uint8_t conjugationClass);

}  // namespace Conj_Cat
