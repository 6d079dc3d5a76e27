// The Yiddish prefix codes: the separable and inseparable prefixes the lookup marks in a
// verb's rule text, so that the tense routines move a separable one behind the verb.
#include "languages/other/yid/prefix_yid.h"

#include <iterator>

namespace Prefix {

namespace {

constexpr std::string_view kYidSeparable[] = {
    "ain",    "an",       "antkegn", "arain", "ariber", "aroif",   "arois",  "arop",
    "arum",   "awek",     "durch",   "ein",   "farbei", "farher",  "fir",    "for",
    "forois", "funander", "iber",    "nach",  "noch",   "nochfol", "of",     "oif",
    "ois",    "on",       "op",      "um",    "zenoif", "zu",      "zunoif", "zurik",
};
constexpr std::string_view kYidInseparable[] = {
    "ant", "ba", "der", "far", "ge", "unter", "ze",
};
static_assert(std::size(kYidSeparable) + std::size(kYidInseparable) == 39);

constexpr PrefixList kYid{kYidSeparable, kYidInseparable, true};

}  // namespace

std::string PrefixCodesYid(bool second, std::string_view verb) {
    return PrefixCodes(kYid, second, verb);
}

}  // namespace Prefix
