// The Dutch prefix codes (the descriptor's prefixCodes hook).
#pragma once

#include <string>
#include <string_view>

#include "core/prefix.h"

namespace Prefix {

// "" or one item after a "/": "/0c{>p}" for a separable prefix p, "/0d{>p}" for an
// inseparable one.
std::string PrefixCodesNed(std::string_view verb);

}  // namespace Prefix
