// Units lexano_unicode and UniDefs: the conversion of results to wide text with each
// language's character rules.
#pragma once

#include <string_view>

#include "platform/variant.h"

namespace lexano_unicode {

plat::WideString ToWideString(int lang, std::string_view text);

}  // namespace lexano_unicode
