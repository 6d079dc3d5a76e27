// The ending tables and the three lookups over them: entry counts of all sixty-four tables,
// sample entries, pronoun rows of every base, and the rule-code lookup through the modules.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "core/language_module.h"
#include "core/suf.h"
#include "core/verb_lexano4.h"

namespace {

using Verb_lexano4::GetEnding;
using Verb_lexano4::GetPronounEntry;

// The entry count of every language's table.
const std::map<uint16_t, uint16_t> kTableCounts = {
    {1, 102},  {2, 150},  {3, 84},   {4, 138},  {5, 102},   {6, 156},  {7, 120},  {8, 120},
    {9, 258},  {10, 36},  {11, 24},  {12, 96},  {15, 176},  {16, 108}, {17, 114}, {18, 240},
    {20, 18},  {21, 18},  {22, 126}, {23, 114}, {24, 60},   {25, 78},  {26, 66},  {27, 132},
    {28, 144}, {29, 259}, {30, 196}, {31, 876}, {32, 30},   {33, 30},  {34, 30},  {35, 30},
    {36, 30},  {37, 30},  {38, 30},  {39, 30},  {40, 30},   {41, 30},  {44, 192}, {45, 24},
    {46, 90},  {47, 18},  {48, 18},  {49, 18},  {50, 24},   {55, 108}, {56, 114}, {65, 96},
    {67, 60},  {69, 24},  {75, 90},  {76, 12},  {77, 78},   {83, 176}, {86, 30},  {87, 72},
    {91, 78},  {96, 36},  {97, 78},  {99, 28},  {103, 228}, {108, 18}, {110, 48}, {120, 48},
};

TEST(EndingTables, SixtyFourTablesWithTheirEntryCounts) {
    ASSERT_EQ(kTableCounts.size(), 64u);
    for (uint32_t id = 0; id <= 0xFFFF; ++id) {
        const Suf::EndingTable* table = Suf::TableOf(static_cast<uint16_t>(id));
        auto it = kTableCounts.find(static_cast<uint16_t>(id));
        if (it == kTableCounts.end()) {
            EXPECT_EQ(table, nullptr) << "id " << id;
            continue;
        }
        ASSERT_NE(table, nullptr) << "id " << id;
        EXPECT_EQ(table->count, it->second) << "id " << id;
        // The entry after the last reads as "", whatever the storage holds beyond it.
        EXPECT_EQ(GetEnding(static_cast<uint16_t>(id), table->count + 1), "") << "id " << id;
    }
}

struct EndingCase {
    uint16_t lang;
    uint16_t entry;
    const char* expected;
};

void PrintTo(const EndingCase& c, std::ostream* os) {
    *os << "GetEnding(" << c.lang << ", " << c.entry << ")";
}

class EndingSamples : public ::testing::TestWithParam<EndingCase> {};

TEST_P(EndingSamples, ReadsTheStoredEntry) {
    const EndingCase& c = GetParam();
    EXPECT_EQ(GetEnding(c.lang, c.entry), c.expected)
        << "GetEnding(" << c.lang << ", " << c.entry << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, EndingSamples,
    ::testing::Values(
        // Spanish: first entry, a stored-empty entry, the last entry, past the end.
        EndingCase{1, 1, "o"}, EndingCase{1, 61, ""}, EndingCase{1, 102, "se"},
        EndingCase{1, 103, ""}, EndingCase{1, 0, ""}, EndingCase{1, 0xFFFF, ""},
        // Identifiers without a table.
        EndingCase{13, 1, ""}, EndingCase{121, 1, ""}, EndingCase{0, 1, ""},
        EndingCase{0xFFFF, 1, ""},
        // Stored empty inside a table.
        EndingCase{2, 133, ""}, EndingCase{2, 135, ""}, EndingCase{2, 134, "es"},
        EndingCase{6, 79, ""}, EndingCase{6, 81, ""}, EndingCase{4, 110, ""},
        EndingCase{4, 112, ""}, EndingCase{4, 113, ""}, EndingCase{4, 111, "ve"},
        // Past the end of each Romance table.
        EndingCase{2, 151, ""}, EndingCase{3, 85, ""}, EndingCase{4, 139, ""},
        EndingCase{5, 103, ""}, EndingCase{6, 157, ""}, EndingCase{7, 121, ""},
        EndingCase{8, 121, ""}, EndingCase{9, 259, ""},
        // Alternatives and spaces inside an entry.
        EndingCase{3, 75, "il;elle"}, EndingCase{3, 81, "il se; elle se"},
        EndingCase{3, 84, "ils se;elles se"}, EndingCase{7, 115, "me'n"},
        // Latin stress mark before the vowel; internal Romanian letters.
        EndingCase{9, 4, "\"ämus"}, EndingCase{9, 1, "ö"}, EndingCase{9, 258, "eös"},
        EndingCase{5, 3, "å"}, EndingCase{5, 5, "aTi"},
        // Finnish case ending of option value 3; Gothic missing-form marker.
        EndingCase{10, 27, "sta"}, EndingCase{15, 84, "u_"},
        // Welsh accent marks, its last entry (a string of three) and the one after.
        EndingCase{29, 25, "%wn"}, EndingCase{29, 216, "~n(t)"}, EndingCase{29, 259, "er"},
        EndingCase{29, 260, ""},
        // Turkish: first and last tense entries, the empty imperative persons, the strings
        // kept empty, and an entry stored without its question mark.
        EndingCase{31, 181, "{v-}2r3m"}, EndingCase{31, 876, "m1y1 m{i}ym{i}Sl1r"},
        EndingCase{31, 877, ""}, EndingCase{31, 301, ""}, EndingCase{31, 302, ""},
        EndingCase{31, 303, "s3n"}, EndingCase{31, 304, ""}, EndingCase{31, 13, ""},
        EndingCase{31, 180, ""}, EndingCase{31, 299, "m1s1n{i}z m{i}"},
        EndingCase{31, 300, "m1s1l1r m{i}?"},
        // The longest entry of all tables: 38 characters.
        EndingCase{31, 660, "m1y1c1k(l1r m{i}yd{i};- m{i}yd{i}l1r)?"},
        // Jiwarli grid: main-clause row 1 of class 3, dependent row 7 of class 1, the typo
        // the module expects.
        EndingCase{46, 9, "artu"}, EndingCase{46, 43, "rnu"}, EndingCase{46, 61, "rnynjaparnti"},
        // Id 44: the last set (entries 187-192) and the set after it.
        EndingCase{44, 187, "iro"}, EndingCase{44, 192, "iren(t)"}, EndingCase{44, 193, ""},
        // Letters of the remaining tables.
        EndingCase{108, 8, "Ö"}, EndingCase{110, 31, "h)ah)ari"}, EndingCase{97, 23, "th1é"},
        EndingCase{83, 1, "u"}, EndingCase{83, 4, "?"}, EndingCase{120, 7, "bi"},
        EndingCase{120, 48, "antaru"}));

TEST(EndingTables, JiwarliSixthColumnIsEmpty) {
    for (uint16_t row = 1; row <= 14; ++row) EXPECT_EQ(GetEnding(46, 6 * row + 6), "") << row;
}

TEST(EndingTables, TurkishOlderSectionReadsEmpty) {
    for (uint16_t entry = 13; entry <= 180; ++entry) EXPECT_EQ(GetEnding(31, entry), "") << entry;
}

TEST(EndingTables, IdOneTwentyRepeatsHittiteFromEntryThirteen) {
    for (uint16_t entry = 13; entry <= 48; ++entry)
        EXPECT_EQ(GetEnding(120, entry), GetEnding(110, entry)) << entry;
}

// The persons of a row joined with "/".
std::string Row(uint8_t lang, bool alternate, uint8_t persons) {
    std::string row;
    for (uint8_t p = 1; p <= persons; ++p) row += GetPronounEntry(lang, alternate, p) + "/";
    return row;
}

struct RowCase {
    uint8_t lang;
    bool alternate;
    uint8_t persons;
    const char* expected;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << "language " << int(c.lang) << (c.alternate ? ", alternate row" : ", pronoun row");
}

class PronounRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(PronounRows, ReadsTheRowAtTheLanguagesBase) {
    const RowCase& c = GetParam();
    EXPECT_EQ(Row(c.lang, c.alternate, c.persons), c.expected);
}

// One language for every base, both rows where they hold something.
INSTANTIATE_TEST_SUITE_P(
    EveryBase, PronounRows,
    ::testing::Values(
        RowCase{96, false, 6, "ich/du/er/mir/ir/sei/"},  // base 0
        RowCase{96, true, 6, "mich/dich/sich/sich/eich/sich/"},
        RowCase{20, false, 6, "I/you/he/we/you/they/"},  // base 6
        RowCase{45, false, 6, "(mimi)/(wewe)/(yeye)/(sisi)/(ninyi)/(wao)/"},
        RowCase{45, true, 6, "ni/u/a/tu/m/wa/"},
        RowCase{29, false, 7, "1 sg./2 sg./3 sg./1 pl./2 pl./3 pl./Impers./"},  // base 7
        RowCase{30, false, 7, "1 sg./2 sg./3 sg./1 pl./2 pl./3 pl./Pass./"},
        RowCase{30, true, 7, "mé/tú/sé/muid/sibh/siad/-/"},
        RowCase{99, false, 7, "1.Sg./2.Sg.m;2.Sg.f/3.Sg.m;3.Sg.f/1.Pl./2.Pl./3.Pl./Indef./"},
        RowCase{10, false, 6, "minä/sinä/hän/me/te/he/"},        // base 12
        RowCase{22, false, 6, "ich/du/er/wir/ihr/sie;Sie/"},     // base 48
        RowCase{3, false, 6, "je/tu/il;elle/ns/vs/ils;elles/"},  // base 72
        RowCase{3, true, 6, "je me/tu te/il se; elle se/ns ns/vs vs/ils se;elles se/"},
        RowCase{6, false, 6, "eu/ti/el/nós/vós/eles/"},             // base 84
        RowCase{1, false, 6, "yo/tú/él/nosotros/vosotros/ellos/"},  // base 90
        RowCase{1, true, 6, "me/te/se/nos/os/se/"}, RowCase{5, true, 6, "må/te/se/ne/vå/se/"},
        RowCase{23, false, 6, "ic/þü/hë/wë/gë/hïo/"},       // base 102
        RowCase{7, false, 6, "jo/tu/ell/nos./vos./ells/"},  // base 108
        RowCase{4, false, 6, "io/tu/lui/noi/voi/loro/"},    // base 126
        RowCase{4, true, 6, "mi/ti/si/ci/vi/si/"},
        RowCase{15, false, 8, "ik/þu/is/wit/jut/weis/jus/eis/"},  // base 136
        RowCase{83, false, 8, "1 sg./2 sg./3 sg./1 du./2 du./1 pl./2 pl./3 pl./"},
        RowCase{83, true, 8, "ek(a)/þu/is/wit/jut/wîr/jus/eis/"},
        RowCase{2, false, 6, "eu/tu/ele/nós/vós/eles/"},  // base 138
        RowCase{2, true, 6, "-me/-te/-se/-nos/-vos/-se/"},
        RowCase{9, false, 6, "ego/tü/is/nös/vös/iï/"},  // base 240
        RowCase{9, true, 6, "ego/tü/is/nös/vös/iï/"}));

TEST(PronounEntries, SamplesOfTheLookup) {
    EXPECT_EQ(GetPronounEntry(1, false, 1), "yo");
    EXPECT_EQ(GetPronounEntry(1, true, 1), "me");
    EXPECT_EQ(GetPronounEntry(3, false, 3), "il;elle");
    EXPECT_EQ(GetPronounEntry(29, false, 1), "1 sg.");
    EXPECT_EQ(GetPronounEntry(96, false, 1), "ich");
    EXPECT_EQ(GetPronounEntry(96, true, 1), "mich");
    // The Gothic alternate row starts eight entries on: entry 145.
    EXPECT_EQ(GetPronounEntry(15, true, 1), GetEnding(15, 145));
    EXPECT_EQ(GetPronounEntry(15, true, 1), "ik");
    EXPECT_EQ(GetPronounEntry(99, false, 2), "2.Sg.m;2.Sg.f");
    // The person is not bounded: person 7 of a six-person row is the next row's first.
    EXPECT_EQ(GetPronounEntry(1, false, 7), "me");
    // Past the table's end.
    EXPECT_EQ(GetPronounEntry(9, true, 255), "");
    EXPECT_EQ(GetPronounEntry(255, true, 255), "");
}

TEST(PronounEntries, IdentifiersWithABaseButNoTableAnswerEmpty) {
    for (uint8_t lang : {13, 14, 70, 71, 72, 73, 74, 119})
        for (bool alternate : {false, true})
            EXPECT_EQ(Row(lang, alternate, 6), "//////") << int(lang);
}

// Rule codes come from the module table; a fake table keeps these tests independent of the
// real language modules.
class RuleCodes : public ::testing::Test {
protected:
    void SetUp() override {
        spanish_.id = 1;
        spanish_.ruleCodes = {kRows, 3};
        withoutRows_.id = 120;
        modules_[0] = &spanish_;
        modules_[1] = &withoutRows_;
        table_ = {modules_, 2};
        lexano::SetActiveModules(&table_);
    }
    void TearDown() override { lexano::SetActiveModules(nullptr); }

    static constexpr const char* kRows[3] = {"", "1c7/1e6/2b{s>fui}/2c3/5b4", "2b{s>tuv}"};
    lexano::LanguageModule spanish_, withoutRows_;
    const lexano::LanguageModule* modules_[2] = {};
    lexano::ModuleTable table_;
};

TEST_F(RuleCodes, ModuleRowsReplaceTheText) {
    struct Case {
        int32_t lang;
        int type;
        const char* expected;
    };
    const Case cases[] = {
        {1, 1, "1c7/1e6/2b{s>fui}/2c3/5b4"},
        {1, 2, "2b{s>tuv}"},
        {1, 0, ""},  // type 0 has no row
        {1, 3, ""},  // the first type past the table
        {1, -1, ""},
        {1, 65537, ""},  // no wrap-around to type 1
        {120, 1, ""},    // a module whose table is empty
    };
    for (const Case& c : cases) {
        std::string text = "before";
        Verb_lexano4::GetRuleCodes(c.lang, c.type, text);
        EXPECT_EQ(text, c.expected) << c.lang << "/" << c.type;
    }
}

TEST_F(RuleCodes, IdentifierWithoutAModuleLeavesTheTextAlone) {
    for (int32_t lang : {13, 0, 2, 257, -255, 0x10001}) {
        std::string text = "before";
        Verb_lexano4::GetRuleCodes(lang, 1, text);
        EXPECT_EQ(text, "before") << lang;
    }
}

}  // namespace
