// Finnish syllables and consonant gradation: the syllable passes, the boundary kept for
// grading, and every pair of both gradation tables with the conditions that stop a pair.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "languages/northern/suo/taiv_suo.h"

namespace {

using namespace Taiv_Suo;

struct SyllableCase {
    const char* word;
    const char* syllables;
    const char* lastBoundary;
};

void PrintTo(const SyllableCase& c, std::ostream* os) {
    *os << c.word;
}

class SuoSyllables : public ::testing::TestWithParam<SyllableCase> {};

TEST_P(SuoSyllables, SyllabifyAndKeepLastBoundary) {
    const SyllableCase& c = GetParam();
    const std::string s = Syllabify(c.word);
    EXPECT_EQ(s, c.syllables);
    EXPECT_EQ(KeepLastBoundary(s), c.lastBoundary);
    EXPECT_EQ(RemoveHyphens(s), c.word);
}

INSTANTIATE_TEST_SUITE_P(
    Words, SuoSyllables,
    ::testing::Values(
        // two different final vowels are two syllables
        SyllableCase{"sanoa", "sa-no-a", "sano-a"},
        // between two consonants
        SyllableCase{"lohko", "loh-ko", "loh-ko"}, SyllableCase{"iljet", "il-jet", "il-jet"},
        SyllableCase{"tunte", "tun-te", "tun-te"}, SyllableCase{"pyyhki", "pyyh-ki", "pyyh-ki"},
        // three vowels in a row
        SyllableCase{"auet", "au-et", "au-et"},
        // a long vowel and a diphthong stay in one syllable
        SyllableCase{"kirjoittaa", "kir-joit-taa", "kirjoit-taa"},
        SyllableCase{"tietää", "tie-tää", "tie-tää"}, SyllableCase{"ajatel", "a-ja-tel", "aja-tel"},
        SyllableCase{"halut", "ha-lut", "ha-lut"},
        // one syllable, and words too short for any pass
        SyllableCase{"juos", "juos", "juos"}, SyllableCase{"a", "a", "a"},
        SyllableCase{"", "", ""}));

TEST(SuoSyllables, CountsBoundariesPlusOne) {
    EXPECT_EQ(CountSyllables("sa-no-a"), 3);
    EXPECT_EQ(CountSyllables("sano"), 1);
    EXPECT_EQ(CountSyllables(""), 1);
}

TEST(SuoSyllables, LongWordsAreCutToSixty) {
    // Every boundary pushes a letter out at the end.
    const std::string word(70, 'k');
    EXPECT_EQ(Syllabify(word).size(), 60u);
    std::string sa;
    for (int i = 0; i < 30; ++i) sa += "sa";
    const std::string s = Syllabify(sa);
    EXPECT_EQ(s.size(), 60u);
    EXPECT_EQ(s.substr(0, 6), "sa-sa-");
}

TEST(SuoLetters, ConsonantsVowelsAndStops) {
    for (const char c : std::string("bcdfghjklmnpqrstvwxz-*1"))
        EXPECT_TRUE(IsConsonant(static_cast<unsigned char>(c))) << c;
    for (const char c : std::string("aeiouyäö@"))
        EXPECT_FALSE(IsConsonant(static_cast<unsigned char>(c))) << c;
    EXPECT_TRUE(IsKPT('k'));
    EXPECT_TRUE(IsKPT('p'));
    EXPECT_TRUE(IsKPT('t'));
    EXPECT_FALSE(IsKPT('s'));
    EXPECT_EQ(FirstVowel("*kirjoita"), 'i');
    EXPECT_EQ(FirstVowel("*ann"), 'a');
    EXPECT_EQ(FirstVowel("krr"), '\0');
}

// Both gradation tables, one row per pair (table number in the comment) and per condition
// that keeps a pair from applying.
struct GradeCase {
    bool weak;  // WeakGrade, else StrongGrade with the class and group
    const char* word;
    int verbClass;
    int group;
    const char* expected;
};

void PrintTo(const GradeCase& c, std::ostream* os) {
    *os << (c.weak ? "weak " : "strong ") << c.word << " " << c.verbClass;
}

class SuoGradation : public ::testing::TestWithParam<GradeCase> {};

TEST_P(SuoGradation, GradesTheLastBoundary) {
    const GradeCase& c = GetParam();
    const std::string got = c.weak ? WeakGrade(c.word)
                                   : StrongGrade(c.word, static_cast<uint8_t>(c.verbClass),
                                                 static_cast<uint8_t>(c.group));
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SuoGradation,
    ::testing::Values(
        // strong > weak
        GradeCase{true, "luk-ku", 0, 0, "*lu-ku"},    // 1 k-k
        GradeCase{true, "kap-pa", 0, 0, "*ka-pa"},    // 2 p-p
        GradeCase{true, "ot-ta", 0, 0, "*o-ta"},      // 3 t-t (before pair 9)
        GradeCase{true, "han-ki", 0, 0, "*han-gi"},   // 4 n-k
        GradeCase{true, "am-pu", 0, 0, "*am-mu"},     // 5 m-p
        GradeCase{true, "kul-ta", 0, 0, "*kul-la"},   // 6 l-t
        GradeCase{true, "tun-te", 0, 0, "*tun-ne"},   // 7 n-t
        GradeCase{true, "ker-to", 0, 0, "*ker-ro"},   // 8 r-t
        GradeCase{true, "läh-te", 0, 0, "*läh-de"},   // 9 -t after h
        GradeCase{true, "pi-tä", 0, 0, "*pi-dä"},     // 9 -t after a vowel
        GradeCase{true, "is-tu", 0, 0, "is-tu"},      // 9 not after s: no later pair
        GradeCase{true, "sär-ke", 0, 0, "*sär-je"},   // 10 r-ke
        GradeCase{true, "le-pä", 0, 0, "*le-vä"},     // 11 -p
        GradeCase{true, "pol-ke", 0, 0, "*pol-je"},   // 12 l-ke
        GradeCase{true, "koh-ke", 0, 0, "*koh-je"},   // 13 h-ke
        GradeCase{true, "ha-ke", 0, 0, "*ha-e"},      // 14 -k drops
        GradeCase{true, "pyyh-ki", 0, 0, "*pyyh-i"},  // 14 after h
        GradeCase{true, "is-ku", 0, 0, "is-ku"},      // 14 not after s
        GradeCase{true, "lat-ku", 0, 0, "lat-ku"},    // 14 not after a stop
        GradeCase{true, "sa-no", 0, 0, "sa-no"},      // no pair
        GradeCase{true, "otta", 0, 0, "otta"},        // no boundary
        // weak > strong
        GradeCase{false, "tar-jet", 17, 6, "*tar-ket"},   // 1 r-je
        GradeCase{false, "tyh-jet", 17, 6, "*tyh-ket"},   // 2 h-je
        GradeCase{false, "il-jet", 17, 6, "*il-ket"},     // 3 l-je
        GradeCase{false, "han-gat", 11, 4, "*han-kat"},   // 4 n-g
        GradeCase{false, "läm-met", 18, 6, "*läm-pet"},   // 5 m-m
        GradeCase{false, "kel-lat", 11, 4, "*kel-tat"},   // 6 l-l
        GradeCase{false, "kuun-nel", 4, 3, "*kuun-tel"},  // 7 n-n
        GradeCase{false, "ker-rat", 11, 4, "*ker-tat"},   // 8 r-r
        GradeCase{false, "ha-kat", 11, 4, "*hak-kat"},    // 9 -k after a vowel
        GradeCase{false, "hal-kat", 11, 4, "hal-kat"},    // 9 not after a consonant
        GradeCase{false, "hy-pät", 12, 4, "*hyp-pät"},    // 10 -p
        GradeCase{false, "aja-tel", 4, 3, "*ajat-tel"},   // 11 -t
        GradeCase{false, "nous-t", 8, 3, "nous-t"},       // 11 not after s
        GradeCase{false, "pu-dot", 11, 4, "*pu-tot"},     // 12 -d
        GradeCase{false, "lu-vat", 11, 4, "*lu-pat"},     // 13 -v
        GradeCase{false, "ta-vat", 27, 4, "*ta-pat"},     // 13 in class 27
        GradeCase{false, "ta-vat", 28, 4, "ta-vat"},      // 13 not in class 28
        GradeCase{false, "kä-vel", 5, 3, "kä-vel"},       // 13 not in group 3
        GradeCase{false, "ar-vat", 11, 4, "ar-vat"},      // 13 not after r ...
        GradeCase{false, "kir-vot", 45, 4, "*kir-pot"},   // ... except in the rvota verbs
        GradeCase{false, "sa-lat", 11, 4, "sa-lat"},      // 14 ends the search
        GradeCase{false, "halut", 11, 4, "halut"},        // no boundary
        // classes that do not grade, and those that insert "*k"
        GradeCase{false, "tyh-jet", 30, 6, "tyh-jet"}, GradeCase{false, "ha-kat", 35, 4, "ha-kat"},
        GradeCase{false, "sel-vit", 21, 4, "sel-vit"}, GradeCase{false, "juos", 31, 3, "juo*ks"},
        GradeCase{false, "au-et", 22, 6, "au-*ket"}, GradeCase{false, "maat", 22, 4, "ma*kat"},
        GradeCase{false, "au-el", 51, 3, "au-*kel"}, GradeCase{false, "", 31, 3, "*k"}));

TEST(SuoGradation, TablesInOrder) {
    // The first match wins, so the long pairs must stand before their tails.
    EXPECT_EQ(StrongWeakPairs[0].from, "k-k");
    EXPECT_EQ(StrongWeakPairs[8].from, "-t");
    EXPECT_EQ(StrongWeakPairs[13].from, "-k");
    EXPECT_EQ(StrongWeakPairs[13].to, "-");
    EXPECT_EQ(WeakStrongPairs[0].from, "r-je");
    EXPECT_EQ(WeakStrongPairs[13].from, "-");
    EXPECT_EQ(WeakStrongPairs[13].to, "-");
}

TEST(SuoGradation, MarkedWordsStayWithinSixty) {
    const std::string word = std::string(56, 'a') + "ot-ta";
    const std::string weak = WeakGrade(word);
    EXPECT_EQ(weak.size(), 60u);
    EXPECT_EQ(weak.substr(0, 2), "*a");
}

}  // namespace
