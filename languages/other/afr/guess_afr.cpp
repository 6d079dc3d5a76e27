// The Afrikaans type guess: the cascade of endings, first match wins, for a verb the verb
// database does not hold.
#include "core/prefix.h"
#include "languages/other/afr/taiv_afr.h"

namespace Taiv_afr {

namespace {

constexpr Prefix::EndingRule kAfrikaans[] = {{"eer", 2}};

}  // namespace

int GuessType(std::string_view verb) {
    return Prefix::FirstEnding(kAfrikaans, verb, 0);
}

}  // namespace Taiv_afr
