// The verb database builder: what the conjugator's reader finds in what it writes, the dump
// back to sources, and the input it refuses.
#include "tools/mkverbdb/mkverbdb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/verb_lexano4.h"
#include "platform/file.h"
#include "tests/platform/temp_folder.h"

namespace {

using namespace Verb_lexano4;

// Sources are UTF-8 (u8 literals); what the reader gives back is code page 1252.
const std::string kLanguages =
    u8"# id, code, name\n"
    u8"22\tger\tGerman\n"
    u8"1\tesp\tSpanish   # a trailing comment\n"
    u8"\n"
    u8"20\teng\tEnglish\r\n";

// A rule of exactly 240 bytes, the longest accepted; RuleStringOver240 refuses 241.
const std::string kRule240 = std::string(239, 'r') + "}";

// The verbs are given out of order so that the sorting is tested. lavarse's 30-byte rule fits one
// record and haber's 31-byte rule needs two. comer uses the highest type and the longest rule.
const std::string kSpanish =
    u8"# Spanish\n"
    u8"vivir\t7\t2b{i>*e}\n"
    u8"ñoñear\t1\n"         // 0xF1: sorts after every ASCII letter
    u8"zurcir\t-12\tF12\n"  // footnote reference: no rule-text record
    u8"abrir\t1\tF012\n"    // not in the short form: stored as text
    u8"lavarse\t5\t" +
    std::string(30, 'x') + "\n" +                   // exactly one record
    u8"haber\t3\t" + std::string(31, 'y') + "\n" +  // two records
    u8"comer\t255\t" + kRule240 + "\n";

const std::string kGerman = u8"gehen\t4\tE\nverstehen\t7\n";

// The reader is driven through free functions, so its open database and tables outlive a test.
// TearDown closes and resets them so the next test starts clean.
class MkverbdbTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Made()); }
    void TearDown() override {
        CloseVerbDatabase();
        ResetVerbTables();
    }

    // Writes the sources into folder/<sub> and builds folder/<sub>/verb.db.
    bool Build(const std::string& sub, const std::string& languages,
               const std::map<std::string, std::string>& verbFiles, std::string* error) {
        // Each build gets its own subfolder, so one test can hold two databases side by side.
        std::filesystem::create_directories(folder_.Path(sub + "/verbs"));
        folder_.Write(sub + "/languages.txt", languages);
        for (const auto& file : verbFiles) folder_.Write(sub + "/verbs/" + file.first, file.second);
        return mkverbdb::BuildDatabaseFile(folder_.Path(sub + "/languages.txt"),
                                           folder_.Path(sub + "/verbs"),
                                           folder_.Path(sub + "/verb.db"), error);
    }
    std::string Bytes(const std::string& path) {
        std::string bytes;
        EXPECT_TRUE(plat::ReadWholeFile(path, &bytes)) << path;
        return bytes;
    }

    platform_test::TempFolder folder_;
};

TEST_F(MkverbdbTest, ReaderFindsWhatTheBuilderWrote) {
    std::string error;
    ASSERT_TRUE(Build("a", kLanguages, {{"esp.txt", kSpanish}, {"ger.txt", kGerman}}, &error))
        << error;
    const std::string bytes = Bytes(folder_.Path("a/verb.db"));
    // The database is a sequence of 43-byte records, so its size must be a whole multiple of 43.
    ASSERT_EQ(bytes.size() % 43, 0u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[6]), 80);  // L = 30

    // OpenVerbDatabase returns 0 on success.
    ASSERT_EQ(OpenVerbDatabase(folder_.Path("a/verb.db")), 0);
    EXPECT_EQ(LanguageNameOf(1), "Spanish");
    EXPECT_EQ(LanguageNameOf(20), "English");
    // English is listed in languages.txt but has no eng.txt, so it has zero verbs rather than
    // causing an error.
    EXPECT_EQ(VerbCountOf(20), 0);  // listed, no verbs file
    EXPECT_EQ(VerbCountOf(22), 2);

    struct Expected {
        std::string verb;
        int type;
        std::string rules;
    } spanish[] = {
        {"abrir", 1, "F012"},
        {"comer", 255, kRule240},
        {"haber", 3, std::string(31, 'y')},
        {"lavarse", 5, std::string(30, 'x')},
        {"vivir", 7, "2b{i>*e}"},
        {"zurcir", -12, "F12"},
        {"ñoñear", 1, ""},
    };
    ASSERT_EQ(VerbCountOf(1), 7);
    for (int i = 0; i < 7; ++i) {
        std::string rules, verb;
        int type = 0;
        // Entries are numbered from 1, so i + 1 gives the i-th verb in sorted order.
        ReadVerbEntry(1, i + 1, rules, type, verb);
        EXPECT_EQ(verb, spanish[i].verb);
        EXPECT_EQ(type, spanish[i].type) << verb;
        // Each rule comes back as written, whether stored in one rule-text record, in two, or as a
        // footnote reference.
        EXPECT_EQ(rules, spanish[i].rules) << verb;
    }
    EXPECT_EQ(VerbAt(22, 1), "gehen");
    EXPECT_TRUE(VerbInDatabase(1, "ñoñear"));
    std::string rules;
    // verstehen has no rule field in its source line, yet LookupVerb returns its type and fills
    // rules with a non-empty string.
    EXPECT_EQ(LookupVerb(22, "verstehen", "", rules), 7);
    EXPECT_EQ(rules, "/0d{>ver}");
}

// A rule of the form "F12" is stored in the verb record's link field, with no rule-text record.
TEST_F(MkverbdbTest, FootnoteReferenceIsStoredInTheLink) {
    std::string error;
    ASSERT_TRUE(Build("f", u8"1\tesp\tSpanish\n", {{"esp.txt", u8"ir\t1\tF12\n"}}, &error))
        << error;
    const std::string bytes = Bytes(folder_.Path("f/verb.db"));
    // Header, one directory record, its terminator, the verb: no rule-text record.
    ASSERT_EQ(bytes.size(), 4u * 43u);
    const auto* verb = reinterpret_cast<const unsigned char*>(&bytes[3 * 43]);
    // The link is the last four bytes of the verb record, offsets 39 to 42, least significant
    // first. The top byte is widened to long before the 24-bit shift.
    const long link = verb[39] | (verb[40] << 8) | (verb[41] << 16) | (long(verb[42]) << 24);
    EXPECT_EQ(link, 1000012);
}

// DumpDatabase turns a database back into languages.txt text and one verbs text per language.
// Rebuilding from the written dump must give the same bytes.
TEST_F(MkverbdbTest, DumpRoundTrips) {
    std::string error;
    ASSERT_TRUE(Build("a", kLanguages, {{"esp.txt", kSpanish}, {"ger.txt", kGerman}}, &error))
        << error;
    mkverbdb::Dump dump;
    ASSERT_TRUE(mkverbdb::DumpDatabase(folder_.Path("a/verb.db"), &dump, &error)) << error;
    // Dumped languages are in id order, without the source's comments, blank lines or CRLF
    // endings.
    EXPECT_EQ(dump.languages, "1\tesp\tSpanish\n20\teng\tEnglish\n22\tger\tGerman\n");
    ASSERT_EQ(dump.verbFiles.size(), 2u);
    // verbFiles follows language id order: Spanish (1), then German (22). English has no verbs and
    // gets no file.
    EXPECT_EQ(dump.verbFiles[1].first, "ger");
    EXPECT_EQ(dump.verbFiles[1].second, "gehen\t4\tE\nverstehen\t7\n");
    const std::string text = mkverbdb::DumpText(dump);
    // DumpText joins the files into one text, each headed by a "# verbs/<code>.txt" line, in
    // verbFiles order.
    EXPECT_NE(text.find(u8"# verbs/esp.txt\nabrir\t1\tF012\n"), std::string::npos);
    EXPECT_NE(text.find(u8"zurcir\t-12\tF12\nñoñear\t1\n# verbs/ger.txt\n"), std::string::npos);

    // WriteDump lays out b/languages.txt and b/verbs/ in the form Build wrote for a.
    ASSERT_TRUE(mkverbdb::WriteDump(dump, folder_.Path("b"), &error)) << error;
    ASSERT_TRUE(mkverbdb::BuildDatabaseFile(folder_.Path("b/languages.txt"),
                                            folder_.Path("b/verbs"), folder_.Path("b/verb.db"),
                                            &error))
        << error;
    EXPECT_EQ(Bytes(folder_.Path("b/verb.db")), Bytes(folder_.Path("a/verb.db")));
}

TEST_F(MkverbdbTest, DumpRefusesAMalformedDatabase) {
    mkverbdb::Dump dump;
    std::string error;
    // A five-byte file is not even one 43-byte record, and the error names the file.
    EXPECT_FALSE(mkverbdb::DumpDatabase(folder_.Write("bad.db", "short"), &dump, &error));
    EXPECT_NE(error.find("bad.db"), std::string::npos);
}

struct Refusal {
    const char* name;
    std::string languages;
    std::string file;  // verbs file name
    std::string verbs;
    // Only this prefix is compared, so wording after it may change without breaking the test.
    std::string message;  // the start of the error after the folder
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

const std::string kOneLanguage = u8"1\tesp\tSpanish\n";

// Language cases give an empty verbs file, so only languages.txt can cause the refusal. ż, ő and ń
// are letters outside code page 1252. Types from 1 to 255 and from -255 to -1 are accepted, and so
// are language ids 1 to 120.
const Refusal kRefusals[] = {
    {"UnknownLetterInVerb", kOneLanguage, "esp.txt", u8"abrir\t1\nżyć\t1\n",
     "verbs/esp.txt:2: unknown letter"},
    {"UnknownLetterInRules", kOneLanguage, "esp.txt", u8"abrir\t1\t2b{ő>x}\n",
     "verbs/esp.txt:1: unknown letter"},
    {"TypeZero", kOneLanguage, "esp.txt", u8"abrir\t0\n", "verbs/esp.txt:1: type"},
    {"TypeAbove255", kOneLanguage, "esp.txt", u8"abrir\t256\n", "verbs/esp.txt:1: type"},
    {"TypeBelowMinus255", kOneLanguage, "esp.txt", u8"abrir\t-256\n", "verbs/esp.txt:1: type"},
    {"TypeNotANumber", kOneLanguage, "esp.txt", u8"abrir\t1a\n", "verbs/esp.txt:1: type"},
    {"RuleStringOver240", kOneLanguage, "esp.txt", u8"abrir\t1\t" + std::string(241, 'r'),
     "verbs/esp.txt:1: rule string is longer"},
    {"VerbOver30", kOneLanguage, "esp.txt", std::string(31, 'a') + "\t1\n",
     "verbs/esp.txt:1: verb"},
    {"DuplicateVerb", kOneLanguage, "esp.txt", u8"abrir\t1\ncomer\t2\nabrir\t3\n",
     "verbs/esp.txt:3: duplicate verb \"abrir\" (first at line 1)"},
    {"MissingType", kOneLanguage, "esp.txt", u8"abrir\n", "verbs/esp.txt:1: expected"},
    {"TooManyFields", kOneLanguage, "esp.txt", u8"abrir\t1\tX\tY\n", "verbs/esp.txt:1: expected"},
    {"ControlCharacter", kOneLanguage, "esp.txt", u8"ab\x01rir\t1\n", "verbs/esp.txt:1: control"},
    {"CodeNotInLanguages", kOneLanguage, "xyz.txt", u8"abrir\t1\n",
     "verbs/xyz.txt:1: language code \"xyz\" is not in languages.txt"},
    {"DisplayNameOver20", u8"1\tesp\tAn unusually long name\n", "esp.txt", "",
     "languages.txt:1: display name"},
    {"LanguageIdZero", u8"0\tesp\tSpanish\n", "esp.txt", "", "languages.txt:1: language id"},
    {"LanguageIdAbove120", u8"121\tesp\tSpanish\n", "esp.txt", "", "languages.txt:1: language id"},
    {"DuplicateLanguageId", u8"1\tesp\tSpanish\n1\tpor\tPortuguese\n", "esp.txt", "",
     "languages.txt:2: language id 1 already given at line 1"},
    {"DuplicateLanguageCode", u8"1\tesp\tSpanish\n2\tesp\tPortuguese\n", "esp.txt", "",
     "languages.txt:2: language code"},
    {"BadLanguageCode", u8"1\tEsp\tSpanish\n", "esp.txt", "", "languages.txt:1: language code"},
    {"UnknownLetterInName", u8"1\tesp\tSpański\n", "esp.txt", "",
     "languages.txt:1: unknown letter"},
};

class MkverbdbRefusal : public MkverbdbTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MkverbdbRefusal, ReportsFileAndLineAndWritesNothing) {
    const Refusal& r = GetParam();
    std::filesystem::create_directories(folder_.Path("r"));
    // An existing verb.db shows that a refused build does not replace the old database.
    folder_.Write("r/verb.db", "old");
    std::string error;
    EXPECT_FALSE(Build("r", r.languages, {{r.file, r.verbs}}, &error));
    // Each message starts with the full path of the build folder, then the file and line.
    const std::string expected = folder_.Path("r/") + r.message;
    EXPECT_EQ(error.substr(0, expected.size()), expected) << error;
    EXPECT_EQ(Bytes(folder_.Path("r/verb.db")), "old");  // the old database is left alone
}

INSTANTIATE_TEST_SUITE_P(BadInput, MkverbdbRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
