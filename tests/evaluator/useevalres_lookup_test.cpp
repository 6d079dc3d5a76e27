// The rule index, the addressing of rules in the string table, and the lookup of the rules
// whose ending is a suffix of a form.
#include <gtest/gtest.h>

#include <string>

#include "evaluator/useevalres.h"
#include "tests/evaluator/rule_table.h"

namespace {

using evaluator_test::LayOut;
using evaluator_test::RuleTable;
using evaluator_test::SampleBlocks;
using useevalres::TEvalResource;

class LookupTest : public ::testing::Test {
protected:
    RuleTable table_{LayOut(SampleBlocks())};
    TEvalResource resource_{table_.Strings()};
};

TEST_F(LookupTest, IndexGivesEachLanguageItsBlock) {
    const struct {
        int lang, first, count;
    } cases[] = {
        {1, 1, 9},  {14, 10, 13}, {20, 23, 6}, {21, 29, 2}, {22, 31, 2},
        {2, 10, 0},  // no rules: the same number as its successor
        {120, 33, 0}, {0, 0, 0}, {121, 0, 0}, {-1, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resource_.FirstEntry(c.lang), c.first) << c.lang;
        EXPECT_EQ(resource_.EntryCount(c.lang), c.count) << c.lang;
    }
}

TEST_F(LookupTest, RulesAreAddressedTenToAString) {
    // Rule 10 is the last field of string 1, rule 11 the first of string 2.
    EXPECT_EQ(resource_.GetEntry(9), "ó{4.3}>ar|90");
    EXPECT_EQ(resource_.GetEntry(10), "as{0.1}>i|4333");
    EXPECT_EQ(resource_.GetEntry(11), "as{0.2}>i|4333");
    EXPECT_EQ(resource_.GetEntry(20), "s{2.5}>|4333");
    EXPECT_EQ(resource_.GetEntry(21), "s{2.6}>|4333");
    EXPECT_EQ(resource_.GetEntry(32), "t{0.3}>en|100");
    for (const int outside : {0, -1, 33, 1000000})
        EXPECT_EQ(resource_.GetEntry(outside), "") << outside;
}

TEST_F(LookupTest, EndingIsTheTextBeforeTheBraces) {
    RuleTable table{{"0/3/3/", "ab{0.1}>c|5/b>x|5/plain/"}};
    TEvalResource resource{table.Strings()};
    EXPECT_EQ(resource.GetEnding(1), "ab");
    EXPECT_EQ(resource.GetEnding(2), "b");  // no "{": before the ">"
    EXPECT_EQ(resource.GetEnding(3), "");   // neither
    EXPECT_EQ(resource.GetEnding(4), "");   // no such rule
    EXPECT_EQ(resource_.GetEnding(6), "");  // "{8.2}>r|40": the empty ending
}

TEST_F(LookupTest, FindEndingGivesTheFirstRuleOfTheRun) {
    // Language 1's block, rules 1 to 9: "amos" "amos" "an" "as" "o" "" "é" "ía" "ó".
    const struct {
        const char* ending;
        int rule;
    } cases[] = {
        {"amos", 1}, {"an", 3}, {"as", 4}, {"o", 5}, {"", 6}, {"é", 7}, {"ía", 8}, {"ó", 9},
        {"a", -1},   // a prefix of several endings is not one of them
        {"x", -1},   {"mos", -1}, {"óo", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(resource_.FindEnding(1, 10, c.ending), c.rule) << c.ending;
    // Outside the bounds given, a rule is not found.
    EXPECT_EQ(resource_.FindEnding(2, 10, "amos"), 2);
    EXPECT_EQ(resource_.FindEnding(1, 9, "ó"), -1);
}

TEST_F(LookupTest, ByteOrderPutsLowerExtensionsBeforeAndAccentedOnesAfter) {
    // "ab" sorts before "a" ("b" is below "{"), "á" after the empty ending and "a".
    RuleTable table{LayOut({{3, {"ab{0.1}>|1", "a{0.2}>|1", "{0.3}>|1", "á{0.4}>|1"}}})};
    TEvalResource resource{table.Strings()};
    EXPECT_EQ(resource.FindEnding(1, 5, "ab"), 1);
    EXPECT_EQ(resource.FindEnding(1, 5, "a"), 2);
    EXPECT_EQ(resource.FindEnding(1, 5, ""), 3);
    EXPECT_EQ(resource.FindEnding(1, 5, "á"), 4);
    EXPECT_EQ(resource.GetRulesForWord(3, "cab"), "{0.3}>|1/ab{0.1}>|1/");
}

TEST_F(LookupTest, RulesForAWordGoFromTheShortestSuffix) {
    const struct {
        int lang;
        const char* word;
        const char* rules;
    } cases[] = {
        // The six rules of "s", then the six of "as" (the first rule of the block).
        {14, "amas",
         "s{2.1}>|4333/s{2.2}>|4333/s{2.3}>|4333/s{2.4}>|4333/s{2.5}>|4333/s{2.6}>|4333/"
         "as{0.1}>i|4333/as{0.2}>i|4333/as{0.3}>i|4333/as{0.4}>i|4333/as{0.5}>i|4333/"
         "as{0.6}>i|4333/"},
        {14, "kantu!", "u!{8.2}>i|4333/"},
        {14, "xyz", ""},  // no empty-ending rule in the language
        // The empty-ending rules, the last of the block, come first; the block of language
        // 21 right after them is never read.
        {20, "walked", "{0.1}>|11178/{0.2}>|11178/ed{2.1}>|500/ed{2.1}>e|300/"},
        {20, "xyz", "{0.1}>|11178/{0.2}>|11178/"},
        // The first rule of a block and the one sharing its ending.
        {1, "hablamos", "{8.2}>r|40/amos{0.4}>ar|300/amos{4.4}>ar|280/"},
        // Notation characters match only forms that carry them.
        {22, "sein#10", "#10{22.1}>|13/"},
        {22, "sein10", ""},
        {1, "", ""},
        {0, "amas", ""},
        {121, "amas", ""},
        {2, "amas", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resource_.GetRulesForWord(c.lang, c.word), c.rules) << c.lang << " " << c.word;
    EXPECT_EQ(resource_.GetRulesForEnding(14, "as"),
              "as{0.1}>i|4333/as{0.2}>i|4333/as{0.3}>i|4333/as{0.4}>i|4333/as{0.5}>i|4333/"
              "as{0.6}>i|4333/");
}

TEST_F(LookupTest, AFormLongerThan255CharactersReadsEachSuffixOnce) {
    const std::string word = std::string(300, 'w') + "ed";
    EXPECT_EQ(resource_.GetRulesForWord(20, word),
              "{0.1}>|11178/{0.2}>|11178/ed{2.1}>|500/ed{2.1}>e|300/");
}

TEST(RuleIndex, AFieldThatIsNoNumberFailsTheConstruction) {
    for (const char* index : {"0/abc/", "0/1 /", "0/99999999999/", "0/-/"}) {
        RuleTable table{{index}};
        EXPECT_THROW(TEvalResource{table.Strings()}, useevalres::ConvertError) << index;
    }
}

TEST(RuleIndex, MalformedIndicesGiveNoRulesAndNeverRunAway) {
    // Empty fields are skipped; numbers past the 125th are ignored; blocks reaching beyond
    // the table stop at its last rule; reversed bounds give nothing.
    std::string many;
    for (int i = 0; i < 200; ++i) many += "2/";
    const char* const table = "a{0.2}>b|3/{0.1}>|5/";
    const char* const both = "{0.1}>|5/a{0.2}>b|3/";  // the empty ending first
    const struct {
        std::string index;
        int lang;
        const char* rules;
    } cases[] = {
        {"0//2/", 1, ""},  // index(2) stays 0
        {"0//2/", 2, both},
        {many, 1, ""},
        {"0/2147483647/", 1, both},
        {"-2147483648/2147483647/", 1, both},
        {"2/0/", 1, ""},
        {"", 1, ""},
    };
    for (const auto& c : cases) {
        RuleTable rules{{c.index, table}};
        TEvalResource resource{rules.Strings()};
        EXPECT_EQ(resource.GetRulesForWord(c.lang, "xa"), c.rules) << c.index;
    }
}

TEST(RuleStrings, AReadGivesAtMost1023CharactersAndNothingOutsideTheTable) {
    const std::string longString(1500, 'x');
    RuleTable table{{"0/", longString}};
    EXPECT_EQ(useevalres::LoadRuleString(table.Strings(), 1).size(), 1023u);
    EXPECT_EQ(useevalres::LoadRuleString(table.Strings(), 0), "0/");
    EXPECT_EQ(useevalres::LoadRuleString(table.Strings(), 2), "");
    EXPECT_EQ(useevalres::LoadRuleString(table.Strings(), -1), "");
    EXPECT_EQ(useevalres::LoadRuleString(useevalres::TRuleStrings{}, 0), "");
}

}  // namespace
