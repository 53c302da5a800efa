#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_targets.h"
#include "fuzz/targets/scratch_directory.h"

namespace fuzz {

void broken(const std::string& what) {
    std::fprintf(stderr, "fuzz: rule broken: %s\n", what.c_str());
    remove_scratch_directory();
    std::abort();
}

}  // namespace fuzz
