// The Catalan spelling and accent helpers, and the classifier over the built verb.db.
#include <gtest/gtest.h>

#include <string>

#include "core/verb_record.h"
#include "languages/romance/cat/c_cat.h"
#include "languages/romance/cat/conj_cat.h"
#include "languages/romance/cat/taiv_cat.h"
#include "languages/shared/romance_steps.h"
#include "tests/languages/built_database.h"

namespace {

using lexano::TVerbRecord;

// Each expected string is AttachEnding's exact output, spelling changes and "+" marks included.
// For example, "toc" with "i" in class 1 gives "toqu+i", while "toc" with "a" stays "toca".
TEST(CatHelpers, AttachEnding) {
    const struct {
        const char* stem;
        const char* ending;
        int conjugationClass;
        const char* expected;
    } cases[] = {
        {"toc", "i", 1, "toqu+i"},
        {"toc", "a", 1, "toca"},
        {"pag", "e", 1, "pag+ue"},
        // the u written after g is silent: no diaeresis on the ending
        {"pag", "i", 1, "pag+ui"},
        {"menj", "i", 1, "meng+i"},
        {"començ", "i", 1, "comenc+i"},
        {"averigu", "i", 1, "averigü+i"},
        {"obliqu", "e", 1, "obliqü+e"},
        {"cre", "i", 1, "cre+ï"},
        {"continu", "is", 1, "continu+ïs"},
        {"espi", "i", 1, "esp+ï"},
        {"fug", "o", 5, "+fujo"},
        {"fug", "i", 5, "fugi"},
        {"llu", "ia", 3, "llu+ïa"},
        {"argü", "it", 3, "argüit"},
        {"dorm", "ia", 3, "dormia"},
        {"cre", "i", 6, "crei"},
        {"cre", "i", 0, "crei"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Conj_Cat::AttachEnding(c.stem, c.ending, static_cast<uint8_t>(c.conjugationClass)),
                  c.expected)
            << c.stem << " + " << c.ending << " class " << c.conjugationClass;
    // An empty ending leaves the stem unchanged in every class from 0 to 6.
    for (int cls = 0; cls <= 6; ++cls)
        EXPECT_EQ(Conj_Cat::AttachEnding("toc", "", static_cast<uint8_t>(cls)), "toc") << cls;
    // An empty stem simply takes the ending.
    EXPECT_EQ(Conj_Cat::AttachEnding("", "i", 1), "i");
}

// ConjugationClass goes by the infinitive's ending, and a word without a known one, such as "flor"
// or the lone "r", gives 0.
TEST(CatHelpers, ClassAndAccents) {
    EXPECT_EQ(Conj_Cat::ConjugationClass("cantar"), 1);
    EXPECT_EQ(Conj_Cat::ConjugationClass("témer"), 2);
    EXPECT_EQ(Conj_Cat::ConjugationClass("servir"), 3);
    EXPECT_EQ(Conj_Cat::ConjugationClass("perdre"), 4);
    EXPECT_EQ(Conj_Cat::ConjugationClass("dur"), 6);
    EXPECT_EQ(Conj_Cat::ConjugationClass("flor"), 0);
    EXPECT_EQ(Conj_Cat::ConjugationClass("r"), 0);

    // LastAccentedVowel gives the last accented vowel, which is "à" in "cóncàv", or an empty
    // string when there is none. UnaccentVowel swaps that vowel for its plain form and leaves the
    // stem alone when the vowel is empty or absent.
    EXPECT_EQ(Romance_steps::LastAccentedVowel("conèix"), "è");
    EXPECT_EQ(Romance_steps::LastAccentedVowel("cóncàv"), "à");
    EXPECT_EQ(Romance_steps::LastAccentedVowel("serv"), "");
    EXPECT_EQ(Romance_steps::UnaccentVowel("conèix", "è"), "coneix");
    EXPECT_EQ(Romance_steps::UnaccentVowel("córr", "ó"), "corr");
    EXPECT_EQ(Romance_steps::UnaccentVowel("serv", ""), "serv");
    EXPECT_EQ(Romance_steps::UnaccentVowel("serv", "x"), "serv");
}

// The table has 102 rows, indices 0 to 101; rows 0 and 13 are empty and row 88 is "0p".
TEST(CatHelpers, RuleTableBounds) {
    const lexano::RuleCodeTable& t = C_cat::Table();
    ASSERT_EQ(t.count, 102);
    EXPECT_STREQ(t.rows[0], "");
    EXPECT_STREQ(t.rows[13], "");
    EXPECT_STREQ(t.rows[88], "0p");
    // Index 102, one past the end, and index 0 both give empty codes, as do endings 0 and 121,
    // while ending 73 is "í".
    EXPECT_EQ(Conj_Cat::Wrap.GetRuleCodes(102), "");
    EXPECT_EQ(Conj_Cat::Wrap.GetRuleCodes(0), "");
    EXPECT_EQ(Conj_Cat::Ending(0), "");
    EXPECT_EQ(Conj_Cat::Ending(121), "");
    EXPECT_EQ(Conj_Cat::Ending(73), "í");
}

// Classification looks verbs up in the built verb.db, which stays open for the whole suite.
class CatClassify : public language_test::WithBuiltDatabase<> {};

// The classifier is always given language 7, which is also set on the record.
TVerbRecord Classify(const std::string& verb) {
    TVerbRecord rec;
    rec.Language = 7;
    Taiv_Cat::ClassifyVerb(7, verb, rec);
    return rec;
}

// The class ending and any reflexive "-se" or "'s" are stripped, so only the stem remains in Verb,
// and the reflexive is flagged.
TEST_F(CatClassify, StemClassAndReflexive) {
    const struct {
        const char* verb;
        const char* stem;
        int conjugationClass;
        int reflexive;
    } cases[] = {
        {"rentar-se", "rent", 1, 1}, {"treure's", "treu", 4, 1}, {"dur", "d", 6, 0},
        {"cantar", "cant", 1, 0},    {"servir", "serv", 3, 0},
    };
    for (const auto& c : cases) {
        const TVerbRecord rec = Classify(c.verb);
        EXPECT_EQ(std::string(rec.Verb), c.stem) << c.verb;
        EXPECT_EQ(rec.ConjugationClass, c.conjugationClass) << c.verb;
        EXPECT_EQ(rec.Reflexive, c.reflexive) << c.verb;
        EXPECT_NE(rec.VerbType, 0) << c.verb;
    }
    // No class ending: nothing to conjugate, whatever the database or the guess says.
    EXPECT_EQ(Classify("flor").VerbType, 0);
    // A reflexive suffix alone or a single letter has no class ending, so it gets type 0.
    EXPECT_EQ(Classify("-se").VerbType, 0);
    EXPECT_EQ(Classify("s").VerbType, 0);
}

// Stored verbs take their model's type, and unstored ones get a type guessed from their ending;
// "remugar", for example, gives 55.
TEST_F(CatClassify, TypesOfModelsAndGuesses) {
    const struct {
        const char* verb;
        int type;
    } cases[] = {
        {"haver", 51}, {"boiar", 44}, {"guiar", 14}, {"esquiar", 14}, {"canviar", 14},
        {"servir", 85}, {"dormir", 38}, {"sortir", 87},
        // not stored: the guess by ending
        {"xiuxiuejar", 67}, {"pregonar", 13}, {"esglaiar", 44}, {"remugar", 55},
    };
    for (const auto& c : cases) EXPECT_EQ(Classify(c.verb).VerbType, c.type) << c.verb;
}

// The accented vowel is kept in Taiv_Cat's own state rather than in the record, so classifying
// later verbs whose types have no accent code leaves it as it was.
TEST_F(CatClassify, AccentKeptAcrossTheAuxiliary) {
    const TVerbRecord rec = Classify("conèixer");
    EXPECT_EQ(std::string(rec.Verb), "conèix");
    EXPECT_EQ(Taiv_Cat::AccentedVowel(), "è");
    // haver's type has no accent code: the remembered vowel stays for the main verb.
    Classify("haver");
    EXPECT_EQ(Taiv_Cat::AccentedVowel(), "è");
    // The participle is built after haver and cantar were classified, yet it still comes from
    // conèixer's record and the remembered vowel.
    EXPECT_EQ(Taiv_Cat::BuildPastParticiple(rec), "cone*gut/");
    // A type without an accent code leaves the vowel alone as well.
    Classify("cantar");
    EXPECT_EQ(Taiv_Cat::AccentedVowel(), "è");
}

// With Compound set, the present gives haver's forms; with Variant 1 as well, it gives their
// subjunctive.
TEST_F(CatClassify, RoutinesOnEdgeRecords) {
    TVerbRecord rec = Classify("cantar");
    rec.Compound = 1;
    EXPECT_EQ(Taiv_Cat::ConjugatePresent(rec), "he/has/ha/hem/heu/han/");
    rec.Variant = 1;
    EXPECT_EQ(Taiv_Cat::ConjugatePresent(rec), "hagi/hagis/hagi/hàgim/hàgiu/hagin/");
    rec = Classify("cantar");
    rec.Variant = 1;
    rec.SubTense = 1;
    // Variant 1 together with SubTense 1 leaves all six preterite persons empty.
    EXPECT_EQ(Taiv_Cat::ConjugatePreterite(rec), "//////");
    // 'serv' on a type of the class-5 list: no "o" for 1e and 1g to change.
    rec = Classify("servir");
    rec.VerbType = 18;
    // Type 18 forced on the stem "serv" attaches its present endings without changing the stem.
    EXPECT_EQ(Taiv_Cat::ConjugatePresent(rec), "servo/servs/serv/servim/serviu/serven/");
    // Every cut is clamped: an empty stem, or a preterite person 1 with nothing to cut.
    TVerbRecord empty;
    empty.Language = 7;
    empty.VerbType = 13;
    empty.ConjugationClass = 0;
    // A record with an empty stem and class 0 yields six empty persons in both preterite variants
    // and one empty participle.
    EXPECT_EQ(Taiv_Cat::ConjugatePreterite(empty), "//////");
    empty.Variant = 1;
    EXPECT_EQ(Taiv_Cat::ConjugatePreterite(empty), "//////");
    EXPECT_EQ(Taiv_Cat::BuildPastParticiple(empty), "/");
}

}  // namespace
