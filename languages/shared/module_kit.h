// Namespace Module_kit: what every language module's routines reach for, in one place: the
// shared work state, the person slots (fill, join), the person count and the text tests. A
// module's common header brings it in with `using namespace Module_kit;` inside its own
// namespace, instead of repeating the using block.
//
// Not reentrant: the person steps write the shared PersonForms and WorkText of con_triv.
#pragma once

#include "core/affix_text.h"
#include "core/con_triv.h"
#include "core/short_string.h"
#include "core/verb_record.h"
#include "languages/shared/module_steps.h"

namespace Module_kit {

using con_triv::PersonForms;
using con_triv::RuleFrom;
using con_triv::RuleTo;
using con_triv::WorkText;
using lexano::EndsWith;
using lexano::StartsWith;
using lexano::TFormString;
using lexano::TVerbRecord;
using Module_steps::ApplyRuleReplacement;
using Module_steps::FillPersons;
using Module_steps::HasCode;
using Module_steps::JoinPersons;

// The persons of a finite tense: 1st to 3rd singular, 1st to 3rd plural.
inline constexpr int kPersons = 6;

}  // namespace Module_kit
