// Fast searches over byte ranges, eight bytes at a time.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace byte_scan {

inline std::uint64_t load8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

constexpr std::uint64_t ones = 0x0101010101010101ull;
constexpr std::uint64_t highs = 0x8080808080808080ull;

// The index of the first flagged byte of a word whose flags are the high
// bits of its bytes (exact for the first flag, whatever stands above it).
inline std::size_t first_flag(std::uint64_t flags) {
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(std::countr_zero(flags)) / 8;
    else
        return static_cast<std::size_t>(std::countl_zero(flags)) / 8;
}

// The index of the first CR or LF in [p, p + n), or n.
inline std::size_t find_cr_or_lf(const char* p, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w = load8(p + i);
        // Flags the bytes below 0x0E; the first flag is exact.
        std::uint64_t low = (w - ones * 0x0E) & ~w & highs;
        if (!low) continue;
        for (std::size_t j = first_flag(low); j < 8; ++j)
            if (p[i + j] == '\r' || p[i + j] == '\n') return i + j;
    }
    for (; i < n; ++i)
        if (p[i] == '\r' || p[i] == '\n') return i;
    return n;
}

// Whether the 8 bytes at p equal `word` (as load8 gives it).
inline bool equals8(const char* p, std::uint64_t word) { return load8(p) == word; }

}  // namespace byte_scan
