// The Yiddish character rules for wide text: two marks "´´" stand for "s", one for "z".
#include "core/wide_text_rules.h"
#include "languages/other/yid/taiv_yid.h"

namespace Taiv_yid {

namespace {

using lexano_unicode::LanguageRules;

constexpr LanguageRules kYidRules{"v{´´>s}/v{´>z}/", false, {}, {}};

}  // namespace

const lexano_unicode::LanguageRules& WideText() {
    return kYidRules;
}

}  // namespace Taiv_yid
