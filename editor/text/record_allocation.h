// Taking a zero-filled file or window record. When memory runs out the
// caller gets nullptr and reports it; tests can make the next allocations
// fail the same way.
#pragma once
#include <new>

namespace jex {

// The number of record allocations still to refuse (tests).
inline int refused_record_allocations = 0;

template <class Record>
Record* new_record() {
    if (refused_record_allocations > 0) {
        --refused_record_allocations;
        return nullptr;
    }
    return new (std::nothrow) Record{};
}

}  // namespace jex
