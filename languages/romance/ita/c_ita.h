// Unit C_ita: the rule codes of the Italian verb types (rows 1 to 162). The table holds no
// logic; the core reads it only through Verb_lexano4::GetRuleCodes.
#pragma once

#include "core/language_module.h"

namespace C_ita {

// rows[t] is the rule-code string of type t; rows[0] and the types without codes are "".
const lexano::RuleCodeTable& Table();

}  // namespace C_ita
