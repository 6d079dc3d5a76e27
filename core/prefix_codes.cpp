// Prefix analysis: the separable ("0c") and inseparable ("0d") prefix codes that the verb
// lookup appends for the languages whose modules split a verb from its prefix.
#include <cstddef>
#include <iterator>

#include "core/affix_text.h"
#include "core/prefix.h"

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

constexpr PrefixList kNed{kNedSeparable, kNedInseparable, false};
constexpr PrefixList kAfr{kAfrSeparable, kAfrInseparable, true};
constexpr PrefixList kYid{kYidSeparable, kYidInseparable, true};
constexpr PrefixList kMge{nullptr, 0, kMgeInseparable, std::size(kMgeInseparable), false};

// The longest listed prefix the verb begins with ("" when none); `separable` tells its kind.
std::string_view LongestPrefix(const PrefixList& list, std::string_view verb, bool& separable) {
    std::string_view best;
    for (std::size_t i = 0; i < list.separableCount; ++i) {
        if (list.separable[i].size() > best.size() && lexano::StartsWith(verb, list.separable[i])) {
            best = list.separable[i];
            separable = true;
        }
    }
    for (std::size_t i = 0; i < list.inseparableCount; ++i) {
        if (list.inseparable[i].size() > best.size() &&
            lexano::StartsWith(verb, list.inseparable[i])) {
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

}  // namespace

std::string PrefixCodes(const PrefixList& list, bool second, std::string_view verb) {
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

// The blocks of the languages whose modules have not taken them over yet; each language's
// module takes its list into its folder and its descriptor (LanguageModule::prefixCodes).
std::string AwaitingModulePrefixCodes(int lang, std::string_view verb) {
    switch (lang) {
        case 24:
            return PrefixCodesNed(verb);
        case 27:
            return PrefixCodesMge(verb);
        case 67:
            return PrefixCodesAfr(false, verb);
        case 96:
            return PrefixCodesYid(false, verb);
        default:
            return std::string();
    }
}

std::string PrefixCodesNed(std::string_view verb) {
    return PrefixCodes(kNed, false, verb);
}
std::string PrefixCodesMge(std::string_view verb) {
    return PrefixCodes(kMge, false, verb);
}
std::string PrefixCodesAfr(bool second, std::string_view verb) {
    return PrefixCodes(kAfr, second, verb);
}
std::string PrefixCodesYid(bool second, std::string_view verb) {
    return PrefixCodes(kYid, second, verb);
}

}  // namespace Prefix
