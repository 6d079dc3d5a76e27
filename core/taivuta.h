// Unit Taivuta: one inflection request from language, tense index and verb to the form list
// (or the pronouns that go with it): classification, tense routing, the operation
// dispatchers, compound tenses and the pronoun builder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/verb_record.h"

namespace Taivuta {

using lexano::TVerbRecord;

// The request. `language` is reduced to its low byte, the tense index to its low 16 bits by
// the callers.
std::string InflectVerb(uint8_t language, uint16_t tense, std::string_view verb, bool wantPronouns);
std::string Inflect(int32_t language, uint16_t tense, std::string_view verb, bool wantPronouns);

// Classification: fills rec through the language's classifier; returns the verb's own
// footnote ("F" of its rule string), -1 when it has none, 0 when the verb is not classified.
int ClassifyVerb(std::string_view verb, TVerbRecord& rec);
uint8_t GetVerbType(int32_t language, std::string_view verb);
int GetFootnote(int32_t language, std::string_view verb);

// Routes a tense index to one dispatcher with its flags (works on a copy of rec).
std::string GetTenseForms(const TVerbRecord& rec, uint16_t tense);

// One "/"-terminated pronoun field per "/"-terminated field of forms.
std::string BuildPronouns(TVerbRecord rec, uint16_t tense, std::string_view forms);

}  // namespace Taivuta
