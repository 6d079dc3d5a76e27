// Unit Taiv_Cat: the Catalan classifier and one routine per operation the core calls.
//
// A verb is conjugated from its stem (the infinitive without "-se" or "'s" and without its
// two-letter ending), its class (1 "ar", 2 "er", 3 "ir", 4 "re", 6 "ur"), the Catalan ending
// table and the rule codes of its type (C_cat). Every routine takes the record by value and
// returns a form list. They write the shared work state of con_triv and AccentedVowel, and
// are not reentrant.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_module.h"
#include "core/routing_profile.h"
#include "core/verb_record.h"

namespace Taiv_Cat {

using lexano::TVerbRecord;

const lexano::LanguageModule& Descriptor();
// How the core's dispatchers serve Catalan, and how it joins a compound tense.
const Taivuta::RoutingProfile& Routing();
const lexano::CompoundJoin& CompoundJoin();
// The type of a verb the database lacks, from its ending (0: none).
int GuessType(std::string_view verb);

// Fills Verb (the stem), VerbType, ConjugationClass, Reflexive and RuleString; for a type
// with "0p" it also remembers the stem's last accented vowel. VerbType 0: no forms.
void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec);

// The accented vowel the last classification of a "0p" verb found (module state: the
// auxiliary's classification in a compound tense leaves it alone).
const std::string& AccentedVowel();

// Present indicative (Variant 0) or subjunctive (Variant 1); with Compound set, the fixed
// forms of the auxiliary.
std::string ConjugatePresent(TVerbRecord rec);
// Imperative: the first field is always empty.
std::string ConjugateImperative(TVerbRecord rec);
// Imperfect indicative.
std::string ConjugatePast(TVerbRecord rec);
// Preterite (Variant 0) or imperfect subjunctive (Variant 1, SubTense 0); Variant 1 with
// SubTense 1 gives six empty persons.
std::string ConjugatePreterite(TVerbRecord rec);
// Future (SubTense 1) or conditional (SubTense 0).
std::string ConjugateFuture(TVerbRecord rec);
std::string BuildInfinitive(TVerbRecord rec);
// The gerund.
std::string BuildPresentParticiple(TVerbRecord rec);
std::string BuildPastParticiple(TVerbRecord rec);

}  // namespace Taiv_Cat
