// Unit C_afr: the rule-code table of Afrikaans (language 67), one row per verb type.
#pragma once

#include "core/language_module.h"

namespace C_afr {

// rows[t] is the rule-code string of type t; types 0, 3 to 9 and every number past 16 give
// "".
const lexano::RuleCodeTable& Table();

}  // namespace C_afr
