// Unit C_ned: the rule-code table of Dutch (language 24), one row per verb type.
#pragma once

#include "core/language_module.h"

namespace C_ned {

// rows[t] is the rule-code string of type t; types without a row (0, 90 to 99, 103 to 109
// and every number past 129) give "".
const lexano::RuleCodeTable& Table();

}  // namespace C_ned
