// Unit Prefix: the conjugation type of a verb the database does not know, guessed from its
// ending, and the separable and inseparable prefix codes of the languages that split verbs
// (German, Dutch, Afrikaans, Yiddish and language 27).
//
// Everything here is stateless and compares bytes exactly: case-sensitive, accents
// significant. Text is 8-bit (code page 1252).
#pragma once

#include <string>
#include <string_view>

namespace Prefix {

// The type number (a row of the language's rule-code table) that the ending of `verb` shows;
// 0 when no test of the language holds, for a language without guessing and for an empty
// verb. Always 0 to 255.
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

// Prefix codes: "" or one or two items, each after a "/": "/0c{>p}" for a separable prefix p,
// "/0d{>p}" for an inseparable one. The two-level routines, called with second = false, look
// once more at the rest of the verb after a separable prefix.
std::string PrefixCodesGer(bool second, std::string_view verb);
std::string PrefixCodesNed(std::string_view verb);
std::string PrefixCodesMge(std::string_view verb);
std::string PrefixCodesAfr(bool second, std::string_view verb);
std::string PrefixCodesYid(bool second, std::string_view verb);

}  // namespace Prefix
