/*
 * Accent helpers for the shared tense steps: one finds the last accented vowel of a word, the
 * other turns the last occurrence of such a vowel back into its plain vowel.
 */
#include "languages/shared/romance_steps.h"

namespace Romance_steps {

namespace {

constexpr std::string_view kAccented = "áéíóúàèìòù";

// The plain vowel of an accented vowel of kAccented; 0 for anything else.
char PlainOf(char c) {
    switch (c) {
        case 'à': case 'á': return 'a';
        case 'è': case 'é': return 'e';
        case 'ì': case 'í': return 'i';
        case 'ò': case 'ó': return 'o';
        case 'ù': case 'ú': return 'u';
        default: return 0;
    }
}

}  // namespace

// find_last_of matches any single character of kAccented, so the result is one character or empty,
// never a longer run.
std::string LastAccentedVowel(std::string_view s) {
    const std::size_t at = s.find_last_of(kAccented);
    return at == std::string_view::npos ? std::string() : std::string(1, s[at]);
}

// A vowel of any other length, or one PlainOf does not know, returns form as it is; otherwise only
// its last occurrence changes.
std::string UnaccentVowel(std::string_view form, std::string_view vowel) {
    if (vowel.size() != 1) return std::string(form);
    const char plain = PlainOf(vowel[0]);
    if (plain == 0) return std::string(form);
    return con_triv::ReplaceLast(form, vowel, std::string_view(&plain, 1));
}

}  // namespace Romance_steps
