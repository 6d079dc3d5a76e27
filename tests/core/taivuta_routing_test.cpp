// The routing of a tense index to an operation with its flags, for every row and exception
// of the index tables and every language that numbers its own tenses. Each row gives the
// module calls in order: "<op>[Variant,SubTense,Compound] <verb>" ("Cl" = classification).
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/con_triv.h"
#include "core/taivuta.h"
#include "core/taivuta_internal.h"
#include "taivuta_recorder.h"

namespace routing_test {
namespace {

using con_triv::OptEspSubjImperfecto;

// calls is the expected log joined with " | ", empty when no module may be called. probe names an
// option byte whose value each logged call shows.
struct RouteCase {
    uint8_t language;
    uint16_t tense;
    const char* calls;
    uint8_t* probe = nullptr;
};

// Names a case in failure messages by language and index.
std::ostream& operator<<(std::ostream& os, const RouteCase& c) {
    return os << "language " << int(c.language) << " index " << c.tense;
}

class Routing : public RecordingModules, public ::testing::WithParamInterface<RouteCase> {};

// Record has already cleared the log, so only the calls made by GetTenseForms are compared. The
// result is checked to be non-empty exactly when some call is expected.
TEST_P(Routing, CallsTheOperationWithItsFlags) {
    const RouteCase& c = GetParam();
    const lexano::TVerbRecord rec = Record(c.language);
    Rec().probe = c.probe;
    const std::string forms = Taivuta::GetTenseForms(rec, c.tense);
    EXPECT_EQ(Log(), c.calls);
    EXPECT_EQ(forms.empty(), std::string(c.calls).empty());
}

// Language 99 is served with the flags as set by nearly every dispatcher: it shows the
// shared rows.
const RouteCase kSharedRows[] = {
    {99, 0, "Pres[0,0,0] v"},
    {99, 1, "Pres[1,0,0] v"},
    {99, 2, "Past[0,0,0] v"},
    {99, 3, "Past[1,0,0] v"},
    {99, 4, "Pret[0,0,0] v"},
    {99, 5, "Fut[0,1,0] v"},
    {99, 6, "Fut[1,1,0] v"},
    {99, 7, "Fut[0,0,0] v"},
    {99, 8, "Imp[0,0,0] v"},
    {9, 9, "Plup[0,0,0] v"},
    {99, 10, "Pres[0,0,1] v"},
    {99, 11, "Pres[1,0,1] v"},
    {99, 12, "Past[0,0,1] v"},
    {99, 13, "Past[1,0,1] v"},
    {99, 14, "Pret[0,0,1] v"},
    {99, 15, "Fut[0,1,1] v"},
    {99, 16, "Fut[1,1,1] v"},
    {99, 17, "Fut[0,0,1] v"},
    {99, 18, ""},
    {99, 19, ""},
    {99, 20, "Inf[0,0,0] v"},
    {1, 21, "Ger[0,0,0] v"},
    {99, 22, "PP[0,0,0] v"},
    {3, 23, "PrP[0,0,0] v"},
    {99, 24, ""},
    {99, 25, ""},
    {99, 26, ""},
    {99, 27, ""},
    {99, 28, ""},
    {99, 29, ""},
    {99, 30, "Inf[0,0,1] v"},
    {99, 33, ""},
    {99, 245, ""},
    {99, 65535, ""},
    // The compound gerund and present participle built by the core.
    {1, 31, "PP[0,0,1] v | Cl haber | Ger[0,0,1] haber"},
    {3, 32, "PrP[0,0,1] v | PP[0,0,1] v | Cl avoir | PrP[0,0,1] avoir"},
};
// Indices 0 to 9 are simple tenses and 10 to 17 repeat them with Compound 1. Other indices up to
// 65535 give nothing for language 99. Index 31 of language 1 shows a core-built compound: the
// verb's past participle, then classification of "haber", then that auxiliary's gerund.
INSTANTIATE_TEST_SUITE_P(Shared, Routing, ::testing::ValuesIn(kSharedRows));

const RouteCase kExceptions[] = {
    // 10 and 11: the compound preterite of language 2 is the auxiliary's present.
    {2, 10, "PP[0,0,0] v | Cl ter | Pres[0,0,0] ter"},
    {2, 11, "PP[1,0,0] v | Cl ter | Pres[1,0,0] ter"},
    {2, 14, "PP[0,0,0] v | Cl ter | Pres[0,0,0] ter"},
    // 18: compound pluperfect, then the extra forms replace it or keep it.
    {2, 18, "PP[0,0,1] v | Cl ter | Pret[0,0,1] ter | Ext[0,0,0] v"},
    {29, 18, "Plup[0,0,1] v"},
    // 19.
    {1, 19, ""},
    {2, 19, "PP[0,0,1] v | Cl ter | Pret[0,0,1] ter"},
    {9, 19, "Plup[0,0,1] v"},
    {10, 19, "Ext[1,0,0] v"},
    {83, 19, "Imp[0,0,1] v"},
    // 20 and 22.
    {9, 20, "Dict[0,0,0] v"},
    {10, 22,
     "PPn1[0,0,0] v | PPn2[0,0,0] v | PPn3[0,0,0] v | PPn1[1,0,0] v | PPn2[1,0,0] v | "
     "PPn3[1,0,0] v"},
    {11, 22, "Ext[0,0,0] v"},
    // 4, 9, 14 and 24 to 29 of language 10.
    {10, 4, "Cond[1,0,0] v"},
    {10, 9, "Imp[1,0,0] v"},
    {10, 14, "PPn2[1,0,1] v | Cl olla | Cond[1,0,1] olla"},
    {10, 24, "PPn2[0,0,1] v | Cl olla | Imp[0,0,1] olla"},
    {10, 25, "PPn2[1,0,1] v | Cl olla | Imp[1,0,1] olla"},
    {10, 26, "Ext[0,0,0] v o2 | Ext[0,0,0] v o7 | Ext[1,0,0] v o2", &con_triv::OptSuoInfinitive2},
    {10, 27,
     "Ext[0,0,0] v o2 | Ext[0,0,0] v o3 | Ext[0,0,0] v o4 | Ext[0,0,0] v o5 | "
     "Ext[0,0,0] v o6 | Ext[0,0,0] v o7 | Ext[1,0,0] v o7",
     &con_triv::OptSuoInfinitive3},
    {10, 28, "Ext[0,0,0] v o1 | Ext[0,0,0] v o8", &con_triv::OptSuoInfinitive4},
    {10, 29, "Ext[0,0,0] v"},
    // 24 to 28 of language 9.
    {9, 24, "Pret[1,0,0] v"},
    {9, 25, "Plup[1,0,0] v"},
    {9, 26, "Pret[1,0,1] v"},
    {9, 27, "Plup[1,0,1] v"},
    {9, 28, "Imp[0,0,1] v"},
    {9, 29, ""},
    // 25 to 28 of language 1: the past variant with the imperfect subjunctive forced.
    {1, 25, "Pret[1,0,0] v o0", &OptEspSubjImperfecto},
    {1, 26, "Pret[1,0,0] v o3", &OptEspSubjImperfecto},
    {1, 27, "PP[1,0,1] v o0 | Cl haber | Pret[1,0,1] haber o0", &OptEspSubjImperfecto},
    {1, 28, "PP[1,0,1] v o3 | Cl haber | Pret[1,0,1] haber o3", &OptEspSubjImperfecto},
    // 25 to 27 of language 5, 28 of language 2, 27 to 29 of language 11.
    {5, 25, "Pres[1,0,0] v"},
    {5, 26, "PP[0,0,0] v"},
    {5, 27, "Inf[0,0,0] v"},
    {2, 28, "PP[0,0,1] v | Cl ter | Ext[0,0,1] ter"},
    {11, 27, "Ext[0,0,0] v"},
    {11, 28, "Ext[0,0,0] v"},
    {11, 29, "Ext[0,0,0] v"},
    // 31 to 33.
    {50, 31, "Ger[0,0,1] v"},
    {83, 32, "PP[0,0,1] v"},
    {87, 32, "PP[0,0,1] v"},
    {96, 32, "PP[0,0,1] v"},
    {83, 33, "PrP[0,0,1] v"},
    {9, 33, "Inf[0,0,0] v"},
    {9, 244, "Inf[0,0,0] v"},
    {9, 245, ""},
};
// The probed rows show forced option values. Language 1 at 25 logs o0 although SetUp set 1.
// Language 10 at 26 shows OptSuoInfinitive2 moving through 2 and 7 across successive extra-form
// calls.
INSTANTIATE_TEST_SUITE_P(Exceptions, Routing, ::testing::ValuesIn(kExceptions));

// The languages that number their own tenses; numbers outside what a module knows (below
// its base, or between its ranges) never reach it.
const RouteCase kByNumber[] = {
    {31, 0, ""},
    {31, 20, "Inf[0,0,0] v"},
    {31, 30, "Inf[0,0,1] v"},
    {31, 31, "Tur#1.1.31[0,0,0] v"},
    {31, 32, "Tur#1.2.32[0,0,0] v"},
    {31, 34, "Tur#1.4.34[0,0,0] v"},
    {31, 35, "Tur#2.1.35[0,0,0] v"},
    {31, 146, "Tur#29.4.146[0,0,0] v"},
    {31, 244, "Tur#54.2.244[0,0,0] v"},
    {31, 245, ""},
    {47, 20, "Inf[0,0,0] v"},
    {47, 33, ""},
    {47, 40, ""},
    {47, 41, "Idx#1[0,0,0] v"},
    {47, 66, "Idx#26[0,0,0] v"},
    {47, 67, ""},
    {47, 101, ""},
    {47, 140, ""},
    {47, 141, "Idx#1[0,0,1] v"},
    {47, 166, "Idx#26[0,0,1] v"},
    {47, 167, ""},
    {49, 142, "Idx#2[0,0,1] v"},
    {50, 44, "Idx#4[0,0,0] v"},
    {50, 45, ""},
    {50, 144, "Idx#4[0,0,1] v"},
    {50, 145, ""},
    {56, 40, ""},
    {56, 41, "Idx#1[0,0,0] v"},
    {56, 48, "Idx#8[0,0,0] v"},
    {56, 49, ""},
    {76, 40, ""},
    {76, 99, ""},
    {76, 100, "Idx#0[0,0,0] v"},
    {76, 109, "Idx#9[0,0,0] v"},
    {76, 110, ""},
    {76, 121, "Idx#21[0,0,0] v"},
    {97, 100, ""},
    {97, 101, "Idx#1[0,0,0] v"},
    {97, 104, "Idx#4[0,0,0] v"},
    {97, 105, ""},
    {97, 114, "Idx#14[0,0,0] v"},
    {97, 122, "Idx#22[0,0,0] v"},
    {97, 123, ""},
    {103, 99, ""},
    {103, 100, "Idx#0[0,0,0] v"},
    {103, 112, "Idx#12[0,0,0] v"},
    {103, 113, ""},
    {110, 20, ""},
    {110, 99, ""},
    {110, 100, "Idx#0[0,0,0] v"},
    {110, 111, "Idx#11[0,0,0] v"},
    {110, 112, ""},
};
// Language 31 splits the index into group and variant: 146 - 31 = 115 gives group 115 / 4 + 1 = 29
// and variant 115 % 4 + 1 = 4. 244 gives 54.2. Other languages pass an offset: language 47 sends
// 41 to 66 as 1 to 26, and 141 to 166 as the same numbers with Compound 1.
INSTANTIATE_TEST_SUITE_P(ByNumber, Routing, ::testing::ValuesIn(kByNumber));

using RouteResults = RecordingModules;

// For language 5, the core adds fixed text and per-person particles to the module's fields. A
// reflexive verb given by a fixed output keeps the same result. For languages 10 and 11, single
// fields of the five extra forms are picked and repeated: index 27 of language 10 repeats field 3
// seven times.
TEST_F(RouteResults, ComposedIndicesBuildTheirFields) {
    EXPECT_EQ(Taivuta::GetTenseForms(Record(5), 25),
              "o så Presv1/o så Presv2/o så Presv3/o så Presv4/o så Presv5/o så Presv6/");
    EXPECT_EQ(Taivuta::GetTenseForms(Record(5), 26),
              "am så fi PP+v/ai så fi PP+v/are så fi PP+v/avem så fi PP+v/aveTi så fi PP+v/"
              "au så fi PP+v/");
    Rec().verbs["a ruga"].output = "a ruga/";
    EXPECT_EQ(Taivuta::GetTenseForms(Record(5, 0, 0, "a ruga"), 27),
              "oi ruga/îi ruga/a ruga/om ruga/îTi ruga/or ruga/");
    // A reflexive verb loses its pronoun with the particle.
    Rec().verbs["a se ruga"].output = "a se ruga/";
    Rec().verbs["a se ruga"].reflexive = 1;
    EXPECT_EQ(Taivuta::GetTenseForms(Record(5, 0, 0, "a se ruga"), 27),
              "oi ruga/îi ruga/a ruga/om ruga/îTi ruga/or ruga/");

    EXPECT_EQ(Taivuta::GetTenseForms(Record(10), 22), "PPn1+v/PPn2+v/PPn3+v/PPn1+v/PPn2+v/PPn3+v/");
    EXPECT_EQ(Taivuta::GetTenseForms(Record(10), 26), "Ext+v2/Ext+v2/Ext+v2/");
    EXPECT_EQ(Taivuta::GetTenseForms(Record(10), 27),
              "Ext+v3/Ext+v3/Ext+v3/Ext+v3/Ext+v3/Ext+v3/Ext+v3/");
    EXPECT_EQ(Taivuta::GetTenseForms(Record(10), 28), "Ext+v4/Ext+v4/");
    EXPECT_EQ(Taivuta::GetTenseForms(Record(10), 29), "Ext+v5/");
    EXPECT_EQ(Taivuta::GetTenseForms(Record(11), 27), "Ext+v2/");
    EXPECT_EQ(Taivuta::GetTenseForms(Record(11), 22), "Ext+v3/");

    // 18: the extra forms replace the pluperfect of language 2 and keep that of 29.
    EXPECT_EQ(Taivuta::GetTenseForms(Record(2), 18), "Ext+v1/Ext+v2/Ext+v3/Ext+v4/Ext+v5/");
    EXPECT_EQ(Taivuta::GetTenseForms(Record(29), 18),
              "Plup+v1/Plup+v2/Plup+v3/Plup+v4/Plup+v5/Plup+v6/");
}

// With this rule string on the verb, language 110 prefixes "_" to each field at index 111 but not
// at 105. Language 103 leaves the same index unmarked.
TEST_F(RouteResults, ByNumberResultsAreMarkedOnlyWhereTheLanguageAsks) {
    Rec().verbs["v"].rules = "y11";
    EXPECT_EQ(Taivuta::GetTenseForms(Record(110), 111),
              "_Idx+v1/_Idx+v2/_Idx+v3/_Idx+v4/_Idx+v5/_Idx+v6/");
    EXPECT_EQ(Taivuta::GetTenseForms(Record(110), 105),
              "Idx+v1/Idx+v2/Idx+v3/Idx+v4/Idx+v5/Idx+v6/");
    EXPECT_EQ(Taivuta::GetTenseForms(Record(103), 111),
              "Idx+v1/Idx+v2/Idx+v3/Idx+v4/Idx+v5/Idx+v6/");
}

// Index 19 takes its route from CurrentLanguage and its operations from the record's language.
// With CurrentLanguage 1, no call is made at all.
TEST_F(RouteResults, IndexNineteenGoesByTheLanguageOfTheRequest) {
    // A record of language 29 while the request is for language 9: 9's route, 29's dispatcher.
    lexano::TVerbRecord rec = Record(29);
    con_triv::CurrentLanguage = 9;
    Taivuta::GetTenseForms(rec, 19);
    EXPECT_EQ(Log(), "Plup[0,0,1] v");

    ClearLog();
    rec = Record(9);
    con_triv::CurrentLanguage = 1;
    EXPECT_EQ(Taivuta::GetTenseForms(rec, 19), "");
    EXPECT_EQ(Log(), "");
}

// Forced options are checked after normal returns and after a module throws. The Ext throw is
// raised in both index 26 and index 28 of language 10.
TEST_F(RouteResults, ForcedOptionsAreRestoredOnEveryWayOut) {
    Taivuta::Inflect(1, 25, "v", false);
    Taivuta::Inflect(1, 28, "v", false);
    EXPECT_EQ(con_triv::OptEspSubjImperfecto, 1);
    Taivuta::Inflect(10, 27, "v", false);
    EXPECT_EQ(con_triv::OptSuoInfinitive3, 2);

    Rec().throwIn = "Pret";
    EXPECT_THROW(Taivuta::Inflect(1, 26, "v", false), std::runtime_error);
    EXPECT_EQ(con_triv::OptEspSubjImperfecto, 1);
    Rec().throwIn = "Ext";
    EXPECT_THROW(Taivuta::Inflect(10, 26, "v", false), std::runtime_error);
    EXPECT_EQ(con_triv::OptSuoInfinitive2, 2);
    EXPECT_THROW(Taivuta::Inflect(10, 28, "v", false), std::runtime_error);
    EXPECT_EQ(con_triv::OptSuoInfinitive4, 1);
}

}  // namespace
}  // namespace routing_test
