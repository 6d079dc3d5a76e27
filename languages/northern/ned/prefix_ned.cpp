// The Dutch prefix codes: the separable and inseparable prefixes the lookup marks in a
// verb's rule text, so that the tense routines move a separable one behind the verb.
#include "languages/northern/ned/prefix_ned.h"

#include <iterator>

namespace Prefix {

namespace {

constexpr std::string_view kNedSeparable[] = {
    "aan",   "achter", "af",  "bij",    "door", "gelijk", "in",      "los",  "mee",
    "na",    "neer",   "om",  "op",     "open", "over",   "overeen", "rond", "samen",
    "tegen", "toe",    "uit", "uiteen", "vast", "voor",   "vooruit", "vrij", "weg",
};
constexpr std::string_view kNedInseparable[] = {
    "be", "er", "ge", "her", "mis", "onder", "ont", "ver", "vol",
};
static_assert(std::size(kNedSeparable) + std::size(kNedInseparable) == 36);

constexpr PrefixList kNed{kNedSeparable, kNedInseparable, false};

}  // namespace

std::string PrefixCodesNed(std::string_view verb) {
    return PrefixCodes(kNed, false, verb);
}

}  // namespace Prefix
