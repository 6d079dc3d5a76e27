// The translation builder: what it refuses, and what the reader finds in what it writes.
#include "tools/mktrans/mktrans.h"

#include <gtest/gtest.h>

#include <string>

#include "core/lexano_translationreader.h"
#include "platform/file.h"
#include "tests/platform/temp_folder.h"

namespace {

using lexano_translationreader::TTranslationReader;

// Sources are UTF-8 (u8 literals); the verbs asked for are code page 1252, as the
// conjugator holds them.
const std::string kSource =
    u8"# comment\n"
    u8"\n"
    u8"20\tspeak\t1\thablar/\n"
    u8"1\thablar\t22\tsprechen/reden/\n"
    u8"1\thablar\t20\tto speak/to talk/\n"
    u8"10\tmennä\t22\tgehen/fahren/\r\n"
    u8"1\thablar\t10\tpuhua/\n"
    u8"1\tcomer\t22\tessen/\n"
    u8"1\tabrir\t20\tto open/";  // no line end at the end of the file

// Fixture with one temporary folder. Build writes a source into it and runs the whole-file builder
// there. Lookup opens a reader on that same folder, so a test calls Build before Lookup.
class MktransTest : public ::testing::Test {
protected:
    // Builds kSource-like text into the folder through the tool's own entry point.
    bool Build(const std::string& source, std::string* error) {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void, and Build returns bool.
        EXPECT_TRUE(folder_.Made());
        const std::string path = folder_.Write("translations.txt", source);
        // The source and the output folder are the same, so the built files sit beside
        // translations.txt.
        return mktrans::BuildTranslationFiles(path, folder_.Root(), error);
    }
    std::string Lookup(int lang, int target, std::string_view verb) {
        // The reader is given the folder with a '/' appended.
        TTranslationReader reader(folder_.Root() + "/");
        EXPECT_TRUE(reader.Available());
        return reader.Lookup(lang, target, verb, false);
    }

    platform_test::TempFolder folder_;
};

// Each record of kSource is found by source language, target and verb, and a miss yields an empty
// string rather than a failure. The comment line, the blank line, the CRLF ending and the missing
// final line end are all accepted by the build.
TEST_F(MktransTest, RoundTrip) {
    std::string error;
    ASSERT_TRUE(Build(kSource, &error)) << error;
    EXPECT_EQ(Lookup(1, 20, "hablar"), "to speak/to talk/");
    EXPECT_EQ(Lookup(1, 22, "hablar"), "sprechen/reden/");
    EXPECT_EQ(Lookup(1, 10, "hablar"), "puhua/");
    // The line from English to Spanish is a record of its own and is looked up under language 20.
    EXPECT_EQ(Lookup(20, 1, "speak"), "hablar/");
    EXPECT_EQ(Lookup(10, 22, "mennä"), "gehen/fahren/");
    EXPECT_EQ(Lookup(1, 20, "abrir"), "to open/");
    EXPECT_EQ(Lookup(1, 20, "comer"), "");   // only a German entry
    EXPECT_EQ(Lookup(1, 20, "vivir"), "");   // not in the source
    // The source language is part of the key, so the same verb under another language is not
    // found.
    EXPECT_EQ(Lookup(20, 1, "hablar"), "");  // a Spanish verb, asked as English
}

// Calls the in-memory builder directly, so that the key image can be checked byte by byte. Records
// are a fixed KeyWidth + 8 bytes each, and record 0 is the header.
TEST_F(MktransTest, RecordsSortedByKeyBytes) {
    mktrans::TranslationFiles files;
    std::string error;
    ASSERT_TRUE(mktrans::BuildTranslations(kSource, "src", &files, &error)) << error;
    const std::size_t recordSize = mktrans::KeyWidth + 8;
    // Seven entry records, one per data line of kSource; the comment line and the blank line give
    // none.
    ASSERT_EQ(files.key.size(), 8 * recordSize);                  // the header and seven records
    EXPECT_EQ(files.key.substr(0, 2), std::string("\x28\0", 2));  // the key width, 40

    // Source language bytes first (Spanish 1, Finnish 10, English 20), then the verb.
    const auto key = [](char lang, std::string_view verb) {
        // A key is a zero byte, the source language byte, then the verb bytes. Compared byte by
        // byte, language 1 sorts before 10 before 20, and then verbs sort alphabetically within a
        // language.
        return std::string{'\0', lang} + std::string(verb);
    };
    // The three hablar records share one key, and they come out in target order 10, 20, 22,
    // although the source lists them as 22, 20, 10.
    const std::pair<std::string, int> expected[] = {{key(1, "abrir"), 20},  {key(1, "comer"), 22},
                                                    {key(1, "hablar"), 10}, {key(1, "hablar"), 20},
                                                    {key(1, "hablar"), 22}, {key(10, "mennä"), 22},
                                                    {key(20, "speak"), 1}};
    for (std::size_t n = 1; n < 8; ++n) {
        const std::string_view record(files.key.data() + n * recordSize, recordSize);
        // Byte 0 of a record is the key length, so only that many key bytes are compared and the
        // padding after them is ignored; for "\0\1hablar" it is 8.
        const auto length = static_cast<uint8_t>(record[0]);
        EXPECT_EQ(record.substr(1, length), expected[n - 1].first) << "record " << n;
        // The target language id is the byte at KeyWidth + 2, past the key field.
        EXPECT_EQ(record[mktrans::KeyWidth + 2], expected[n - 1].second) << "record " << n;
    }
}

// A verb of exactly MaxVerbLength and a list of exactly MaxTextLength bytes, counting its final
// '/', are both accepted. One more of either is refused by the VerbTooLong and TextTooLong cases.
TEST_F(MktransTest, LimitsOfVerbAndText) {
    const std::string verb(mktrans::MaxVerbLength, 'a');
    const std::string text = std::string(mktrans::MaxTextLength - 1, 'x') + "/";
    std::string error;
    ASSERT_TRUE(Build("1\t" + verb + "\t20\t" + text + "\n", &error)) << error;
    EXPECT_EQ(Lookup(1, 20, verb), text);
}

struct BadSource {
    const char* name;
    std::string source;
    std::string message;  // the whole first line of the error
};

// gtest prints a failing parameter through PrintTo, so only the case name is shown instead of the
// raw source bytes.
void PrintTo(const BadSource& c, std::ostream* os) {
    *os << c.name;
}

class MktransRefusesTest : public MktransTest, public ::testing::WithParamInterface<BadSource> {};

// Each bad source must fail both the in-memory build and the file build. The file build must also
// leave the folder as it was: no trans.txt appears, and a trans.key already there keeps its
// contents.
TEST_P(MktransRefusesTest, WithLineNumberAndWritesNothing) {
    ASSERT_TRUE(folder_.Made());
    folder_.Write("trans.key", "old key");
    mktrans::TranslationFiles files;
    std::string error;
    EXPECT_FALSE(mktrans::BuildTranslations(GetParam().source, "src", &files, &error));
    EXPECT_EQ(error, GetParam().message);

    const std::string path = folder_.Write("translations.txt", GetParam().source);
    // Only the result is checked here: the file build names its source by path, not "src", so the
    // message differs.
    EXPECT_FALSE(mktrans::BuildTranslationFiles(path, folder_.Root(), &error));
    EXPECT_FALSE(plat::FileExists(folder_.Path("trans.txt")));
    std::string key;
    ASSERT_TRUE(plat::ReadWholeFile(folder_.Path("trans.key"), &key));
    EXPECT_EQ(key, "old key");
}

const std::string kLongVerb(mktrans::MaxVerbLength + 1, 'a');
const std::string kLongText = std::string(mktrans::MaxTextLength, 'x') + "/";

INSTANTIATE_TEST_SUITE_P(
    Bad, MktransRefusesTest,
    ::testing::Values(
        BadSource{"NotCodePage1252", u8"1\thablar\t20\tto speak/\n1\tser\t20\tto be ş/\n",
                  "src:2: not code page 1252 text at byte 16 of the line"},
        BadSource{"NotUtf8", "1\thabl\xE9r\t20\tto speak/\n",
                  "src:1: not code page 1252 text at byte 7 of the line"},
        BadSource{"SourceLanguageZero", "0\thablar\t20\tto speak/\n",
                  "src:1: unknown language id '0'"},
        BadSource{"LanguageWithoutData", "13\thablar\t20\tto speak/\n",
                  "src:1: unknown language id '13'"},
        BadSource{"TargetNotANumber", "1\thablar\ten\tto speak/\n",
                  "src:1: unknown language id 'en'"},
        BadSource{"TargetOutOfRange", "1\thablar\t1020\tto speak/\n",
                  "src:1: unknown language id '1020'"},
        BadSource{"VerbTooLong", "1\t" + kLongVerb + "\t20\tx/\n",
                  "src:1: verb longer than 39 characters"},
        BadSource{"EmptyVerb", "1\t\t20\tx/\n", "src:1: empty verb"},
        BadSource{"ListWithoutFinalSlash", "1\thablar\t20\tto speak/to talk\n",
                  "src:1: translation list does not end with '/'"},
        BadSource{"EmptyList", "1\thablar\t20\t\n",
                  "src:1: translation list does not end with '/'"},
        BadSource{"TextTooLong", "1\thablar\t20\t" + kLongText + "\n",
                  "src:1: translation list longer than 254 bytes"},
        BadSource{"TooFewFields", "# c\n1\thablar\t20\n", "src:2: expected 4 tab-separated fields"},
        BadSource{"TooManyFields", "1\thablar\t20\tx/\ty/\n",
                  "src:1: expected 4 tab-separated fields"},
        BadSource{"Duplicate",
                  "1\thablar\t20\tto speak/\n1\tcomer\t20\tto eat/\n1\thablar\t20\tto talk/\n",
                  "src:3: duplicate of line 1 (same source language, verb and target)"}),
    [](const ::testing::TestParamInfo<BadSource>& info) { return info.param.name; });

// An unreadable source is reported as its full path followed by ": cannot read", with no line
// number.
TEST_F(MktransTest, MissingSource) {
    ASSERT_TRUE(folder_.Made());
    std::string error;
    EXPECT_FALSE(mktrans::BuildTranslationFiles(folder_.Path("none.txt"), folder_.Root(), &error));
    EXPECT_EQ(error, folder_.Path("none.txt") + ": cannot read");
}

// The shipped source is accepted as it stands.
TEST(MktransData, ShippedTranslationsBuild) {
    std::string source;
    std::string path = __FILE__;  // tests/tools/mktrans_test.cpp
    // Goes up from tests/tools to the top folder, then into data.
    path = path.substr(0, path.rfind('/')) + "/../../data/translations.txt";
    ASSERT_TRUE(plat::ReadWholeFile(path, &source)) << path;
    mktrans::TranslationFiles files;
    std::string error;
    // Only acceptance is checked; nothing is written to disk.
    EXPECT_TRUE(mktrans::BuildTranslations(source, path, &files, &error)) << error;
}

}  // namespace
