// The Romanian character rules for wide text: the cedilla letters and the a with breve,
// written "S", "T" and "å" in the results.
#include "core/wide_text_rules.h"
#include "languages/romance/rom/taiv_rom.h"

namespace Taiv_Rom {

namespace {

using lexano_unicode::CharRule;
using lexano_unicode::LanguageRules;
using lexano_unicode::Span;

constexpr CharRule kRom[] = {
    {'S', 0, {u'ş'}},
    {'T', 0, {u'ţ'}},
    {'å', 0, {u'ă'}},
};
constexpr LanguageRules kRomRules{{}, false, Span(kRom), {}};

}  // namespace

const lexano_unicode::LanguageRules& WideText() {
    return kRomRules;
}

}  // namespace Taiv_Rom
