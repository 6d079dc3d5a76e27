// The Italian helpers: the class of an infinitive, the spelling rule of AttachEnding and the
// rule-code table as the core reads it.
#include <gtest/gtest.h>

#include <string>

#include "core/verb_lexano4.h"
#include "languages/romance/ita/c_ita.h"
#include "languages/romance/ita/conj_ita.h"

namespace {

TEST(ItaConjugationClass, LastMatchingEndingWins) {
    const struct {
        const char* infinitive;
        int expected;
    } cases[] = {
        {"parlare", 1},
        {"credere", 2},
        {"finire", 3},
        {"porre", 2},
        {"condurre", 2},
        // 'pore' (what 'porsi' less its "si" plus "e" would be) ends in none of them
        {"pore", 0},
        {"tradure", 0},
        {"re", 0},
        {"", 0},
        {"are", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Conj_ita::ConjugationClass(c.infinitive), c.expected) << c.infinitive;
}

TEST(ItaAttachEnding, KeepsTheSoundOfTheLastConsonant) {
    const struct {
        const char* stem;
        const char* ending;
        int conjugationClass;
        const char* expected;
    } cases[] = {
        {"cerc", "i", 1, "+cerchi"},
        {"pag", "iamo", 1, "+paghiamo"},
        {"baci", "i", 1, "+baci"},
        {"mangi", "iamo", 1, "+mangiamo"},
        {"tagli", "i", 1, "+tagli"},
        {"mangi", "erò", 1, "+mangerò"},
        {"cuc", "o", 3, "+cucio"},
        {"cuc", "i", 3, "cuci"},
        {"parl", "a", 1, "parla"},
        {"cerc", "a", 1, "cerca"},
        {"vinc", "o", 2, "+vincio"},
        {"piac", "uto", 2, "+piaciuto"},
        // front vowels with accents count; an empty ending is not front
        {"cerc", "ì", 1, "+cerchì"},
        {"cerc", "", 1, "cerc"},
        {"vinc", "", 2, "+vinci"},
        {"", "o", 2, "o"},
        // class 0 and class 1 before a back vowel join as they are
        {"cerc", "i", 0, "cerci"},
        {"cerc", "o", 1, "cerco"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            Conj_ita::AttachEnding(c.stem, c.ending, static_cast<uint8_t>(c.conjugationClass)),
            c.expected)
            << c.stem << " + " << c.ending << " class " << c.conjugationClass;
}

TEST(ItaRuleCodes, EveryTypeHasItsRowAndNoneBeyond) {
    const lexano::RuleCodeTable& table = C_ita::Table();
    ASSERT_EQ(table.count, 163);
    std::string codes;
    const struct {
        int type;
        const char* expected;
    } cases[] = {
        {0, ""},
        {1,
         "1s{ess>sono,sei,è,siamo,siete,sono,}/1t{ess>sia,sia,sia,siamo,siate,siano,}/"
         "2s{ess>fui,fosti,fu,fummo,foste,furono,}/3a/3b{ess>*sa}/7b/4a{ess>*stato}"},
        {3, ""},
        {22, "1j{>*acc}/2b{>*ac}/2t{ac>*eci,,*ece,,,*ecero,}/3a/3b{>*a}/4a{>*atto}/7c{f>fa'*}"},
        {106, ""},
        {139, "1j{>*acc}/2b{>*ac}/2t{ac>*eci,,*ece,,,*ecero,}/4a{>atto}"},
        {162, "1j{c>*cc}/2t{c>*cqui,,*cque,,,*cquero,}"},
        {163, ""},
        {-1, ""},
    };
    for (const auto& c : cases) {
        codes = "untouched";
        Verb_lexano4::GetRuleCodes(4, c.type, codes);
        EXPECT_EQ(codes, c.expected) << "type " << c.type;
    }
    // The types the table leaves without codes, and only those, are empty.
    int empty = 0;
    for (int t = 1; t <= 162; ++t) empty += std::string(table.rows[t]).empty();
    EXPECT_EQ(empty, 44);
}

}  // namespace
