// Form-list post-processing: compound joins per language, missing and impersonal persons,
// archaic alternatives; lists of seven and eight persons and the shared scratch as input.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/con_triv.h"

namespace {

using namespace con_triv;

// The option bytes these routines read, cleared for each test and restored after it.
class ConTrivForms : public ::testing::Test {
protected:
    // The three option flags are globals shared by every test. They are saved here, zeroed so each
    // test starts from the same state, and put back in TearDown.
    void SetUp() override {
        saved_[0] = OptAllArchaism;
        saved_[1] = OptAllArchaicParticiples;
        saved_[2] = OptPorArcaico;
        OptAllArchaism = OptAllArchaicParticiples = OptPorArcaico = 0;
    }
    void TearDown() override {
        OptAllArchaism = saved_[0];
        OptAllArchaicParticiples = saved_[1];
        OptPorArcaico = saved_[2];
    }

private:
    // Same order as in SetUp: all-archaism, archaic participles, Portuguese archaic.
    uint8_t saved_[3] = {};
};

// lang, auxKind and mode go through unchanged as the last three arguments of
// JoinAuxiliaryAndParticiple. Each case name tells which branch its lang value is meant to reach.
struct JoinCase {
    const char* name;
    uint8_t lang, auxKind, mode;
    std::string_view aux, second, participle, want;
};

// The cases show several rules. The auxiliary is joined only before the first alternative of a
// field. An alternative marked ½ is dropped. The markers *, + and _ are stripped. French with
// auxKind 2 adds agreement endings, but not to a seventh person. lang values 5 and 9 give an empty
// list.
TEST_F(ConTrivForms, JoinAuxiliaryAndParticiple) {
    const JoinCase cases[] = {
        {"spanish", 1, 1, 0, "he/has/ha/hemos/habéis/han/", "", "hablado/",
         "he hablado/has hablado/ha hablado/hemos hablado/habéis hablado/han hablado/"},
        {"auxiliary only before the first alternative", 1, 1, 0, "he/has/", "", "a;b/",
         "he a;b/has a;b/"},
        {"archaic participle dropped", 1, 1, 0, "he/has/", "", "x;½y/", "he x/has x/"},
        {"markers stripped", 1, 1, 0, "*he/h+as/", "", "hab_la*do/", "he hablado/has hablado/"},
        {"french etre", 3, 2, 0, "suis/es/est/sommes/êtes/sont/", "", "allé/",
         "suis allé(e)/es allé(e)/est allé(e)/sommes allé(e)s/êtes allé(e)(s)/"
         "sont allé(e)s/"},
        {"french etre, participle in s", 3, 2, 0, "suis/es/est/sommes/êtes/sont/", "", "assis/",
         "suis assis(e)/es assis(e)/est assis(e)/sommes assis(es)/êtes assis(es)/"
         "sont assis(es)/"},
        {"french avoir", 3, 1, 0, "ai/as/", "", "parlé/", "ai parlé/as parlé/"},
        {"french second list", 3, 1, 0, "a/b/c/d/", "w/x/y/z/", "p/", "a p;w/b p;x/c p;y/d p;zs/"},
        {"french seventh person takes no agreement", 3, 2, 0, "a/b/c/d/e/f/g/", "", "p/",
         "a p(e)/b p(e)/c p(e)/d p(e)s/e p(e)(s)/f p(e)s/g p/"},
        {"italian essere", 4, 2, 0, "sono/sei/è/siamo/siete/sono/", "", "andato/",
         "sono andato/sei andato/è andato/siamo andati/siete andati/sono andati/"},
        {"italian avere", 4, 1, 0, "ho/hai/ha/abbiamo/", "", "parlato/",
         "ho parlato/hai parlato/ha parlato/abbiamo parlato/"},
        {"occitan", 8, 2, 0, "soi/ès/es/sèm/sètz/son/", "", "anat/",
         "soi anat/ès anat/es anat/sèm anats/sètz anats/son anats/"},
        {"finnish", 10, 1, 0, "olen/olet/on/olemme/olette/ovat/", "", "ollut/",
         "olen ollut/olet ollut/on ollut/olemme olleet/olette olleet/ovat olleet/"},
        {"finnish alternatives", 10, 1, 0, "a/b/c/d/", "", "puhunut;syönyt/",
         "a puhunut;syönyt/b puhunut;syönyt/c puhunut;syönyt/d puhuneet;syöneet/"},
        {"finnish passive", 10, 1, 1, "a/b/c/d/e/f/", "", "p/", "a p/b p/////"},
        {"finnish compound imperative", 10, 1, 0, "a/b/c/d/e/f/", "36", "ollut/",
         "//c ollut///f olleet/"},
        {"german perfect infinitive", 22, 1, 0, "haben/", "x", "gesprochen/", "gesprochen haben/"},
        {"german with sein", 22, 1, 0, "sein/", "x", "gegangen/", "gegangen sein/"},
        {"german finite", 22, 1, 0, "habe/hast/hat/", "", "gesprochen/",
         "habe gesprochen/hast gesprochen/hat gesprochen/"},
        {"german other second", 22, 1, 0, "habe/", "36", "gesprochen/", "habe gesprochen/"},
        {"dutch", 24, 1, 0, "hebben/", "x", "gesproken/", "gesproken hebben/"},
        {"dutch with zijn", 24, 1, 0, "zijn/", "x", "gegaan/", "gegaan zijn/"},
        {"afrikaans", 67, 1, 0, "hê/", "x", "gepraat/", "gepraat hê/"},
        {"afrikaans with wees", 67, 1, 0, "wees/", "x", "gewees/", "gewees wees/"},
        {"no branch 5", 5, 1, 0, "a/b/", "", "p/", ""},
        {"no branch 9", 9, 1, 0, "a/b/", "", "p/", ""},
    };
    // SCOPED_TRACE puts the case name into any failure message, since all cases share one test.
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            JoinAuxiliaryAndParticiple(c.aux, c.second, c.participle, c.lang, c.auxKind, c.mode),
            c.want);
    }
}

// With the flag set, the ½ alternative survives but loses its marker: "x;½y/" gives "he x;y/".
TEST_F(ConTrivForms, ArchaicParticiplesKeptWhenWanted) {
    OptAllArchaicParticiples = 1;
    EXPECT_EQ(JoinAuxiliaryAndParticiple("he/", "", "x;½y/", 1, 1, 0), "he x;y/");
}

// With OptPorArcaico, the second person plural comes out marked ½. NormalizeAlternatives then
// empties that field because it has no other alternative. With OptAllArchaism also set,
// NormalizeAlternatives returns the list unchanged.
TEST_F(ConTrivForms, PortugueseArchaicSecondPlural) {
    OptPorArcaico = 1;
    const std::string joined =
        JoinAuxiliaryAndParticiple("tenho/tens/tem/temos/tendes/têm/", "", "falado/", 2, 1, 0);
    EXPECT_EQ(joined,
              "tenho falado/tens falado/tem falado/temos falado/½tendes falado/têm falado/");
    EXPECT_EQ(NormalizeAlternatives(joined),
              "tenho falado/tens falado/tem falado/temos falado//têm falado/");
    OptAllArchaism = 1;
    EXPECT_EQ(NormalizeAlternatives(joined), joined);
}

// The plural is built in the shared WorkText and PersonForms. The second alternative ends up in
// PersonForms[2], and the stale slot 8 must be cleared. Each expected plural swaps the last two
// letters for "eet", as in ollut → olleet.
TEST_F(ConTrivForms, FinnishPluralKeepsEveryAlternative) {
    PersonForms[8] = "stale";
    EXPECT_EQ(JoinAuxiliaryAndParticiple("a/b/c/d/", "", "ollut;tullut/", 10, 1, 0),
              "a ollut;tullut/b ollut;tullut/c ollut;tullut/d olleet;tulleet/");
    EXPECT_EQ(WorkText, "olleet;tulleet");
    EXPECT_EQ(PersonForms[2], "tulleet");
    EXPECT_EQ(PersonForms[8], "");

    // Nine alternatives: more than PersonForms holds, none lost.
    const std::string nine = "aat;bat;cat;dat;eat;fat;gat;hat;iat";
    // The same "eet" rule gives each of the nine plurals, as in aat → aeet.
    const std::string plural = "aeet;beet;ceet;deet;eeet;feet;geet;heet;ieet";
    EXPECT_EQ(JoinAuxiliaryAndParticiple("a/b/c/d/", "", nine + "/", 10, 1, 0),
              "a " + nine + "/b " + nine + "/c " + nine + "/d " + plural + "/");
}

// The auxiliary list is WorkText itself, which the call also writes. The expected result shows
// that the input is still read correctly.
TEST_F(ConTrivForms, AuxiliaryFormsMayLieInTheScratchText) {
    WorkText = "he/has/";
    EXPECT_EQ(JoinAuxiliaryAndParticiple(WorkText, "", "x;½y/", 1, 1, 0), "he x/has x/");
}

TEST_F(ConTrivForms, MarkImpersonalPersons) {
    struct Case {
        const char* name;
        std::string_view rules1, rules2, forms, want;
    };
    const Case cases[] = {
        {"U in the type's codes", "1c7/U", "", "a/b/c/d/e/f/", "_a/_b/c/_d/_e/f/"},
        {"U in the verb's rules", "1c7", "U", "a/b/c/d/e/f/", "_a/_b/c/_d/_e/f/"},
        {"I", "I", "", "a;b/b/c;d/d/e/f/", "_a;_b/_b/c;d/_d/_e/_f/"},
        {"neither", "1c7", "E", "a/b/c", "a/b/c"},
        {"eight persons", "U", "", "a/b/c/d/e/f/g/h/", "_a/_b/c/_d/_e/f/_g/_h/"},
        {"nine fields", "U", "", "a/b/c/d/e/f/g/h/i/", "_a/_b/c/_d/_e/f/_g/_h/_i/"},
        {"empty fields stay empty", "I", "", "//c//", "//c//"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MarkImpersonalPersons(c.rules1, c.rules2, c.forms), c.want);
    }
}

// The sixth form lands in PersonForms[6], so the slots count persons from one. Slots past the
// request's persons are emptied.
TEST_F(ConTrivForms, PersonSlotsOfAnEarlierRequestAreCleared) {
    PersonForms[7] = "left";
    PersonForms[8] = "over";
    EXPECT_EQ(MarkImpersonalPersons("U", "", "a/b/c/d/e/f/"), "_a/_b/c/_d/_e/f/");
    EXPECT_EQ(PersonForms[6], "f");
    EXPECT_EQ(PersonForms[7], "");
    EXPECT_EQ(PersonForms[8], "");
}

// forms is a view into a PersonForms slot that the call itself rewrites, yet the result must still
// come from the original text.
TEST_F(ConTrivForms, FormsMayBeAViewOfThePersonSlots) {
    PersonForms[1] = "a/b/c/";
    EXPECT_EQ(MarkImpersonalPersons("I", "", PersonForms[1]), "_a/_b/c/");
    PersonForms[2] = "a/b/c/d/e/f/";
    EXPECT_EQ(MarkMissingForms("y01", 1, PersonForms[2]), "_a/_b/_c/_d/_e/_f/");
}

// y<tense> marks every person when the tense matches. In a z mask, 0 marks the person and 1 leaves
// it, and persons past the mask stay as they are. Y<tense> marks every tense but the named one,
// and a bare Y marks every tense. A short list is padded to six fields. Tense 21 marks only the
// first field.
TEST_F(ConTrivForms, MarkMissingForms) {
    struct Case {
        const char* name;
        std::string_view rules;
        uint8_t tense;
        std::string_view forms, want;
    };
    const Case cases[] = {
        {"y marks all", "1c7/y01", 1, "a;b/c/d/e/f/g/", "_a;_b/_c/_d/_e/_f/_g/"},
        {"y of another tense", "y02", 1, "a/b/c/d/e/f/", "a/b/c/d/e/f/"},
        {"z mask", "z05{>101101}", 5, "a/b/c/d/e/f/", "a/_b/c/d/_e/f/"},
        {"short z mask leaves the rest", "z01{>10}", 1, "a/b/c/d/e/f/", "a/_b/c/d/e/f/"},
        {"Y03 keeps tense 3", "Y03", 3, "a/b/c/d/e/f/", "a/b/c/d/e/f/"},
        {"Y03 marks tense 1", "Y03", 1, "a/b/c/d/e/f/", "_a/_b/_c/_d/_e/_f/"},
        {"bare Y marks every tense", "Y", 11, "a/b/c/d/e/f/", "_a/_b/_c/_d/_e/_f/"},
        {"no code", "1c7/E", 1, "a/b", "a/b"},
        {"empty forms", "y01", 1, "", ""},
        {"nominal form", "y21", 21, "hablar/", "_hablar/"},
        {"nominal form, further fields carried", "y21", 21, "a/b/", "_a/b/"},
        {"short list comes back with six persons", "y01", 1, "a/b/", "_a/_b/////"},
        {"seven persons kept", "y01", 1, "a/b/c/d/e/f/g/", "_a/_b/_c/_d/_e/_f/_g/"},
        {"eight persons kept", "y01", 1, "a/b/c/d/e/f/g/h/", "_a/_b/_c/_d/_e/_f/_g/_h/"},
        {"mask reaches the seventh", "z01{>1111110}", 1, "a/b/c/d/e/f/g/", "a/b/c/d/e/f/_g/"},
        {"six-letter mask, seventh unmarked", "z01{>000000}", 1, "a/b/c/d/e/f/g/",
         "_a/_b/_c/_d/_e/_f/g/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MarkMissingForms(c.rules, c.tense, c.forms), c.want);
    }
}

// After a z code, the mask digits stay in the global RuleTo. The rules passed in may be RuleTo
// itself, as the second call shows.
TEST_F(ConTrivForms, MissingFormMaskIsLeftInTheSharedPair) {
    EXPECT_EQ(MarkMissingForms("z05{>101101}", 5, "a/b/c/d/e/f/"), "a/_b/c/d/_e/f/");
    EXPECT_EQ(RuleTo, "101101");
    RuleTo = "z01{>011111}";
    EXPECT_EQ(MarkMissingForms(RuleTo, 1, "a/b/c/d/e/f/"), "_a/b/c/d/e/f/");
}

// Alternatives marked ½ are dropped, and a field left with none becomes empty. The result is also
// stored in WorkText. Trailing text without "/" is dropped. The last call passes WorkText itself
// as input.
TEST_F(ConTrivForms, NormalizeAlternatives) {
    EXPECT_EQ(NormalizeAlternatives("a;½b/½c/"), "a//");
    EXPECT_EQ(WorkText, "a//");
    EXPECT_EQ(NormalizeAlternatives(""), "");
    EXPECT_EQ(NormalizeAlternatives("/"), "/");
    EXPECT_EQ(NormalizeAlternatives("a;b/c"), "a;b/");  // a last part without "/" is no field
    OptAllArchaism = 1;
    EXPECT_EQ(NormalizeAlternatives("a;½b/½c/"), "a;½b/½c/");
    WorkText = "x;y/½z;w/";
    OptAllArchaism = 0;
    EXPECT_EQ(NormalizeAlternatives(WorkText), "x;y/w/");
}

// A ½ goes before each alternative, even the empty one of "/". Input that aliases WorkText still
// works.
TEST_F(ConTrivForms, MarkAllArchaic) {
    EXPECT_EQ(MarkAllArchaic("a;b/c/"), "½a;½b/½c/");
    EXPECT_EQ(MarkAllArchaic("/"), "½/");
    EXPECT_EQ(MarkAllArchaic(""), "");
    WorkText = "a/b/";
    EXPECT_EQ(MarkAllArchaic(WorkText), "½a/½b/");
}

}  // namespace
