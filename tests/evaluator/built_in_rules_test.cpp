// The rule table built into the library (generated from the conjugator): its index,
// addressing, grammar and order, and the hand-written rules of language 14.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/con_triv.h"
#include "evaluator/useevalres.h"

namespace {

using useevalres::BuiltInRules;
using useevalres::LoadRuleString;
using useevalres::TEvalResource;

// Parses string 0 of the built-in table, the slash-separated index, into numbers; std::stol throws
// if a field is not a number.
std::vector<long> IndexNumbers() {
    const std::string index(LoadRuleString(BuiltInRules(), 0));
    std::vector<long> numbers;
    for (int n = 1; n <= con_triv::FieldCount(index); ++n)
        numbers.push_back(std::stol(con_triv::GetField(index, n)));
    return numbers;
}

// True only for a non-empty run of ASCII digits, so an empty count or tense is rejected.
bool Digits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// ending "{" tense "." person "}" ">" replacement "|" count, with no notation character in
// the ending or the replacement.
bool WellFormed(std::string_view rule) {
    // "}>" is searched as a pair and the bar from the right. For "as{0.2}>ar|250" this gives open
    // 2, close 6 and bar 10, so the braces hold "0.2", the replacement is "ar" and the count is
    // "250".
    const std::size_t open = rule.find('{'), close = rule.find("}>"), bar = rule.rfind('|');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open ||
        bar == std::string_view::npos || bar < close)
        return false;
    const std::string_view braces = rule.substr(open + 1, close - open - 1);
    const std::size_t dot = braces.find('.');
    const std::string_view replacement = rule.substr(close + 2, bar - close - 2);
    return dot != std::string_view::npos && Digits(braces.substr(0, dot)) &&
           Digits(braces.substr(dot + 1)) && Digits(rule.substr(bar + 1)) &&
           rule.substr(bar + 1) != "0" &&
           replacement.find_first_of("/{}>|;\t") == std::string_view::npos &&
           rule.substr(0, open).find_first_of("/{}>|;\t") == std::string_view::npos;
}

TEST(BuiltInRules, IndexAndAddressingHoldEveryRule) {
    const std::vector<long> index = IndexNumbers();
    // Following the layout in rule_table.h, entry n is the number of rules before language n, so
    // the first entry is 0 and the entries never decrease.
    ASSERT_EQ(index.size(), 124u);
    EXPECT_EQ(index.front(), 0);
    for (std::size_t i = 1; i < index.size(); ++i) EXPECT_LE(index[i - 1], index[i]) << i;
    const long rules = index.back();
    // The table has ten rules to a string plus the index string, so 95 rules need (95 + 9) / 10 =
    // 10 rule strings and 11 strings in all.
    EXPECT_EQ(static_cast<long>(BuiltInRules().count), (rules + 9) / 10 + 1);
    for (std::size_t s = 0; s < BuiltInRules().count; ++s) {
        EXPECT_LE(BuiltInRules().strings[s].size(), 1023u) << s;
        // Every rule string except the last holds exactly ten fields; the last one may be shorter.
        if (s > 0 && static_cast<long>(s) < (rules + 9) / 10) {
            EXPECT_EQ(con_triv::FieldCount(BuiltInRules().strings[s]), 10) << s;
        }
    }
}

TEST(BuiltInRules, EveryBlockIsWellFormedAndSortedByEnding) {
    const TEvalResource resource;
    // Languages that have built-in rules; every other language from 1 to 120 must have an empty
    // block.
    const std::set<int> withRules = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 14, 15,
                                     17, 20, 21, 22, 23, 24, 25, 26, 27, 28, 31};
    for (int lang = 1; lang <= 120; ++lang) {
        const int first = resource.FirstEntry(lang), count = resource.EntryCount(lang);
        if (!withRules.count(lang)) {
            EXPECT_EQ(count, 0) << lang;
            continue;
        }
        std::string previous;
        for (int n = first; n < first + count; ++n) {
            const std::string rule = resource.GetEntry(n);
            ASSERT_TRUE(WellFormed(rule)) << lang << ": " << rule;
            EXPECT_LE(rule.size(), 101u) << rule;
            // Appending "{" makes the keys sort as the rules themselves do, so "sa{" comes before
            // "s{" because 'a' is below '{' in byte order.
            const std::string key = resource.GetEnding(n) + "{";
            // The order only has to be non-decreasing, so equal endings may sit next to each
            // other.
            EXPECT_LE(previous, key) << lang << ": " << rule;
            previous = key;
        }
    }
}

TEST(BuiltInRules, Language14HasItsPresentPastAndImperativeRules) {
    const TEvalResource resource;
    std::vector<std::string> expected;
    // The thirteen hand-written rules of language 14: six present, six past and one imperative, in
    // table order.
    for (int p = 1; p <= 6; ++p) expected.push_back("as{0." + std::to_string(p) + "}>i|4333");
    for (int p = 1; p <= 6; ++p) expected.push_back("s{2." + std::to_string(p) + "}>|4333");
    expected.push_back("u!{8.2}>i|4333");
    std::vector<std::string> block;
    for (int n = 0; n < resource.EntryCount(14); ++n)
        block.push_back(resource.GetEntry(resource.FirstEntry(14) + n));
    EXPECT_EQ(block, expected);
    // Only "u!{8.2}>i" matches; replacing "u!" with "i" gives the candidate "kanti" with its tense
    // and person in braces.
    EXPECT_EQ(resource.Evaluate(14, "kantu!"), "kanti{8.2}99/");
    // A form that no ending matches gives an empty list.
    EXPECT_EQ(resource.Evaluate(14, "xyz"), "");
}

TEST(BuiltInRules, EnglishEndsWithItsEmptyEndingRules) {
    const TEvalResource resource;
    const int first = resource.FirstEntry(20), count = resource.EntryCount(20);
    if (count == 0) GTEST_SKIP() << "no English rules";
    // The English block ends with an empty ending, which matches any form.
    EXPECT_EQ(resource.GetEnding(first + count - 1), "");
    // Every English form gets the empty-ending rules first, and only English ones.
    const std::string rules = resource.GetRulesForWord(20, "walked");
    // For "walked" the list starts with an empty-ending rule, which is why its first character is
    // "{".
    EXPECT_EQ(rules.substr(0, 1), "{");
    EXPECT_NE(rules.find("ed{2.1}>|"), std::string::npos) << rules;
}

TEST(BuiltInRules, SpanishFormsFindTheirInfinitive) {
    const TEvalResource resource;
    if (resource.EntryCount(1) == 0) GTEST_SKIP() << "no Spanish rules";
    const struct {
        const char* form;
        const char* candidate;
    } cases[] = {{"hablamos", "hablar{0.4}"}, {"tuvieron", "tener{4.6}"}, {"hablé", "hablar{4.1}"}};
    for (const auto& c : cases)
        EXPECT_NE(resource.Evaluate(1, c.form).find(c.candidate), std::string::npos) << c.form;
}

}  // namespace
