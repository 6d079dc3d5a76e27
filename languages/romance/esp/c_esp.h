// Unit C_esp: the rule codes of the Spanish verb types (rows 1 to 106). The table holds no
// logic; the core reads it only through Verb_lexano4::GetRuleCodes.
#pragma once

#include "core/language_module.h"

namespace C_esp {

// rows[t] is the rule-code string of type t; rows[0] and the regular models 5 to 8 are "".
const lexano::RuleCodeTable& Table();

}  // namespace C_esp
