// Unit Taiv_ned: the Dutch classifier and tense routines (language 24).
//
// The classifier leaves the stem in Verb (the verb without its infinitive ending). Every
// operation takes its own copy of the record and returns the form list: six "/"-terminated
// persons for a finite tense, one field for a nominal form. A separable prefix (own code
// "0c"{>p}) moves behind the finite forms and takes "ge" after it in the participle; an
// inseparable one ("0d"{>p}) replaces "ge"; one used both ways ("0e"{>p}) gives both
// readings. The core builds the perfect forms from "hebben" or "zijn" (AuxChoice) and
// BuildPastParticiple.
//
// Not reentrant: the routines write the shared PersonForms, WorkText, RuleFrom and RuleTo.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_list.h"
#include "core/language_module.h"
#include "core/verb_record.h"

namespace Taiv_ned {

using lexano::TVerbRecord;

// Dutch is language 24 and has no reflexive affix.
inline constexpr lexano::ModuleWrappers Wrap{lexano::lang::ned, ""};

// The last vowel of s (from "@", a, o, u, y, e, i and their accented forms) written twice
// after a "+": nem gives n+eem. s without a vowel comes back as it is.
std::string DoubleLastVowel(std::string_view s);
// stem + ending, except that a stem ending in "t" takes the ending "t" as "+" (zet: zet+).
lexano::TFormString AttachEnding(std::string_view stem, std::string_view ending);
// Every alternative of `forms` with its prefix moved behind it: "opbel" gives "bel op".
std::string SplitSeparablePrefix(std::string_view forms, std::string_view prefix);

// Type from the verb database (or the core's guess); the stem in Verb; AuxChoice 1
// "hebben", 2 "zijn", 3 both.
void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec);

std::string BuildInfinitive(TVerbRecord rec);
// The present; the variant flag makes no difference.
std::string ConjugatePresent(TVerbRecord rec);
std::string ConjugatePast(TVerbRecord rec);
// "zal" ... + infinitive when SubTense is not 0 (future), "zou" ... when it is 0
// (conditional).
std::string ConjugateFuture(TVerbRecord rec);
// The infinitive + "d" (werkend).
std::string BuildPresentParticiple(TVerbRecord rec);
std::string BuildPastParticiple(TVerbRecord rec);
// Only the second person singular is filled.
std::string ConjugateImperative(TVerbRecord rec);

// The imperative as Dutch builds it, for any module whose codes read the same way: the 1sg
// of `present` (or, with "5p" n in `typeCodes`, person n without its last letter), or the
// stem changed by "5b"; a separable prefix stays behind it. Afrikaans uses it.
std::string ImperativeOf(TVerbRecord rec, std::string_view typeCodes, lexano::OperationFn present);

// How the core's dispatchers serve Dutch (profile_ned.cpp): the routing profile and the
// compound join with "hebben" or "zijn".
const Taivuta::RoutingProfile& Routing();
const lexano::CompoundJoin& CompoundJoin();
// The type of a verb the database lacks, from its ending (guess_ned.cpp); 0 for none.
int GuessType(std::string_view verb);

// The module's entry in the core's table of languages.
const lexano::LanguageModule& Descriptor();

}  // namespace Taiv_ned
