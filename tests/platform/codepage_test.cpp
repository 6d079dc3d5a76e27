/*
 * Checks the platform's conversions among code page 1252 bytes, UTF-16 and UTF-8: single
 * characters both ways, whole strings, and what each direction does with input it cannot carry.
 * Narrowing to 1252 turns each unmappable character into "?". Decoding broken UTF-8, or encoding a
 * lone surrogate, gives U+FFFD. Utf8ToCp1252 instead returns false with the byte offset of the
 * first bad character. Each test stands alone and no state is shared.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using plat::Cp1252ToUnicode;
using plat::UnicodeToCp1252;

TEST(CodePage, EveryByteSurvivesARoundTrip) {
    std::string all;
    // All 256 byte values in one string. Each must widen to exactly one UTF-16 unit and narrow
    // back unchanged, the five undefined bytes included.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const plat::WideString wide = plat::WidenCp1252(all);
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(plat::NarrowCp1252(wide), all);
    // The per-character functions must agree with the string ones for every byte.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(static_cast<uint8_t>(b))), b) << "byte " << b;
}

// One row of the mapping, checked in both directions.
struct ByteChar {
    uint8_t byte;
    char16_t wide;
};

// From the published table of code page 1252; the five undefined bytes keep their own number.
const ByteChar kTable[] = {
    {0x41, u'A'},      {0x80, u'€'},      {0x82, u'‚'},      {0x83, u'ƒ'},      {0x85, u'…'},
    {0x88, u'ˆ'},      {0x8A, u'Š'},      {0x8C, u'Œ'},      {0x8E, u'Ž'},      {0x91, u'‘'},
    {0x94, u'”'},      {0x96, u'–'},      {0x97, u'—'},      {0x98, u'˜'},      {0x99, u'™'},
    {0x9C, u'œ'},      {0x9F, u'Ÿ'},      {0xA0, u'\u00A0'}, {0xE9, u'é'},      {0xFF, u'ÿ'},
    {0x81, u'\u0081'}, {0x8D, u'\u008D'}, {0x8F, u'\u008F'}, {0x90, u'\u0090'}, {0x9D, u'\u009D'},
};

TEST(CodePage, TableBothWays) {
    for (const ByteChar& row : kTable) {
        // Each row must map both ways, so no two bytes may share one character.
        EXPECT_EQ(Cp1252ToUnicode(row.byte), row.wide) << "byte " << int{row.byte};
        EXPECT_EQ(UnicodeToCp1252(row.wide), row.byte) << "byte " << int{row.byte};
    }
}

TEST(CodePage, SourceLiteralsAreCodePageBytes) {
    // This program is compiled to code page 1252, as the core is.
    EXPECT_EQ(plat::NarrowCp1252(u"hablé €"), "hablé €");
    EXPECT_EQ(plat::WidenCp1252("Œuvre ½"), u"Œuvre ½");
}

TEST(CodePage, UnmappableCharactersNarrowToQuestionMark) {
    struct Case {
        std::u16string in;
        std::string out;
    };
    // U+0080 has no byte of its own because 0x80 is taken by the euro sign. A surrogate pair gives
    // one "?", and each unpaired surrogate gives its own.
    const Case cases[] = {
        {u"\u0080", "?"},      // a C1 control whose byte means the euro sign
        {u"a\u0100b", "a?b"},  // Latin Extended-A outside the code page
        {u"中文", "??"},
        {u"x😀y", "x?y"},  // a surrogate pair is one character
        {std::u16string(u"a") + char16_t(0xD800) + u"b", "a?b"},  // unpaired high
        {std::u16string(1, char16_t(0xDC00)), "?"},               // unpaired low
        {std::u16string(1, char16_t(0xD83D)), "?"},               // high at the end
        {u"?", "?"},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::NarrowCp1252(c.in), c.out);
    // The single-character function takes a full code point, so one beyond U+FFFF is also refused
    // with "?".
    EXPECT_EQ(UnicodeToCp1252(U'\U0001F600'), '?');
}

TEST(CodePage, Utf8BothWays) {
    const std::u16string wide = u"añ€😀";
    const std::string utf8 = u8"añ€😀";
    EXPECT_EQ(plat::Utf16ToUtf8(wide), utf8);
    EXPECT_EQ(plat::Utf8ToUtf16(utf8), wide);
    // In UTF-8 output an unpaired surrogate becomes U+FFFD instead of "?".
    EXPECT_EQ(plat::Utf16ToUtf8(std::u16string(u"a") + char16_t(0xDC00) + u"b"),
              std::string(u8"a\uFFFDb"));
    // The undefined byte 0x81 keeps its number as U+0081 on the way to UTF-8.
    EXPECT_EQ(plat::Cp1252ToUtf8("é€\x81"), std::string(u8"é€\u0081"));
}

TEST(CodePage, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string in;
        std::u16string out;
    };
    // A truncated sequence yields one U+FFFD, and the byte that cut it off is read afresh.
    // Overlong, surrogate and beyond-range sequences yield one U+FFFD per byte.
    const Case cases[] = {
        {"a\xC3", u"a\uFFFD"},  // truncated at the end
        {"\xE2\x82"
         "A",
         u"\uFFFDA"},                                       // truncated before an ASCII letter
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xFF"
         "b",
         u"\uFFFDb"},
        {"\x80", u"\uFFFD"},  // a lone continuation byte
    };
    for (const Case& c : cases) EXPECT_EQ(plat::Utf8ToUtf16(c.in), c.out);
}

TEST(CodePage, Utf8ToCp1252ReportsTheFirstBadOffset) {
    std::string out = "untouched";
    std::size_t bad = 99;
    // On success the converted text is written to out; "½" and "?" both exist in 1252.
    EXPECT_TRUE(plat::Utf8ToCp1252(u8"hablé ½ ?", &out, &bad));
    EXPECT_EQ(out, "hablé ½ ?");

    struct Case {
        std::string in;
        std::size_t offset;
    };
    const Case cases[] = {
        {u8"ab中c", 2},
        {"ab\xFF", 2},
        {u8"é\u0100", 2},
        {"x\xC3", 1},
    };
    for (const Case& c : cases) {
        bad = 99;
        EXPECT_FALSE(plat::Utf8ToCp1252(c.in, &out, &bad)) << c.in;
        EXPECT_EQ(bad, c.offset) << c.in;
    }
}

}  // namespace
