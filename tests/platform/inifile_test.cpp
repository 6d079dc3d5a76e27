/*
 * Tests IniFile, which builds sections of keys from INI text given as a string or loaded from a
 * file, and answers typed lookups that fall back to a caller's default. The cases fix the parsing
 * rules. Names match without regard to case, and names and values are trimmed. Lines starting with
 * ';' or '#' are comments, and of two keys with the same name the first one wins. A byte order
 * mark and CR LF endings are accepted. Integer and boolean reads return the default on any text
 * that is not a whole number in range.
 */
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/platform/temp_folder.h"

namespace {

using plat::IniFile;

TEST(IniFile, MissingFileGivesDefaults) {
    IniFile ini = IniFile::Parse("[s]\nk=5\n");
    EXPECT_FALSE(ini.Load("/nonexistent/folder/lexano.ini"));
    // A failed Load also drops what Parse had stored, so every read falls back to its default.
    EXPECT_EQ(ini.ReadInteger("s", "k", 9), 9);  // nothing kept from before
    EXPECT_FALSE(ini.ReadString("s", "k").has_value());
    EXPECT_TRUE(ini.ReadBool("s", "k", true));
}

TEST(IniFile, LoadsAFileWithBomAndCrLf) {
    platform_test::TempFolder dir;
    ASSERT_TRUE(dir.Made());
    const std::string path =
        dir.Write("opts.ini", "\xEF\xBB\xBF[Spanish]\r\nvoseo=1\r\nname=Juan \r\n");
    IniFile ini;
    ASSERT_TRUE(ini.Load(path));
    EXPECT_EQ(ini.ReadInteger("spanish", "voseo", 0), 1);
    EXPECT_EQ(ini.ReadString("Spanish", "name").value_or("?"), "Juan");
}

TEST(IniFile, SectionsKeysCommentsAndDuplicates) {
    const IniFile ini = IniFile::Parse(
        "top=outside\n"
        "; comment=1\n"
        "# hash=2\n"
        "[ Main ]\n"
        "  Key One = first value  \n"
        "key one=second\n"
        "novalue\n"
        "=nokey\n"
        "empty=\n"
        "  ;indented=3\n"
        "[Other] trailing text\n"
        "key one=other\n"
        "[unclosed\n"
        "x=4");
    // The first of two keys that differ only in case wins, and blanks around section, key and
    // value are dropped.
    EXPECT_EQ(ini.ReadString("MAIN", "KEY ONE").value_or("?"), "first value");
    // Text after the closing bracket of a header is ignored, and the section is still "Other".
    EXPECT_EQ(ini.ReadString("other", "Key One").value_or("?"), "other");
    EXPECT_EQ(ini.ReadString("main", "empty").value_or("?"), "");
    // A header without ']' opens a section named by the rest of the line, and the last line needs
    // no newline.
    EXPECT_EQ(ini.ReadString("unclosed", "x").value_or("?"), "4");
    // Keys before any header belong to the section with the empty name.
    EXPECT_EQ(ini.ReadString("", "top").value_or("?"), "outside");
    EXPECT_FALSE(ini.ReadString("", "; comment").has_value());
    EXPECT_FALSE(ini.ReadString("", "# hash").has_value());
    EXPECT_FALSE(ini.ReadString("main", ";indented").has_value());
    // A line without '=' and one with an empty key are dropped rather than stored.
    EXPECT_FALSE(ini.ReadString("main", "novalue").has_value());
    EXPECT_FALSE(ini.ReadString("main", "").has_value());
    EXPECT_FALSE(ini.ReadString("main", "missing").has_value());
    EXPECT_FALSE(ini.ReadString("nosuch", "key one").has_value());
}

TEST(IniFile, ReadInteger) {
    struct Case {
        const char* value;
        int32_t expected;
    };
    constexpr int32_t def = 77;
    // Decimal text must fit int32_t; hexadecimal text must fit 32 unsigned bits and keeps that bit
    // pattern, so 0x80000000 gives INT32_MIN and 0x100000000, with 33 bits, gives the default. A
    // sign before "0x", trailing characters and fractions give the default.
    const Case cases[] = {
        {"12", 12},
        {" -5 ", -5},
        {"+7", 7},
        {"0", 0},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"0x1F", 31},
        {"0XfF", 255},
        {"0x7FFFFFFF", INT32_MAX},
        {"0x80000000", INT32_MIN},  // hexadecimal keeps the bit pattern
        {"0xFFFFFFFF", -1},
        {"0x100000000", def},
        {"2147483648", def},
        {"-2147483649", def},
        {"0x", def},
        {"0xG1", def},
        {"-0x5", def},
        {"12abc", def},
        {"1.5", def},
        {"abc", def},
        {"", def},
    };
    for (const Case& c : cases) {
        // Each value goes into its own one-key text so that cases cannot affect each other.
        const IniFile ini = IniFile::Parse(std::string("[s]\nk=") + c.value + "\n");
        EXPECT_EQ(ini.ReadInteger("s", "k", def), c.expected) << "value '" << c.value << "'";
    }
    EXPECT_EQ(IniFile::Parse("").ReadInteger("s", "k", -3), -3);
}

TEST(IniFile, ReadBool) {
    // Any nonzero number reads as true, including -1; text that is not a number, such as "yes",
    // returns the default either way.
    const IniFile ini = IniFile::Parse("[s]\non=1\noff=0\nneg=-1\nbad=yes\n");
    EXPECT_TRUE(ini.ReadBool("s", "on", false));
    EXPECT_FALSE(ini.ReadBool("s", "off", true));
    EXPECT_TRUE(ini.ReadBool("s", "neg", false));
    EXPECT_TRUE(ini.ReadBool("s", "bad", true));
    EXPECT_FALSE(ini.ReadBool("s", "bad", false));
    EXPECT_FALSE(ini.ReadBool("s", "missing", false));
}

}  // namespace
