// The Afrikaans classifier and routines on records of their own: the guess for verbs in
// -eer, the auxiliary choice, and the prefix and participle codes the golden rows reach
// only through the listed verbs.
#include "languages/other/afr/taiv_afr.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/languages/built_database.h"

namespace {

using lexano::TVerbRecord;

struct ClassifyCase {
    const char* verb;
    uint8_t type;
    uint8_t aux;
};

void PrintTo(const ClassifyCase& c, std::ostream* os) {
    *os << c.verb;
}

class AfrClassify
    : public language_test::WithBuiltDatabase<::testing::TestWithParam<ClassifyCase>> {};

TEST_P(AfrClassify, KeepsTheVerbAsItsStem) {
    const ClassifyCase& c = GetParam();
    TVerbRecord rec;
    rec.Language = 67;
    Taiv_afr::ClassifyVerb(67, c.verb, rec);
    EXPECT_EQ(rec.VerbType, c.type);
    EXPECT_EQ(rec.ConjugationClass, c.type > 0 ? 1 : 0);
    EXPECT_EQ(rec.Reflexive, 0);
    if (c.type == 0) return;
    EXPECT_EQ(rec.Verb, c.verb);
    EXPECT_EQ(rec.AuxChoice, c.aux);
}

INSTANTIATE_TEST_SUITE_P(Cases, AfrClassify,
                         ::testing::Values(ClassifyCase{"werk", 1, 1}, ClassifyCase{"hê", 10, 1},
                                           // "E" in the type's codes
                                           ClassifyCase{"wees", 11, 2},
                                           // the guess: only "eer"
                                           ClassifyCase{"marsjeer", 2, 1},
                                           ClassifyCase{"leer", 1, 1}, ClassifyCase{"swoeg", 0, 0},
                                           ClassifyCase{"eer", 2, 1}));

TVerbRecord Record(uint8_t type, const char* verb, const char* own = "") {
    TVerbRecord rec;
    rec.Language = 67;
    rec.VerbType = type;
    rec.ConjugationClass = 1;
    rec.AuxChoice = 1;
    rec.Verb = verb;
    rec.RuleString = own;
    return rec;
}

TEST(AfrRoutines, BothWaysPrefixTakesTheTypesParticiplePart) {
    // Type 2's "(ge)" goes after the prefix in the second reading too.
    EXPECT_EQ(Taiv_afr::BuildPastParticiple(Record(2, "omstudeer", "0e{>om}")),
              "omstudeer;om(ge)studeer/");
    // a "0d" of its own keeps the second reading out
    EXPECT_EQ(Taiv_afr::BuildPastParticiple(Record(1, "omkeer", "0e{>om}/0d{>om}")), "omkeer/");
}

TEST(AfrRoutines, OwnCodesComeBeforeTheTypes) {
    // "4a" of the verb runs before the type's, which then changes the ê it leaves; "4b"
    // of the verb gives its to-part.
    EXPECT_EQ(Taiv_afr::BuildPastParticiple(Record(10, "hê", "4a{hê>hê!}")), "geh*ad!/");
    EXPECT_EQ(Taiv_afr::BuildPastParticiple(Record(1, "werk", "4b{>gewrog}")), "gewerk;gewrog/");
    EXPECT_EQ(Taiv_afr::BuildPresentParticiple(Record(1, "werk", "5a{k>k-}")), "werk-end/");
}

TEST(AfrRoutines, TheSubjunctiveReadsItsOwnCodes) {
    TVerbRecord rec = Record(11, "wees");
    rec.Variant = 1;
    EXPECT_EQ(Taiv_afr::ConjugatePresent(rec), "wees/wees/wees/wees/wees/wees/");
    EXPECT_EQ(Taiv_afr::ConjugatePast(rec), "w*are/w*are/w*are/w*are/w*are/w*are/");
    // the imperative always takes the indicative
    EXPECT_EQ(Taiv_afr::ConjugateImperative(rec), "/*is/////");
}

TEST(AfrRoutines, ShortVerbsAndLongPrefixesAreClamped) {
    EXPECT_EQ(Taiv_afr::BuildPastParticiple(Record(1, "o", "0c{>op}")), "opge/");
    EXPECT_EQ(Taiv_afr::ConjugatePresent(Record(1, "", "0c{>op}")), " op/ op/ op/ op/ op/ op/");
    EXPECT_EQ(Taiv_afr::ConjugateImperative(Record(1, "", "")), "//////");
}

}  // namespace
