// Unit Taiv_Suo: the Finnish classifier, the syllable and consonant-gradation helpers, and
// one routine per operation (language 10).
//
// The classifier leaves in the record: Verb = the stem (the infinitive less its ending),
// VerbType = the class (1 to 51, the row of C_suo), ConjugationClass = the group (1 to 6, 0
// for a database verb whose ending is not recognised), StemFlag = 1 for front-vowel verbs
// (infinitive in "ä"). Variant selects the passive: a finite passive tense has two fields,
// the affirmative and the negative form. Compound reaches the finite routines with the
// record of "olla", whose forms the core joins with the past participle.
//
// Not reentrant: the routines build their forms in the shared PersonForms, WorkText,
// RuleFrom and RuleTo, call one another through the present, and read the Finnish options.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_list.h"
#include "core/language_module.h"
#include "core/verb_record.h"

namespace Taiv_Suo {

using lexano::TVerbRecord;

// Finnish is language 10 and has no reflexive affix.
inline constexpr lexano::ModuleWrappers Wrap{lexano::lang::suo, ""};

// ---------------------------------------------------------------- letters and syllables
// Words inside these helpers are at most 60 characters; longer input is cut to 60, and an
// insertion into a 60-character word drops its last character.

// Every character that is not one of con_triv::VowelLetters ("-", "*" and digits too).
bool IsConsonant(unsigned char c);
bool IsKPT(unsigned char c);
// The first vowel letter of the word; '\0' when it has none.
char FirstVowel(std::string_view word);
// The word with "-" at its syllable boundaries (sa-no-a, loh-ko, il-jet, au-et).
std::string Syllabify(std::string_view word);
std::string RemoveHyphens(std::string_view word);
// The number of "-" plus one.
int CountSyllables(std::string_view word);
// A word of three or more syllables keeps only its last "-" (sa-no-a gives sano-a).
std::string KeepLastBoundary(std::string_view word);

// ---------------------------------------------------------------- consonant gradation
// "-" marks the syllable boundary; a table is searched in order and the first pair whose
// left part occurs in the word wins.
struct GradePair {
    std::string_view from;
    std::string_view to;
};
inline constexpr int kGradePairs = 14;
inline constexpr GradePair StrongWeakPairs[kGradePairs] = {
    {"k-k", "-k"},  {"p-p", "-p"},    {"t-t", "-t"},    {"n-k", "n-g"}, {"m-p", "m-m"},
    {"l-t", "l-l"}, {"n-t", "n-n"},   {"r-t", "r-r"},   {"-t", "-d"},   {"r-ke", "r-je"},
    {"-p", "-v"},   {"l-ke", "l-je"}, {"h-ke", "h-je"}, {"-k", "-"},
};
inline constexpr GradePair WeakStrongPairs[kGradePairs] = {
    {"r-je", "r-ke"}, {"h-je", "h-ke"}, {"l-je", "l-ke"}, {"n-g", "n-k"}, {"m-m", "m-p"},
    {"l-l", "l-t"},   {"n-n", "n-t"},   {"r-r", "r-t"},   {"-k", "k-k"},  {"-p", "p-p"},
    {"-t", "t-t"},    {"-d", "-t"},     {"-v", "-p"},     {"-", "-"},
};

// The weak grade of a word holding one boundary (ot-ta gives *o-ta); a changed word gets
// "*" in front.
std::string WeakGrade(std::string_view word);
// The strong grade of a word holding one boundary, by verb class and group (lu-vat gives
// *lu-pat; some classes insert "*k" instead: au-el gives au-*kel).
std::string StrongGrade(std::string_view word, uint8_t verbClass, uint8_t group);

// ---------------------------------------------------------------- classification

// Fills the record (see the unit comment); VerbType 0 when the word is no Finnish verb.
void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec);
// The group (0 to 6) of rec.Verb, which must still be the whole infinitive; sets the front
// flag and the class guessed from the ending (0 to 51).
uint8_t ClassifyByEnding(const TVerbRecord& rec, uint8_t& front, uint8_t& verbClass);
// Whether rec.Verb (the whole infinitive) must not be conjugated: a few endings of nouns,
// and words whose vowels disagree with the front flag.
bool RejectsClass(const TVerbRecord& rec);

// ---------------------------------------------------------------- operations

// The first infinitive, one field (also left in WorkText).
std::string BuildInfinitive(TVerbRecord rec);
std::string ConjugatePresent(TVerbRecord rec);
// The imperfect.
std::string ConjugatePast(TVerbRecord rec);
std::string ConjugateConditional(TVerbRecord rec);
// The potential mood, which the core reaches through its future operation.
std::string ConjugateFuture(TVerbRecord rec);
// Persons 2 to 6 (the first is empty); the 1pl and 2pl alternatives follow
// OptSuoImperative4 and OptSuoImperative5.
std::string ConjugateImperative(TVerbRecord rec);

// One field each, active or passive by Variant (the passive agent participle is empty).
std::string PresentParticiple(TVerbRecord rec);
std::string PastParticiple(TVerbRecord rec);
std::string AgentParticiple(TVerbRecord rec);
// Participle 1 present, 2 past, 3 agent; any other number gives "".
std::string BuildPastParticiple(TVerbRecord rec, uint8_t number);
// Infinitives I to V and an empty sixth field; the case endings of II, III and IV follow
// OptSuoInfinitive2, OptSuoInfinitive3 and OptSuoInfinitive4.
std::string BuildExtraForms(TVerbRecord rec);

// The module's entry in the core's table of languages.
const lexano::LanguageModule& Descriptor();

// The descriptor's hooks: how the core's dispatchers serve the language (profile_suo.cpp).
const Taivuta::RoutingProfile& Routing();
const lexano::CompoundJoin& CompoundJoin();

}  // namespace Taiv_Suo
