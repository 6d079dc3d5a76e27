// The record layout of verb.db, shared by the reader (core) and the builder (tools/mkverbdb).
//
// The file is a sequence of fixed-length records, all little-endian. With L the name length,
// a record is L + 13 bytes:
//   0       length byte (0..L)          L + 1   Value1, 16-bit signed (verb: its type)
//   1..L    text, padded with zeros     L + 3   Value2, 16-bit signed (reserved)
//                                       L + 5   Value3, 16-bit signed (reserved)
//                                       L + 7   Value4, 16-bit signed (directory: verb count;
//                                                       rule text: another record follows)
//                                       L + 9   Link, 32-bit signed (directory: first verb
//                                                       record from 0; verb: rule text)
// Record 0 is the header: its only meaningful byte is the one at file offset 6, L + 50.
// Records 1... up to the first one of length 0 are the language directory, whose text is the
// language identifier byte followed by the display name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/language_list.h"

namespace Verb_lexano4 {
namespace format {

constexpr std::size_t kNameLengthOffset = 6;  // file offset of the byte L + 50
constexpr int kNameLengthBias = 50;
constexpr int kFixedBytes = 13;  // a record's bytes besides its text
constexpr int kMaxNameLength = 255 - kNameLengthBias;
constexpr std::size_t kMaxRecordSize = kMaxNameLength + kFixedBytes;

// A verb's Link at or above this is the footnote reference "F" + (Link - base).
constexpr int32_t kFootnoteLinkBase = 1000000;
// A rule text read from the chain is cut here; the accessors hand out at most 240.
constexpr std::size_t kMaxStoredRuleText = 255;
constexpr std::size_t kMaxRuleText = 240;
// Display names are cut to this length when read.
constexpr std::size_t kMaxLanguageName = 20;
constexpr int kMaxLanguageId = lexano::lang::kLast;

constexpr int RecordSize(int nameLength) {
    return nameLength + kFixedBytes;
}
constexpr int Value1Offset(int nameLength) {
    return nameLength + 1;
}
constexpr int Value2Offset(int nameLength) {
    return nameLength + 3;
}
constexpr int Value3Offset(int nameLength) {
    return nameLength + 5;
}
constexpr int Value4Offset(int nameLength) {
    return nameLength + 7;
}
constexpr int LinkOffset(int nameLength) {
    return nameLength + 9;
}

inline int16_t GetInt16(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}
inline int32_t GetInt32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) |
                                (static_cast<uint32_t>(p[3]) << 24));
}
inline void PutInt16(uint8_t* p, int16_t value) {
    const auto v = static_cast<uint16_t>(value);
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void PutInt32(uint8_t* p, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}

}  // namespace format
}  // namespace Verb_lexano4
