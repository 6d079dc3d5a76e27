// The French spelling helpers and the rule-code table.
#include <gtest/gtest.h>

#include <string>

#include "languages/romance/fra/c_fra.h"
#include "languages/romance/fra/conj_fra.h"

namespace {

// Each case gives the exact joined string, and a leading "+" marks a join whose spelling changed:
// plac + ais gives +plaçais and mang + ons gives +mangeons, while plac + e, plac + ions and nag +
// èrent stay plain. The gu stem is a second kind: argu + e and argu + ez get a diaeresis and the
// marker, argu + ons does not.
TEST(FraAttachEnding, SoftensBeforeBackVowelsOnly) {
    const struct {
        const char* stem;
        const char* ending;
        const char* expected;
    } cases[] = {
        {"commenc", "ons", "+commençons"},
        {"plac", "ais", "+plaçais"},
        {"plac", "e", "place"},
        {"plac", "ions", "placions"},
        {"mang", "ons", "+mangeons"},
        {"nag", "ais", "+nageais"},
        {"nag", "ions", "nagions"},
        {"nag", "èrent", "nagèrent"},
        {"argu", "e", "+arguë"},
        {"argu", "ez", "+arguëz"},
        {"argu", "ons", "arguons"},
        {"parl", "e", "parle"},
        {"parl", "", "parl"},
        // an ending that starts with a consonant is joined as it stands
        {"*v*i", "nsse", "*v*insse"},
        {"vainc", "s", "vaincs"},
        // the "+" stands in front of the markers the stem already has
        {"*plac", "ons", "+*plaçons"},
        // nothing to change on an empty stem or a stem that ends in a marker
        {"", "ons", "ons"},
        {"protége+", "ons", "protége+ons"},
        // qu is no gu: the u is silent and takes no diaeresis
        {"marqu", "e", "marque"},
    };
    // The "+" in the failure message only separates stem and ending for reading; it is not the
    // marker the function adds.
    for (const auto& c : cases)
        EXPECT_EQ(Conj_Fra::AttachEnding(c.stem, c.ending), c.expected) << c.stem << "+" << c.ending;
}

// Only the five plain vowels a, e, i, o, u gain a circumflex; y, é, a consonant and an already
// circumflexed â come back unchanged.
TEST(FraAddCircumflex, PlainVowelsOnly) {
    const struct {
        char in;
        char out;
    } cases[] = {{'a', 'â'}, {'e', 'ê'}, {'i', 'î'}, {'o', 'ô'}, {'u', 'û'},
                 {'y', 'y'}, {'é', 'é'}, {'t', 't'}, {'â', 'â'}};
    // Both sides are cast to uint8_t because plain char may be signed, and an accented letter
    // would then compare as a negative value.
    for (const auto& c : cases)
        EXPECT_EQ(Conj_Fra::AddCircumflex(static_cast<uint8_t>(c.in)), static_cast<uint8_t>(c.out))
            << c.in;
}

// Types map to groups 1 to 4 (57, 58, 60, 61 and 69 give 4), while 0, 127, 255 and -1 all give
// group 0.
TEST(FraConjugationClass, GroupOfEveryKindOfType) {
    const struct {
        int type;
        int group;
    } cases[] = {{0, 0},   {1, 3},   {2, 3},   {3, 1},   {31, 1},  {32, 2},  {33, 2},
                 {34, 1},  {35, 3},  {41, 1},  {46, 2},  {47, 1},  {50, 1},  {51, 2},
                 {57, 4},  {58, 4},  {59, 3},  {60, 4},  {61, 4},  {69, 4},  {91, 2},
                 {93, 2},  {94, 2},  {95, 3},  {117, 1}, {118, 1}, {119, 2}, {120, 3},
                 {122, 3}, {123, 1}, {126, 3}, {127, 0}, {255, 0}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(Conj_Fra::ConjugationClass(c.type), c.group) << c.type;
}

// The cut depends on the type: parler under 3 loses two letters, recevoir under 52 loses three.
// "ir" under 52 would lose three but has two, so the result is empty rather than an error.
TEST(FraStem, CutsTwoOrThreeLettersAndNeverPastTheStart) {
    EXPECT_EQ(Conj_Fra::Stem("parler", 3), "parl");
    EXPECT_EQ(Conj_Fra::Stem("recevoir", 52), "recev");
    EXPECT_EQ(Conj_Fra::Stem("apparoir", 116), "appar");
    EXPECT_EQ(Conj_Fra::Stem("souloir", 126), "soul");
    EXPECT_EQ(Conj_Fra::Stem("être", 2), "êt");
    EXPECT_EQ(Conj_Fra::Stem("ir", 52), "");
    EXPECT_EQ(Conj_Fra::Stem("r", 3), "");
    EXPECT_EQ(Conj_Fra::Stem("", 3), "");
}

// The table holds 127 rows, and 0, 127 and -1 all read as the empty string, as do the listed types
// whose row has no codes.
TEST(FraRuleCodes, TableRows) {
    const lexano::RuleCodeTable& t = C_fra::Table();
    ASSERT_EQ(t.count, 127);
    EXPECT_EQ(C_fra::RuleCodes(0), "");
    EXPECT_EQ(C_fra::RuleCodes(127), "");
    EXPECT_EQ(C_fra::RuleCodes(-1), "");
    for (int type : {3, 4, 5, 6, 7, 9, 10, 12, 15, 16, 17, 21, 23, 26, 78, 119, 120})
        EXPECT_EQ(C_fra::RuleCodes(type), "") << type;
    // Types 73 to 77 share one row, and types 101 to 103 share another.
    for (int type = 73; type <= 77; ++type) EXPECT_EQ(C_fra::RuleCodes(type), "1i") << type;
    for (int type = 101; type <= 103; ++type)
        EXPECT_EQ(C_fra::RuleCodes(type), "1d{i>is*}/1e{i>is*}/1j{i>is*}/2a{i>+}/3a{>s*}/4a{>t*}")
            << type;
    // Row 31 begins with "E", the code the classifier reads as the être auxiliary.
    EXPECT_EQ(C_fra::RuleCodes(31),
              "E/1s{all>vais,vas,va,allons,allez,vont,}/1d{ll>ill*}/5a{aller>ir*}");
    EXPECT_EQ(C_fra::RuleCodes(126),
              "1s{oul>ueil,ueil,olt,olons,oloz,ueilent,}/"
              "1t{oul>ueille,ueilles,ueille,olions,oliez,ueillent,}");
    // essuyer keeps its u in the future; appeler doubles its l there
    EXPECT_EQ(C_fra::RuleCodes(14), "1a{y>i*}/5a{uy>ui*}");
    EXPECT_EQ(C_fra::RuleCodes(24), "1a{l>ll*}/5a{ele>elle+}");
    EXPECT_EQ(C_fra::RuleCodes(125), "1f{al>au*}/1j{al>aul*}/1d{al>aill*_}/1e{>_}/5a{l>udr}");
}

}  // namespace
