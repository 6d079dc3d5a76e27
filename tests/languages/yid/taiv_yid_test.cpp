// The Yiddish helpers and routines on records of their own: the ending contraction, the
// guess, the " sein"/" wern" classes, a prefix used both ways, the types without ending set
// and the native-script mark.
#include "languages/other/yid/taiv_yid.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/languages/built_database.h"

namespace {

using lexano::TVerbRecord;

// A stem, an ending and the text AttachEnding should give for them.
struct TextCase {
    const char* stem;
    const char* ending;
    const char* expected;
};

// Prints "stem|ending" so a failing row is readable.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.stem << "|" << c.ending;
}

class YidAttachEnding : public ::testing::TestWithParam<TextCase> {};

TEST_P(YidAttachEnding, MergesTheBoundaryLetter) {
    // AttachEnding joins stem and ending. When the stem's last letter merges with the start of the
    // ending, that letter is dropped and "+" stands in its place.
    EXPECT_EQ(Taiv_yid::AttachEnding(GetParam().stem, GetParam().ending), GetParam().expected);
}

// Worked cases: "les"+"st" drops the "s" and gives "le+st", and "arbet"+"t" and "arbet"+"st" drop
// the "t". "les"+"t" and "arbet"+"n" join plainly because those letters do not merge. An empty
// stem returns the ending, and an empty ending returns the stem.
INSTANTIATE_TEST_SUITE_P(
    Cases, YidAttachEnding,
    ::testing::Values(TextCase{"les", "st", "le+st"}, TextCase{"arbet", "t", "arbe+t"},
                      TextCase{"arbet", "st", "arbe+st"}, TextCase{"zog", "st", "zogst"},
                      // "s" merges only with an ending in "s", "t" with "t" or "st"
                      TextCase{"les", "t", "lest"}, TextCase{"arbet", "n", "arbetn"},
                      TextCase{"zits", "st", "zit+st"},
                      // nothing to merge
                      TextCase{"", "st", "st"}, TextCase{"zog", "", "zog"}, TextCase{"", "", ""}));

// A word ending in "ten" gets 3 even though it also ends in "en" and "n". "lernen" gets 2, and a
// final "n" alone ("kratsn", even the word "n") gets 1. A word with no final "n", or an empty
// word, gets 0.
TEST(YidGuess, ReadsTheEnding) {
    EXPECT_EQ(Taiv_yid::GuessType("boiten"), 3);
    EXPECT_EQ(Taiv_yid::GuessType("lernen"), 2);
    EXPECT_EQ(Taiv_yid::GuessType("kratsn"), 1);
    EXPECT_EQ(Taiv_yid::GuessType("n"), 1);
    EXPECT_EQ(Taiv_yid::GuessType("ten"), 3);
    EXPECT_EQ(Taiv_yid::GuessType("zog"), 0);
    EXPECT_EQ(Taiv_yid::GuessType(""), 0);
}

// The record fields expected after ClassifyVerb. Stem and aux are checked only when type is not 0.
struct ClassifyCase {
    const char* verb;
    uint8_t type;
    uint8_t conjugationClass;
    const char* stem;
    uint8_t reflexive;
    uint8_t aux;
};

void PrintTo(const ClassifyCase& c, std::ostream* os) {
    *os << c.verb;
}

// The classify rows run with the built database in place. The routine tests below build their
// records by hand and use plain TEST.
class YidClassify
    : public language_test::WithBuiltDatabase<::testing::TestWithParam<ClassifyCase>> {};

TEST_P(YidClassify, FillsTheRecord) {
    const ClassifyCase& c = GetParam();
    TVerbRecord rec;
    rec.Language = 96;
    rec.RuleString = "left over";
    Taiv_yid::ClassifyVerb(96, c.verb, rec);
    EXPECT_EQ(rec.VerbType, c.type);
    EXPECT_EQ(rec.ConjugationClass, c.conjugationClass);
    EXPECT_EQ(rec.Reflexive, c.reflexive);
    // A refused verb ("xyz") is checked only for type, class and reflexive, since its stem and aux
    // carry nothing.
    if (c.type == 0) return;
    EXPECT_EQ(rec.Verb, c.stem);
    EXPECT_EQ(rec.AuxChoice, c.aux);
}

// A plain verb loses its final "n" ("zogn" becomes "zog"). A trailing " sich" sets Reflexive and
// is read off before the rest, so "gliklech sein sich" still gets class 3. A phrase ending in "
// sein" or " wern" keeps the word before it as the stem, with class 3 or 4 and aux 2.
INSTANTIATE_TEST_SUITE_P(Cases, YidClassify,
                         ::testing::Values(ClassifyCase{"zogn", 1, 1, "zog", 0, 1},
                                           ClassifyCase{"davnen", 2, 1, "davn", 0, 1},
                                           ClassifyCase{"sein", 35, 1, "sei", 0, 2},
                                           ClassifyCase{"gein", 21, 1, "gei", 0, 2},
                                           // "0x"{n>} of types 32 to 34, which cut no ending
                                           ClassifyCase{"wiln", 32, 1, "wil", 0, 1},
                                           // to be and to become take "bin" in the past
                                           ClassifyCase{"gliklech sein", 8, 3, "gliklech", 0, 2},
                                           ClassifyCase{"krank wern", 9, 4, "krank", 0, 2},
                                           ClassifyCase{"washn sich", 1, 1, "wash", 1, 1},
                                           ClassifyCase{"gliklech sein sich", 8, 3, "gliklech", 1,
                                                        2},
                                           ClassifyCase{"xyz", 0, 0, "", 0, 0}));

// Hand-built record with class 1 and aux 1 fixed. "own" is the verb's own rule string, such as a
// prefix code.
TVerbRecord Record(uint8_t type, const char* stem, const char* own = "") {
    TVerbRecord rec;
    rec.Language = 96;
    rec.VerbType = type;
    rec.ConjugationClass = 1;
    rec.AuxChoice = 1;
    rec.Verb = stem;
    rec.RuleString = own;
    return rec;
}

TEST(YidRoutines, TypesWithoutEndingSetGiveNoPronounsAsEndings) {
    // Rows 4 to 7 and every number past 36 have no codes: the bare stem in every person.
    EXPECT_EQ(Taiv_yid::ConjugatePresent(Record(4, "zog")), "zog/zog/zog/zog/zog/zog/");
    // Type 40 lies past 36, so it falls in the same case as row 4.
    EXPECT_EQ(Taiv_yid::ConjugatePresent(Record(40, "zog")), "zog/zog/zog/zog/zog/zog/");
}

// Code "0e" gives each person both the joined reading and the split one, as in "opmach;mach op".
// Code "0d" on farshreib gives only the joined participle.
TEST(YidRoutines, BothWaysPrefixGivesBothReadingsAndNothingOfAnEarlierCall) {
    const TVerbRecord rec = Record(1, "opmach", "0e{>op}");
    const std::string present =
        "opmach;mach op/opmachst;machst op/opmacht;macht op/"
        "opmachn;machn op/opmacht;macht op/opmachn;machn op/";
    EXPECT_EQ(Taiv_yid::ConjugatePresent(rec), present);
    EXPECT_EQ(Taiv_yid::BuildPastParticiple(Record(1, "farshreib", "0d{>far}")), "farshreibt/");
    EXPECT_EQ(Taiv_yid::BuildPastParticiple(rec), "opmacht;opgemacht/");
    // Called twice on the same record, the participle comes out the same, so nothing from the
    // first call is added to the second.
    EXPECT_EQ(Taiv_yid::BuildPastParticiple(rec), "opmacht;opgemacht/");
    // each reading behind its own auxiliary
    EXPECT_EQ(Taiv_yid::ConjugatePast(rec),
              "hob opmacht;hob opgemacht/host opmacht;host opgemacht/hot opmacht;hot opgemacht/"
              "hobn opmacht;hobn opgemacht/hot opmacht;hot opgemacht/"
              "hobn opmacht;hobn opgemacht/");
}

// With Compound 1 every field starts once with the two-backslash mark, empty fields included.
// AuxChoice 2 switches the past to the auxiliary set of "bin". With SubTense 0 the future is built
// from "wolt" forms.
TEST(YidRoutines, TheScriptMarkStandsOnceBeforeEveryField) {
    TVerbRecord rec = Record(1, "zog");
    rec.Compound = 1;
    EXPECT_EQ(Taiv_yid::ConjugateImperative(rec), "\\\\/\\\\zog/\\\\/\\\\/\\\\/\\\\/");
    rec.AuxChoice = 2;
    EXPECT_EQ(Taiv_yid::ConjugatePast(rec),
              "\\\\bin gezogt/\\\\bist gezogt/\\\\is gezogt/\\\\senen gezogt/\\\\sent gezogt/"
              "\\\\senen gezogt/");
    rec.SubTense = 0;
    EXPECT_EQ(Taiv_yid::ConjugateFuture(rec),
              "\\\\wolt gezogt/\\\\woltst gezogt/\\\\wolt gezogt/\\\\woltn gezogt/"
              "\\\\wolt gezogt/\\\\woltn gezogt/");
}

TEST(YidRoutines, ShortStemsAndLongPrefixesAreClamped) {
    // A stem shorter than its prefix ("o" under "op") and an empty stem ("" under "far") still
    // give a participle. The type-3 present of an empty stem still gives six fields.
    EXPECT_EQ(Taiv_yid::BuildPastParticiple(Record(1, "o", "0c{>op}")), "opget/");
    EXPECT_EQ(Taiv_yid::BuildPastParticiple(Record(1, "", "0d{>far}")), "fart/");
    EXPECT_EQ(Taiv_yid::ConjugatePresent(Record(3, "")), "/st/+/n/+/n/");
}

}  // namespace
