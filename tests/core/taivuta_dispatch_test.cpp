// The operation dispatchers: one row per way a dispatcher serves a language (who builds the
// compound, which routine runs with which flags), then the post-processing of each.
#include <gtest/gtest.h>

#include "core/con_triv.h"
#include "core/taivuta.h"
#include "core/taivuta_internal.h"
#include "taivuta_recorder.h"

namespace routing_test {
namespace {

using Taivuta::Op;

// Each row gives an operation, the record's language, variant and compound flags, and the log of
// calls the dispatcher must make, with "" meaning no call at all.
struct DispatchCase {
    Op op;
    uint8_t language;
    uint8_t variant;
    uint8_t compound;
    const char* calls;
};

// This lets gtest print a readable parameter when a row fails.
std::ostream& operator<<(std::ostream& os, const DispatchCase& c) {
    return os << "op " << int(c.op) << " language " << int(c.language) << " V" << int(c.variant)
              << " C" << int(c.compound);
}

class Dispatchers : public RecordingModules, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(Dispatchers, ServeTheLanguageAsItsKindSays) {
    const DispatchCase& c = GetParam();
    // RunOperation picks the dispatcher for the op. Log() then joins each recorded call with " |
    // ", writing every call as routine[variant,subtense,compound] and the verb it ran on.
    Taivuta::RunOperation(c.op, Record(c.language, c.variant, c.compound));
    EXPECT_EQ(Log(), c.calls);
}

// Language 10 builds its compound over the numbered participle PPn2 and "olla". Language 91's
// variant runs PresV. Language 5 answers a compound request with its plain present, and language
// 31 runs nothing.
const DispatchCase kPresent[] = {
    {Op::Present, 1, 0, 0, "Pres[0,0,0] v"},
    {Op::Present, 1, 1, 1, "PP[1,0,1] v | Cl haber | Pres[1,0,1] haber"},
    {Op::Present, 21, 1, 1, "PP[1,0,1] v | Cl ha | Pres[1,0,1] ha"},
    {Op::Present, 2, 0, 0, "Pres[0,0,0] v"},
    {Op::Present, 2, 0, 1, ""},
    {Op::Present, 5, 1, 1, "Pres[1,0,1] v"},
    {Op::Present, 10, 0, 1, "PPn2[0,0,1] v | Cl olla | Pres[0,0,1] olla"},
    {Op::Present, 67, 0, 1, "PP[0,0,1] v | Cl hê | Pres[0,0,1] hê"},
    {Op::Present, 33, 1, 1, ""},
    {Op::Present, 33, 0, 1, "Pres[0,0,1] v"},
    {Op::Present, 35, 1, 0, ""},
    {Op::Present, 38, 0, 1, "Pres[0,0,1] v"},
    {Op::Present, 36, 0, 0, ""},
    {Op::Present, 36, 0, 1, "Pres[0,0,1] v"},
    {Op::Present, 91, 1, 0, "PresV[1,0,0] v"},
    {Op::Present, 91, 0, 0, "Pres[0,0,0] v"},
    {Op::Present, 31, 0, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Present, Dispatchers, ::testing::ValuesIn(kPresent));

// In languages 1 and 6, the past variant is served by the preterite routine, for the compound too
// ("Pret[1,0,1] haber"). Language 15 has a plain past only as the variant, and languages 55 and 46
// make no call for the rows shown.
const DispatchCase kPast[] = {
    {Op::Past, 1, 0, 0, "Past[0,0,0] v"},
    {Op::Past, 1, 0, 1, "PP[0,0,1] v | Cl haber | Past[0,0,1] haber"},
    {Op::Past, 1, 1, 0, "Pret[1,0,0] v"},
    {Op::Past, 1, 1, 1, "PP[1,0,1] v | Cl haber | Pret[1,0,1] haber"},
    {Op::Past, 6, 1, 0, "Pret[1,0,0] v"},
    {Op::Past, 55, 0, 1, ""},
    {Op::Past, 12, 0, 1, "PP[0,0,1] v | Cl aere | Past[0,0,1] aere"},
    {Op::Past, 21, 1, 1, "PP[1,0,1] v | Cl ha | Past[1,0,1] ha"},
    {Op::Past, 24, 1, 0, ""},
    {Op::Past, 24, 0, 1, "PP[0,0,1] v | Cl hebben | Past[0,0,1] hebben"},
    {Op::Past, 15, 0, 1, ""},
    {Op::Past, 15, 1, 0, "Past[1,0,0] v"},
    {Op::Past, 10, 0, 1, "PPn2[0,0,1] v | Cl olla | Past[0,0,1] olla"},
    {Op::Past, 36, 1, 0, ""},
    {Op::Past, 91, 1, 1, "Past[1,0,1] v"},
    {Op::Past, 46, 0, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Past, Dispatchers, ::testing::ValuesIn(kPast));

// Language 2's compound variant runs the present of "ter" with the compound flag cleared
// ([1,0,0]). Its plain preterite, like those of 3 and 6, sets subtense to 1. Language 3's compound
// carries that subtense through to "avoir".
const DispatchCase kPreterite[] = {
    {Op::Preterite, 1, 1, 0, ""},
    {Op::Preterite, 1, 0, 0, "Pret[0,0,0] v"},
    {Op::Preterite, 1, 0, 1, "PP[0,0,1] v | Cl haber | Pret[0,0,1] haber"},
    {Op::Preterite, 16, 0, 1, "PP[0,0,1] v | Cl tener | Pret[0,0,1] tener"},
    {Op::Preterite, 2, 1, 1, "PP[1,0,0] v | Cl ter | Pres[1,0,0] ter"},
    {Op::Preterite, 2, 0, 0, "Pret[0,1,0] v"},
    {Op::Preterite, 2, 1, 0, ""},
    {Op::Preterite, 3, 0, 0, "Pret[0,1,0] v"},
    {Op::Preterite, 3, 0, 1, "PP[0,1,1] v | Cl avoir | Pret[0,1,1] avoir"},
    {Op::Preterite, 3, 1, 0, ""},
    {Op::Preterite, 7, 0, 1, "PP[0,1,1] v | Cl haver | Pret[0,1,1] haver"},
    {Op::Preterite, 5, 0, 1, ""},
    {Op::Preterite, 33, 0, 0, "Pret[0,0,0] v"},
    {Op::Preterite, 6, 0, 0, "Pret[0,1,0] v"},
    {Op::Preterite, 6, 0, 1, ""},
    {Op::Preterite, 12, 0, 1, ""},
    {Op::Preterite, 44, 1, 0, "Pret[1,0,0] v"},
    {Op::Preterite, 9, 1, 1, "Pret[1,0,1] v"},
    {Op::Preterite, 39, 1, 0, ""},
    {Op::Preterite, 40, 0, 1, "Pret[0,0,1] v"},
    {Op::Preterite, 20, 0, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Preterite, Dispatchers, ::testing::ValuesIn(kPreterite));

// The future sets subtense to 1, and the variant in languages 1 and 6 runs the preterite instead.
// Language 6's compound ends after classifying "haber". Language 37's compound runs the
// conditional routine, and language 44's variant runs the pluperfect routine.
const DispatchCase kFuture[] = {
    {Op::Future, 1, 0, 0, "Fut[0,1,0] v"},
    {Op::Future, 1, 1, 0, "Pret[1,1,0] v"},
    {Op::Future, 1, 0, 1, "PP[0,0,1] v | Cl haber | Fut[0,1,1] haber"},
    {Op::Future, 6, 0, 1, "PP[0,0,1] v | Cl haber"},
    {Op::Future, 6, 1, 0, "Pret[1,1,0] v"},
    // A fresh compound from the record: the main verb's own call is wasted but made.
    {Op::Future, 3, 0, 1, "Fut[0,1,1] v | PP[0,1,1] v | Cl avoir | Fut[0,1,1] avoir"},
    {Op::Future, 3, 1, 0, ""},
    {Op::Future, 22, 0, 1, "PP[0,0,1] v | Cl haben | Fut[0,1,1] haben"},
    {Op::Future, 9, 0, 1, "PP[0,0,1] v | Fut[0,1,1] v"},
    {Op::Future, 30, 1, 0, ""},
    // An empty auxiliary entry leaves the main verb (typed 0) in the record.
    {Op::Future, 30, 1, 1, "PP[1,0,1] v | Fut[1,1,1] v"},
    {Op::Future, 37, 1, 0, ""},
    {Op::Future, 37, 1, 1, "Cond[1,1,1] v"},
    {Op::Future, 38, 1, 0, ""},
    {Op::Future, 39, 1, 0, ""},
    {Op::Future, 44, 1, 0, "Plup[1,1,0] v"},
    {Op::Future, 44, 0, 1, ""},
    {Op::Future, 10, 1, 0, "Fut[1,1,0] v"},
    {Op::Future, 31, 0, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Future, Dispatchers, ::testing::ValuesIn(kFuture));

// Languages 1, 6 and 77 serve the conditional with the future routine and subtense 0, while
// languages 10 and 37 use their own conditional routine. Language 9's compound builds only the
// participle.
const DispatchCase kConditional[] = {
    {Op::Conditional, 1, 0, 0, "Fut[0,0,0] v"},
    {Op::Conditional, 1, 1, 0, ""},
    {Op::Conditional, 1, 0, 1, "PP[0,0,1] v | Cl haber | Fut[0,0,1] haber"},
    {Op::Conditional, 6, 0, 0, "Fut[0,0,0] v"},
    {Op::Conditional, 6, 0, 1, "PP[0,0,1] v | Cl haber"},
    {Op::Conditional, 10, 1, 1, "PPn2[1,0,1] v | Cl olla | Cond[1,0,1] olla"},
    {Op::Conditional, 30, 1, 0, ""},
    {Op::Conditional, 30, 1, 1, "PP[1,0,1] v | Fut[1,0,1] v"},
    {Op::Conditional, 37, 0, 0, "Cond[0,0,0] v"},
    {Op::Conditional, 37, 1, 0, ""},
    {Op::Conditional, 77, 1, 0, "Fut[1,0,0] v"},
    {Op::Conditional, 3, 0, 1, "Fut[0,0,1] v | PP[0,0,1] v | Cl avoir | Fut[0,0,1] avoir"},
    {Op::Conditional, 9, 0, 1, "PP[0,0,1] v"},
    {Op::Conditional, 36, 0, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Conditional, Dispatchers, ::testing::ValuesIn(kConditional));

// Languages 2 and 6 serve the pluperfect with the preterite routine. Language 55 sets variant and
// subtense to 1 on a plain record, and language 1 makes no call.
const DispatchCase kPluperfect[] = {
    {Op::Pluperfect, 2, 0, 1, "PP[0,0,1] v | Cl ter | Pret[0,0,1] ter"},
    {Op::Pluperfect, 2, 0, 0, "Pret[0,0,0] v"},
    {Op::Pluperfect, 2, 1, 0, ""},
    {Op::Pluperfect, 6, 0, 0, "Pret[0,0,0] v"},
    {Op::Pluperfect, 6, 0, 1, ""},
    {Op::Pluperfect, 16, 0, 0, "Plup[0,0,0] v"},
    {Op::Pluperfect, 16, 1, 0, ""},
    {Op::Pluperfect, 9, 1, 1, "Plup[1,0,1] v"},
    {Op::Pluperfect, 44, 1, 0, "Plup[1,0,0] v"},
    {Op::Pluperfect, 55, 0, 0, "Pret[1,1,0] v"},
    {Op::Pluperfect, 1, 0, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Pluperfect, Dispatchers, ::testing::ValuesIn(kPluperfect));

// Language 1 has no compound or variant imperative, while language 10 builds its compound over
// PPn2 and "olla".
const DispatchCase kImperative[] = {
    {Op::Imperative, 1, 0, 0, "Imp[0,0,0] v"},
    {Op::Imperative, 1, 1, 0, ""},
    {Op::Imperative, 1, 0, 1, ""},
    {Op::Imperative, 83, 0, 1, "Imp[0,0,1] v"},
    {Op::Imperative, 83, 1, 0, ""},
    {Op::Imperative, 9, 1, 1, "Imp[1,0,1] v"},
    {Op::Imperative, 10, 0, 1, "PPn2[0,0,1] v | Cl olla | Imp[0,0,1] olla"},
    {Op::Imperative, 11, 0, 0, ""},
    {Op::Imperative, 32, 0, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Imperative, Dispatchers, ::testing::ValuesIn(kImperative));

// Language 91's infinitive comes from its imperative routine, and language 11's past participle
// runs the extra-forms routine. For languages 4 and 3 (gerund) and 3 and 7 (present participle),
// the main verb's own routine runs before the fresh compound, and some compounds stop after the
// classification.
const DispatchCase kNominal[] = {
    {Op::Infinitive, 1, 0, 1, "PP[0,0,1] v | Cl haber | Inf[0,0,1] haber"},
    {Op::Infinitive, 24, 0, 1, "PP[0,0,1] v | Cl hebben | Inf[0,0,1] hebben"},
    {Op::Infinitive, 22, 0, 1, "PP[0,0,1] v | Cl haben | Inf[0,0,1] haben"},
    {Op::Infinitive, 6, 0, 1, ""},
    {Op::Infinitive, 6, 0, 0, "Inf[0,0,0] v"},
    {Op::Infinitive, 5, 0, 1, "Inf[0,0,1] v"},
    {Op::Infinitive, 91, 0, 0, "Imp[0,0,0] v"},
    {Op::Infinitive, 110, 0, 0, ""},
    {Op::Gerund, 1, 0, 1, "PP[0,0,1] v | Cl haber | Ger[0,0,1] haber"},
    {Op::Gerund, 4, 0, 1, "Ger[0,0,1] v | PP[0,0,1] v | Cl avere | Ger[0,0,1] avere"},
    {Op::Gerund, 3, 0, 1, "PP[0,0,1] v | Cl avoir"},
    {Op::Gerund, 38, 0, 1, "Ger[0,0,1] v"},
    {Op::Gerund, 3, 0, 0, ""},
    {Op::PresentParticiple, 3, 0, 0, "PrP[0,0,0] v"},
    {Op::PresentParticiple, 7, 0, 1, "PP[0,0,1] v | Cl haver | PrP[0,0,1] haver"},
    {Op::PresentParticiple, 15, 0, 1, "PP[0,0,1] v | Cl wisan | PrP[0,0,1] wisan"},
    {Op::PresentParticiple, 83, 0, 1, "PrP[0,0,1] v"},
    {Op::PresentParticiple, 1, 0, 1, "PP[0,0,1] v | Cl haber"},
    {Op::PastParticiple, 1, 1, 1, "PP[1,0,1] v"},
    {Op::PastParticiple, 11, 0, 0, "Ext[0,0,0] v"},
    {Op::PastParticiple, 31, 0, 0, ""},
    {Op::ExtraForms, 2, 0, 1, "PP[0,0,1] v | Cl ter | Ext[0,0,1] ter"},
    {Op::ExtraForms, 2, 1, 0, ""},
    {Op::ExtraForms, 6, 0, 1, "Ext[0,0,1] v"},
    {Op::ExtraForms, 6, 1, 0, ""},
    {Op::ExtraForms, 11, 0, 1, ""},
    {Op::ExtraForms, 10, 0, 0, "Ext[0,0,0] v"},
    {Op::ExtraForms, 1, 0, 0, ""},
    {Op::ExtraForms, 29, 0, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Nominal, Dispatchers, ::testing::ValuesIn(kNominal));

using DispatchDetails = RecordingModules;

// The request's language, read from con_triv::CurrentLanguage, decides the steps. Under it, this
// record of language 7 is handled the way language 3 is: the main verb's call comes first, then a
// fresh compound.
TEST_F(DispatchDetails, PresentParticipleStepsGoByTheLanguageOfTheRequest) {
    // A record of language 7 in a request for language 3: 3 neither prepares nor joins but
    // builds a fresh compound.
    const lexano::TVerbRecord rec = Record(7, 0, 1);
    con_triv::CurrentLanguage = 3;
    Taivuta::BuildPresentParticiple(rec);
    EXPECT_EQ(Log(), "PrP[0,0,1] v | PP[0,0,1] v | Cl haver | PrP[0,0,1] haver");
}

// Only language 10 passes the number into its participle routine, as "PPn3", while language 1
// ignores the number.
TEST_F(DispatchDetails, NumberedParticipleGetsItsNumber) {
    const lexano::TVerbRecord numbered = Record(10);
    const lexano::TVerbRecord plain = Record(1);
    Taivuta::BuildPastParticiple(numbered, 3);
    Taivuta::BuildPastParticiple(plain, 3);
    EXPECT_EQ(Log(), "PPn3[0,0,0] v | PP[0,0,0] v");
}

// The given text is kept for languages 29, 76 and 19, the last of these even without a module
// behind it. It is cleared for 1 and 13. No routine runs in any of these cases.
TEST_F(DispatchDetails, ExtraFormsKeepOrClearWhatTheyAreGiven) {
    EXPECT_EQ(Taivuta::BuildExtraForms(Record(29), "a/b/"), "a/b/");
    EXPECT_EQ(Taivuta::BuildExtraForms(Record(76), "a/b/"), "a/b/");
    EXPECT_EQ(Taivuta::BuildExtraForms(Record(1), "a/b/"), "");
    lexano::TVerbRecord withoutModule;
    withoutModule.Language = 13;
    EXPECT_EQ(Taivuta::BuildExtraForms(withoutModule, "a/b/"), "");
    withoutModule.Language = 19;
    EXPECT_EQ(Taivuta::BuildExtraForms(withoutModule, "a/b/"), "a/b/");
    EXPECT_EQ(Log(), "");
}

// The recorder writes every field, but the infinitive keeps only the first imperative field.
TEST_F(DispatchDetails, FirstImperativeFieldIsTheCitationForm) {
    EXPECT_EQ(Taivuta::BuildInfinitive(Record(91)), "Imp+v1/");
}

// The auxiliary's "haben/" loses its field end and is placed after the participle, giving "PPv
// haben/".
TEST_F(DispatchDetails, CompoundInfinitiveJoinsTheAuxiliaryAfterTheParticiple) {
    // The auxiliary's infinitive stands after the participle; its text is removed in front.
    Rec().verbs["haben"].output = "haben/";
    EXPECT_EQ(Taivuta::BuildInfinitive(Record(22, 0, 1)), "PPv haben/");
}

// A module that provides nothing: every dispatcher answers "" and calls nothing.
TEST_F(DispatchDetails, MissingRoutinesGiveEmptyResults) {
    lexano::LanguageModule bare;
    bare.id = 1;
    bare.classify = [](uint8_t, const std::string& verb, lexano::TVerbRecord& rec) {
        rec.Verb = verb;
        rec.VerbType = 1;
    };
    const lexano::LanguageModule* modules[] = {&bare};
    const lexano::ModuleTable table{modules, 1};
    // From this point the active table holds only the bare module, whose classifier fills in just
    // Verb and VerbType.
    lexano::SetActiveModules(&table);
    // Every tense number listed goes through Inflect on the bare module and must come back empty.
    for (uint16_t tense :
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 15, 17, 20, 21, 22, 23, 25, 27, 30, 31, 32})
        EXPECT_EQ(Taivuta::Inflect(1, tense, "v", false), "") << tense;
}

// ---------------------------------------------------------------- post-processing

struct MarkCase {
    Op op;
    uint8_t language;
    uint8_t variant;
    uint8_t compound;
    int k;  // tense number of the missing-form codes
};

std::ostream& operator<<(std::ostream& os, const MarkCase& c) {
    return os << "op " << int(c.op) << " language " << int(c.language) << " V" << int(c.variant)
              << " C" << int(c.compound) << " k" << c.k;
}

class MissingFormNumbers : public RecordingModules,
                           public ::testing::WithParamInterface<MarkCase> {};

// This builds the rules string that the dispatcher scans, such as "y10" for k = 10.
std::string Code(int k) {
    return "y" + con_triv::TwoDigits(static_cast<uint8_t>(k));
}

// A "y" code of the dispatcher's own tense number marks the whole result missing; the
// numbers next to it leave the result alone.
TEST_P(MissingFormNumbers, MarkUnderTheDispatchersNumber) {
    const MarkCase& c = GetParam();
    Rec().verbs["v"].rules = Code(c.k);
    const std::string marked =
        Taivuta::RunOperation(c.op, Record(c.language, c.variant, c.compound));
    // The assert stops the test before marked[0] is read from an empty result.
    ASSERT_FALSE(marked.empty());
    EXPECT_EQ(marked[0], '_') << marked;
    // The neighbouring numbers k - 1 and k + 1 must leave the first character unmarked, which pins
    // the exact number each dispatcher checks.
    for (int other : {c.k - 1, c.k + 1}) {
        Rec().verbs["v"].rules = Code(other);
        const std::string plain =
            Taivuta::RunOperation(c.op, Record(c.language, c.variant, c.compound));
        ASSERT_FALSE(plain.empty());
        EXPECT_NE(plain[0], '_') << other << ": " << plain;
    }
}

// In language 1, the numbers go as base tense, plus 1 for the variant and plus 10 for the
// compound: the present is 1, 2, 11 and 12, and the past is 3, 4, 13 and 14. Language 2's compound
// preterite checks the present numbers 11 and 12, while language 3's checks 5.
const MarkCase kMarks[] = {
    {Op::Present, 1, 0, 0, 1},
    {Op::Present, 1, 1, 0, 2},
    {Op::Present, 1, 0, 1, 11},
    {Op::Present, 1, 1, 1, 12},
    {Op::Past, 1, 0, 0, 3},
    {Op::Past, 1, 1, 0, 4},
    {Op::Past, 1, 0, 1, 13},
    {Op::Past, 1, 1, 1, 14},
    {Op::Preterite, 1, 0, 0, 5},
    {Op::Preterite, 1, 0, 1, 15},
    {Op::Preterite, 3, 0, 1, 5},
    {Op::Preterite, 2, 0, 1, 11},
    {Op::Preterite, 2, 1, 1, 12},
    {Op::Future, 1, 0, 0, 6},
    {Op::Future, 1, 1, 0, 7},
    {Op::Future, 1, 0, 1, 16},
    {Op::Future, 2, 1, 1, 17},
    {Op::Conditional, 1, 0, 0, 8},
    {Op::Conditional, 1, 0, 1, 18},
    {Op::Pluperfect, 2, 0, 0, 10},
    {Op::Imperative, 1, 0, 0, 9},
    {Op::Imperative, 9, 0, 1, 19},
    {Op::Infinitive, 1, 0, 0, 21},
    {Op::Infinitive, 1, 0, 1, 31},
    {Op::Gerund, 1, 0, 0, 22},
    {Op::Gerund, 1, 0, 1, 32},
    {Op::PastParticiple, 1, 0, 0, 23},
    {Op::PresentParticiple, 3, 0, 0, 24},
    {Op::PresentParticiple, 3, 0, 1, 34},
    {Op::ExtraForms, 2, 0, 0, 19},
};
INSTANTIATE_TEST_SUITE_P(Dispatchers, MissingFormNumbers, ::testing::ValuesIn(kMarks));

TEST_F(DispatchDetails, UnmarkedPluperfectIgnoresMissingFormCodes) {
    Rec().verbs["v"].rules = "y10";
    // Language 44's pluperfect passes the recorder's six fields through even with "y10" in the
    // rules.
    EXPECT_EQ(Taivuta::ConjugatePluperfect(Record(44)),
              "Plup+v1/Plup+v2/Plup+v3/Plup+v4/Plup+v5/Plup+v6/");
}

TEST_F(DispatchDetails, ImpersonalTypesKeepTheirThirdPersons) {
    Rec().verbs["v"].type = kImpersonalType;
    // An impersonal type marks the first and second persons, singular and plural, with "_", and
    // leaves fields 3 and 6 unmarked.
    EXPECT_EQ(Taivuta::ConjugatePresent(Record(1)),
              "_Pres+v1/_Pres+v2/Pres+v3/_Pres+v4/_Pres+v5/Pres+v6/");
    EXPECT_EQ(Taivuta::ConjugateImperative(Record(1)),
              "_Imp+v1/_Imp+v2/Imp+v3/_Imp+v4/_Imp+v5/Imp+v6/");
}

TEST_F(DispatchDetails, NominalFormsOfImpersonalTypesAreNotMarked) {
    // Only the finite tenses have persons to mark; an impersonal verb's infinitive and
    // participles exist.
    Rec().verbs["v"].type = kImpersonalType;
    EXPECT_EQ(Taivuta::BuildInfinitive(Record(1)), "Inf+v/");
    EXPECT_EQ(Taivuta::BuildGerund(Record(1)), "Ger+v/");
    EXPECT_EQ(Taivuta::BuildPastParticiple(Record(1), 0), "PP+v/");
    EXPECT_EQ(Taivuta::BuildPresentParticiple(Record(3)), "PrP+v/");
}

TEST_F(DispatchDetails, ArchaicAlternativesAreDroppedLast) {
    // The "½" marks an archaic alternative. With OptAllArchaism at 0, "½b" and its ";" are dropped
    // from the first field.
    Rec().verbs["v"].output = "a;½b/c/";
    EXPECT_EQ(Taivuta::ConjugatePresent(Record(1)), "a/c/");
    con_triv::OptAllArchaism = 1;
    EXPECT_EQ(Taivuta::ConjugatePresent(Record(1)), "a;½b/c/");
}

TEST_F(DispatchDetails, SwedishStyleCompoundVariantIsMarkedArchaic) {
    con_triv::OptAllArchaism = 1;
    Rec().verbs["ha"].output = "har/";
    // Present: only with the option set.
    EXPECT_EQ(Taivuta::ConjugatePresent(Record(21, 1, 1)), "har PPv/");
    con_triv::OptSveKonjunktiv = 1;
    EXPECT_EQ(Taivuta::ConjugatePresent(Record(21, 1, 1)), "½har PPv/");
    EXPECT_EQ(Taivuta::ConjugatePresent(Record(21, 0, 1)), "har PPv/");
    // Past: whatever the option.
    con_triv::OptSveKonjunktiv = 0;
    EXPECT_EQ(Taivuta::ConjugatePast(Record(21, 1, 1)), "½har PPv/");
}

TEST_F(DispatchDetails, CompoundFutureVariantMarkedArchaicByOption) {
    Rec().verbs["haber"].output = "hubiere/hubieres/";
    con_triv::OptAllArchaism = 1;
    EXPECT_EQ(Taivuta::ConjugateFuture(Record(1, 1, 1)), "hubiere PPv/hubieres PPv/");
    con_triv::OptEspSubjFuturo = 1;
    // Under OptEspSubjFuturo, every field is marked and the result is padded to six fields. The
    // padding adds bare "½" fields.
    EXPECT_EQ(Taivuta::ConjugateFuture(Record(1, 1, 1)), "½hubiere PPv/½hubieres PPv/½/½/½/½/");
    // Dropped again when archaic forms are not wanted.
    con_triv::OptAllArchaism = 0;
    // Once archaic forms are not wanted, every "½" field empties, leaving six empty fields.
    EXPECT_EQ(Taivuta::ConjugateFuture(Record(1, 1, 1)), "//////");
    // Only the compound variant.
    Rec().verbs["haber"].output = "habré/habrás/";
    EXPECT_EQ(Taivuta::ConjugateFuture(Record(1, 0, 1)), "habré PPv/habrás PPv/");
}

}  // namespace
}  // namespace routing_test
