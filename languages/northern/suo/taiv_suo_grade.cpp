// Finnish syllables and consonant gradation. A stem is graded through its last syllable
// boundary: the stem is syllabified, all boundaries but the last are dropped, the first
// matching pair of a table changes the consonants around that boundary, and the hyphens go.
#include <string>
#include <string_view>

#include "core/short_string.h"
#include "languages/northern/suo/taiv_suo.h"
#include "languages/northern/suo/taiv_suo_common.h"

namespace Taiv_Suo {

using detail::InClasses;
using detail::IsVowelLetter;

namespace {

// The helpers' own word: at most 60 characters, an insertion cuts it again.
using Word = lexano::ShortString<60>;

// Letter i (1-based) of w; i must lie inside the word.
unsigned char At(const Word& w, int i) {
    return static_cast<unsigned char>(w[i - 1]);
}

bool IsVowelAt(const Word& w, int i) {
    return IsVowelLetter(At(w, i));
}
bool IsConsonantAt(const Word& w, int i) {
    return IsConsonant(At(w, i));
}

// "-" before letter i (1-based).
void BreakBefore(Word& w, int i) {
    w.insert(static_cast<std::size_t>(i - 1), "-");
}

// The letter before the first boundary; false when the word has none or starts with it.
bool LetterBeforeBoundary(const Word& w, unsigned char& letter) {
    const std::size_t pos = w.find('-');
    if (pos == std::string::npos || pos == 0) return false;
    letter = static_cast<unsigned char>(w[pos - 1]);
    return true;
}

// The first pair of the table whose left part occurs in w; -1 when none does.
int FirstPairIn(const GradePair (&pairs)[kGradePairs], const Word& w) {
    for (int k = 0; k < kGradePairs; ++k)
        if (w.find(pairs[k].from) != std::string::npos) return k;
    return -1;
}

// The last occurrence of the pair's left part replaced by its right part, "*" in front.
std::string ApplyPair(Word w, const GradePair& pair) {
    w.replace(w.rfind(pair.from), pair.from.size(), pair.to);
    w.insert(0, "*");
    return std::move(w);
}

// "*k" before the letter n places from the end (at the start of a shorter word).
std::string InsertK(Word w, std::size_t n) {
    w.insert(w.size() > n ? w.size() - n : 0, "*k");
    return std::move(w);
}

}  // namespace

bool IsConsonant(unsigned char c) {
    return !IsVowelLetter(c);
}

bool IsKPT(unsigned char c) {
    return c == 'k' || c == 'p' || c == 't';
}

char FirstVowel(std::string_view word) {
    for (const char c : word)
        if (IsVowelLetter(static_cast<unsigned char>(c))) return c;
    return '\0';
}

std::string Syllabify(std::string_view word) {
    Word w(word);
    // Between two consonants.
    for (int i = static_cast<int>(w.size()) - 1; i >= 3; --i)
        if (IsConsonantAt(w, i) && IsConsonantAt(w, i - 1)) BreakBefore(w, i);
    // Before a consonant that follows a vowel, unless a boundary follows it already.
    for (int i = static_cast<int>(w.size()) - 1; i >= 2; --i)
        if (IsConsonantAt(w, i) && IsVowelAt(w, i - 1) && At(w, i + 1) != '-') BreakBefore(w, i);
    // Two different final vowels are two syllables (sano-a).
    const int n = static_cast<int>(w.size());
    if (n >= 2 && IsVowelAt(w, n) && IsVowelAt(w, n - 1) && At(w, n) != At(w, n - 1))
        BreakBefore(w, n);
    // Three vowels in a row: the third starts a syllable (au-et).
    for (int i = static_cast<int>(w.size()) - 1; i >= 2; --i)
        if (IsVowelAt(w, i - 1) && IsVowelAt(w, i) && IsVowelAt(w, i + 1)) BreakBefore(w, i + 1);
    return std::move(w);
}

std::string RemoveHyphens(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    for (const char c : word)
        if (c != '-') out += c;
    return out;
}

int CountSyllables(std::string_view word) {
    int n = 1;
    for (const char c : word)
        if (c == '-') ++n;
    return n;
}

std::string KeepLastBoundary(std::string_view word) {
    Word w(word);
    while (CountSyllables(w) >= 3) w.erase(w.find('-'), 1);
    return std::move(w);
}

std::string WeakGrade(std::string_view word) {
    const Word w(word);
    const int k = FirstPairIn(StrongWeakPairs, w);
    if (k < 0) return std::string(w);
    unsigned char before = 0;
    const bool hasBefore = LetterBeforeBoundary(w, before);
    // "-t" softens to "-d" only after a vowel or "h" (läh-te, not is-tu); "-k" drops only
    // after a letter that is no stop or "s" (ha-ke, not is-ku).
    if (k == 8 && !(hasBefore && (IsVowelLetter(before) || before == 'h'))) return std::string(w);
    if (k == 13 && !(hasBefore && !IsKPT(before) && before != 's')) return std::string(w);
    return ApplyPair(w, StrongWeakPairs[k]);
}

std::string StrongGrade(std::string_view word, uint8_t verbClass, uint8_t group) {
    const Word w(word);
    if (InClasses(verbClass, {21, 30, 34, 35, 36, 37, 38, 39, 40})) return std::string(w);
    if (verbClass == 31) return InsertK(w, 1);
    if (InClasses(verbClass, {22, 25, 32, 33, 48, 51})) return InsertK(w, 2);
    const int k = FirstPairIn(WeakStrongPairs, w);
    // The last pair only ends the search.
    if (k < 0 || k == kGradePairs - 1) return std::string(w);
    unsigned char before = 0;
    const bool hasBefore = LetterBeforeBoundary(w, before);
    if (k == 8 && !(hasBefore && IsVowelLetter(before))) return std::string(w);
    if (k == 10 && !(hasBefore && before != 's')) return std::string(w);
    // "-v" hardens to "-p" outside the third group and class 28 and not after "r" (kar-ver),
    // except in the rvota verbs (kir-vot).
    if (k == 12 &&
        !((group != 3 && verbClass != 28 && hasBefore && before != 'r') || verbClass == 45))
        return std::string(w);
    return ApplyPair(w, WeakStrongPairs[k]);
}

namespace detail {

std::string WeakStem(std::string_view word) {
    return RemoveHyphens(WeakGrade(KeepLastBoundary(Syllabify(word))));
}

std::string StrongStem(std::string_view word, uint8_t verbClass, uint8_t group) {
    return RemoveHyphens(StrongGrade(KeepLastBoundary(Syllabify(word)), verbClass, group));
}

}  // namespace detail

}  // namespace Taiv_Suo
