// Word-at-a-time byte tests: eight bytes are looked at in a few instructions.
// Flags are the high bits of the bytes of a word.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

namespace plat::words {

static_assert(std::endian::native == std::endian::little, "word scans assume little-endian bytes");

using word = std::uint64_t;

constexpr word ones = 0x0101010101010101ULL;
constexpr word highs = 0x8080808080808080ULL;

// A word with every byte equal to b.
constexpr word repeated(unsigned char b) { return ones * b; }

inline word load(const char* p) {
    word v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Whether the 8 bytes at p are `w` (as load gives it).
inline bool equals(const char* p, word w) { return load(p) == w; }

// A flag in exactly the bytes of v that are zero (no false hits).
inline word zero_bytes(word v) {
    constexpr word low7 = ~highs;
    return ~(((v & low7) + low7) | v | low7);
}

// A flag in exactly the bytes of v equal to b.
inline word bytes_equal(word v, unsigned char b) { return zero_bytes(v ^ repeated(b)); }

// Index of the first / last flagged byte of a non-zero mask.
inline int first_flagged(word mask) { return std::countr_zero(mask) / 8; }
inline int last_flagged(word mask) { return (63 - std::countl_zero(mask)) / 8; }

}  // namespace plat::words
