/*
 * Maps a regular file read-only and keeps the reading alive if the file shrinks meanwhile. map
 * enters each non-empty mapping in a slot, where the SIGBUS handler looks up the faulting address
 * and leaves the mark that cut_short reads. release drops pages already passed, and unmap gives
 * the slot back. The slots and the handler are shared by all mappings in the process.
 */
#include "formatter/conversion/mapped_file.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <limits>

namespace fenk {

namespace {

// The mappings the bus error handler stands in for. A page of a mapped file
// that has been cut short raises SIGBUS when it is touched; the handler puts
// a page of zeros in its place and notes it, and the reading goes on.
constexpr int slots = 4;
std::atomic<std::uintptr_t> slot_begin[slots];
std::atomic<std::uintptr_t> slot_end[slots];
std::atomic<bool> slot_cut[slots];
std::uintptr_t page_size = 4096;
int mappings_open = 0;
struct sigaction handler_before;

// The handler may interrupt code that is using these atomics; one built on a lock could leave it
// waiting forever.
static_assert(std::atomic<std::uintptr_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

void on_bus_error(int, siginfo_t* info, void*) {
    auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (int i = 0; i < slots; ++i) {
        if (address >= slot_begin[i].load() && address < slot_end[i].load()) {
            // Rounds down to the start of the page: with pages of 4096 bytes, 0x12345 becomes
            // 0x12000.
            std::uintptr_t page = address & ~(page_size - 1);
            // MAP_FIXED replaces just this page at its own address, so the interrupted read is
            // repeated on return and finds zeros.
            void* zeros = ::mmap(reinterpret_cast<void*>(page), page_size, PROT_READ,
                                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
            if (zeros != MAP_FAILED) {
                slot_cut[i].store(true);
                return;
            }
        }
    }
    // Not a fault this handler stands in for: it happens again at once,
    // under the handling there was before.
    ::sigaction(SIGBUS, &handler_before, nullptr);
}

int take_slot(const char* begin, std::uint64_t length) {
    for (int i = 0; i < slots; ++i) {
        // An end of 0 marks a free slot. It is stored last here and cleared first in
        // give_back_slot, so the handler never matches a half-set range.
        if (slot_end[i].load() != 0) continue;
        slot_cut[i].store(false);
        slot_begin[i].store(reinterpret_cast<std::uintptr_t>(begin));
        slot_end[i].store(reinterpret_cast<std::uintptr_t>(begin) + length);
        // Only the first mapping installs the handler. Doing it again would save on_bus_error
        // itself as handler_before, and the earlier handling would be lost.
        if (mappings_open++ == 0) {
            struct sigaction action {};
            action.sa_sigaction = on_bus_error;
            action.sa_flags = SA_SIGINFO;
            sigemptyset(&action.sa_mask);
            ::sigaction(SIGBUS, &action, &handler_before);
        }
        return i;
    }
    // With all slots taken, map fails and the caller reads the file instead.
    return -1;
}

void give_back_slot(int i) {
    slot_end[i].store(0);
    slot_begin[i].store(0);
    if (--mappings_open == 0) ::sigaction(SIGBUS, &handler_before, nullptr);
}

}  // namespace

mapped_file::~mapped_file() { unmap(); }

bool mapped_file::map(int fd) {
    unmap();
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) return false;
    // mmap refuses a length of 0, so an empty file gets a static byte as its non-null data.
    // mapped_ stays 0, which tells unmap that there is no mapping or slot to give back.
    if (st.st_size == 0) {
        static const char nothing[1] = {};
        data_ = const_cast<char*>(nothing);
        return true;
    }
    auto size = static_cast<std::uint64_t>(st.st_size);
    page_size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: 5000 bytes with pages of 4096 give 8192.
    std::uint64_t mapped = (size + page_size - 1) & ~std::uint64_t{page_size - 1};
    if (mapped > std::numeric_limits<std::size_t>::max() / 2) return false;
    void* p = ::mmap(nullptr, static_cast<std::size_t>(mapped), PROT_READ, MAP_PRIVATE, fd, 0);
    if (p == MAP_FAILED) return false;
    slot_ = take_slot(static_cast<char*>(p), mapped);
    if (slot_ < 0) {
        ::munmap(p, static_cast<std::size_t>(mapped));
        return false;
    }
    ::madvise(p, static_cast<std::size_t>(mapped), MADV_SEQUENTIAL);
    data_ = static_cast<char*>(p);
    size_ = size;
    mapped_ = mapped;
    readable_ = mapped;
    released_ = 0;
    return true;
}

bool mapped_file::cut_short() const { return slot_ >= 0 && slot_cut[slot_].load(); }

void mapped_file::release(std::uint64_t offset) {
    // Rounds down, so the page holding offset stays: 10000 gives 8192 with pages of 4096.
    std::uint64_t to = offset & ~std::uint64_t{page_size - 1};
    if (to > mapped_) to = mapped_;
    if (to <= released_) return;
    ::madvise(data_ + released_, static_cast<std::size_t>(to - released_), MADV_DONTNEED);
    // Moves only forward, so no range is let go twice.
    released_ = to;
}

void mapped_file::unmap() {
    // Makes a second call harmless, such as the destructor's after a failed map.
    if (!data_) return;
    if (mapped_ > 0) {
        ::munmap(data_, static_cast<std::size_t>(mapped_));
        give_back_slot(slot_);
        slot_ = -1;
    }
    data_ = nullptr;
    size_ = mapped_ = readable_ = released_ = 0;
}

}  // namespace fenk
