// The verb database reader: the directory, the verbs by index, the three forms of rule text,
// other name lengths, and the malformed files it refuses.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/verb_lexano4.h"
#include "tests/core/verb_db_bytes.h"
#include "tests/platform/temp_folder.h"

namespace {

using namespace Verb_lexano4;
using verbdb_test::DbBytes;

// Each piece is 29 copies of one letter ('a' for the first, 'b' for the next) plus "/". That makes
// 30 characters, exactly one record of name length 30.
const std::string kLongRule = [] {
    std::string s;
    for (int i = 0; i < 9; ++i) s += std::string(29, static_cast<char>('a' + i)) + "/";
    return s;  // 270 characters in nine records
}();

// Spanish (1): four verbs; German (22): one verb whose rule text is the last record of the
// file; language 20: a name of 25 characters and no verbs.
std::string GoodDatabase() {
    // The record layout is 0 header, 1 to 3 directory, 4 terminator, 5 to 9 verbs, 10 to 12
    // vivir's rule, 13 to 21 zurcir's, and 22 gehen's. A verb link is one more than its first rule
    // record, so vivir's 11 points at record 10. A directory's first record is the record number
    // itself.
    DbBytes db;
    db.Directory(1, "Spanish", 4, 5);
    db.Directory(22, "German", 1, 9);
    db.Directory(20, "ABCDEFGHIJKLMNOPQRSTUVWXY", 0, 10);
    db.Terminator();
    db.Verb("abrir", 1);
    db.Verb("comer", -12, 1000012);
    db.Verb("vivir", 7, 11);   // records 10 to 12
    db.Verb("zurcir", 3, 14);  // records 13 to 21
    db.Verb("gehen", 4, 23);   // record 22, the last of the file
    // Pinning records 10 and 22 keeps the hard-coded links 11, 14 and 23 in step with the layout.
    EXPECT_EQ(db.RulePiece("1a{>x}/", true), 10);
    db.RulePiece("2b3/", true);
    db.RulePiece("5c{a>b}", false);
    // Every piece but the ninth says more text follows.
    for (int i = 0; i < 9; ++i) db.RulePiece(kLongRule.substr(30 * i, 30), i < 8);
    EXPECT_EQ(db.RulePiece("X/", false), 22);
    return db.Bytes();
}

// Each Open writes a new numbered file so that one test can open several. TearDown closes the
// database and resets the tables so no state carries into the next test.
class VerbDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Made()); }
    void TearDown() override {
        CloseVerbDatabase();
        ResetVerbTables();
    }
    int Open(const std::string& bytes) {
        return OpenVerbDatabase(folder_.Write("verb" + std::to_string(++files_) + ".db", bytes));
    }

    platform_test::TempFolder folder_;
    int files_ = 0;
};

// The 25-character name is handed out cut to its first 20.
TEST_F(VerbDatabaseTest, DirectoryGivesNamesAndCounts) {
    ASSERT_EQ(Open(GoodDatabase()), 0);
    EXPECT_TRUE(DatabaseIsOpen());
    EXPECT_EQ(LanguageNameOf(1), "Spanish");
    EXPECT_EQ(VerbCountOf(1), 4);
    EXPECT_EQ(LanguageNameOf(22), "German");
    EXPECT_EQ(VerbCountOf(22), 1);
    EXPECT_EQ(LanguageNameOf(20), "ABCDEFGHIJKLMNOPQRST");  // cut to 20
    EXPECT_EQ(VerbCountOf(20), 0);
    // No directory record, and identifiers outside 1..120.
    for (int lang : {2, 0, 121, -1, 65537}) {
        EXPECT_EQ(LanguageNameOf(lang), "") << lang;
        EXPECT_EQ(VerbCountOf(lang), 0) << lang;
    }
}

// Verb indices run from 1 to the language's count. Every index or language outside that gives ""
// and type 0.
TEST_F(VerbDatabaseTest, VerbsByIndex) {
    ASSERT_EQ(Open(GoodDatabase()), 0);
    EXPECT_EQ(VerbAt(1, 1), "abrir");
    EXPECT_EQ(VerbAt(1, 4), "zurcir");
    EXPECT_EQ(VerbAt(22, 1), "gehen");
    EXPECT_EQ(VerbTypeAt(1, 2), -12);  // stored sign kept
    EXPECT_EQ(VerbTypeAt(1, 3), 7);
    struct Outside {
        int lang, index;
    } outside[] = {{1, 0}, {1, 5}, {1, -1}, {22, 2}, {20, 1}, {2, 1}, {0, 1}, {121, 1}};
    for (const Outside& o : outside) {
        EXPECT_EQ(VerbAt(o.lang, o.index), "") << o.lang << "," << o.index;
        EXPECT_EQ(VerbTypeAt(o.lang, o.index), 0) << o.lang << "," << o.index;
    }
}

// rules and type start as "old" and 99, so each case proves they are overwritten. zurcir's 270
// stored characters are handed out as 240.
TEST_F(VerbDatabaseTest, RuleTextsByLink) {
    ASSERT_EQ(Open(GoodDatabase()), 0);
    struct Case {
        int lang, index;
        std::string verb;
        int type;
        std::string rules;
    } cases[] = {
        {1, 1, "abrir", 1, ""},                         // Link 0
        {1, 2, "comer", -12, "F12"},                    // Link 1000012
        {1, 3, "vivir", 7, "1a{>x}/2b3/5c{a>b}"},       // three records
        {1, 4, "zurcir", 3, kLongRule.substr(0, 240)},  // 270 characters, handed out 240
        {22, 1, "gehen", 4, "X/"},                      // the last record of the file
    };
    for (const Case& c : cases) {
        std::string rules = "old", verb;
        int type = 99;
        ReadVerbEntry(c.lang, c.index, rules, type, verb);
        EXPECT_EQ(verb, c.verb);
        EXPECT_EQ(type, c.type) << c.verb;
        EXPECT_EQ(rules, c.rules) << c.verb;
    }
}

// Index 0 and index 5, one past Spanish's four verbs, empty only the verb and leave rules and type
// untouched.
TEST_F(VerbDatabaseTest, ReadVerbEntryOutsideTheListWritesOnlyTheVerb) {
    ASSERT_EQ(Open(GoodDatabase()), 0);
    for (int index : {0, 5}) {
        std::string rules = "kept", verb = "x";
        int type = 99;
        ReadVerbEntry(1, index, rules, type, verb);
        EXPECT_EQ(verb, "");
        EXPECT_EQ(rules, "kept");
        EXPECT_EQ(type, 99);
    }
}

// Name length 10 gives 23-byte records, so the seven records make 161 bytes. amo's link 6 points
// at record 5, and the text joins across two pieces.
TEST_F(VerbDatabaseTest, NameLengthComesFromTheHeader) {
    DbBytes db(10);  // byte 6 is 60: 23-byte records
    db.Directory(9, "Latin", 2, 3);
    db.Terminator();
    db.Verb("amo", 1, 6);
    db.Verb("moneo", 2);
    db.RulePiece("abcdefghij", true);
    db.RulePiece("kl", false);
    const std::string bytes = db.Bytes();
    ASSERT_EQ(bytes.size(), 7u * 23u);
    ASSERT_EQ(static_cast<unsigned char>(bytes[6]), 60);
    ASSERT_EQ(Open(bytes), 0);
    EXPECT_EQ(LanguageNameOf(9), "Latin");
    EXPECT_EQ(VerbAt(9, 2), "moneo");
    std::string rules, verb;
    int type = 0;
    ReadVerbEntry(9, 1, rules, type, verb);
    EXPECT_EQ(rules, "abcdefghijkl");
}

// A failed open after a good one leaves the database closed and its tables empty.
TEST_F(VerbDatabaseTest, MissingFileLeavesEmptyTables) {
    ASSERT_EQ(Open(GoodDatabase()), 0);
    EXPECT_EQ(OpenVerbDatabase(folder_.Path("absent.db")), -1);
    EXPECT_FALSE(DatabaseIsOpen());
    EXPECT_EQ(VerbCountOf(1), 0);
    EXPECT_EQ(LanguageNameOf(1), "");
    EXPECT_EQ(VerbAt(1, 1), "");
}

TEST_F(VerbDatabaseTest, ClosedDatabaseIsNotRead) {
    ASSERT_EQ(Open(GoodDatabase()), 0);
    CloseVerbDatabase();
    EXPECT_FALSE(DatabaseIsOpen());
    EXPECT_EQ(VerbCountOf(1), 4);  // the tables stay filled
    EXPECT_EQ(VerbAt(1, 1), "");   // but no record is read
}

// comer's length byte 31 exceeds the name length 30, so that verb reads as absent while the rest
// of the file opens. vivir's negative link gives empty rules.
TEST_F(VerbDatabaseTest, BadRecordsInsideAGoodFileAreAbsent) {
    DbBytes db;
    db.Directory(1, "Spanish", 3, 3);
    db.Terminator();
    db.Verb("abrir", 1);
    db.Add({"comer", 2, 0, 0, 31});  // length byte above L
    db.Verb("vivir", 3, -5);         // a negative link means no rule text
    ASSERT_EQ(Open(db.Bytes()), 0);
    std::string rules = "old", verb;
    int type = 0;
    ReadVerbEntry(1, 1, rules, type, verb);
    EXPECT_EQ(verb, "abrir");
    EXPECT_EQ(rules, "");
    EXPECT_EQ(VerbAt(1, 2), "");
    EXPECT_EQ(VerbTypeAt(1, 2), 0);
    ReadVerbEntry(1, 3, rules, type, verb);
    EXPECT_EQ(verb, "vivir");
    EXPECT_EQ(rules, "");
}

// ---------------------------------------------------------------- malformed files

struct Malformed {
    const char* name;
    std::function<std::string()> bytes;
};

// gtest uses this to print a case by its name.
void PrintTo(const Malformed& m, std::ostream* os) { *os << m.name; }

// Records are 0 header, 1 directory, 2 terminator, 3 abrir and 4 comer, so count 2 from record 3
// is well formed. Count 3 runs to record 5, and first 1 points into the directory.
std::string OneLanguage(int id, int16_t count, int32_t first, int lengthByte = -1) {
    DbBytes db;
    db.Add({std::string(1, static_cast<char>(id)) + "Spanish", 0, count, first, lengthByte});
    db.Terminator();
    db.Verb("abrir", 1);
    db.Verb("comer", 1);
    return db.Bytes();
}

std::string Cut(const std::string& bytes, std::size_t tail) {
    return bytes.substr(0, bytes.size() - tail);
}

// GoodDatabase's layout again with German's one verb linked to `link`, sealed as the builder
// seals: the file is whole, only its chain is broken.
std::string WithLastVerb(int32_t link, bool lastPieceEnds, bool seal = true) {
    // Records are 0 header, 1 and 2 directory, 3 terminator, 4 abrir, 5 gehen and 6 the one rule
    // piece, so link 7 is the well-formed value.
    DbBytes db;
    db.Directory(1, "Spanish", 1, 4);
    db.Directory(22, "German", 1, 5);
    db.Terminator();
    db.Verb("abrir", 1);
    db.Verb("gehen", 4, link);
    db.RulePiece("X/", !lastPieceEnds);
    return seal ? db.Bytes() : db.UnsealedBytes();
}

std::string GoodDatabaseUnsealed() {
    return WithLastVerb(7, true, false);
}

// DirectoryTerminatorCutShort keeps 2 * 43 + 20 = 106 bytes, ending 20 bytes into the terminator.
// CutInsideARuleTextRecord drops 3 * 43 + 10 = 139 bytes, ending part way through record 19.
const Malformed kMalformed[] = {
    {"EmptyFile", [] { return std::string(); }},
    {"ShorterThanTheNameLengthByte", [] { return OneLanguage(1, 2, 3).substr(0, 6); }},
    {"HeaderRecordCutShort", [] { return OneLanguage(1, 2, 3).substr(0, 20); }},
    {"NameLengthByteBelow50",
     [] {
         std::string b = OneLanguage(1, 2, 3);
         // 49 is below the 50 that even a zero name length would give.
         b[6] = 49;
         return b;
     }},
    {"DirectoryIdZero", [] { return OneLanguage(0, 2, 3); }},
    {"DirectoryIdAbove120", [] { return OneLanguage(121, 2, 3); }},
    {"DirectoryLengthByteAboveNameLength", [] { return OneLanguage(1, 2, 3, 31); }},
    {"NoDirectoryTerminator",
     [] {
         DbBytes db;
         db.Directory(1, "Spanish", 0, 2);
         return db.Bytes();
     }},
    {"DirectoryTerminatorCutShort", [] { return OneLanguage(1, 0, 3).substr(0, 2 * 43 + 20); }},
    {"NegativeCount", [] { return OneLanguage(1, -1, 3); }},
    {"NegativeFirstRecord", [] { return OneLanguage(1, 2, -1); }},
    {"VerbsRunPastTheEnd", [] { return OneLanguage(1, 3, 3); }},
    {"FirstRecordPastTheEnd", [] { return OneLanguage(1, 0, 1000); }},
    {"VerbsInsideTheDirectory", [] { return OneLanguage(1, 2, 1); }},
    // Whole or refused: the header's size and checksum, and every rule-text chain.
    {"WrittenWithoutSizeAndChecksum", [] { return GoodDatabaseUnsealed(); }},
    {"CutInsideARuleTextRecord", [] { return Cut(GoodDatabase(), 3 * 43 + 10); }},
    {"CutAtARuleTextRecordBoundary", [] { return Cut(GoodDatabase(), 43); }},
    {"PaddedWithZeros", [] { return GoodDatabase() + std::string(43, '\0'); }},
    {"OneRuleTextByteChanged",
     [] {
         std::string b = GoodDatabase();
         // 10 * 43 + 2 is the second text byte of record 10, since byte 0 of a record is its
         // length.
         b[10 * 43 + 2] ^= 1;  // inside "1a{>x}/"
         return b;
     }},
    {"RuleChainRunsOffTheEnd", [] { return WithLastVerb(23, /*lastPieceEnds=*/false); }},
    {"RuleTextLinkPastTheEnd", [] { return WithLastVerb(500, true); }},
    {"RuleTextLinkIntoTheDirectory", [] { return WithLastVerb(2, true); }},
    {"DuplicateDirectoryId",
     [] {
         DbBytes db;
         db.Directory(1, "Spanish", 1, 4);
         db.Directory(1, "Castilian", 1, 4);
         db.Terminator();
         db.Verb("abrir", 1);
         return db.Bytes();
     }},
};

class MalformedDatabase : public VerbDatabaseTest,
                          public ::testing::WithParamInterface<Malformed> {};

// Opening a good database first proves that a refusal also empties what was loaded before.
TEST_P(MalformedDatabase, IsRefusedAndLeavesNothingOpen) {
    // A good database first: refusing the bad one must also empty its tables.
    ASSERT_EQ(Open(GoodDatabase()), 0);
    EXPECT_EQ(Open(GetParam().bytes()), -1);
    EXPECT_FALSE(DatabaseIsOpen());
    EXPECT_EQ(VerbCountOf(1), 0);
    EXPECT_EQ(LanguageNameOf(1), "");
    EXPECT_EQ(VerbAt(1, 1), "");
    EXPECT_FALSE(VerbInDatabase(1, "abrir"));
}

// Each case is named by Malformed::name in test output.
INSTANTIATE_TEST_SUITE_P(Refused, MalformedDatabase, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

// OneLanguage(1, 2, 3) and WithLastVerb(7, true) are the unbroken bases of the malformed cases.
TEST_F(VerbDatabaseTest, WellFormedOneLanguageFileOpens) {
    // The fixtures of the malformed cases, unbroken, are accepted.
    ASSERT_EQ(Open(OneLanguage(1, 2, 3)), 0);
    EXPECT_EQ(VerbAt(1, 2), "comer");
    ASSERT_EQ(Open(WithLastVerb(7, true)), 0);
    std::string rules, verb;
    int type = 0;
    ReadVerbEntry(22, 1, rules, type, verb);
    EXPECT_EQ(rules, "X/");
}

}  // namespace
