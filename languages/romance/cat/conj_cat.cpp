#include "languages/romance/cat/conj_cat.h"

#include <array>

#include "core/affix_text.h"
#include "core/con_triv.h"

namespace Conj_Cat {

namespace {

constexpr int kEntries = 120;
constexpr std::string_view kFrontVowels = "eéèêëiíìîï";

bool In(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}


}  // namespace

const std::string& Ending(int n) {
    static const std::array<std::string, kEntries + 1> table = [] {
        std::array<std::string, kEntries + 1> t;
        for (int i = 1; i <= kEntries; ++i) t[i] = Wrap.GetEnding(static_cast<uint16_t>(i));
        return t;
    }();
    return n >= 1 && n <= kEntries ? table[n] : table[0];
}

uint8_t ConjugationClass(std::string_view verb) {
    if (lexano::EndsWith(verb, "ar")) return 1;
    if (lexano::EndsWith(verb, "er")) return 2;
    if (lexano::EndsWith(verb, "ur")) return 6;
    if (lexano::EndsWith(verb, "ir")) return 3;
    if (lexano::EndsWith(verb, "re")) return 4;
    return 0;
}

std::string AttachEnding(std::string_view stem, std::string_view ending, uint8_t conjugationClass) {
    std::string work(stem);
    std::string end(ending);
    if (stem.empty() || ending.empty() || conjugationClass == 0 || conjugationClass == 6)
        return work + end;
    const char last = stem.back();
    const char first = ending.front();
    const bool front = In(kFrontVowels, first);
    // A vowel before an ending in "i" takes the diaeresis: 'cre' + 'i' gives 'cre+ï', and a
    // final "i" of the stem gives way ('espi' + 'i' gives 'esp+ï').
    const auto diaeresis = [&] {
        if (work.empty() || !In(con_triv::VowelLetters, work.back()) || last == 'y' || first != 'i')
            return;
        if (last == 'i')
            work.back() = '+';
        else
            work += '+';
        end[0] = 'ï';
    };
    if (conjugationClass == 1) {
        // The "u" written after "g" before e or i is silent, so no diaeresis follows it:
        // 'pag' + 'i' gives 'pag+ui'.
        bool silentU = false;
        if (front) {
            switch (last) {
                case 'c': work.back() = 'q'; work += "u+"; break;
                case 'g': work += "+u"; silentU = true; break;
                case 'j': work.back() = 'g'; work += '+'; break;
                case 'ç': work.back() = 'c'; work += '+'; break;
                default: break;
            }
            if (lexano::EndsWith(work, "gu") || lexano::EndsWith(work, "qu")) {
                work.back() = 'ü';
                work += '+';
            }
        }
        if (!silentU) diaeresis();
    } else {
        if (In(con_triv::VowelLetters, first) && !front && last == 'g') {
            work.back() = 'j';
            work.insert(work.begin(), '+');
        }
        if (last != 'ü') diaeresis();
    }
    return work + end;
}

}  // namespace Conj_Cat
