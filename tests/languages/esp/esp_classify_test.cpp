// The Spanish classifier over the built verb.db, and over a small database for the entries
// it must refuse.
#include <gtest/gtest.h>

#include <string>

#include "core/verb_lexano4.h"
#include "core/verb_record.h"
#include "languages/romance/esp/taiv_esp.h"
#include "tests/core/verb_db_bytes.h"
#include "tests/languages/built_database.h"
#include "tests/platform/temp_folder.h"

namespace {

using lexano::TVerbRecord;

TVerbRecord Classify(const std::string& verb) {
    TVerbRecord rec;
    rec.Language = 1;
    Taiv_esp::ClassifyVerb(1, verb, rec);
    return rec;
}

class EspClassify : public language_test::WithBuiltDatabase<> {};

TEST_F(EspClassify, StemClassTypeAndFlags) {
    const struct {
        const char* verb;
        int type;
        const char* stem;
        int conjugationClass;
        int accented;
        int reflexive;
    } cases[] = {
        {"hablar", 5, "habl", 1, 0, 0},
        {"tener", 4, "ten", 2, 0, 0},
        {"reír", 55, "re", 3, 1, 0},
        {"ir", 36, "", 3, 0, 0},
        // 'lavarse' is not stored; 'lavar' is
        {"lavarse", 5, "lav", 1, 0, 1},
        {"irse", 36, "", 3, 0, 1},
        // stored with its pronoun
        {"arrepentirse", 62, "arrepent", 3, 0, 1},
        // podrir is conjugated on 'pudr'
        {"podrir", 48, "pudr", 3, 0, 0},
        // not in the database: the type guessed from the ending, else the regular model
        {"abarcar", 89, "abarc", 1, 0, 0},
        {"zumbir", 7, "zumb", 3, 0, 0},
        {"patinar", 5, "patin", 1, 0, 0},
        // stored, where the guess would be wrong
        {"seguir", 61, "segu", 3, 0, 0},
        {"aumentar", 5, "aument", 1, 0, 0},
        {"mecer", 85, "mec", 2, 0, 0},
    };
    for (const auto& c : cases) {
        const TVerbRecord rec = Classify(c.verb);
        EXPECT_EQ(rec.VerbType, c.type) << c.verb;
        EXPECT_EQ(std::string(rec.Verb), c.stem) << c.verb;
        EXPECT_EQ(rec.ConjugationClass, c.conjugationClass) << c.verb;
        EXPECT_EQ(rec.StemFlag, c.accented) << c.verb;
        EXPECT_EQ(rec.Reflexive, c.reflexive) << c.verb;
    }
}

TEST_F(EspClassify, OwnRuleStringComesWithTheVerb) {
    EXPECT_EQ(std::string(Classify("imprimir").RuleString), "4b{>impreso}");
    EXPECT_EQ(std::string(Classify("hablar").RuleString), "");
}

TEST_F(EspClassify, WordsWithoutAnInfinitiveEndingGetNoType) {
    for (const char* verb : {"xyz", "se", "a", "hablase", "comerr"}) {
        EXPECT_EQ(Classify(verb).VerbType, 0) << verb;
    }
}

TEST_F(EspClassify, VerbCutToThirtyLetters) {
    const TVerbRecord rec = Classify(std::string(28, 'x') + "arse");  // 'x...xar' after the cut
    EXPECT_EQ(rec.VerbType, 5);
    EXPECT_EQ(rec.Reflexive, 0);
    EXPECT_EQ(std::string(rec.Verb), std::string(28, 'x'));
}

// A database entry whose infinitive has no Spanish ending would read an ending row before
// the first and cut its stem below nothing: it is not conjugated at all.
TEST(EspClassifyFixture, DatabaseVerbWithoutAnEndingIsRefused) {
    platform_test::TempFolder folder;
    ASSERT_TRUE(folder.Made());
    verbdb_test::DbBytes db;
    db.Directory(1, "Esp", 3, 3);
    db.Terminator();
    db.Verb("ay", 21);
    db.Verb("hablar", 5);
    db.Verb("xse", 4);
    ASSERT_EQ(Verb_lexano4::OpenVerbDatabase(folder.Write("verb.db", db.Bytes())), 0);
    EXPECT_EQ(Classify("hablar").VerbType, 5);
    for (const char* verb : {"ay", "xse"}) {
        const TVerbRecord rec = Classify(verb);
        EXPECT_EQ(rec.VerbType, 0) << verb;
        EXPECT_EQ(rec.ConjugationClass, 0) << verb;
    }
    Verb_lexano4::CloseVerbDatabase();
    Verb_lexano4::ResetVerbTables();
}

}  // namespace
