// English helpers: the consonant-doubling test and the norm that orders or drops the forms
// labelled "(U)" and "(E)".
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/con_triv.h"
#include "languages/northern/eng/conj_eng.h"

namespace {

struct DoublingCase {
    const char* word;
    bool doubles;
};

void PrintTo(const DoublingCase& c, std::ostream* os) {
    *os << '"' << c.word << '"';
}

class EngDoubling : public ::testing::TestWithParam<DoublingCase> {};

TEST_P(EngDoubling, FinalConsonant) {
    const DoublingCase& c = GetParam();
    EXPECT_EQ(Conj_eng::DoublesFinalConsonant(c.word), c.doubles) << c.word;
}

INSTANTIATE_TEST_SUITE_P(
    ByLength, EngDoubling,
    ::testing::Values(
        // two letters: vowel then consonant
        DoublingCase{"at", true}, DoublingCase{"go", false}, DoublingCase{"be", false},
        DoublingCase{"@t", true},
        // three letters: consonant, vowel, consonant; "y" counts as a vowel
        DoublingCase{"put", true}, DoublingCase{"see", false}, DoublingCase{"cry", false},
        DoublingCase{"eat", false},
        // four letters: letters 2 to 4 decide
        DoublingCase{"stop", true}, DoublingCase{"swim", true}, DoublingCase{"walk", false},
        DoublingCase{"play", false}, DoublingCase{"sing", false}, DoublingCase{"trét", true},
        // longer words double only after a single vowel before d, t or n
        DoublingCase{"begin", true}, DoublingCase{"forbid", true}, DoublingCase{"regret", true},
        DoublingCase{"learn", false}, DoublingCase{"travel", false}, DoublingCase{"stamp", false},
        DoublingCase{"treat", false}, DoublingCase{"aid", false},
        // too short to read letters 1 to 4 from
        DoublingCase{"", false}, DoublingCase{"a", false}, DoublingCase{"t", false}));

struct NormCase {
    const char* list;
    int norm;
    const char* expected;
};

void PrintTo(const NormCase& c, std::ostream* os) {
    *os << '"' << c.list << "\" norm " << c.norm;
}

class EngNorm : public ::testing::TestWithParam<NormCase> {
protected:
    void SetUp() override { saved_ = con_triv::OptEngNorm; }
    void TearDown() override { con_triv::OptEngNorm = saved_; }
    uint8_t saved_ = 0;
};

TEST_P(EngNorm, OrdersOrDropsLabelledForms) {
    const NormCase& c = GetParam();
    con_triv::OptEngNorm = static_cast<uint8_t>(c.norm);
    EXPECT_EQ(Conj_eng::ApplyNorm(c.list), c.expected) << c.list << " norm " << c.norm;
}

INSTANTIATE_TEST_SUITE_P(
    Labels, EngNorm,
    ::testing::Values(
        // one "(U)" and one "(E)" form (mow: mowed, mown)
        NormCase{"mowed(U);mow*n(E)/", 0, "mow*n (E)/"},
        NormCase{"mowed(U);mow*n(E)/", 1, "mow*n (E);mowed (U)/"},
        NormCase{"mowed(U);mow*n(E)/", 2, "mowed (U);mow*n (E)/"},
        NormCase{"mowed(U);mow*n(E)/", 3, "mowed (U)/"},
        NormCase{"mowed(U);mow*n(E)/", 200, "mowed (U)/"},
        // an unlabelled form keeps its turn; only the labelled one moves
        NormCase{"g*ot;g*otten(U)/", 0, "g*ot/"},
        NormCase{"g*ot;g*otten(U)/", 1, "g*ot;g*otten (U)/"},
        NormCase{"g*ot;g*otten(U)/", 3, "g*otten (U);g*ot/"},
        // every form put in front goes before those already there
        NormCase{"chided(U);chid*(E);chid*den(E)/", 0, "chid*den (E);chid* (E)/"},
        NormCase{"chided(U);chid*(E);chid*den(E)/", 1, "chid*den (E);chid* (E);chided (U)/"},
        NormCase{"chided(U);chid*(E);chid*den(E)/", 2, "chided (U);chid* (E);chid*den (E)/"},
        // the blank goes before the last label; a form with both counts as "(U)"
        NormCase{"a(U)b(U)/", 1, "a(U)b (U)/"}, NormCase{"x(E)(U)/", 0, "/"},
        // every person separately; empty persons stay empty
        NormCase{"a(E);b/c/", 1, "a (E);b/c/"}, NormCase{"/a(U)//", 0, "///"},
        NormCase{"walk/walk/walks/walk/walk/walk/", 1, "walk/walk/walks/walk/walk/walk/"},
        // a part after the last "/" is no person
        NormCase{"a/b", 1, "a/"}, NormCase{"", 1, ""},
        // a list lengthened by a verb's own rule string keeps only the persons that fit
        NormCase{"1/2/3/4/5/6/7/8/9/10/", 1, "1/2/3/4/5/6/7/8/"}));

TEST(EngNormPerson, CutTo115Characters) {
    const std::string longForm(200, 'a');
    const std::string result = Conj_eng::ApplyNorm(longForm + "/b/");
    EXPECT_EQ(result, std::string(115, 'a') + "/b/");
}

TEST(EngWithLastDoubled, WritesTheLastLetterAgain) {
    EXPECT_EQ(Conj_eng::WithLastDoubled("stop"), "stop+p");
    EXPECT_EQ(Conj_eng::WithLastDoubled(""), "+");
}

}  // namespace
