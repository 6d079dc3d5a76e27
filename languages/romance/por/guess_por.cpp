// The Portuguese type guess: the cascade of endings, first match wins, for a verb the
// verb database does not hold.
#include "core/affix_text.h"
#include "core/prefix.h"
#include "languages/romance/por/taiv_por.h"

namespace Taiv_Por {

namespace {

constexpr Prefix::EndingRule kPortuguese[] = {
    {"guar", 10}, {"guir", 23}, {"guer", 30}, {"quar", 45}, {"ear", 50}, {"cer", 2},
    {"car", 34},  {"gar", 40},  {"ger", 27},  {"zer", 38},  {"cir", 99}, {"zir", 73},
    {"gir", 22},  {"çar", 16},  {"iar", 7},   {"uar", 8},
};

}  // namespace

int GuessType(std::string_view verb) {
    return Prefix::FirstEnding(kPortuguese, verb, 0);
}

}  // namespace Taiv_Por
