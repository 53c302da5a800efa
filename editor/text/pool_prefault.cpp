#include "editor/text/pool_prefault.h"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <new>

namespace jex {

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace {

// Below this a load faults its own pages about as fast.
constexpr std::size_t smallest_range = std::size_t{8} << 20;
// Helpers take the range a slice at a time, in order, so the pages the
// loader needs first are ready first.
constexpr std::size_t slice = std::size_t{4} << 20;
constexpr int most_helpers = 8;

}  // namespace

struct pool_prefault::work {
    char* base = nullptr;
    std::size_t bytes = 0;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> go{false};  // set once every helper is started
    pthread_t helpers[most_helpers];
    int started = 0;
};

namespace {

void* fault_in(void* arg) {
    auto* w = static_cast<pool_prefault::work*>(arg);
    // Faulting holds the address space's lock, which starting a thread also
    // needs: the helpers begin together, after the last is started.
    w->go.wait(false);
    for (;;) {
        if (w->stop.load(std::memory_order_relaxed)) break;
        std::size_t at = w->next.fetch_add(slice, std::memory_order_relaxed);
        if (at >= w->bytes) break;
        std::size_t len = w->bytes - at < slice ? w->bytes - at : slice;
        // Write faults on missing pages only: text already there is kept.
        if (madvise(w->base + at, len, MADV_POPULATE_WRITE) != 0) {
            w->stop.store(true, std::memory_order_relaxed);  // not offered here: leave it to the loader
            break;
        }
    }
    return nullptr;
}

}  // namespace

pool_prefault::pool_prefault(char* from, char* to) {
    if (!from || to <= from || static_cast<std::size_t>(to - from) < smallest_range) return;
    long cpus = sysconf(_SC_NPROCESSORS_ONLN);
    int helpers = cpus > 1 ? static_cast<int>(cpus - 1 < most_helpers ? cpus - 1 : most_helpers) : 0;
    if (helpers == 0) return;
    auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto first = reinterpret_cast<std::uintptr_t>(from) / page * page;
    auto last = (reinterpret_cast<std::uintptr_t>(to) + page - 1) / page * page;
    work_ = new (std::nothrow) work;
    if (!work_) return;
    work_->base = reinterpret_cast<char*>(first);
    work_->bytes = last - first;
    std::size_t slices = (work_->bytes + slice - 1) / slice;
    if (static_cast<std::size_t>(helpers) > slices) helpers = static_cast<int>(slices);
    // The helpers take no signals: every handler stays on the program's thread.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    for (int i = 0; i < helpers; ++i) {
        if (pthread_create(&work_->helpers[i], nullptr, fault_in, work_) != 0) break;
        ++work_->started;
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    work_->go.store(true);
    work_->go.notify_all();
}

pool_prefault::~pool_prefault() {
    if (!work_) return;
    work_->stop.store(true, std::memory_order_relaxed);
    work_->go.store(true);
    work_->go.notify_all();
    for (int i = 0; i < work_->started; ++i) pthread_join(work_->helpers[i], nullptr);
    delete work_;
}

}  // namespace jex
