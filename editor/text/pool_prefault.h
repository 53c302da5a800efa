// Faulting in the pool's pages ahead of a large load. The first touch of a
// page costs far more than filling it (the system finds, zeroes and maps it);
// helper threads take that cost for the range a load is about to fill while
// the loader reads, so the loader finds its pages ready. The pages' contents
// are never changed: only missing pages are put in place.
#pragma once
#include <cstddef>

namespace jex {

class pool_prefault {
public:
    // Starts faulting in [from, to) (not at all for a small range, a system
    // that cannot, or one processor).
    pool_prefault(char* from, char* to);
    // Stops what is left and waits for the helpers.
    ~pool_prefault();
    pool_prefault(const pool_prefault&) = delete;
    pool_prefault& operator=(const pool_prefault&) = delete;

    struct work;  // what the helpers share

private:
    work* work_ = nullptr;
};

}  // namespace jex
