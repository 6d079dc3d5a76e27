// Compound tenses: the auxiliary table, LoadAuxiliary, the builder with each auxiliary
// choice, and the pairing of alternatives.
#include <gtest/gtest.h>

#include "core/con_triv.h"
#include "core/taivuta.h"
#include "core/taivuta_internal.h"
#include "taivuta_recorder.h"

namespace routing_test {
namespace {

using lexano::TVerbRecord;

TEST(AuxiliaryVerbs, EntriesByIdentifier) {
    const struct {
        uint8_t id;
        const char* entry;
    } cases[] = {
        {1, "haber"},       {2, "ter"},       {3, "avoir/être/"}, {8, "aver/èsser/"},
        {9, "essere"},      {11, "olõma"},    {14, "esti"},       {25, "ha/være/"},
        {26, "have/være/"}, {67, "hê/wees/"}, {119, "hav"},       {0, ""},
        {17, ""},           {29, ""},         {120, ""},          {255, ""},
    };
    // The identifier is streamed as int so that a uint8_t failure message prints a number and not
    // a character.
    for (const auto& c : cases) EXPECT_EQ(Taivuta::AuxiliaryVerbs(c.id), c.entry) << int(c.id);
}

// Pairing joins field i of the main text with field i of the alternative by ";", and only when
// both hold the same number of "/"-terminated fields. Otherwise the main text comes back
// unchanged. For example, "a/b/" with "c/" counts 2 against 1 and stays "a/b/". Alternatives
// already inside a field, such as "a;x", are kept in front of the joined one.
TEST(PairAlternatives, PairsFieldsOnlyWhenTheCountsAgree) {
    const struct {
        const char* main;
        const char* alt;
        const char* paired;
    } cases[] = {
        {"a/b/", "c/d/", "a;c/b;d/"},
        {"a/b/", "c/", "a/b/"},
        {"a/b/", "", "a/b/"},
        {"", "", ""},
        {"/", "/", ";/"},
        {"a;x/b/", "c/d;y/", "a;x;c/b;d;y/"},
        {"a/b/tail", "c/d/", "a;c/b;d/"},  // a part without "/" is no field
    };
    // The streamed pair names the inputs of any failing row.
    for (const auto& c : cases)
        EXPECT_EQ(Taivuta::PairAlternatives(c.main, c.alt), c.paired) << c.main << " + " << c.alt;
}

using LoadAuxiliary = RecordingModules;

// Record(1, 1, 1) gives language 1 with variant and compound set. The verb and type are taken from
// the auxiliary, and this type adds footnote 3. The reflexive flag stays the main verb's, and
// reflexiveSeen shows that the classifier was handed that flag. Variant, SubTense, Compound and
// Language all survive the swap.
TEST_F(LoadAuxiliary, ReplacesTheVerbAndKeepsTheReflexiveFlag) {
    Rec().verbs["v"].reflexive = 1;
    Rec().verbs["haber"].type = kTypeWithFootnote;
    TVerbRecord rec = Record(1, 1, 1);
    rec.SubTense = 1;
    Taivuta::LoadAuxiliary(rec);
    EXPECT_EQ(rec.Verb, "haber");
    EXPECT_EQ(rec.VerbType, kTypeWithFootnote);
    EXPECT_EQ(rec.Footnote, 3);
    EXPECT_EQ(rec.Reflexive, 1);
    EXPECT_EQ(Rec().reflexiveSeen, 1);
    EXPECT_EQ(rec.Variant, 1);
    EXPECT_EQ(rec.SubTense, 1);
    EXPECT_EQ(rec.Compound, 1);
    EXPECT_EQ(rec.Language, 1);
}

// Here reflexiveSeen is 0, so this classifier was not given the flag. Even so, LoadAuxiliary still
// puts the caller's Reflexive value back into the record.
TEST_F(LoadAuxiliary, PlainAuxiliaryForAReflexiveVerb) {
    // Language 21 classifies its auxiliary as a plain verb; the caller's flag comes back.
    Rec().verbs["v"].reflexive = 1;
    TVerbRecord rec = Record(21);
    Taivuta::LoadAuxiliary(rec);
    EXPECT_EQ(rec.Verb, "ha");
    EXPECT_EQ(Rec().reflexiveSeen, 0);
    EXPECT_EQ(rec.Reflexive, 1);
}

// Language 2's auxiliary depends on a global option: left as it was, it yields "ter", and set to 0
// it yields "haver".
TEST_F(LoadAuxiliary, OptionChoosesTheAuxiliary) {
    TVerbRecord rec = Record(2);
    Taivuta::LoadAuxiliary(rec);
    EXPECT_EQ(rec.Verb, "ter");
    con_triv::OptPorAuxiliarTer = 0;
    rec = Record(2);
    Taivuta::LoadAuxiliary(rec);
    EXPECT_EQ(rec.Verb, "haver");
}

// The main verb's auxChoice picks which field of the entry is used. In language 22, only choice 2
// gives "sein", and 0, 1 and 3 give "haben". In 67, choice 2 gives the second field "wees" and
// choice 0 gives "hê". Languages 22 and 67 keep the main verb's StemFlag of 5, while language 4
// takes the auxiliary's 9.
TEST_F(LoadAuxiliary, AuxChoiceSelectsAFieldAndSomeLanguagesKeepStemFlag) {
    Rec().verbs["v"].stemFlag = 5;
    for (const char* aux : {"sein", "haben", "essere", "avere", "wees", "hê"})
        Rec().verbs[aux].stemFlag = 9;
    const struct {
        uint8_t language;
        uint8_t choice;
        const char* verb;
        uint8_t stemFlag;
    } cases[] = {
        {22, 0, "haben", 5}, {22, 1, "haben", 5}, {22, 2, "sein", 5},  {22, 3, "haben", 5},
        {67, 2, "wees", 5},  {67, 0, "hê", 5},    {4, 2, "essere", 9}, {4, 3, "avere", 9},
    };
    for (const auto& c : cases) {
        // auxChoice is set on the main verb before Record builds the record, so that each case
        // reads the new choice.
        Rec().verbs["v"].auxChoice = c.choice;
        TVerbRecord rec = Record(c.language);
        Taivuta::LoadAuxiliary(rec);
        EXPECT_EQ(rec.Verb, c.verb) << int(c.language) << "/" << int(c.choice);
        EXPECT_EQ(rec.StemFlag, c.stemFlag) << int(c.language) << "/" << int(c.choice);
    }
}

TEST_F(LoadAuxiliary, WithoutAnEntry) {
    // An empty entry: the verb stays, typed 0, and no classifier runs.
    for (uint8_t language : {30, 56}) {
        TVerbRecord rec = Record(language);
        Taivuta::LoadAuxiliary(rec);
        EXPECT_EQ(rec.Verb, "v");
        EXPECT_EQ(rec.VerbType, 0);
    }
    // No auxiliary at all: the record stays the main verb's.
    TVerbRecord rec = Record(9);
    Taivuta::LoadAuxiliary(rec);
    EXPECT_EQ(rec.Verb, "v");
    EXPECT_EQ(rec.VerbType, 1);
    EXPECT_EQ(Log(), "");
}

using CompoundTense = RecordingModules;

// The present routine of a language's module is fetched so that it can be handed to
// BuildCompoundTense as the routine to run on the auxiliary.
lexano::OperationFn PresentOf(uint8_t language) {
    return lexano::FindModule(language)->present;
}

TEST_F(CompoundTense, FirstAuxiliary) {
    Rec().verbs["v"].auxChoice = 1;
    EXPECT_EQ(Taivuta::BuildCompoundTense(Record(3), PresentOf(3), ""),
              "Presavoir1 PPv/Presavoir2 PPv/Presavoir3 PPv/Presavoir4 PPv/Presavoir5 PPv/"
              "Presavoir6 PPv/");
    // The calls run in a fixed order: the main verb's participle, then the auxiliary's
    // classification, then the routine on the auxiliary. Each field of the auxiliary's forms is
    // followed by a space and the participle.
    EXPECT_EQ(Log(), "PP[0,0,0] v | Cl avoir | Pres[0,0,0] avoir");
}

// The second auxiliary makes the participle agree, adding "(e)" to every field, "s" to fields 4
// and 6, and "(s)" to field 5.
TEST_F(CompoundTense, SecondAuxiliaryAgrees) {
    Rec().verbs["v"].auxChoice = 2;
    EXPECT_EQ(Taivuta::BuildCompoundTense(Record(3), PresentOf(3), ""),
              "Presêtre1 PPv(e)/Presêtre2 PPv(e)/Presêtre3 PPv(e)/Presêtre4 PPv(e)s/"
              "Presêtre5 PPv(e)(s)/Presêtre6 PPv(e)s/");
}

// With choice 3, the log shows that "être" is built before "avoir". The result still puts the
// avoir form first in every field, paired with ";".
TEST_F(CompoundTense, BothAuxiliariesFirstOneFirst) {
    Rec().verbs["v"].auxChoice = 3;
    EXPECT_EQ(Taivuta::BuildCompoundTense(Record(3), PresentOf(3), ""),
              "Presavoir1 PPv;Presêtre1 PPv(e)/Presavoir2 PPv;Presêtre2 PPv(e)/"
              "Presavoir3 PPv;Presêtre3 PPv(e)/Presavoir4 PPv;Presêtre4 PPv(e)s/"
              "Presavoir5 PPv;Presêtre5 PPv(e)(s)/Presavoir6 PPv;Presêtre6 PPv(e)s/");
    EXPECT_EQ(Log(), "PP[0,0,0] v | Cl être | Pres[0,0,0] être | Cl avoir | Pres[0,0,0] avoir");
}

// The third argument "x" reaches only the hebben alternative, which is why its shape ("Inf PPv
// hebben") differs from the zijn one ("Infzijn PPv").
TEST_F(CompoundTense, OnlyTheFirstAuxiliaryGetsTheSecondText) {
    Rec().verbs["v"].auxChoice = 3;
    EXPECT_EQ(Taivuta::BuildCompoundTense(Record(24), lexano::FindModule(24)->infinitive, "x"),
              "Inf PPv hebben;Infzijn PPv/");
}

// When "être" yields 5 fields against avoir's 6, the pairing rule drops the être alternatives
// entirely.
TEST_F(CompoundTense, AlternativesOfAnotherLengthAreDropped) {
    Rec().verbs["v"].auxChoice = 3;
    Rec().verbs["être"].fields = 5;
    EXPECT_EQ(Taivuta::BuildCompoundTense(Record(3), PresentOf(3), ""),
              "Presavoir1 PPv/Presavoir2 PPv/Presavoir3 PPv/Presavoir4 PPv/Presavoir5 PPv/"
              "Presavoir6 PPv/");
}

// The logged triple reads [variant, subtense, compound], and all three flags reach both the
// participle call and the auxiliary call.
TEST_F(CompoundTense, FlagsReachTheAuxiliary) {
    TVerbRecord rec = Record(1, 1, 1);
    rec.SubTense = 1;
    Taivuta::BuildCompoundTense(rec, PresentOf(1), "");
    EXPECT_EQ(Log(), "PP[1,1,1] v | Cl haber | Pres[1,1,1] haber");
}

// Without an auxiliary, no classification happens and the present routine runs on the main verb
// itself.
TEST_F(CompoundTense, LanguageWithoutAnAuxiliaryConjugatesTheVerbItself) {
    Taivuta::BuildCompoundTense(Record(9), PresentOf(9), "");
    EXPECT_EQ(Log(), "PP[0,0,0] v | Pres[0,0,0] v");
}

// A null routine stops the build before any call is made, so not even the participle is built.
TEST_F(CompoundTense, NoRoutineNoCompound) {
    EXPECT_EQ(Taivuta::BuildCompoundTense(Record(1), nullptr, ""), "");
    EXPECT_EQ(Log(), "");
}

}  // namespace
}  // namespace routing_test
