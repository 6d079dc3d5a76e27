// Whether a text begins or ends with another, byte for byte; the one definition that the
// guessing cascades, the prefix codes and the language modules share.
#pragma once

#include <string_view>

namespace lexano {

inline bool EndsWith(std::string_view s, std::string_view ending) {
    return s.size() >= ending.size() && s.substr(s.size() - ending.size()) == ending;
}

inline bool StartsWith(std::string_view s, std::string_view start) {
    return s.size() >= start.size() && s.substr(0, start.size()) == start;
}

}  // namespace lexano
