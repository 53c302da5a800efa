// The column deletion of pass 2: the Delete_Count bytes at Delete_Start are
// taken, and the first occurrence of that text in the line is deleted. That
// is the range itself unless the same text also stands earlier in the line.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "formatter/conversion/conversion_passes.h"
#include "formatter/conversion/session_defaults.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fenk {

// The settings of one conversion, decoded once.
struct column_range {
    std::uint64_t start;
    std::uint64_t count;
    bool on;

    explicit column_range(const run_settings& settings)
        // Negative settings delete nothing (as unsigned 16-bit numbers they are
        // 32768 or more, beyond any line the range could fit in; lines may be
        // longer than that here, so they are ruled out outright).
        : start(static_cast<std::uint16_t>(settings.Delete_Start)),
          count(static_cast<std::uint16_t>(settings.Delete_Count)),
          on(!settings.No_Delete && count != 0 && settings.Delete_Start >= 0 && settings.Delete_Count >= 0) {}

    // Whether a line of `length` bytes (its line end counted) loses columns:
    // the range may reach the last byte before the line end, not beyond it.
    bool applies(std::uint64_t length) const { return on && count < length && start < length - count; }
};

// The first occurrence of the `count` bytes at `start` within data[0, start + count).
std::size_t first_occurrence(const char* data, std::size_t start, std::size_t count);

#if defined(__SSE2__)
// Whether the n bytes at a and at b are the same (compared inline: no call
// in the middle of the line loop).
[[gnu::always_inline]] inline bool same_bytes(const char* a, const char* b, std::size_t n) {
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)) != 0xFFFF) return false;
    }
    for (; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The same as first_occurrence, for a line that may be read up to 16 bytes
// past start + count. Sixteen places at a time are tried on three bytes of
// the text (its first, middle and last); the few that match are compared
// whole.
[[gnu::always_inline]] inline std::size_t first_occurrence_overreading(const char* data, std::size_t start,
                                                                       std::size_t count) {
    const char* text = data + start;
    const std::size_t mid = count / 2;
    const std::size_t last = count - 1;
    const __m128i first_byte = _mm_set1_epi8(text[0]);
    const __m128i mid_byte = _mm_set1_epi8(text[mid]);
    const __m128i last_byte = _mm_set1_epi8(text[last]);
    if (start <= 16) {
        // The usual settings: one try covers every place before the range.
        __m128i hit =
            _mm_and_si128(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data)), first_byte),
                          _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + mid)), mid_byte));
        hit = _mm_and_si128(hit,
                            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + last)), last_byte));
        auto candidates = static_cast<unsigned>(_mm_movemask_epi8(hit)) & ((1u << start) - 1);
        while (candidates) [[unlikely]] {
                auto i = static_cast<std::size_t>(std::countr_zero(candidates));
                if (same_bytes(data + i, text, count)) return i;
                candidates &= candidates - 1;
            }
        return start;
    }
    for (std::size_t at = 0; at < start; at += 16) {
        __m128i hit =
            _mm_and_si128(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at)), first_byte),
                          _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + mid)), mid_byte));
        hit = _mm_and_si128(
            hit, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + last)), last_byte));
        auto candidates = static_cast<unsigned>(_mm_movemask_epi8(hit));
        if (start - at < 16) candidates &= (1u << (start - at)) - 1;
        while (candidates) {
            std::size_t i = at + static_cast<std::size_t>(std::countr_zero(candidates));
            if (same_bytes(data + i, text, count)) return i;
            candidates &= candidates - 1;
        }
    }
    return start;
}
#endif

// The kept parts of a line of `size` bytes whose length as read is `length`.
// `overread` tells that data[0, size + 16) may be read (or more).
[[gnu::always_inline]] inline kept_columns kept_parts(const column_range& range, const char* data, std::size_t size,
                                                      std::uint64_t length, bool overread) {
    if (!range.applies(length)) return {size, size};
    auto start = static_cast<std::size_t>(range.start);
    auto count = static_cast<std::size_t>(range.count);
    std::size_t at;
#if defined(__SSE2__)
    // The search reads at most 15 bytes past the range, which ends inside
    // the line.
    at = overread ? first_occurrence_overreading(data, start, count) : first_occurrence(data, start, count);
#else
    (void)overread;
    at = first_occurrence(data, start, count);
#endif
    return {at, at + count};
}

}  // namespace fenk
