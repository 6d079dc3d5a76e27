// The German type guess: the cascade of endings, first match wins, for a verb the
// verb database does not hold.
#include "core/affix_text.h"
#include "core/prefix.h"
#include "languages/northern/ger/taiv_ger.h"

namespace Taiv_ger {

namespace {

constexpr Prefix::EndingRule kGerman[] = {
    {"fehlen", 19}, {"ieren", 108}, {"chnen", 105}, {"cknen", 105}, {"ffnen", 105}, {"chmen", 105},
    {"ckmen", 105}, {"ffmen", 105}, {"chsen", 110}, {"schen", 110}, {"ssen", 109},  {"bmen", 105},
    {"dmen", 105},  {"fmen", 105},  {"gmen", 105},  {"tmen", 105},  {"kmen", 105},  {"bnen", 105},
    {"dnen", 105},  {"fnen", 105},  {"gnen", 105},  {"tnen", 105},  {"knen", 105},  {"ten", 105},
    {"den", 105},   {"ren", 4},     {"nen", 4},     {"eln", 106},   {"ern", 107},   {"sen", 110},
    {"zen", 110},   {"ßen", 110},   {"xen", 110},   {"en", 4},
};
}  // namespace

int GuessType(std::string_view verb) {
    return Prefix::FirstEnding(kGerman, verb, 0);
}

}  // namespace Taiv_ger
