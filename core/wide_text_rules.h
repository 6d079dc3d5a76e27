// The character rules that turn a language's results into wide text: the rule types the
// engine (core/lexano_unicode.cpp) runs, and the combining marks and shared spans that more
// than one language's rules use. A module that owns its rules builds one LanguageRules
// constant from these and points its descriptor at it (LanguageModule::wideText).
#pragma once

#include <cstddef>
#include <string_view>

namespace lexano_unicode {

// One character rule. `first`, or `first` followed by `second` when that is not 0 (both
// characters consumed), becomes `wide`: one UTF-16 unit, or two when wide[1] is not 0.
struct CharRule {
    char first;
    char second;
    char16_t wide[2];
};

struct RuleSpan {
    const CharRule* begin = nullptr;
    const CharRule* end = nullptr;
};

template <std::size_t N>
constexpr RuleSpan Span(const CharRule (&rules)[N]) {
    return {rules, rules + N};
}

// The character rules of one language. The passes run in this order: substitutions,
// stress marks, then the letter pass over `own` and `shared` (a character no rule maps is
// widened to the code point of the same number).
struct LanguageRules {
    std::string_view substitutions;  // "v" rules applied first; "" for none
    bool stressPass = false;         // move each stress mark behind its vowel first
    RuleSpan own;
    RuleSpan shared;
    // When not 0: a character followed by it, with no two-character rule for the pair, is
    // widened as it stands (its one-character rule does not apply).
    char pairGuard = 0;
};

// Combining marks.
inline constexpr char16_t kAcute = u'\u0301';
inline constexpr char16_t kGrave = u'\u0300';
inline constexpr char16_t kMacron = u'\u0304';
inline constexpr char16_t kCaron = u'\u030C';
inline constexpr char16_t kTilde = u'\u0303';
inline constexpr char16_t kDotBelow = u'\u0323';

// Long vowels written with a diaeresis (several old and reconstructed languages).
inline constexpr CharRule kDiaeresisLong[] = {
    {'ä', 0, {u'ā'}}, {'ë', 0, {u'ē'}}, {'ï', 0, {u'ī'}}, {'ö', 0, {u'ō'}}, {'ü', 0, {u'ū'}},
};
// Long vowels written as capitals, after the doubled vowels were folded into them.
inline constexpr CharRule kCapitalLong[] = {
    {'A', 0, {u'ā'}}, {'E', 0, {u'ē'}}, {'I', 0, {u'ī'}}, {'O', 0, {u'ō'}}, {'U', 0, {u'ū'}},
};

}  // namespace lexano_unicode
