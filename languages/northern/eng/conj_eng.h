// Unit Conj_eng: the English module's link to the core (one wrapper constant) and the small
// spelling helpers its tense routines share.
//
// Not reentrant: ApplyNorm and the routines that use these helpers write the shared
// PersonForms, RuleFrom and RuleTo of con_triv.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "core/language_list.h"
#include "core/language_module.h"
#include "languages/shared/module_kit.h"

namespace Conj_eng {

// English is language 20 and has no reflexive affix.
inline constexpr lexano::ModuleWrappers Wrap{lexano::lang::eng, ""};

// A finite English tense has six persons: 1sg, 2sg, 3sg, 1pl, 2pl, 3pl.
inline constexpr int kPersons = Module_kit::kPersons;

// The verb type of "be" (person lists, archaic subjunctive forms, "being").
inline constexpr uint8_t kTypeBe = 7;

// Whether the last consonant of a short word is written twice before an ending
// (stop, stopped; begin, beginning).
bool DoublesFinalConsonant(std::string_view word);

// The form list with its alternatives labelled "(U)" and "(E)" ordered or dropped by
// OptEngNorm: 0 keeps only the "(E)" forms, 1 puts them first, 2 puts the "(U)" forms first,
// 3 or more keeps only the "(U)" forms. A kept label gets a blank in front of it. Uses
// PersonForms as scratch; a list longer than PersonForms holds is cut to what it holds.
std::string ApplyNorm(std::string_view list);

// The text with its last letter written again after a "+" (stop -> stop+p); an empty text
// gives "+".
std::string WithLastDoubled(std::string_view s);

// The two forms of a verb that may double its final consonant: s + ending + ";" + s with its
// last letter written again + ending (traveled;travel+led).
std::string PlainAndDoubled(std::string_view s, std::string_view ending);

// The second ";"-alternative of s, ";", the first (the own codes "2x" and "3x").
std::string FirstTwoSwapped(std::string_view s);

}  // namespace Conj_eng
