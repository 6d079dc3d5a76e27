/*
 * Connects the French module to the core through the Wrap wrapper for rule codes, endings and verb
 * lookup, and holds small spelling helpers. AttachEnding joins a stem and an ending and puts a '+'
 * in front of the result whenever it has to change a letter. ConjugationClass and CutsThree sort
 * type numbers into groups by fixed ranges and lists.
 */
#include "languages/romance/fra/conj_fra.h"

#include "core/con_triv.h"

namespace Conj_Fra {

namespace {

// Before these letters c and g keep their soft sound without help.
constexpr std::string_view kSofteningLetters = "eéèêëiíìîï";

bool Contains(std::string_view letters, char c) {
    return letters.find(c) != std::string_view::npos;
}

std::string Marked(std::string_view stem, std::string_view ending) {
    std::string out;
    out.reserve(1 + stem.size() + ending.size());
    out += '+';
    out += stem;
    out += ending;
    return out;
}

}  // namespace

std::string GetRuleCodes(int type) {
    return Wrap.GetRuleCodes(type);
}

std::string GetEnding(int entry) {
    // Bounds the entry to 1..65535 so the uint16_t cast below cannot wrap; 0 and 65536 both give
    // "".
    if (entry < 1 || entry > 0xFFFF) return std::string();
    return Wrap.GetEnding(static_cast<uint16_t>(entry));
}

uint8_t AddCircumflex(uint8_t letter) {
    switch (letter) {
        case 'a':
            return static_cast<uint8_t>('â');
        case 'e':
            return static_cast<uint8_t>('ê');
        case 'i':
            return static_cast<uint8_t>('î');
        case 'o':
            return static_cast<uint8_t>('ô');
        case 'u':
            return static_cast<uint8_t>('û');
        default:
            return letter;
    }
}

std::string AttachEnding(std::string_view stem, std::string_view ending) {
    if (ending.empty()) return std::string(stem);
    const char first = ending.front();
    // An empty stem, an ending that starts with a consonant, or an ending that starts with '@'
    // gives a plain join with no spelling change.
    if (stem.empty() || !Contains(con_triv::VowelLetters, first) || first == '@')
        return std::string(stem) + std::string(ending);
    const char last = stem.back();
    const bool soft = Contains(kSofteningLetters, first);
    if (last == 'c' && !soft) {  // commençons
        std::string s = Marked(stem, ending);
        // Marked puts the '+' at index 0, so the stem's final c sits at index stem.size(), and
        // this line overwrites that letter.
        s[stem.size()] = 'ç';
        return s;
    }
    if (last == 'g' && !soft) {  // mangeons
        // Builds "+mang" + "e" first and then appends the ending, giving "+mangeons" for "ons".
        std::string s = Marked(stem, "e");
        s += ending;
        return s;
    }
    if (last == 'u' && first == 'e' && stem.size() >= 2 && stem[stem.size() - 2] == 'g') {
        std::string s = Marked(stem, ending);  // arguë: the u is heard
        // Index stem.size() holds the stem's final u, so stem.size() + 1 is the ending's first
        // letter, the e.
        s[stem.size() + 1] = 'ë';
        return s;
    }
    return std::string(stem) + std::string(ending);
}

// Type 0 and types above 126 give 0. For example, type 20 gives 1, type 92 gives 2, type 60 gives
// 4, and type 52, which matches no list, falls through to 3.
uint8_t ConjugationClass(int type) {
    if (type < 1 || type > 126) return 0;
    if ((type >= 3 && type <= 31) || type == 34 || type == 41 || type == 47 || type == 50 ||
        type == 117 || type == 118 || type == 123)
        return 1;
    if (type == 32 || type == 33 || type == 46 || type == 51 || (type >= 91 && type <= 94) ||
        type == 119)
        return 2;
    if (type == 57 || type == 58 || type == 60 || type == 61 || type == 69) return 4;
    return 3;
}

int LookupVerb(uint8_t lang, std::string_view verb, lexano::ShortString<240>& ruleString) {
    return Wrap.LookupVerb(lang, verb, ruleString);
}

bool CutsThree(int type) {
    return (type >= 52 && type <= 72) || type == 116 || type == 125 || type == 126;
}

}  // namespace Conj_Fra
