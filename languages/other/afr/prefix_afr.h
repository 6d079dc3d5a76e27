// The Afrikaans prefix codes (the descriptor's prefixCodes hook calls them with second false).
#pragma once

#include <string>
#include <string_view>

#include "core/prefix.h"

namespace Prefix {

// "" or one or two items, each after a "/": "/0c{>p}" for a separable prefix p, "/0d{>p}"
// for an inseparable one; with second false the rest after a separable prefix is looked at
// once more.
std::string PrefixCodesAfr(bool second, std::string_view verb);

}  // namespace Prefix
