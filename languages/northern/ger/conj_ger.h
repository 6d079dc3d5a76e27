// Unit Conj_ger: the German module's link to the core (one wrapper constant), the
// separable-prefix split and the small rule steps its tense routines share.
//
// Not reentrant: the routines that use these helpers write the shared PersonForms,
// WorkText, RuleFrom and RuleTo of con_triv.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "core/language_list.h"
#include "core/language_module.h"
#include "languages/shared/module_steps.h"

namespace Conj_ger {

// German is language 22 and has no reflexive affix: "sich " is taken off the verb by the
// classifier before the lookup.
inline constexpr lexano::ModuleWrappers Wrap{lexano::lang::ger, ""};

// A finite German tense has six persons: 1sg, 2sg, 3sg, 1pl, 2pl, 3pl.
inline constexpr int kPersons = 6;

// Every alternative of `forms` with its first length(prefix) characters moved behind it
// after a blank: "anfange" gives "fange an". The language-neutral routine of
// languages/shared/separable_prefix.h.
std::string SplitSeparablePrefix(std::string_view forms, std::string_view prefix);

// The stem as the classifier leaves it: the verb without its infinitive ending, "en" or
// the type's "0d"{x>}, then changed by the verb's own "0x". A verb shorter than its ending
// leaves an empty stem. Dutch shares it.
void CutInfinitiveEnding(std::string_view typeCodes, lexano::TVerbRecord& rec);
// The infinitive: `front` + the stem (changed by the verb's own "0a") + the ending ("en" or
// the type's "0d"{x>}) + "/". Dutch shares it.
std::string InfinitiveOf(std::string_view typeCodes, lexano::TVerbRecord rec,
                         std::string_view front = {});

// The lower-case letter of a code page 1252 byte: A-Z, À-Þ (without ×) and Š, Œ, Ž, Ÿ get
// their small letters; every other byte, ß included, stays. Fixed, whatever the machine's
// locale says.
unsigned char LowerCase1252(unsigned char c);

// Ending n (person 1 to 6) of ending set k of the ending table: entry 6(k-1)+n. A set below
// 1 reads set 1; a set past the table reads "".
std::string Ending(int set, int person);

// The ending set that `code` ("1p", "1q", "3p", "3q") names in `codes`; 1 when the code is
// absent or its number is below 1.
int EndingSet(std::string_view code, std::string_view codes);

using Module_steps::ApplyRuleReplacement;
using Module_steps::HasCode;

// A set of persons as a bit mask: Persons(2) | Persons(3) names 2sg and 3sg.
constexpr unsigned Persons(int n) {
    return 1u << n;
}
inline constexpr unsigned kAllPersons = 0x7Eu;  // persons 1 to 6

// PersonForms[n] := PersonForms[n] + ";" + alternative.
void AddAlternative(int n, std::string_view alternative);
// When `code`{from>to} is in `rules`: every person of the mask := its form with the last
// from replaced by to.
void ReplaceInPersons(std::string_view code, std::string_view rules, unsigned persons);
// When `code`{from>to} is in `rules`: every person of the mask gets a further alternative,
// its form with the last from replaced by to.
void AddReplacedAlternative(std::string_view code, std::string_view rules, unsigned persons);
// `code`{from>list}: person n := its form with from replaced by field n of the list, for
// persons 1 to 6. Returns whether the code was there.
bool ApplyPersonList(std::string_view code, std::string_view rules);
// `code`{from>list}: persons 1 to the number of list fields (at most 6) get a further
// alternative, `stem` with from replaced by the field (backte beside buk).
void AddStemAlternatives(std::string_view code, std::string_view rules, std::string_view stem);
// Person n := its form + ending n of `set`, for persons 1 to 6.
void AppendEndings(int set);

// PersonForms[1..count] := form.
inline void FillPersons(std::string_view form, int count = kPersons) {
    Module_steps::FillPersons(form, count);
}
// PersonForms[1] + "/" + ... + PersonForms[count] + "/", built in WorkText.
inline std::string JoinPersons(int count = kPersons) {
    return Module_steps::JoinPersons(count);
}

}  // namespace Conj_ger
