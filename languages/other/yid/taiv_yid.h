// Unit Taiv_yid: the Yiddish classifier and tense routines (language 96), in the module's
// Latin transliteration.
//
// The present takes person endings; the past, the future and the conditional are an
// auxiliary per person, a blank and the participle or the infinitive ("hob gezogt",
// "wel zogn"). A verb written with " sein" or " wern" behind a word is conjugated as a
// unit: the auxiliary inflects, the word stays. The compound flag asks for the native-script
// column: the same forms, each person behind the marker "\\".
//
// Not reentrant: the routines write the shared PersonForms, WorkText, RuleFrom and RuleTo.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_list.h"
#include "core/language_module.h"
#include "core/verb_record.h"

namespace Taiv_yid {

using lexano::TVerbRecord;

// Yiddish is language 96; a reflexive verb is written with " sich" behind it, which the
// classifier takes off before the lookup.
inline constexpr lexano::ModuleWrappers Wrap{lexano::lang::yid, ""};

// The classes of ConjugationClass besides 0 (no type) and 1 (an ordinary verb).
inline constexpr uint8_t kSeinClass = 3;
inline constexpr uint8_t kWernClass = 4;

// stem + ending, where a stem ending in "s" before an ending in "s", or in "t" before an
// ending in "t" or "st", writes that letter as "+": les + st gives le+st, arbet + t arbe+t.
lexano::TFormString AttachEnding(std::string_view stem, std::string_view ending);
// Every alternative of `forms` with its prefix moved behind it: "opshreib" gives "shreib op".
std::string SplitSeparablePrefix(std::string_view forms, std::string_view prefix);
// The type of a verb the database lacks, from its ending: "ten" 3, "en" 2, "n" 1, else 0.
uint8_t GuessType(std::string_view verb);

// Type from the verb database or the guess; the stem in Verb; Reflexive for " sich";
// ConjugationClass 3 and 4 for the verbs with " sein" and " wern" (the word in Verb).
void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec);

std::string BuildInfinitive(TVerbRecord rec);
std::string ConjugatePresent(TVerbRecord rec);
// "hob" (AuxChoice 1) or "bin" (any other) + the participle.
std::string ConjugatePast(TVerbRecord rec);
// "wel" + the infinitive when SubTense is not 0 (future), "wolt" + the participle when it
// is 0 (conditional).
std::string ConjugateFuture(TVerbRecord rec);
std::string BuildPastParticiple(TVerbRecord rec);
// Only the second person singular is filled.
std::string ConjugateImperative(TVerbRecord rec);

// How the core's dispatchers serve Yiddish (profile_yid.cpp): the routing profile.
const Taivuta::RoutingProfile& Routing();
// The character rules of Yiddish wide text (wide_yid.cpp).
const lexano_unicode::LanguageRules& WideText();

// The module's entry in the core's table of languages.
const lexano::LanguageModule& Descriptor();

}  // namespace Taiv_yid
