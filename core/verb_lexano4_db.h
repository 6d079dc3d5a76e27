// Inside unit Verb_lexano4: the record reader that the searches probe with. A probe reads one
// verb record into a fixed buffer and resolves its rule text only when asked, so a binary
// search costs one read per step and allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/verb_db_format.h"

namespace Verb_lexano4 {
namespace detail {

struct VerbProbe {
    std::array<uint8_t, format::kMaxRecordSize> bytes{};
    int nameLength = 0;

    // The verb's text (a view into bytes).
    std::string_view Text() const {
        return std::string_view(reinterpret_cast<const char*>(bytes.data()) + 1, bytes[0]);
    }
    int16_t StoredType() const {
        return format::GetInt16(&bytes[format::Value1Offset(nameLength)]);
    }
    int16_t Continued() const { return format::GetInt16(&bytes[format::Value4Offset(nameLength)]); }
    int32_t Link() const { return format::GetInt32(&bytes[format::LinkOffset(nameLength)]); }
};

// Reads verb `index` (1-based) of language `lang`. False outside 1..count, for a language
// without verbs or outside 1..120, with no open database, and for a record that cannot be
// read whole or whose length byte is larger than the name length (the verb is then absent).
bool ProbeVerb(int lang, int index, VerbProbe& probe);
// The rule text that a probed verb's Link refers to, cut to 255 characters. A chain stops
// at the end of the file and at an unreadable record.
std::string RuleTextOf(const VerbProbe& probe);

}  // namespace detail
}  // namespace Verb_lexano4
