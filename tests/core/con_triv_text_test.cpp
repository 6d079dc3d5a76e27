// The stateless text helpers of con_triv over their edge lists: 1-based positions, empty
// input, missing separators, a last field without "/".
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/con_triv.h"

namespace {

using namespace con_triv;

// Fields are counted from 1 and each must end with "/": "sing/sang" has no second field, and an n
// of 0 or below falls back to the first. A leading "/" closes an empty first field, so "/x/" gives
// "" for 1 and "x" for 2.
TEST(ConTrivText, GetField) {
    struct Case {
        std::string_view s;
        int n;
        std::string_view want;
    };
    const Case cases[] = {
        {"sing/sang/", 2, "sang"},
        {"sing/sang/", 3, ""},
        {"sing/sang", 2, ""},
        {"sing/sang/", 0, "sing"},
        {"sing/sang/", -7, "sing"},
        {"sing/sang/", 1, "sing"},
        {"abc", 1, ""},
        {"a/b", 2, ""},
        {"", 1, ""},
        {"/x/", 1, ""},
        {"/x/", 2, "x"},
        {"a/b/", 1000000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.s) + " #" + std::to_string(c.n));
        EXPECT_EQ(GetField(c.s, c.n), c.want);
    }
}

// FieldCount counts only "/"-ended fields and ignores ";", so "a;b/c/" has 2. SubFieldCount agrees
// with one more than the number of ";" and "/" together: "a;b/" gives 3, ";;" gives 3 and "" gives
// 1.
TEST(ConTrivText, FieldAndItemCounts) {
    EXPECT_EQ(FieldCount("a;b/c/"), 2);
    EXPECT_EQ(FieldCount(""), 0);
    EXPECT_EQ(FieldCount("abc"), 0);
    EXPECT_EQ(SubFieldCount("a;b"), 2);
    EXPECT_EQ(SubFieldCount("a;b/"), 3);
    EXPECT_EQ(SubFieldCount(""), 1);
    EXPECT_EQ(SubFieldCount(";;"), 3);
}

// Items are split at ";" and at "/" alike, so the third item of "a;b/" is the empty one after "/".
// An n of 0 takes the first item, an n past the end gives "", and a text with no separator is its
// own first item.
TEST(ConTrivText, GetSubField) {
    struct Case {
        std::string_view s;
        int n;
        std::string_view want;
    };
    const Case cases[] = {
        {"a;b/", 3, ""},   {"a;b/", 2, "b"}, {"a;b", 0, "a"},   {"a;b", 3, ""},
        {"a;b/c", 3, "c"}, {"", 1, ""},      {"abc", 1, "abc"}, {";x", 2, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.s) + " #" + std::to_string(c.n));
        EXPECT_EQ(GetSubField(c.s, c.n), c.want);
    }
}

// Unlike GetField, n counts from 0 here, a negative n acts as 0, and the separator may be several
// characters. Field 1 of "abc[10.2]" at "[" is all that follows, "10.2]". An empty separator never
// splits: field 0 is the whole text and field 1 is empty.
TEST(ConTrivText, ExtractField) {
    struct Case {
        int n;
        std::string_view sep, s, want;
    };
    const Case cases[] = {
        {0, ";", "a;b;c", "a"}, {2, ";", "a;b;c", "c"},
        {3, ";", "a;b;c", ""},  {1, "[", "abc[10.2]", "10.2]"},
        {-1, ";", "a;b", "a"},  {0, ";", "abc", "abc"},
        {1, ";", "abc", ""},    {1, "::", "a::b::c", "b"},
        {0, "", "abc", "abc"},  {1, "", "abc", ""},
        {0, ";", "", ""},       {1, ";", "a;", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " '" + std::string(c.sep) + "' " + std::string(c.s));
        EXPECT_EQ(ExtractField(c.n, c.sep, c.s), c.want);
    }
}

// The answer is the 1-based start of the last match, or 0 when there is none. An empty pattern
// matches just past the end, so "abc" gives 4 and "" gives 1; matches may overlap, so "aa" in
// "aaa" gives 2.
TEST(ConTrivText, LastPosCountsFromOne) {
    EXPECT_EQ(LastPos("ab", "abcab"), 4);
    EXPECT_EQ(LastPos("x", "abc"), 0);
    EXPECT_EQ(LastPos("", "abc"), 4);
    EXPECT_EQ(LastPos("", ""), 1);
    EXPECT_EQ(LastPos("abcd", "abc"), 0);
    EXPECT_EQ(LastPos("aa", "aaa"), 2);
    EXPECT_EQ(LastPos("abc", "abc"), 1);
}

// A count above the length gives the whole text; a count of zero or below gives nothing.
TEST(ConTrivText, LastCharsClampsInsteadOfWrapping) {
    EXPECT_EQ(LastChars("hablar", 2), "ar");
    EXPECT_EQ(LastChars("ar", 5), "ar");
    EXPECT_EQ(LastChars("ar", 0), "");
    EXPECT_EQ(LastChars("", 3), "");
    EXPECT_EQ(LastChars("ar", -1), "");
    // 258 taken as a byte would be 2 and give "ar".
    EXPECT_EQ(LastChars("hablar", 258), "hablar");
}

// Numbers are padded to two digits but never cut: 100 stays "100".
TEST(ConTrivText, TwoDigits) {
    EXPECT_EQ(TwoDigits(0), "00");
    EXPECT_EQ(TwoDigits(5), "05");
    EXPECT_EQ(TwoDigits(12), "12");
    EXPECT_EQ(TwoDigits(100), "100");
    EXPECT_EQ(TwoDigits(255), "255");
}

// Plain vowels take their acute form, and a non-vowel or an empty input gives "@". The lines with
// already marked vowels fix the answers the current mapping gives them.
TEST(ConTrivText, AddAcuteAndIsVowel) {
    struct Case {
        std::string_view vowel, want;
    };
    const Case cases[] = {
        {"a", "á"}, {"e", "é"}, {"i", "í"}, {"o", "ó"}, {"u", "ú"}, {"y", "ÿ"},
        {"x", "@"}, {"", "@"},  {"á", "à"}, {"ä", "o"}, {"ï", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vowel));
        EXPECT_EQ(AddAcute(c.vowel, 1), c.want);
    }
    // The argument is looked up as a piece of VowelLetters, so "@" and a run such as "aá" pass; ""
    // fails, although it is a piece of any text.
    EXPECT_TRUE(IsVowel("a"));
    EXPECT_TRUE(IsVowel("@"));
    EXPECT_TRUE(IsVowel("ï"));
    EXPECT_TRUE(IsVowel("aá"));  // a piece of the constant
    EXPECT_FALSE(IsVowel(""));
    EXPECT_FALSE(IsVowel("b"));
    EXPECT_FALSE(IsVowel("ab"));
    EXPECT_EQ(VowelLetters.size(), 29u);
}

// Only "*", "+", "½" and "_" are removed; quotes, backslashes, brackets and "/" stay. SlashForChar
// turns every given character into "/", neighbours included, so ",," becomes "//".
TEST(ConTrivText, StripMarkersAndSlashForChar) {
    EXPECT_EQ(StripMarkers("*fu+i;½_x"), "fui;x");
    EXPECT_EQ(StripMarkers(""), "");
    EXPECT_EQ(StripMarkers("\\\"a(b)/"), "\\\"a(b)/");  // other marks stay
    EXPECT_EQ(SlashForChar(',', "a,b,,c"), "a/b//c");
    EXPECT_EQ(SlashForChar(',', ""), "");
}

// These are the ReplaceLast rules applied to the first match: an empty from appends, an absent one
// leaves the text, and an empty to deletes.
TEST(ConTrivText, ReplaceFirst) {
    EXPECT_EQ(ReplaceFirst("abab", "b", "c"), "acab");
    EXPECT_EQ(ReplaceFirst("ab", "", "c"), "abc");
    EXPECT_EQ(ReplaceFirst("ab", "x", "c"), "ab");
    EXPECT_EQ(ReplaceFirst("abab", "ab", ""), "ab");
    EXPECT_EQ(ReplaceFirst("", "", ""), "");
}

// The input is split into items at ";" or "/", each item gets its own last match replaced, and the
// items are joined again with ";". An empty text still counts as one empty item, so an empty from
// gives "x".
TEST(ConTrivText, ReplaceLastInEachItem) {
    struct Case {
        std::string_view s, from, to, want;
    };
    const Case cases[] = {
        {"ama;eme", "a", "o", "amo;eme"},
        {"ama;ame", "a", "o", "amo;ome"},
        {"aa;a", "a", "aa", "aaa;aa"},  // inserted once per item, never again
        {"a/b", "", "½", "a½;b½"},      // "/" comes back as ";"
        {"ab/", "", "½", "ab½;½"},      // a trailing "/" gives one more, empty, item
        {"", "", "x", "x"},
        {"", "a", "x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.s));
        EXPECT_EQ(ReplaceLastInEach(c.s, c.from, c.to), c.want);
    }
}

// The marker goes before each ";" item, after any backslashes that lead the item, and empty items
// get it too; an empty text gets none. Only the first 8 characters of a marker are used.
TEST(ConTrivText, MarkAlternatives) {
    EXPECT_EQ(MarkAlternatives("a;b", "_"), "_a;_b");
    EXPECT_EQ(MarkAlternatives("", "_"), "");
    EXPECT_EQ(MarkAlternatives("\\x;y", "_"), "\\_x;_y");
    EXPECT_EQ(MarkAlternatives("\\\\x", "½"), "\\\\½x");
    EXPECT_EQ(MarkAlternatives("a;;b", "_"), "_a;_;_b");
    EXPECT_EQ(MarkAlternatives("a", "123456789"), "12345678a");  // a marker holds 8
}

TEST(ConTrivText, StripAccentTouchesOnlyLowerCaseAccentedVowels) {
    const std::string_view accented = "àáâãäèéêëìíîïòóôõöùúûüýÿ";
    const std::string_view plain = "aaaaaeeeeiiiiooooouuuuyy";
    // The loop below pairs the two texts byte by byte, which only works when each letter is a
    // single byte.
    ASSERT_EQ(accented.size(), plain.size());
    for (std::size_t i = 0; i < accented.size(); ++i)
        EXPECT_EQ(StripAccent(static_cast<uint8_t>(accented[i])), static_cast<uint8_t>(plain[i]));
    // Every other byte, upper-case accented letters and "å" included, comes back unchanged.
    for (int c = 0; c < 256; ++c) {
        if (accented.find(static_cast<char>(c)) != std::string_view::npos) continue;
        EXPECT_EQ(StripAccent(static_cast<uint8_t>(c)), c) << "byte " << c;
    }
    EXPECT_EQ(StripAccent(static_cast<uint8_t>('å')), static_cast<uint8_t>('å'));
    EXPECT_EQ(StripAccent(static_cast<uint8_t>('Ó')), static_cast<uint8_t>('Ó'));
}

// Items that start with "½" are dropped unless every item has one, in which case the text stays as
// it is. The answer ends with "/" even for "".
TEST(ConTrivText, DropArchaicAlternatives) {
    struct Case {
        std::string_view s, want;
    };
    const Case cases[] = {
        {"½a;b/", "b/"}, {"½a;½b/", "½a;½b/"}, {"a/", "a/"}, {"", "/"}, {"a;½b;c/", "a;c/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.s));
        EXPECT_EQ(DropArchaicAlternatives(c.s), c.want);
    }
    // The language routines pass their participle straight out of the scratch text.
    WorkText = "x;½y/";
    // Passing WorkText itself must give the same answer as passing a copy of it.
    EXPECT_EQ(DropArchaicAlternatives(WorkText), "x/");
}

}  // namespace
