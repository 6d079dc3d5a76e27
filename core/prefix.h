// Unit Prefix: the conjugation type of a verb the database does not know, guessed from its
// ending, and the separable and inseparable prefix codes of the languages that split verbs.
// A language's module answers through its descriptor where it has taken its cascade or its
// prefix lists into its folder; the core keeps the blocks of the others.
//
// Everything here is stateless and compares bytes exactly: case-sensitive, accents
// significant. Text is 8-bit (code page 1252).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Prefix {

// The type number (a row of the language's rule-code table) that the ending of `verb` shows;
// 0 when no test of the language holds, for a language without guessing and for an empty
// verb. Always 0 to 255. The language's module answers when it has its own guess.
int GuessVerbType(int lang, std::string_view verb);

// The last n characters of s; the whole of s when it has n characters or fewer.
std::string EndingOf(std::string_view s, int n);
// s is not empty and occurs in VowelLetters ("y" included).
bool IsVowel(std::string_view s);
// How many characters of s are vowels.
int CountVowels(std::string_view s);
// Scanning from the next-to-last character towards the first (the last one is skipped), the
// first vowel met is "a"; false when there is none.
bool LastVowelIsA(std::string_view s);
// The last vowel of s is "i" or "í" (Irish slender ending); false for the empty text, for a
// text with neither "i" nor "í", and for a text ending in "aigh".
bool EndsInSlenderVowel(std::string_view s);

// ---------------------------------------------------------------- the cascade engine
// Shared by the core's blocks and the modules' own guesses (LanguageModule::guessType).

struct EndingRule {
    std::string_view ending;
    uint8_t type;
};

// A view of one table of ending rules.
struct RuleList {
    const EndingRule* rules;
    std::size_t count;

    template <std::size_t N>
    constexpr RuleList(const EndingRule (&table)[N]) : rules(table), count(N) {}
};

// The type of the first rule whose ending the verb has; `none` when no rule holds.
int FirstEnding(RuleList list, std::string_view verb, int none);
// Whether the character is one of the vowel letters.
bool IsVowelChar(char c);
// The character just in front of an ending the verb has; the verb's first character when the
// verb is the ending itself.
char LetterBefore(std::string_view verb, std::string_view ending);

// ---------------------------------------------------------------- prefix codes

// A language's separable and inseparable prefixes.
struct PrefixList {
    const std::string_view* separable;
    std::size_t separableCount;
    const std::string_view* inseparable;
    std::size_t inseparableCount;
    // Two-level lists look once more at the rest after a separable prefix.
    bool twoLevel;

    template <std::size_t S, std::size_t I>
    constexpr PrefixList(const std::string_view (&sep)[S], const std::string_view (&insep)[I],
                         bool twoLevels)
        : separable(sep),
          separableCount(S),
          inseparable(insep),
          inseparableCount(I),
          twoLevel(twoLevels) {}
    constexpr PrefixList(const std::string_view* sep, std::size_t sepCount,
                         const std::string_view* insep, std::size_t insepCount, bool twoLevels)
        : separable(sep),
          separableCount(sepCount),
          inseparable(insep),
          inseparableCount(insepCount),
          twoLevel(twoLevels) {}
};

// The prefix codes of `verb` by a list: the longest listed prefix, and with a two-level list
// (second false) the longest one of the rest after a separable prefix.
std::string PrefixCodes(const PrefixList& list, bool second, std::string_view verb);

// The prefix codes of the languages whose modules have not taken theirs over yet; "" for
// any other identifier.
std::string AwaitingModulePrefixCodes(int lang, std::string_view verb);

// Prefix codes: "" or one or two items, each after a "/": "/0c{>p}" for a separable prefix p,
// "/0d{>p}" for an inseparable one. The two-level routines, called with second = false, look
// once more at the rest of the verb after a separable prefix.
std::string PrefixCodesMge(std::string_view verb);

}  // namespace Prefix
