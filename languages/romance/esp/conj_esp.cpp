#include "languages/romance/esp/conj_esp.h"

#include "core/con_triv.h"
#include "languages/romance/esp/conj_esp_text.h"

namespace Conj_Esp {

namespace {

using con_triv::ReplaceLast;

// First letters of the endings that soften c and g ("front" vowels).
constexpr std::string_view kFrontVowels = "eéèêëiíìîï";

bool IsFront(std::string_view ending) {
    return !ending.empty() && kFrontVowels.find(ending.front()) != std::string_view::npos;
}

// The stem endings that change to keep their sound before the ending; the first that the
// stem ends with fires. busc-é > busqué, pag-é > pagué, cruz-é > crucé, averigu-é > averigüé.
constexpr TPair kBeforeFront[] = {{"c", "qu"}, {"g", "gu"}, {"z", "c"}, {"gu", "gü"}};
// venc-o > venzo, cog-a > coja, distingu-o > distingo, delinqu-o > delinco.
constexpr TPair kBeforeBack[] = {{"c", "z"}, {"g", "j"}, {"gu", "g"}, {"qu", "c"}};

// Applies the first rule whose from-part ends the stem; 1 when one fired.
template <std::size_t N>
int SoftenLast(std::string& stem, const TPair (&rules)[N]) {
    for (const TPair& rule : rules) {
        if (stem.size() >= rule.from.size() &&
            std::string_view(stem).substr(stem.size() - rule.from.size()) == rule.from) {
            stem = ReplaceLast(stem, rule.from, rule.to);
            return 1;
        }
    }
    return 0;
}

bool IsVowelLetter(std::string_view letter) {
    return letter.size() == 1 &&
           con_triv::VowelLetters.find(letter.front()) != std::string_view::npos;
}

// The row of InfinitiveEndings whose ending the verb ends with; null when none.
const TInfinitiveEnding* EndingRow(std::string_view verb) {
    if (verb.size() < 2) return nullptr;
    const std::string_view last2 = verb.substr(verb.size() - 2);
    for (const TInfinitiveEnding& row : InfinitiveEndings)
        if (row.ending == last2) return &row;
    return nullptr;
}

}  // namespace

std::string_view InfinitiveEnding(uint8_t conjugationClass, bool accented) {
    if (conjugationClass < 1 || conjugationClass > 3) return {};
    return InfinitiveEndings[2 * (conjugationClass - 1) + (accented ? 1 : 0)].ending;
}

uint8_t ConjugationClass(std::string_view verb) {
    const TInfinitiveEnding* row = EndingRow(verb);
    return row ? row->conjugationClass : 0;
}

uint8_t HasAccentedEnding(std::string_view verb) {
    const TInfinitiveEnding* row = EndingRow(verb);
    return row ? row->accented : 0;
}

uint8_t StripAccent(uint8_t c) {
    return con_triv::StripAccent(c);
}

std::string AttachEnding(std::string_view stem, std::string_view ending, uint8_t conjugationClass) {
    // The rules look at the stem as it comes in.
    const std::string_view last1 = stem.substr(stem.empty() ? 0 : stem.size() - 1);
    const std::string_view last2 = stem.substr(stem.size() < 2 ? 0 : stem.size() - 2);
    std::string s(stem);
    std::string end(ending);
    int changes = 0;

    const bool front = IsFront(ending);
    if (conjugationClass == 1 && front) {
        changes += SoftenLast(s, kBeforeFront);
    } else if ((conjugationClass == 2 || conjugationClass == 3) && !front) {
        changes += SoftenLast(s, kBeforeBack);
    }

    // An unstressed "i" between vowels is written "y"; after ll, ñ, ch and i it is lost.
    if (ending.size() >= 2 && StripAccent(static_cast<uint8_t>(ending[0])) == 'i' &&
        IsVowelLetter(ending.substr(1, 1))) {
        if (last2 == "ch" || last2 == "ll" || last1 == "i" || last1 == "ñ") {
            end.erase(0, 1), ++changes;
        } else if ((IsVowelLetter(last1) || stem.empty()) && last2 != "qu" && last2 != "gu") {
            if (last1 == "ü") s = ReplaceLast(s, "ü", "u");
            end = ReplaceLast(end, ending.substr(0, 1), "y"), ++changes;
        }
    }

    std::string out;
    out.reserve(changes + s.size() + end.size());
    out.append(static_cast<std::size_t>(changes), '+');
    out += s;
    out += end;
    return out;
}

std::string VosForm(std::string_view field, uint8_t conjugationClass) {
    if (conjugationClass != 1 && conjugationClass != 2) {
        return text::MapAlternatives(field, [](std::string_view a) { return std::string(a); });
    }
    return text::MapAlternatives(field, [](std::string_view a) { return ReplaceLast(a, "i", ""); });
}

std::string VosImperative(std::string_view field, uint8_t conjugationClass) {
    return text::MapAlternatives(field, [conjugationClass](std::string_view a) {
        switch (conjugationClass) {
            case 1:
                return ReplaceLast(a, "ad", "á");
            case 2:
                return ReplaceLast(a, "ed", "é");
            case 3:
                return ReplaceLast(a, "id", "í");
            default:
                return std::string(a);
        }
    });
}

}  // namespace Conj_Esp
