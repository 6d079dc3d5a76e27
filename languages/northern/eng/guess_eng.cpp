// The English type guess: the cascade of endings, first match wins, for a verb the
// verb database does not hold.
#include "core/affix_text.h"
#include "core/prefix.h"
#include "languages/northern/eng/taiv_eng.h"

namespace Taiv_eng {

namespace {

constexpr Prefix::EndingRule kEnglishFirst[] = {
    {"ie", 9}, {"ch", 98}, {"sh", 98}, {"ss", 98}, {"z", 98},
    {"x", 98}, {"s", 98},  {"o", 98},  {"e", 1},
};

}  // namespace

int GuessType(std::string_view verb) {
    if (int type = Prefix::FirstEnding(kEnglishFirst, verb, 0)) return type;
    if (lexano::EndsWith(verb, "y") && Prefix::IsVowelChar(Prefix::LetterBefore(verb, "y")))
        return 2;
    if (Prefix::IsVowelChar(verb.back())) return verb.size() == 1 ? 0 : 3;
    if (lexano::EndsWith(verb, "w")) return 2;
    // One vowel, standing just before the last consonant: the consonant doubles ('stop').
    if (Prefix::CountVowels(verb) == 1 && verb.size() >= 2 &&
        Prefix::IsVowelChar(verb[verb.size() - 2]))
        return 10;
    return 2;
}

}  // namespace Taiv_eng
