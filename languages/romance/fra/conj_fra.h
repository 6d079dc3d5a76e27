// Unit Conj_Fra: the French module's way to the core (rule codes, endings, verb lookup) and
// the spelling steps every French tense shares: the group of a type, the cut of the stem,
// the join of stem and ending, the circumflex. Plain functions of their arguments; only
// LookupVerb touches the shared state (through the core's lookup).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_list.h"
#include "core/language_module.h"
#include "core/short_string.h"

namespace Conj_Fra {

// Reflexive verbs are stored as "se laver"; 'laver' also finds them.
inline constexpr lexano::ModuleWrappers Wrap{lexano::lang::fra, "se "};

// The type's row of the rule-code table, through the core's lookup.
std::string GetRuleCodes(int type);
// Entry n (1-based) of the French ending table; "" outside it.
std::string GetEnding(int entry);

// a e i o u give â ê î ô û; every other letter comes back as it is.
uint8_t AddCircumflex(uint8_t letter);

// stem + ending with the spellings that keep the stem's sound before a back vowel:
// 'commenc' + 'ons' gives '+commençons', 'mang' + 'ons' '+mangeons', 'argu' + 'e' '+arguë'.
// The "+" of a change stands at the very front of the form.
std::string AttachEnding(std::string_view stem, std::string_view ending);

// The group of a type (1, 2, 3 or 4: the present endings); 0 for type 0 and above 126.
uint8_t ConjugationClass(int type);

// The verb's type from the verb database (or guessed from its ending); copies the verb's
// rule string (cut to 240). 0 when neither finds one.
int LookupVerb(uint8_t lang, std::string_view verb, lexano::ShortString<240>& ruleString);

// Whether the stem of a type leaves out the "oir" or "re" of its infinitive (types 52 to 72,
// 116, 125 and 126) rather than its last two letters.
bool CutsThree(int type);

// s without its last n letters; "" when it has no more.
inline std::string_view DropLast(std::string_view s, std::size_t n) {
    return s.substr(0, s.size() > n ? s.size() - n : 0);
}

// The French stem of the present, the passé simple and the past participle.
inline std::string_view Stem(std::string_view infinitive, int type) {
    return DropLast(infinitive, CutsThree(type) ? 3 : 2);
}

}  // namespace Conj_Fra
