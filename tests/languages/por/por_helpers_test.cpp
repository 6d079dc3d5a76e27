// The Portuguese spelling helpers of Conj_Por, its rule-code table and the classifier.
#include <gtest/gtest.h>

#include <string>

#include "core/con_triv.h"
#include "core/taivuta.h"
#include "core/verb_lexano4.h"
#include "core/verb_record.h"
#include "languages/romance/por/conj_por.h"
#include "languages/romance/por/taiv_por.h"
#include "tests/core/verb_db_bytes.h"
#include "tests/languages/built_database.h"
#include "tests/platform/temp_folder.h"

namespace {

using lexano::TVerbRecord;

// Sets OptPorBrazil for one scope.
class BrazilOption {
public:
    explicit BrazilOption(uint8_t value) : saved_(con_triv::OptPorBrazil) {
        con_triv::OptPorBrazil = value;
    }
    ~BrazilOption() { con_triv::OptPorBrazil = saved_; }

private:
    uint8_t saved_;
};

TEST(PorAttachEnding, SpellingRules) {
    const struct {
        const char* stem;
        const char* ending;
        int conjugationClass;
        const char* rules;
        const char* expected;
    } cases[] = {
        // class 1 before a front vowel
        {"fic", "e", 1, "", "+fique"},
        {"pag", "ei", 1, "", "+paguei"},
        {"começ", "e", 1, "", "+comece"},
        {"averigu", "e", 1, "", "+averigüe"},
        {"fal", "e", 1, "", "fale"},
        {"fic", "o", 1, "", "fico"},
        // classes 2 and 3 before a back vowel
        {"venc", "o", 2, "", "+venço"},
        {"proteg", "a", 2, "", "+proteja"},
        {"distingu", "o", 3, "", "+distingo"},
        {"delinqu", "a", 3, "", "+delinca"},
        {"argü", "o", 3, "", "+arguo"},
        {"venc", "e", 2, "", "vence"},
        // the code "P" with the to-part "ü" keeps gu and qu; any other to-part does not
        {"distingu", "o", 3, "P{u>ü}", "distinguo"},
        {"distingu", "o", 3, "4a{x>y}/P{u>ü}", "distinguo"},
        {"distingu", "o", 3, "P{pt>t}", "+distingo"},
        // a class outside 1 to 3 changes nothing; an empty stem or ending is no fault
        {"venc", "o", 0, "", "venco"},
        {"", "o", 2, "", "o"},
        {"g", "", 2, "", "+j"},
        // markers in front of the stem stay behind the new one
        {"*ouç", "o", 3, "", "*ouço"},
        {"*dig", "a", 2, "", "+*dija"},
    };
    BrazilOption brazil(1);
    for (const auto& c : cases) {
        EXPECT_EQ(Conj_Por::AttachEnding(c.stem, c.ending, static_cast<uint8_t>(c.conjugationClass),
                                         c.rules),
                  c.expected)
            << c.stem << " + " << c.ending << " " << c.rules;
    }
}

// 'voar': voo, and the Brazilian vôo by the option; a value past 3 reads as the shipped 1
// instead of dropping the ending.
TEST(PorAttachEnding, DoubleOByNorm) {
    const struct {
        int brazil;
        const char* expected;
    } cases[] = {
        {0, "voo"}, {1, "voo;vôo (B)"}, {2, "vôo;voo (P)"},
        {3, "vôo"}, {4, "voo;vôo (B)"}, {255, "voo;vôo (B)"},
    };
    for (const auto& c : cases) {
        BrazilOption brazil(static_cast<uint8_t>(c.brazil));
        EXPECT_EQ(Conj_Por::AttachEnding("vo", "o", 1, ""), c.expected) << c.brazil;
        EXPECT_EQ(Conj_Por::Brazil(), c.brazil <= 3 ? c.brazil : 1);
    }
    BrazilOption brazil(1);
    EXPECT_EQ(Conj_Por::AttachEnding("vo", "os", 1, ""), "voos");  // only the ending "o"
}

TEST(PorAttachPronoun, FirstPluralLosesItsLetter) {
    EXPECT_EQ(Conj_Por::AttachPronoun("lavamos", 1, 4), "lavamo-nos");
    EXPECT_EQ(Conj_Por::AttachPronoun("lavo", 1, 1), "lavo-me");
    EXPECT_EQ(Conj_Por::AttachPronoun("lavais", 1, 5), "lavais-vos");
    EXPECT_EQ(Conj_Por::AttachPronoun("lavamos", 0, 4), "lavamos");
    EXPECT_EQ(Conj_Por::AttachPronoun("", 1, 4), "-nos");
    EXPECT_EQ(Conj_Por::PronounIfReflexive(0, 3), "");
    EXPECT_EQ(Conj_Por::PronounIfReflexive(1, 6), "-se");
}

TEST(PorTables, RuleCodesClassesAndVowelStems) {
    EXPECT_EQ(Conj_Por::Wrap.GetRuleCodes(106), "");
    EXPECT_EQ(Conj_Por::Wrap.GetRuleCodes(-1), "");
    EXPECT_EQ(Conj_Por::Wrap.GetRuleCodes(0), "");
    EXPECT_EQ(Conj_Por::Wrap.GetRuleCodes(14), "");
    EXPECT_EQ(Conj_Por::Wrap.GetRuleCodes(87), "ei käytössä");
    EXPECT_EQ(Conj_Por::Wrap.GetRuleCodes(105), "1c{u>ú}");
    EXPECT_EQ(Conj_Por::Wrap.GetRuleCodes(72),
              "1s{t>tenho,tens,tem,temos,tendes,têm,}/1f{t>tenh}/2b{t>tiv,tev,}");

    const struct {
        const char* infinitive;
        int conjugationClass;
    } classes[] = {{"falar", 1}, {"comer", 2}, {"partir", 3}, {"pôr", 2},     {"compor", 2},
                   {"r", 0},     {"", 0},      {"xyz", 0},    {"falar-se", 0}};
    for (const auto& c : classes)
        EXPECT_EQ(Conj_Por::ConjugationClass(c.infinitive), c.conjugationClass) << c.infinitive;

    for (int t = 0; t <= 255; ++t) {
        const bool vowel = t == 17 || t == 25 || t == 44 || t == 56 || t == 66 || t == 70;
        EXPECT_EQ(Conj_Por::IsVowelStemType(static_cast<uint8_t>(t)), vowel) << t;
    }
}

TEST(PorReplaceNsi, PersonsFromFirst) {
    const std::string forms = "ansio/ansias/ansia/ansiamos/ansiais/ansiam/";
    EXPECT_EQ(Conj_Por::ReplaceNsi(forms, 1),
              "*ammimo/*antias/*ansia/*annosamos/*anvosais/*ansiam/");
    EXPECT_EQ(Conj_Por::ReplaceNsi(forms, 2), "/*antias/*ansia/*annosamos/*anvosais/*ansiam/");
}

TVerbRecord Classify(const std::string& verb) {
    TVerbRecord rec;
    rec.Language = 2;
    Taiv_Por::ClassifyVerb(2, verb, rec);
    return rec;
}

class PorClassify : public language_test::WithBuiltDatabase<> {};

TEST_F(PorClassify, StemClassTypeAndFlags) {
    const struct {
        const char* verb;
        int type;
        const char* stem;
        int conjugationClass;
        int vowelStem;
        int reflexive;
    } cases[] = {
        {"falar", 14, "fal", 1, 0, 0},
        {"pôr", 55, "p", 2, 0, 0},
        {"compor", 55, "comp", 2, 0, 0},
        {"ter", 72, "t", 2, 0, 0},
        {"ir", 37, "", 3, 0, 0},
        {"sair", 66, "sa", 3, 1, 0},
        {"partir-se", 49, "part", 3, 0, 1},
        {"lavar-se", 14, "lav", 1, 0, 1},
        // 'lavarse' is no reflexive spelling of Portuguese, and no infinitive
        {"lavarse", 0, "lavar", 0, 0, 0},
        // neither stored nor guessed: the model of the class
        {"bbbar", 14, "bbb", 1, 0, 0},
        {"bbber", 77, "bbb", 2, 0, 0},
        {"bbbir", 49, "bbb", 3, 0, 0},
        {"xyzor", 77, "xyz", 2, 0, 0},
        // guessed from the ending
        {"xyzguar", 10, "xyzgu", 1, 0, 0},
        {"xyzcer", 2, "xyzc", 2, 0, 0},
        // stored where the guess would give arguir's accents
        {"continuar", 14, "continu", 1, 0, 0},
        // no ending: nothing
        {"xyz", 0, "x", 0, 0, 0},
        {"-se", 0, "", 0, 0, 1},
    };
    BrazilOption brazil(1);
    for (const auto& c : cases) {
        const TVerbRecord rec = Classify(c.verb);
        EXPECT_EQ(rec.VerbType, c.type) << c.verb;
        EXPECT_EQ(std::string(rec.Verb), c.stem) << c.verb;
        EXPECT_EQ(rec.ConjugationClass, c.conjugationClass) << c.verb;
        EXPECT_EQ(rec.StemFlag, c.vowelStem) << c.verb;
        EXPECT_EQ(rec.Reflexive, c.reflexive) << c.verb;
    }
}

// The stem is in the spelling of the norm the option puts first.
TEST_F(PorClassify, NormSpellingOfTheStem) {
    const struct {
        int brazil;
        const char* adoptar;
        const char* adotar;
    } cases[] = {{0, "adopt", "adopt"},
                 {1, "adopt", "adopt"},
                 {2, "adot", "adot"},
                 {3, "adot", "adot"},
                 {9, "adopt", "adopt"}};
    for (const auto& c : cases) {
        BrazilOption brazil(static_cast<uint8_t>(c.brazil));
        EXPECT_EQ(std::string(Classify("adoptar").Verb), c.adoptar) << c.brazil;
        EXPECT_EQ(std::string(Classify("adotar").Verb), c.adotar) << c.brazil;
    }
    EXPECT_EQ(std::string(Classify("arguir").RuleString), "P{u>ü}");
}

// A database entry whose infinitive has none of the endings would read the ending and
// class tables out of range: it gets no type, and the core produces nothing for it.
TEST(PorClassifyFixture, DatabaseVerbWithoutAnEndingIsRefused) {
    platform_test::TempFolder folder;
    ASSERT_TRUE(folder.Made());
    verbdb_test::DbBytes db;
    db.Directory(2, "Por", 3, 3);
    db.Terminator();
    db.Verb("falar", 14);
    db.Verb("tx", 72);
    db.Verb("xyzp", 55);
    ASSERT_EQ(Verb_lexano4::OpenVerbDatabase(folder.Write("verb.db", db.Bytes())), 0);
    EXPECT_EQ(Classify("falar").VerbType, 14);
    for (const char* verb : {"tx", "xyzp"}) {
        const TVerbRecord rec = Classify(verb);
        EXPECT_EQ(rec.VerbType, 0) << verb;
        EXPECT_EQ(rec.ConjugationClass, 0) << verb;
        for (uint16_t tense = 0; tense <= 32; ++tense)
            EXPECT_EQ(Taivuta::Inflect(2, tense, verb, false), "") << verb << " " << tense;
    }
    Verb_lexano4::CloseVerbDatabase();
    Verb_lexano4::ResetVerbTables();
}

}  // namespace
