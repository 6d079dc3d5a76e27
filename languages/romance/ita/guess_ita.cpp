// The Italian type guess: the cascade of endings, first match wins, for a verb the verb
// database does not hold.
#include "core/prefix.h"
#include "languages/romance/ita/taiv_ita.h"

namespace Taiv_Ita {

namespace {

constexpr Prefix::EndingRule kItalian[] = {
    {"ziare", 24}, {"liare", 12}, {"giare", 11}, {"ciare", 10}, {"gare", 9},
    {"care", 8},   {"iare", 19},  {"ere", 4},    {"ire", 6},    {"are", 3},
};

}  // namespace

int GuessType(std::string_view verb) {
    return Prefix::FirstEnding(kItalian, verb, 0);
}

}  // namespace Taiv_Ita
