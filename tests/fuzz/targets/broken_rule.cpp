/*
 * Prints the broken rule to stderr and aborts, so the run stops there.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_targets.h"

namespace fuzz {

void broken(const std::string& what) {
    std::fprintf(stderr, "fuzz: rule broken: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz
