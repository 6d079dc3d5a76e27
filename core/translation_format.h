// The pair check of trans.key and trans.txt, shared by the reader (core) and the builder
// (tools/mktrans). The header record of trans.key (W + 8 bytes, W at offset 0) carries, at
// offset 2, the size of the trans.txt it indexes and, at offset 6, that file's CRC-32, so that
// an index left beside texts of another build (a builder stopped between its two renames) is
// noticed and answers nothing rather than another record's text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/checksum.h"

namespace lexano_translationreader {
namespace format {

constexpr std::size_t kTextSizeOffset = 2;
constexpr std::size_t kTextChecksumOffset = 6;
constexpr std::size_t kPairBytes = 10;  // the header bytes the check needs (W of 2 or more)

inline uint32_t GetUint32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

inline void PutUint32(char* p, uint32_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Writes the size and checksum of text into the header of the key file's bytes; false when
// the header is too short to hold them.
inline bool SealPair(std::string& key, std::string_view text) {
    if (key.size() < kPairBytes || text.size() > UINT32_MAX) return false;
    PutUint32(&key[kTextSizeOffset], static_cast<uint32_t>(text.size()));
    PutUint32(&key[kTextChecksumOffset], plat::Crc32(text));
    return true;
}

}  // namespace format
}  // namespace lexano_translationreader
