// Writing a file's buffers on a thread of its own, in the order they come,
// while the caller fills the next one. A few buffers circulate: each comes
// back for filling once it has been written.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace fenk {

class write_behind {
public:
    // Buffers of `buffer_bytes` each, at most `buffers` of them in use.
    write_behind(int fd, std::size_t buffer_bytes, std::size_t buffers);
    ~write_behind();  // writes what is queued, then ends the thread
    write_behind(const write_behind&) = delete;
    write_behind& operator=(const write_behind&) = delete;

    // Queues `size` bytes of `buffer` for writing after what is queued.
    void queue(std::unique_ptr<char[]> buffer, std::size_t size);
    // Queues cutting the file to no bytes (before the writes queued after it).
    void queue_truncation();
    // A buffer to fill: a new one while fewer than `buffers` exist, else the
    // next one whose write is done.
    std::unique_ptr<char[]> take_buffer();
    // Waits until everything queued is done; false when anything failed.
    bool drain();
    // Whether a write has failed so far (the later ones are dropped).
    bool failed() const { return failed_.load(std::memory_order_relaxed); }

private:
    struct job {
        std::unique_ptr<char[]> buffer;  // none: a truncation
        std::size_t size;
    };
    void work();
    // With the lock held: the caller is about to wait for the worker.
    void wake_worker_before_waiting();

    int fd_;
    std::size_t buffer_bytes_;
    std::size_t buffers_;
    std::size_t made_ = 0;
    std::mutex lock_;
    std::condition_variable wake_worker_;
    std::condition_variable wake_caller_;
    std::deque<job> jobs_;
    std::vector<std::unique_ptr<char[]>> free_;
    bool busy_ = false;          // the worker is doing a job
    bool worker_waits_ = false;  // the worker sleeps until a job comes
    bool caller_waits_ = false;  // the caller sleeps until a buffer or the end of the queue comes
    bool stop_ = false;
    std::atomic<bool> failed_ = false;
    std::thread worker_;
};

}  // namespace fenk
