// The vector string scans against the skip-table scans on generated texts:
// the same match (or none) for every pattern, range and case rule, and no
// byte read outside the range (each text is its own allocation, so the
// sanitizer build sees a read past either end).
#include "editor/search/string_scans.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "editor/editor_state.h"
#include "editor/search/skip_tables.h"
#include "editor/support/editor_fixture.h"

namespace jex_test {
namespace {

using namespace jex;

class string_scans : public editor_test, public ::testing::WithParamInterface<scan_code> {};

// Bytes whose cases (bit 5) matter: letters, the non-letters next to them,
// and bytes above 0x7F that differ only in bit 5 too.
const std::string alphabet = std::string("aAbBzZ@`[{ \n\x01", 13) + "\xC1\xE1\xFF" + std::string(1, '\0');

TEST_P(string_scans, find_what_the_skip_table_scans_find) {
    const string_scan_routines vector = string_scans_for(GetParam());
    if (!vector.forward) GTEST_SKIP() << "the processor lacks this code";
    const string_scan_routines plain = string_scans_for(scan_code::plain);
    std::mt19937 random(22);
    auto below = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    for (int round = 0; round < 20000; ++round) {
        const std::size_t length = 1 + below(round % 4 == 0 ? 700 : 160);
        std::unique_ptr<char[]> text(new char[length]);
        // Few kinds of byte in a text, so that near matches are many.
        const std::size_t kinds = 2 + below(alphabet.size() - 1);
        for (std::size_t i = 0; i < length; ++i) text[i] = alphabet[below(kinds)];
        std::string pattern;
        const std::size_t n = 1 + below(round % 3 == 0 ? 40 : 6);
        if (n <= length && below(2)) {
            pattern.assign(text.get() + below(length - n + 1), n);
            for (char& c : pattern)
                if (below(4) == 0) c = static_cast<char>(c ^ 0x20);
        } else {
            for (std::size_t i = 0; i < n; ++i) pattern += alphabet[below(kinds)];
        }
        state.find_pattern = pattern;
        state.search_case = below(2) ? ignore_case : match_case;
        build_skip_tables();

        // Often the whole text; otherwise a range inside it.
        const bool whole = below(3) == 0;
        const std::size_t at = whole ? 0 : below(length);
        const auto forward_limit = static_cast<pool_count>(whole ? length - 1 : below(length - at));
        pool_pos start = text.get() + at;
        ASSERT_EQ(vector.forward(start, forward_limit), plain.forward(start, forward_limit))
            << "forward, round " << round << ", pattern \"" << pattern << "\", case " << state.search_case;
        const std::size_t top = whole ? length - 1 : at;
        const auto backward_limit = static_cast<pool_count>(whole ? length - 1 : below(top + 1));
        start = text.get() + top;
        ASSERT_EQ(vector.backward(start, backward_limit), plain.backward(start, backward_limit))
            << "backward, round " << round << ", pattern \"" << pattern << "\", case " << state.search_case;
    }
}

INSTANTIATE_TEST_SUITE_P(codes, string_scans, ::testing::Values(scan_code::sse2, scan_code::avx2),
                         [](const ::testing::TestParamInfo<scan_code>& code) {
                             return code.param == scan_code::sse2 ? "sse2" : "avx2";
                         });

}  // namespace
}  // namespace jex_test
