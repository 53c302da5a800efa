#include "editor/text/text_pool.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "editor/editor_state.h"
#include "editor/text/text_reports.h"

namespace jex {

namespace {

// The mapping behind the pool (the sentinel is its first byte).
char* pool_base = nullptr;
std::size_t pool_bytes = 0;

// Halving stops here: from 2048 MB the tries run 1024, 512 and so on down to 1 MB, and then the
// fatal error is shown.
constexpr std::size_t smallest_pool = std::size_t{1} << 20;

std::size_t page_size() {
    static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

std::size_t round_to_pages(std::size_t bytes) {
    std::size_t page = page_size();
    return (bytes + page - 1) / page * page;
}

std::size_t requested_pool_bytes() {
    std::size_t mb = default_pool_mb;
    if (const char* setting = std::getenv("JEX_POOL_MB")) {
        char* end = nullptr;
        unsigned long long value = std::strtoull(setting, &end, 10);
        // The whole setting must be a number, so "512k" leaves the default in force. The upper
        // bound keeps the shift to bytes below 2^44.
        if (end != setting && *end == '\0' && value > 0 && value < (1ULL << 24)) mb = value;
    }
    return mb << 20;
}

}  // namespace

int allocate_pool_bytes(std::size_t bytes) {
    release_pool();
    // A single byte would be used up by the sentinel. The old pool is already released here, so
    // after a failure the bounds are null.
    if (bytes < 2) return -1;
    void* p = mmap(nullptr, round_to_pages(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                   -1, 0);
    if (p == MAP_FAILED) return -1;
    // Large pages where the system offers them: far fewer page faults while
    // hundreds of megabytes of text are read in.
    madvise(p, round_to_pages(bytes), MADV_HUGEPAGE);
    pool_base = static_cast<char*>(p);
    pool_bytes = bytes;
    state.pool_start = pool_base;
    state.pool_end = pool_base + bytes;
    state.text_end = state.load_end = pool_base;
    return 0;
}

int allocate_pool() {
    // Like asking DOS for everything and taking the largest block offered:
    // ask for the configured size, then for less until the system agrees.
    for (std::size_t bytes = requested_pool_bytes(); bytes >= smallest_pool; bytes /= 2)
        if (allocate_pool_bytes(bytes) == 0) return 0;
    return -1;
}

// Needs a freshly taken pool, since each call moves pool_start on by one byte.
void start_pool_text() {
    *state.pool_start = eof_mark;
    ++state.pool_start;
    state.text_end = state.load_end = state.pool_start;
}

void release_pool() {
    if (pool_base) munmap(pool_base, round_to_pages(pool_bytes));
    pool_base = nullptr;
    pool_bytes = 0;
    state.pool_start = state.pool_end = state.text_end = state.load_end = nullptr;
}

void release_free_space() {
    if (!pool_base || !state.text_end) return;
    std::size_t page = page_size();
    auto first = reinterpret_cast<std::uintptr_t>(state.text_end);
    // Rounds up, so the page holding the last text bytes is kept: with 4096-byte pages and text
    // ending 5000 bytes in, release starts at 8192.
    first = (first + page - 1) / page * page;
    auto last = reinterpret_cast<std::uintptr_t>(pool_base) + round_to_pages(pool_bytes);
    if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

void release_pages(pool_pos from, pool_pos to) {
    if (!pool_base || !from || to <= from) return;
    std::size_t page = page_size();
    auto first = reinterpret_cast<std::uintptr_t>(from);
    first = (first + page - 1) / page * page;
    auto last = reinterpret_cast<std::uintptr_t>(to) / page * page;
    if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

pool_count pool_free_bytes() {
    if (!state.pool_end || !state.text_end) return 0;
    return state.pool_end - state.text_end;
}

bool inside_pool(const char* pos, pool_count count) {
    if (!pool_base || !pos || count < 0) return false;
    if (pos < pool_base || pos > state.pool_end) return false;
    // Compares with the room left instead of forming pos + count, which could overflow. A count of
    // 0 at pool_end itself is accepted.
    return count <= state.pool_end - pos;
}

void move_text(pool_pos destination, pool_pos source, pool_count count) {
    if (count < 0) {
        text_reports.warning(state.message_row, "negative move - contact Orvel");
        return;
    }
    if (destination == source || count == 0) return;
    if (!inside_pool(source, count) || !inside_pool(destination, count)) {
        text_reports.warning(state.message_row, "move past end of pool - contact Orvel");
        return;
    }
    std::memmove(destination, source, static_cast<std::size_t>(count));
}

}  // namespace jex
