// The Romanian classifier over the built verb.db, and over a small database for the entries
// it must refuse.
#include <gtest/gtest.h>

#include <string>

#include "core/lexano_unicode.h"
#include "core/taivuta.h"
#include "core/verb_lexano4.h"
#include "core/verb_record.h"
#include "languages/romance/rom/conj_rom.h"
#include "languages/romance/rom/taiv_rom.h"
#include "tests/core/verb_db_bytes.h"
#include "tests/languages/built_database.h"
#include "tests/platform/temp_folder.h"

namespace {

using lexano::TVerbRecord;

TVerbRecord Classify(const std::string& verb) {
    TVerbRecord rec;
    rec.Language = 5;
    Taiv_Rom::ClassifyVerb(5, verb, rec);
    return rec;
}

class RomClassify : public language_test::WithBuiltDatabase<> {};

TEST_F(RomClassify, StemClassTypeAndReflexive) {
    const struct {
        const char* verb;
        int type;
        const char* stem;
        int conjugationClass;
        int reflexive;
    } cases[] = {
        {"cânta", 1, "cânt", 1, 0},
        {"vedea", 23, "ved", 2, 0},  // "ea" is tried after "a" and wins
        {"face", 40, "fac", 3, 0},
        {"dormi", 60, "dorm", 4, 0},
        {"coborî", 21, "cobor", 5, 0},
        {"fi", 25, "f", 4, 0},
        {"avea", 26, "av", 2, 0},
        // looked up as 'spåla'; the letter å as clients without it write it
        {"se spåla", 77, "spål", 1, 1},
        {"se spAla", 77, "spål", 1, 1},
        {"cAlca", 44, "cålc", 1, 0},
        {"cãlca", 44, "cålc", 1, 0},
        {"cälca", 44, "cålc", 1, 0},
        // "-ea" verbs that conjugate in class 1
        {"crea", 7, "cre", 1, 0},
        {"veghea", 10, "veghe", 1, 0},
        // not in the database: the "-ez"/"-esc" type of the class
        {"clarifica", 66, "clarific", 1, 0},
        {"zbuciuma", 7, "zbucium", 1, 0},
        {"zbucea", 13, "zbuc", 2, 0},
        {"zbuce", 64, "zbuc", 3, 0},
        {"zbuci", 19, "zbuc", 4, 0},
        {"zbucî", 21, "zbuc", 5, 0},
        // a class-2 stem in "gh" conjugates in class 1
        {"zbughea", 13, "zbugh", 1, 0},
    };
    for (const auto& c : cases) {
        const TVerbRecord rec = Classify(c.verb);
        EXPECT_EQ(rec.VerbType, c.type) << c.verb;
        EXPECT_EQ(std::string(rec.Verb), c.stem) << c.verb;
        EXPECT_EQ(rec.ConjugationClass, c.conjugationClass) << c.verb;
        EXPECT_EQ(rec.Reflexive, c.reflexive) << c.verb;
    }
}

TEST_F(RomClassify, WordsWithoutAnInfinitiveEndingGetNoType) {
    for (const char* verb : {"xyz", "se ", "se xyz", "lucru"}) {
        EXPECT_EQ(Classify(verb).VerbType, 0) << verb;
    }
}

// The module's letters reach the client as the Romanian letters: å as ă, S as ş, T as ţ;
// â and î are letters of the code page.
TEST_F(RomClassify, FormsWidenToTheRomanianLetters) {
    const struct {
        const char* verb;
        uint16_t tense;
        const char16_t* expected;
    } cases[] = {
        {"cânta", 4, u"cântai/cântaşi/cântă/cântarăm/cântarăţi/cântară/"},
        {"coborî", 0, u"cobor/cobori/cob*oară/coborâm/coborâţi/cob*oară/"},
        {"se spAla", 8, u"/sp+ală-te///spălaţi-vă//"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lexano_unicode::ToWideString(5, Taivuta::Inflect(5, c.tense, c.verb, false)),
                  c.expected)
            << c.verb;
}

TEST(RomEndings, LastMatchingRowGivesTheClass) {
    const struct {
        const char* verb;
        int conjugationClass;
    } cases[] = {
        {"cânta", 1}, {"spålå", 1}, {"vedea", 2}, {"ea", 2}, {"face", 3},
        {"dormi", 4}, {"coborî", 5}, {"xyz", 0},  {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Conj_Rom::ConjugationClass(c.verb), c.conjugationClass) << c.verb;
}

TEST(RomEndings, AttachEndingSpellingRules) {
    const struct {
        const char* stem;
        const char* ending;
        int conjugationClass;
        const char* expected;
    } cases[] = {
        {"mânc", "i", 1, "mânc+hi"},  {"mânc", "e", 1, "mânc+he"}, {"mânc", "å", 1, "mâncå"},
        {"mânc", "i", 3, "mânci"},    {"bat", "i", 3, "+baTi"},    {"bat", "e", 3, "bate"},
        {"cânt", "i", 1, "+cânTi"},   {"", "i", 1, "i"},           {"c", "", 1, "c"},
        {"t", "i", 4, "+Ti"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Conj_Rom::AttachEnding(c.stem, c.ending, static_cast<uint8_t>(c.conjugationClass)),
                  c.expected)
            << c.stem << "+" << c.ending;
}

// A database entry whose infinitive has none of the endings would reach routines that build
// on a class: it is not conjugated at all.
TEST(RomClassifyFixture, DatabaseVerbWithoutAnEndingIsRefused) {
    platform_test::TempFolder folder;
    ASSERT_TRUE(folder.Made());
    verbdb_test::DbBytes db;
    db.Directory(5, "Rom", 2, 3);
    db.Terminator();
    db.Verb("cânta", 1);
    db.Verb("xyz", 26);
    ASSERT_EQ(Verb_lexano4::OpenVerbDatabase(folder.Write("verb.db", db.Bytes())), 0);
    EXPECT_EQ(Classify("cânta").VerbType, 1);
    const TVerbRecord rec = Classify("xyz");
    EXPECT_EQ(rec.VerbType, 0);
    EXPECT_EQ(rec.ConjugationClass, 0);
    Verb_lexano4::CloseVerbDatabase();
    Verb_lexano4::ResetVerbTables();
}

}  // namespace
