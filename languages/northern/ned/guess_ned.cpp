// The Dutch type guess: the cascade of endings, first match wins, for a verb the verb
// database does not hold.
#include <cstddef>

#include "core/affix_text.h"
#include "core/prefix.h"
#include "languages/northern/ned/taiv_ned.h"

namespace Taiv_ned {

namespace {

using lexano::EndsWith;

constexpr Prefix::EndingRule kDutchFirst[] = {
    {"staan", 48}, {"slaan", 24}, {"gaan", 28}, {"eren", 114}, {"chen", 110},
};
constexpr Prefix::EndingRule kDutchDoubled[] = {
    {"ten", 123}, {"pen", 116}, {"ken", 116}, {"fen", 116}, {"sen", 116},
};
constexpr Prefix::EndingRule kDutchLast[] = {
    {"den", 115}, {"pen", 110}, {"ten", 119}, {"ken", 110}, {"fen", 110},
    {"sen", 110}, {"zen", 112}, {"ven", 113}, {"en", 111},  {"jn", 100},
};

}  // namespace

int GuessType(std::string_view verb) {
    if (int type = Prefix::FirstEnding(kDutchFirst, verb, 0)) return type;
    // A doubled consonant before the ending ("zetten"): the fourth- and third-from-last
    // letters are equal.
    const std::size_t n = verb.size();
    if (n >= 4 && verb[n - 4] == verb[n - 3] && EndsWith(verb, "n"))
        return Prefix::FirstEnding(kDutchDoubled, verb, 120);
    return Prefix::FirstEnding(kDutchLast, verb, 0);
}

}  // namespace Taiv_ned
