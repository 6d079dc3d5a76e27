/*
 * Reads string n of a rule table, cut to 1023 characters, or empty when absent.
 */
#include "evaluator/rule_strings.h"

namespace useevalres {

std::string_view LoadRuleString(const TRuleStrings& table, int n) {
    if (n < 0 || table.strings == nullptr || static_cast<std::size_t>(n) >= table.count)
        return std::string_view();
    return table.strings[n].substr(0, kMaxStringLength);
}

}  // namespace useevalres
