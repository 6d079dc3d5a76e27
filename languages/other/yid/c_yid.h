// Unit C_yid: the rule-code table of Yiddish (language 96), one row per verb type.
#pragma once

#include "core/language_module.h"

namespace C_yid {

// rows[t] is the rule-code string of type t; types 0, 4 to 9 and every number past 36 give
// "". Types 8 and 9 are the classes of the verbs written with " sein" and " wern".
const lexano::RuleCodeTable& Table();

}  // namespace C_yid
