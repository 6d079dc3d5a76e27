// The rule builder: the rule of one form, the forms of a list, the hand-written rules, the
// layout of the string table and the generated source.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/file.h"
#include "tests/platform/temp_folder.h"
#include "tools/mkrules/mkrules.h"
#include "tools/mkverbdb/mkverbdb.h"

namespace {

using mkrules::RuleCollector;

// The rules of one language, "rule|count" in table order.
std::vector<std::string> RulesOf(const RuleCollector& rules, int lang) {
    // Splits the laid-out table back into rules. strings[0] is the index: its k-th number counts
    // the rules of all languages before language k+1. The remaining strings, joined, list every
    // rule. So language 1's rules run from index[0] to index[1].
    std::vector<std::string> strings, out;
    std::string error;
    EXPECT_TRUE(mkrules::LayOutTable(rules, &strings, &error)) << error;
    std::vector<long> index;
    // Each number ends at a "/"; text after the last one is ignored.
    for (std::size_t at = 0, next; (next = strings[0].find('/', at)) != std::string::npos;
         at = next + 1)
        index.push_back(std::stol(strings[0].substr(at, next - at)));
    std::vector<std::string> all;
    for (std::size_t s = 1; s < strings.size(); ++s)
        for (std::size_t at = 0, next; (next = strings[s].find('/', at)) != std::string::npos;
             at = next + 1)
            all.push_back(strings[s].substr(at, next - at));
    for (long n = index[lang - 1]; n < index[lang]; ++n) out.push_back(all[n]);
    return out;
}

// A rule is the form's rest after the longest common prefix, then "{tense.person}>", then the
// infinitive's rest. hablar and hablamos share "habla", giving "mos{0.4}>r". An empty result means
// the form is refused.
TEST(DeriveRule, TheRuleIsWhatFollowsTheCommonPrefix) {
    const struct {
        const char *infinitive, *form;
        int tense, person;
        const char* rule;
    } cases[] = {
        {"hablar", "hablamos", 0, 4, "mos{0.4}>r"},
        {"tener", "tuvieron", 4, 6, "uvieron{4.6}>ener"},
        {"go", "go", 0, 1, "{0.1}>"},
        {"hablar", "habla", 8, 2, "{8.2}>r"},
        {"lavarse", "lavo", 0, 1, "o{0.1}>arse"},
        {"olla", "ei olla", 1, 2, "ei olla{1.2}>olla"},
        {"hablar", "hablé", 4, 1, "é{4.1}>ar"},
        {"gehen", "ging", 2, 1, "ing{2.1}>ehen"},
        // Characters the rule notation or the candidate list use, and line breaks.
        {"x", "a/b", 0, 1, ""},
        {"x", "a{b", 0, 1, ""},
        {"x", "a}b", 0, 1, ""},
        {"x", "a>b", 0, 1, ""},
        {"x", "a|b", 0, 1, ""},
        {"x", "a;b", 0, 1, ""},
        {"x", "a\tb", 0, 1, ""},
        {"a|b", "x", 0, 1, ""},
        {"x", "y", 0, 0, ""},  // persons count from 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(mkrules::DeriveRule(c.infinitive, c.tense, c.person, c.form), c.rule)
            << c.infinitive << " " << c.form;
    // A rule must leave room in its string for nine more.
    EXPECT_EQ(mkrules::DeriveRule("x", 0, 1, std::string(85, 'a')), "");
    EXPECT_EQ(mkrules::DeriveRule("x", 0, 1, std::string(70, 'a')),
              std::string(70, 'a') + "{0.1}>x");
}

// Fields are persons in order, and ";" separates alternatives. "*" and "+" are dropped, so
// "habl+áis;habláis" is one form and gives one rule for person 5. "_hablamos" gives none. Rules
// come sorted by byte: "o", "s" and "{" precede the two-byte á.
TEST(FormList, FieldsArePersonsAndAlternativesFormsWithoutMarkers) {
    RuleCollector rules;
    // "_" marks a form that does not exist; an empty field has none; a form standing twice
    // in one field counts once; text after the last "/" is no field.
    rules.AddFormList(1, "hablar", 0, "hablo/*hablas;hablás/habla/_hablamos/habl+áis;habláis//x");
    EXPECT_EQ(RulesOf(rules, 1),
              (std::vector<std::string>{"o{0.1}>ar|1", "s{0.2}>r|1", "{0.3}>r|1",
                                        "áis{0.5}>ar|1", "ás{0.2}>ar|1"}));
    EXPECT_EQ(rules.Refused(), 0u);
}

// Equal rules add up their counts: walked for person 1 and talked for person 1 give "ed{2.1}>|2".
// A language without forms has no rules.
TEST(FormList, EqualRulesOfSeveralVerbsAreMerged) {
    RuleCollector rules;
    rules.AddFormList(20, "walk", 2, "walked/walked/");
    rules.AddFormList(20, "talk", 2, "talked/");
    rules.AddFormList(20, "go", 2, "*went/");
    rules.AddFormList(20, "x", 0, "a/b/");
    EXPECT_EQ(RulesOf(rules, 20),
              (std::vector<std::string>{"a{0.1}>x|1", "b{0.2}>x|1", "ed{2.1}>|2", "ed{2.2}>|1",
                                        "went{2.1}>go|1"}));
    EXPECT_TRUE(RulesOf(rules, 1).empty());
}

// Each line reads a language, a tab and a rule. A rule given twice for one language sums its
// counts, so 4333 plus 7 gives 4340.
TEST(ExtraRules, ReadsLanguageAndRulePerLine) {
    RuleCollector rules;
    std::string error;
    // The file is UTF-8 text.
    ASSERT_TRUE(mkrules::ParseExtraRules(
        u8"# language 14\n\n14\tu!{8.2}>i|4333\r\n14\tas{0.1}>i|4333\n14\ts{2.1}>|4333\n"
        u8"14\tas{0.1}>i|7\n3\tée{22.2}>er|1\n",
        "rules.txt", rules, &error))
        << error;
    EXPECT_EQ(RulesOf(rules, 14),
              (std::vector<std::string>{"as{0.1}>i|4340", "s{2.1}>|4333", "u!{8.2}>i|4333"}));
    EXPECT_EQ(RulesOf(rules, 3), (std::vector<std::string>{"ée{22.2}>er|1"}));
}

// Each bad line follows a comment line, so every message starts with "rules.txt:2: ".
TEST(ExtraRules, RefusesABadLineWithItsNumber) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"as{0.1}>i|4333", "rules.txt:2: a line reads language<TAB>rule"},
        {"0\tas{0.1}>i|4333", "rules.txt:2: a line reads language<TAB>rule"},
        {"121\tas{0.1}>i|4333", "rules.txt:2: a line reads language<TAB>rule"},
        {"14\tas{0.1}i|4333", "rules.txt:2: a rule reads"},
        {"14\tas{0.1}>i", "rules.txt:2: a rule reads"},
        {"14\tas{x.1}>i|4333", "rules.txt:2: tense and person"},
        {"14\tas{0.0}>i|4333", "rules.txt:2: tense and person"},
        {"14\tas{0.1}>i|0", "rules.txt:2: the count"},
        {"14\tas{0.1}>i|-3", "rules.txt:2: the count"},
        {"14\ta;s{0.1}>i|3", "rules.txt:2: the ending and the replacement"},
        {"14\tas{0.1}>i/x|3", "rules.txt:2: the ending and the replacement"},
        {"14\tas{0.1}>\xff|3", "rules.txt:2: not UTF-8"},
    };
    for (const auto& c : cases) {
        RuleCollector rules;
        std::string error;
        EXPECT_FALSE(mkrules::ParseExtraRules(std::string("# first\n") + c.line + "\n",
                                              "rules.txt", rules, &error))
            << c.line;
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.line << ": " << error;
    }
    RuleCollector rules;
    std::string error;
    // 95 letters plus "{0.1}>i" make 102 bytes, one over the "at most 101" limit.
    EXPECT_FALSE(mkrules::ParseExtraRules("14\t" + std::string(95, 'a') + "{0.1}>i|1\n",
                                          "rules.txt", rules, &error));
    EXPECT_NE(error.find("at most 101"), std::string::npos) << error;
}

// Eleven rules of language 1, one of 14 and one of 120. The index holds 0 for language 1, 11 from
// language 2 to 14, 12 from 15 to 120, and 13 after that. Ten rules fill strings[1], so the
// eleventh opens strings[2].
TEST(Table, IndexCountsTheRulesBeforeEachLanguageAndTenGoToAString) {
    RuleCollector rules;
    for (int i = 0; i < 11; ++i) rules.AddRule(1, std::string(1, char('a' + i)) + "{0.1}>", 2);
    rules.AddRule(14, "as{0.1}>i", 4333);
    rules.AddRule(120, "x{0.1}>", 1);
    std::vector<std::string> strings;
    std::string error;
    ASSERT_TRUE(mkrules::LayOutTable(rules, &strings, &error)) << error;
    std::string index = "0/";
    for (int i = 2; i <= 14; ++i) index += "11/";
    for (int i = 15; i <= 120; ++i) index += "12/";
    for (int i = 121; i <= 124; ++i) index += "13/";
    EXPECT_EQ(strings[0], index);
    ASSERT_EQ(strings.size(), 3u);
    EXPECT_EQ(strings[1],
              "a{0.1}>|2/b{0.1}>|2/c{0.1}>|2/d{0.1}>|2/e{0.1}>|2/f{0.1}>|2/g{0.1}>|2/"
              "h{0.1}>|2/i{0.1}>|2/j{0.1}>|2/");
    EXPECT_EQ(strings[2], "k{0.1}>|2/as{0.1}>i|4333/x{0.1}>|1/");
}

// Byte order decides: '#' (0x23) precedes 'a', and "ab{" precedes "a{" because 'b' is below '{'.
// "a{0.2}" precedes "a{10.1}" by '0' against '1'. A bare "{" follows the letters, and á, whose
// first UTF-8 byte is 0xC3, comes last.
TEST(Table, BlocksAreInTheByteOrderOfEndingAndBrace) {
    RuleCollector rules;
    for (const char* rule : {"á{0.4}>", "{0.3}>", "a{0.2}>", "ab{0.1}>", "a{10.1}>", "#1{0.1}>"})
        rules.AddRule(3, rule, 1);
    EXPECT_EQ(RulesOf(rules, 3),
              (std::vector<std::string>{"#1{0.1}>|1", "ab{0.1}>|1", "a{0.2}>|1", "a{10.1}>|1",
                                        "{0.3}>|1", "á{0.4}>|1"}));
}

// Quotes, backslashes and "?" get a backslash, and bytes 0xE9 and 0x81 become the octal escapes
// \351 and \201. Each literal carries the sv suffix.
TEST(Table, SourceEscapesWhatALiteralCannotHoldAsIs) {
    const std::string source = mkrules::TableSource({"0/", "a\"b\\c?d\xe9\x81/"}, "mkrules A B");
    EXPECT_EQ(source.rfind("// Generated by tools/mkrules: mkrules A B\n", 0), 0u);
    EXPECT_NE(source.find("\"0/\"sv,\n"), std::string::npos);
    EXPECT_NE(source.find("\"a\\\"b\\\\c\\?d\\351\\201/\"sv,\n"), std::string::npos) << source;
    EXPECT_NE(source.find("const TRuleStrings& BuiltInRules()"), std::string::npos);
}

// ---------------------------------------------------------------- a refused database

namespace refused {

// mkrules over the given verb.db, as the build runs it: its exit status, and whether it
// wrote its output.
struct MkrulesRun {
    int status;
    bool wroteOutput;
};

// Runs the built tool through the shell with its error output dropped. The status is the exit code
// when the tool exited normally, else -1. wroteOutput tells whether rule_table.cpp exists
// afterwards.
MkrulesRun RunMkrules(const platform_test::TempFolder& folder, const std::string& database) {
    const std::string output = folder.Path("rule_table.cpp");
    const std::string command = std::string(LEXANO_BIN) + "/mkrules " + LEXANO_BIN +
                                "/libconjugator.so " + database + " " + folder.Path("extra.txt") +
                                " " + folder.Path("work") + " " + output + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, plat::FileExists(output)};
}

// A table of the hand-written rules alone would leave the evaluator guessing nothing for the
// conjugated languages: an unreadable database, or one without verbs, stops the build.
TEST(MkrulesRefuses, ADatabaseThatGivesNoRules) {
    platform_test::TempFolder folder;
    ASSERT_TRUE(folder.Made());
    folder.Write("extra.txt", "14\tas{0.1}>i|3\n");
    std::string shipped, noVerbs, error;
    ASSERT_TRUE(plat::ReadWholeFile(std::string(LEXANO_BIN) + "/verb.db", &shipped));
    // A database holding one language and no verbs.
    ASSERT_TRUE(mkverbdb::BuildDatabase({{1, "esp", "Spanish", 1}}, {}, &noVerbs, &error)) << error;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut", shipped.substr(0, shipped.size() - 3569)},
        {"noverbs", noVerbs},
    };
    // An empty file, the shipped database cut short, and the database without verbs must each make
    // mkrules exit with 1 and write nothing.
    for (const auto& c : cases) {
        const MkrulesRun run = RunMkrules(folder, folder.Write(std::string(c.name) + ".db", c.bytes));
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_FALSE(run.wroteOutput) << c.name;
    }
    // The shipped database, with the same extra rules, exits 0, so the refusals above come from
    // the database alone.
    EXPECT_EQ(RunMkrules(folder, std::string(LEXANO_BIN) + "/verb.db").status, 0);
}

}  // namespace refused

}  // namespace
