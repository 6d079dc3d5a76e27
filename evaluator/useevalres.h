// Unit useevalres: the ending-rule tables of the evaluator and their lookup.
#pragma once

#include <string>
#include <string_view>

namespace useevalres {

class TEvalResource {
public:
    // The candidate list for a language and an 8-bit form: items
    // "infinitive{tense.person}percent/" in rule order; "" when no rule applies.
    std::string Evaluate(int lang, std::string_view word) const;
};

}  // namespace useevalres
