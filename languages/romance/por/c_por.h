// Unit C_por: the rule codes of the Portuguese verb types (rows 1 to 105). The table holds
// no logic; the core reads it only through Verb_lexano4::GetRuleCodes, which answers "" for
// type 0, a negative type or one past the last row.
#pragma once

#include "core/language_module.h"

namespace C_por {

const lexano::RuleCodeTable& Table();

}  // namespace C_por
