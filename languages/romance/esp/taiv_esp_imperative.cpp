// The Spanish imperative: the second singular from the indicative third singular, the other
// persons from the subjunctive and the stem; enclitic pronouns for reflexive verbs.
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/romance/esp/conj_esp.h"
#include "languages/romance/esp/conj_esp_text.h"
#include "languages/romance/esp/taiv_esp.h"
#include "languages/romance/esp/taiv_esp_common.h"

namespace Taiv_esp {

namespace {

using namespace common;
using con_triv::GetField;
using con_triv::ReplaceLast;
using Conj_Esp::text::MapAlternatives;
using Conj_Esp::text::Marked;

// Vowels that can carry the written accent of a form with an enclitic pronoun. "y" before
// a vowel is a consonant here (apóyate, húyete), so the search passes it.
bool IsStressableVowel(char c) {
    return c != 'y' && c != 'ÿ' && con_triv::VowelLetters.find(c) != std::string_view::npos;
}

// Writes the accent that the stressed vowel needs once a pronoun is attached: the first vowel
// at or before the `offset`-th letter from the end (lava > láva-te). A vowel that already
// carries an accent keeps it (fía-te, ríe-te).
std::string AccentBeforeEnclitic(std::string_view x, int offset) {
    long n = static_cast<long>(x.size()) - offset;
    while (n > 0 && !IsStressableVowel(x[static_cast<std::size_t>(n - 1)])) --n;
    std::string out(x);
    if (n > 0)
        out.replace(static_cast<std::size_t>(n - 1), 1,
                    AcuteOf(x.substr(static_cast<std::size_t>(n - 1), 1)));
    return out;
}

bool OneOf(uint8_t type, std::initializer_list<uint8_t> types) {
    for (uint8_t t : types)
        if (t == type) return true;
    return false;
}

}  // namespace

std::string ConjugateImperative(TVerbRecord rec) {
    const TypeCodes codes(rec.VerbType);
    const uint8_t type = rec.VerbType;
    const uint8_t c = rec.ConjugationClass;
    const std::string stem = rec.Verb;
    const bool reflexive = rec.Reflexive == 1;

    Persons P;
    rec.Variant = 1;
    const std::string subjunctive = ConjugatePresent(rec);
    P[3] = GetField(subjunctive, 3);
    P[4] = GetField(subjunctive, 4);
    P[5] = stem + std::string(Conj_Esp::InfinitiveEnding(c, rec.StemFlag == 1).substr(0, 1)) + "d";
    P[6] = GetField(subjunctive, 6);
    rec.Variant = 0;
    const std::string indicative = ConjugatePresent(rec);
    const std::string thirdSingular = GetField(indicative, 3);
    P[2] = thirdSingular;

    if (reflexive) {
        uint8_t offsets[7];
        for (int p = 0; p <= 6; ++p) offsets[p] = EncliticAccentOffsets[p];
        // A silent "u" after g or q (pague, delinque) is no vowel of its own, nor is the
        // glide of "gua" (averíguate).
        if (OneOf(type, {18, 37, 54, 66, 76, 86, 89, 98})) ++offsets[3], ++offsets[6];
        if (OneOf(type, {31, 61, 76, 80, 82})) ++offsets[2];
        for (int p : {2, 3, 4, 6})
            P[p] = MapAlternatives(
                P[p], [&](std::string_view x) { return AccentBeforeEnclitic(x, offsets[p]); });
    }

    if (codes.Value("5a") == 0) P[2] = Marked("*", stem);  // ten, pon, sal
    const int change = codes.Value("5b");
    if (change >= 1 && change <= 4) {  // ve, haz, di, sé
        const Conj_Esp::TPair& pair = Conj_Esp::ImperativePairs[change];
        // "ce" > "z" leaves one syllable, which takes no written accent before the pronoun
        // (hazte, not házte): the change acts on the form without the accent put above.
        const std::string& base = reflexive && change == 2 ? thirdSingular : P[2];
        P[2] = Marked("*", ReplaceLast(base, pair.from, pair.to));
    }
    if (codes.Value("5c") == 0) P[2] = Marked("*", thirdSingular) + ";" + P[2];  // yace;yaz

    switch (type) {
        case 3:
            P[2] = "*he";
            if (!reflexive) P[2] = P[2] + ";" + ReplaceLast(P[2], "e", "é");
            break;
        case 4:  // detén
            if (!reflexive && stem != "ten") P[2] = ReplaceLast(P[2], "e", "é");
            break;
        case 22:
            if (stem == "dec") P[2] = "*di";
            break;
        case 36:
            P[4] = (reflexive ? "*vámonos;" : "*vamos;") + P[4];
            break;
        case 49:  // compón
            if (!reflexive && stem != "pon") P[2] = ReplaceLast(P[2], "o", "ó");
            break;
        case 67:  // val
            if (!reflexive) P[2] = ReplaceLast(P[2], "e", "*");
            break;
        case 68:  // prevén
            if (!reflexive && stem != "ven") P[2] = ReplaceLast(P[2], "e", "é");
            break;
        default:
            break;
    }

    if (reflexive) {
        // lávate, lávese, lavémonos, lavaos, lávense: the first and second plural lose their
        // last letter in front of the pronoun.
        for (int p = 2; p <= 6; ++p) {
            const std::string pronoun =
                Conj_Esp::Wrap.GetPronounEntry(true, static_cast<uint8_t>(p));
            const bool shortens = p == 4 || p == 5;
            P[p] = MapAlternatives(P[p], [&](std::string_view x) {
                return std::string(shortens ? Conj_Esp::text::DropLast(x, 1) : x) + pronoun;
            });
        }
        if (rec.StemFlag == 0 && c == 3) P[5] = ReplaceLast(P[5], "i", "+í");  // vestíos

        switch (type) {
            case 1:
                P[2] = "*sete;*séte";
                break;
            case 2:
                P[2] = stem + "*ate";
                P[3] = stem + "*ese";
                P[6] = stem + "*ense";
                break;
            case 3:
                for (int p : {3, 6}) P[p] = ReplaceLast(P[p], "ay", "áy");
                P[2] = P[2] + ";" + ReplaceLast(P[2], "he", "hé");
                break;
            case 16:
            case 65:
                for (int p : {3, 6}) P[p] = ReplaceLast(P[p], "aí", "ái");
                break;
            case 35:
                for (int p : {2, 3, 6}) P[p] = ReplaceLast(P[p], "u", "ú");
                break;
            case 36:
                for (int p : {3, 6}) P[p] = ReplaceLast(P[p], "ay", "áy");
                P[5] = Marked("*", stem + "idos");  // idos keeps its d
                P[4] = ReplaceLast(P[4], "onon", "on");
                break;
            case 41:
                P[2] = ReplaceLast(P[2], "o", "ó");
                for (int p : {3, 6}) P[p] = ReplaceLast(P[p], "oí", "ói");
                break;
            case 46:
                P[3] = ReplaceLast(P[3], "egú", "égu");
                break;
            case 53:
                for (int p : {3, 6}) P[p] = ReplaceLast(ReplaceLast(P[p], "aí", "ái"), "ay", "áy");
                break;
            case 57:
                for (int p : {3, 6}) P[p] = ReplaceLast(ReplaceLast(P[p], "oí", "ói"), "oy", "óy");
                break;
            case 60:
            case 71:
                P[2] = ReplaceLast(stem, "a", "á") + "ete;" + ReplaceLast(stem, "c", "z") + "te+";
                break;
            case 67:
                P[2] = stem + P[2];
                break;
            case 69:
                P[2] = stem + "*ete";
                break;
            case 73:
            case 77:
                for (int p : {3, 6}) P[p] = ReplaceLast(P[p], "ú", "u");
                break;
            default:
                break;
        }
    }

    // desdice beside desdi; the reflexive form keeps its stressed í (desdícete).
    if (type == 22 && stem != "dec")
        P[2] = P[2] + ";" +
               (reflexive ? ReplaceLast(P[2], "í", "íce") : ReplaceLast(P[2], "i", "ice"));

    if (!reflexive && con_triv::OptEspVoseo != 0) {
        P[2] = Conj_Esp::VosImperative(P[5], c);  // hablá, comé, viví
        if (con_triv::OptEspVoseo == 2) P[6] = P[6] + ";" + P[5];
    }
    P[1] = "";
    return P.Join();
}

}  // namespace Taiv_esp
