// The pronoun builder over the real pronoun rows, with the recording modules for the
// classification.
#include <gtest/gtest.h>

#include "core/con_triv.h"
#include "core/taivuta.h"
#include "core/verb_lexano4.h"
#include "taivuta_recorder.h"

namespace routing_test {
namespace {

using Taivuta::BuildPronouns;

// Of builds a record with variant and compound at 0 and returns the pronouns for the forms given.
class Pronouns : public RecordingModules {
protected:
    // The pronouns of a verb of the given setup.
    std::string Of(uint8_t language, uint16_t tense, std::string_view forms,
                   const std::string& verb = "v") {
        return BuildPronouns(Record(language, 0, 0, verb), tense, forms);
    }
};

constexpr std::string_view kSix = "a/b/c/d/e/f/";
constexpr std::string_view kOne = "a/";

TEST_F(Pronouns, SpanishVoseo) {
    // Spanish gives one pronoun per form field. OptEspVoseo turns "tú" into "vos" in tenses 0, 19
    // and 25, and tense 22 with one field gives a single empty field.
    EXPECT_EQ(Of(1, 0, kSix), "yo/tú/él/nosotros/vosotros/ellos/");
    con_triv::OptEspVoseo = 1;
    EXPECT_EQ(Of(1, 0, kSix), "yo/vos/él/nosotros/vosotros/ellos/");
    EXPECT_EQ(Of(1, 19, kSix), "yo/vos/él/nosotros/vosotros/ellos/");
    EXPECT_EQ(Of(1, 25, kSix), "yo/vos/él/nosotros/vosotros/ellos/");
    EXPECT_EQ(Of(1, 22, kOne), "/");
    // Not for a reflexive verb: its pronouns are the reflexive row.
    Rec().verbs["r"].reflexive = 1;
    // A reflexive verb takes the reflexive row whatever the voseo option, in tenses 0 and 27.
    EXPECT_EQ(Of(1, 0, kSix, "r"), "me/te/se/nos/os/se/");
    EXPECT_EQ(Of(1, 27, kSix, "r"), "me/te/se/nos/os/se/");
    con_triv::OptEspShowPronoun = 0;
    // With OptEspShowPronoun at 0, the field count is kept but every pronoun is empty.
    EXPECT_EQ(Of(1, 0, kSix), "//////");
}

TEST_F(Pronouns, PortugueseHidesThemForReflexiveVerbsAndByOption) {
    // Portuguese empties all six pronouns for a reflexive verb, and again when OptPorShowPronoun
    // is 0.
    EXPECT_EQ(Of(2, 0, kSix), "eu/tu/ele/nós/vós/eles/");
    Rec().verbs["r"].reflexive = 1;
    EXPECT_EQ(Of(2, 0, kSix, "r"), "//////");
    con_triv::OptPorShowPronoun = 0;
    EXPECT_EQ(Of(2, 0, kSix), "//////");
}

TEST_F(Pronouns, FrenchElision) {
    const std::string rest = "tu/il;elle/ns/vs/ils;elles/";
    // Type 33 is what makes "hais" take "je" while "habite" takes "j'".
    Rec().verbs["h"].type = 33;  // a verb whose "h" is aspirated
    const struct {
        uint16_t tense;
        const char* forms;
        const char* verb;
        const char* first;
    } cases[] = {
        {0, "aime/b/c/d/e/f/", "v", "j'"},   {2, "*aimais/b/c/d/e/f/", "v", "j'"},
        {0, "habite/b/c/d/e/f/", "v", "j'"}, {0, "hais/b/c/d/e/f/", "h", "je"},
        {0, "parle/b/c/d/e/f/", "v", "je"},  {8, "ouvre/b/c/d/e/f/", "v", "j'"},
        {9, "aime/b/c/d/e/f/", "v", "je"},   {10, "ai aimé/b/c/d/e/f/", "v", "j'"},
        {10, "suis/b/c/d/e/f/", "v", "je"},  {12, "habitais/b/c/d/e/f/", "v", "je"},
        {14, "eus/b/c/d/e/f/", "v", "j'"},
    };
    // Only the first pronoun changes between "j'" and "je". It depends on the form's opening
    // letter, with a leading "*" skipped, and on the tense: tenses 9 and 12 keep "je" before a
    // vowel or h, and in 10 "suis" keeps it too.
    for (const auto& c : cases)
        EXPECT_EQ(Of(3, c.tense, c.forms, c.verb), c.first + ("/" + rest)) << c.forms;
    EXPECT_EQ(Of(3, 20, "aimer/"), "/");
}

TEST_F(Pronouns, SevenAndEightPersons) {
    // The seventh row depends on the language and tense: "Impers." for 29 and "Pass." for 30 in
    // tense 4. Language 15 fills eight rows.
    EXPECT_EQ(Of(29, 0, "a/b/c/d/e/f/g/"), "1 sg./2 sg./3 sg./1 pl./2 pl./3 pl./Impers./");
    EXPECT_EQ(Of(30, 4, "a/b/c/d/e/f/g/"), "1 sg./2 sg./3 sg./1 pl./2 pl./3 pl./Pass./");
    EXPECT_EQ(Of(29, 20, "a/"), "/");
    EXPECT_EQ(Of(15, 0, "a/b/c/d/e/f/g/h/"), "ik/þu/is/wit/jut/weis/jus/eis/");
    EXPECT_EQ(Of(15, 22, "a/"), "/");
}

// Entries 7 and 8 are cleared for every request, and fields past the eighth get none.
TEST_F(Pronouns, NothingLeftFromAnEarlierRequest) {
    // Ten fields give eight pronouns and two empty fields. An empty input, or one with no "/",
    // gives "".
    EXPECT_EQ(Of(15, 0, "a/b/c/d/e/f/g/h/i/j/"), "ik/þu/is/wit/jut/weis/jus/eis///");
    EXPECT_EQ(Of(1, 0, "a/b/c/d/e/f/g/h/"), "yo/tú/él/nosotros/vosotros/ellos///");
    EXPECT_EQ(Of(1, 0, ""), "");
    EXPECT_EQ(Of(1, 0, "no field"), "");
}

TEST_F(Pronouns, FinnishBracketsAndPassives) {
    EXPECT_EQ(Of(10, 0, kSix), "minä/sinä/hän/me/te/he/");
    // In tense 8, the first person stays empty and the rest are bracketed. Tense 1 shows none, and
    // tense 24 shows only the third persons.
    EXPECT_EQ(Of(10, 8, kSix), "/(sinä)/(hän)/(me)/(te)/(he)/");
    EXPECT_EQ(Of(10, 1, kSix), "//////");
    EXPECT_EQ(Of(10, 24, kSix), "//(hän)///(he)/");
    EXPECT_EQ(Of(10, 20, kOne), "/");
    con_triv::OptSuoShowPronoun = 0;
    EXPECT_EQ(Of(10, 0, kSix), "//////");
    // OptSuoShowPronoun empties the pronouns of tense 0 but leaves the bracketed tense 8 as it is.
    EXPECT_EQ(Of(10, 8, kSix), "/(sinä)/(hän)/(me)/(te)/(he)/");
}

TEST_F(Pronouns, NativeScriptColumn) {
    EXPECT_EQ(Of(47, 0, kSix), "//////");
    // The forms' empty second field leaves the second pronoun empty. Tense 141 over these marked
    // forms passes each pronoun through the script routine.
    EXPECT_EQ(Of(47, 41, "a//c/d/e/f/"), "maiN//vah;yah/ham/tum/ve;ye;aap/");
    // The recording module's script routine writes S(...).
    EXPECT_EQ(Of(47, 141, "\\\\a/\\\\/\\\\c/\\\\d/\\\\e/\\\\f/"),
              "S(maiN)//S(vah;yah)/S(ham)/S(tum)/S(ve;ye;aap)/");
    // 56 fills by field for 41 to 99 only.
    const std::string byField = Of(56, 41, "a//c/d/e/f/");
    // Language 56 fills its fields from the pronoun entries for tense 41, but tense 141 gives six
    // empty fields.
    EXPECT_EQ(con_triv::GetField(byField, 1), Verb_lexano4::GetPronounEntry(56, false, 1));
    EXPECT_EQ(con_triv::GetField(byField, 2), "");
    EXPECT_EQ(Of(56, 141, kSix), "//////");
}

TEST_F(Pronouns, LabelsAndOtherRules) {
    Rec().verbs["i"].rules = "0c/I";
    // The verb's rules "0c/I" leave only the third-person "het" in language 24. A verb without
    // them gets the full Dutch row.
    EXPECT_EQ(Of(24, 0, kSix, "i"), "//het////");
    EXPECT_EQ(Of(24, 0, kSix), "ik/jij/hij/wij/jullie/zij/");
    EXPECT_EQ(Of(11, 28, kOne), "nud-part./");
    EXPECT_EQ(Of(11, 29, kOne), "tud-part./");
    EXPECT_EQ(Of(46, 1, "a/b/c/d/e/f/g/h/"),
              "ImperfSS/ImperfDS/PerfSS/PerfDS/PurpSS/PurpDS/Intentive/Might/");
    EXPECT_EQ(Of(46, 0, kSix), "Usitative/Past/Present/Future/Imperative/Irrealis/");
    con_triv::OptSveGamlaFormer = 2;
    // With OptSveGamlaFormer at 2, field 5 of the Swedish row becomes "I", and language 69 has no
    // pronouns at all.
    EXPECT_EQ(con_triv::GetField(Of(21, 0, kSix), 5), "I");
    EXPECT_EQ(Of(69, 0, kSix), "//////");

    // Identifier 120 has no classifier; its rule still numbers the rows.
    lexano::TVerbRecord mon;
    mon.Language = 120;
    // The numbered rows follow the number of form fields: three fields give "1./2./3./" and eight
    // give up to "8./".
    EXPECT_EQ(BuildPronouns(mon, 108, "a/b/c/"), "1./2./3./");
    EXPECT_EQ(BuildPronouns(mon, 110, "a/b/c/d/e/f/g/h/"), "1./2./3./4./5./6./7./8./");
}

}  // namespace
}  // namespace routing_test
