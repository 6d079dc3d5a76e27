// Decimal numbers as the evaluator's rule tables and candidate lists write them: read by the
// evaluator and by the conjugator's client of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lexano {

// An optional sign and at least one digit, within the 32-bit signed range; nothing else.
inline bool ParseDecimal(std::string_view text, int32_t* out) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > int64_t{INT32_MAX} + 1) return false;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return false;
    *out = static_cast<int32_t>(value);
    return true;
}

}  // namespace lexano
