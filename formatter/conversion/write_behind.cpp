/*
 * Runs a queue of writes and truncations on one worker thread. The caller passes full buffers to
 * queue() and gets empty ones from take_buffer(); work() does the jobs in order and puts each
 * written buffer in free_. One lock guards the queue, the free list and the waiting flags, which
 * spare needless wake-ups.
 */
#include "formatter/conversion/write_behind.h"

#include <unistd.h>

#include "platform/util/unique_fd.h"

namespace fenk {

// worker_ is declared last, so the lock, queue and flags exist before work() starts using them.
write_behind::write_behind(int fd, std::size_t buffer_bytes, std::size_t buffers)
    : fd_(fd), buffer_bytes_(buffer_bytes), buffers_(buffers), worker_([this] { work(); }) {}

write_behind::~write_behind() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        stop_ = true;
    }
    wake_worker_.notify_one();  // whether it waits or not: it is told only once
    worker_.join();
}

void write_behind::queue(std::unique_ptr<char[]> buffer, std::size_t size) {
    bool wake;
    {
        std::lock_guard<std::mutex> hold(lock_);
        bool urgent = !buffer;
        jobs_.push_back({std::move(buffer), size});
        // Waking a thread costs more than writing a block: a sleeping worker
        // is woken for two blocks at a time (or before the caller waits).
        wake = worker_waits_ && (urgent || jobs_.size() >= 2);
    }
    // A single block may stay queued while the worker sleeps; take_buffer() and drain() wake it
    // before they wait, and so does the destructor.
    if (wake) wake_worker_.notify_one();
}

void write_behind::queue_truncation() { queue(nullptr, 0); }

void write_behind::wake_worker_before_waiting() {
    if (worker_waits_ && !jobs_.empty()) wake_worker_.notify_one();
}

std::unique_ptr<char[]> write_behind::take_buffer() {
    std::unique_lock<std::mutex> hold(lock_);
    if (free_.empty() && made_ < buffers_) {
        ++made_;
        // The allocation is done without the lock, so the worker is not held up by it.
        hold.unlock();
        return std::unique_ptr<char[]>(new char[buffer_bytes_]);
    }
    wake_worker_before_waiting();
    caller_waits_ = true;
    // Once all buffers are made, one must be queued or free, or this would wait forever; so
    // queue() comes before take_buffer().
    wake_caller_.wait(hold, [this] { return !free_.empty(); });
    caller_waits_ = false;
    std::unique_ptr<char[]> buffer = std::move(free_.back());
    free_.pop_back();
    return buffer;
}

bool write_behind::drain() {
    std::unique_lock<std::mutex> hold(lock_);
    wake_worker_before_waiting();
    caller_waits_ = true;
    // An empty queue is not enough: the last job leaves it before it is written, and busy_ covers
    // that time.
    wake_caller_.wait(hold, [this] { return jobs_.empty() && !busy_; });
    caller_waits_ = false;
    return !failed_.load();
}

void write_behind::work() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        worker_waits_ = true;
        wake_worker_.wait(hold, [this] { return stop_ || !jobs_.empty(); });
        worker_waits_ = false;
        if (jobs_.empty()) return;  // stopped, and all done
        job next = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // After a failure jobs are still taken and their buffers returned, only not written, so a
        // waiting caller gets on.
        bool skip = failed_.load();
        hold.unlock();
        bool ok = true;
        if (!skip) {
            if (next.buffer)
                ok = plat::write_fully(fd_, next.buffer.get(), next.size);
            else
                ok = ::ftruncate(fd_, 0) == 0;
        }
        hold.lock();
        busy_ = false;
        // Set under the lock before the caller is woken, so drain() sees the failure of the very
        // last job.
        if (!ok) failed_.store(true);
        if (next.buffer) free_.push_back(std::move(next.buffer));
        if (caller_waits_) wake_caller_.notify_one();
    }
}

}  // namespace fenk
