// English tense routines called directly on a record: the type codes of every kind, the
// verb's own codes (which the shipped verb list does not use) and the legend rows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/con_triv.h"
#include "core/verb_record.h"
#include "languages/northern/eng/taiv_eng.h"
#include "tests/languages/routine_case.h"

namespace {

using lexano::TVerbRecord;
using Operation = std::string (*)(TVerbRecord);

// One table row: the routine under test, the record fields it is handed, and the exact
// slash-terminated list it must return.
struct RoutineCase {
    const char* name;
    // Each routine takes the record by value, so one case cannot change the record of another.
    Operation op;
    const char* verb;
    int type;
    const char* own;  // the verb's own rule string
    // 1 selects the subjunctive where the present and past offer one, as the be and cry rows show;
    // 0 gives the indicative.
    int variant;
    const char* expected;
};

void PrintTo(const RoutineCase& c, std::ostream* os) {
    *os << c.name << " (" << c.verb << ")";
}

class EngRoutine : public ::testing::TestWithParam<RoutineCase> {
protected:
    // OptEngNorm stays at 1 for the fixture's life, so labelled forms reach the expectations with
    // both labels kept and every "(E)" form ahead of the "(U)" ones, as in the thrive and chide
    // rows.
    routine_case::Options pins_{{&con_triv::OptEngNorm, 1}};
};

// The record starts fresh for each row; fields not set here keep their defaults, so SubTense,
// Reflexive and the rest are the same for every case.
TEST_P(EngRoutine, Forms) {
    const RoutineCase& c = GetParam();
    TVerbRecord rec;
    rec.Language = 20;
    rec.Verb = c.verb;
    rec.VerbType = static_cast<uint8_t>(c.type);
    rec.RuleString = c.own;
    rec.Variant = static_cast<uint8_t>(c.variant);
    // The whole list is compared at once; the row name tells which case failed.
    EXPECT_EQ(c.op(rec), c.expected) << c.name;
}

// The row name becomes the test's suffix, so names must be unique within a suite and made only of
// letters, digits and underscores; the same name may appear in different suites.
std::string CaseName(const ::testing::TestParamInfo<RoutineCase>& info) {
    return info.param.name;
}

using namespace Taiv_eng;

// Finite routines answer six fields, one per person, each ending in "/". For walk, type 2, only
// the third singular gains "s"; type 119 has no legend row and still gives that regular result.
INSTANTIATE_TEST_SUITE_P(
    Present, EngRoutine,
    ::testing::Values(
        RoutineCase{"Regular", ConjugatePresent, "walk", 2, "", 0,
                    "walk/walk/walks/walk/walk/walk/"},
        RoutineCase{"PersonList", ConjugatePresent, "be", 7, "", 0, "*am/*are/*is/*are/*are/*are/"},
        RoutineCase{"SubjunctiveOfBe", ConjugatePresent, "be", 7, "", 1,
                    "be/be;½*beest/be/be/be/be/"},
        RoutineCase{"Subjunctive", ConjugatePresent, "cry", 3, "", 1, "cry/cry/cry/cry/cry/cry/"},
        RoutineCase{"ThirdPersonChange", ConjugatePresent, "cry", 3, "", 0,
                    "cry/cry/cr+ies/cry/cry/cry/"},
        RoutineCase{"ThirdPersonIrregular", ConjugatePresent, "have", 8, "", 0,
                    "have/have/ha*s/have/have/have/"},
        RoutineCase{"NoEnding", ConjugatePresent, "can", 70, "", 0, "can/can/can*/can/can/can/"},
        RoutineCase{"DoubledThenChanged", ConjugatePresent, "quiz", 101, "", 0,
                    "quiz/quiz/quiz+z+es/quiz/quiz/quiz/"},
        // legend rows: the letters at their start act as codes with empty parts
        RoutineCase{"LegendNoEnding", ConjugatePresent, "walk", 106, "", 0,
                    "walk/walk/walk/walk/walk/walk/"},
        RoutineCase{"LegendPersonList", ConjugatePresent, "walk", 104, "", 0,
                    "walk/walk/walks/walk/walk/walk/"},
        RoutineCase{"TypeWithoutRow", ConjugatePresent, "walk", 119, "", 0,
                    "walk/walk/walks/walk/walk/walk/"}),
    CaseName);

// Past rows: the own rule strings act on top of the type, so burn of type 2 with its own ending
// yields "burned;burn*t" in all six persons, and learn's "2x" yields the same pair of forms in the
// same order.
INSTANTIATE_TEST_SUITE_P(
    Past, EngRoutine,
    ::testing::Values(
        RoutineCase{"Regular", ConjugatePast, "walk", 2, "", 0,
                    "walked/walked/walked/walked/walked/walked/"},
        RoutineCase{"PersonList", ConjugatePast, "be", 7, "", 0,
                    "*was/*were/*was/*were/*were/*were/"},
        RoutineCase{"SubjunctiveOfBe", ConjugatePast, "be", 7, "", 1,
                    "*were/*were;*wer½*t/*were/*were/*were/*were/"},
        RoutineCase{"Doubled", ConjugatePast, "stop", 10, "", 0,
                    "stop+ped/stop+ped/stop+ped/stop+ped/stop+ped/stop+ped/"},
        RoutineCase{"StemChangeAndEnding", ConjugatePast, "sleep", 36, "", 0,
                    "sle*pt/sle*pt/sle*pt/sle*pt/sle*pt/sle*pt/"},
        RoutineCase{"TwoForms", ConjugatePast, "wake", 6, "", 0,
                    "waked;w*oke/waked;w*oke/waked;w*oke/waked;w*oke/waked;w*oke/"
                    "waked;w*oke/"},
        RoutineCase{"RegularAndDoubled", ConjugatePast, "travel", 99, "", 0,
                    "traveled;travel+led/traveled;travel+led/traveled;travel+led/"
                    "traveled;travel+led/traveled;travel+led/traveled;travel+led/"},
        RoutineCase{"Labelled", ConjugatePast, "thrive", 75, "", 0,
                    "thr*ove (E);thrived (U)/thr*ove (E);thrived (U)/thr*ove (E);thrived (U)/"
                    "thr*ove (E);thrived (U)/thr*ove (E);thrived (U)/thr*ove (E);thrived (U)/"},
        RoutineCase{"OwnEnding", ConjugatePast, "burn", 2, "2e{ed>ed;burn*t}", 0,
                    "burned;burn*t/burned;burn*t/burned;burn*t/burned;burn*t/burned;burn*t/"
                    "burned;burn*t/"},
        RoutineCase{"OwnSwap", ConjugatePast, "learn", 27, "2x", 0,
                    "learned;learn*t/learned;learn*t/learned;learn*t/learned;learn*t/"
                    "learned;learn*t/learned;learn*t/"},
        RoutineCase{"LegendTwoForms", ConjugatePast, "walk", 111, "", 0,
                    "walk;walk/walk;walk/walk;walk/walk;walk/walk;walk/walk;walk/"}),
    CaseName);

// The participle is a single field. In OwnListTooLong the added alternative holds ten slashes, yet
// the list stops after eight fields: "walked;a" then b through h.
INSTANTIATE_TEST_SUITE_P(
    PastParticiple, EngRoutine,
    ::testing::Values(
        RoutineCase{"Regular", BuildPastParticiple, "walk", 2, "", 0, "walked/"},
        RoutineCase{"Appended", BuildPastParticiple, "be", 7, "", 0, "be*en/"},
        RoutineCase{"Doubled", BuildPastParticiple, "stop", 10, "", 0, "stop+ped/"},
        RoutineCase{"ChangeThenAppend", BuildPastParticiple, "speak", 23, "", 0, "sp*oken/"},
        RoutineCase{"ListReplacesChange", BuildPastParticiple, "bear", 11, "", 0, "b*orne;b*orn/"},
        // the two blanks after the last field of type 92 are no participle
        RoutineCase{"ThreeForms", BuildPastParticiple, "chide", 92, "", 0,
                    "chid*den (E);chid* (E);chided (U)/"},
        RoutineCase{"RegularAndDoubled", BuildPastParticiple, "travel", 99, "", 0,
                    "traveled;travel+led/"},
        RoutineCase{"OwnAlternative", BuildPastParticiple, "prove", 1, "4b{>*proven}", 0,
                    "proved;*proven/"},
        RoutineCase{"OwnReplacement", BuildPastParticiple, "dream", 2, "3e{ed>*t}", 0, "dream*t/"},
        RoutineCase{"OwnSwap", BuildPastParticiple, "learn", 27, "3x", 0, "learned;learn*t/"},
        RoutineCase{"LegendEmptyList", BuildPastParticiple, "walk", 116, "", 0, "/"},
        // an own alternative holding "/" must not write past the person slots
        RoutineCase{"OwnListTooLong", BuildPastParticiple, "walk", 2, "4b{>a/b/c/d/e/f/g/h/i/j/}",
                    0, "walked;a/b/c/d/e/f/g/h/"}),
    CaseName);

// Types 15 and 25 run the consonant-doubling test, so swim, begin and put double their last letter
// while sing does not; open of type 2 gets no test and no doubling.
INSTANTIATE_TEST_SUITE_P(
    Gerund, EngRoutine,
    ::testing::Values(
        RoutineCase{"Regular", BuildGerund, "walk", 2, "", 0, "walking/"},
        RoutineCase{"Be", BuildGerund, "be", 7, "", 0, "b++eing/"},
        RoutineCase{"Doubled", BuildGerund, "stop", 10, "", 0, "stop+ping/"},
        RoutineCase{"FinalE", BuildGerund, "make", 57, "", 0, "mak+ing/"},
        RoutineCase{"KeepsEe", BuildGerund, "see", 62, "", 0, "seeing/"},
        RoutineCase{"KeepsYe", BuildGerund, "dye", 1, "", 0, "dyeing/"},
        RoutineCase{"IeWithoutCode", BuildGerund, "untie", 2, "", 0, "unt+ying/"},
        RoutineCase{"IeByCode", BuildGerund, "lie", 55, "", 0, "l+ying/"},
        RoutineCase{"TwoForms", BuildGerund, "travel", 99, "", 0, "traveling;travel+ling/"},
        RoutineCase{"StemCode", BuildGerund, "panic", 102, "", 0, "panic+king/"},
        RoutineCase{"DoublingType", BuildGerund, "swim", 15, "", 0, "swim+ming/"},
        RoutineCase{"DoublingTypeLong", BuildGerund, "begin", 15, "", 0, "begin+ning/"},
        RoutineCase{"DoublingTypeNo", BuildGerund, "sing", 15, "", 0, "singing/"},
        RoutineCase{"DoublingType25", BuildGerund, "put", 25, "", 0, "put+ting/"},
        RoutineCase{"OtherTypeNoTest", BuildGerund, "open", 2, "", 0, "opening/"}),
    CaseName);

// The imperative still answers six fields: persons one, three and six are empty, the first plural
// reads "Let´s walk".
INSTANTIATE_TEST_SUITE_P(Other, EngRoutine,
                         ::testing::Values(RoutineCase{"Infinitive", BuildInfinitive, "walk", 2, "",
                                                       0, "to walk/"},
                                           RoutineCase{"Imperative", ConjugateImperative, "walk", 2,
                                                       "", 0, "/walk//Let´s walk/walk//"}),
                         CaseName);

// The same record is reused with only SubTense changed: 1 puts "will" before the verb, 0 puts
// "would".
TEST(EngFuture, WillOrWouldBySubTense) {
    TVerbRecord rec;
    rec.Language = 20;
    rec.Verb = "walk";
    rec.VerbType = 2;
    rec.SubTense = 1;
    EXPECT_EQ(ConjugateFuture(rec), "will walk/will walk/will walk/will walk/will walk/will walk/");
    rec.SubTense = 0;
    EXPECT_EQ(ConjugateFuture(rec),
              "would walk/would walk/would walk/would walk/would walk/would walk/");
}

TEST(EngFuture, NoNormStep) {
    // A label in the verb stays as it is: the future does not pass through the norm.
    TVerbRecord rec;
    // Language is left at its default here, unlike the other cases.
    rec.Verb = "x(U)";
    rec.VerbType = 2;
    rec.SubTense = 1;
    // Norm 0 drops "(U)" forms and inserts a blank before a label, so if the future passed through
    // the norm, "x(U)" would not survive unchanged.
    const routine_case::Options pins{{&con_triv::OptEngNorm, 0}};
    // Every person holds the same text, so reading field 1 alone is enough to see the label
    // untouched.
    EXPECT_EQ(con_triv::GetField(ConjugateFuture(rec), 1), "will x(U)");
}

}  // namespace
