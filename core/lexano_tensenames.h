// Unit lexano_tensenames: the tense layout of each language, as GetTenseNames returns it.
#pragma once

#include <cstdint>
#include <string>

namespace lexano_tensenames {

class TTenseNames {
public:
    // The layout text of a language; "" for an identifier without one.
    std::string GetTenseNames(uint16_t language) const;
};

}  // namespace lexano_tensenames
