// Unit Taiv_Por: the Portuguese classifier and one routine per operation the core calls.
//
// A form is built from the stem (the infinitive without "-se" and its two-letter ending),
// the class (1 "-ar", 2 "-er"/"-ôr"/"-or", 3 "-ir"), the ending table, the rule codes of the
// verb's type (C_por), a few built-in cases by type, the options brazil and arcaico, and
// the verb's own rule string. Every routine takes the record by value and returns a form
// list: six "/"-ended fields for a finite tense, one for a nominal form. The routines write
// the shared work state of con_triv and are not reentrant.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_module.h"
#include "core/verb_record.h"

namespace Taiv_Por {

using lexano::TVerbRecord;

// The module's descriptor for the table in languages/modules.cpp.
const lexano::LanguageModule& Descriptor();

// The descriptor's hooks: how the core's dispatchers serve the language (profile_por.cpp) and
// the type guess for a verb the database lacks (guess_por.cpp).
const Taivuta::RoutingProfile& Routing();
const lexano::CompoundJoin& CompoundJoin();
int GuessType(std::string_view verb);

// Fills Verb (the stem in the spelling of the primary norm), VerbType, ConjugationClass,
// StemFlag, Reflexive and RuleString. VerbType 0: nothing is produced for the verb.
void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec);

// Present indicative (Variant 0) or subjunctive (Variant 1).
std::string ConjugatePresent(TVerbRecord rec);
// Imperative from the two presents; the first field is always empty.
std::string ConjugateImperative(TVerbRecord rec);
// Imperfect indicative.
std::string ConjugatePast(TVerbRecord rec);
// Variant 0 SubTense 1 the preterite; Variant 1 SubTense 0 the past subjunctive; Variant 1
// SubTense 1 the future subjunctive; Variant 0 SubTense 0 the simple pluperfect. The last
// three are built on the preterite's third plural.
std::string ConjugatePreterite(TVerbRecord rec);
// Future (SubTense 1) or conditional (SubTense 0); a reflexive pronoun stands inside.
std::string ConjugateFuture(TVerbRecord rec);
// The infinitive with its other norm's spelling as an alternative where it has one.
std::string BuildInfinitive(TVerbRecord rec);
// The personal infinitive, six persons.
std::string BuildExtraForms(TVerbRecord rec);
std::string BuildGerund(TVerbRecord rec);
std::string BuildPastParticiple(TVerbRecord rec);

}  // namespace Taiv_Por
