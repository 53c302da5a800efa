#include "editor/search/skip_tables.h"

#include <cstring>

#include "editor/editor_state.h"

namespace jex {

namespace {

bool is_letter(unsigned char b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); }

// Valid for letters only: flipping this bit would also turn '[' into '{'.
unsigned char other_case(unsigned char b) { return static_cast<unsigned char>(b ^ 0x20); }

// Every byte to itself, except the ASCII letters, which go to lower case.
struct fold_table {
    unsigned char to[256];
    constexpr fold_table() : to{} {
        for (int b = 0; b < 256; ++b) to[b] = static_cast<unsigned char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
    }
};
constexpr fold_table folded;

}  // namespace

void build_skip_tables() {
    const auto* p = reinterpret_cast<const unsigned char*>(state.find_pattern.data());
    const int n = static_cast<int>(state.find_pattern.size());
    const bool fold = state.search_case == ignore_case;
    state.pattern_length = n;
    std::memset(state.forward_skip, n, sizeof state.forward_skip);
    for (int i = 0; i < n; ++i) {
        auto k = static_cast<std::uint8_t>(n - 1 - i);
        state.forward_skip[p[i]] = k;
        if (fold && is_letter(p[i])) state.forward_skip[other_case(p[i])] = k;
    }
    std::memset(state.backward_skip, -n, sizeof state.backward_skip);
    for (int i = n - 1; i >= 0; --i) {
        auto k = static_cast<std::int8_t>(-i);
        state.backward_skip[p[i]] = k;
        if (fold && is_letter(p[i])) state.backward_skip[other_case(p[i])] = k;
    }
}

bool pattern_matches_at(const unsigned char* text) {
    const auto* p = reinterpret_cast<const unsigned char*>(state.find_pattern.data());
    const int n = state.pattern_length;
    if (n > static_cast<int>(state.find_pattern.size())) return false;
    if (state.search_case != ignore_case) return std::memcmp(text, p, static_cast<std::size_t>(n)) == 0;
    for (int i = 0; i < n; ++i)
        if (folded.to[text[i]] != folded.to[p[i]]) return false;
    return true;
}

}  // namespace jex
