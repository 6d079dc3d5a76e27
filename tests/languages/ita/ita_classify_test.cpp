// The Italian classifier over the built verb.db: stem, type, class and flags, the reflexive
// "-rre" verbs, the defaults for verbs the database does not hold, and the auxiliary.
#include <gtest/gtest.h>

#include <string>

#include "core/verb_lexano4.h"
#include "core/verb_record.h"
#include "languages/romance/ita/taiv_ita.h"
#include "tests/core/verb_db_bytes.h"
#include "tests/languages/built_database.h"
#include "tests/platform/temp_folder.h"

namespace {

using lexano::TVerbRecord;

TVerbRecord Classify(const std::string& verb) {
    TVerbRecord rec;
    rec.Language = 4;
    Taiv_Ita::ClassifyVerb(4, verb, rec);
    return rec;
}

class ItaClassify : public language_test::WithBuiltDatabase<> {};

TEST_F(ItaClassify, StemTypeClassAndFlags) {
    const struct {
        const char* verb;
        int type;
        const char* stem;
        int conjugationClass;
        int stemFlag;
        int reflexive;
        int aux;
    } cases[] = {
        {"parlare", 3, "parl", 1, 0, 0, 1},
        {"essere", 1, "ess", 2, 0, 0, 2},
        {"avere", 2, "av", 2, 0, 0, 1},
        // stored with "E" and with "2"
        {"andare", 62, "and", 1, 0, 0, 2},
        {"finire", 6, "fin", 3, 0, 0, 3},
        // the type forces class 2 whatever the ending says
        {"fare", 22, "f", 2, 0, 0, 1},
        {"soddisfare", 139, "soddisf", 2, 0, 0, 1},
        {"porre", 122, "po", 2, 1, 0, 1},
        {"condurre", 125, "condu", 2, 1, 0, 1},
        // reflexive: looked up without "si", essere by default
        {"lavarsi", 3, "lav", 1, 0, 1, 2},
        {"pentirsi", 5, "pent", 3, 0, 1, 2},
        // reflexive "-rre" verbs keep their stem and their "rre" flag
        {"porsi", 122, "po", 2, 1, 1, 2},
        {"imporsi", 122, "impo", 2, 1, 1, 2},
        {"tradursi", 125, "tradu", 2, 1, 1, 2},
        // 'trare' would be an infinitive of class 1; the database knows 'trarre'
        {"trarsi", 148, "tra", 2, 1, 1, 2},
        {"sottrarsi", 148, "sottra", 2, 1, 1, 2},
        // an "-rsi" verb whose rest + "e" is an infinitive stays on it
        {"sedersi", 138, "sed", 2, 0, 1, 2},
        // not in the database: the type guessed from the ending
        {"zampettare", 3, "zampett", 1, 0, 0, 1},
        {"sbirciare", 10, "sbirci", 1, 0, 0, 1},
        {"spolverire", 6, "spolver", 3, 0, 0, 1},
        {"strizzere", 4, "strizz", 2, 0, 0, 1},
        // no class, no type: nothing will be conjugated
        {"xyz", 0, "", 0, 0, 0, 1},
        {"si", 0, "", 0, 0, 1, 2},
    };
    for (const auto& c : cases) {
        const TVerbRecord rec = Classify(c.verb);
        EXPECT_EQ(rec.VerbType, c.type) << c.verb;
        EXPECT_EQ(std::string(rec.Verb), c.stem) << c.verb;
        EXPECT_EQ(rec.ConjugationClass, c.conjugationClass) << c.verb;
        EXPECT_EQ(rec.StemFlag, c.stemFlag) << c.verb;
        EXPECT_EQ(rec.Reflexive, c.reflexive) << c.verb;
        EXPECT_EQ(rec.AuxChoice, c.aux) << c.verb;
    }
}

TEST_F(ItaClassify, EveryTypeHasAVerb) {
    bool seen[163] = {};
    const int count = Verb_lexano4::VerbCountOf(4);
    for (int i = 1; i <= count; ++i) {
        const int type = Verb_lexano4::VerbTypeAt(4, i);
        ASSERT_TRUE(type >= 1 && type <= 162) << Verb_lexano4::VerbAt(4, i);
        seen[type] = true;
    }
    for (int type = 1; type <= 162; ++type) EXPECT_TRUE(seen[type]) << "type " << type;
}

TEST_F(ItaClassify, LongVerbsAreCutBeforeTheStem) {
    // 33 letters: cut to 30, which end in "are"; the letters past the cut play no part
    const TVerbRecord rec = Classify("xxprecipitevolissimevolmentarezzz");
    EXPECT_EQ(std::string(rec.Verb), "xxprecipitevolissimevolment");
    EXPECT_EQ(rec.ConjugationClass, 1);
    EXPECT_EQ(rec.VerbType, 3);
}

// A small database for what the shipped list does not hold: a type past the table, the
// verb's own auxiliary codes and its own substitution of the infinitive.
TEST(ItaClassifyFixture, OwnCodesAndTypesPastTheTable) {
    platform_test::TempFolder folder;
    ASSERT_TRUE(folder.Made());
    verbdb_test::DbBytes db;
    db.Directory(4, "Ita", 4, 3);
    db.Terminator();
    db.Verb("bogare", 200);     // record 3
    db.Verb("correre", 80, 8);  // its rule text is record 7
    db.Verb("lavarsi", 3, 9);   // record 8
    db.Verb("trovare", 3, 10);  // record 9
    db.RulePiece("2", false);
    db.RulePiece("A", false);
    db.RulePiece("0a{ov>uov}", false);
    ASSERT_EQ(Verb_lexano4::OpenVerbDatabase(folder.Write("verb.db", db.Bytes())), 0);

    // 200 is no Italian type: the verb is conjugated as the regular model of its class
    EXPECT_EQ(Classify("bogare").VerbType, 3);
    // "2": both auxiliaries
    EXPECT_EQ(Classify("correre").AuxChoice, 3);
    // the verb's own "A" goes before the reflexive default
    const TVerbRecord lavarsi = Classify("lavarsi");
    EXPECT_EQ(lavarsi.Reflexive, 1);
    EXPECT_EQ(lavarsi.AuxChoice, 1);
    // "0a" changes the infinitive before the stem is cut; the infinitive gives it back
    const TVerbRecord trovare = Classify("trovare");
    EXPECT_EQ(std::string(trovare.Verb), "truov");
    EXPECT_EQ(Taiv_Ita::BuildInfinitive(trovare), "trovare/");
    EXPECT_EQ(Taiv_Ita::ConjugatePast(trovare),
              "truovavo/truovavi/truovava/truovavamo/truovavate/truovavano/");

    Verb_lexano4::CloseVerbDatabase();
    Verb_lexano4::ResetVerbTables();
}

}  // namespace
