// Unit Taiv_eng: the English classifier and tense routines (language 20).
//
// Every operation takes its own copy of the verb record and returns the form list: six
// "/"-terminated persons for a finite tense, one field for a nominal form. The core builds
// the perfect forms from the auxiliary "have" and BuildPastParticiple.
//
// Not reentrant: the routines write the shared PersonForms, WorkText, RuleFrom and RuleTo
// and read OptEngNorm.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_module.h"
#include "core/verb_record.h"

namespace Taiv_eng {

using lexano::TVerbRecord;

// A verb not ending in a lower-case letter a to z gets type 0. Otherwise the type comes
// from the verb database (or the core's guess from the ending); a verb still untyped that
// doubles its final consonant gets type 10.
void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec);

// "to " + the verb.
std::string BuildInfinitive(TVerbRecord rec);
// Present; Variant 1 gives the subjunctive.
std::string ConjugatePresent(TVerbRecord rec);
// Past; Variant 1 gives the subjunctive.
std::string ConjugatePast(TVerbRecord rec);
// "will" + verb when SubTense is not 0 (future), "would" + verb when it is 0 (conditional).
std::string ConjugateFuture(TVerbRecord rec);
// The -ing form.
std::string BuildGerund(TVerbRecord rec);
std::string BuildPastParticiple(TVerbRecord rec);
// Persons 2, 4 ("Let´s " + verb) and 5; the others are empty.
std::string ConjugateImperative(TVerbRecord rec);

// The module's entry in the core's table of languages.
const lexano::LanguageModule& Descriptor();

// The descriptor's hooks: how the core's dispatchers serve the language (profile_eng.cpp) and
// the type guess for a verb the database lacks (guess_eng.cpp).
const Taivuta::RoutingProfile& Routing();
const lexano::CompoundJoin& CompoundJoin();
int GuessType(std::string_view verb);

}  // namespace Taiv_eng
