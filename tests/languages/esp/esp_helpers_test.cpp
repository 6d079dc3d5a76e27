// The Spanish spelling rules and small helpers of Conj_Esp, and the rule-code table.
#include <gtest/gtest.h>

#include <string>

#include "core/con_triv.h"
#include "languages/romance/esp/c_esp.h"
#include "languages/romance/esp/conj_esp.h"

namespace {

struct AttachCase {
    const char* stem;
    const char* ending;
    int conjugationClass;
    const char* expected;
};

TEST(EspAttachEnding, SpellingRules) {
    const AttachCase cases[] = {
        // class 1 before a front vowel
        {"busc", "é", 1, "+busqué"},
        {"pag", "é", 1, "+pagué"},
        {"cruz", "e", 1, "+cruce"},
        {"averigu", "é", 1, "+averigüé"},
        {"habl", "a", 1, "habla"},
        {"busc", "o", 1, "busco"},
        // classes 2 and 3 before a back vowel
        {"venc", "o", 2, "+venzo"},
        {"cog", "a", 2, "+coja"},
        {"distingu", "o", 3, "+distingo"},
        {"delinqu", "o", 3, "+delinco"},
        {"venc", "e", 2, "vence"},
        // no rule for a class outside 1 to 3
        {"venc", "o", 0, "venco"},
        // markers already in front of the stem stay after the new one
        {"*empiez", "e", 1, "+*empiece"},
        // the glide: after ll, ñ, ch and i the i is lost
        {"bull", "ió", 3, "+bulló"},
        {"tañ", "iendo", 2, "+tañendo"},
        {"ri", "ió", 3, "+rió"},
        // between vowels (or with no stem) it is written y, also as an accented í
        {"le", "ió", 2, "+leyó"},
        {"le", "íeron", 2, "+leyeron"},
        {"le", "ía", 2, "+leya"},
        {"", "iendo", 3, "+yendo"},
        {"argü", "ió", 3, "+arguyó"},
        // not after qu or gu, and not for a one-letter ending or a consonant after the i
        {"distingu", "ió", 3, "distinguió"},
        {"le", "í", 2, "leí"},
        {"le", "íste", 2, "leíste"},
        {"habl", "", 1, "habl"},
    };
    for (const AttachCase& c : cases) {
        EXPECT_EQ(
            Conj_Esp::AttachEnding(c.stem, c.ending, static_cast<uint8_t>(c.conjugationClass)),
            c.expected)
            << c.stem << " + " << c.ending;
    }
}

TEST(EspVoseo, FormsFromTheSecondPlural) {
    EXPECT_EQ(Conj_Esp::VosForm("habláis", 1), "hablás");
    EXPECT_EQ(Conj_Esp::VosForm("coméis", 2), "comés");
    EXPECT_EQ(Conj_Esp::VosForm("vivís", 3), "vivís");
    EXPECT_EQ(Conj_Esp::VosForm("", 1), "");
    EXPECT_EQ(Conj_Esp::VosForm("*dais;dáis", 1), "*das;dás");  // every alternative
    EXPECT_EQ(Conj_Esp::VosImperative("hablad", 1), "hablá");
    EXPECT_EQ(Conj_Esp::VosImperative("comed", 2), "comé");
    EXPECT_EQ(Conj_Esp::VosImperative("vivid", 3), "viví");
    EXPECT_EQ(Conj_Esp::VosImperative("hablad;*andad", 1), "hablá;*andá");
    EXPECT_EQ(Conj_Esp::VosImperative("hablad", 0), "hablad");
}

TEST(EspInfinitive, ClassAndAccent) {
    const struct {
        const char* verb;
        int conjugationClass;
        int accented;
    } cases[] = {
        {"hablar", 1, 0}, {"ver", 2, 0}, {"vivir", 3, 0}, {"reír", 3, 1}, {"oír", 3, 1},
        {"xyz", 0, 0},    {"r", 0, 0},   {"", 0, 0},      {"ár", 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Conj_Esp::ConjugationClass(c.verb), c.conjugationClass) << c.verb;
        EXPECT_EQ(Conj_Esp::HasAccentedEnding(c.verb), c.accented) << c.verb;
    }
    EXPECT_EQ(Conj_Esp::InfinitiveEnding(1, false), "ar");
    EXPECT_EQ(Conj_Esp::InfinitiveEnding(3, true), "ír");
    EXPECT_EQ(Conj_Esp::InfinitiveEnding(0, false), "");
    EXPECT_EQ(Conj_Esp::InfinitiveEnding(4, true), "");
}

TEST(EspStripAccent, PlainVowelOfAnAccentedOne) {
    EXPECT_EQ(Conj_Esp::StripAccent(static_cast<uint8_t>('ü')), 'u');
    EXPECT_EQ(Conj_Esp::StripAccent(static_cast<uint8_t>('ñ')), static_cast<uint8_t>('ñ'));
}

TEST(EspRuleCodes, TableRows) {
    const lexano::RuleCodeTable& table = C_esp::Table();
    ASSERT_EQ(table.count, 107);  // types 0 to 106
    EXPECT_STREQ(table.rows[0], "");
    EXPECT_STREQ(table.rows[1], "1c7/1e6/2b{s>fui}/2c3/5b4");
    EXPECT_STREQ(table.rows[5], "");
    EXPECT_STREQ(table.rows[72], "c0{u>ú}");
    EXPECT_STREQ(table.rows[95], "1a7/4a{ol>üelto}");
    EXPECT_STREQ(table.rows[106], "F1090");
    // the rows as the module reaches them through the core
    EXPECT_EQ(Conj_Esp::Wrap.GetRuleCodes(4), "1a1/1c2/2b{ten>tuve}/3c0/5a0");
    EXPECT_EQ(Conj_Esp::Wrap.GetRuleCodes(0), "");
    EXPECT_EQ(Conj_Esp::Wrap.GetRuleCodes(107), "");
}

}  // namespace
