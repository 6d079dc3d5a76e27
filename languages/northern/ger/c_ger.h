// Unit C_ger: the rule-code table of German (language 22), one row per verb type.
#pragma once

#include "core/language_module.h"

namespace C_ger {

// rows[t] is the rule-code string of type t; types without a row (0, 99 to 104, 111 to 114
// and every number past the table) give "".
const lexano::RuleCodeTable& Table();

}  // namespace C_ger
