// The Finnish classifier: the class and group from the ending, its refinements, the words
// it refuses, what it leaves in the record from the built verb.db, and a small database for
// entries whose ending is no Finnish one.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/verb_lexano4.h"
#include "core/verb_record.h"
#include "languages/northern/suo/taiv_suo.h"
#include "tests/core/verb_db_bytes.h"
#include "tests/languages/built_database.h"
#include "tests/platform/temp_folder.h"

namespace {

using lexano::TVerbRecord;

// Builds a Finnish record that holds only the language and the whole infinitive, which is the
// input ClassifyByEnding reads.
TVerbRecord Infinitive(const std::string& verb) {
    TVerbRecord rec;
    rec.Language = 10;
    rec.Verb = verb;
    return rec;
}

// Holds one ending's expectations: the class ClassifyByEnding writes out, the group it returns and
// the front-vowel flag it writes out.
struct EndingCase {
    const char* verb;
    int verbClass;
    int group;
    int front;
};

void PrintTo(const EndingCase& c, std::ostream* os) {
    *os << c.verb;
}

class SuoEnding : public ::testing::TestWithParam<EndingCase> {};

TEST_P(SuoEnding, ClassGroupAndFrontFlag) {
    const EndingCase& c = GetParam();
    // The out-parameters start at 9 and 99, values no row expects. A row passes only if
    // ClassifyByEnding writes both, even for the rows that expect 0.
    uint8_t front = 9;
    uint8_t verbClass = 99;
    EXPECT_EQ(Taiv_Suo::ClassifyByEnding(Infinitive(c.verb), front, verbClass), c.group);
    EXPECT_EQ(verbClass, c.verbClass);
    EXPECT_EQ(front, c.front);
}

// The rows whose expected values are 0, 0 show that a word with no ending still gets its front
// flag: "ä" returns group 0 and class 0 but sets front to 1, while "a" and "" leave it 0.
INSTANTIATE_TEST_SUITE_P(
    Endings, SuoEnding,
    ::testing::Values(
        // one row per ending, in the order they are tested
        EndingCase{"kirvota", 45, 4, 0}, EndingCase{"lämmetä", 18, 6, 1},
        EndingCase{"vanheta", 17, 6, 0}, EndingCase{"häiritä", 14, 5, 1},
        EndingCase{"valita", 13, 5, 0}, EndingCase{"kerätä", 12, 4, 1},
        EndingCase{"osata", 11, 4, 0}, EndingCase{"pestä", 9, 3, 1}, EndingCase{"nousta", 8, 3, 0},
        EndingCase{"kyntä", 12, 4, 1}, EndingCase{"haluta", 11, 4, 0},
        EndingCase{"kävellä", 5, 3, 1}, EndingCase{"tulla", 4, 3, 0}, EndingCase{"mennä", 7, 3, 1},
        EndingCase{"panna", 6, 3, 0}, EndingCase{"pierrä", 10, 3, 1}, EndingCase{"purra", 10, 3, 0},
        EndingCase{"syödä", 16, 2, 1}, EndingCase{"saada", 15, 2, 0}, EndingCase{"kysyä", 3, 1, 1},
        EndingCase{"sanoa", 2, 1, 0}, EndingCase{"kukkuu", 0, 0, 0},
        // the refinements by the letters before the ending
        EndingCase{"kieltää", 19, 1, 1}, EndingCase{"antaa", 19, 1, 0},
        EndingCase{"ottaa", 2, 1, 0}, EndingCase{"tuntea", 2, 1, 0},
        EndingCase{"arvailla", 34, 3, 0}, EndingCase{"opiskella", 34, 3, 0},
        EndingCase{"ajatella", 4, 3, 0}, EndingCase{"juosta", 31, 3, 0},
        EndingCase{"syöstä", 31, 3, 1}, EndingCase{"piestä", 31, 3, 1},
        EndingCase{"maata", 22, 4, 0}, EndingCase{"hankata", 22, 4, 0},
        EndingCase{"mustata", 35, 4, 0}, EndingCase{"aueta", 22, 6, 0},
        EndingCase{"pelätä", 22, 4, 1},
        // words too short for the letters the refinements read
        EndingCase{"ta", 11, 4, 0}, EndingCase{"tä", 12, 4, 1}, EndingCase{"da", 15, 2, 0},
        EndingCase{"taa", 2, 1, 0}, EndingCase{"llä", 5, 3, 1}, EndingCase{"a", 0, 0, 0},
        EndingCase{"ä", 0, 0, 1}, EndingCase{"", 0, 0, 0}));

// Pairs a word with whether RejectsClass refuses it. An example is "kysya" against "kysyä", whose
// vowels differ in front and back.
struct RejectCase {
    const char* verb;
    bool rejected;
};

void PrintTo(const RejectCase& c, std::ostream* os) {
    *os << c.verb;
}

class SuoReject : public ::testing::TestWithParam<RejectCase> {};

TEST_P(SuoReject, EndingsOfNounsAndDisagreeingVowels) {
    TVerbRecord rec = Infinitive(GetParam().verb);
    uint8_t verbClass = 0;
    // Classification runs first and writes its front flag into the record's own StemFlag.
    // RejectsClass then sees the record as the classifier left it, and the class it computes is
    // not used.
    Taiv_Suo::ClassifyByEnding(rec, rec.StemFlag, verbClass);
    EXPECT_EQ(Taiv_Suo::RejectsClass(rec), GetParam().rejected);
}

INSTANTIATE_TEST_SUITE_P(Words, SuoReject,
                         ::testing::Values(RejectCase{"kalastä", true}, RejectCase{"kysya", true},
                                           RejectCase{"kasida", true}, RejectCase{"valida", true},
                                           RejectCase{"kinda", true}, RejectCase{"kisaa", true},
                                           RejectCase{"lisää", true}, RejectCase{"aä", true},
                                           RejectCase{"sanoa", false}, RejectCase{"kysyä", false},
                                           RejectCase{"tehdä", false}, RejectCase{"nähdä", false},
                                           RejectCase{"ää", false}, RejectCase{"ta", false},
                                           RejectCase{"a", false}, RejectCase{"", false}));

class SuoClassify : public language_test::WithBuiltDatabase<> {
protected:
    // Reflexive is set to 1 before the call, so the check that it comes back 0 shows that
    // ClassifyVerb clears it for these plain verbs.
    static TVerbRecord Classify(const std::string& verb) {
        TVerbRecord rec;
        rec.Language = 10;
        rec.Reflexive = 1;
        Taiv_Suo::ClassifyVerb(10, verb, rec);
        return rec;
    }
};

struct RecordCase {
    const char* verb;
    int type;
    int group;
    int front;
    const char* stem;
};

TEST_F(SuoClassify, FillsTheRecord) {
    // VerbType holds the class and ConjugationClass the group. Verb comes back as the stem without
    // the infinitive ending, as "olla" gives "ol" and "tavata" gives "tavat". Each word runs
    // against the built verb.db.
    const RecordCase cases[] = {
        {"olla", 1, 3, 0, "ol"},
        {"sanoa", 2, 1, 0, "sano"},
        // the database's class beats the ending's guess (19 for antaa, 11 for tavata)
        {"antaa", 2, 1, 0, "anta"},
        {"tavata", 27, 4, 0, "tavat"},
        {"tehdä", 20, 2, 1, "teh"},
        {"juosta", 31, 3, 0, "juos"},
        {"pelätä", 22, 4, 1, "pelät"},
        // classes conjugated in another group than their ending's
        {"selvitä", 21, 4, 1, "selvit"},
        {"ruveta", 26, 4, 0, "ruvet"},
        {"keritä", 48, 4, 1, "kerit"},
        {"iljetä", 49, 4, 1, "iljet"},
        {"helpota", 23, 6, 0, "helpot"},
        // not in the database: the guess
        {"santaa", 19, 1, 0, "santa"},
        {"hyräillä", 34, 3, 1, "hyräil"},
    };
    for (const RecordCase& c : cases) {
        const TVerbRecord rec = Classify(c.verb);
        EXPECT_EQ(rec.VerbType, c.type) << c.verb;
        EXPECT_EQ(rec.ConjugationClass, c.group) << c.verb;
        EXPECT_EQ(rec.StemFlag, c.front) << c.verb;
        EXPECT_EQ(std::string(rec.Verb), c.stem) << c.verb;
        EXPECT_EQ(rec.Reflexive, 0) << c.verb;
    }
}

TEST_F(SuoClassify, RefusesWhatIsNoFinnishVerb) {
    // These words are refused for different reasons. "kukkuu" has no ending, "a" and "ä" are only
    // an ending, "xyz" is not Finnish, and "kasida" and "kalastä" fail RejectsClass. Each one ends
    // with VerbType 0.
    for (const char* verb : {"kalastä", "kukkuu", "a", "ä", "xyz", "kasida"})
        EXPECT_EQ(Classify(verb).VerbType, 0) << verb;
}

TEST_F(SuoClassify, CutsTheVerbToThirtyLetters) {
    // 25 k's plus "sanoa" make exactly 30 letters, so nothing is cut. The stem drops only the
    // final "a" and keeps all 25 k's.
    const TVerbRecord kept = Classify(std::string(25, 'k') + "sanoa");  // 30 letters
    EXPECT_EQ(kept.VerbType, 2);
    EXPECT_EQ(std::string(kept.Verb), std::string(25, 'k') + "sano");
    // One letter more: the cut takes the "a", and no ending is left.
    EXPECT_EQ(Classify(std::string(26, 'k') + "sanoa").VerbType, 0);
}

// Database entries whose infinitive has no Finnish ending keep their whole text as stem;
// the refusals apply to database verbs too.
TEST(SuoClassifyFixture, DatabaseVerbsWithoutAnEndingAndRefusedOnes) {
    platform_test::TempFolder folder;
    ASSERT_TRUE(folder.Made());
    verbdb_test::DbBytes db;
    // Builds a tiny verb.db in a temporary folder. It has one Suo directory entry and three verbs,
    // all given class 2, none of which ends like a Finnish infinitive that would be accepted.
    db.Directory(10, "Suo", 3, 3);
    db.Terminator();
    db.Verb("kasida", 2);
    db.Verb("kukkuu", 2);
    db.Verb("kysya", 2);
    ASSERT_EQ(Verb_lexano4::OpenVerbDatabase(folder.Write("verb.db", db.Bytes())), 0);
    TVerbRecord rec;
    rec.Language = 10;
    // "kukkuu" is found in the database and keeps its class 2. Since no ending matches, the group
    // stays 0 and the stem is the whole infinitive.
    Taiv_Suo::ClassifyVerb(10, "kukkuu", rec);
    EXPECT_EQ(rec.VerbType, 2);
    EXPECT_EQ(rec.ConjugationClass, 0);
    EXPECT_EQ(std::string(rec.Verb), "kukkuu");
    // "kasida" and "kysya" are in the database with class 2 too, yet come back with VerbType 0, so
    // the refusal is applied after the lookup.
    for (const char* verb : {"kasida", "kysya"}) {
        TVerbRecord refused;
        refused.Language = 10;
        Taiv_Suo::ClassifyVerb(10, verb, refused);
        EXPECT_EQ(refused.VerbType, 0) << verb;
    }
    // Undoes the open above so later tests start without this small database.
    Verb_lexano4::CloseVerbDatabase();
    Verb_lexano4::ResetVerbTables();
}

}  // namespace
