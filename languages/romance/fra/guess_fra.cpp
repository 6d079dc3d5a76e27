// The French type guess: the cascade of endings, first match wins, for a verb the verb
// database does not hold.
#include "core/prefix.h"
#include "languages/romance/fra/taiv_fra.h"

namespace Taiv_Fra {

namespace {

constexpr Prefix::EndingRule kFrench[] = {
    {"cer", 16}, {"ier", 9}, {"ger", 17}, {"er", 3}, {"ir", 32}, {"re", 73},
};

}  // namespace

int GuessType(std::string_view verb) {
    return Prefix::FirstEnding(kFrench, verb, 0);
}

}  // namespace Taiv_Fra
