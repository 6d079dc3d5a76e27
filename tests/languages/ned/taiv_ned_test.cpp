// The Dutch helpers and routines on records of their own: the vowel doubling and ending
// attachment, what the classifier leaves, and the edge cases the golden rows cannot reach
// (types without a row, cuts longer than the text they cut).
#include "languages/northern/ned/taiv_ned.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/languages/built_database.h"

namespace {

using lexano::TVerbRecord;

struct TextCase {
    const char* a;
    const char* b;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.a << "|" << c.b;
}

class NedDoubleLastVowel : public ::testing::TestWithParam<TextCase> {};

TEST_P(NedDoubleLastVowel, DoublesTheLastVowelAfterAPlus) {
    EXPECT_EQ(Taiv_ned::DoubleLastVowel(GetParam().a), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NedDoubleLastVowel,
                         ::testing::Values(TextCase{"nem", "", "n+eem"},
                                           TextCase{"lop", "", "l+oop"},
                                           // the last vowel, not the first
                                           TextCase{"gebeur", "", "gebe+uur"},
                                           TextCase{"cré", "", "cr+éé"}, TextCase{"@x", "", "+@@x"},
                                           // nothing to double
                                           TextCase{"st", "", "st"}, TextCase{"", "", ""}));

class NedAttachEnding : public ::testing::TestWithParam<TextCase> {};

TEST_P(NedAttachEnding, WritesNoSecondT) {
    EXPECT_EQ(Taiv_ned::AttachEnding(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NedAttachEnding,
                         ::testing::Values(TextCase{"wacht", "t", "wacht+"},
                                           TextCase{"werk", "t", "werkt"},
                                           // only the ending "t" itself merges
                                           TextCase{"wacht", "te", "wachtte"},
                                           TextCase{"wacht", "en", "wachten"},
                                           TextCase{"rust", "+", "rust+"},
                                           // an empty stem has no "t" to merge with
                                           TextCase{"", "t", "t"}, TextCase{"", "", ""}));

struct ClassifyCase {
    const char* verb;
    uint8_t type;
    const char* stem;
    uint8_t aux;
};

void PrintTo(const ClassifyCase& c, std::ostream* os) {
    *os << c.verb;
}

class NedClassify
    : public language_test::WithBuiltDatabase<::testing::TestWithParam<ClassifyCase>> {};

TEST_P(NedClassify, FillsTheRecord) {
    const ClassifyCase& c = GetParam();
    TVerbRecord rec;
    rec.Language = 24;
    Taiv_ned::ClassifyVerb(24, c.verb, rec);
    EXPECT_EQ(rec.VerbType, c.type);
    EXPECT_EQ(rec.ConjugationClass, c.type > 0 ? 1 : 0);
    EXPECT_EQ(rec.Reflexive, 0);
    if (c.type == 0) return;
    EXPECT_EQ(rec.Verb, c.stem);
    EXPECT_EQ(rec.AuxChoice, c.aux);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NedClassify,
    ::testing::Values(
        // the type's "0d"{x>} cuts x; "E" in the type's codes or the verb's own; "2" both
        ClassifyCase{"zijn", 100, "zi", 2}, ClassifyCase{"gaan", 28, "ga", 2},
        ClassifyCase{"hebben", 101, "hebb", 1}, ClassifyCase{"lopen", 18, "lop", 3},
        ClassifyCase{"werken", 110, "werk", 1},
        // not listed: the core's guess ("jn" 100, a doubled consonant 120, "ken" 110)
        ClassifyCase{"blijn", 100, "bli", 2}, ClassifyCase{"knallen", 120, "knall", 1},
        ClassifyCase{"blinken", 110, "blink", 1},
        // a stem shorter than the ending it loses is empty, not a fault
        ClassifyCase{"jn", 100, "", 2}, ClassifyCase{"xyz", 0, "", 0}));

// A record as the classifier would leave it, for the routines on their own.
TVerbRecord Record(uint8_t type, const char* stem, const char* own = "") {
    TVerbRecord rec;
    rec.Language = 24;
    rec.VerbType = type;
    rec.ConjugationClass = 1;
    rec.AuxChoice = 1;
    rec.Verb = stem;
    rec.RuleString = own;
    return rec;
}

TEST(NedRoutines, TypeWithoutARowTakesEndingSetOneAndGe) {
    const TVerbRecord rec = Record(95, "werk");
    EXPECT_EQ(Taiv_ned::ConjugatePresent(rec), "werk/werkt/werkt/werken/werken/werken/");
    EXPECT_EQ(Taiv_ned::ConjugatePast(rec), "werk/werkt/werkt/werken/werken/werken/");
    EXPECT_EQ(Taiv_ned::BuildPastParticiple(rec), "gewerk/");
    EXPECT_EQ(Taiv_ned::ConjugateImperative(rec), "/werk/////");
}

TEST(NedRoutines, OwnMaskKeepsTheMarkedAlternatives) {
    // Row 64 gives each past person three alternatives.
    EXPECT_EQ(Taiv_ned::ConjugatePast(Record(64, "zwer", "3X{>01}")),
              "zw*oer/zw*oer/zw*oer/zw*oeren/zw*oeren/zw*oeren/");
    EXPECT_EQ(Taiv_ned::ConjugatePast(Record(64, "zwer", "3X{>101}")),
              "zw*oor;zweerde/zw*oor;zweerde/zw*oor;zweerde/zw*oren;zweerden/"
              "zw*oren;zweerden/zw*oren;zweerden/");
    // a mask that keeps nothing, and one shorter than the alternatives
    EXPECT_EQ(Taiv_ned::ConjugatePast(Record(64, "zwer", "3X{>000}")), "//////");
    EXPECT_EQ(Taiv_ned::ConjugatePast(Record(110, "werk", "3X{>}")), "//////");
}

TEST(NedRoutines, CutsLongerThanTheTextAreClamped) {
    // "1u1"/"3u3"/"4u1" on an empty stem: nothing to drop, the mark stays.
    EXPECT_EQ(Taiv_ned::ConjugatePresent(Record(120, "")), "+/+t/+t/en/en/en/");
    EXPECT_EQ(Taiv_ned::ConjugatePast(Record(127, "")), "+de/+de/+de/+den/+den/+den/");
    EXPECT_EQ(Taiv_ned::BuildPastParticiple(Record(120, "")), "g+d/");
    // prefixes longer than the stem they are cut from
    EXPECT_EQ(Taiv_ned::BuildPastParticiple(Record(110, "o", "0c{>op}")), "opget/");
    EXPECT_EQ(Taiv_ned::BuildPastParticiple(Record(110, "", "0d{>ver}")), "vert/");
    EXPECT_EQ(Taiv_ned::ConjugateImperative(Record(110, "o", "0c{>op}")), "/ op/////");
}

// The imperative of a type with "5p": person n of the present without its last letter,
// the prefix left behind it.
std::string PresentOfTwoPersons(TVerbRecord) {
    return "ga/gaat op//////";
}

TEST(NedRoutines, ImperativeFromAnotherPersonKeepsThePrefixBehind) {
    EXPECT_EQ(Taiv_ned::ImperativeOf(Record(28, "opga", "0c{>op}"), "5p2", PresentOfTwoPersons),
              "/gaa op/////");
    // person 3 has no form: nothing to cut
    EXPECT_EQ(Taiv_ned::ImperativeOf(Record(28, "opga", "0c{>op}"), "5p3", PresentOfTwoPersons),
              "/ op/////");
    EXPECT_EQ(Taiv_ned::ImperativeOf(Record(28, "ga"), "5p3", PresentOfTwoPersons), "//////");
}

TEST(NedRoutines, ThePresentIgnoresTheVariant) {
    TVerbRecord rec = Record(18, "lop");
    const std::string indicative = Taiv_ned::ConjugatePresent(rec);
    rec.Variant = 1;
    EXPECT_EQ(Taiv_ned::ConjugatePresent(rec), indicative);
}

}  // namespace
