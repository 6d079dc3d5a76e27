// The verb record: filled by a language's classifier, passed by value to every operation.
#pragma once

#include <cstdint>

#include "core/short_string.h"

namespace lexano {

struct TVerbRecord {
    // The verb as the language's routines expect it: the caller's text at first, then what
    // the classifier leaves (a stem, the verb without its reflexive affix).
    ShortString<30> Verb;
    // Row of the language's rule-code table; 0 = not classified, nothing is produced.
    uint8_t VerbType = 0;
    uint8_t ConjugationClass = 0;  // meaning per language
    uint8_t StemFlag = 0;          // meaning per language
    uint8_t Reflexive = 0;         // 0 or 1
    uint8_t Variant = 0;           // 1 selects the second form of a tense (mostly the subjunctive)
    uint8_t SubTense = 0;          // which of two tenses a routine serving both builds
    uint8_t Compound = 0;          // the compound form is wanted
    uint8_t Language = 0;
    uint8_t AuxChoice = 0;  // 1 first auxiliary, 2 second, 3 both (0 reads as 1)
    // The verb's own rule codes from the verb database (plus the core's prefix codes).
    ShortString<240> RuleString;
    // The "F" value of the type's codes, replaced by the verb's own where it has one.
    int16_t Footnote = 0;
};

}  // namespace lexano
