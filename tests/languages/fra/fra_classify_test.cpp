// The French classifier over the built verb.db: the reflexive prefix, the type (stored or
// guessed from the ending), the group and the auxiliary.
#include <gtest/gtest.h>

#include <string>

#include "core/verb_record.h"
#include "languages/romance/fra/taiv_fra.h"
#include "tests/languages/built_database.h"

namespace {

using lexano::TVerbRecord;

TVerbRecord Classify(const std::string& verb) {
    TVerbRecord rec;
    rec.Language = 3;
    Taiv_Fra::ClassifyVerb(3, verb, rec);
    return rec;
}

class FraClassify : public language_test::WithBuiltDatabase<> {};

TEST_F(FraClassify, TypeGroupReflexiveAndAuxiliary) {
    const struct {
        const char* verb;
        int type;
        const char* stored;  // Verb after classification
        int group;
        int reflexive;
        int aux;
    } cases[] = {
        {"parler", 3, "parler", 1, 0, 1},
        {"avoir", 1, "avoir", 3, 0, 1},
        {"être", 2, "être", 3, 0, 1},
        // "E" in the row of the type
        {"aller", 31, "aller", 1, 0, 2},
        {"venir", 40, "venir", 3, 0, 2},
        // the verb's own "A" wins over its type's "E"; its own "E" over a type without one
        {"tenir", 40, "tenir", 3, 0, 1},
        {"tomber", 3, "tomber", 1, 0, 2},
        // both auxiliaries only from the verb's own codes: the "2a" of a row is no "2"
        {"passer", 3, "passer", 1, 0, 3},
        {"sortir", 43, "sortir", 3, 0, 3},
        {"recevoir", 52, "recevoir", 3, 0, 1},
        // a reflexive verb takes être whatever the codes say
        {"se lever", 19, "lever", 1, 1, 2},
        {"s'asseoir", 65, "asseoir", 3, 1, 2},
        {"se tenir", 40, "tenir", 3, 1, 2},
        {"se passer", 3, "passer", 1, 1, 2},
        // not in the database: the type guessed from the ending
        {"bricoler", 3, "bricoler", 1, 0, 1},
        {"vrombir", 32, "vrombir", 2, 0, 1},
        {"pétrifier", 9, "pétrifier", 1, 0, 1},
        {"évincer", 16, "évincer", 1, 0, 1},
        {"émarger", 17, "émarger", 1, 0, 1},
        {"distendre", 73, "distendre", 3, 0, 1},
        {"s'émerveiller", 3, "émerveiller", 1, 1, 2},
        // no ending to guess from: nothing is produced, avoir stays
        {"xyz", 0, "xyz", 0, 0, 1},
        {"se xyz", 0, "xyz", 0, 1, 1},
        // "se" without its blank is part of the verb
        {"sevrer", 19, "sevrer", 1, 0, 1},
    };
    for (const auto& c : cases) {
        const TVerbRecord rec = Classify(c.verb);
        EXPECT_EQ(rec.VerbType, c.type) << c.verb;
        EXPECT_EQ(std::string(rec.Verb), c.stored) << c.verb;
        EXPECT_EQ(rec.ConjugationClass, c.group) << c.verb;
        EXPECT_EQ(rec.Reflexive, c.reflexive) << c.verb;
        EXPECT_EQ(rec.AuxChoice, c.aux) << c.verb;
    }
}

TEST_F(FraClassify, LongInputIsCutToThirtyLetters) {
    const TVerbRecord rec = Classify("se " + std::string(40, 'b') + "er");
    EXPECT_EQ(std::string(rec.Verb), std::string(27, 'b'));
    EXPECT_EQ(rec.Reflexive, 1);
}

}  // namespace
