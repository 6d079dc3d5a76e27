// The Catalan type guess: the cascade of endings for a verb the verb database does not hold.
#include "core/affix_text.h"
#include "core/prefix.h"
#include "languages/romance/cat/taiv_cat.h"

namespace Taiv_Cat {

namespace {

constexpr Prefix::EndingRule kCatalanFirst[] = {
    {"guar", 41}, {"quar", 3}, {"uar", 26}, {"oar", 56}, {"ear", 30},
    {"cer", 95},  {"çar", 19}, {"gar", 55}, {"jar", 67}, {"car", 92},
};
constexpr Prefix::EndingRule kCatalanLast[] = {{"er", 88}, {"ir", 85}, {"re", 69}};

}  // namespace

int GuessType(std::string_view verb) {
    if (int type = Prefix::FirstEnding(kCatalanFirst, verb, 0)) return type;
    if (lexano::EndsWith(verb, "iar")) return Prefix::IsVowelChar(Prefix::LetterBefore(verb, "iar")) ? 44 : 14;
    if (lexano::EndsWith(verb, "ir") && Prefix::IsVowelChar(Prefix::LetterBefore(verb, "ir"))) return 91;
    if (lexano::EndsWith(verb, "ar")) return 13;
    return Prefix::FirstEnding(kCatalanLast, verb, 0);
}

}  // namespace Taiv_Cat
