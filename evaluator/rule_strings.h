// The string table the ending rules travel in: strings by number, as a library's string
// resources hold them. The rules are generated at build time (tools/mkrules) into a table
// compiled into the evaluator; tests build small tables of their own.
#pragma once

#include <cstddef>
#include <string_view>

namespace useevalres {

// A read gives at most this many characters, as the load-string facility does.
inline constexpr std::size_t kMaxStringLength = 1023;

struct TRuleStrings {
    const std::string_view* strings = nullptr;  // string n is strings[n]
    std::size_t count = 0;
};

// String n of the table, cut to kMaxStringLength characters; "" for a number that is not
// present (negative, or beyond the table).
std::string_view LoadRuleString(const TRuleStrings& table, int n);

// The rules built into the library (the generated table).
const TRuleStrings& BuiltInRules();

}  // namespace useevalres
