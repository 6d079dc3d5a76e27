// Prefix analysis: the separable ("0c") and inseparable ("0d") prefix codes that the verb
// lookup appends for the languages whose modules split a verb from its prefix.
#include <cstddef>
#include <iterator>

#include "core/prefix.h"

namespace Prefix {

namespace {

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

constexpr std::string_view kNedSeparable[] = {
    "aan",   "achter", "af",  "bij",    "door", "gelijk", "in",      "los",  "mee",
    "na",    "neer",   "om",  "op",     "open", "over",   "overeen", "rond", "samen",
    "tegen", "toe",    "uit", "uiteen", "vast", "voor",   "vooruit", "vrij", "weg",
};
constexpr std::string_view kNedInseparable[] = {
    "be", "er", "ge", "her", "mis", "onder", "ont", "ver", "vol",
};
static_assert(std::size(kNedSeparable) + std::size(kNedInseparable) == 36);

constexpr std::string_view kAfrSeparable[] = {
    "aan", "af",  "agter",  "by",  "deur",   "gelijk", "heen", "in",      "langs", "los",
    "mee", "na",  "neer",   "om",  "oop",    "ooreen", "oor",  "op",      "rond",  "saam",
    "teë", "toe", "tussen", "uit", "uiteen", "vast",   "voor", "vooruit", "vrek",  "weg",
};
constexpr std::string_view kAfrInseparable[] = {
    "be", "er", "ge", "her", "mis", "onder", "ont", "ver", "veroor", "vol",
};
static_assert(std::size(kAfrSeparable) + std::size(kAfrInseparable) == 40);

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

constexpr std::string_view kMgeInseparable[] = {"be", "emp", "ge", "ver"};

constexpr PrefixList kGer{kGerSeparable, kGerInseparable, true};
constexpr PrefixList kNed{kNedSeparable, kNedInseparable, false};
constexpr PrefixList kAfr{kAfrSeparable, kAfrInseparable, true};
constexpr PrefixList kYid{kYidSeparable, kYidInseparable, true};
constexpr PrefixList kMge{nullptr, 0, kMgeInseparable, std::size(kMgeInseparable), false};

bool BeginsWith(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

// The longest listed prefix the verb begins with ("" when none); `separable` tells its kind.
std::string_view LongestPrefix(const PrefixList& list, std::string_view verb, bool& separable) {
    std::string_view best;
    for (std::size_t i = 0; i < list.separableCount; ++i) {
        if (list.separable[i].size() > best.size() && BeginsWith(verb, list.separable[i])) {
            best = list.separable[i];
            separable = true;
        }
    }
    for (std::size_t i = 0; i < list.inseparableCount; ++i) {
        if (list.inseparable[i].size() > best.size() && BeginsWith(verb, list.inseparable[i])) {
            best = list.inseparable[i];
            separable = false;
        }
    }
    return best;
}

void AppendItem(std::string& codes, bool separable, std::string_view prefix) {
    codes += separable ? "/0c{>" : "/0d{>";
    codes += prefix;
    codes += '}';
}

std::string Codes(const PrefixList& list, bool second, std::string_view verb) {
    std::string codes;
    bool separable = false;
    const std::string_view prefix = LongestPrefix(list, verb, separable);
    if (prefix.empty()) return codes;
    AppendItem(codes, separable, prefix);
    // After a separable prefix the rest may begin with one more ("aufbewahren": auf + be).
    if (separable && list.twoLevel && !second) {
        bool restSeparable = false;
        const std::string_view rest = verb.substr(prefix.size());
        const std::string_view next = LongestPrefix(list, rest, restSeparable);
        if (!next.empty()) AppendItem(codes, restSeparable, next);
    }
    return codes;
}

}  // namespace

std::string PrefixCodesGer(bool second, std::string_view verb) {
    return Codes(kGer, second, verb);
}
std::string PrefixCodesNed(std::string_view verb) {
    return Codes(kNed, false, verb);
}
std::string PrefixCodesMge(std::string_view verb) {
    return Codes(kMge, false, verb);
}
std::string PrefixCodesAfr(bool second, std::string_view verb) {
    return Codes(kAfr, second, verb);
}
std::string PrefixCodesYid(bool second, std::string_view verb) {
    return Codes(kYid, second, verb);
}

}  // namespace Prefix
