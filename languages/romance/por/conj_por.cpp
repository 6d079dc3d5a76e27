/*
 * Builds the Portuguese spelling profile and passes it to the shared Romance steps through thin
 * wrappers for ending attachment and enclitic pronouns. It also answers the small lookups the
 * tense routines need: the class of an infinitive by its ending, the ending of a class, the
 * clamped brazil option and the vowel-stem types. Profile is built once during static
 * initialization, and AttachEnding, PronounIfReflexive and AttachPronoun all hand that same object
 * to Romance_spelling. ReplaceNsi rewrites a joined six-person list through the shared PersonForms
 * slots and joins it again.
 */
#include "languages/romance/por/conj_por.h"

#include "core/con_triv.h"
#include "languages/shared/module_steps.h"

namespace Conj_Por {

namespace {

using Romance_spelling::TStemChange;

// fiqu-e, pagu-e, comec-e, averigü-e.
constexpr TStemChange kBeforeFront[] = {{"ç", "c"}, {"g", "gu"}, {"c", "qu"}, {"gu", "gü"}};
// venç-o, protej-o, disting-o, delinc-o; a "ü" goes back to "u".
constexpr TStemChange kBeforeBack[] = {
    {"c", "ç"}, {"g", "j"}, {"gu", "g", true}, {"qu", "c", true}, {"qü", "qu"}, {"gü", "gu"},
};

}  // namespace

const Romance_spelling::TSpellingProfile Profile = [] {
    Romance_spelling::TSpellingProfile p;
    p.wrap = &Wrap;
    p.frontVowels = "eéèêëiíìîï";
    p.beforeFront = Romance_spelling::Changes(kBeforeFront);
    p.beforeBack = Romance_spelling::Changes(kBeforeBack);
    p.backClasses = (1 << 2) | (1 << 3);
    p.keepCode = "P";
    // Brazil is passed rather than the raw option, so the shared steps see the clamped value 0 to
    // 3.
    p.doubleONorm = &Brazil;
    return p;
}();

uint8_t Brazil() {
    return con_triv::OptPorBrazil <= 3 ? con_triv::OptPorBrazil : 1;
}

std::string_view InfinitiveEnding(uint8_t conjugationClass) {
    if (conjugationClass < 1 || conjugationClass > 3) return {};
    return InfinitiveEndings[conjugationClass - 1].ending;
}

uint8_t ConjugationClass(std::string_view infinitive) {
    uint8_t c = 0;
    // Every row is tried and the last match wins. 'compor' matches only "or" and gets 2, and
    // 'falar' matches only "ar" and gets 1.
    for (const TInfinitiveEnding& row : InfinitiveEndings) {
        if (infinitive.size() >= row.ending.size() &&
            infinitive.substr(infinitive.size() - row.ending.size()) == row.ending)
            c = row.conjugationClass;
    }
    return c;
}

bool IsVowelStemType(uint8_t type) {
    switch (type) {
        case 17:
        case 25:
        case 44:
        case 56:
        case 66:
        case 70:
            return true;
        default:
            return false;
    }
}

std::string AttachEnding(std::string_view stem, std::string_view ending, uint8_t conjugationClass,
                         std::string_view rules) {
    return Romance_spelling::AttachEnding(Profile, stem, ending, conjugationClass, rules);
}

std::string PronounIfReflexive(uint8_t reflexive, uint8_t person) {
    return Romance_spelling::PronounIfReflexive(Profile, reflexive, person);
}

std::string AttachPronoun(std::string_view form, uint8_t reflexive, uint8_t person) {
    return Romance_spelling::AttachPronoun(Profile, form, reflexive, person);
}

std::string ReplaceNsi(std::string_view forms, uint8_t first) {
    // The fields are read before PersonForms is written: forms may be WorkText itself.
    lexano::TFormString fields[7];
    for (int k = 1; k <= 6; ++k) fields[k] = con_triv::GetField(forms, k);
    // Person 1 is cleared first and the loop starts at 1 at the least. With first 2, as the
    // imperative passes it, person 1 stays empty and persons 2 to 6 are rewritten, so person 2's
    // "nsi" becomes "nti".
    con_triv::PersonForms[1].clear();
    for (int k = first < 1 ? 1 : first; k <= 6; ++k)
        con_triv::PersonForms[k] =
            "*" + con_triv::ReplaceLast(fields[k], "nsi", NsiReplacements[k]);
    return Module_steps::JoinPersons(6);
}

}  // namespace Conj_Por
