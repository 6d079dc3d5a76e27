// mkendings: reading and refusing ending-table files, and the source it writes.
#include "tools/mkendings/mkendings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file.h"
#include "tools/mkendings/layouts.h"

namespace {

// The fixture tables lie in the good, bad and duplicate_id subfolders of this folder.
const std::string kFixtures = std::string(LEXANO_FIXTURES) + "/endings";

// A missing fixture is reported as a failed expectation, but the test goes on with empty text.
std::string ReadFixture(const std::string& path) {
    std::string text;
    EXPECT_TRUE(plat::ReadWholeFile(path, &text)) << path;
    return text;
}

// Every file is parsed under the language code "abc", whatever its name.
bool Parse(const std::string& path, mkendings::LanguageTable* table,
           std::vector<mkendings::Diagnostic>* diags) {
    return mkendings::ParseTable(ReadFixture(path), path, "abc", table, diags);
}

TEST(MkEndings, ReadsATableByTheLookupRule) {
    mkendings::LanguageTable table;
    std::vector<mkendings::Diagnostic> diags;
    ASSERT_TRUE(Parse(kFixtures + "/good/abc.txt", &table, &diags));
    EXPECT_EQ(table.id, 7);
    EXPECT_EQ(table.idLine, 2);
    // A short string leaves the rest of its four slots empty; an empty string is four empty
    // entries; text after the last comma is no entry; the last string ends the table.
    const std::vector<std::string> expected = {"\"ämus", "",   "þa", "",   //
                                               "",       "",   "",   "",   //
                                               "x",      "y?", "z",  "w",  //
                                               "last",   "é"};
    // Fourteen entries, not sixteen. The first string pads its two entries to four, and the empty
    // string gives four empty ones. The last string ends the table, so it keeps its two entries
    // without padding.
    EXPECT_EQ(table.entries, expected);
    EXPECT_EQ(table.pronounBase, 2);
    EXPECT_EQ(table.pronounLength, 3);
    ASSERT_EQ(diags.size(), 1u);
    EXPECT_FALSE(diags[0].error);
    EXPECT_EQ(diags[0].text.rfind(kFixtures + "/good/abc.txt:5: warning: ", 0), 0u)
        << diags[0].text;
    EXPECT_NE(diags[0].text.find("\"tail\""), std::string::npos) << diags[0].text;
}

// One refused fixture: its file name under bad, the line the message must name, and a fragment the
// message must contain.
struct BadFile {
    const char* name;
    int line;  // 0: the message names no line
    const char* message;
};

// Makes gtest show a case by its file name alone.
void PrintTo(const BadFile& bad, std::ostream* os) {
    *os << bad.name;
}

class MkEndingsRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(MkEndingsRefuses, WithFileAndLine) {
    const BadFile& bad = GetParam();
    const std::string path = kFixtures + "/bad/" + bad.name;
    mkendings::LanguageTable table;
    // A sentinel id: a refused parse must leave the table as it was, so the id stays 99.
    table.id = 99;
    std::vector<mkendings::Diagnostic> diags;
    EXPECT_FALSE(Parse(path, &table, &diags));
    EXPECT_EQ(table.id, 99) << "a refused file leaves the output alone";
    ASSERT_EQ(diags.size(), 1u);
    EXPECT_TRUE(diags[0].error);
    // The expected prefix: ".../bad/long_entry.txt:3: " for a line, or only the path and ": " when
    // the line is 0.
    const std::string where = path + (bad.line ? ":" + std::to_string(bad.line) : "") + ": ";
    EXPECT_EQ(diags[0].text.rfind(where, 0), 0u) << diags[0].text;
    EXPECT_NE(diags[0].text.find(bad.message), std::string::npos) << diags[0].text;
}

// The three cases where something is missing from the whole file (no_id, no_strings, no_pronouns)
// expect no line number.
INSTANTIATE_TEST_SUITE_P(BadInput, MkEndingsRefuses,
                         ::testing::Values(
                             // 38 characters pass, 39 do not.
                             BadFile{"long_entry.txt", 3, "over 38 characters"},
                             BadFile{"duplicate_string.txt", 4, "duplicate string number 1"},
                             BadFile{"descending_string.txt", 4, "must ascend"},
                             BadFile{"skipped_string.txt", 3, "skips 1"},
                             BadFile{"first_string_not_zero.txt", 2, "skips 0"},
                             BadFile{"five_entries.txt", 2, "more than four entries"},
                             BadFile{"not_cp1252.txt", 3, "column 5: not a code page 1252 letter"},
                             BadFile{"not_utf8.txt", 2, "column 6: not a code page 1252 letter"},
                             BadFile{"control_character.txt", 2, "control character"},
                             BadFile{"bad_string_number.txt", 2, "bad string number \"x\""},
                             BadFile{"id_zero.txt", 1, "bad language id \"0\""},
                             BadFile{"id_too_large.txt", 2, "bad language id \"121\""},
                             BadFile{"id_not_a_number.txt", 1, "bad language id \"es\""},
                             BadFile{"string_before_id.txt", 1, "expected \"id <language id>\""},
                             BadFile{"second_id.txt", 3, "a second \"id\" line"},
                             BadFile{"no_id.txt", 0, "no \"id <language id>\" line"},
                             BadFile{"no_strings.txt", 0, "holds no strings"},
                             BadFile{"no_pronouns.txt", 0, "no \"pronouns <base> <length>\""},
                             BadFile{"second_pronouns.txt", 4, "a second \"pronouns\" line"},
                             BadFile{"pronoun_row_without_length.txt", 2, "bad pronoun row \"6\""},
                             BadFile{"pronoun_base_too_large.txt", 2, "bad pronoun row \"256 6\""},
                             BadFile{"pronoun_length_zero.txt", 2, "bad pronoun row \"6 0\""}),
                         [](const ::testing::TestParamInfo<BadFile>& info) {
                             // Each test is named after its file name cut at the first dot, e.g.
                             // long_entry, since a gtest name may not hold a dot.
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

// Tables come ordered by id, not by file name: zed with id 3 precedes abc with id 7, and each code
// matches its file's name.
TEST(MkEndings, ReadsAFolderSortedById) {
    std::vector<mkendings::LanguageTable> tables;
    std::vector<mkendings::Diagnostic> diags;
    ASSERT_TRUE(mkendings::ReadTables(kFixtures + "/good", &tables, &diags));
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].code, "zed");
    EXPECT_EQ(tables[0].id, 3);
    EXPECT_EQ(tables[1].code, "abc");
    EXPECT_EQ(tables[1].id, 7);
}

TEST(MkEndings, RefusesTwoFilesWithOneId) {
    std::vector<mkendings::LanguageTable> tables;
    std::vector<mkendings::Diagnostic> diags;
    EXPECT_FALSE(mkendings::ReadTables(kFixtures + "/duplicate_id", &tables, &diags));
    EXPECT_TRUE(tables.empty());
    ASSERT_EQ(diags.size(), 1u);
    EXPECT_EQ(diags[0].text, kFixtures + "/duplicate_id/two.txt:2: id 4 is also the id of one.txt");
}

TEST(MkEndings, ChecksEveryFileOfAFolder) {
    std::vector<mkendings::LanguageTable> tables;
    std::vector<mkendings::Diagnostic> diags;
    // Reading does not stop at the first refused file: 22 errors come back, as many as the
    // parameterised cases above.
    EXPECT_FALSE(mkendings::ReadTables(kFixtures + "/bad", &tables, &diags));
    // One refusal per file, each from reading the file itself.
    EXPECT_EQ(diags.size(), 22u);
    for (const mkendings::Diagnostic& d : diags) {
        EXPECT_TRUE(d.error);
        EXPECT_EQ(d.text.find("language code"), std::string::npos) << d.text;
    }
}

// One table of id 2 with five entries. The arrays span ids 0 to 2, hence kTables[3] and
// kPronounRows[3], and the entry count 5 is paired with kEntries2.
TEST(MkEndings, EmitsPlainLiteralsAndTheLookup) {
    mkendings::LanguageTable table;
    table.id = 2;
    table.code = "por";
    table.entries = {"\"ämus", "a\\b", "m{i}?", "", "ç"};
    table.pronounBase = 138;
    table.pronounLength = 8;
    const std::string source = mkendings::EmitSource({table}, "mkendings out.cpp data");
    EXPECT_EQ(source.rfind("// Generated by mkendings", 0), 0u);
    EXPECT_NE(source.find("mkendings out.cpp data"), std::string::npos);
    // Octal escapes for the code page bytes (ä 0xE4, ç 0xE7), "?" escaped against trigraphs.
    EXPECT_NE(source.find(R"("\"\344mus", "a\\b", "m{i}\?", "",)"), std::string::npos) << source;
    EXPECT_NE(source.find(R"("\347",)"), std::string::npos) << source;
    EXPECT_NE(source.find("kTable2 = {kEntries2, 5}"), std::string::npos);
    EXPECT_NE(source.find("kTables[3]"), std::string::npos);
    // Pronoun rows: ids 0 and 1 have no table and take the row of six at 0.
    EXPECT_NE(source.find("kPronounRows[3] = {\n    {0, 6},\n    {0, 6},\n    {138, 8},\n};"),
              std::string::npos)
        << source;
    // Every byte of the generated source must be below 0x80, so letters outside ASCII appear only
    // as escapes.
    for (char c : source) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "only ASCII";
}

// The output path lies in the build folder and is removed before and after each test, so a file
// from an earlier run cannot satisfy a check.
class MkEndingsOutput : public ::testing::Test {
protected:
    void SetUp() override {
        output_ = std::string(LEXANO_BUILD_DIR) + "/mkendings_test_output.cpp";
        std::remove(output_.c_str());
    }
    void TearDown() override { std::remove(output_.c_str()); }
    std::string output_;
};

TEST_F(MkEndingsOutput, WritesTheSourceOfAGoodFolder) {
    std::vector<mkendings::Diagnostic> diags;
    // kEntries7 comes from the good table of id 7, and TableOf must appear in the emitted source.
    ASSERT_TRUE(mkendings::BuildTableSource(kFixtures + "/good", output_, "mkendings", &diags));
    std::string written;
    ASSERT_TRUE(plat::ReadWholeFile(output_, &written));
    EXPECT_NE(written.find("kEntries7"), std::string::npos);
    EXPECT_NE(written.find("TableOf"), std::string::npos);
}

TEST_F(MkEndingsOutput, KeepsTheOldFileWhenInputIsRefused) {
    // Old content is placed first; a refused build must neither replace nor remove it.
    ASSERT_TRUE(plat::WriteFileAtomically(output_, "old"));
    std::vector<mkendings::Diagnostic> diags;
    EXPECT_FALSE(
        mkendings::BuildTableSource(kFixtures + "/duplicate_id", output_, "mkendings", &diags));
    std::string kept;
    ASSERT_TRUE(plat::ReadWholeFile(output_, &kept));
    EXPECT_EQ(kept, "old");
}

TEST(MkEndingsLayouts, ReadsGroupsAndEmitsOneTextPerGroup) {
    const std::string text =
        "# comment\n"
        "3,7,8\tNominal forms(20)/+Indicative/Present(0)/\n"
        "\n"
        u8"120\tFuture with alé(15)/\r\n";  // the file is UTF-8
    std::vector<mkendings::LayoutGroup> groups;
    std::vector<mkendings::Diagnostic> diags;
    ASSERT_TRUE(mkendings::ParseLayouts(text, "layouts.txt", &groups, &diags));
    EXPECT_TRUE(diags.empty());
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].line, 2);
    EXPECT_EQ(groups[0].ids, (std::vector<uint16_t>{3, 7, 8}));
    EXPECT_EQ(groups[1].text, "Future with alé(15)/");

    const std::string source = mkendings::EmitLayoutSource(groups, "mkendings x");
    EXPECT_EQ(source.rfind("// Generated by mkendings", 0), 0u);
    // One literal per group, every id of a group pointing at it, gaps answering "".
    EXPECT_NE(source.find(R"(kLayout1[] = "Future with al\351(15)/";)"), std::string::npos)
        << source;
    // The table has 121 slots, for ids 0 to 120. Ids 0 to 2 have no layout and answer "", and id 3
    // points at kLayout0.
    EXPECT_NE(source.find("kLayouts[121] = {\n    \"\",\n    \"\",\n    \"\",\n    kLayout0,\n"),
              std::string::npos)
        << source;
    // Ids 7 and 8 share kLayout0, and the gap at id 9 answers "".
    EXPECT_NE(source.find("    kLayout0,\n    kLayout0,\n    \"\",\n"), std::string::npos);
    for (char c : source) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "only ASCII";
}

TEST(MkEndingsLayouts, RefusesABadLineWithItsNumber) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"1\tA(0)/\n2 B(0)/\n", 2, "expected \"<ids><TAB><layout text>\""},
        {"0\tA(0)/\n", 1, "bad language id \"0\""},
        {"121\tA(0)/\n", 1, "bad language id \"121\""},
        {"1,,2\tA(0)/\n", 1, "bad language id \"\""},
        {"1,\tA(0)/\n", 1, "bad language id \"\""},
        {"1\tA(0)/\n# x\n4,1\tB(0)/\n", 3, "id 1 already has the layout of line 1"},
        {"1\tA(0)\n", 1, "a layout ends with \"/\""},
        {"1\t\n", 1, "a layout ends with \"/\""},
        {"1\tA\x01/\n", 1, "control character"},
        {"1\tA\xC3/\n", 1, "column 4: not a code page 1252 letter"},
        {"# only a comment\n", 0, "no layouts"},
    };
    for (const Case& c : cases) {
        std::vector<mkendings::LayoutGroup> groups;
        std::vector<mkendings::Diagnostic> diags;
        EXPECT_FALSE(mkendings::ParseLayouts(c.text, "l.txt", &groups, &diags)) << c.text;
        EXPECT_TRUE(groups.empty()) << c.text;
        ASSERT_EQ(diags.size(), 1u) << c.text;
        const std::string where =
            std::string("l.txt") + (c.line ? ":" + std::to_string(c.line) : "") + ": ";
        EXPECT_EQ(diags[0].text.rfind(where, 0), 0u) << diags[0].text;
        EXPECT_NE(diags[0].text.find(c.message), std::string::npos) << diags[0].text;
    }
}

TEST_F(MkEndingsOutput, KeepsTheOldLayoutSourceWhenTheFileIsRefused) {
    const std::string layouts = std::string(LEXANO_BUILD_DIR) + "/mkendings_test_layouts.txt";
    // The only layout lacks its final "/", so the build is refused and the earlier output, "old",
    // must survive.
    ASSERT_TRUE(plat::WriteFileAtomically(layouts, "1\tA(0)\n"));
    ASSERT_TRUE(plat::WriteFileAtomically(output_, "old"));
    std::vector<mkendings::Diagnostic> diags;
    EXPECT_FALSE(mkendings::BuildLayoutSource(layouts, output_, "mkendings", &diags));
    std::string kept;
    ASSERT_TRUE(plat::ReadWholeFile(output_, &kept));
    EXPECT_EQ(kept, "old");
    std::remove(layouts.c_str());
}

}  // namespace
