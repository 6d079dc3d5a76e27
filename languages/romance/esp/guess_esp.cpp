// The Spanish type guess: the cascade of endings, first match wins, for a verb the
// verb database does not hold.
#include "core/affix_text.h"
#include "core/prefix.h"
#include "languages/romance/esp/taiv_esp.h"

namespace Taiv_esp {

namespace {

constexpr Prefix::EndingRule kSpanish[] = {
    {"entar", 45},  {"ecer", 43},   {"oler", 39},  {"olver", 70}, {"over", 39},  {"oner", 49},
    {"cribir", 92}, {"enchir", 44}, {"entir", 62}, {"ducir", 51}, {"estir", 44}, {"ervir", 62},
    {"ertir", 62},  {"edir", 44},   {"irir", 9},   {"erir", 62},  {"llir", 14},  {"quir", 80},
    {"guir", 82},   {"guar", 76},   {"eñir", 56},  {"uir", 35},   {"cir", 90},   {"car", 89},
    {"gar", 86},    {"ger", 79},    {"cer", 85},   {"ñir", 14},   {"gir", 81},   {"zar", 78},
};
}  // namespace

int GuessType(std::string_view verb) {
    return Prefix::FirstEnding(kSpanish, verb, 0);
}

}  // namespace Taiv_esp
