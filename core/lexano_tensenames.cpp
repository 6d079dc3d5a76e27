// Unit lexano_tensenames: the tense layout of each language, the text a client parses to
// build its conjugation table. Grammar: entries ended by "/"; leading "-" close a level, a
// "+" opens one under the entry before; a label, then optionally "(" tense indices separated
// by "|" ")". An entry without indices is a heading. The texts are data/layouts.txt.
#include "core/lexano_tensenames.h"

namespace lexano_tensenames {

std::string TTenseNames::GetTenseNames(uint16_t language) const {
    return LayoutText(language);
}

}  // namespace lexano_tensenames
