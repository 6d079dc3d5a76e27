// Unit useevalres: the ending-rule tables of the evaluator, their lookup, and the weighting
// of the candidate infinitives.
//
// String 0 of the table is the rule index: decimal numbers, each followed by "/"; number i
// counts the rules stored before language i. Strings 1, 2, ... hold the rules, ten to a
// string, each followed by "/": rule n is field ((n - 1) mod 10) + 1 of string
// ((n - 1) div 10) + 1. A rule reads ending "{" tense "." person "}" ">" replacement "|"
// count, and a language's block is sorted by the bytes of ending + "{".
//
// Thread rule: an instance holds only the parsed index; the tables are read-only, so
// instances on several threads need no lock.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/rule_strings.h"

namespace useevalres {

// A field of the rule index that is not a decimal integer.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TEvalResource {
public:
    // Reads the rule index of the table (which must outlive the instance). Throws
    // ConvertError when a field of the index is not a decimal integer.
    explicit TEvalResource(const TRuleStrings& strings = BuiltInRules());

    // The number of the language's first rule; 0 outside 1 to 120.
    int FirstEntry(int lang) const;
    // The number of rules of the language; 0 outside 1 to 120.
    int EntryCount(int lang) const;
    // Rule n; "" for a number outside the tables.
    std::string GetEntry(int n) const;
    // The text of rule n before its first "{" (without one, before its first ">"; else "").
    std::string GetEnding(int n) const;
    // The first rule in lo .. hi - 1 whose ending equals `ending`, or -1 (a binary search
    // over a block sorted by ending + "{"). Numbers outside the tables are no rules.
    int FindEnding(int lo, int hi, std::string_view ending) const;
    // Every rule of the language with that ending, in table order, each followed by "/".
    std::string GetRulesForEnding(int lang, std::string_view ending) const;
    // The rules of every suffix of the word, shortest suffix (the empty one) first.
    std::string GetRulesForWord(int lang, std::string_view word) const;

    // The candidate list: items "infinitive{tense.person}percent/" in rule order; "" when no
    // rule applies (useevalres_evaluate.cpp).
    std::string Evaluate(int lang, std::string_view word) const;

private:
    struct Block {
        int64_t lo = 0, hi = 0;  // rule numbers lo .. hi - 1
    };
    Block Clamp(Block block) const;  // to the numbers the table can hold
    Block BlockOf(int lang) const;   // the language's block, clamped
    std::string_view Entry(int64_t n) const;
    std::string_view Ending(int64_t n) const;
    int64_t Find(Block block, std::string_view ending) const;  // block clamped
    // Appends the rules (views into the table) of one ending / of every suffix of the word.
    void CollectForEnding(Block block, std::string_view ending,  // block clamped
                          std::vector<std::string_view>& out) const;
    void CollectForWord(int lang, std::string_view word,
                        std::vector<std::string_view>& out) const;

    static constexpr int kIndexSlots = 125;
    const TRuleStrings* strings_;
    int64_t lastRule_ = 0;  // the number of the last rule the table holds
    std::array<int32_t, kIndexSlots + 1> FStart{};  // FStart[1] .. FStart[125]
};

}  // namespace useevalres
