// The two skip tables of the string scans, built from find_pattern, and the
// byte comparison the scans share (letters taken as equal to their other case
// when search_case is 1).
#pragma once

namespace jex {

// Sets pattern_length and fills forward_skip and backward_skip from
// find_pattern, folding ASCII letters when search_case is 1.
void build_skip_tables();

// Whether the pattern_length bytes at text equal find_pattern under the
// current search_case.
bool pattern_matches_at(const unsigned char* text);

}  // namespace jex
