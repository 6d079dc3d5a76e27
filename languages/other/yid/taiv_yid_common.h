// What the Yiddish routines share besides the unit's own interface: the native-script
// marker and the fixed auxiliary lists.
#pragma once

#include <string>
#include <string_view>

#include "core/verb_record.h"

namespace Taiv_yid::Detail {

inline constexpr int kPersons = 6;
// The native-script column: the text stays transliterated behind this mark.
inline constexpr std::string_view kScriptMark = "\\\\";

inline constexpr std::string_view kBe = "bin/bist/is/senen/sent/senen/";
inline constexpr std::string_view kBecome = "wer/werst/wert/wern/wert/wern/";
inline constexpr std::string_view kHave = "hob/host/hot/hobn/hot/hobn/";
inline constexpr std::string_view kWill = "wel/west/wet/weln/wet/weln/";
inline constexpr std::string_view kWould = "wolt/woltst/wolt/woltn/wolt/woltn/";

// One field: the form (behind the mark when the record asks for the native-script column)
// + "/".
std::string Field(const lexano::TVerbRecord& rec, std::string_view form);
// Field 1 of a nominal form without its markers and without the native-script mark, to go
// behind an auxiliary.
std::string Bare(std::string_view field);
// The six persons (each behind the mark for the native-script column), each + "/".
std::string JoinMarked(const lexano::TVerbRecord& rec);

}  // namespace Taiv_yid::Detail
