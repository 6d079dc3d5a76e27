// The translation reader over hand-made trans.key / trans.txt pairs, well-formed and broken.
#include "core/lexano_translationreader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/translation_format.h"
#include "tests/platform/temp_folder.h"

namespace {

using lexano_translationreader::TTranslationReader;

// Appends the low bytes of value, least significant first: 0x0102 with 2 bytes gives 0x02, then
// 0x01.
void PutLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// One index record as KeyFile writes it: the source language, the verb, the target language, and
// the trans.txt offset of the text's length byte.
struct KeyRecord {
    int lang;
    std::string verb;
    int target;
    int32_t offset;
    int keyLength = -1;  // the stored length byte; -1: the key's own length
};

// trans.key bytes: the width, the header record, then the records as given (not sorted).
std::string KeyFile(int16_t width, const std::vector<KeyRecord>& records) {
    std::string out;
    PutLE(out, static_cast<uint16_t>(width), 2);
    // The header is padded to width+8 bytes, which makes it exactly one record long: a record is 1
    // length byte, width+1 key bytes, 2 target bytes and 4 offset bytes. With width 10, every slot
    // is 18 bytes.
    out.resize(static_cast<std::size_t>(width) + 8, '\0');
    for (const KeyRecord& r : records) {
        std::string key;
        // The language is written high byte first, so keys compared byte by byte sort by language
        // before verb; language 20 gives 0x00, 0x14.
        key.push_back(static_cast<char>(r.lang / 256));
        key.push_back(static_cast<char>(r.lang % 256));
        key += r.verb;
        // The key field is width+1 bytes and two of them hold the language, so a verb keeps at
        // most width-1 characters; any longer verb is cut here.
        key.resize(static_cast<std::size_t>(width) + 1, '\0');
        // The length byte comes before the key and defaults to the two language bytes plus the
        // verb.
        out.push_back(static_cast<char>(r.keyLength >= 0 ? r.keyLength : 2 + r.verb.size()));
        out += key;
        PutLE(out, static_cast<uint16_t>(r.target), 2);
        // A negative offset is stored as its two's complement, so -1 becomes four 0xFF bytes.
        PutLE(out, static_cast<uint32_t>(r.offset), 4);
    }
    return out;
}

// trans.txt bytes, one length-prefixed text after the other.
struct Texts {
    std::string bytes;
    // Returns the offset of the length byte that the text follows. The length takes one byte, so
    // texts here must stay under 256 characters.
    int32_t Add(std::string_view text) {
        const auto at = static_cast<int32_t>(bytes.size());
        bytes.push_back(static_cast<char>(text.size()));
        bytes += text;
        return at;
    }
};

class TranslationReaderTest : public ::testing::Test {
protected:
    // Writes the pair, the index naming these texts as the builder's does.
    void WritePair(std::string key, const std::string& text) {
        ASSERT_TRUE(folder_.Made());
        // key is WritePair's own copy, so whatever SealPair writes into it never reaches the
        // caller's index.
        lexano_translationreader::format::SealPair(key, text);
        folder_.Write("trans.key", key);
        folder_.Write("trans.txt", text);
    }
    std::string Lookup(int lang, int target, std::string_view verb, bool all = false) {
        // A fresh reader is made for each call, so files rewritten between lookups are read as
        // they now stand.
        TTranslationReader reader(Folder());
        EXPECT_TRUE(reader.Available());
        return reader.Lookup(lang, target, verb, all);
    }
    // The reader is given the folder with a trailing "/".
    std::string Folder() const { return folder_.Root() + "/"; }

    platform_test::TempFolder folder_;
};

// ---------------------------------------------------------------- a well-formed pair

constexpr int16_t kWidth = 10;  // verbs of up to 9 characters

struct LookupCase {
    const char* name;
    int lang;
    int target;
    std::string verb;
    bool all;
    std::string expected;
};

// Only the name is printed, so a failing case shows up by its name instead of by its bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

class TranslationLookupTest : public TranslationReaderTest,
                              public ::testing::WithParamInterface<LookupCase> {};

TEST_P(TranslationLookupTest, Answers) {
    // Texts go into trans.txt in the order they are added, and each Add gives the offset that the
    // records below point at.
    Texts t;
    const int32_t toOpen = t.Add("to open/");
    const int32_t toDrink = t.Add("to drink/");
    // The "xx" after the last "/" is there to show that the reader cuts a text back to its last
    // slash.
    const int32_t toQuaff = t.Add("to quaff/xx");
    const int32_t trinken = t.Add("trinken/");
    const int32_t singen = t.Add("singen/");
    const int32_t laulaa = t.Add("laulaa/");
    const int32_t toSing = t.Add("to sing/to chant/xx");
    const int32_t essen = t.Add("essen/");
    const int32_t toRun = t.Add("to run/");
    const int32_t longest = t.Add("longest/");
    const int32_t cantar = t.Add("cantar/");
    const int32_t noSlash = t.Add("ohne Strich");
    const int32_t last = t.Add("x/");
    // Sorted by key: source language (two bytes), then verb.
    WritePair(KeyFile(kWidth, {{1, "abrir", 20, toOpen},
                               {1, "beber", 20, toDrink},
                               {1, "beber", 20, toQuaff},
                               {1, "beber", 22, trinken},
                               {1, "beber", 20, toDrink},
                               {1, "cantar", 22, singen},
                               {1, "cantar", 10, laulaa},
                               {1, "cantar", 20, toSing},
                               {1, "comer", 22, essen},
                               {1, "correr", 20, toRun},
                               {1, "zzzzzzzzz", 20, longest},
                               {20, "sing", 1, cantar},
                               {20, "zzz", 22, noSlash},
                               {20, "zzzz", 1, last}}),
              t.bytes);
    const LookupCase& c = GetParam();
    EXPECT_EQ(Lookup(c.lang, c.target, c.verb, c.all), c.expected);
}

// With width 10, "zzzzzzzzz" is the longest verb a key can hold; a ten-character verb could only
// be stored cut, so it is never found. beber has "to drink/" twice, with its target-22 record
// between them, which is why the all-entries answer stops after "to quaff/". comer is followed by
// correr, which has target 20, yet comer's own lookup must still answer "".
INSTANTIATE_TEST_SUITE_P(
    WellFormed, TranslationLookupTest,
    ::testing::Values(
        LookupCase{"FirstRecordOfTheFile", 1, 20, "abrir", false, "to open/"},
        // The search probes the middle of cantar's block; the records before it count too.
        LookupCase{"KeyFoundMidBlockLooksBack", 1, 22, "cantar", false, "singen/"},
        LookupCase{"SeveralTargets", 1, 10, "cantar", false, "laulaa/"},
        LookupCase{"TextCutBackToItsLastSlash", 1, 20, "cantar", false, "to sing/to chant/"},
        LookupCase{"LanguageMissingWhileTheNextVerbHasIt", 1, 20, "comer", false, ""},
        LookupCase{"LastVerbOfTheSourceLanguage", 1, 20, "correr", false, "to run/"},
        LookupCase{"MissingVerb", 1, 20, "cerrar", false, ""},
        LookupCase{"PrefixOfAVerbIsNotTheVerb", 1, 20, "cant", false, ""},
        LookupCase{"OtherSourceLanguage", 2, 20, "cantar", false, ""},
        LookupCase{"OtherSourceLanguageItsOwnRecords", 20, 1, "sing", false, "cantar/"},
        LookupCase{"VerbOfWidthMinusOneCharacters", 1, 20, "zzzzzzzzz", false, "longest/"},
        LookupCase{"VerbOfWidthCharactersNeverFound", 1, 20, "zzzzzzzzzz", false, ""},
        LookupCase{"TextWithoutSlashIsEmpty", 20, 22, "zzz", false, ""},
        LookupCase{"EndOfFileWithoutTheLanguage", 20, 22, "zzzz", false, ""},
        LookupCase{"LastRecordOfTheFile", 20, 1, "zzzz", false, "x/"},
        LookupCase{"FirstEntryOnly", 1, 20, "beber", false, "to drink/"},
        // The run of consecutive entries only; the later "to drink/" is past another target.
        LookupCase{"AllEntriesOfTheRun", 1, 20, "beber", true, "to drink/to quaff/"},
        LookupCase{"AllEntriesSingle", 1, 22, "beber", true, "trinken/"}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

// The reader reports itself available only once both files exist; an empty text file next to an
// index that holds just its header is enough.
TEST_F(TranslationReaderTest, NotAvailableWithoutBothFiles) {
    ASSERT_TRUE(folder_.Made());
    EXPECT_FALSE(TTranslationReader(Folder()).Available());
    folder_.Write("trans.key", KeyFile(kWidth, {}));
    EXPECT_FALSE(TTranslationReader(Folder()).Available());
    folder_.Write("trans.txt", "");
    EXPECT_TRUE(TTranslationReader(Folder()).Available());
}

TEST_F(TranslationReaderTest, FileRemovedAfterCreationAnswersEmpty) {
    Texts t;
    WritePair(KeyFile(kWidth, {{1, "abrir", 20, t.Add("to open/")}}), t.bytes);
    TTranslationReader reader(Folder());
    ASSERT_TRUE(reader.Available());
    ::unlink(folder_.Path("trans.txt").c_str());
    EXPECT_EQ(reader.Lookup(1, 20, "abrir", false), "");
}

TEST_F(TranslationReaderTest, FileThatCannotBeOpenedRaises) {
    // A superuser can read the file despite mode 0, so the check would prove nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    Texts t;
    WritePair(KeyFile(kWidth, {{1, "abrir", 20, t.Add("to open/")}}), t.bytes);
    ASSERT_EQ(::chmod(folder_.Path("trans.key").c_str(), 0), 0);
    TTranslationReader reader(Folder());
    // Unlike a missing text file, an index that exists but cannot be opened raises DataError, and
    // it does so at the lookup.
    EXPECT_THROW(reader.Lookup(1, 20, "abrir", false), lexano::DataError);
}

// ---------------------------------------------------------------- malformed pairs

struct MalformedCase {
    const char* name;
    std::string key;
    std::string text;
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class MalformedTranslationTest : public TranslationReaderTest,
                                 public ::testing::WithParamInterface<MalformedCase> {};

// Each broken pair answers "" both to a single lookup of abrir and to an all-entries one.
TEST_P(MalformedTranslationTest, AnswersEmpty) {
    WritePair(GetParam().key, GetParam().text);
    EXPECT_EQ(Lookup(1, 20, "abrir"), "");
    EXPECT_EQ(Lookup(1, 20, "abrir", true), "");
}

// "to open/" at offset 0.
const std::string kText = std::string(1, '\x08') + "to open/";

// Builds a valid one-record index for width 10, then overwrites only the two width bytes, so the
// header disagrees with how the records are laid out; -3 is written as 0xFD, 0xFF.
std::string WithWidth(int16_t width) {
    std::string key = KeyFile(kWidth, {{1, "abrir", 20, 0}});
    key[0] = static_cast<char>(width & 0xFF);
    key[1] = static_cast<char>((width >> 8) & 0xFF);
    return key;
}

// The sizes behind the cases: kText is 9 bytes, so offset 9 lies just past its end. A record slot
// is 18 bytes, so cutting at 30 bytes leaves the header and 12 bytes of the record. Length byte
// 0xC8 asks for 200 characters where only 8 follow. Key length 12 is one over the 11-byte key
// field.
INSTANTIATE_TEST_SUITE_P(
    Broken, MalformedTranslationTest,
    ::testing::Values(
        MalformedCase{"EmptyIndex", "", kText},
        MalformedCase{"IndexOfOneByte", std::string(1, '\n'), kText},
        MalformedCase{"WidthZero", WithWidth(0), kText},
        MalformedCase{"WidthNegative", WithWidth(-3), kText},
        MalformedCase{"WidthLargerThanTheFile", WithWidth(5000), kText},
        MalformedCase{"IndexWithOnlyItsHeader", KeyFile(kWidth, {}), kText},
        MalformedCase{"RecordCutShort", KeyFile(kWidth, {{1, "abrir", 20, 0}}).substr(0, 30),
                      kText},
        MalformedCase{"KeyLengthAboveTheKeyField",
                      KeyFile(kWidth, {{1, "abrir", 20, 0, kWidth + 2}}), kText},
        MalformedCase{"KeyLength255", KeyFile(kWidth, {{1, "abrir", 20, 0, 255}}), kText},
        MalformedCase{"OffsetNegative", KeyFile(kWidth, {{1, "abrir", 20, -1}}), kText},
        MalformedCase{"OffsetAtTheEndOfTheTexts", KeyFile(kWidth, {{1, "abrir", 20, 9}}), kText},
        MalformedCase{"OffsetFarOutside", KeyFile(kWidth, {{1, "abrir", 20, 1 << 30}}), kText},
        MalformedCase{"TextLongerThanTheFile", KeyFile(kWidth, {{1, "abrir", 20, 0}}),
                      std::string(1, '\xC8') + "to open/"},
        // 255 characters never fit the 255 bytes read with their length byte.
        MalformedCase{"TextLengthOfTheWholeBuffer", KeyFile(kWidth, {{1, "abrir", 20, 0}}),
                      std::string(1, '\xFF') + std::string(300, '/')},
        MalformedCase{"EmptyTextFile", KeyFile(kWidth, {{1, "abrir", 20, 0}}), ""}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

// An index and texts of two builds (a builder stopped between writing the one and the other)
// answer nothing rather than another record's text, whether or not the sizes agree.
TEST_F(TranslationReaderTest, MismatchedPairAnswersEmpty) {
    // These are two texts, so the two records point at offsets 0 and 9.
    Texts old;
    old.Add("to open/");
    const int32_t drinkAt = old.Add("to drink/");
    const std::string key = KeyFile(kWidth, {{1, "abrir", 20, 0}, {1, "beber", 20, drinkAt}});
    WritePair(key, old.bytes);
    // The sealed pair answers before any file is swapped.
    ASSERT_EQ(Lookup(1, 20, "beber"), "to drink/");

    // "to shut/" and "to eat!!/" are 8 and 9 characters long, like the old two, so both offsets
    // still land on a length byte followed by a well-formed text; the answer must still be "".
    Texts sameSize;  // the same lengths, other texts
    sameSize.Add("to shut/");
    sameSize.Add("to eat!!/");
    // Here the first text grows by five characters, so offset 9 no longer lands on a length byte.
    Texts longer;
    longer.Add("to open wide/");
    longer.Add("to drink/");
    for (const std::string& text : {sameSize.bytes, longer.bytes}) {
        folder_.Write("trans.txt", text);
        EXPECT_EQ(Lookup(1, 20, "beber"), "");
        EXPECT_EQ(Lookup(1, 20, "abrir", true), "");
    }
    // The old texts back: the pair matches again.
    folder_.Write("trans.txt", old.bytes);
    EXPECT_EQ(Lookup(1, 20, "beber"), "to drink/");
    // An index that names no texts at all (written without the check) vouches for none.
    folder_.Write("trans.key", key);
    EXPECT_EQ(Lookup(1, 20, "beber"), "");
}

// A stray length byte in a record the search passes through stops the lookup as well.
TEST_F(TranslationReaderTest, MalformedRecordOnTheSearchPath) {
    Texts t;
    const int32_t text = t.Add("to open/");
    // The stray length byte sits in the middle record, between abrir and comer; its 200 is far
    // above the 11-byte key field.
    WritePair(
        KeyFile(kWidth,
                {{1, "abrir", 20, text}, {1, "beber", 20, text, 200}, {1, "comer", 20, text}}),
        t.bytes);
    EXPECT_EQ(Lookup(1, 20, "abrir"), "");
}

// A trailing partial record is not part of the index; the records before it still answer.
TEST_F(TranslationReaderTest, TrailingPartialRecordIgnored) {
    Texts t;
    const int32_t text = t.Add("to open/");
    // The three extra bytes fall well short of an 18-byte record slot.
    WritePair(KeyFile(kWidth, {{1, "abrir", 20, text}}) + std::string("\x07\x00\x01", 3), t.bytes);
    EXPECT_EQ(Lookup(1, 20, "abrir"), "to open/");
}

}  // namespace
