// CRC-32 (the polynomial of zip and PNG), for the checks that tell a whole data file from a cut
// or mixed-up one. Not a defence against deliberate tampering, only against accidents.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plat {

namespace detail {

constexpr std::array<uint32_t, 256> MakeCrc32Table() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

inline constexpr std::array<uint32_t, 256> kCrc32Table = MakeCrc32Table();

}  // namespace detail

// Continues a CRC-32: start with crc 0; Crc32(b, Crc32(a)) is the CRC of a followed by b.
inline uint32_t Crc32(const void* data, std::size_t size, uint32_t crc = 0) {
    const auto* p = static_cast<const uint8_t*>(data);
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = detail::kCrc32Table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

inline uint32_t Crc32(std::string_view data, uint32_t crc = 0) {
    return Crc32(data.data(), data.size(), crc);
}

}  // namespace plat
