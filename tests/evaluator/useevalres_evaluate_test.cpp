// The weighting: each rule weighs count x (length of ending + length of replacement), and
// each candidate shows weight x 99.9 / total, cut toward zero, in rule order.
#include <gtest/gtest.h>

#include <string>

#include "evaluator/useevalres.h"
#include "tests/evaluator/rule_table.h"

namespace {

using evaluator_test::LayOut;
using evaluator_test::RuleTable;
using evaluator_test::SampleBlocks;
using useevalres::TEvalResource;

struct Case {
    int lang;
    std::string word;
    std::string list;
};

void ExpectLists(const TEvalResource& resource, const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(resource.Evaluate(c.lang, c.word), c.list) << c.lang << " " << c.word;
}

TEST(Evaluate, WorkedExamples) {
    RuleTable table{LayOut(SampleBlocks())};
    ExpectLists(TEvalResource{table.Strings()},
                {
                    // Six rules of "s" weighing 4,333 each, six of "as" weighing 12,999; total
                    // 103,992.
                    {14, "amas",
                     "ama{2.1}4/ama{2.2}4/ama{2.3}4/ama{2.4}4/ama{2.5}4/ama{2.6}4/"
                     "ami{0.1}12/ami{0.2}12/ami{0.3}12/ami{0.4}12/ami{0.5}12/ami{0.6}12/"},
                    // A sole candidate shows 99.
                    {14, "kantu!", "kanti{8.2}99/"},
                    {14, "xyz", ""},
                    // Empty ending and replacement weigh 0 and stay in the list; 500 x 2 and
                    // 300 x 3 of 1,900 give 52 and 47.
                    {20, "walked", "walked{0.1}0/walked{0.2}0/walk{2.1}52/walke{2.1}47/"},
                    // 40 x 1 and 100 x 3 of 340.
                    {1, "hablé", "hablér{8.2}11/hablar{4.1}88/"},
                    {1, "", ""},
                    {0, "amas", ""},
                    {121, "amas", ""},
                });
}

TEST(Evaluate, PercentagesAreCutTowardZero) {
    // 10 and 989 of 999: exactly 1 and 98.9.
    RuleTable table{LayOut({{6, {"x{0.1}>y|5", "x{0.2}>|989"}}})};
    ExpectLists(TEvalResource{table.Strings()}, {{6, "ax", "ay{0.1}1/a{0.2}98/"}});
}

TEST(Evaluate, ACountThatIsNoNumberWeighsOne) {
    // 1 and 5 x 1 of 6: 16.65 and 83.25.
    RuleTable table{LayOut({{5, {"a{0.1}>o|x", "a{0.2}>|5"}}})};
    ExpectLists(TEvalResource{table.Strings()}, {{5, "la", "lo{0.1}16/l{0.2}83/"}});
}

TEST(Evaluate, RulesWeighingNothingInAllGiveNoCandidates) {
    // Only the English empty-ending rules apply: the total weight is 0.
    RuleTable table{LayOut(SampleBlocks())};
    ExpectLists(TEvalResource{table.Strings()}, {{20, "xyz", ""}, {20, "go", ""}});
}

TEST(Evaluate, AFormHoldingListCharactersMatchesNoRule) {
    RuleTable table{LayOut(SampleBlocks())};
    ExpectLists(TEvalResource{table.Strings()}, {
                                                    {20, "wal/ked", ""},
                                                    {20, "wal{ked", ""},
                                                    {20, "wal}ked", ""},
                                                    {20, "wal\tked", ""},
                                                    {14, "am{as", ""},
                                                });
}

TEST(Evaluate, ALongFormKeepsItsCandidatesWhole) {
    RuleTable table{LayOut(SampleBlocks())};
    const std::string stem(300, 'w');
    ExpectLists(TEvalResource{table.Strings()},
                {{20, stem + "ed",
                  stem + "ed{0.1}0/" + stem + "ed{0.2}0/" + stem + "{2.1}52/" + stem +
                      "e{2.1}47/"}});
}

TEST(Evaluate, RulesTheListCannotCarryAreSkipped) {
    // No braces, malformed braces, a brace in the replacement: only the last rule counts.
    RuleTable table{LayOut({{8, {"b>x|5", "b{0.1>y|5", "b{a.1}>y|5", "b{0.1}>{z|5", "b{0.1}>c|5"}}})};
    ExpectLists(TEvalResource{table.Strings()}, {{8, "ab", "ac{0.1}99/"}});
}

TEST(Evaluate, ARuleIsReadAs115Characters) {
    // The count of a rule longer than 115 characters is cut with it.
    const std::string ending(100, 'e');
    const std::string rule = ending + "{0.1}>r|12345678";  // 116 characters
    RuleTable table{LayOut({{9, {rule, "{0.2}>|1"}}})};
    // 1234567 x 101 against 0: the second rule weighs nothing.
    ExpectLists(TEvalResource{table.Strings()},
                {{9, "x" + ending, "x" + ending + "{0.2}0/xr{0.1}99/"}});
}

}  // namespace
