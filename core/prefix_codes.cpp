// Prefix analysis: the separable ("0c") and inseparable ("0d") prefix codes that the verb
// lookup appends for the languages whose modules split a verb from its prefix.
#include <cstddef>
#include <iterator>

#include "core/affix_text.h"
#include "core/prefix.h"

namespace Prefix {

namespace {

constexpr std::string_view kMgeInseparable[] = {"be", "emp", "ge", "ver"};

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
        case 27:
            return PrefixCodesMge(verb);
        default:
            return std::string();
    }
}

std::string PrefixCodesMge(std::string_view verb) {
    return PrefixCodes(kMge, false, verb);
}

}  // namespace Prefix
