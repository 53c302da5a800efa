#include "editor/search/string_scans.h"

#include <initializer_list>

#include "editor/editor_state.h"
#include "editor/search/skip_tables.h"

namespace jex {

namespace {

namespace vm = plat::vector_masks;

pool_pos horspool_forward(pool_pos start, pool_count limit) {
    const pool_count n = state.pattern_length;
    if (n <= 0) return nullptr;
    const auto* text = reinterpret_cast<const unsigned char*>(start);
    const std::uint8_t* skip = state.forward_skip;
    // i is the offset of the window's last byte from start.
    pool_count i = n - 1;
    while (i <= limit) {
        pool_count k = skip[text[i]];
        if (k == 0) {
            if (pattern_matches_at(text + i - n + 1)) return start + (i - n + 1);
            k = 1;
        }
        i += k;
    }
    return nullptr;
}

pool_pos horspool_backward(pool_pos start, pool_count limit) {
    const pool_count n = state.pattern_length;
    if (n <= 0) return nullptr;
    const auto* text = reinterpret_cast<const unsigned char*>(start);
    const std::int8_t* skip = state.backward_skip;
    // j is the offset of the window's first byte from start (0 or negative).
    pool_count j = 1 - n;
    while (j >= -limit) {
        pool_count k = skip[text[j]];
        if (k == 0) {
            if (pattern_matches_at(text + j)) return start + j;
            k = -1;
        }
        j += k;
    }
    return nullptr;
}

// A byte of the pattern as the probes compare it: a text byte b is taken
// as equal when (b | fold) == value. Under the case rule a letter's fold is
// 0x20 (its two cases differ only there); every other byte matches only
// itself.
struct probe_byte {
    unsigned char value;
    unsigned char fold;
};

probe_byte probe_for(unsigned char p) {
    const auto lower = static_cast<unsigned char>(p | 0x20);
    if (state.search_case == 1 && lower >= 'a' && lower <= 'z') return {lower, 0x20};
    return {p, 0};
}

bool probe_matches(const unsigned char* at, probe_byte p) { return (*at | p.fold) == p.value; }

// The window starts the scans look at: [0, last] from `base`, whose windows
// all lie in the scanned range, and the pattern's first and last bytes.
struct scan_range {
    const unsigned char* base;
    pool_count last;
    pool_count n;
    probe_byte first, final;
};

// false when no window fits (or the pattern is empty or longer than the
// pattern text, which nothing matches).
bool set_up(scan_range& r, pool_pos low, pool_count limit) {
    const pool_count n = state.pattern_length;
    if (n <= 0 || n > static_cast<pool_count>(state.find_pattern.size()) || limit < n - 1) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(state.find_pattern.data());
    r = {reinterpret_cast<const unsigned char*>(low), limit - (n - 1), n, probe_for(p[0]), probe_for(p[n - 1])};
    return true;
}

bool window_matches(const scan_range& r, pool_count s) {
    return probe_matches(r.base + s, r.first) && probe_matches(r.base + s + r.n - 1, r.final) &&
           pattern_matches_at(r.base + s);
}

// The scans over 64 window starts a step. `mask` gives bit k set when the
// window at base + s + k may match (its first and last bytes do); all its
// reads lie in [s, s + 63 + n - 1]. Flattened into routines built for one
// vector code, so that `mask` is built in that code.
template <typename probes, std::uint64_t (*mask)(const scan_range&, const probes&, pool_count)>
inline pool_pos blocks_forward(pool_pos start, pool_count limit) {
    scan_range r;
    if (!set_up(r, start, limit)) return nullptr;
    const probes v(r);
    pool_count s = 0;
    for (; s + 63 <= r.last; s += 64) {
        for (std::uint64_t m = mask(r, v, s); m; m &= m - 1) {
            const pool_count k = s + __builtin_ctzll(m);
            if (pattern_matches_at(r.base + k)) return start + k;
        }
    }
    for (; s <= r.last; ++s)
        if (window_matches(r, s)) return start + s;
    return nullptr;
}

template <typename probes, std::uint64_t (*mask)(const scan_range&, const probes&, pool_count)>
inline pool_pos blocks_backward(pool_pos start, pool_count limit) {
    scan_range r;
    if (!set_up(r, start - limit, limit)) return nullptr;
    const probes v(r);
    // Window starts at and above `top` are done.
    pool_count top = r.last + 1;
    for (; top >= 64; top -= 64) {
        for (std::uint64_t m = mask(r, v, top - 64); m;) {
            const int bit = 63 - __builtin_clzll(m);
            const pool_count k = top - 64 + bit;
            if (pattern_matches_at(r.base + k)) return start - limit + k;
            m &= ~(std::uint64_t{1} << bit);
        }
    }
    while (top-- > 0)
        if (window_matches(r, top)) return start - limit + top;
    return nullptr;
}

#if PLAT_X86_VECTORS

struct sse2_probes {
    __m128i first_value, first_fold, final_value, final_fold;
    __attribute__((target("sse2"))) explicit sse2_probes(const scan_range& r)
        : first_value(_mm_set1_epi8(static_cast<char>(r.first.value))),
          first_fold(_mm_set1_epi8(static_cast<char>(r.first.fold))),
          final_value(_mm_set1_epi8(static_cast<char>(r.final.value))),
          final_fold(_mm_set1_epi8(static_cast<char>(r.final.fold))) {}
};

__attribute__((target("sse2"))) inline std::uint64_t sse2_folded_equal(const char* p, __m128i fold, __m128i value) {
    vm::sse2_block v = vm::sse2_load(p);
    v = {_mm_or_si128(v.a, fold), _mm_or_si128(v.b, fold), _mm_or_si128(v.c, fold), _mm_or_si128(v.d, fold)};
    return vm::sse2_equal(v, value);
}

__attribute__((target("sse2"))) inline std::uint64_t sse2_mask(const scan_range& r, const sse2_probes& v,
                                                               pool_count s) {
    const auto* p = reinterpret_cast<const char*>(r.base + s);
    std::uint64_t m = sse2_folded_equal(p, v.first_fold, v.first_value);
    if (!m) return 0;
    return m & sse2_folded_equal(p + r.n - 1, v.final_fold, v.final_value);
}

struct avx2_probes {
    __m256i first_value, first_fold, final_value, final_fold;
    __attribute__((target("avx2"))) explicit avx2_probes(const scan_range& r)
        : first_value(_mm256_set1_epi8(static_cast<char>(r.first.value))),
          first_fold(_mm256_set1_epi8(static_cast<char>(r.first.fold))),
          final_value(_mm256_set1_epi8(static_cast<char>(r.final.value))),
          final_fold(_mm256_set1_epi8(static_cast<char>(r.final.fold))) {}
};

__attribute__((target("avx2"))) inline std::uint64_t avx2_folded_equal(const char* p, __m256i fold, __m256i value) {
    vm::avx2_block v = vm::avx2_load(p);
    v = {_mm256_or_si256(v.a, fold), _mm256_or_si256(v.b, fold)};
    return vm::avx2_equal(v, value);
}

__attribute__((target("avx2"))) inline std::uint64_t avx2_mask(const scan_range& r, const avx2_probes& v,
                                                               pool_count s) {
    const auto* p = reinterpret_cast<const char*>(r.base + s);
    std::uint64_t m = avx2_folded_equal(p, v.first_fold, v.first_value);
    if (!m) return 0;
    return m & avx2_folded_equal(p + r.n - 1, v.final_fold, v.final_value);
}

__attribute__((target("sse2"), flatten)) pool_pos sse2_forward(pool_pos start, pool_count limit) {
    return blocks_forward<sse2_probes, sse2_mask>(start, limit);
}
__attribute__((target("sse2"), flatten)) pool_pos sse2_backward(pool_pos start, pool_count limit) {
    return blocks_backward<sse2_probes, sse2_mask>(start, limit);
}
__attribute__((target("avx2"), flatten)) pool_pos avx2_forward(pool_pos start, pool_count limit) {
    return blocks_forward<avx2_probes, avx2_mask>(start, limit);
}
__attribute__((target("avx2"), flatten)) pool_pos avx2_backward(pool_pos start, pool_count limit) {
    return blocks_backward<avx2_probes, avx2_mask>(start, limit);
}

#endif

string_scan_routines widest_scans() {
    for (scan_code c : {scan_code::avx2, scan_code::sse2})
        if (string_scan_routines r = string_scans_for(c); r.forward) return r;
    return string_scans_for(scan_code::plain);
}

const string_scan_routines& chosen_scans() {
    static const string_scan_routines chosen = widest_scans();
    return chosen;
}

}  // namespace

string_scan_routines string_scans_for(scan_code c) {
    switch (c) {
        case scan_code::plain: return {horspool_forward, horspool_backward};
#if PLAT_X86_VECTORS
        case scan_code::sse2:
            if (vm::processor_has(c)) return {sse2_forward, sse2_backward};
            return {};
        case scan_code::avx2:
            if (vm::processor_has(c)) return {avx2_forward, avx2_backward};
            return {};
#endif
        default: return {};
    }
}

pool_pos scan_forward(pool_pos start, pool_count limit) { return chosen_scans().forward(start, limit); }

pool_pos scan_backward(pool_pos start, pool_count limit) { return chosen_scans().backward(start, limit); }

}  // namespace jex
