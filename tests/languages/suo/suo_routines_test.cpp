// Finnish routines called directly on a record: classes the verb list does not reach by its
// ending, the verb's own imperfect and participle codes, the record of "olla" that the core
// hands over for compound forms, group-0 verbs, very short stems, and the class table.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/con_triv.h"
#include "core/verb_record.h"
#include "languages/northern/suo/c_suo.h"
#include "languages/northern/suo/taiv_suo.h"
#include "tests/languages/routine_case.h"

namespace {

using lexano::TVerbRecord;
using Operation = std::string (*)(TVerbRecord);

// Builds a record the routines take directly, skipping ClassifyVerb. The stem is already cut
// ("anta" for antaa), type goes to VerbType as the class row the routines follow, and group goes
// to ConjugationClass. Front goes to StemFlag and rules become the verb's own codes. The rows
// given front 1 (hylki, iljet) are the ones whose expected endings carry "ä", as in "hylkivät".
// Variant and Compound keep their defaults here; the test body sets them per case.
TVerbRecord Record(const char* stem, int type, int group, int front = 0, const char* rules = "") {
    TVerbRecord rec;
    // 10 is the id the descriptor test expects for the "suo" module and the one FindModule(10)
    // finds.
    rec.Language = 10;
    rec.Verb = stem;
    rec.VerbType = static_cast<uint8_t>(type);
    rec.ConjugationClass = static_cast<uint8_t>(group);
    rec.StemFlag = static_cast<uint8_t>(front);
    rec.RuleString = rules;
    return rec;
}

// Pins the options the imperative and the infinitives read, and restores them.
class SuoOptions : public ::testing::Test {
private:
    // Each pin holds its option at the given value while the fixture lives. The expected strings
    // of every suite and TEST_F below assume exactly these values, so changing one pin changes
    // imperative and infinitive output across the file.
    routine_case::Options pins_{{&con_triv::OptSuoImperative4, 0},
                                {&con_triv::OptSuoImperative5, 0},
                                {&con_triv::OptSuoInfinitive2, 2},
                                {&con_triv::OptSuoInfinitive3, 2},
                                {&con_triv::OptSuoInfinitive4, 1}};
};

// One row of a parameterized suite. The name becomes the test name through CaseName, op is the
// routine called and rec the record it gets. Variant and compound are copied into that record
// before the call. With variant 1 the finite routines return two fields instead of six, which the
// short-stem test checks by count.
struct RoutineCase {
    const char* name;
    Operation op;
    TVerbRecord rec;
    int variant;
    int compound;
    const char* expected;
};

// Lets gtest print a failing parameter as its case name instead of the raw bytes of the record and
// the function pointer.
void PrintTo(const RoutineCase& c, std::ostream* os) {
    *os << c.name;
}

// Every instantiated row runs inside the SuoOptions fixture, so the option pins hold for each
// call.
class SuoRoutine : public SuoOptions, public ::testing::WithParamInterface<RoutineCase> {};

// Works on a copy of the parameter, since GetParam returns a const reference shared by the row.
// Example from CompoundOlla: the stem "ol" of class 1 under ConjugateFuture gives six single forms
// with Compound 1. With Compound 0 each person gains a second alternative after ";".
TEST_P(SuoRoutine, Forms) {
    const RoutineCase& c = GetParam();
    TVerbRecord rec = c.rec;
    rec.Variant = static_cast<uint8_t>(c.variant);
    rec.Compound = static_cast<uint8_t>(c.compound);
    EXPECT_EQ(c.op(rec), c.expected);
}

// Names need to be unique only within one instantiation. "Present" appears in both CompoundOlla
// and GroupZero, and gtest keeps the two apart by the instantiation prefix.
std::string CaseName(const ::testing::TestParamInfo<RoutineCase>& info) {
    return info.param.name;
}

// Fits BuildPastParticiple, which takes a participle number, to the one-argument Operation
// signature. Number 2 gives the past participle; 1 and 3 give the other participles checked
// further down.
std::string PastParticipleOf(TVerbRecord rec) {
    return Taiv_Suo::BuildPastParticiple(rec, 2);
}

using namespace Taiv_Suo;

// These rows hand the routines a class number directly, including classes the ending alone would
// not give, so each class's own stem changes are reached. In every expected string "/" closes a
// field and ";" separates alternatives within one field. BuildExtraForms returns six fields in
// these rows. The active aueta row leaves the last field empty, and the passive lohko row (variant
// 1) fills only the second and third. Class 50 is the only table row carrying a code, and its
// passive forms come with two readings each.
INSTANTIATE_TEST_SUITE_P(
    Classes, SuoRoutine,
    ::testing::Values(
        // aueta by its ending (class 22): "k" inserted; the verb list makes it class 33
        RoutineCase{"AuetaClass22", ConjugatePresent, Record("auet", 22, 6), 0, 0,
                    "au*kenen/au*kenet/au*kenee/au*kenemme/au*kenette/au*kenevat/"},
        // antaa without its database entry is class 19
        RoutineCase{"AntaaClass19", ConjugatePast, Record("anta", 19, 1), 0, 0,
                    "an*sin/an*sit/an*si/an*simme/an*sitte/an*sivat/"},
        RoutineCase{"Liukua", ConjugatePresent, Record("liuku", 44, 1), 0, 0,
                    "*li+u'un/*li+u'ut/liukuu/*li+u'umme/*li+u'utte/liukuvat/"},
        RoutineCase{"Hylkia", ConjugatePresent, Record("hylki", 46, 1, 1), 0, 0,
                    "*hyljin/*hyljit/hylkii/*hyljimme/*hyljitte/hylkivät/"},
        RoutineCase{"AuetaImperative", ConjugateImperative, Record("auet", 33, 6), 0, 0,
                    "/au*kene;auke*a/auetkoon/auetkaamme/auetkaa/auetkoot/"},
        RoutineCase{"AuetaPresentParticiple", PresentParticiple, Record("auet", 33, 6), 0, 0,
                    "au*keneva;aukea*va/"},
        RoutineCase{"AuetaInfinitives", BuildExtraForms, Record("auet", 33, 6), 0, 0,
                    "aueta/auetessa/au*kenemassa;aukea*massa/au*keneminen;aukea*minen/"
                    "au*kenemaisillani;aukea*maisillani//"},
        RoutineCase{"TavataAgent", AgentParticiple, Record("tavat", 27, 4), 0, 0,
                    "*tapaama;tavaama/"},
        RoutineCase{"IljetaInfinitives", BuildExtraForms, Record("iljet", 49, 4, 1), 0, 0,
                    "iljetä/iljetessä/*ilkeämässä;ilkene*mässä/*ilkeäminen;ilkene*minen/"
                    "*ilkeämäisilläni;ilkene*mäisilläni//"},
        RoutineCase{"LohkoaPassiveInfinitives", BuildExtraForms, Record("lohko", 50, 1), 1, 0,
                    "/lohkottaessa;*lohottaessa/lohkottaman;*lohottaman////"},
        RoutineCase{"LohkoaPassiveParticiple", PastParticipleOf, Record("lohko", 50, 1), 1, 0,
                    "lohkottu;*lohottu/"}),
    CaseName);

// The verb's own codes: "3b" adds to the third persons and wins over "3c"; "3c" and "3d"
// give every person an alternative, and their short lists leave the missing persons with an
// empty part; "4b" adds a past participle.
INSTANTIATE_TEST_SUITE_P(
    OwnCodes, SuoRoutine,
    ::testing::Values(
        RoutineCase{"ThirdPersons3b", ConjugatePast, Record("anta", 2, 1, 0, "3b{oi>ui}"), 0, 0,
                    "*ann*oin/*ann*oit/ant*oi;antui/*ann*oimme/*ann*oitte/ant*oivat;antuivat/"},
        RoutineCase{"ThreeBBeforeThreeC", ConjugatePast,
                    Record("anta", 2, 1, 0, "3c{oi>x}/3b{oi>ui}"), 0, 0,
                    "*ann*oin/*ann*oit/ant*oi;antui/*ann*oimme/*ann*oitte/ant*oivat;antuivat/"},
        RoutineCase{"EveryPerson3c", ConjugatePast, Record("anta", 2, 1, 0, "3c{oin,oit,oi>i}"), 0,
                    0,
                    "*ann*oin;anni/*ann*oit;anni/ant*oi;anti;ant½i/*ann*oimme;annoimmei/"
                    "*ann*oitte;annoittei/ant*oivat;antoivati;ant½ivat/"},
        RoutineCase{"EveryPerson3d", ConjugatePast, Record("anta", 2, 1, 0, "3d{oi>ui,ui,ui}"), 0,
                    0,
                    "annuin;½*ann*oin/annuit;½*ann*oit/antui;½ant*oi/annmme;½*ann*oimme/"
                    "anntte;½*ann*oitte/antvat;½ant*oivat/"},
        RoutineCase{"OwnParticiple4b", PastParticipleOf, Record("sano", 2, 1, 0, "4b{>sanonnut}"),
                    0, 0, "sanonut;sanonnut/"}),
    CaseName);

// The record of "olla" with Compound set: the auxiliary's part of the compound forms.
INSTANTIATE_TEST_SUITE_P(
    CompoundOlla, SuoRoutine,
    ::testing::Values(
        RoutineCase{"Present", ConjugatePresent, Record("ol", 1, 3), 1, 1, "on/ei ole/"},
        RoutineCase{"PresentActive", ConjugatePresent, Record("ol", 1, 3), 0, 1,
                    "olen/olet/o*n/olemme/olette/o*vat/"},
        RoutineCase{"Past", ConjugatePast, Record("ol", 1, 3), 1, 1, "oli/ei ollut/"},
        RoutineCase{"Conditional", ConjugateConditional, Record("ol", 1, 3), 1, 1,
                    "olisi/ei olisi/"},
        RoutineCase{"ConditionalActive", ConjugateConditional, Record("ol", 1, 3), 0, 1,
                    "*ol*isin/*ol*isit/*ol*isi/*ol*isimme/*ol*isitte/*ol*isivat/"},
        RoutineCase{"Potential", ConjugateFuture, Record("ol", 1, 3), 1, 1, "lienee/ei liene/"},
        RoutineCase{"PotentialActive", ConjugateFuture, Record("ol", 1, 3), 0, 1,
                    "*lienen/*lienet/*lienee/*lienemme/*lienette/*lienevät/"},
        RoutineCase{"PotentialNotCompound", ConjugateFuture, Record("ol", 1, 3), 0, 0,
                    "*lienen;½*lien/*lienet;½*liet/*lienee;½*lie/*lienemme;½*liemme/"
                    "*lienette;½*liette/*lienevät;½*lievät/"},
        RoutineCase{"Imperative", ConjugateImperative, Record("ol", 1, 3), 1, 1,
                    "olkoon/älköön olko/"},
        RoutineCase{"ImperativeActive", ConjugateImperative, Record("ol", 1, 3), 0, 1,
                    "//olkoon///olkoot/"}),
    CaseName);

// A database verb whose ending is no Finnish one: the stem is the whole verb, the endings
// go on unchanged, and the passive fields keep the active 1sg and 2sg.
INSTANTIATE_TEST_SUITE_P(
    GroupZero, SuoRoutine,
    ::testing::Values(
        RoutineCase{"Infinitive", BuildInfinitive, Record("kukkuu", 2, 0), 0, 0, "kukkuua/"},
        RoutineCase{"Present", ConjugatePresent, Record("kukkuu", 2, 0), 0, 0,
                    "kukkuun/kukkuut/kukkuu/kukkuumme/kukkuutte/kukkuuvat/"},
        RoutineCase{"PassivePresent", ConjugatePresent, Record("kukkuu", 2, 0), 1, 0,
                    "kukkuun/ei kukkuun/"},
        RoutineCase{"Past", ConjugatePast, Record("kukkuu", 2, 0), 0, 0,
                    "kukkuin/kukkuit/kukkui/kukkuimme/kukkuitte/kukkuivat/"},
        RoutineCase{"PassivePast", ConjugatePast, Record("kukkuu", 2, 0), 1, 0, "kukkuin/kukkuit/"},
        RoutineCase{"PassiveConditional", ConjugateConditional, Record("kukkuu", 2, 0), 1, 0,
                    "kukkuisin/kukkuisit/"},
        RoutineCase{"PassivePotential", ConjugateFuture, Record("kukkuu", 2, 0), 1, 0,
                    "kukkuun/kukkuut/"},
        RoutineCase{"PassiveImperative", ConjugateImperative, Record("kukkuu", 2, 0), 1, 0,
                    "/kukkuu/"},
        RoutineCase{"PastParticiple", PastParticipleOf, Record("kukkuu", 2, 0), 0, 0, "kukkuu/"},
        RoutineCase{"PassiveParticiple", PastParticipleOf, Record("kukkuu", 2, 0), 1, 0, "kukkuu/"},
        RoutineCase{"PassivePresentParticiple", PresentParticiple, Record("kukkuu", 2, 0), 1, 0,
                    "kukkuu/"}),
    CaseName);

// The passive conditional of a group-0 verb does not depend on what the shared person slots
// held before the call.
TEST_F(SuoOptions, GroupZeroPassiveConditionalIgnoresEarlierForms) {
    // Fills slots 1 to 8 of the shared PersonForms array with text no routine produces. Any slot
    // the call reads without writing first would then show up as "left over" in the result.
    for (int j = 1; j <= 8; ++j) con_triv::PersonForms[j] = "left over";
    TVerbRecord rec = Record("kukkuu", 2, 0);
    // Variant 1 asks for the two-field passive result. This is the same call as the GroupZero
    // PassiveConditional row, so it must give the same string despite the junk.
    rec.Variant = 1;
    EXPECT_EQ(ConjugateConditional(rec), "kukkuisin/kukkuisit/");
}

// Numbers 1 and 3 return a form closed by "/", while 0 and 4 return an empty string with no
// separator at all. A caller can therefore tell a refused number from a result whose only field is
// empty.
TEST_F(SuoOptions, ParticipleNumbersOutsideOneToThreeGiveNothing) {
    const TVerbRecord rec = Record("sano", 2, 1);
    EXPECT_EQ(BuildPastParticiple(rec, 0), "");
    EXPECT_EQ(BuildPastParticiple(rec, 4), "");
    EXPECT_EQ(BuildPastParticiple(rec, 1), "sanova/");
    EXPECT_EQ(BuildPastParticiple(rec, 3), "sanoma/");
}

// Very short words: the letters the classifier's refinements, the refusal test and the
// imperfect read before the end do not exist, and no test on them holds.
TEST_F(SuoOptions, ShortStemsConjugateWithoutReadingBeforeTheWord) {
    TVerbRecord ta;
    ta.Language = 10;
    // Classifying the infinitive "ta" cuts the final "a", leaving the one-letter stem "t" with
    // class 11. The routines then run on a stem with no letter before its last one.
    ClassifyVerb(10, "ta", ta);
    // ASSERT, so the routine checks below never run on a record the classifier left unset.
    ASSERT_EQ(ta.VerbType, 11);
    EXPECT_EQ(std::string(ta.Verb), "t");
    // These two strings pin the exact present and imperfect output of class 11 for a one-letter
    // stem.
    EXPECT_EQ(ConjugatePresent(ta), "an/at/aa/amme/atte/avat/");
    EXPECT_EQ(ConjugatePast(ta), "sin/sit/si/simme/sitte/sivat/");

    // Finite routines are checked by field count: 6 persons, or 2 when Variant is 1.
    const Operation finite[] = {ConjugatePresent, ConjugatePast, ConjugateConditional,
                                ConjugateFuture, ConjugateImperative};
    // Nominal routines return field counts of their own, so they only have to return something.
    // PastParticiple here is the one-argument routine, not BuildPastParticiple.
    const Operation nominal[] = {BuildInfinitive, PresentParticiple, PastParticiple,
                                 AgentParticiple, BuildExtraForms};
    // Every ending appears with only a letter or two before it, in both a and ä forms. Any test of
    // the letters before the ending therefore meets a stem that is empty or too short.
    for (const char* verb : {"ta", "tä", "da", "dä", "lla", "sta", "oa", "yä", "eta", "ita"}) {
        TVerbRecord rec;
        rec.Language = 10;
        ClassifyVerb(10, verb, rec);
        // A zero type would mean the verb was refused and leave nothing to exercise, so the test
        // stops with the verb named.
        ASSERT_NE(rec.VerbType, 0) << verb;
        for (int variant = 0; variant <= 1; ++variant) {
            rec.Variant = static_cast<uint8_t>(variant);
            for (const Operation op : finite)
                EXPECT_EQ(con_triv::FieldCount(op(rec)), variant ? 2 : 6) << verb;
            for (const Operation op : nominal) EXPECT_FALSE(op(rec).empty()) << verb;
        }
    }
}

// Plain TEST: only the table and the module's reader are used, so no options are pinned.
TEST(SuoTable, ClassRowsAsStored) {
    const lexano::RuleCodeTable& t = C_suo::Table();
    // 52 rows numbered 0 to 51. Row 0 is empty, and GetRuleCodes refuses the numbers 0 and 52
    // below.
    ASSERT_EQ(t.count, 52);
    EXPECT_STREQ(t.rows[0], "");
    // Rows are compared byte for byte, including double spaces, punctuation and code-page letters,
    // so reformatting any row fails.
    EXPECT_STREQ(t.rows[1], "olla-verbi");
    EXPECT_STREQ(t.rows[3], "vokaali+ä -verbit  I konjugaatio");
    EXPECT_STREQ(t.rows[20], "preseens epäsäännöllinen: tehdä,nähdä.");
    EXPECT_STREQ(t.rows[25], "kuten 22, mutta poista imperfektin yks.3 vartalosta \"a\" (koota)");
    EXPECT_STREQ(t.rows[26],
                 "kuten 21, mutta KPT-vaihtelua (ruveta, kiivetä, haljeta...) sekä sama poisto "
                 "kuin 25:ssä");
    EXPECT_STREQ(t.rows[44], "liukua,       (prees. yks 1. ja 2. heittomerkki uu)");
    EXPECT_STREQ(t.rows[50], "lohkoa/1c{h>hk}");
    EXPECT_STREQ(t.rows[51], "auella");
    // Only class 50 carries a code; the core reads the rows through the module.
    for (int type = 1; type <= 51; ++type) {
        const std::string row = Taiv_Suo::Wrap.GetRuleCodes(type);
        EXPECT_EQ(row, t.rows[type]) << type;
        EXPECT_EQ(con_triv::RuleValue("1c", row) >= 0, type == 50) << type;
    }
    // Out-of-range numbers on either side give an empty string rather than a row.
    EXPECT_EQ(Taiv_Suo::Wrap.GetRuleCodes(52), "");
    EXPECT_EQ(Taiv_Suo::Wrap.GetRuleCodes(0), "");
}

TEST(SuoTable, DescriptorServesTheFinnishOperations) {
    // Descriptor is the module record the core looks up. It carries id 10, the code "suo" and
    // pointers to the Finnish routines.
    const lexano::LanguageModule& m = Descriptor();
    EXPECT_EQ(m.id, 10);
    EXPECT_STREQ(m.code, "suo");
    // Pointer comparison: the module refers to the same row array the table returns.
    EXPECT_EQ(m.ruleCodes.rows, C_suo::Table().rows);
    EXPECT_NE(m.numberedPastParticiple, nullptr);
    EXPECT_NE(m.extraForms, nullptr);
    // Future and conditional point at these exact routines; the preterite, pluperfect, gerund and
    // presentParticiple slots below are left null.
    EXPECT_EQ(m.future, &ConjugateFuture);
    EXPECT_EQ(m.conditional, &ConjugateConditional);
    EXPECT_EQ(m.preterite, nullptr);
    EXPECT_EQ(m.pluperfect, nullptr);
    EXPECT_EQ(m.gerund, nullptr);
    EXPECT_EQ(m.presentParticiple, nullptr);
    // FindModule returns the registered descriptor itself, compared by address.
    EXPECT_EQ(lexano::FindModule(10), &m);
}

}  // namespace
