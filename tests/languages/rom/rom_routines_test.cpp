// Romanian tense routines called directly on a record: keys no shipped verb shows, the
// verb's own rule strings, and records at the edges (empty and one-letter stems, every type).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/con_triv.h"
#include "core/verb_record.h"
#include "languages/romance/rom/taiv_rom.h"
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
    const char* expected;
};

void PrintTo(const RoutineCase& c, std::ostream* os) {
    routine_case::PrintName(c, os);
}

TVerbRecord Record(const char* stem, int type, int conjugationClass, const char* own = "") {
    TVerbRecord rec;
    rec.Language = 5;
    rec.Verb = stem;
    rec.VerbType = static_cast<uint8_t>(type);
    rec.ConjugationClass = static_cast<uint8_t>(conjugationClass);
    rec.RuleString = own;
    return rec;
}

class RomRoutine : public ::testing::TestWithParam<RoutineCase> {};

TEST_P(RomRoutine, Forms) {
    const RoutineCase& c = GetParam();
    TVerbRecord rec = Record(c.stem, c.type, c.conjugationClass, c.own);
    rec.Variant = static_cast<uint8_t>(c.variant);
    EXPECT_EQ(c.op(rec), c.expected);
}

const RoutineCase kCases[] = {
    // "1w2": the last two letters stay out of the stem change, so only the first å opens
    {"SetAsideLetters", &Taiv_Rom::ConjugatePresent, "cåsåt", 98, 1, "", 0,
     "c+asåt/+c+asåTi/c+asåtå/cåsåtåm/cåsåtaTi/c+asåtå/"},
    // "1w" asking for more letters than the stem has sets the whole stem aside
    {"SetAsideBeyondTheStem", &Taiv_Rom::ConjugatePresent, "å", 98, 1, "", 0,
     "å/åi/åå/ååm/åaTi/åå/"},
    // "1m1": the "-ez" forms beside the plain ones; the subjunctive in "-eze"
    {"EzAlternatives", &Taiv_Rom::ConjugatePresent, "înot", 112, 1, "", 0,
     "înot;înotez/+înoTi;înotezi/înotå;înoteazå/înotåm/înotaTi/înotå;înoteazå/"},
    {"EzAlternativesSubjunctive", &Taiv_Rom::ConjugatePresent, "înot", 112, 1, "", 1,
     "înot;înotez/+înoTi;înotezi/înote;înoteze/înotåm/înotaTi/înote;înoteze/"},
    // type 31: the form without "ån" as an archaic alternative in persons 1, 2, 3 and 6
    {"ArchaicWithoutAn", &Taiv_Rom::ConjugatePresent, "mânc", 31, 1, "", 0,
     "m*ånânc;½m*ânc/m*ånânci;½m*ânci/m*ånâncå;½m*âncå/mâncåm/mâncaTi/m*ånâncå;½m*âncå/"},
    // the subjunctive third persons built in for types 46, 47 and 48
    {"Subjunctive46", &Taiv_Rom::ConjugatePresent, "apås", 46, 1, "", 1,
     "apås/ap*eSi/ap+*ese/apåsåm/apåsaTi/ap+*ese/"},
    {"Subjunctive48", &Taiv_Rom::ConjugatePresent, "plec", 48, 1, "", 1,
     "plec/pleci/plece/plecåm/plecaTi/plece/"},
    // the verb's own alternatives: 1a on person 1, 2b replacing person 2, 1f on person 6
    {"OwnPresent", &Taiv_Rom::ConjugatePresent, "cânt", 1, 1, "1a{t>tu}/2b{+cânTi>cânTi}/1f{å>e}", 0,
     "cânt;cântu/cânTi/cântå/cântåm/cântaTi/cântå;cânte/"},
    {"OwnSubjunctive", &Taiv_Rom::ConjugatePresent, "cânt", 1, 1, "1g{e>ea}", 1,
     "cânt/+cânTi/cânte;cântea/cântåm/cântaTi/cânte;cântea/"},
    {"OwnImperfect", &Taiv_Rom::ConjugatePast, "cânt", 1, 1, "1i{a>ea}", 0,
     "cântam;cânteam/cântai;cânteai/cânta;cântea/cântam;cânteam/cântaTi;cânteaTi/cântau;cânteau/"},
    {"OwnPreterite", &Taiv_Rom::ConjugatePreterite, "cânt", 1, 1, "1j{ai>ui}/1o{a>u}", 0,
     "cântai;cântui/cântaSi;cântuSi/cântå/cântaråm;cânturåm/cântaråTi;cânturåTi/cântarå;cânturå/"},
    {"OwnParticiple", &Taiv_Rom::BuildPastParticiple, "cânt", 1, 1, "4a{>cântit}/4b{>cântut}", 0,
     "*cântit;*cântut/"},
    {"OwnInfinitive", &Taiv_Rom::BuildInfinitive, "cânt", 1, 1, "0b{>cântare}", 0,
     "a cânta;cântare/"},
    {"OwnGerund", &Taiv_Rom::BuildGerund, "cânt", 1, 1, "1l{ând>ind}", 0, "cântând;cântind/"},
    {"OwnImperative", &Taiv_Rom::ConjugateImperative, "cânt", 1, 1, "1h{å>a}", 0,
     "/cântå;cânta///cântaTi//"},
    // the preterite third singular of type 10 and of a class-5 verb
    {"Preterite10", &Taiv_Rom::ConjugatePreterite, "veghe", 10, 1, "", 0,
     "vegheai/vegheaSi/veghe+/veghearåm/veghearåTi/veghearå/"},
    // the archaic past of a class-3 verb turns the participle's "u" into "e"
    {"ArchaicClass3", &Taiv_Rom::ConjugatePast, "cer", 104, 3, "", 1,
     "½cerere;½cereru;½cererim/½cereri/½cerere;½cererim/½cererem;½cereremu/½cereret/"
     "½cerere;½cererim/"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RomRoutine, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every type on stems that no cut may run past: the empty stem, one letter ('f' of fi), a
// participle without letters. Each routine still answers its number of fields.
TEST(RomRoutineEdges, EveryTypeOnShortStems) {
    const Operation finite[] = {&Taiv_Rom::ConjugatePresent, &Taiv_Rom::ConjugatePast,
                                &Taiv_Rom::ConjugatePreterite, &Taiv_Rom::ConjugateFuture,
                                &Taiv_Rom::ConjugateImperative};
    const Operation nominal[] = {&Taiv_Rom::BuildPastParticiple, &Taiv_Rom::BuildInfinitive,
                                 &Taiv_Rom::BuildGerund};
    for (const char* stem : {"", "f", "å"}) {
        for (int type = 0; type <= 150; ++type) {
            for (int cls = 0; cls <= 5; ++cls) {
                for (int flags = 0; flags < 4; ++flags) {
                    TVerbRecord rec = Record(stem, type, cls);
                    rec.Variant = static_cast<uint8_t>(flags & 1);
                    rec.Compound = static_cast<uint8_t>(flags >> 1);
                    rec.SubTense = 1;
                    for (Operation op : finite) {
                        const std::string forms = op(rec);
                        if (!forms.empty()) {
                            EXPECT_EQ(con_triv::FieldCount(forms), 6) << stem << " " << type;
                        }
                    }
                    for (Operation op : nominal)
                        EXPECT_EQ(con_triv::FieldCount(op(rec)), 1) << stem << " " << type;
                }
            }
        }
    }
}

TEST(RomRoutineEdges, CompoundWithVariantIsEmptyWhereNoSuchTense) {
    TVerbRecord rec = Record("cânt", 1, 1);
    rec.Compound = 1;
    rec.Variant = 1;
    EXPECT_EQ(Taiv_Rom::ConjugatePast(rec), "");
    EXPECT_EQ(Taiv_Rom::ConjugateFuture(rec), "");
    EXPECT_EQ(Taiv_Rom::ConjugatePresent(rec), "fi cântat/fi cântat/fi cântat/fi cântat/fi cântat/fi cântat/");
}

}  // namespace
