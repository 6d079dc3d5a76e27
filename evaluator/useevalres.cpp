#include "evaluator/useevalres.h"

namespace useevalres {

// No rule tables are built into the library yet: no form has candidates.
std::string TEvalResource::Evaluate(int, std::string_view) const { return ""; }

}  // namespace useevalres
