// Unit Taiv_afr: the Afrikaans classifier and tense routines (language 67).
//
// The verb does not inflect for person: every finite tense gives the same form in all six
// fields, and the stem is the verb itself (no ending is cut). The variant flag selects the
// subjunctive of the present and the past. The core builds the perfect of the present and
// the past from "hê" or "wees" (AuxChoice) and the participle; the future and the
// conditional perfect are built here ("sal gewerk het"). Separable prefixes move behind the
// finite forms as in Dutch.
//
// Not reentrant: the routines write the shared PersonForms, WorkText, RuleFrom and RuleTo.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_list.h"
#include "core/language_module.h"
#include "core/verb_record.h"

namespace Taiv_afr {

using lexano::TVerbRecord;

// Afrikaans is language 67 and has no reflexive affix.
inline constexpr lexano::ModuleWrappers Wrap{lexano::lang::afr, ""};

// Every alternative of `forms` with its prefix moved behind it: "opstaan" gives "staan op".
std::string SplitSeparablePrefix(std::string_view forms, std::string_view prefix);

// Type from the verb database (or GuessType: "eer" gives 2); AuxChoice 1 "hê",
// 2 "wees", 3 both.
void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec);

std::string BuildInfinitive(TVerbRecord rec);
// Variant 1 gives the subjunctive.
std::string ConjugatePresent(TVerbRecord rec);
std::string ConjugatePast(TVerbRecord rec);
// "sal" (SubTense not 0) or "sou" (SubTense 0) + the infinitive; with Compound, + the
// participle + " het".
std::string ConjugateFuture(TVerbRecord rec);
std::string BuildPastParticiple(TVerbRecord rec);
std::string BuildPresentParticiple(TVerbRecord rec);
// Only the second person singular is filled.
std::string ConjugateImperative(TVerbRecord rec);

// How the core's dispatchers serve Afrikaans (profile_afr.cpp): the routing profile and the
// compound join with "hê" or "wees".
const Taivuta::RoutingProfile& Routing();
const lexano::CompoundJoin& CompoundJoin();
// The type of a verb the database lacks, from its ending (guess_afr.cpp): "eer" gives 2,
// anything else 0.
int GuessType(std::string_view verb);

// The module's entry in the core's table of languages.
const lexano::LanguageModule& Descriptor();

}  // namespace Taiv_afr
