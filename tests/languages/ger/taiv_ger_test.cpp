// The German classifier and routines on records of their own: input normalisation, what
// the classifier leaves in the record, and the edge cases the golden rows cannot reach
// (types without a row, over-long lists in a verb's own codes, short stems).
#include "languages/northern/ger/taiv_ger.h"

#include <gtest/gtest.h>

#include <string>

#include "core/con_triv.h"
#include "core/verb_lexano4.h"
#include "tests/languages/built_database.h"

namespace {

using lexano::TVerbRecord;

struct NormalizeCase {
    const char* input;
    const char* expected;
};

void PrintTo(const NormalizeCase& c, std::ostream* os) { *os << c.input; }

class GerNormalize : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(GerNormalize, CollapsesBlanksTrimsAndLowers) {
    EXPECT_EQ(Taiv_ger::NormalizeInput(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GerNormalize,
                         ::testing::Values(NormalizeCase{"  Sich   Waschen ", "sich waschen"},
                                           NormalizeCase{"machen", "machen"}, NormalizeCase{"", ""},
                                           NormalizeCase{"    ", ""},
                                           NormalizeCase{"a  b   c", "a b c"},
                                           // only blanks are collapsed
                                           NormalizeCase{" a\t\tb ", "a\t\tb"}));

struct ClassifyCase {
    const char* verb;
    uint8_t type;
    const char* stem;
    uint8_t reflexive;
    uint8_t aux;
};

void PrintTo(const ClassifyCase& c, std::ostream* os) { *os << c.verb; }

class GerClassify
    : public language_test::WithBuiltDatabase<::testing::TestWithParam<ClassifyCase>> {};

TEST_P(GerClassify, FillsTheRecord) {
    const ClassifyCase& c = GetParam();
    TVerbRecord rec;
    rec.Language = 22;
    Taiv_ger::ClassifyVerb(22, c.verb, rec);
    EXPECT_EQ(rec.VerbType, c.type);
    EXPECT_EQ(rec.ConjugationClass, c.type > 0 ? 1 : 0);
    if (c.type == 0) return;
    EXPECT_EQ(rec.Verb, c.stem);
    EXPECT_EQ(rec.Reflexive, c.reflexive);
    EXPECT_EQ(rec.AuxChoice, c.aux);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GerClassify,
    ::testing::Values(
        ClassifyCase{"sich waschen", 33, "wasch", 1, 1},
        ClassifyCase{"  Sich   Waschen ", 33, "wasch", 1, 1},
        // "E" in the type's codes, in the verb's own codes; "2" asks for both
        ClassifyCase{"sein", 2, "se", 0, 2}, ClassifyCase{"gehen", 20, "geh", 0, 2},
        ClassifyCase{"fahren", 38, "fahr", 0, 2}, ClassifyCase{"schmelzen", 56, "schmelz", 0, 3},
        ClassifyCase{"machen", 4, "mach", 0, 1},
        // the type's infinitive ending "0d"{n>}
        ClassifyCase{"tun", 78, "tu", 0, 1}, ClassifyCase{"sammeln", 106, "sammel", 0, 1},
        // not in the database: the core's guess by the ending
        ClassifyCase{"zaubern", 107, "zauber", 0, 1}, ClassifyCase{"abkaufen", 4, "abkauf", 0, 1},
        // a stem shorter than the ending it loses is empty, not a fault
        ClassifyCase{"en", 4, "", 0, 1}, ClassifyCase{"xyz", 0, "", 0, 0},
        ClassifyCase{"sich ", 0, "", 0, 0}));

TEST_F(GerClassify, TheCoreAppendsPrefixCodes) {
    TVerbRecord rec;
    rec.Language = 22;
    Taiv_ger::ClassifyVerb(22, "aufbewahren", rec);
    EXPECT_EQ(rec.RuleString, "/0c{>auf}/0d{>be}");
    Taiv_ger::ClassifyVerb(22, "übersetzen", rec);
    EXPECT_EQ(rec.RuleString, "0e{>über}");
}

// A record as the classifier would leave it, for the routines on their own.
TVerbRecord Record(uint8_t type, const char* stem, const char* own = "") {
    TVerbRecord rec;
    rec.Language = 22;
    rec.VerbType = type;
    rec.ConjugationClass = 1;
    rec.Verb = stem;
    rec.RuleString = own;
    return rec;
}

TEST(GerRoutines, TypeWithoutARowBuildsTheRegularFormsOfSetOne) {
    const TVerbRecord rec = Record(99, "spiel");
    EXPECT_EQ(Taiv_ger::ConjugatePresent(rec), "spiele/spielst/spielt/spielen/spielt/spielen/");
    EXPECT_EQ(Taiv_ger::ConjugatePast(rec), "spiele/spielst/spielt/spielen/spielt/spielen/");
    TVerbRecord subjunctive = rec;
    subjunctive.Variant = 1;
    EXPECT_EQ(Taiv_ger::ConjugatePresent(subjunctive),
              "spiele/spielst/spielt/spielen/spielt/spielen/");
    EXPECT_EQ(Taiv_ger::BuildPastParticiple(rec), "gespiel/");
    EXPECT_EQ(Taiv_ger::BuildInfinitive(rec), "spielen/");
    EXPECT_EQ(Taiv_ger::BuildGerund(rec), "spielend/");
    EXPECT_EQ(Taiv_ger::ConjugateImperative(rec), "/spiele/////");
}

TEST(GerRoutines, FurtherPastFormsStopAtTheSixthPerson) {
    // A verb's own "3f" list longer than a tense: only six persons get an alternative, and
    // the slots past the sixth stay as they were.
    con_triv::PersonForms[7] = "seven";
    con_triv::PersonForms[8] = "eight";
    const TVerbRecord rec = Record(4, "mach", "3f{>1/2/3/4/5/6/7/8/9/10/11/12/}");
    EXPECT_EQ(Taiv_ger::ConjugatePast(rec),
              "machte;mach1/machtest;mach2/machte;mach3/machten;mach4/machtet;mach5/"
              "machten;mach6/");
    EXPECT_EQ(con_triv::PersonForms[7], "seven");
    EXPECT_EQ(con_triv::PersonForms[8], "eight");
}

TEST(GerRoutines, ShortStemsAndLongPrefixesAreClamped) {
    EXPECT_EQ(Taiv_ger::BuildPastParticiple(Record(4, "a", "/0c{>auf}")), "aufget/");
    EXPECT_EQ(Taiv_ger::BuildPastParticiple(Record(4, "", "/0d{>ver}")), "vert/");
    EXPECT_EQ(Taiv_ger::BuildPastParticiple(Record(4, "ü", "0e{>über}")), "üt;ütge/");
    EXPECT_EQ(Taiv_ger::ConjugatePresent(Record(4, "", "/0c{>an}")), " an/ an/ an/ an/ an/ an/");
    // "5p" on a person that has no form (sein's list matches no stem here)
    EXPECT_EQ(Taiv_ger::ConjugatePresent(Record(2, "", "")), "//////");
    EXPECT_EQ(Taiv_ger::ConjugateImperative(Record(2, "", "")), "//////");
}

}  // namespace
