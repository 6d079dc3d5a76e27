// The German prefix codes: the separable and inseparable prefixes the lookup marks in a
// verb's rule text, so that the tense routines split "anfangen" into "fange an".
#include "languages/northern/ger/prefix_ger.h"

#include <iterator>

namespace Prefix {

namespace {

constexpr std::string_view kGerSeparable[] = {
    "ab",
    "an",
    "aneinander",
    "auf",
    "aufeinander",
    "aus",
    "auseinander",
    "beieinander",
    "beisammen",
    "dabei",
    "dagegen",
    "daher",
    "dahin",
    "daneben",
    "darunter",
    "darüber",
    "dazwischen",
    "durch",
    "durcheinander",
    "ein",
    "empor",
    "entgegen",
    "entlang",
    "entzwei",
    "fertig",
    "fest",
    "fort",
    "frei",
    "gegenüber",
    "heilig",
    "herab",
    "heran",
    "herauf",
    "heraus",
    "herein",
    "hernieder",
    "herum",
    "herunter",
    "herüber",
    "hervor",
    "hinauf",
    "hinaus",
    "hindurch",
    "hinein",
    "hintenüber",
    "hintereinander",
    "hinterher",
    "hinunter",
    "hinüber",
    "los",
    "nebenher",
    "raus",
    "rein",
    "rüber",
    "untereinander",
    "voraus",
    "vorbei",
    "vorwärts",
    "vorüber",
    "weg",
    "weiter",
    "wieder",
    "zurecht",
    "zurück",
    "zusammen",
    "übereinander",
};
constexpr std::string_view kGerInseparable[] = {
    "be", "ent", "er", "ge", "miß", "ver", "wider", "zer",
};
static_assert(std::size(kGerSeparable) + std::size(kGerInseparable) == 74);

constexpr PrefixList kGer{kGerSeparable, kGerInseparable, true};

}  // namespace

std::string PrefixCodesGer(bool second, std::string_view verb) {
    return PrefixCodes(kGer, second, verb);
}

}  // namespace Prefix
