// Unit lemmator_unit: which verbs an inflected form can come from. The evaluator proposes
// candidates by ending rules; only those whose own conjugation gives back the form are kept,
// verbs of the database are preferred, and the answer is a list of lines
// "infinitive[percent%]".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/morvalent_tlb.h"

namespace lemmator_unit {

// The evaluator's raw candidate list for the form.
std::string EvaluateForm(Morvalent_TLB::Tmorpho& client, int language, std::string_view form);
// candidate: "infinitive{tense.person}percent" (one field of the raw list without its "/").
// Throws lexano::DataError when the tense or person is not a decimal number.
bool CandidateMatches(int language, std::string_view form, std::string_view candidate);
// Fills lines (in answer order); true when there is at least one.
bool GuessInfinitives(Morvalent_TLB::Tmorpho& client, int language, std::string_view form,
                      std::vector<std::string>& lines);

}  // namespace lemmator_unit
