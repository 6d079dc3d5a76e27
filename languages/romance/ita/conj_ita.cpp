#include "languages/romance/ita/conj_ita.h"

#include "core/affix_text.h"

namespace Conj_ita {

namespace {

using lexano::EndsWith;

// The vowels before which c and g are soft.
constexpr std::string_view kFrontVowels = "eéèêëiíìîï";

struct TSpelling {
    std::string_view from;
    std::string_view to;
};
// Class 1 before a front vowel; the first that ends the stem applies. The order matters:
// 'baci' must lose its i, not gain an h.
constexpr TSpelling kBeforeFront[] = {
    {"c", "ch"}, {"g", "gh"}, {"ci", "c"}, {"gi", "g"}, {"gli", "gl"}};

}  // namespace

uint8_t ConjugationClass(std::string_view infinitive) {
    uint8_t result = 0;
    for (const TInfinitiveEnding& row : InfinitiveEndings)
        if (EndsWith(infinitive, row.ending)) result = row.conjugationClass;
    return result;
}

std::string_view ClassEnding(uint8_t conjugationClass) {
    if (conjugationClass < 1 || conjugationClass > 3) return {};
    return InfinitiveEndings[conjugationClass - 1].ending;
}

std::string AttachEnding(std::string_view stem, std::string_view ending, uint8_t conjugationClass) {
    const bool front =
        !ending.empty() && kFrontVowels.find(ending.front()) != std::string_view::npos;
    std::string out;
    out.reserve(stem.size() + ending.size() + 2);
    if (conjugationClass == 1 && front) {
        for (const TSpelling& rule : kBeforeFront) {
            if (!EndsWith(stem, rule.from)) continue;
            out += '+';
            out += stem.substr(0, stem.size() - rule.from.size());
            out += rule.to;
            out += ending;
            return out;
        }
    } else if ((conjugationClass == 2 || conjugationClass == 3) && !front && EndsWith(stem, "c")) {
        out += '+';
        out += stem;
        out += 'i';
        out += ending;
        return out;
    }
    out += stem;
    out += ending;
    return out;
}

int LookupVerb(uint8_t lang, std::string_view verb, lexano::ShortString<240>& ruleString) {
    return Wrap.LookupVerb(lang, verb, ruleString);
}

}  // namespace Conj_ita
