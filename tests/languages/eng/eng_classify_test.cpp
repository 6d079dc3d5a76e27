// The English classifier over the built verb.db: database types, the core's guess for
// verbs it lacks, and the verbs it refuses.
#include <gtest/gtest.h>

#include <string>

#include "core/verb_lexano4.h"
#include "core/verb_record.h"
#include "languages/northern/eng/taiv_eng.h"
#include "tests/languages/built_database.h"

namespace {

using lexano::TVerbRecord;

// Tests in this fixture classify against the built verb.db that the base class sets up, so each
// expected type below comes either from a stored entry or from the core's guess for an unstored
// verb.
class EngClassify : public language_test::WithBuiltDatabase<> {
protected:
    // Language 20 goes both into the record and into the call; Reflexive is preset to 1 so the
    // check below proves ClassifyVerb writes 0 rather than leaving the field alone.
    static TVerbRecord Classify(const std::string& verb) {
        TVerbRecord rec;
        rec.Language = 20;
        rec.Reflexive = 1;
        Taiv_eng::ClassifyVerb(20, verb, rec);
        return rec;
    }
};

// prefer shows that a stored entry outranks the guess: the database gives 10 where the guess would
// not.
TEST_F(EngClassify, TypesFromTheDatabaseAndTheGuess) {
    const struct {
        const char* verb;
        int type;
    } cases[] = {
        {"walk", 2},    {"be", 7},   {"have", 8},  {"go", 47},  {"show", 58}, {"stop", 10},
        {"prefer", 10},  // the database, where the guess would say 98, 2, 2
        {"blip", 10},   {"fax", 98}, {"untie", 9}, {"deny", 3}, {"obey", 2},  {"glue", 1},
    };
    for (const auto& c : cases) {
        const TVerbRecord rec = Classify(c.verb);
        EXPECT_EQ(rec.VerbType, c.type) << c.verb;
        // Every accepted verb, stored or guessed, gets conjugation class 1 and reflexive 0, and
        // keeps its spelling unchanged.
        EXPECT_EQ(rec.ConjugationClass, 1) << c.verb;
        EXPECT_EQ(rec.Reflexive, 0) << c.verb;
        EXPECT_EQ(std::string(rec.Verb), c.verb);
    }
}

TEST_F(EngClassify, RefusesVerbsNotEndingInALowerCaseLetter) {
    // Each input ends in something other than a lower-case letter: an accented letter, a capital,
    // a digit, a blank.
    for (const char* verb : {"walké", "WALK", "walk1", "walk "}) {
        TVerbRecord rec;
        rec.Verb = "untouched";
        rec.VerbType = 5;
        rec.ConjugationClass = 1;
        rec.Reflexive = 1;
        Taiv_eng::ClassifyVerb(20, verb, rec);
        EXPECT_EQ(rec.VerbType, 0) << verb;
        EXPECT_EQ(rec.ConjugationClass, 0) << verb;
        // nothing else is written
        EXPECT_EQ(std::string(rec.Verb), "untouched") << verb;
        EXPECT_EQ(rec.Reflexive, 1) << verb;
    }
}

TEST_F(EngClassify, CutsTheVerbTo30Characters) {
    const std::string longVerb(40, 'w');
    // 40 w's plus "alk" makes 43 letters; only the first 30, all w's, are kept.
    const TVerbRecord rec = Classify(longVerb + "alk");
    EXPECT_EQ(std::string(rec.Verb), longVerb.substr(0, 30));
}

}  // namespace
