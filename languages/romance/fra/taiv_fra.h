// Unit Taiv_Fra: the French classifier and one routine per operation the core calls.
//
// A form is built from the stem cut from the infinitive (Conj_Fra::Stem), the ending row of
// the group or the tense, the rule codes of the verb's type (C_fra) and a few built-in cases
// of single types. Only the classifier and the nominal forms read the verb's own rule string.
// Every routine takes the record by value and returns a form list: six "/"-ended fields for
// a finite tense, one for a nominal form. The routines write the shared work state of
// con_triv (WorkText, RuleFrom, RuleTo, PersonForms) and are not reentrant.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_module.h"
#include "core/verb_record.h"

namespace Taiv_Fra {

using lexano::TVerbRecord;

// The module's descriptor for the table in languages/modules.cpp.
const lexano::LanguageModule& Descriptor();

// The descriptor's hooks: how the core's dispatchers serve the language (profile_fra.cpp) and
// the type guess for a verb the database lacks (guess_fra.cpp).
const Taivuta::RoutingProfile& Routing();
const lexano::CompoundJoin& CompoundJoin();
int GuessType(std::string_view verb);

// Fills Verb (the infinitive without "se " or "s'"), VerbType, ConjugationClass, Reflexive,
// AuxChoice (1 avoir, 2 être, 3 both) and RuleString. VerbType 0: nothing is produced.
void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec);

// Present indicative (Variant 0) or subjunctive (Variant 1).
std::string ConjugatePresent(TVerbRecord rec);
// Imperative: persons 2, 4 and 5; fields 1, 3 and 6 are empty.
std::string ConjugateImperative(TVerbRecord rec);
// Imperfect indicative.
std::string ConjugatePast(TVerbRecord rec);
// Passé simple (Variant 0), imperfect subjunctive (Variant 1, SubTense 0), six empty fields
// for Variant 1 with any other SubTense.
std::string ConjugatePreterite(TVerbRecord rec);
// Future (SubTense other than 0) or conditional (SubTense 0).
std::string ConjugateFuture(TVerbRecord rec);
std::string BuildInfinitive(TVerbRecord rec);
std::string BuildPresentParticiple(TVerbRecord rec);
std::string BuildPastParticiple(TVerbRecord rec);

}  // namespace Taiv_Fra
