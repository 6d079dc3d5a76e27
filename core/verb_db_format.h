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
// Record 0 is the header: the byte at file offset 6 is L + 50; bytes 0..3 hold the CRC-32 of
// every byte from offset 4 to the end of the file, and bytes 7..10 the file's size, so that a
// file cut short, padded or damaged is refused rather than read as a smaller database. The
// header's own space carries them (not a trailer) so the records keep their places and the
// size stays a whole number of records.
// Records 1... up to the first one of length 0 are the language directory, whose text is the
// language identifier byte followed by the display name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/language_list.h"
#include "platform/checksum.h"

namespace Verb_lexano4 {
namespace format {

constexpr std::size_t kNameLengthOffset = 6;  // file offset of the byte L + 50
constexpr int kNameLengthBias = 50;
constexpr int kFixedBytes = 13;  // a record's bytes besides its text
constexpr int kMaxNameLength = 255 - kNameLengthBias;
constexpr std::size_t kMaxRecordSize = kMaxNameLength + kFixedBytes;

// The seal in the header record (which is at least kFixedBytes long, whatever L is).
constexpr std::size_t kChecksumOffset = 0;
constexpr std::size_t kChecksummedFrom = 4;
constexpr std::size_t kFileSizeOffset = 7;
constexpr std::size_t kSealBytes = 11;  // the header bytes the seal needs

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

inline uint32_t ChecksumOf(const uint8_t* image, std::size_t size) {
    return plat::Crc32(image + kChecksummedFrom, size - kChecksummedFrom);
}

// Writes the size and the checksum into the header of a whole file image. The image must be
// at least kSealBytes long and no larger than 4 GiB.
inline void SealImage(uint8_t* image, std::size_t size) {
    PutInt32(image + kFileSizeOffset, static_cast<int32_t>(static_cast<uint32_t>(size)));
    PutInt32(image + kChecksumOffset, static_cast<int32_t>(ChecksumOf(image, size)));
}

// The size a header claims for its file; the header must hold kSealBytes.
inline uint32_t SealedSizeOf(const uint8_t* header) {
    return static_cast<uint32_t>(GetInt32(header + kFileSizeOffset));
}

// True when the image is as long as its header says and its checksum matches.
inline bool IsSealed(const uint8_t* image, std::size_t size) {
    return size >= kSealBytes && SealedSizeOf(image) == size &&
           static_cast<uint32_t>(GetInt32(image + kChecksumOffset)) == ChecksumOf(image, size);
}

}  // namespace format
}  // namespace Verb_lexano4
