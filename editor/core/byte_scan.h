// Word-at-a-time byte tests used by the line scans and the text conversions:
// eight bytes are tested for a value in a few instructions.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

namespace jex::byte_scan {

static_assert(std::endian::native == std::endian::little, "word scans assume little-endian bytes");

using word = std::uint64_t;

// A word with every byte equal to b.
constexpr word repeated(unsigned char b) { return 0x0101010101010101ULL * b; }

// 0x80 in exactly the bytes of v that are zero (no false hits).
inline word zero_bytes(word v) {
    constexpr word low7 = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((v & low7) + low7) | v | low7);
}

// 0x80 in exactly the bytes of v equal to b.
inline word bytes_equal(word v, unsigned char b) { return zero_bytes(v ^ repeated(b)); }

inline word load(const char* p) {
    word v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void store(char* p, word v) { std::memcpy(p, &v, sizeof v); }

// Index of the first / last flagged byte of a non-zero mask.
inline int first_flagged(word mask) { return std::countr_zero(mask) / 8; }
inline int last_flagged(word mask) { return (63 - std::countl_zero(mask)) / 8; }

}  // namespace jex::byte_scan
