// The German helpers: the fixed lower-case table and the ending sets.
#include "languages/northern/ger/conj_ger.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <string>

#include "languages/northern/ger/taiv_ger.h"

namespace {

// Only the first byte of each literal is passed, so each letter here is taken as one byte of the
// code page.
unsigned char Byte(const char* letter) {
    return static_cast<unsigned char>(letter[0]);
}

// The table covers capitals beyond A to Z and À to Þ, such as Š, Œ, Ž and Ÿ.
TEST(GerLowerCase, CapitalsOfTheCodePageGetTheirSmallLetters) {
    const char* const pairs[][2] = {{"A", "a"}, {"Z", "z"}, {"Ä", "ä"}, {"Ö", "ö"},
                                    {"Ü", "ü"}, {"À", "à"}, {"Þ", "þ"}, {"Ø", "ø"},
                                    {"Š", "š"}, {"Œ", "œ"}, {"Ž", "ž"}, {"Ÿ", "ÿ"}};
    for (const auto& pair : pairs)
        EXPECT_EQ(Conj_ger::LowerCase1252(Byte(pair[0])), Byte(pair[1])) << pair[0];
}

// Letters with no capital form (ß, µ), signs, digits, small letters and byte 0 all come back
// unchanged.
TEST(GerLowerCase, EveryOtherByteStays) {
    for (const char* letter : {"ß", "×", "ä", "ÿ", "µ", "€", "1", "@", "[", "`", "{", " "})
        EXPECT_EQ(Conj_ger::LowerCase1252(Byte(letter)), Byte(letter)) << letter;
    EXPECT_EQ(Conj_ger::LowerCase1252(0), 0);
}

// The locale name is copied before the change because the pointer setlocale returns may be
// overwritten by the next call. It is restored at the end, and since EXPECT does not return early,
// the restore runs even when a check fails.
TEST(GerLowerCase, DoesNotDependOnTheLocale) {
    // The "C" locale knows no accented capitals; the table does.
    const std::string saved = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    EXPECT_EQ(Taiv_ger::NormalizeInput("ÄRGERN"), "ärgern");
    EXPECT_EQ(Taiv_ger::NormalizeInput("ÜBERSETZEN"), "übersetzen");
    std::setlocale(LC_CTYPE, saved.c_str());
}

// Ending takes a set number and a person from 1 to 6; set 19 has an empty first person.
TEST(GerEndings, SetsOfSixFromTheEndingTable) {
    EXPECT_EQ(Conj_ger::Ending(1, 1), "e");
    EXPECT_EQ(Conj_ger::Ending(1, 2), "st");
    EXPECT_EQ(Conj_ger::Ending(8, 2), "est");
    EXPECT_EQ(Conj_ger::Ending(19, 1), "");
    EXPECT_EQ(Conj_ger::Ending(19, 4), "en");
    EXPECT_EQ(Conj_ger::Ending(21, 5), "(e)t");
}

// A set number below one is read as set 1.
TEST(GerEndings, SetBelowOneReadsSetOne) {
    EXPECT_EQ(Conj_ger::Ending(0, 2), "st");
    EXPECT_EQ(Conj_ger::Ending(-7, 3), "t");
}

// Set 22 is already past the table, and person 0 also gives the empty string.
TEST(GerEndings, SetPastTheTableReadsNothing) {
    EXPECT_EQ(Conj_ger::Ending(22, 1), "");
    EXPECT_EQ(Conj_ger::Ending(20000, 6), "");
    EXPECT_EQ(Conj_ger::Ending(INT_MAX, 6), "");
    EXPECT_EQ(Conj_ger::Ending(1, 0), "");
}

// The number after a code in a "/"-separated string is its set; a missing code, a 0, or a brace
// list in place of a number all give 1.
TEST(GerEndings, SetNumberOfACode) {
    EXPECT_EQ(Conj_ger::EndingSet("1p", "1p11/1q8"), 11);
    EXPECT_EQ(Conj_ger::EndingSet("1q", "1p11/1q8"), 8);
    EXPECT_EQ(Conj_ger::EndingSet("3p", "1p11/1q8"), 1);
    EXPECT_EQ(Conj_ger::EndingSet("1p", "1p0"), 1);
    EXPECT_EQ(Conj_ger::EndingSet("1p", "1p{x>y}"), 1);
}

}  // namespace
