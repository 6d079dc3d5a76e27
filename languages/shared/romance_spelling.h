// Namespace Romance_spelling: the spelling, pronoun and participle steps that the western
// Iberian modules share. Portuguese and Galician attach endings with the same kind of
// table (soften before a front vowel in class 1, harden before a back vowel in classes 2
// and 3), put an enclitic pronoun after a form the same way and build the past participle
// from the same keys; each language hands in a profile with its own letters, tables and
// codes.
//
// Not reentrant: the routines write the shared RuleFrom and RuleTo of con_triv.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_module.h"
#include "core/verb_record.h"

namespace Romance_spelling {

// One change of a stem's end: from becomes to. `unlessKept` rows stay out when the verb
// keeps its "gu"/"qu" before a back vowel.
struct TStemChange {
    std::string_view from;
    std::string_view to;
    bool unlessKept = false;
};

struct TStemChanges {
    const TStemChange* rows = nullptr;
    std::size_t count = 0;
};

template <std::size_t N>
constexpr TStemChanges Changes(const TStemChange (&rows)[N]) {
    return TStemChanges{rows, N};
}

// What a language hands to the shared steps.
struct TSpellingProfile {
    // The language's way to the core: rule codes of a type, pronoun rows.
    const lexano::ModuleWrappers* wrap = nullptr;
    // First letters of an ending that count as front vowels.
    std::string_view frontVowels;
    // Class 1 before a front vowel; the first row the stem ends with fires.
    TStemChanges beforeFront;
    // Before any other letter, in the classes of backClasses (bit c for class c).
    TStemChanges beforeBack;
    uint8_t backClasses = 0;
    // Key of the verb's own rule string whose to-part "ü" keeps "gu"/"qu" unchanged.
    std::string_view keepCode;
    // The norm option value (0 to 3) when a stem in "o" with the ending "o" has a second
    // spelling in "ôo"; null for a language without it.
    uint8_t (*doubleONorm)() = nullptr;
    // Vowel-stem participle: true writes the marker inside ('ro' + "ído" as 'ro+ído'),
    // false in front ('+roído').
    bool participleMarkerInside = false;
};

// The stem with the ending and the language's spelling adjustments; a changed stem gets "+"
// in front. `rules` is the verb's own rule string (read through its first 240 characters).
std::string AttachEnding(const TSpellingProfile& profile, std::string_view stem,
                         std::string_view ending, uint8_t conjugationClass, std::string_view rules);

// The enclitic pronoun of a person for a reflexive verb ("" when not reflexive).
std::string PronounIfReflexive(const TSpellingProfile& profile, uint8_t reflexive, uint8_t person);

// The form with the enclitic pronoun after it; the first plural drops its last letter
// first ('lavamos' gives 'lavamo-nos'). A non-reflexive call returns the form unchanged.
std::string AttachPronoun(const TSpellingProfile& profile, std::string_view form, uint8_t reflexive,
                          uint8_t person);

// The past participle and "/": "4a" of the type's codes or of the verb's own string, else
// the regular one (-ado for class 1, -ido otherwise, accented after a vowel stem); a second
// one from "4b"; a reflexive verb's is shown as missing ("_").
std::string BuildPastParticiple(const TSpellingProfile& profile, const lexano::TVerbRecord& rec);

}  // namespace Romance_spelling
