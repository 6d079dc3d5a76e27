// The Afrikaans prefix codes: the separable and inseparable prefixes the lookup marks in a
// verb's rule text, so that the tense routines move a separable one behind the verb.
#include "languages/other/afr/prefix_afr.h"

#include <iterator>

namespace Prefix {

namespace {

constexpr std::string_view kAfrSeparable[] = {
    "aan", "af",  "agter",  "by",  "deur",   "gelijk", "heen", "in",      "langs", "los",
    "mee", "na",  "neer",   "om",  "oop",    "ooreen", "oor",  "op",      "rond",  "saam",
    "teë", "toe", "tussen", "uit", "uiteen", "vast",   "voor", "vooruit", "vrek",  "weg",
};
constexpr std::string_view kAfrInseparable[] = {
    "be", "er", "ge", "her", "mis", "onder", "ont", "ver", "veroor", "vol",
};
static_assert(std::size(kAfrSeparable) + std::size(kAfrInseparable) == 40);

constexpr PrefixList kAfr{kAfrSeparable, kAfrInseparable, true};

}  // namespace

std::string PrefixCodesAfr(bool second, std::string_view verb) {
    return PrefixCodes(kAfr, second, verb);
}

}  // namespace Prefix
