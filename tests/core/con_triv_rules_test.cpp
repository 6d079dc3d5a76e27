// Rule-code strings: the loose key lookup the language tables rely on, replacement parts,
// ReplaceLast, and the substitution loop with its guard against rules that never finish.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

#include "core/con_triv.h"

namespace {

using namespace con_triv;

TEST(ConTrivRules, RuleValue) {
    struct Case {
        std::string_view code, rules;
        int want;
    };
    const Case cases[] = {
        {"1c", "1c7/1e6", 7},
        {"1e", "1c7/1e6", 6},
        {"2b", "1c7/1e6", -1},
        {"1", "1c7/2b{s>fui}", 0},  // prefix match on "1c7"; "c7" starts with no digit
        {"E", "1a{wees>*is}/E", 0},
        {"E", "1a{wees>*is}", -1},
        {"2b", "1c7/2b{s>fui}", 0},
        {"F", "F1090", 1090},
        {"1c", "1c12{a>b}", 12},
        {"12a", "1c7/12a 34/x", 34},  // blanks before the digits
        {"1c", "1c/x", 0},            // empty value text
        {"1c", "1c-3", 0},
        {"4a", "4ac{ü>+u}/4a{>*en}", 0},  // "4ac" comes first and wins
        {"1h", "1h3/2a1/1h9", 3},         // the first of two items wins
        {"c", "2b{x>a/c5}", 5},           // after a "/" inside braces
        {"x", "", -1},
        {"1c", "1c99999999999999", INT_MAX},  // saturates, never overflows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " in " + std::string(c.rules));
        EXPECT_EQ(RuleValue(c.code, c.rules), c.want);
    }
}

TEST(ConTrivRules, GetRuleReplacement) {
    struct Case {
        std::string_view code, rules;
        bool found;
        std::string_view from, to;
    };
    const Case cases[] = {
        {"2b", "1c7/2b{s>fui}", true, "s", "fui"},
        // "4ac" comes first, and the one character after the code is skipped as if a "{".
        {"4a", "0x{u>ü}/1p2/4ac{ü>+u}/4a{>*en}", true, "{ü", "+u"},
        {"4a", "4a{>*en}", true, "", "*en"},
        {"5d", "5d{on>}", true, "on", ""},
        {"X", "X{abc}", true, "", "abc"},
        {"X", "X{abc", true, "", ""},  // no "}" left
        {"1h", "1h{i>g*}/2a{i>gu*}/1h{x>y}", true, "i", "g*"},
        {"2s", "2s{od>*euthum/*aethost/*aeth/}", true, "od", "*euthum/*aethost/*aeth/"},
        {"2b", "1c7", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " in " + std::string(c.rules));
        RuleFrom = "left";
        RuleTo = "over";
        EXPECT_EQ(GetRuleReplacement(c.code, c.rules, RuleFrom, RuleTo), c.found);
        EXPECT_EQ(RuleFrom, c.from);
        EXPECT_EQ(RuleTo, c.to);
    }
}

TEST(ConTrivRules, ReplacementPartsAreCutToAFormString) {
    const std::string list(200, 'x');
    TFormString from, to;
    ASSERT_TRUE(GetRuleReplacement("2s", "2s{>" + list + "}", from, to));
    EXPECT_EQ(to, list.substr(0, 115));
}

TEST(ConTrivRules, RulesMayBeAViewOfTheOutPair) {
    RuleTo = "1c7/2b{s>fui}";
    ASSERT_TRUE(GetRuleReplacement("2b", RuleTo, RuleFrom, RuleTo));
    EXPECT_EQ(RuleFrom, "s");
    EXPECT_EQ(RuleTo, "fui");
}

TEST(ConTrivRules, ReplaceLast) {
    struct Case {
        std::string_view s, from, to, want;
    };
    const Case cases[] = {
        {"ab", "", "c", "abc"},    // empty from appends
        {"ab", "x", "c", "ab"},    // absent from leaves the text
        {"abab", "ab", "", "ab"},  // empty to deletes the last occurrence
        {"s", "s", "fui", "fui"}, {"dormir", "o", "ue", "duermir"}, {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.s));
        EXPECT_EQ(ReplaceLast(c.s, c.from, c.to), c.want);
    }
    // from is cut to 115 characters before the search.
    const std::string s = std::string(115, 'a') + "b";
    EXPECT_EQ(ReplaceLast(s, std::string(116, 'a'), "X"), "Xb");
}

TEST(ConTrivRules, ApplySubstitutionRules) {
    const std::string_view vowels = "v{aa>A}/v{ee>E}/v{ii>I}/v{uu>U}/";
    EXPECT_EQ(ApplySubstitutionRules("baara", vowels), "bAra");
    EXPECT_EQ(ApplySubstitutionRules("aaaa", vowels), "AA");
    EXPECT_EQ(ApplySubstitutionRules("aaee", "v{aa>A}/v{ee>E}"), "Aee");  // no final "/"
    EXPECT_EQ(ApplySubstitutionRules("aa", "1c7/v{a>b}/"), "bb");
    EXPECT_EQ(ApplySubstitutionRules("ab", "v{>x}/"), "ab");
    EXPECT_EQ(ApplySubstitutionRules("", vowels), "");
}

TEST(ConTrivRules, SubstitutionRulesThatWouldNeverFinishAreSkippedOrBounded) {
    // The replacement holds what it replaces: skipped, the rules after it still apply.
    EXPECT_EQ(ApplySubstitutionRules("ab", "v{a>ba}/v{b>c}/"), "ac");
    EXPECT_EQ(ApplySubstitutionRules("a", "v{a>a}/"), "a");
    EXPECT_EQ(ApplySubstitutionRules("a", "v{a>aa}/"), "a");
    // "ab" -> "bbaa" keeps making a new "ab" to its left: bounded, not endless.
    const std::string grown = ApplySubstitutionRules("aab", "v{ab>bbaa}/");
    EXPECT_LT(grown.size(), 8192u);
}

}  // namespace
