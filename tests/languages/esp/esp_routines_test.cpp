// Spanish tense routines called directly on a record: the verb's own rule codes (which the
// shipped verb list uses only in part), types whose behaviour no shipped verb shows, and
// records at the edges (empty and one-letter stems, every type).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/con_triv.h"
#include "core/verb_record.h"
#include "languages/romance/esp/taiv_esp.h"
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

class EspRoutine : public ::testing::TestWithParam<RoutineCase> {
protected:
    routine_case::Options pins_{{&con_triv::OptEspVoseo, 0},
                                {&con_triv::OptEspSubjImperfecto, 1},
                                {&con_triv::OptEspSubjFuturo, 1}};
};

TVerbRecord Record(const char* stem, int type, int conjugationClass, const char* own, int variant) {
    TVerbRecord rec;
    rec.Language = 1;
    rec.Verb = stem;
    rec.VerbType = static_cast<uint8_t>(type);
    rec.ConjugationClass = static_cast<uint8_t>(conjugationClass);
    rec.RuleString = own;
    rec.Variant = static_cast<uint8_t>(variant);
    return rec;
}

TEST_P(EspRoutine, Forms) {
    const RoutineCase& c = GetParam();
    EXPECT_EQ(c.op(Record(c.stem, c.type, c.conjugationClass, c.own, c.variant)), c.expected);
}

const RoutineCase kCases[] = {
    // the verb's own "1a" replaces in the stressed persons of both moods, without a marker
    {"own 1a indicative", Taiv_esp::ConjugatePresent, "lov", 5, 1, "1a{o>ue}", 0,
     "luevo/luevas/lueva/lovamos/lováis/luevan/"},
    {"own 1a subjunctive", Taiv_esp::ConjugatePresent, "lov", 5, 1, "1a{o>ue}", 1,
     "lueve/lueves/lueve/lovemos/lovéis/lueven/"},
    // the verb's own infinitive replacement and added alternative
    {"own 0a", Taiv_esp::BuildInfinitive, "habl", 5, 1, "0a{ar>ár}", 0, "hablár/"},
    {"own 0b", Taiv_esp::BuildInfinitive, "habl", 5, 1, "0b{>hablare}", 0, "hablar;hablare/"},
    // the own participle "4a" replaces the whole participle, "4b" adds a second one
    {"own 4a", Taiv_esp::BuildPastParticiple, "mor", 26, 3, "4a{>muerto}", 0, "*muerto/"},
    {"own 4b", Taiv_esp::BuildPastParticiple, "imprim", 7, 3, "4b{>impreso}", 0,
     "imprimido;impreso/"},
    // type 103 is conjugated as class 1; its infinitive and second plural imperative keep
    // the class the classifier found
    {"103 present", Taiv_esp::ConjugatePresent, "abr", 103, 3, "", 0,
     "abro/abras/abra/abramos/abráis/abran/"},
    {"103 conditional", Taiv_esp::ConjugateFuture, "abr", 103, 3, "", 0,
     "abraría/abrarías/abraría/abraríamos/abraríais/abrarían/"},
    {"103 infinitive", Taiv_esp::BuildInfinitive, "abr", 103, 3, "", 0, "abrir/"},
    {"103 imperative", Taiv_esp::ConjugateImperative, "abr", 103, 3, "", 0,
     "/abra/abre/abremos/abrid/abren/"},
    // type 106 hides the stem's last letter from the spelling rules of the present only
    {"106 present", Taiv_esp::ConjugatePresent, "busc", 106, 1, "", 1,
     "busce/busces/busce/buscemos/buscéis/buscen/"},
    {"106 preterite", Taiv_esp::ConjugatePreterite, "busc", 106, 1, "", 0,
     "+busqué/buscaste/buscó/buscamos/buscasteis/buscaron/"},
    // type 105: the regular forms first; a stem in "ed" also offers "ied"
    {"105 present", Taiv_esp::ConjugatePresent, "ped", 105, 3, "", 0,
     "pedo;*pido;piedo/pedes;*pides;piedes/pede;*pide;piede/pedimos/pedís/peden;*piden;pieden/"},
    {"105 preterite", Taiv_esp::ConjugatePreterite, "ped", 105, 3, "", 0,
     "pedí/pediste/*pidió;pedió/pedimos/pedisteis/*pidieron;pedieron/"},
    {"105 gerund", Taiv_esp::BuildGerund, "ped", 105, 3, "", 0, "*pidiendo;pediendo/"},
    // type 32 with the stem 'aberr' offers the "i" beside the "y"
    {"32 aberr", Taiv_esp::ConjugatePresent, "aberr", 32, 1, "", 0,
     "*abyerro;*abierro/*abyerras;*abierras/*abyerra;*abierra/aberramos/aberráis/"
     "*abyerran;*abierran/"},
    // type 21 with a longer stem than 'd': the accented alternatives
    {"21 longer stem", Taiv_esp::ConjugatePreterite, "red", 21, 1, "", 0,
     "*redi;*redí/*rediste/*redio;*redió/*redimos/*redisteis/*redieron/"},
    // type 4 with the stem 'ten' keeps its second singular imperative unaccented
    {"4 ten", Taiv_esp::ConjugateImperative, "ten", 4, 2, "", 0,
     "/*ten/*tenga/*tengamos/tened/*tengan/"},
};

INSTANTIATE_TEST_SUITE_P(Cases, EspRoutine, ::testing::ValuesIn(kCases));

// Every routine over every type, with stems too short for the cuts the routines make and
// with a class outside 1 to 3 as a record of the database could bring: each answers a list
// of the right number of fields and reads nothing outside its texts.
TEST(EspRoutineEdges, EveryTypeWithShortStems) {
    const Operation finite[] = {Taiv_esp::ConjugatePresent, Taiv_esp::ConjugatePast,
                                Taiv_esp::ConjugatePreterite, Taiv_esp::ConjugateFuture,
                                Taiv_esp::ConjugateImperative};
    const Operation nominal[] = {Taiv_esp::BuildInfinitive, Taiv_esp::BuildGerund,
                                 Taiv_esp::BuildPastParticiple};
    for (const char* stem : {"", "a", "ü", "c", "gu"}) {
        for (int type = 0; type <= 110; ++type) {
            for (int cls = 0; cls <= 3; ++cls) {
                for (int variant = 0; variant <= 1; ++variant) {
                    for (int sub = 0; sub <= 1; ++sub) {
                        for (int reflexive = 0; reflexive <= 1; ++reflexive) {
                            TVerbRecord rec = Record(stem, type, cls, "", variant);
                            rec.SubTense = static_cast<uint8_t>(sub);
                            rec.Reflexive = static_cast<uint8_t>(reflexive);
                            rec.StemFlag = static_cast<uint8_t>(cls & 1);
                            for (Operation op : finite)
                                ASSERT_EQ(con_triv::FieldCount(op(rec)), 6) << stem << " " << type;
                            for (Operation op : nominal)
                                ASSERT_EQ(con_triv::FieldCount(op(rec)), 1) << stem << " " << type;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
