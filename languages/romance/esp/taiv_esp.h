// Unit Taiv_esp: the Spanish classifier and one routine per operation the core calls.
//
// A verb is conjugated from its stem (the infinitive without "se" and without its two-letter
// ending), its class (1 "-ar", 2 "-er", 3 "-ir"), the Spanish ending table and the rule codes
// of its type (C_esp). Every routine takes the record by value and returns a form list: six
// "/"-ended fields for a finite tense, one for a nominal form. The routines write the shared
// work state of con_triv (WorkText, RuleFrom, RuleTo) and are not reentrant.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_module.h"
#include "core/verb_record.h"

namespace Taiv_esp {

using lexano::TVerbRecord;

// The module's descriptor for the table in languages/modules.cpp.
const lexano::LanguageModule& Descriptor();

// The descriptor's hooks: how the core's dispatchers serve the language (profile_esp.cpp) and
// the type guess for a verb the database lacks (guess_esp.cpp).
const Taivuta::RoutingProfile& Routing();
const lexano::CompoundJoin& CompoundJoin();
int GuessType(std::string_view verb);

// Fills Verb (the stem), VerbType, ConjugationClass, StemFlag, Reflexive and RuleString.
// VerbType 0 means that nothing is produced for the verb.
void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec);

// Present indicative (Variant 0) or subjunctive (Variant 1).
std::string ConjugatePresent(TVerbRecord rec);
// Imperative: the first field is always empty.
std::string ConjugateImperative(TVerbRecord rec);
// Imperfect indicative.
std::string ConjugatePast(TVerbRecord rec);
// Preterite (Variant 0), past subjunctive (Variant 1, SubTense 0) or future subjunctive
// (Variant 1, SubTense 1), the subjunctives built on the preterite's third plural.
std::string ConjugatePreterite(TVerbRecord rec);
// Future (SubTense 1) or conditional (SubTense 0).
std::string ConjugateFuture(TVerbRecord rec);
std::string BuildInfinitive(TVerbRecord rec);
std::string BuildGerund(TVerbRecord rec);
std::string BuildPastParticiple(TVerbRecord rec);

// Per person (index 1 to 6; 0 unused): the letters at the end of an imperative form that
// are skipped before the search for the vowel that takes the written accent when an
// enclitic pronoun follows.
inline constexpr uint8_t EncliticAccentOffsets[7] = {0, 0, 1, 1, 3, 2, 2};
// Per person: the letters that follow "ra" in the ending of the past subjunctive in "ra".
inline constexpr uint8_t RaOffsets[7] = {0, 0, 1, 0, 3, 2, 1};

}  // namespace Taiv_esp
