// Italian routines called directly on a record: the verb's own rule codes, types whose
// behaviour no shipped verb shows, and records at the edges (class 0, empty stems).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/verb_record.h"
#include "languages/romance/ita/taiv_ita.h"
#include "tests/languages/routine_case.h"

namespace {

using lexano::TVerbRecord;
using Operation = std::string (*)(TVerbRecord);

struct RoutineCase {
    const char* name;
    Operation op;
    const char* stem;
    int type;
    int conjugationClass;
    const char* own;  // the verb's own rule string
    int variant;
    int subTense;
    int reflexive;
    const char* expected;
};

void PrintTo(const RoutineCase& c, std::ostream* os) {
    routine_case::PrintName(c, os);
}

class ItaRoutine : public ::testing::TestWithParam<RoutineCase> {};

TEST_P(ItaRoutine, Forms) {
    const RoutineCase& c = GetParam();
    TVerbRecord rec;
    rec.Language = 4;
    rec.Verb = c.stem;
    rec.VerbType = static_cast<uint8_t>(c.type);
    rec.ConjugationClass = static_cast<uint8_t>(c.conjugationClass);
    rec.RuleString = c.own;
    rec.Variant = static_cast<uint8_t>(c.variant);
    rec.SubTense = static_cast<uint8_t>(c.subTense);
    rec.Reflexive = static_cast<uint8_t>(c.reflexive);
    EXPECT_EQ(c.op(rec), c.expected);
}

using namespace Taiv_Ita;

const RoutineCase kCases[] = {
    // A verb of class 0 gets no ending anywhere: entry numbers never reach another row.
    {"Class0Present", ConjugatePresent, "xyz", 3, 0, "", 0, 0, 0, "xyz/xyz/xyz/xyz/xyz/xyz/"},
    {"Class0Subjunctive", ConjugatePresent, "xyz", 3, 0, "", 1, 0, 0, "xyz/xyz/xyz/xyz/xyz/xyz/"},
    {"Class0Imperfect", ConjugatePast, "xyz", 3, 0, "", 0, 0, 0, "xyz/xyz/xyz/xyz/xyz/xyz/"},
    {"Class0PassatoRemoto", ConjugatePreterite, "xyz", 3, 0, "", 0, 0, 0,
     "xyz/xyz/xyz/xyz/xyz/xyz/"},
    {"Class0Future", ConjugateFuture, "xyz", 3, 0, "", 0, 1, 0, "xyz/xyz/xyz/xyz/xyz/xyz/"},
    // person 2 has nothing to come from, and a reflexive verb gets no stray pronoun there
    {"Class0Imperative", ConjugateImperative, "xyz", 3, 0, "", 0, 0, 1, "//xyz/xyzci/xyzvi/xyz/"},
    {"Class0Infinitive", BuildInfinitive, "xyz", 3, 0, "", 0, 0, 0, "xyz/"},
    {"Class0Gerund", BuildGerund, "xyz", 3, 0, "", 0, 0, 0, "xyz/"},
    {"Class0Participle", BuildPastParticiple, "xyz", 3, 0, "", 0, 0, 0, "xyz/"},
    // the imperfect subjunctive cuts three characters off person 5 and no more than it has
    {"EmptyStemSubjunctiveImperfect", ConjugatePreterite, "", 3, 0, "", 1, 0, 0, "//////"},
    {"EmptyStemPresent", ConjugatePresent, "", 3, 1, "", 0, 0, 0, "o/i/a/iamo/ate/ano/"},
    // the enclitic follows every alternative of persons 2, 4 and 5; 3 and 6 carry none
    {"ReflexiveFareImperative", ConjugateImperative, "f", 22, 2, "", 0, 0, 1,
     "/fa'*ti;*faiti/+f*accia/f*acciamoci/fatevi/+f*acciano/"},
    // type 72 on another stem than 'b': beverei beside the contracted conditional, and a
    // single future
    {"Type72Conditional", ConjugateFuture, "ribev", 72, 2, "", 0, 0, 0,
     "ribeverei;rib*er*rei/ribeveresti;rib*er*resti/ribeverebbe;rib*er*rebbe/"
     "ribeveremmo;rib*er*remmo/ribevereste;rib*er*reste/ribeverebbero;rib*er*rebbero/"},
    {"Type72Future", ConjugateFuture, "ribev", 72, 2, "", 0, 1, 0,
     "rib*er*rò/rib*er*rai/rib*er*rà/rib*er*remo/rib*er*rete/rib*er*ranno/"},
    // godere: the regular conditional in front, the future alone
    {"Type103Conditional", ConjugateFuture, "god", 103, 2, "", 0, 0, 0,
     "goderei;god*rei/goderesti;god*resti/goderebbe;god*rebbe/goderemmo;god*remmo/"
     "godereste;god*reste/goderebbero;god*rebbero/"},
    {"Type103Future", ConjugateFuture, "god", 103, 2, "", 0, 1, 0,
     "god*rò/god*rai/god*rà/god*remo/god*rete/god*ranno/"},
    {"Type103PresentParticiple", BuildPresentParticiple, "god", 103, 2, "", 0, 0, 0,
     "godente;½gaudente/"},
    // "3d": the future ending is joined without the spelling change
    {"Type12Future", ConjugateFuture, "tagli", 12, 1, "", 0, 1, 0,
     "taglierò/taglierai/taglierà/taglieremo/taglierete/taglieranno/"},
    // the verb's own participle replaces whatever the type's "4a" built; the type's "4b"
    // then works on it, the verb's "4b" adds a marked alternative
    {"OwnParticiple", BuildPastParticiple, "conced", 74, 2, "4a{>concesso}/4b{>*concedito}", 0, 0,
     0, "concesso;concesso;**concedito/"},
    {"OwnParticipleOverType4a", BuildPastParticiple, "chiud", 66, 2, "4a{>chiudito}", 0, 0, 0,
     "chiudito/"},
    // a reflexive participle is marked missing once, in front
    {"ReflexiveParticiple", BuildPastParticiple, "conced", 74, 2, "", 0, 0, 1,
     "_conceduto;conce*sso/"},
    // the infinitive gives back what "0a" replaced and offers "0b"
    {"InfinitiveUndoes0a", BuildInfinitive, "parl", 3, 1, "0a{pàrl>parl}/0b{>parlari}", 0, 0, 0,
     "pàrlare;parlari/"},
    {"PresentParticiple5b", BuildPresentParticiple, "parl", 3, 1, "5b{>parlevole}", 0, 0, 0,
     "parlante;parlevole/"},
    {"PresentParticiple5a", BuildPresentParticiple, "parl", 3, 1, "5a{nte>ntino}", 0, 0, 0,
     "parlantino/"},
    {"ReflexivePresentParticiple", BuildPresentParticiple, "lav", 3, 1, "", 0, 0, 1, "lavantesi/"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ItaRoutine, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RoutineCase>& info) {
                             return std::string(info.param.name);
                         });

// The infinitive's ending: "rre" from the flag (one "r" before "si"), "are" for fare's
// types whatever their class, the class's own otherwise.
TEST(ItaInfinitive, EndingFromFlagTypeAndClass) {
    const struct {
        const char* stem;
        int type;
        int conjugationClass;
        int stemFlag;
        int reflexive;
        const char* expected;
    } cases[] = {
        {"po", 122, 2, 1, 0, "porre/"},  {"po", 122, 2, 1, 1, "porsi/"},
        {"f", 22, 2, 0, 0, "fare/"},     {"f", 22, 2, 0, 1, "farsi/"},
        {"lav", 3, 1, 0, 1, "lavarsi/"}, {"cred", 4, 2, 0, 1, "credersi/"},
        {"fin", 6, 3, 0, 0, "finire/"},
    };
    for (const auto& c : cases) {
        TVerbRecord rec;
        rec.Language = 4;
        rec.Verb = c.stem;
        rec.VerbType = static_cast<uint8_t>(c.type);
        rec.ConjugationClass = static_cast<uint8_t>(c.conjugationClass);
        rec.StemFlag = static_cast<uint8_t>(c.stemFlag);
        rec.Reflexive = static_cast<uint8_t>(c.reflexive);
        EXPECT_EQ(BuildInfinitive(rec), c.expected) << c.stem;
    }
}

}  // namespace
