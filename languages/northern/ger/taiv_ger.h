// Unit Taiv_ger: the German classifier and tense routines (language 22).
//
// The classifier leaves the stem in Verb (the verb without its infinitive ending) and marks
// a verb given with "sich " in front as reflexive. Every operation takes its own copy of the
// record and returns the form list: six "/"-terminated persons for a finite tense, one field
// for a nominal form. Separable prefixes (own code "0c"{>p}) move behind the finite forms
// and take "ge" after them in the participle; inseparable ones ("0d"{>p}) stay in front and
// replace "ge"; a prefix used both ways ("0e"{>p}) gives both readings. The core builds the
// perfect forms from "haben" or "sein" (AuxChoice) and BuildPastParticiple.
//
// Not reentrant: the routines write the shared PersonForms, WorkText, RuleFrom and RuleTo.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_module.h"
#include "core/verb_record.h"

namespace Taiv_ger {

using lexano::TVerbRecord;

// The verb with every run of blanks made one blank, without blanks at either end, in lower
// case (code page 1252, independent of the machine's locale).
std::string NormalizeInput(std::string_view verb);

// Type from the verb database (or the core's guess from the ending); the stem in Verb;
// Reflexive for a leading "sich "; AuxChoice 1 "haben", 2 "sein", 3 both.
void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec);

// The infinitive, with "sich " for a reflexive verb.
std::string BuildInfinitive(TVerbRecord rec);
// Present; Variant 1 gives the subjunctive (Konjunktiv I).
std::string ConjugatePresent(TVerbRecord rec);
// Past; Variant 1 gives the subjunctive (Konjunktiv II).
std::string ConjugatePast(TVerbRecord rec);
// "werde" ... + infinitive when SubTense is not 0 (future), "würde" ... when it is 0
// (conditional).
std::string ConjugateFuture(TVerbRecord rec);
// The same tenses for any language built this way: each person of `future` (SubTense not 0)
// or `conditional` (SubTense 0), a blank and the infinitive. Dutch uses it with its lists.
std::string PeriphrasticFuture(uint8_t subTense, std::string_view infinitive,
                               std::string_view future, std::string_view conditional);
// The present participle (stem + "end").
std::string BuildGerund(TVerbRecord rec);
std::string BuildPastParticiple(TVerbRecord rec);
// Only the second person singular is filled.
std::string ConjugateImperative(TVerbRecord rec);

// The module's entry in the core's table of languages.
const lexano::LanguageModule& Descriptor();

// The descriptor's hooks: how the core's dispatchers serve the language (profile_ger.cpp) and
// the type guess for a verb the database lacks (guess_ger.cpp).
const Taivuta::RoutingProfile& Routing();
const lexano::CompoundJoin& CompoundJoin();
int GuessType(std::string_view verb);

}  // namespace Taiv_ger
