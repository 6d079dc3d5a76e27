// Number and blank handling shared by the value coercions and the INI reader (internal to
// libplatcom, not part of its interface).
#pragma once

#include <cstdint>
#include <string_view>

namespace plat::detail {

template <class C>
constexpr bool IsBlank(C c) {
    return c == C(' ') || c == C('\t');
}

template <class C>
std::basic_string_view<C> TrimBlanks(std::basic_string_view<C> text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Digits of the given base only (at least one); the value must not exceed `limit`.
template <class C>
bool ParseDigits(std::basic_string_view<C> digits, unsigned base, uint64_t limit, uint64_t* out) {
    if (digits.empty()) return false;
    uint64_t value = 0;
    for (const C c : digits) {
        unsigned d;
        if (c >= C('0') && c <= C('9'))
            d = static_cast<unsigned>(c - C('0'));
        else if (base == 16 && c >= C('a') && c <= C('f'))
            d = static_cast<unsigned>(c - C('a')) + 10;
        else if (base == 16 && c >= C('A') && c <= C('F'))
            d = static_cast<unsigned>(c - C('A')) + 10;
        else
            return false;
        if (d >= base) return false;
        value = value * base + d;
        if (value > limit) return false;  // also keeps the product from overflowing
    }
    *out = value;
    return true;
}

// A decimal integer with an optional sign that fits in 32 bits, blanks around it allowed.
template <class C>
bool ParseDecimal32(std::basic_string_view<C> text, int32_t* out) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == C('+') || text.front() == C('-'))) {
        negative = text.front() == C('-');
        text.remove_prefix(1);
    }
    uint64_t magnitude = 0;
    if (!ParseDigits(text, 10, negative ? uint64_t{1} << 31 : INT32_MAX, &magnitude)) return false;
    *out = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                    : static_cast<int32_t>(magnitude);
    return true;
}

}  // namespace plat::detail
