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

// The layout text of a language (code page 1252), "" for an identifier without one;
// generated from data/layouts.txt by tools/mkendings.
const char* LayoutText(uint16_t language);

}  // namespace lexano_tensenames
