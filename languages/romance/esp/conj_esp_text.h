// Small text helpers of the Spanish module: walking the alternatives of a field and
// bounds-checked reads of single letters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "languages/shared/module_steps.h"

namespace Conj_Esp::text {

// Calls fn for every alternative of a field, as GetSubField numbers them: ";" and "/" both
// end an alternative and the end of the text ends the last one (so "" has one, empty).
template <typename Fn>
void ForEachAlternative(std::string_view field, Fn fn) {
    for (;;) {
        const std::size_t sep = field.find_first_of(";/");
        if (sep == std::string_view::npos) {
            fn(field);
            return;
        }
        fn(field.substr(0, sep));
        field.remove_prefix(sep + 1);
    }
}

// Every alternative of a field through change (string_view -> std::string), joined with ";".
template <typename Change>
std::string MapAlternatives(std::string_view field, Change change) {
    std::string out;
    out.reserve(field.size() + 8);
    bool first = true;
    ForEachAlternative(field, [&](std::string_view alternative) {
        if (!first) out += ';';
        first = false;
        out += change(alternative);
    });
    return out;
}

// marker + s, in one allocation.
inline std::string Marked(std::string_view marker, std::string_view s) {
    std::string out;
    out.reserve(marker.size() + s.size());
    out += marker;
    out += s;
    return out;
}

// The character at 1-based position pos; "" when pos lies outside s.
inline std::string_view LetterAt(std::string_view s, long pos) {
    if (pos < 1 || static_cast<std::size_t>(pos) > s.size()) return {};
    return s.substr(static_cast<std::size_t>(pos - 1), 1);
}

using Module_steps::DropLast;

}  // namespace Conj_Esp::text
