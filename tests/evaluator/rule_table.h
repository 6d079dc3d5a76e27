// Hand-made rule tables for the evaluator tests, laid out as the generated table is:
// string 0 the index of 124 numbers, then the rules ten to a string.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "evaluator/rule_strings.h"

namespace evaluator_test {

// The rules of each language, in table order, languages ascending.
using Blocks = std::vector<std::pair<int, std::vector<std::string>>>;

inline std::vector<std::string> LayOut(const Blocks& blocks) {
    std::vector<std::string> rules;
    std::string index;
    std::size_t next = 0;
    for (int lang = 1; lang <= 124; ++lang) {
        index += std::to_string(rules.size()) + "/";
        for (; next < blocks.size() && blocks[next].first == lang; ++next)
            rules.insert(rules.end(), blocks[next].second.begin(), blocks[next].second.end());
    }
    std::vector<std::string> strings{index};
    for (std::size_t n = 0; n < rules.size(); ++n) {
        if (n % 10 == 0) strings.emplace_back();
        strings.back() += rules[n] + "/";
    }
    return strings;
}

// Owns its strings; the views of the table point into them, so it stays where it is made.
class RuleTable {
public:
    explicit RuleTable(std::vector<std::string> strings) : strings_(std::move(strings)) {
        for (const std::string& s : strings_) views_.emplace_back(s);
        table_ = useevalres::TRuleStrings{views_.data(), views_.size()};
    }
    RuleTable(const RuleTable&) = delete;
    RuleTable& operator=(const RuleTable&) = delete;

    const useevalres::TRuleStrings& Strings() const { return table_; }

private:
    std::vector<std::string> strings_;
    std::vector<std::string_view> views_;
    useevalres::TRuleStrings table_;
};

// Language 14's rules (present, past, imperative) in table order.
inline std::vector<std::string> Language14Rules() {
    std::vector<std::string> rules;
    for (int p = 1; p <= 6; ++p) rules.push_back("as{0." + std::to_string(p) + "}>i|4333");
    for (int p = 1; p <= 6; ++p) rules.push_back("s{2." + std::to_string(p) + "}>|4333");
    rules.push_back("u!{8.2}>i|4333");
    return rules;
}

// A small table with several languages side by side. Language 1 has nine rules, so that
// language 14's first rule is rule 10, the last of string 1, and the rest of its block
// starts string 2. English (20) ends with its empty-ending rules, and language 21's block
// follows right after them.
inline Blocks SampleBlocks() {
    return {
        {1,
         {"amos{0.4}>ar|300", "amos{4.4}>ar|280", "an{0.6}>ar|200", "as{0.2}>ar|250",
          "o{0.1}>ar|500", "{8.2}>r|40", "é{4.1}>ar|100", "ía{7.1}>|60", "ó{4.3}>ar|90"}},
        {14, Language14Rules()},
        {20,
         {"ed{2.1}>|500", "ed{2.1}>e|300", "ing{21.1}>|400", "s{0.3}>|800", "{0.1}>|11178",
          "{0.2}>|11178"}},
        {21, {"ar{0.1}>a|200", "{2.1}>|5"}},
        {22, {"#10{22.1}>|13", "t{0.3}>en|100"}},
    };
}

}  // namespace evaluator_test
