// Unit Taiv_Rom: the Romanian classifier and one routine per operation the core calls.
//
// A verb is conjugated from its stem (the infinitive without "se " and without its ending),
// its class (1 "-a"/"-å", 2 "-ea", 3 "-e", 4 "-i", 5 "-î"), the Romanian ending table and
// the rule codes of its type (C_rom), which carry their own replacements. Romanian builds its
// compound tenses itself, on its own past participle. Every routine takes the record by value
// and returns a form list: six "/"-ended fields for a finite tense, one for a nominal form.
// The routines write the shared work state of con_triv (WorkText, RuleFrom, RuleTo,
// PersonForms) and are not reentrant.
#pragma once

#include <cstdint>
#include <string>

#include "core/language_module.h"
#include "core/verb_record.h"

namespace Taiv_Rom {

using lexano::TVerbRecord;

// The module's descriptor for the table in languages/modules.cpp.
const lexano::LanguageModule& Descriptor();
// How the core's dispatchers serve the language (profile_rom.cpp).
const Taivuta::RoutingProfile& Routing();
// The character rules of the language's wide text (wide_rom.cpp).
const lexano_unicode::LanguageRules& WideText();

// Fills Verb (the stem), VerbType, ConjugationClass, Reflexive and RuleString. VerbType 0
// means that nothing is produced for the verb.
void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec);

// Present indicative (Variant 0) or subjunctive (Variant 1); with Compound 1 the compound
// perfect ("am cântat") or the perfect subjunctive ("fi cântat").
std::string ConjugatePresent(TVerbRecord rec);
// Imperfect (Variant 0), the archaic past forms (Variant 1, every one marked "½"), the
// pluperfect (Compound 1); Compound 1 with Variant 1 is empty.
std::string ConjugatePast(TVerbRecord rec);
// The simple perfect, built on the participle stem.
std::string ConjugatePreterite(TVerbRecord rec);
// Future (SubTense not 0) or conditional (SubTense 0); Compound 1 the future perfect or the
// past conditional.
std::string ConjugateFuture(TVerbRecord rec);
// Second singular and second plural; the other four fields are empty.
std::string ConjugateImperative(TVerbRecord rec);
std::string BuildPastParticiple(TVerbRecord rec);
// "a cânta/", or with Compound 1 "a fi cântat/".
std::string BuildInfinitive(TVerbRecord rec);
std::string BuildGerund(TVerbRecord rec);

}  // namespace Taiv_Rom
