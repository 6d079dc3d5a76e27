// Unit C_cat: the rule codes of the Catalan verb types (rows 1 to 101). The table holds no
// logic; the core reads it only through Verb_lexano4::GetRuleCodes.
#pragma once

#include "core/language_module.h"

namespace C_cat {

const lexano::RuleCodeTable& Table();

}  // namespace C_cat
