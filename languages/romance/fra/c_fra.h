// Unit C_fra: the rule codes of the French verb types (rows 1 to 126). The table holds no
// logic; the core reads it only through Verb_lexano4::GetRuleCodes.
#pragma once

#include <string>

#include "core/language_module.h"

namespace C_fra {

// rows[t] is the rule-code string of type t; rows without codes (the regular models) are "".
const lexano::RuleCodeTable& Table();

// The row of a type; "" for type 0 and every type without a row.
std::string RuleCodes(int type);

}  // namespace C_fra
