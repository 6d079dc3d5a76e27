/*
 * Finds a Romanian infinitive's conjugation class from the last ending that matches it, maps a
 * class back to its ending, joins a stem to an ending with two spelling adjustments, and reads the
 * shared ending table. The functions keep no state of their own.
 */
#include "languages/romance/rom/conj_rom.h"

namespace Conj_Rom {

namespace {

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

// Every row is tried without stopping: 'vedea' matches "a" (class 1), then "ea" (class 2), and not
// "e", "i" or "î", so it ends with 2.
uint8_t ConjugationClass(std::string_view verb) {
    uint8_t found = 0;
    for (const TInfinitiveEnding& row : InfinitiveEndings)
        if (EndsWith(verb, row.ending)) found = row.conjugationClass;
    return found;
}

std::string_view ClassEnding(uint8_t conjugationClass) {
    switch (conjugationClass) {
        case 1:
            return "a";
        case 2:
            return "ea";
        case 3:
            return "e";
        case 4:
            return "i";
        case 5:
            return "î";
        default:
            return {};
    }
}

std::string AttachEnding(std::string_view stem, std::string_view ending, uint8_t conjugationClass) {
    std::string result;
    result.reserve(stem.size() + ending.size() + 3);
    const char first = ending.empty() ? '\0' : ending.front();
    if (conjugationClass == 1 && EndsWith(stem, "c") && first != '\0' &&
        std::string_view("eéèêëiíìîï").find(first) != std::string_view::npos) {
        result.append(stem).append("+h");
    } else if (EndsWith(stem, "t") && first == 'i') {
        result.append("+").append(stem.substr(0, stem.size() - 1)).append("T");
    } else {
        result.append(stem);
    }
    return result.append(ending);
}

std::string Ending(int n) {
    // Any n below 1 returns "" without reaching the table.
    return n < 1 ? std::string() : Wrap.GetEnding(static_cast<uint16_t>(n));
}

}  // namespace Conj_Rom
