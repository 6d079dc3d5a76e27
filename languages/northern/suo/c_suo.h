// Unit C_suo: the verb-class table of Finnish (language 10).
#pragma once

#include "core/language_module.h"

namespace C_suo {

// rows[t] is the text of verb class t, 1 to 51; 0 and every number past the table give "".
// The rows describe the classes for people: Finnish keeps its class behaviour in the tense
// routines, and only class 50 carries a rule code ("1c", the second stem of "lohkoa").
const lexano::RuleCodeTable& Table();

}  // namespace C_suo
