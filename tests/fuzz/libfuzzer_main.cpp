// The libFuzzer entry point of one fuzz target, chosen when it is built
// (FUZZ_TARGET names the function of fuzz_targets.h). Built only by the fuzz
// build (clang, -fsanitize=fuzzer: `make fuzz`).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::FUZZ_TARGET(data, size);
}
