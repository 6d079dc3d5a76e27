// Unit Conj_ita: the infinitive endings, the spelling rule that joins a stem and an ending,
// and the module's way to the core's tables and verb lookup. Plain functions of their
// arguments; nothing here writes the shared state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_list.h"
#include "core/language_module.h"
#include "core/short_string.h"

namespace Conj_ita {

// Ending table, pronoun rows (127 to 132, reflexive 133 to 138), rule codes and the verb
// lookup under the reflexive affix "si" (so 'lavare' also finds 'lavarsi').
inline constexpr lexano::ModuleWrappers Wrap{lexano::lang::ita, "si"};

struct TInfinitiveEnding {
    std::string_view ending;
    uint8_t conjugationClass;
};
// All four are tested and the last that matches wins; the class-c ending is row c - 1
// ("rre" gives class 2 but is never a class's own ending).
inline constexpr TInfinitiveEnding InfinitiveEndings[4] = {
    {"are", 1}, {"ere", 2}, {"ire", 3}, {"rre", 2}};

// The class of the infinitive: 1 "are", 2 "ere" and "rre", 3 "ire"; 0 for none of them.
uint8_t ConjugationClass(std::string_view infinitive);

// The ending that class c (1 to 3) gives back to a stem; "" for any other class.
std::string_view ClassEnding(uint8_t conjugationClass);

// stem + ending, keeping the sound of the stem's last consonant: in class 1 before a front
// vowel c > ch, g > gh, and ci, gi, gli lose their i (cerc-i '+cerchi', mangi-iamo
// '+mangiamo'); in classes 2 and 3 before any other letter c > ci (cuc-o '+cucio'). A change
// puts "+" in front of the whole text.
std::string AttachEnding(std::string_view stem, std::string_view ending, uint8_t conjugationClass);

// The verb's type from the database or the guess by ending (0 when neither knows it); its
// own rule codes go into ruleString.
int LookupVerb(uint8_t lang, std::string_view verb, lexano::ShortString<240>& ruleString);

}  // namespace Conj_ita
