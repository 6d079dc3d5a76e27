// Unit C_rom: the rule codes of the Romanian verb types (rows 1 to 147). The table holds no
// logic; the core reads it only through Verb_lexano4::GetRuleCodes.
#pragma once

#include "core/language_module.h"

namespace C_rom {

// rows[t] is the rule-code string of type t; rows[0] is "".
const lexano::RuleCodeTable& Table();

}  // namespace C_rom
