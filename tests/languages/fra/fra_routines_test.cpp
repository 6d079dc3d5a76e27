// French tense routines called directly on a record: the verb's own rule codes, the types no
// shipped verb shows (119, 120), the subjunctive switch of the preterite, short stems and
// the cut of a present field.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/verb_record.h"
#include "languages/romance/fra/taiv_fra.h"
#include "tests/languages/routine_case.h"

namespace {

using lexano::TVerbRecord;
using Operation = std::string (*)(TVerbRecord);

struct RoutineCase {
    const char* name;
    Operation op;
    const char* verb;
    int type;
    const char* own;  // the verb's own rule string
    int variant;
    int subTense;
    int reflexive;
    const char* expected;
};

void PrintTo(const RoutineCase& c, std::ostream* os) {
    routine_case::PrintName(c, os);
}

class FraRoutine : public ::testing::TestWithParam<RoutineCase> {};

TEST_P(FraRoutine, Forms) {
    const RoutineCase& c = GetParam();
    TVerbRecord rec;
    rec.Language = 3;
    rec.Verb = c.verb;
    rec.VerbType = static_cast<uint8_t>(c.type);
    rec.RuleString = c.own;
    rec.Variant = static_cast<uint8_t>(c.variant);
    rec.SubTense = static_cast<uint8_t>(c.subTense);
    rec.Reflexive = static_cast<uint8_t>(c.reflexive);
    EXPECT_EQ(c.op(rec), c.expected);
}

using namespace Taiv_Fra;

const RoutineCase kCases[] = {
    // Variant 1 with a SubTense other than 0 has no forms.
    {"NoSecondSubjunctive", ConjugatePreterite, "parler", 3, "", 1, 1, 0, "//////"},
    // 119 takes "is" and 120 "us", each with its imperfect subjunctive.
    {"Type119PasseSimple", ConjugatePreterite, "fleurir", 119, "", 0, 1, 0,
     "fleuris/fleuris/fleurit/fleurîmes/fleurîtes/fleurirent/"},
    {"Type119ImperfectSubjunctive", ConjugatePreterite, "fleurir", 119, "", 1, 0, 0,
     "fleurisse/fleurisses/fleurît/fleurissions/fleurissiez/fleurissent/"},
    {"Type120PasseSimple", ConjugatePreterite, "courir", 120, "", 0, 1, 0,
     "courus/courus/courut/courûmes/courûtes/coururent/"},
    {"Type120ImperfectSubjunctive", ConjugatePreterite, "courir", 120, "", 1, 0, 0,
     "courusse/courusses/courût/courussions/courussiez/courussent/"},
    {"Type119Participle", BuildPastParticiple, "fleurir", 119, "", 0, 0, 0, "fleuri/"},
    {"Type120Participle", BuildPastParticiple, "courir", 120, "", 0, 0, 0, "couru/"},
    // Only the stems luire, reluire, entre-luire get the short passé simple.
    {"EntreLuire", ConjugatePreterite, "entre-luire", 97, "", 0, 1, 0,
     "*entre-luis*is;*entre-luis**/*entre-luis*is;*entre-luis**/*entre-luis*it;*entre-lu**it/"
     "*entre-luis*îmes;*entre-lu**îmes/*entre-luis*îtes;*entre-lu**îtes/"
     "*entre-luis*irent;*entre-lu**irent/"},
    {"DéclorePresent", ConjugatePresent, "déclore", 113, "", 0, 0, 0,
     "déclos/déclos/déclot/déclos*ons/déclos*ez/déclos*ent/"},
    // The conditional is the future stem with the imperfect endings.
    {"Conditional", ConjugateFuture, "jeter", 27, "", 0, 0, 0,
     "*jette+rais/*jette+rais/*jette+rait/*jette+rions/*jette+riez/*jette+raient/"},
    // The verb's own codes of the nominal forms.
    {"OwnPresentParticiple", BuildPresentParticiple, "parler", 3, "6a{>parlant*}", 0, 0, 0,
     "parlant*/"},
    {"OwnParticipleOverType", BuildPastParticiple, "naître", 92, "4a{>né}", 0, 0, 0, "né/"},
    {"SecondParticipleOfReflexive", BuildPastParticiple, "bénir", 32, "4b{>bénit}", 0, 0, 1,
     "_béni;bénit/"},
    {"InfinitiveReplacement", BuildInfinitive, "asseoir", 65, "0a{eoir>oir}", 0, 0, 0,
     "assoir/"},
    {"InfinitiveAlternative", BuildInfinitive, "asseoir", 65, "0b{>assoir}", 0, 0, 0,
     "asseoir;assoir/"},
    {"InfinitiveOfReflexive", BuildInfinitive, "lever", 19, "", 0, 0, 1, "lever/"},
    {"ReflexiveParticiple", BuildPastParticiple, "lever", 19, "", 0, 0, 1, "_levé/"},
    // Stems shorter than the letters a type cuts: nothing is cut past the start.
    {"ShortStemPresent", ConjugatePresent, "ab", 52, "", 0, 0, 0, "s/s/t/ons/ez/ent/"},
    {"ShortStemThirdSingular", ConjugatePresent, "re", 73, "", 0, 0, 0, "s/s/*/ons/ez/ent/"},
    {"ShortStemParticiple", BuildPastParticiple, "ab", 52, "", 0, 0, 0, "/"},
    {"EmptyStemSubjunctive", ConjugatePreterite, "er", 3, "", 1, 0, 0,
     "asse/asses/ât/assions/assiez/assent/"},
    {"ShortFuture", ConjugateFuture, "r", 73, "", 0, 1, 0, "rai/ras/ra/rons/rez/ront/"},
    // A present field that grows past 36 letters through its alternative is cut there.
    {"FieldCutAt36", ConjugatePresent, "bbbbbbbbbbbbbbbbbbbbbbbbsortir", 122, "", 0, 0, 0,
     "bbbbbbbbbbbbbbbbbbbbbbbbsor*s;bbbbbb/bbbbbbbbbbbbbbbbbbbbbbbbsor*s;bbbbbb/"
     "bbbbbbbbbbbbbbbbbbbbbbbbsor*t;bbbbbb/bbbbbbbbbbbbbbbbbbbbbbbbsortons;bbbb/"
     "bbbbbbbbbbbbbbbbbbbbbbbbsortez;bbbbb/bbbbbbbbbbbbbbbbbbbbbbbbsortent;bbbb/"},
    // The imperative of pouvoir takes the first alternative of "peux;puis".
    {"ImperativeFirstAlternative", ConjugateImperative, "pouvoir", 58, "", 0, 0, 0,
     "/peu*x//pouvons/pouvez//"},
};

INSTANTIATE_TEST_SUITE_P(Fra, FraRoutine, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RoutineCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') ||
                                     (*p >= '0' && *p <= '9'))
                                     name += *p;
                             return name;
                         });

}  // namespace
