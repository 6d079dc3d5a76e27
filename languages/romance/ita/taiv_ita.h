// Unit Taiv_Ita: the Italian classifier and one routine per operation the core calls.
//
// A verb is conjugated from its stem (the infinitive without "si" and without its last three
// letters), its class (1 "are", 2 "ere"/"rre", 3 "ire"), the Italian ending table and the
// rule codes of its type (C_ita), plus built-in cases keyed by the type number. Every routine
// takes the record by value and returns a form list: six "/"-ended fields for a finite tense,
// one for a nominal form. The routines write the shared work state of con_triv (WorkText,
// RuleFrom, RuleTo, PersonForms) and are not reentrant.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_module.h"
#include "core/verb_record.h"

namespace Taiv_Ita {

using lexano::TVerbRecord;

// The module's descriptor for the table in languages/modules.cpp.
const lexano::LanguageModule& Descriptor();

// The descriptor's hooks: how the core's dispatchers serve the language (profile_ita.cpp) and
// the type guess for a verb the database lacks (guess_ita.cpp).
const Taivuta::RoutingProfile& Routing();
const lexano::CompoundJoin& CompoundJoin();
int GuessType(std::string_view verb);

// Fills Verb (the stem), VerbType, ConjugationClass, StemFlag, Reflexive, AuxChoice and
// RuleString. VerbType 0 means that nothing is produced for the verb.
void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec);

// Present indicative (Variant 0) or subjunctive (Variant 1).
std::string ConjugatePresent(TVerbRecord rec);
// Imperfect indicative.
std::string ConjugatePast(TVerbRecord rec);
// Passato remoto (Variant 0) or imperfect subjunctive (Variant 1), the latter built on the
// passato remoto's second plural.
std::string ConjugatePreterite(TVerbRecord rec);
// Future (SubTense other than 0) or conditional (SubTense 0).
std::string ConjugateFuture(TVerbRecord rec);
// Imperative from the present of both moods; the first field is always empty. A reflexive
// verb carries its enclitic pronoun in persons 2, 4 and 5.
std::string ConjugateImperative(TVerbRecord rec);
std::string BuildInfinitive(TVerbRecord rec);
std::string BuildGerund(TVerbRecord rec);
std::string BuildPresentParticiple(TVerbRecord rec);
std::string BuildPastParticiple(TVerbRecord rec);

}  // namespace Taiv_Ita
