// Unit C_eng: the rule-code table of English (language 20), one row per verb type.
#pragma once

#include "core/language_module.h"

namespace C_eng {

// rows[t] is the rule-code string of type t; types without a row (0, 103, 107, 113, 119 and
// every number past the table) give "". Rows 104 to 122 are a legend of the code letters
// for people and carry no codes of their own beyond the letters at their start.
const lexano::RuleCodeTable& Table();

}  // namespace C_eng
